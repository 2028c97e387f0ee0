// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each box's eigenstates as a screen asks for them: normalised, orthogonal, continuous at
// the step, and in increasing energy. Checked by numerical integration written here, not
// by the closed forms under test.
#include "boxes/eigenstates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace quellor {
namespace {

// Composite Simpson's rule over [a, b] with n (even) panels.
double integral(const std::function<double(double)>& f, double a, double b, int n) {
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int i = 1; i < n; ++i) {
    sum += f(a + i * h) * (i % 2 == 1 ? 4 : 2);
  }
  return sum * h / 3;
}

struct StepBox {
  double L, m, U;
};

TEST(Eigenstates, StepWallStatesAreNormalisedOrthogonalAndContinuousAtTheStep) {
  for (const StepBox box : {StepBox{3, 1, 2}, StepBox{5, 1, 4}, StepBox{1.5, 2, 3.5}}) {
    const StepWallEigenstates states(box.L, box.m, box.U);
    ASSERT_GE(states.levelCount(), 2) << box.L;
    for (int n = 1; n <= std::min(states.levelCount(), 4); ++n) {
      if (n > 1) {
        EXPECT_GT(states.energy(n), states.energy(n - 1));
      }
      // The tail decays as exp(-kappa (x - L)) with kappa = sqrt(2 m (U - E)): forty
      // decay lengths hold all of it to double precision.
      const double kappa = std::sqrt(2 * box.m * (box.U - states.energy(n)));
      const double end = box.L + 40 / kappa;
      const auto square = [&](double x) { return states.state(n, x) * states.state(n, x); };
      const double norm = integral(square, 0, box.L, 20000) + integral(square, box.L, end, 20000);
      EXPECT_NEAR(norm, 1, 1e-9) << "level " << n << " of L = " << box.L;
      EXPECT_NEAR(states.state(n, box.L), states.state(n, std::nextafter(box.L, 2 * box.L)), 1e-9);
      if (n > 1) {
        const auto product = [&](double x) { return states.state(n, x) * states.state(n - 1, x); };
        EXPECT_NEAR(integral(product, 0, box.L, 20000) + integral(product, box.L, end, 20000), 0,
                    1e-9)
            << "levels " << n - 1 << " and " << n;
      }
    }
  }
}

TEST(Eigenstates, InfiniteWallsAndSquareBoxLevelsRiseAsTheSquaresOfTheirNumbers) {
  const InfiniteWallsEigenstates walls(2, 0.5);
  const double ground = std::numbers::pi * std::numbers::pi / (2 * 0.5 * 2 * 2);
  for (const int n : {1, 2, 7, 1000}) {
    EXPECT_NEAR(walls.energy(n) / (n * n * ground), 1, 1e-13) << n;
  }
  const auto square = [&](double x) { return walls.state(3, x) * walls.state(3, x); };
  EXPECT_NEAR(integral(square, 0, 2, 2000), 1, 1e-12);
  EXPECT_EQ(walls.state(3, 2.5), 0);

  const SquareBoxEigenstates box(1, 1);
  const double unit = std::numbers::pi * std::numbers::pi / 2;
  EXPECT_EQ(box.levelCount(), 49);
  EXPECT_NEAR(box.energy(1), 2 * unit, 1e-12);
  EXPECT_NEAR(box.energy(49), 98 * unit, 1e-10);
  // (1,2) and (2,1) are one level, listed once per state.
  EXPECT_EQ(box.energy(2), box.energy(3));
  EXPECT_EQ(box.energyOf({1, 2}), box.energyOf({2, 1}));
}

}  // namespace
}  // namespace quellor
