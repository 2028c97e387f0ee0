// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxes/step_wall.h"

#include <algorithm>
#include <cmath>

#include "numbers/pi.h"
#include "numbers/single_precision.h"

namespace quellor {

namespace {

// z0 = L*sqrt(2mU): the value of kL at E = U.
double topOfWell(double L, double m, double U) {
  return L * std::sqrt(2.0 * m * U);
}

// w = kappa*L = sqrt(z0^2 - z^2), formed from the difference so that it keeps its
// relative accuracy as z -> z0; 0 at and beyond z0.
double decayOf(double z, double z0) {
  return std::sqrt(std::max(0.0, (z0 - z) * (z0 + z)));
}

// The root of h(z) = z*cos(z) + w*sin(z) on level j's bracket ((j - 1/2)pi, end), where
// end = min(j pi, z0). At the left end cos vanishes and h has the sign of sin, that is
// (-1)^(j+1); at the right end the opposite one. Bisection keeps that pair of signs
// and halves the bracket until it cannot be split any more in double precision.
double rootOnBranch(int j, double z0) {
  const double sign = j % 2 == 1 ? 1.0 : -1.0;
  double lo = (j - 0.5) * kNearestPi;
  double hi = std::min(j * kNearestPi, z0);
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (!(mid > lo && mid < hi)) {
      break;
    }
    const double h = mid * std::cos(mid) + decayOf(mid, z0) * std::sin(mid);
    (h * sign > 0 ? lo : hi) = mid;
  }
  return lo + (hi - lo) / 2;
}

}  // namespace

int boundLevelCount(double L, double m, double U) {
  const double z0 = topOfWell(L, m, U);
  constexpr int kMost = BoundLevels::kSlots - 1;
  if (!(z0 > kNearestPi / 2)) {
    return 0;
  }
  // The largest j with (j - 1/2)pi < z0, Int(z0/pi + 1/2) but for a top level at U,
  // checked against the branch itself where the quotient rounds across a whole number.
  int count = static_cast<int>(std::min(std::floor(z0 / kNearestPi + 0.5), double{kMost}));
  while (count > 0 && !((count - 0.5) * kNearestPi < z0)) {
    --count;
  }
  while (count < kMost && (count + 0.5) * kNearestPi < z0) {
    ++count;
  }
  return count;
}

BoundLevels FindBoundLevels(double L, double m, double U) {
  BoundLevels levels;
  const double z0 = topOfWell(L, m, U);
  const double energyPerZSquared = 1 / (2.0 * m * L * L);
  levels.count = boundLevelCount(L, m, U);
  for (int j = 1; j <= levels.count; ++j) {
    const double z = rootOnBranch(j, z0);
    levels.energy[static_cast<std::size_t>(j)] = z * z * energyPerZSquared;
  }
  return levels;
}

int chosenLevel(int n, int count) {
  return n > count ? count : n;
}

StepWallState MakeStepWallState(double L, double m, double U, double E) {
  StepWallState s;
  s.E = E;
  s.L = toSingle(L);
  s.k = std::sqrt(2.0 * m * E);
  const double z0 = topOfWell(L, m, U);
  const double w = decayOf(s.k * L, z0);
  s.kappa = w / L;
  s.P = E / U / (1 + w);
  return s;
}

float StepWallProfile(const StepWallState& state, float x) {
  if (x < 0) {
    return 0;
  }
  if (x <= state.L) {
    const double s = std::sin(state.k * x);
    return toSingle(0.9 * s * s);
  }
  return StepWallTail(state, x);
}

float StepWallTail(const StepWallState& state, float x) {
  const double edge = std::sin(state.k * state.L);
  return toSingle(0.9 * edge * edge * std::exp(-2 * state.kappa * (x - state.L)));
}

}  // namespace quellor
