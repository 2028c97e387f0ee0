#include "onedim/bound_levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace quellor {
namespace {

constexpr double kPi = std::numbers::pi;

// The exact bound-state energies, each found by bisection in double precision on its
// own branch of tan(kL) = -k/kappa, where kL lies between (j + 1/2)pi and (j + 1)pi.
std::vector<double> exactLevels(double L, double m, double U) {
  std::vector<double> levels;
  auto energyAt = [&](double kL) { return kL * kL / (2 * m * L * L); };
  auto h = [&](double E) { return std::tan(L * std::sqrt(2 * m * E)) + std::sqrt(E / (U - E)); };
  for (int j = 0;; ++j) {
    double lo = energyAt((j + 0.5) * kPi);
    if (lo >= U)
      break;
    double hi = std::min(energyAt((j + 1) * kPi), U);
    for (int i = 0; i < 200; ++i) {
      const double mid = (lo + hi) / 2;
      (h(mid) < 0 ? lo : hi) = mid;
    }
    levels.push_back((lo + hi) / 2);
  }
  return levels;
}

// The scan as first designed, with the guard |tan| > 100 and a sign change in either
// direction: used only to show that every level it finds is still found.
BoundLevels guardedScan(float L, float m, float U) {
  BoundLevels levels;
  const float step = 0.00001f;
  const float end = static_cast<float>(U - 0.00002);
  for (float E = step; E <= end; E = static_cast<float>(static_cast<double>(E) + step)) {
    const float partner = static_cast<float>(E + 0.00001);
    const double t = std::tan(L * std::sqrt(2.0 * m * E));
    if (std::fabs(t) > 100)
      continue;
    const double tp = std::tan(L * std::sqrt(2.0 * m * partner));
    if (std::fabs(tp) > 100)
      continue;
    const float f = static_cast<float>(t + std::sqrt(E / (static_cast<double>(U) - E)));
    const float fp =
        static_cast<float>(tp + std::sqrt(partner / (static_cast<double>(U) - partner)));
    if (static_cast<float>(static_cast<double>(f) * fp) < 0) {
      ++levels.count;
      levels.energy[levels.count] = static_cast<float>((static_cast<double>(E) + partner) / 2);
    }
  }
  return levels;
}

std::vector<double> displayed(const BoundLevels& levels) {
  std::vector<double> out;
  for (int k = 1; k <= levels.count; ++k) out.push_back(displayEnergy(levels.energy[k]));
  return out;
}

TEST(BoundLevels, WorkedExamples) {
  struct Case {
    float L, m, U;
    std::vector<double> shown;
  };
  const Case cases[] = {
      {1, 1, 4, {2.49}},
      // The fifth level lies 9e-5 below U, where |tan(kL)| is about 210.
      {5, 1, 4, {0.17, 0.69, 1.53, 2.69, 4}},
      {2, 1, 1, {0.62}},
      {1, 1, 1.25f, {1.25}},
      {5, 50, 0.1f, {0, 0.01, 0.03, 0.06, 0.08}},
      {1, 0.1f, 0.1f, {}},
  };
  for (const auto& c : cases) {
    const BoundLevels levels = FindBoundLevels(c.L, c.m, c.U);
    const std::vector<double> shown = displayed(levels);
    ASSERT_EQ(shown.size(), c.shown.size()) << c.L << ' ' << c.m << ' ' << c.U;
    for (std::size_t k = 0; k < shown.size(); ++k) {
      EXPECT_NEAR(shown[k], c.shown[k], 1e-12)
          << c.L << ' ' << c.m << ' ' << c.U << " level " << k + 1;
    }
  }
}

TEST(BoundLevels, EachLevelLiesWithinOneScanStepOfTheExactRoot) {
  const float sets[][3] = {{1, 1, 4},     {5, 1, 4},   {2, 1, 1},
                           {5, 50, 0.1f}, {5, 100, 4}, {2, 100, 4}};
  for (const auto& s : sets) {
    const BoundLevels levels = FindBoundLevels(s[0], s[1], s[2]);
    const std::vector<double> exact = exactLevels(s[0], s[1], s[2]);
    ASSERT_EQ(levels.count, static_cast<int>(exact.size()));
    for (int k = 1; k <= levels.count; ++k) {
      EXPECT_NEAR(levels.energy[k], exact[k - 1], 0.00001) << s[0] << ' ' << s[1] << ' ' << s[2];
    }
  }
  EXPECT_NEAR(FindBoundLevels(1, 1, 4).energy[1], 2.491, 0.0005);
  EXPECT_NEAR(FindBoundLevels(2, 1, 1).energy[1], 0.623, 0.0005);
}

TEST(BoundLevels, LargestTableOfTheEntryLimits) {
  const BoundLevels levels = FindBoundLevels(5, 100, 4);
  EXPECT_EQ(levels.count, 45);
  for (int k = 2; k <= levels.count; ++k) EXPECT_LT(levels.energy[k - 1], levels.energy[k]);
  EXPECT_LT(levels.energy[45], 4.0f);
}

// A level so close to U that |tan(kL)| exceeds 100 there is a true bound state: the
// scan finds it from the direction of the sign change, where a guard on |tan| lost it.
TEST(BoundLevels, LevelsCloseToTheStepAreFound) {
  const BoundLevels levels = FindBoundLevels(1, 1, 1.245f);
  ASSERT_EQ(levels.count, 1);
  const std::vector<double> exact = exactLevels(1, 1, 1.245f);
  ASSERT_EQ(exact.size(), 1u);
  EXPECT_GT(std::fabs(std::tan(std::sqrt(2 * exact[0]))), 100);
  EXPECT_NEAR(levels.energy[1], exact[0], 0.00001);
  EXPECT_EQ(guardedScan(1, 1, 1.245f).count, 0);

  const BoundLevels five = FindBoundLevels(5, 1, 4);
  const BoundLevels guarded = guardedScan(5, 1, 4);
  ASSERT_EQ(five.count, 5);
  ASSERT_EQ(guarded.count, 4);
  EXPECT_NEAR(five.energy[5], exactLevels(5, 1, 4)[4], 0.00001);
  EXPECT_GT(five.energy[5], 3.9998f);
}

// Over the whole range of the entries: the count is the closed form
// Int(L*sqrt(2mU)/pi + 1/2) unless the top level lies in the last scan steps below U,
// and every level the guarded scan finds is found at the very same energy.
TEST(BoundLevels, CountFollowsTheClosedFormOverTheEntryRange) {
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> length(100, 500), mass(10, 10000), height(10, 400);
  struct Set {
    float L, m, U;
  };
  std::vector<Set> sets = {{1, 0.1f, 0.1f}, {5, 100, 4},    {1, 100, 4},   {5, 0.1f, 4},
                           {5, 100, 0.1f},  {1, 1, 1.245f}, {1, 1, 1.25f}, {1, 0.1f, 4}};
  for (int i = 0; i < 120; ++i) {
    sets.push_back({length(random) / 100.0f, mass(random) / 100.0f, height(random) / 100.0f});
  }
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const auto [L, m, U] = sets[i];
    const BoundLevels levels = FindBoundLevels(L, m, U);
    const std::vector<double> exact = exactLevels(L, m, U);
    const int closedForm = static_cast<int>(std::floor(L * std::sqrt(2.0 * m * U) / kPi + 0.5));
    ASSERT_EQ(static_cast<int>(exact.size()), closedForm) << L << ' ' << m << ' ' << U;
    const bool topInLastSteps = !exact.empty() && exact.back() > U - 0.00003;
    if (topInLastSteps) {
      EXPECT_GE(levels.count, closedForm - 1) << L << ' ' << m << ' ' << U;
      EXPECT_LE(levels.count, closedForm) << L << ' ' << m << ' ' << U;
    } else {
      EXPECT_EQ(levels.count, closedForm) << L << ' ' << m << ' ' << U;
    }
    for (int k = 1; k <= levels.count; ++k) {
      EXPECT_NEAR(levels.energy[k], exact[k - 1], 0.00001) << L << ' ' << m << ' ' << U;
    }

    if (i % 4 == 0) {
      const BoundLevels guarded = guardedScan(L, m, U);
      ASSERT_LE(guarded.count, levels.count);
      for (int k = 1; k <= guarded.count; ++k) {
        EXPECT_EQ(guarded.energy[k], levels.energy[k]) << L << ' ' << m << ' ' << U;
      }
    }
  }
}

TEST(BoundLevels, DisplayRoundingRoundsTheHundredfoldEnergyToSingleFirst) {
  struct Case {
    float E;
    double shown;
  };
  // 0.005f is 0.00499999989; a hundred times that is 0.499999989, whose single-precision
  // value is exactly 0.5, so it rounds up. 1.245f times 100 becomes 124.5 likewise.
  const Case cases[] = {{2.4912f, 2.49}, {0.0035f, 0},   {0.005f, 0.01}, {0.004f, 0},
                        {1.245f, 1.25},  {0.125f, 0.13}, {3.99999f, 4},  {1.534f, 1.53}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(displayEnergy(c.E), c.shown) << c.E;
}

TEST(BoundLevels, RequestedLevelIsCappedAtTheCount) {
  const int cases[][3] = {{7, 4, 4}, {3, 4, 3}, {4, 4, 4}, {1, 1, 1}, {32767, 45, 45}};
  for (const auto& c : cases) EXPECT_EQ(chosenLevel(c[0], c[1]), c[2]);
}

}  // namespace
}  // namespace quellor
