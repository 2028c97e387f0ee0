// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "numbers/single_precision.h"

namespace quellor {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Rounding, WholePartIsTheFloor) {
  const struct {
    double x;
    double whole;
  } cases[] = {{2.9, 2}, {3, 3}, {-2.1, -3}, {-3, -3}, {0.5, 0}, {-0.5, -1}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(wholePart(c.x), c.whole) << c.x;
}

TEST(Rounding, Round2GoesUpFromHalvesAndFollowsTheValueHeld) {
  const struct {
    double v;
    float rounded;
  } cases[] = {
      {0.125, 0.13f},
      {-0.125, -0.12f},
      {1.005, 1.0f},
      {2.345, 2.35f},
      {0.004, 0.0f},
      {0.005, 0.01f},
      {-0.004, 0.0f},
      {2.5, 2.5f},
      {1.0, 1.0f},
      {0.0, 0.0f},
      {123.456, 123.46f},
      {-1.999, -2.0f},
      {1e30, 1e30f},
      {1e40, std::numeric_limits<float>::max()},
      {-1e300, -std::numeric_limits<float>::max()},
      {kLargest, std::numeric_limits<float>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    const float got = round2(c.v);
    EXPECT_EQ(got, c.rounded);
    EXPECT_TRUE(std::isfinite(got));
    EXPECT_FALSE(std::signbit(got) && got == 0) << "negative zero";
  }
  EXPECT_EQ(round2(std::numeric_limits<double>::quiet_NaN()), 0.0f);
}

// The rounding mode of the floating-point environment for one scope, restored after.
class RoundingMode {
 public:
  explicit RoundingMode(int mode) : saved_(std::fegetround()) { ok_ = std::fesetround(mode) == 0; }
  ~RoundingMode() { std::fesetround(saved_); }
  RoundingMode(const RoundingMode&) = delete;
  RoundingMode& operator=(const RoundingMode&) = delete;
  bool ok() const { return ok_; }

 private:
  int saved_;
  bool ok_ = false;
};

struct Mode {
  int mode;
  const char* name;
};
const Mode kModes[] = {{FE_TONEAREST, "to nearest"},
                       {FE_UPWARD, "upward"},
                       {FE_DOWNWARD, "downward"},
                       {FE_TOWARDZERO, "toward zero"}};

// Read through a volatile so that the compiler cannot fold the rounding at build time,
// in the default mode, and so hide a dependence on the mode in force.
double opaque(double v) {
  volatile double held = v;
  return held;
}

TEST(Rounding, HalfEvenGoesToTheEvenNeighbourInEveryRoundingMode) {
  const struct {
    double v;
    double rounded;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {6.5, 6},
      {-0.5, -0.0},
      {-1.5, -2},
      {-2.5, -2},
      {-3.5, -4},
      {2.3, 2},
      {2.7, 3},
      {-2.3, -2},
      {-2.7, -3},
      {-0.4, -0.0},
      // The largest double below one half: adding 0.5 and taking the floor gives 1.
      {0.49999999999999994, 0},
      {-0.49999999999999994, -0.0},
      {32767.5, 32768},
      {-32768.5, -32768},
      {-32769.5, -32770},
      // A half at the top of the doubles that have one: 2^52 - 1/2.
      {4503599627370495.5, 4503599627370496},
      {-4503599627370495.5, -4503599627370496},
      {1e300, 1e300},
      {0.0, 0.0},
      {-0.0, -0.0},
      {kInfinity, kInfinity},
      {-kInfinity, -kInfinity},
  };
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    const RoundingMode mode(m.mode);
    ASSERT_TRUE(mode.ok());
    for (const auto& c : cases) {
      const double got = roundHalfEven(opaque(c.v));
      EXPECT_EQ(got, c.rounded) << c.v;
      EXPECT_EQ(std::signbit(got), std::signbit(c.rounded)) << c.v;
    }
    EXPECT_TRUE(std::isnan(roundHalfEven(opaque(std::numeric_limits<double>::quiet_NaN()))));
  }
  // The modes above do take effect here, so the table did run under each of them.
  const RoundingMode upward(FE_UPWARD);
  EXPECT_EQ(std::nearbyint(opaque(2.3)), 3);
}

// The callers used nearbyint in the default mode (and one a rounding of its own); the one
// rule must give them the same integers, signs of zero included.
TEST(Rounding, HalfEvenAgreesWithTheDefaultModesNearestInteger) {
  std::vector<double> values;
  for (int k = -70000; k <= 70000; ++k) {
    for (const double part : {0.0, 0.25, 0.5, 0.75}) values.push_back(k + part);
  }
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> exponent(-20, 60);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 200000; ++i) values.push_back(unit(random) * std::exp2(exponent(random)));
  for (const double v : {0.49999999999999994, -0.49999999999999994, 4503599627370495.5,
                         4503599627370496.0, 9007199254740993.0, kLargest, -kLargest}) {
    values.push_back(v);
  }
  for (const double v : values) {
    const double want = std::nearbyint(opaque(v));
    const double got = roundHalfEven(opaque(v));
    ASSERT_EQ(got, want) << v;
    ASSERT_EQ(std::signbit(got), std::signbit(want)) << v;
  }
}

TEST(Rounding, To16BitsRoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
  const struct {
    double v;
    std::optional<std::int16_t> rounded;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {-7.6, -8},
      {32766.5, 32766},
      {32767.4, 32767},
      {32767.49999999999, 32767},
      {32767.5, std::nullopt},  // 32768, one beyond
      {32768, std::nullopt},
      {-32767.5, -32768},
      {-32768.4, -32768},
      {-32768.5, -32768},  // the even neighbour is still inside
      {-32768.6, std::nullopt},
      {-32769.5, std::nullopt},
      {1e300, std::nullopt},
      {-1e300, std::nullopt},
      {kInfinity, std::nullopt},
      {-kInfinity, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    const RoundingMode mode(m.mode);
    ASSERT_TRUE(mode.ok());
    for (const auto& c : cases) EXPECT_EQ(roundToInt16(opaque(c.v)), c.rounded) << c.v;
  }
}

TEST(Rounding, ToSingleRoundsToTheNearestSingleTiesToEven) {
  const double halfStep = std::exp2(-24);  // half the spacing of singles just above 1
  const struct {
    double x;
    float single;
  } cases[] = {
      {1 + halfStep, 1.0f},                                      // a tie: 1 is even
      {1 + 3 * halfStep, 1 + 4 * static_cast<float>(halfStep)},  // a tie: up to the even one
      {1 + 1.5 * halfStep, 1 + 2 * static_cast<float>(halfStep)},
      {-(1 + halfStep), -1.0f},
      {0.1, 0.1f},
      {2.49119456113, 2.49119449f},
      {1e30, 1e30f},
  };
  for (const auto& c : cases) EXPECT_EQ(toSingle(opaque(c.x)), c.single) << c.x;
}

}  // namespace
}  // namespace quellor
