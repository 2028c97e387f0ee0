// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/double_double.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quellor {
namespace {

// How far a double-double lies from a double that it should equal, the two subtracted
// in double-double.
double offBy(DoubleDouble value, double expected) {
  return std::abs((value - expected).value());
}

TEST(DoubleDouble, ProductsAndQuotientsKeepThirtyDigits) {
  // (1 + 2^-30)^2 = 1 + 2^-29 + 2^-60: the last term is lost in a double.
  const double a = 1 + std::ldexp(1.0, -30);
  const DoubleDouble square = exactProduct(a, a);
  EXPECT_EQ(square.hi, 1 + std::ldexp(1.0, -29));
  EXPECT_EQ(square.lo, std::ldexp(1.0, -60));
  // 1/3 * 3 and 1/7 * 7 come back to 1 to 32 digits; in doubles they are off by 1e-17.
  for (const double d : {3.0, 7.0, 49.0, 0.1}) {
    EXPECT_LT(offBy(DoubleDouble{1} / d * d, 1), 1e-31) << d;
  }
  EXPECT_LT(offBy(sqrt(DoubleDouble{2}) * sqrt(DoubleDouble{2}), 2), 1e-31);
  // A sum whose parts a double cannot hold together.
  const DoubleDouble sum = DoubleDouble{1e20} + 1.0 - 1e20;
  EXPECT_EQ(sum.value(), 1);
}

// pi times large whole numbers, their fractions from 80-digit arithmetic: the whole turns
// go, the fraction keeps its digits.
TEST(DoubleDouble, TheFractionOfPiTimesAWholeNumberKeepsItsDigits) {
  struct Case {
    double times;
    double fraction;
  };
  for (const Case c : {Case{1e15, 0.2384626433832795028841972},
                       Case{std::ldexp(1.0, 70), 0.7749411763762623800459925},
                       Case{1e21, 0.6433832795028841971693994}}) {
    EXPECT_NEAR(fractionalPart(kPiDoubleDouble * c.times), c.fraction, 1e-11) << c.times;
  }
  EXPECT_EQ(fractionalPart(DoubleDouble{-0.25}), 0.75);
  EXPECT_EQ(fractionalPart(DoubleDouble{7}), 0);
  // Just below a whole number: a fraction that rounds to 1 is 0.
  EXPECT_EQ(fractionalPart(DoubleDouble{5, -1e-30}), 0);
  EXPECT_NEAR(fractionalPart(DoubleDouble{5, -1e-12}), 1 - 1e-12, 1e-16);
}

// An entry's two-decimal value stands for its decimal: 0.02 times 100 is 2 to 32 digits,
// where the double 0.02 is 4e-19 above it. A double that is no such value is itself.
TEST(DoubleDouble, EntryValuesStandForTheirDecimals) {
  for (const double typed : {0.02, 0.01, 2.83, 67.16, 999999.99, 19.99, 0.1}) {
    const double hundredths = std::round(typed * 100);
    EXPECT_LT(offBy(decimalOfEntry(typed) * 100.0, hundredths), 1e-30 * hundredths) << typed;
  }
  EXPECT_GT(offBy(DoubleDouble{0.02} * 100.0, 2), 1e-19);
  const double single = static_cast<double>(3.26f);
  EXPECT_EQ(decimalOfEntry(single).hi, single);
  EXPECT_EQ(decimalOfEntry(single).lo, 0);
  EXPECT_EQ(decimalOfEntry(0.125).value(), 0.125);
}

}  // namespace
}  // namespace quellor
