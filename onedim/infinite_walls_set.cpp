// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/infinite_walls_set.h"

#include "numbers/single_precision.h"
#include "onedim/level_values.h"

namespace quellor {

namespace {

// Each field takes the entry's checked single-precision value. L and m also keep the
// double-precision value the student reads; n keeps only its single.
InfiniteWallsSet setOf(const EntryReading& n, const EntryReading& L, const EntryReading& m) {
  return {n.value, L.value, m.value, L.exact, m.exact};
}

}  // namespace

// The entries are taken in the order n, L, m, and each is written back by its rule.
InfiniteWallsSet readInfiniteWallsSet(const InfiniteWallsRow& row) {
  const EntryReading n = takeEntry(row.n, kInfiniteWallsEntries.n);
  const EntryReading L = takeEntry(row.L, kInfiniteWallsEntries.L);
  const EntryReading m = takeEntry(row.m, kInfiniteWallsEntries.m);
  return setOf(n, L, m);
}

// readByRule works on the entry texts alone, so the entries stay as typed.
InfiniteWallsSet peekInfiniteWallsSet(const InfiniteWallsRow& row) {
  return setOf(readByRule(row.n.text(), kInfiniteWallsEntries.n),
               readByRule(row.L.text(), kInfiniteWallsEntries.L),
               readByRule(row.m.text(), kInfiniteWallsEntries.m));
}

double exactTopEnergy(const InfiniteWallsSet& set) {
  // The scale tops out at level n + 2, one above the highest drawn level n + 1; n = 3 puts it at
  // level 5. n is widened to double before 2 is added.
  return levelEnergy(double{set.n} + 2, set.exactM, set.exactL);
}

float topEnergy(const InfiniteWallsSet& set) {
  return toSingle(exactTopEnergy(set));
}

std::string infiniteWallsWords(const InfiniteWallsSet& set, std::optional<float> A) {
  std::string words = "n = " + parameterNumber(set.n) + ", L = " + parameterNumber(set.L) +
                      ", m = " + parameterNumber(set.m);
  // The upper Show passes no A; the lower one passes its interval end.
  if (A) {
    words += ", A = " + parameterNumber(*A);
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
