// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quellor {

// Shortest decimal text that reads back to the same single-precision value.
void appendJsonNumber(std::string& out, float value);
// A JSON string literal; invalid UTF-8 bytes become U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace quellor
