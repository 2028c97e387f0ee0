// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/reading_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace quellor {
namespace {

// The value to which every overflowing read is clamped, with the sign kept.
constexpr double kLargest = std::numeric_limits<double>::max();

// In a language that writes a decimal comma the comma is a decimal point as well as the
// period; in English a comma ends the number. Either way a number has one point at most.
TEST(ReadingRule, ReadsTheLanguagesDecimalCommaBesideThePeriod) {
  // Each text is read twice, once with the period as separator and once with the comma.
  const struct {
    const char* text;
    double english;
    double comma;
  } cases[] = {
      {"0,7", 0, 0.7},      {"0.7", 0.7, 0.7}, {"2,5", 2, 2.5},   {",5", 0, 0.5},
      {"-1,25", -1, -1.25}, {"1,5,3", 1, 1.5}, {"1,5.3", 1, 1.5}, {"1.5,3", 1.5, 1.5},
      {"1 , 2 5", 1, 1.25}, {"2,5E2", 2, 250}, {"&H1,5", 1, 1},   {",", 0, 0},
  };
  // In comma mode, "1,5.3" stops at the period after the comma and gives 1.5. "1 , 2 5" skips
  // blanks and gives 1.25. "2,5E2" gives 250. Hex "&H1,5" takes no fraction, so it stops at the
  // comma and gives 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readNumber(c.text, '.'), c.english);
    EXPECT_EQ(readNumber(c.text, ','), c.comma);
  }
  // Without a separator named, the language's one is used.
  setDecimalSeparator(',');
  // With no separator argument, readNumber follows the global setting made by setDecimalSeparator.
  EXPECT_EQ(readNumber("0,7"), 0.7);
  setDecimalSeparator('.');
  EXPECT_EQ(readNumber("0,7"), 0);
}

// Blanks, tabs and newlines inside a number are skipped ("1 e 2" gives 100), but a leading "\r"
// gives 0. An unfinished exponent such as "1E+" leaves 1. "&H" and "&O" read hex and octal, but
// "&o8" gives 0 and a sign before "&" gives 0. The embedded NUL ends "4", and non-ASCII bytes end
// or prevent a number.
TEST(ReadingRule, ReadsTheLongestLeadingNumber) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"2.5", 2.5},
      {"2,5", 2},
      {"1 5", 15},
      {"abc", 0},
      {"", 0},
      {" ", 0},
      {"  7", 7},
      {"1e1", 10},
      {"-3", -3},
      {"+4", 4},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5},
      {".", 0},
      {"-", 0},
      {"-0", 0},
      {"1.2.3", 1.2},
      {"12abc", 12},
      {"\t3\n4", 34},
      {"- 1 . 2 5", -1.25},
      {"1 e 2", 100},
      {"2.5E-1", 0.25},
      {"2.5e+2", 250},
      {"1E", 1},
      {"1E+", 1},
      {"1Ex", 1},
      {"E5", 0},
      {"3\r", 3},
      {"\r3", 0},
      {"--3", 0},
      {"&H1F", 31},
      {"&hff", 255},
      {"& H 10", 16},
      {"&O17", 15},
      {"&o8", 0},
      {"&H", 0},
      {"&X12", 0},
      {"-&H10", 0},
      {"&HFFFFFFFF", 4294967295.0},
      {"0.1", 0.1},
      {"1.005", 1.005},
      {std::string("4\0"
                   "5",
                   3),
       4},
      {"\xff\xfe"
       "3",
       0},
      {"3\xc3\xa9", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: [" + c.text + "]");
    const double got = readNumber(c.text);
    EXPECT_EQ(got, c.value);
    // Texts such as "-0" and "-" must read as positive zero, not negative zero.
    EXPECT_FALSE(std::signbit(got) && got == 0) << "negative zero";
  }
}

// "&H" with forty F's is 2^160 - 1, which rounds to 2^160 as a double. In "0.(400 zeros)1e500" the
// exponent is combined with the digits' position, 10^-401 times 10^500, so it gives 1e99 rather
// than underflowing first.
TEST(ReadingRule, OverflowReadsAsTheLargestFiniteValueAndUnderflowAsZero) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"1e999", kLargest},
      {"-1e999", -kLargest},
      {"1e308", 1e308},
      {"1e-999", 0},
      {"-1e-999", 0},
      {"1e99999999999999999999999", kLargest},
      {"1e-99999999999999999999999", 0},
      {"0e99999", 0},
      {"&H" + std::string(40, 'F'), std::ldexp(1.0, 160)},
      {"&H" + std::string(1000, 'F'), kLargest},
      {"&O" + std::string(1000, '7'), kLargest},
      {std::string(400, '9'), kLargest},
      {"0." + std::string(400, '0') + "1", 0},
      {"0." + std::string(400, '0') + "1e500", 1e99},
      {"1" + std::string(400, '0') + "e-400", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: [" + c.text.substr(0, 40) + "]");
    const double got = readNumber(c.text);
    EXPECT_TRUE(std::isfinite(got));
    // EXPECT_DOUBLE_EQ allows a few units in the last place, since digit strings this long need
    // not round to the exact nearest double.
    EXPECT_DOUBLE_EQ(got, c.value);
  }
}

TEST(ReadingRule, LongTextsReadCorrectly) {
  // 10,000 characters of several kinds; each must read fully and finitely.
  const std::string digits = "1" + std::string(9999, '0');
  EXPECT_EQ(readNumber(digits), kLargest);
  const std::string blanks = std::string(9999, ' ') + "7";
  EXPECT_EQ(readNumber(blanks), 7);
  std::string manyZeros;
  for (int i = 0; i < 5000; ++i) manyZeros += (i == 0 ? "2" : "0");
  manyZeros.insert(1, 1, '.');
  // "2." followed by 4999 zeros reads as 2.
  EXPECT_EQ(readNumber(manyZeros), 2);
  const std::string longExponent = "1e-" + std::string(9997, '9');
  EXPECT_EQ(readNumber(longExponent), 0);
  const std::string fraction = "0." + std::string(9998, '3');
  // 9998 threes must come within a few units in the last place of the double nearest to 1/3.
  EXPECT_DOUBLE_EQ(readNumber(fraction), 1.0 / 3.0);
}

TEST(ReadingRule, EntryRoundTripThroughRound2AndShortNumber) {
  // What the checks of the screens do: read, round, write back.
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"2.345", " 2.35"}, {"1.005", " 1"}, {" 0.5", " .5"},
               {"-0.125", "-.12"}, {"1e1", " 10"},  {"7.999", " 8"}};
  for (const auto& c : cases) {
    // round2 takes the double actually held, so "1.005", stored just below 1.005, gives 1. Halves
    // go up, so -0.125 gives -0.12. shortNumber drops the leading zero and writes a blank in place
    // of a plus sign.
    EXPECT_EQ(shortNumber(round2(readNumber(c.typed))), c.written) << c.typed;
  }
}

}  // namespace
}  // namespace quellor
