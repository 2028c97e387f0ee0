// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "boxes/square_box.h"
#include "numbers/entry_rule.h"
#include "window/screen_controls.h"

namespace quellor {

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
