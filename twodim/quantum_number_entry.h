// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "window/screen_controls.h"

namespace quellor {

// Quantum numbers of the square box run from 1 to 7.
inline constexpr std::int16_t kMinQuantumNumber = 1;
inline constexpr std::int16_t kMaxQuantumNumber = 7;

// A quantum number read from an entry, and the text the entry shows afterwards.
struct QuantumNumberReading {
  std::int16_t value = kMinQuantumNumber;
  std::string text;
};

// The entry rule for nx and ny: the text is read by the reading rule, rounded to the
// nearest integer (halves to the even neighbour) and written back as a blank (or a
// minus sign) followed by its digits; then a value of 0 or less becomes 1 ("1") and a
// value above 7 becomes 7 ("7"). A number whose nearest integer leaves the 16-bit
// range is clamped the same way instead of overflowing.
QuantumNumberReading readQuantumNumber(std::string_view text);

// Reads the entry by that rule and leaves the normalised text in it.
std::int16_t readQuantumNumberEntry(TextField& entry);

}  // namespace quellor
