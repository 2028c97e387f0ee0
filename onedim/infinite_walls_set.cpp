#include "onedim/infinite_walls_set.h"

#include "onedim/reading_rule.h"
#include "onedim/show_protocol.h"

namespace quellor {

namespace {

// L and m: two decimals; not above 0 becomes 1, above the limit becomes the limit.
float readPositive(ScreenControls& ui, std::string_view field, float limit) {
  const float value = round2(readEntry(ui, field));
  if (!(value > 0)) {
    writeShort(ui, field, 1.0f);
    return 1.0f;
  }
  if (value > limit) {
    writeShort(ui, field, limit);
    return limit;
  }
  return value;
}

}  // namespace

InfiniteWallsSet readInfiniteWallsSet(ScreenControls& ui, const InfiniteWallsEntries& entries) {
  InfiniteWallsSet set;
  const double n = wholePart(readEntry(ui, entries.n));
  if (!(n > 0)) {
    ui.field(entries.n).setText("1");
    set.n = 1;
  } else {
    set.n = n > kMaxLevel ? kMaxLevel : toSingle(n);
    writeShort(ui, entries.n, set.n);
  }
  set.L = readPositive(ui, entries.L, kMaxLength);
  set.m = readPositive(ui, entries.m, kMaxMass);
  return set;
}

double levelEnergy(double k, double m, double L) {
  return k * k * kInfiniteWallsPi * kInfiniteWallsPi / (2 * m * L * L);
}

float topEnergy(double n, double m, double L) {
  return toSingle(levelEnergy(n + 2, m, L));
}

}  // namespace quellor
