#include "onedim/bound_levels.h"

#include <cmath>

#include "onedim/reading_rule.h"
#include "plot/number_text.h"

namespace quellor {

namespace {

// f at one grid energy, in double precision and rounded once to single precision.
// It depends on the single-precision energy alone, so a value computed for E' can
// stand for the same energy when the grid reaches it.
class ScanFunction {
 public:
  ScanFunction(float L, float m, float U) : L_(L), twoM_(2.0 * m), U_(U) {}
  float operator()(float E) const {
    const double t = std::tan(L_ * std::sqrt(twoM_ * E));
    return toSingle(t + std::sqrt(E / (U_ - E)));
  }

 private:
  double L_;
  double twoM_;
  double U_;
};

}  // namespace

BoundLevels FindBoundLevels(float L, float m, float U) {
  BoundLevels levels;
  const ScanFunction f(L, m, U);
  const float step = toSingle(0.00001);
  const float end = toSingle(U - 0.00002);

  // f of the previous partner energy, reused when the grid lands on the same value.
  float cachedE = -1;
  float cachedF = 0;
  for (float E = step; E <= end; E = toSingle(static_cast<double>(E) + step)) {
    const float partner = toSingle(E + 0.00001);
    const float fE = E == cachedE ? cachedF : f(E);
    const float fPartner = f(partner);
    cachedE = partner;
    cachedF = fPartner;
    // A zero product (an underflow, or f exactly 0 at one end) does not count.
    const bool signChange = toSingle(static_cast<double>(fE) * fPartner) < 0;
    if (signChange && fE < 0 && levels.count + 1 < BoundLevels::kSlots) {
      ++levels.count;
      levels.energy[levels.count] = toSingle((static_cast<double>(E) + partner) / 2);
    }
  }
  return levels;
}

int chosenLevel(int n, int count) {
  return n > count ? count : n;
}

double displayEnergy(float E) {
  return wholePart(toSingle(E * 100.0) + 0.5) / 100;
}

}  // namespace quellor
