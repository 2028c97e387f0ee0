// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "window/screen_controls.h"

namespace quellor {

// One parameter set of the finite-wall screen after limiting: the requested level n
// (1 and above), the box length L (1..5), the mass m (0.1..100) and the step height U
// (0.1..4), in atomic units and single precision.
struct StepWallParams {
  std::int16_t n = 1;
  float L = 1;
  float m = 0.1f;
  float U = 0.1f;
};

// A value after limiting and the text its entry shows from then on.
template <typename T>
struct LimitedEntry {
  T value;
  std::string text;
};

// n: the number read, rounded to the nearest integer (halves to even) and written back
// in the short number style; 0 or below becomes 1 with the text "1". A number beyond
// the 16-bit range is held at its end (32767 with the text "32767") instead of wrapping.
LimitedEntry<std::int16_t> limitLevelNumber(std::string_view text);
// L, m and U: the number read, rounded to two decimals and written back in the short
// number style; above the upper limit it becomes that limit, at or below the lower
// limit the lower limit, each with the limit's literal as its text.
LimitedEntry<float> limitLength(std::string_view text);
LimitedEntry<float> limitMass(std::string_view text);
LimitedEntry<float> limitStepHeight(std::string_view text);

// Reads and limits a set from its four entries, in the order n, L, m, U, and rewrites
// each entry with the text of its limited value.
StepWallParams readStepWallParams(TextField& nEntry, TextField& lengthEntry, TextField& massEntry,
                                  TextField& heightEntry);

}  // namespace quellor
