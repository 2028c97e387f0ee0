// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numbers/decimal_separator.h"

namespace quellor {
namespace {

struct SingleCase {
  float value;
  const char* shortText;
  const char* plainText;
};

TEST(NumberText, SingleStylesAgreeOnDigitsAndDifferInDecoration) {
  const float largest = std::numeric_limits<float>::max();
  const std::vector<SingleCase> cases = {
      {3.0f, " 3", "3"},
      {2.35f, " 2.35", "2.35"},
      {0.5f, " .5", "0.5"},
      {-3.0f, "-3", "-3"},
      {-0.5f, "-.5", "-0.5"},
      {0.0f, " 0", "0"},
      {-0.0f, " 0", "0"},
      {1.0f, " 1", "1"},
      {0.13f, " .13", "0.13"},
      {44.41f, " 44.41", "44.41"},
      {103.6f, " 103.6", "103.6"},
      {123.3701f, " 123.3701", "123.3701"},
      // seven significant digits, correctly rounded from the value held
      {1.0f / 3.0f, " .3333333", "0.3333333"},
      {2.0f / 3.0f, " .6666667", "0.6666667"},
      {1234567.0f, " 1234567", "1234567"},
      {9999999.0f, " 9999999", "9999999"},
      {100.0f, " 100", "100"},
      {1000000.0f, " 1000000", "1000000"},
      // past seven integer digits the exponent form takes over
      {10000000.0f, " 1E+07", "1E+07"},
      {12345678.0f, " 1.234568E+07", "1.234568E+07"},
      {-12345678.0f, "-1.234568E+07", "-1.234568E+07"},
      {largest, " 3.402823E+38", "3.402823E+38"},
      // small magnitudes: plain down to 10^-4, exponent form below
      {0.0001f, " .0001", "0.0001"},
      {0.00012345678f, " .0001234568", "0.0001234568"},
      {0.00001f, " 1E-05", "1E-05"},
      {-0.000025f, "-2.5E-05", "-2.5E-05"},
      {1e-30f, " 1E-30", "1E-30"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45", "1.401298E-45"},
      // rounding that carries into a new leading digit changes the form
      {9999999.5f, " 1E+07", "1E+07"},
      {0.01f, " .01", "0.01"},  // held as 0.00999999977...
      // values a teacher can never see as non-finite text
      {std::numeric_limits<float>::infinity(), " 3.402823E+38", "3.402823E+38"},
      {-std::numeric_limits<float>::infinity(), "-3.402823E+38", "-3.402823E+38"},
      {std::numeric_limits<float>::quiet_NaN(), " 0", "0"},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.shortText);
    EXPECT_EQ(shortNumber(c.value), c.shortText);
    EXPECT_EQ(plainDecimal(c.value), c.plainText);
    EXPECT_EQ(printNumber(c.value), std::string(c.shortText) + " ");
  }
}

TEST(NumberText, DoubleShortStyleKeepsFifteenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {3.0, " 3"},
      {0.1, " .1"},
      {1.0 / 3.0, " .333333333333333"},
      {3.14159265358979, " 3.14159265358979"},
      {103.6, " 103.6"},
      {123456789012345.0, " 123456789012345"},
      {1234567890123456.0, " 1.23456789012346E+15"},
      {0.00001, " 1E-05"},
      {-2.5e-300, "-2.5E-300"},
      {std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
      {std::numeric_limits<double>::infinity(), " 1.79769313486232E+308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shortNumber(c.value), c.text);
    EXPECT_EQ(printNumber(c.value), std::string(c.text) + " ");
  }
}

TEST(NumberText, PrintStyleExamples) {
  EXPECT_EQ(printNumber(0.0f), " 0 ");
  EXPECT_EQ(printNumber(0.17f), " .17 ");
  EXPECT_EQ(printNumber(3.0f), " 3 ");
  EXPECT_EQ(printNumber(2.35f), " 2.35 ");
}

TEST(NumberText, PercentTextHasTwoDecimalsAndThePeriod) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.25f, "25.00%"},      {0.5f, "50.00%"},
      {1.0f, "100.00%"},      {0.0f, "0.00%"},
      {0.0908451f, "9.08%"},  {0.346775f, "34.68%"},
      {0.00004f, "0.00%"},    {0.99999f, "100.00%"},
      {-1e-9f, "0.00%"},      {-0.5f, "-50.00%"},
      {12.3456f, "1234.56%"}, {std::numeric_limits<float>::quiet_NaN(), "0.00%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(percentText(c.value), c.text);
  }
}

TEST(NumberText, PercentTextOfADoubleRoundsTheValueItself) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      // 0.936344491 held in single precision is 0.93634450..., in double it stays below
      {0.936344491, "93.63%"}, {0.2275373, "22.75%"}, {0.99999, "100.00%"},  {1.0, "100.00%"},
      {0.0, "0.00%"},          {0.00004999, "0.00%"}, {0.00005001, "0.01%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(percentText(c.value), c.text) << c.value;
  }
}

