// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "numbers/decimal_separator.h"

namespace quellor {

// The reading rule of the entries: the longest leading number of the text. Blanks,
// tabs and line feeds anywhere are ignored; an optional sign, digits with at most one
// period, an optional exponent (E or e, optionally signed integer); &H and &O read a
// hexadecimal or octal integer. A text that does not begin with a number reads as 0.
// "2.5" -> 2.5, "2,5" -> 2, "1 5" -> 15, "abc" -> 0. The result is always finite.
// `separator` is the language's decimal separator: a comma is read as the decimal point
// too where the language writes one ("0,7" -> 0.7 and "0.7" -> 0.7 in German), never in
// English.
double readNumber(std::string_view text, char separator = decimalSeparator());

}  // namespace quellor
