// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "boxes/infinite_well.h"
#include "numbers/entry_rule.h"
#include "onedim/infinite_walls_controls.h"

namespace quellor {

// Upper limits of the entries. The sampled curves cost about L / 0.0003 points (and the
// shading as many boxes), the level diagram n + 1 lines: without limits a large L or n
// keeps a press busy for minutes (and from L = 8192 or n = 2^24 on, forever). At L = 20
// a press records and paints some 67,000 samples per curve, a tenth of a second. The
// mass limit keeps the energy scale, which falls like 1/(m L^2), within the normal
// single-precision range.
inline constexpr float kMaxLevel = 1000;
inline constexpr float kMaxLength = 20;
inline constexpr float kMaxMass = 1e6f;

// One row of the infinite-walls screen after checking: n a whole number from 1 to
// kMaxLevel, L and m rounded to two decimals, each above 0 and at most its limit. L and
// m are held in single precision for drawing and, as the student reads them, in double
// precision for every energy and probability shown.
struct InfiniteWallsSet {
  float n = 1;
  float L = 1;
  float m = 1;
  double exactL = 1;
  double exactM = 1;
};

// The entries of the screen and their limits. n is cut down to a whole number and always
// written back; L and m keep what was typed while the value is usable, and get " 1" (the
// default) or the limit in the short number style when it is replaced. A, the end of the
// interval of the lower set, is written back in the short number style and only a
// negative value is replaced; above L it is taken as L by the screen, the entry as it is.
struct InfiniteWallsEntryRules {
  EntryRule n, L, m, A;
};
// clang-format off
inline constexpr InfiniteWallsEntryRules kInfiniteWallsEntries{
    //    rounding                     at or below   bound usable  above                                  keeps typed text
    .n = {EntryRounding::WholePart,   {0, 1, "1"},  false, EntryLimit{kMaxLevel, kMaxLevel, " 1000"},   false},
    .L = {EntryRounding::TwoDecimals, {0, 1, " 1"}, false, EntryLimit{kMaxLength, kMaxLength, " 20"},   true},
    .m = {EntryRounding::TwoDecimals, {0, 1, " 1"}, false, EntryLimit{kMaxMass, kMaxMass, " 1000000"},  true},
    .A = {EntryRounding::TwoDecimals, {0, 0, "0"},  true,  std::nullopt,                                false},
};
// clang-format on

// Reads and checks a row, writing back into its entries by the rules above.
InfiniteWallsSet readInfiniteWallsSet(const InfiniteWallsRow& row);

// The same row read and checked without writing anything back: the set an upper "Show"
// would use with the entries as they are now.
InfiniteWallsSet peekInfiniteWallsSet(const InfiniteWallsRow& row);

// The height of the energy scale for a set whose level n is shown: the energy of
// level n + 2 on the values the student reads, in double precision (what the tick's
// label tells), and as the single-precision value the panels use.
double exactTopEnergy(const InfiniteWallsSet& set);

// The set in words ("n = 3, L = 1, m = 1", with ", A = 0.3" when an interval end is
// given) and as a file name stem ("infinite-walls_n3_L1_m1_A0.3").
std::string infiniteWallsWords(const InfiniteWallsSet& set, std::optional<float> A);
std::string infiniteWallsFileStem(const InfiniteWallsSet& set, std::optional<float> A);
float topEnergy(const InfiniteWallsSet& set);

}  // namespace quellor