TEST(NumberText, ComputedValuesKeepTheirDecimalsFromATenthAndTwoDigitsBelow) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {2.49119456113, 2, " 2.49 "},
      {1.87499730463, 2, " 1.87 "},
      {0.172014982524, 2, " .17 "},
      {3.99990763328, 2, " 4 "},
      {44.4132198049, 2, " 44.41 "},
      {37.307, 1, " 37.3 "},
      {103.63, 1, " 103.6 "},
      {0.1, 2, " .1 "},
      // below 0.1: two significant digits, never 0
      {0.0999, 2, " .1 "},
      {0.0536, 2, " .054 "},
      {0.00180807247, 2, " .0018 "},
      {0.000308425, 2, " .00031 "},
      {0.000050826, 1, " 5.1E-05 "},
      {0.00000123, 2, " 1.2E-06 "},
      {0.0, 2, " 0 "},
      // never more than seven significant digits
      {4161831364786.7, 1, " 4.161831E+12 "},
      {1234567.891, 2, " 1234568 "},
      {123456.789, 2, " 123456.8 "},
      {9999999.96, 1, " 1E+07 "},
      {std::numeric_limits<double>::infinity(), 2, " 1.797693E+308 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printRounded(c.value, c.decimals), c.text) << c.value;
  }
}

// The same rounding as the panels print, in plain form.
TEST(NumberText, PlainRoundedIsThePrintedNumberWithoutBlanksAndWithItsZero) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.17201498, 2, "0.17"},    {1.874997, 2, "1.87"},
      {44.41322, 2, "44.41"},     {0.000308425, 2, "0.00031"},
      {0.00000123, 2, "1.2E-06"}, {0.0, 2, "0"},
      {-0.5, 1, "-0.5"},          {4161831364786.7, 1, "4.161831E+12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plainRounded(c.value, c.decimals), c.text) << c.value;
  }
}

// The decimal digits of hundredths/100 written from the integer alone: the text a reader
// expects for a two-decimal value, without any floating-point formatting.
std::string hundredthsText(long long hundredths) {
  std::string text = std::to_string(hundredths / 100);
  const long long cents = hundredths % 100;
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) {
      text += static_cast<char>('0' + cents % 10);
    }
  }
  return text;
}

// An echo box shows the value used whole: every two-decimal value from 0.01 to the
// largest mass an entry accepts, 1000000, as the decimal the student reads.
TEST(NumberText, EchoTextIsTheTwoDecimalValueInFull) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {19824.54, "19824.54"},   {225.62, "225.62"},   {4677.63, "4677.63"},
      {999999.99, "999999.99"}, {1000000, "1000000"}, {0.5, "0.5"},
      {0.01, "0.01"},           {2.35, "2.35"},       {1, "1"},
      {-0.12, "-0.12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(echoText(c.value), c.text) << c.value;
  }
  std::vector<long long> hundredths;
  for (long long k = 1; k <= 300000; ++k) {
    hundredths.push_back(k);
  }
  for (long long k = 300001; k < 100000000; k += 997) {
    hundredths.push_back(k);
  }
  for (long long k = 100000000 - 300000; k <= 100000000; ++k) {
    hundredths.push_back(k);
  }
  int wrong = 0;
  for (const long long k : hundredths) {
    // The value as the entry rule makes it: the whole number of hundredths over 100.
    const double used = static_cast<double>(k) / 100;
    const std::string expected = hundredthsText(k);
    if (echoText(used) != expected && ++wrong <= 10) {
      ADD_FAILURE() << echoText(used) << " for " << expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The styles must not follow the user's number settings. Where a locale with a decimal
// comma is installed, switch to it; elsewhere this still checks the C locale.
// In a language with a decimal comma every style writes the comma where English writes
// the period, and nothing else changes; the exponent form keeps its letter.
TEST(NumberText, EveryStyleWritesTheLanguagesSeparator) {
  setDecimalSeparator(',');
  EXPECT_EQ(shortNumber(2.35f), " 2,35");
  EXPECT_EQ(shortNumber(0.5f), " ,5");
  EXPECT_EQ(shortNumber(12345678.0f), " 1,234568E+07");
  EXPECT_EQ(plainDecimal(0.5f), "0,5");
  EXPECT_EQ(printNumber(0.17f), " ,17 ");
  EXPECT_EQ(percentText(0.346775f), "34,68%");
  EXPECT_EQ(printRounded(2.491, 2), " 2,49 ");
  EXPECT_EQ(plainRounded(0.13, 2), "0,13");
  EXPECT_EQ(echoText(19824.54), "19824,54");
  EXPECT_EQ(shortNumber(3.0f), " 3");
  setDecimalSeparator('.');
  EXPECT_EQ(shortNumber(2.35f), " 2.35");
  EXPECT_EQ(percentText(0.346775f), "34.68%");
}

TEST(NumberText, TextsDoNotDependOnTheLocale) {
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
    if (std::setlocale(LC_NUMERIC, name) == nullptr) {
      continue;
    }
    SCOPED_TRACE(name);
    EXPECT_EQ(shortNumber(2.35f), " 2.35");
    EXPECT_EQ(shortNumber(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(plainDecimal(0.5f), "0.5");
    EXPECT_EQ(percentText(0.346775f), "34.68%");
  }
  std::setlocale(LC_NUMERIC, previous.c_str());
}

}  // namespace
}  // namespace quellor
