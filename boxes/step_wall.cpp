// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxes/step_wall.h"

#include <algorithm>
#include <cmath>

#include "numbers/double_double.h"
#include "numbers/pi.h"
#include "numbers/single_precision.h"

namespace quellor {

namespace {

// z0 = L*sqrt(2mU): the value of kL at E = U.
double topOfWell(double L, double m, double U) {
  return L * std::sqrt(2.0 * m * U);
}

// w = kappa*L = sqrt(z0^2 - z^2), formed from the difference so that it keeps its
// relative accuracy as z -> z0 while z itself is exact; 0 at and beyond z0.
double decayOf(double z, double z0) {
  return std::sqrt(std::max(0.0, (z0 - z) * (z0 + z)));
}

// The box in the variables of its roots, from the decimals of the entries in
// double-double: z0^2 = 2mU L^2 and 1/(2mL^2), which turns z^2 into E.
struct Box {
  DoubleDouble z0Squared;
  DoubleDouble energyPerZSquared;
};

Box boxOf(double L, double m, double U) {
  const DoubleDouble length = decimalOfEntry(L);
  const DoubleDouble twiceMass = 2.0 * decimalOfEntry(m);
  return {twiceMass * decimalOfEntry(U) * length * length,
          DoubleDouble{1} / (twiceMass * length * length)};
}

// a = (j - 1/2)pi, where branch j begins.
DoubleDouble branchStart(int j) {
  return (j - 0.5) * kPiDoubleDouble;
}

// D = z0^2 - a^2: how far above the start of branch j the top of the well lies.
DoubleDouble topAboveBranch(const Box& box, int j) {
  const DoubleDouble a = branchStart(j);
  return box.z0Squared - a * a;
}

int levelCountOf(const Box& box) {
  constexpr int kMost = BoundLevels::kSlots - 1;
  const double z0 = std::sqrt(box.z0Squared.value());
  if (!(z0 > 0)) {
    return 0;
  }
  // Int(z0/pi + 1/2), checked against the branches themselves, in double-double, where
  // the quotient rounds across a whole number.
  int count = static_cast<int>(std::min(std::floor(z0 / kNearestPi + 0.5), double{kMost}));
  while (count > 0 && !(0.0 < topAboveBranch(box, count))) {
    --count;
  }
  while (count < kMost && 0.0 < topAboveBranch(box, count + 1)) {
    ++count;
  }
  return count;
}

// The root of branch j: delta = z - (j - 1/2)pi in (0, pi/2), where
// g(delta) = z*tan(delta) - sqrt(D - 2a*delta - delta^2) changes sign from - to +.
// Bisection halves the bracket until it cannot be split any more in double precision.
// The bracket ends at pi/2 or, where the branch ends at the top of the well, a little
// beyond z0 - a, where w^2 < 0 is taken as w = 0 and g > 0.
double offsetOnBranch(const Box& box, int j) {
  const DoubleDouble a = branchStart(j);
  const DoubleDouble D = topAboveBranch(box, j);
  const double toTop = (sqrt(box.z0Squared) - a).value();
  double lo = 0;
  double hi = std::min(kNearestPi / 2, toTop * (1 + 1e-9));
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (!(mid > lo && mid < hi)) {
      break;
    }
    const DoubleDouble wSquared = D - (2.0 * a + mid) * mid;
    const double w = std::sqrt(std::max(0.0, wSquared.value()));
    const double g = (a + mid).value() * std::tan(mid) - w;
    (g < 0 ? lo : hi) = mid;
  }
  return lo + (hi - lo) / 2;
}

// w = kappa*L at the root delta of branch j, from whichever form keeps the digits of
// delta: the other branch of the wall equation, w = z*tan(delta), where the level lies
// nearer the top than the bottom of the well (w < z: an error of delta moves it by as
// much, relatively), and w = sqrt(D - 2a*delta - delta^2) for a deep level, whose w is
// large and hardly moves with delta while tan(delta) near pi/2 would magnify its error.
double decayAt(const Box& box, int j, double delta) {
  const DoubleDouble a = branchStart(j);
  const double z = (a + delta).value();
  const double w = z * std::tan(delta);
  if (w < z) {
    return w;
  }
  return std::sqrt((topAboveBranch(box, j) - (2.0 * a + delta) * delta).value());
}

}  // namespace

int boundLevelCount(double L, double m, double U) {
  return levelCountOf(boxOf(L, m, U));
}

BoundLevels FindBoundLevels(double L, double m, double U) {
  BoundLevels levels;
  const Box box = boxOf(L, m, U);
  levels.count = levelCountOf(box);
  for (int j = 1; j <= levels.count; ++j) {
    const double delta = offsetOnBranch(box, j);
    const DoubleDouble z = branchStart(j) + delta;
    const DoubleDouble E = z * z * box.energyPerZSquared;
    const auto k = static_cast<std::size_t>(j);
    levels.energy[k] = E.hi;
    levels.energyRest[k] = E.lo;
    levels.root[k] = z.value();
    levels.decay[k] = decayAt(box, j, delta);
  }
  return levels;
}

int chosenLevel(int n, int count) {
  return n > count ? count : n;
}

StepWallState MakeStepWallState(double L, double m, double U, const BoundLevels& levels, int n) {
  const auto k = static_cast<std::size_t>(n);
  StepWallState s;
  s.E = levels.energy[k];
  s.L = toSingle(L);
  s.k = levels.root[k] / L;
  const double w = levels.decay[k];
  s.kappa = w / L;
  // E/U = (z/z0)^2 at a root, at most 1.
  const double sine = std::min(levels.root[k] / topOfWell(L, m, U), 1.0);
  s.P = sine * sine / (1 + w);
  return s;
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
