// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The finite wall's bound levels as roots: kL, kappa L and E of every level to their last
// digits, however close a level lies below U, against the levels solved apart in long
// double by bisection in kappa L (exact::stepWallRoots).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "boxes/step_wall.h"
#include "onedim/exact_physics.h"

namespace quellor {
namespace {

using exact::Real;

struct Set {
  int hundredthsL, hundredthsM, hundredthsU;
};

std::string describe(const Set& s) {
  return "L = " + std::to_string(s.hundredthsL) + ", m = " + std::to_string(s.hundredthsM) +
         ", U = " + std::to_string(s.hundredthsU) + " hundredths";
}

// Every level of the set; returns the smallest kappa L found.
Real expectExactRoots(const Set& s) {
  SCOPED_TRACE(describe(s));
  const double L = s.hundredthsL / 100.0, m = s.hundredthsM / 100.0, U = s.hundredthsU / 100.0;
  const std::vector<exact::StepRoot> exact =
      exact::stepWallRoots(s.hundredthsL, s.hundredthsM, s.hundredthsU);
  const BoundLevels levels = FindBoundLevels(L, m, U);
  EXPECT_EQ(boundLevelCount(L, m, U), static_cast<int>(exact.size()));
  EXPECT_EQ(levels.count, static_cast<int>(exact.size()));
  Real least = 1e300L;
  for (int n = 1; n <= levels.count && n <= static_cast<int>(exact.size()); ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const exact::StepRoot& root = exact[static_cast<std::size_t>(n - 1)];
    const auto k = static_cast<std::size_t>(n);
    EXPECT_NEAR(levels.decay[k], root.w, 1e-15L * root.w);
    EXPECT_NEAR(levels.root[k], root.z, 1e-15L * root.z);
    // E to more digits than a double holds: kL = (n - 1/2) pi + delta with delta to a few
    // units of its last digit, so that differences of levels and U - E keep theirs (5e-17
    // hartree for the first set's level 19). Compared in long double: EXPECT_NEAR would
    // round both to doubles; the long double E has some 2e-19 of its own.
    const Real E = static_cast<Real>(levels.energy[k]) + levels.energyRest[k];
    const Real delta = root.z - (n - 0.5L) * exact::kPi;
    EXPECT_LE(std::fabs(E - root.E), (1e-15L * delta / root.z + 4e-19L) * root.E)
        << static_cast<double>(E - root.E);
    EXPECT_LT(E, s.hundredthsU / 100.0L);
    const StepWallState state = MakeStepWallState(L, m, U, levels, n);
    EXPECT_NEAR(state.P, root.E / (s.hundredthsU / 100.0L) / (1 + root.w), 1e-15L);
    EXPECT_NEAR(state.kappa * L, root.w, 1e-15L * root.w);
    least = std::fmin(least, root.w);
  }
  return least;
}

TEST(StepWallRoots, LevelsBarelyBelowTheStepKeepEveryDigit) {
  const Set sets[] = {
      // Level 19: kappa L = 2.2e-7, U - E = 5e-17 hartree.
      {283, 6716, 314},
      {155, 7422, 366},
      {378, 2761, 263},
      {462, 1734, 75},
      // The deepest box, 45 levels, kappa L of the first near 141.
      {500, 10000, 400},
      {500, 100, 400},
      {326, 65, 18},
      {100, 10, 10},
  };
  for (const Set& s : sets) {
    expectExactRoots(s);
  }
}

// Random boxes of the entries' range with U just above the threshold where a level
// appears, ((j - 1/2) pi)^2 / (2 m L^2): the top level of each lies as close to U as two
// decimals allow. Half of them light and short, where a hundredth of U is a small step in
// z0^2 = 2 m U L^2 and the top level's kappa L falls to 1e-3 and below.
TEST(StepWallRoots, TopLevelsOverTheEntryRangeKeepEveryDigit) {
  std::mt19937 random(314);
  std::uniform_int_distribution<int> length(100, 500), mass(10, 10000), shortLength(100, 200),
      lightMass(10, 100);
  int barelyBound = 0;
  for (int i = 0; i < 400; ++i) {
    const bool light = i % 2 == 1;
    const int L = light ? shortLength(random) : length(random);
    const int m = light ? lightMass(random) : mass(random);
    const auto threshold = [&](int j) {
      const Real a = (j - 0.5L) * exact::kPi;
      return a * a * 1000000 / (2.0L * m * L * L);
    };
    int top = 0;
    while (threshold(top + 1) < 4) {
      ++top;
    }
    if (top == 0) {
      continue;
    }
    const int j = std::uniform_int_distribution<int>(1, top)(random);
    const int U = static_cast<int>(std::floor(threshold(j) * 100)) + 1;
    if (U < 10 || U > 400) {
      continue;
    }
    barelyBound += expectExactRoots({L, m, U}) < 1e-3L;
    if (HasFailure()) {
      return;
    }
  }
  // The draw reaches the levels this test is about.
  EXPECT_GT(barelyBound, 10);
}

}  // namespace
}  // namespace quellor
