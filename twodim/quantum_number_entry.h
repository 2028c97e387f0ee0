// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "numbers/entry_rule.h"
#include "window/screen_controls.h"

namespace quellor {

// Quantum numbers of the square box run from 1 to 7.
inline constexpr std::int16_t kMinQuantumNumber = 1;
inline constexpr std::int16_t kMaxQuantumNumber = 7;

// The entry of nx or ny: the nearest integer (halves to the even neighbour), written
// back as a blank followed by its digits; 0 or less becomes 1 ("1"), above 7 becomes 7
// ("7"), the clamped value without a blank. A number whose nearest integer leaves the
// 16-bit range is clamped the same way instead of overflowing.
inline constexpr EntryRule kQuantumNumberEntry{
    EntryRounding::NearestInteger,
    {0, kMinQuantumNumber, "1"},
    false,
    EntryLimit{kMaxQuantumNumber, kMaxQuantumNumber, "7"}};

// Reads the entry by that rule and leaves the normalised text in it.
std::int16_t readQuantumNumberEntry(TextField& entry);

}  // namespace quellor
