// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "numbers/entry_rule.h"
#include "window/screen_controls.h"

namespace quellor {

// One parameter set of the finite-wall screen after limiting: the requested level n
// (1 and above), the box length L (1..5), the mass m (0.1..100) and the step height U
// (0.1..4), in atomic units. L, m and U are held in single precision for drawing and,
// as the student reads them (two decimals), in double precision for the physics: a
// level within 1e-3 of U moves by far more than the single's rounding error.
struct StepWallParams {
  std::int16_t n = 1;
  float L = 1;
  float m = 0.1f;
  float U = 0.1f;
  double exactL = 1;
  double exactM = 0.1;
  double exactU = 0.1;
};

// The entries of a set and their limits. A value exactly at a lower limit is replaced
// too (its text becomes the limit's literal); n beyond the 16-bit range is held at its
// end instead of wrapping. The lower limits of m and U are compared as the single of
// 0.1, so that an entry of exactly 0.1 counts as being at the limit.
struct StepWallEntryRules {
  EntryRule n, L, m, U;
};
// clang-format off
inline constexpr StepWallEntryRules kStepWallEntries{
    //    rounding                        at or below       bound usable  above
    .n = {EntryRounding::NearestInteger, {0, 1, "1"},        false, EntryLimit{32767, 32767, "32767"}},
    .L = {EntryRounding::TwoDecimals,    {1, 1, "1"},        false, EntryLimit{5, 5, "5"}},
    .m = {EntryRounding::TwoDecimals,    {0.1f, 0.1, "0.1"}, false, EntryLimit{100, 100, "100"}},
    .U = {EntryRounding::TwoDecimals,    {0.1f, 0.1, "0.1"}, false, EntryLimit{4, 4, "4"}},
};
// clang-format on

// Reads and limits a set from its four entries, in the order n, L, m, U, and rewrites
// each entry with the text of its limited value.
StepWallParams readStepWallParams(TextField& nEntry, TextField& lengthEntry, TextField& massEntry,
                                  TextField& heightEntry);

}  // namespace quellor
