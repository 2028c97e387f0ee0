// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/infinite_walls_set.h"

#include "numbers/rounding.h"
#include "numbers/single_precision.h"
#include "onedim/level_values.h"
#include "onedim/show_protocol.h"

namespace quellor {

namespace {

// L and m: two decimals; not above 0 becomes 1, above the limit becomes the limit.
float checkPositive(double read, float limit) {
  const float value = round2(read);
  if (!(value > 0)) {
    return 1.0f;
  }
  return value > limit ? limit : value;
}

}  // namespace

InfiniteWallsSet checkInfiniteWallsSet(double nRead, double LRead, double mRead) {
  InfiniteWallsSet set;
  const double n = wholePart(nRead);
  set.n = !(n > 0) ? 1.0f : n > kMaxLevel ? kMaxLevel : toSingle(n);
  set.L = checkPositive(LRead, kMaxLength);
  set.m = checkPositive(mRead, kMaxMass);
  return set;
}

InfiniteWallsSet readInfiniteWallsSet(const InfiniteWallsRow& row) {
  const double nRead = readEntry(row.n);
  const double LRead = readEntry(row.L);
  const double mRead = readEntry(row.m);
  const InfiniteWallsSet set = checkInfiniteWallsSet(nRead, LRead, mRead);
  if (!(wholePart(nRead) > 0)) {
    row.n.setText("1");
  } else {
    writeShort(row.n, set.n);
  }
  if (round2(LRead) != set.L) {
    writeShort(row.L, set.L);
  }
  if (round2(mRead) != set.m) {
    writeShort(row.m, set.m);
  }
  return set;
}

InfiniteWallsSet peekInfiniteWallsSet(const InfiniteWallsRow& row) {
  return checkInfiniteWallsSet(readEntry(row.n), readEntry(row.L), readEntry(row.m));
}

double exactTopEnergy(const InfiniteWallsSet& set) {
  return levelEnergy(double{set.n} + 2, set.m, set.L);
}

float topEnergy(const InfiniteWallsSet& set) {
  return toSingle(exactTopEnergy(set));
}

std::string infiniteWallsWords(const InfiniteWallsSet& set, std::optional<float> A) {
  std::string words = "n = " + fileNameNumber(set.n) + ", L = " + fileNameNumber(set.L) +
                      ", m = " + fileNameNumber(set.m);
  if (A) {
    words += ", A = " + fileNameNumber(*A);
  }
  return words;
}

std::string infiniteWallsFileStem(const InfiniteWallsSet& set, std::optional<float> A) {
  std::string stem = "infinite-walls_n" + fileNameNumber(set.n) + "_L" + fileNameNumber(set.L) +
                     "_m" + fileNameNumber(set.m);
  if (A) {
    stem += "_A" + fileNameNumber(*A);
  }
  return stem;
}

}  // namespace quellor
