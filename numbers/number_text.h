// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number-to-text styles: how a value is written back into an entry, shown in an echo
// box and printed on a panel. Each writes the language's decimal separator
// (numbers/decimal_separator.h); the examples are English.

#include <string>

namespace quellor {

// Short number style, for writing a value back into its entry: a blank before a value
// that is not negative (a minus sign before a negative one), up to seven significant
// digits, no zero before the decimal point of a value below 1: 3 -> " 3",
// 2.35 -> " 2.35", 0.5 -> " .5", -3 -> "-3".
std::string shortNumber(float value);
// The same with up to fifteen significant digits, for double-precision values.
std::string shortNumber(double value);

// Plain decimal text, for the echo boxes: no leading blank, a zero before the decimal
// point, up to seven significant digits: 2.35 -> "2.35", 0.5 -> "0.5", 1 -> "1".
std::string plainDecimal(float value);

// Print style, for numbers printed on a panel: the short number style followed by one
// blank: 0 -> " 0 ", 0.17 -> " .17 ".
std::string printNumber(float value);
std::string printNumber(double value);

// The "Percent" format: value times 100 with two decimals and "%", the language's
// decimal separator whatever the C library's locale: 0.25 -> "25.00%". The double-precision form
// rounds the value itself, so a probability computed in double precision prints as its
// exact value rounded to two decimals.
std::string percentText(float value);
std::string percentText(double value);

// A computed value printed on a panel (an energy, the value at an axis tick), in print
// style, rounded once from its double-precision value:
// - from 0.1 up with `decimals` decimals, the format the screens were designed with,
//   but never with more than the seven significant digits a single-precision value
//   holds (4161831364786.7 at two decimals -> " 4.161831E+12 ");
// - below 0.1 with two significant digits, so that no value other than 0 prints as 0
//   (0.0018 -> " .0018 ", 0.0536 -> " .054 ").
// 2.491 at two decimals -> " 2.49 ", 37.307 at one decimal -> " 37.3 ".
std::string printRounded(double value, int decimals);

// The value at an axis tick, in print style, cut down rather than rounded so that the
// label never names more than the tick's height: to `decimals` decimals from 0.1 up
// (18.6536 -> " 18.6 "), at the seventh significant digit where single precision holds
// no finer one (12345678.9 -> " 1.234567E+07 "), and below 0.1 to two significant
// digits, so that a small top is not labelled 0 (0.0536 -> " .053 ").
std::string printCutDown(double value, int decimals);

// The same number in plain form, for words rather than a panel: no blanks, a zero before
// the decimal point: 0.13 -> "0.13", 0.000308425 -> "0.00031".
std::string plainRounded(double value, int decimals);

// The text of an echo box: the value used, in full, so that the box reads as the number
// the physics was computed with. Plain decimal text with up to fifteen significant
// digits, which hold every two-decimal value an entry accepts: 19824.54 -> "19824.54",
// 1000000 -> "1000000", 0.5 -> "0.5". The window shows a text too wide for its box in a
// smaller font rather than shortening it.
std::string echoText(double used);

}  // namespace quellor
