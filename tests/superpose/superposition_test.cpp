// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superpose/superposition.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "boxes/step_wall.h"
#include "numbers/number_text.h"
#include "onedim/exact_physics.h"

// The superposition against an exact solver written here: the states in their textbook
// form in long double, normalised by numerical integration, Psi(x, t) formed as a complex
// sum, and every probability and mean the integral of |Psi|^2 by Gauss-Legendre
// quadrature on many panels. Nothing of the program's overlap formulas is used.
namespace quellor {
namespace {

using exact::Real;
using Complex = std::complex<Real>;

// ---- Quadrature -------------------------------------------------------------------

// The 12-point Gauss-Legendre rule on [-1, 1], its nodes found by Newton's method on
// the Legendre polynomial.
struct GaussRule {
  static constexpr int kPoints = 12;
  std::array<Real, kPoints> node{}, weight{};
};

const GaussRule& gaussRule() {
  static const GaussRule rule = [] {
    GaussRule r;
    constexpr int n = GaussRule::kPoints;
    for (int i = 0; i < n; ++i) {
      Real x = std::cos(exact::kPi * (i + 0.75L) / (n + 0.5L));
      Real derivative = 1;
      for (int iteration = 0; iteration < 100; ++iteration) {
        Real p0 = 1, p1 = x;
        for (int j = 2; j <= n; ++j) {
          const Real p2 = ((2 * j - 1) * x * p1 - (j - 1) * p0) / j;
          p0 = p1;
          p1 = p2;
        }
        derivative = n * (x * p1 - p0) / (x * x - 1);
        const Real step = p1 / derivative;
        x -= step;
        if (std::fabs(step) < 1e-19L) {
          break;
        }
      }
      r.node[static_cast<std::size_t>(i)] = x;
      r.weight[static_cast<std::size_t>(i)] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return r;
  }();
  return rule;
}

template <typename F>
Real integratePanel(const F& f, Real a, Real b) {
  const GaussRule& rule = gaussRule();
  const Real half = (b - a) / 2, middle = (a + b) / 2;
  Real sum = 0;
  for (std::size_t i = 0; i < rule.node.size(); ++i) {
    sum += rule.weight[i] * f(middle + half * rule.node[i]);
  }
  return sum * half;
}

// The integral over [a, b] on `panels` equal panels.
template <typename F>
Real integrate(const F& f, Real a, Real b, int panels) {
  Real sum = 0;
  for (int i = 0; i < panels; ++i) {
    sum += integratePanel(f, a + (b - a) * i / panels, a + (b - a) * (i + 1) / panels);
  }
  return sum;
}

// The integral over [start, infinity) of a sum of decaying exponentials whose fastest
// rate is `fast` and slowest `slow`: panels growing by a fifth each, from a width fine
// for the fastest decay out to 80 decay lengths of the slowest.
template <typename F>
Real integrateTail(const F& f, Real start, Real fast, Real slow) {
  Real u = 0.05L / fast;
  Real sum = integratePanel(f, start, start + u);
  while (u < 80 / slow) {
    sum += integratePanel(f, start + u, start + 1.2L * u);
    u *= 1.2L;
  }
  return sum;
}

// ---- Exact states -----------------------------------------------------------------

// A real stationary state: scale * sin(k x) on [0, L], scale * sin(k L) e^(-kappa (x - L))
// beyond when it has a tail, 0 elsewhere.
struct State {
  Real E = 0, k = 0, kappa = 0, scale = 1, L = 1;
  bool tail = false;
  Real operator()(Real x) const {
    if (x < 0 || (x > L && !tail)) {
      return 0;
    }
    if (x <= L) {
      return scale * std::sin(k * x);
    }
    return scale * std::sin(k * L) * std::exp(-kappa * (x - L));
  }
};

State wallState(Real L, Real m, int n) {
  State s;
  s.L = L;
  s.E = n * n * exact::kPi * exact::kPi / (2 * m * L * L);
  s.k = n * exact::kPi / L;
  s.scale = 1;
  const Real norm = integrate([&](Real x) { return s(x) * s(x); }, 0, L, 4 * n + 8);
  s.scale = 1 / std::sqrt(norm);
  return s;
}

State stepState(Real L, Real m, Real U, int n) {
  const std::vector<Real> levels = exact::stepWallLevels(L, m, U);
  State s;
  s.L = L;
  s.tail = true;
  s.E = levels.at(static_cast<std::size_t>(n - 1));
  s.k = std::sqrt(2 * m * s.E);
  s.kappa = std::sqrt(2 * m * (U - s.E));
  const auto square = [&](Real x) { return s(x) * s(x); };
  const Real norm =
      integrate(square, 0, L, 4 * n + 8) + integrateTail(square, L, 2 * s.kappa, 2 * s.kappa);
  s.scale = 1 / std::sqrt(norm);
  return s;
}

// Psi(x, t) of two states, weight w of the first and relative phase phi.
struct Pair {
  State a, b;
  Real w = 0.5, phase = 0;
  Real density(Real x, Real t) const {
    const Complex psi = std::sqrt(w) * a(x) * std::exp(Complex(0, -a.E * t)) +
                        std::sqrt(1 - w) * b(x) * std::exp(Complex(0, phase - b.E * t));
    return std::norm(psi);
  }
  Real period() const { return 2 * exact::kPi / std::fabs(b.E - a.E); }
  int panels(Real length) const {
    return static_cast<int>((a.k + b.k) * length / exact::kPi) * 2 + 16;
  }
  Real inside(Real from, Real to, Real t, bool moment = false) const {
    return integrate([&](Real x) { return (moment ? x : 1) * density(x, t); }, from, to,
                     panels(to - from));
  }
  Real beyond(Real t, bool moment = false) const {
    if (!a.tail) {
      return 0;
    }
    return integrateTail([&](Real x) { return (moment ? x : 1) * density(x, t); }, a.L,
                         2 * std::fmax(a.kappa, b.kappa), 2 * std::fmin(a.kappa, b.kappa));
  }
  Real norm(Real t) const { return inside(0, a.L, t) + beyond(t); }
  Real below(Real A, Real t) const {
    Real sum = inside(0, std::fmin(A, a.L), t);
    if (a.tail && A > a.L) {
      const int panels = static_cast<int>(2 * std::fmax(a.kappa, b.kappa) * (A - a.L)) + 16;
      sum += integrate([&](Real x) { return density(x, t); }, a.L, A, panels);
    }
    return sum;
  }
  Real mean(Real t) const { return inside(0, a.L, t, true) + beyond(t, true); }
};

// Far below the printed two decimals of a percentage (1e-4): what is checked is the
// value itself.
constexpr double kProbabilityTolerance = 1e-10;

// The instants of one period where the checks look, and one far later.
std::vector<Real> instants(Real period) {
  return {0, period / 7, period / 4, period / 2, 0.81L * period, 1000.3L * period};
}

void expectAgrees(const LineSuperposition& s, const Pair& exact, double A) {
  const Real T = exact.period();
  EXPECT_NEAR(s.period() / T, 1, 1e-12);
  const Beat below = s.probabilityBelow(A);
  const Beat beyond = s.probabilityBeyondL();
  const Beat mean = s.meanX();
  for (const Real t : instants(T)) {
    SCOPED_TRACE("t = " + std::to_string(static_cast<double>(t / T)) + " T");
    const double time = static_cast<double>(t);
    EXPECT_NEAR(exact.norm(t), 1, 1e-12);
    EXPECT_NEAR(below.at(time), exact.below(A, t), kProbabilityTolerance);
    EXPECT_NEAR(beyond.at(time), exact.beyond(t), kProbabilityTolerance);
    const Real x = exact.mean(t);
    EXPECT_NEAR(mean.at(time), x, 1e-10 * std::fmax(std::fabs(x), exact.a.L));
    for (const double where : {0.13, 0.5, 0.77, 1.0, 1.2, 1.9}) {
      const double y = where * s.L;
      const Real d = exact.density(y, t);
      EXPECT_NEAR(s.density(y, time), d, 1e-9 * (d + 1 / exact.a.L)) << "x = " << y;
    }
    for (const double v : {below.at(time), beyond.at(time), mean.at(time)}) {
      EXPECT_TRUE(std::isfinite(v));
    }
  }
  // The beats swing between the values the exact solution reaches in a period.
  Real lowest = 2, highest = -1;
  for (int i = 0; i < 32; ++i) {
    const Real p = exact.below(A, T * i / 32);
    lowest = std::fmin(lowest, p);
    highest = std::fmax(highest, p);
  }
  EXPECT_LE(below.low(), lowest + kProbabilityTolerance);
  EXPECT_GE(below.high(), highest - kProbabilityTolerance);
  EXPECT_NEAR(below.high() - below.low(), highest - lowest, 0.01 * (highest - lowest) + 1e-10);
}

// ---- The check figures --------------------------------------------------------------

// Infinite walls, L = 1, m = 1, states 1 and 2 half and half, A = 1/2:
// P(x < 1/2, t) = 1/2 + (4 / 3 pi) cos(dE t), dE = 3 pi^2 / 2.
TEST(Superposition, InfiniteWallsCheckFigures) {
  const LineSuperposition s = infiniteWallsSuperposition(1, 1, 1, 2, 0.5, 0);
  const Beat P = s.probabilityBelow(0.5);
  EXPECT_EQ(percentText(P.at(0)), "92.44%");
  EXPECT_EQ(percentText(P.at(s.period() / 2)), "7.56%");
  EXPECT_EQ(plainRounded(s.period(), 4), "0.4244");
  const Pair exact{wallState(1, 1, 1), wallState(1, 1, 2), 0.5L, 0};
  EXPECT_TRUE(exact::roundsTo(100 * P.at(0), 100 * exact.below(0.5L, 0), 0.01L));
  EXPECT_NEAR(P.at(0), 0.5L + 4 / (3 * exact::kPi), 1e-13);
  EXPECT_NEAR(s.deltaE(), 3 * exact::kPi * exact::kPi / 2, 1e-12);
  // hbar / E_h = 2.4188843265857e-2 fs (CODATA 2018).
  EXPECT_NEAR(s.period() * kFemtosecondsPerAtomicUnit, 4 / (3 * exact::kPi) * 2.4188843265857e-2L,
              1e-16);
  // <x> swings about the middle by 16 L / 9 pi^2, to the left at t = 0.
  const Beat x = s.meanX();
  EXPECT_NEAR(x.at(0), 0.5L - 16 / (9 * exact::kPi * exact::kPi), 1e-13);
  expectAgrees(s, exact, 0.5);
}

// ---- Over the entry range ---------------------------------------------------------

double twoDecimals(int hundredths) {
  return hundredths / 100.0;
}

TEST(Superposition, InfiniteWallsAgreeWithTheExactSolutionOverTheEntryRange) {
  struct Case {
    int hundredthsL, hundredthsM, n1, n2;
    double w, phase, A;
  };
  std::vector<Case> cases = {
      {100, 100, 1, 2, 0.5, 0, 0.5},       {100, 100, 2, 1, 0.3, 1.0, 0.25},
      {1, 1, 1, 3, 0.5, 0, 0.004},         {2000, 100000000, 999, 1000, 0.7, -2.5, 13.37},
      {2000, 1, 1, 1000, 0.5, 3.1, 19.99}, {37, 4250, 5, 6, 0.01, 0.4, 0.37},
      {100, 100, 3, 8, 0.99, 0, 0.0},      {150, 200, 4, 7, 1.0, 0, 0.9},
      {150, 200, 4, 7, 0.0, 0, 0.9},       {100, 100, 2, 3, 0.5, 0, 2.0},
  };
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> length(1, 2000), mass(1, 100000000), level(1, 60);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 30; ++i) {
    const int L = length(random);
    cases.push_back({L, mass(random), level(random), level(random), unit(random),
                     6.28 * unit(random), twoDecimals(static_cast<int>(L * unit(random)))});
  }
  for (const Case& c : cases) {
    const double L = twoDecimals(c.hundredthsL), m = twoDecimals(c.hundredthsM);
    SCOPED_TRACE("L = " + std::to_string(L) + ", m = " + std::to_string(m) +
                 ", n = " + std::to_string(c.n1) + ", " + std::to_string(c.n2) +
                 ", w = " + std::to_string(c.w) + ", A = " + std::to_string(c.A));
    if (c.n1 == c.n2) {
      continue;
    }
    const LineSuperposition s = infiniteWallsSuperposition(L, m, c.n1, c.n2, c.w, c.phase);
    const Pair exact{wallState(L, m, c.n1), wallState(L, m, c.n2), c.w, c.phase};
    expectAgrees(s, exact, c.A);
    EXPECT_EQ(s.xEnd(), L);
    if (HasFailure()) {
      return;
    }
  }
}

// The finite wall's bound levels: the deepest of the deepest box (kappa L about 141, an
// amplitude ratio e^141 in the textbook form), levels within 1e-5 of U, neighbours and
// levels far apart, and random boxes of the entries' range.
TEST(Superposition, FiniteWallAgreesWithTheExactSolutionOverTheEntryRange) {
  struct Case {
    int hundredthsL, hundredthsM, hundredthsU, n1, n2;
    double w, phase, A;
  };
  std::vector<Case> cases = {
      {500, 10000, 400, 1, 2, 0.5, 0, 2.5},   {500, 10000, 400, 1, 45, 0.5, 0.3, 4.99},
      {500, 10000, 400, 44, 45, 0.6, 1, 1.0}, {500, 100, 400, 4, 5, 0.5, 0, 4.5},
      {326, 65, 18, 1, 1, 0.5, 0, 1.0},       {262, 386, 42, 1, 2, 0.5, 0, 2.0},
      {100, 10, 10, 1, 1, 0.5, 0, 0.5},       {100, 100, 400, 1, 1, 0.5, 0, 0.5},
      {200, 100, 100, 1, 2, 0.2, 2, 1.5},     {100, 10000, 10, 1, 3, 0.5, 0, 0.7},
      {500, 10000, 10, 1, 7, 0.5, 0, 5.0},    {500, 10000, 10, 6, 7, 0.5, 0, 5.0},
  };
  std::mt19937 random(42);
  std::uniform_int_distribution<int> length(100, 500), mass(10, 10000), height(10, 400);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 25; ++i) {
    cases.push_back({length(random), mass(random), height(random), 1 + i % 3, 2 + i % 5,
                     unit(random), 6.28 * unit(random), 5 * unit(random)});
  }
  for (const Case& c : cases) {
    const double L = twoDecimals(c.hundredthsL), m = twoDecimals(c.hundredthsM),
                 U = twoDecimals(c.hundredthsU);
    const int count = boundLevelCount(L, m, U);
    if (count == 0) {
      continue;
    }
    const int n1 = chosenLevel(c.n1, count), n2 = chosenLevel(c.n2, count);
    SCOPED_TRACE("L = " + std::to_string(L) + ", m = " + std::to_string(m) + ", U = " +
                 std::to_string(U) + ", n = " + std::to_string(n1) + ", " + std::to_string(n2));
    const LineSuperposition s = finiteWallSuperposition(L, m, U, c.n1, c.n2, c.w, c.phase);
    EXPECT_EQ(s.first.n, n1);
    EXPECT_EQ(s.second.n, n2);
    if (n1 == n2) {
      // One level alone: its density stands still and its P(x > L) is the finite-wall
      // screen's P(tunneling).
      const State state = stepState(L, m, U, n1);
      const Pair alone{state, state, 1, 0};
      EXPECT_NEAR(s.probabilityBeyondL().at(0), alone.beyond(0), kProbabilityTolerance);
      EXPECT_EQ(s.probabilityBeyondL().amplitude, 0);
      EXPECT_TRUE(std::isinf(s.period()));
      EXPECT_NEAR(s.meanX().at(7), alone.mean(0), 1e-10 * std::fmax(alone.mean(0), L));
      continue;
    }
    const Pair exact{stepState(L, m, U, n1), stepState(L, m, U, n2), c.w, c.phase};
    expectAgrees(s, exact, c.A);
    if (HasFailure()) {
      return;
    }
  }
}

// ---- Late instants ----------------------------------------------------------------

// At any instant t the density is the one at the same point of its period: t less its
// whole periods. For the infinite walls and the square box dE / 2 pi is pi times the
// rational number (squares) / (4 m L^2) of the decimals typed, and that point is found by
// compensated arithmetic (exact::turnsOfPiTimes); the exact solution is then taken there.
struct LateCase {
  int hundredthsL, hundredthsM, n1, n2;
  double w, phase, A, t;
};

TEST(Superposition, InfiniteWallsAreRightAtAnyInstant) {
  const LateCase cases[] = {
      // dE t = 2.5e15 and 2.5e11: the phase had kept none of its digits.
      {2, 1, 999, 1000, 0.5, 0, 0.01, 1e6},
      {2, 1, 999, 1000, 0.5, 0, 0.01, 100},
      {2, 1, 999, 1000, 0.5, 0, 0.01, 999999.78134557776},
      // The largest dE the entries allow, a billion atomic units on either way: 5e21 rad.
      {1, 1, 1, 1000, 0.3, 1.1, 0.004, 1e9},
      {1, 1, 1000, 1, 0.3, 1.1, 0.004, -7.77e8},
      {2000, 100000000, 2, 3, 0.6, -2, 7.77, 1e9},
      {137, 4250, 5, 6, 0.5, 0.4, 0.37, 123456789.123},
      {100, 100, 1, 2, 0.5, 0, 0.5, 5e8 + 0.1},
  };
  for (const LateCase& c : cases) {
    const double L = twoDecimals(c.hundredthsL), m = twoDecimals(c.hundredthsM);
    SCOPED_TRACE("L = " + std::to_string(L) + ", m = " + std::to_string(m) +
                 ", n = " + std::to_string(c.n1) + ", " + std::to_string(c.n2) +
                 ", t = " + std::to_string(c.t));
    const LineSuperposition s = infiniteWallsSuperposition(L, m, c.n1, c.n2, c.w, c.phase);
    const Pair exact{wallState(L, m, c.n1), wallState(L, m, c.n2), c.w, c.phase};
    // t / T less its whole periods, T = 2 pi / |dE| = 4 m L^2 / (|n2^2 - n1^2| pi).
    const Real periods =
        exact::turnsOfPiTimes(c.t, static_cast<Real>(std::abs(c.n2 * c.n2 - c.n1 * c.n1)) * 1000000,
                              4.0L * c.hundredthsM * c.hundredthsL * c.hundredthsL);
    const Real now = periods * exact.period();
    const Real P = exact.below(c.A, now);
    EXPECT_NEAR(s.probabilityBelow(c.A).at(c.t), P, kProbabilityTolerance);
    EXPECT_TRUE(exact::roundsTo(exact::shownNumber(percentText(s.probabilityBelow(c.A).at(c.t))),
                                100 * P, 0.01L));
    const Real x = exact.mean(now);
    EXPECT_NEAR(s.meanX().at(c.t), x, 1e-10 * L);
    for (const double where : {0.13, 0.5, 0.77}) {
      const Real d = exact.density(where * L, now);
      EXPECT_NEAR(s.density(where * L, c.t), d, 1e-9 * (d + 1 / L)) << "x = " << where * L;
    }
    // The point of the period, for the clock.
    EXPECT_NEAR(s.probabilityBelow(c.A).turnAt(c.t), periods, 1e-12);
  }
}

// The finite wall's levels are roots, not multiples of pi^2: its period is 2 pi / dE of
// the levels found here, to 19 digits, which is enough a billion atomic units on.
TEST(Superposition, FiniteWallIsRightAtAnyInstant) {
  struct Case {
    int hundredthsL, hundredthsM, hundredthsU, n1, n2;
    double w, phase, A;
  };
  const Case cases[] = {
      {500, 10000, 400, 44, 45, 0.6, 1, 5.2}, {262, 386, 42, 1, 2, 0.5, 0, 2.7},
      {300, 100, 200, 1, 2, 0.5, 0, 3.1},     {500, 10000, 400, 1, 45, 0.5, 0.3, 4.99},
      {500, 100, 400, 2, 5, 0.5, 0, 5.5},
  };
  for (const Case& c : cases) {
    const double L = twoDecimals(c.hundredthsL), m = twoDecimals(c.hundredthsM),
                 U = twoDecimals(c.hundredthsU);
    const LineSuperposition s = finiteWallSuperposition(L, m, U, c.n1, c.n2, c.w, c.phase);
    const Pair exact{stepState(L, m, U, c.n1), stepState(L, m, U, c.n2), c.w, c.phase};
    for (const double t : {1e9, -9.87654321e8, 31415926.5}) {
      SCOPED_TRACE("L = " + std::to_string(L) + ", m = " + std::to_string(m) +
                   ", U = " + std::to_string(U) + ", n = " + std::to_string(c.n1) + ", " +
                   std::to_string(c.n2) + ", t = " + std::to_string(t));
      const Real T = exact.period();
      const Real periods = t / T;
      const Real now = (periods - std::floor(periods)) * T;
      EXPECT_NEAR(s.probabilityBeyondL().at(t), exact.beyond(now), 1e-7);
      EXPECT_NEAR(s.probabilityBelow(c.A).at(t), exact.below(c.A, now), 1e-7);
      const Real x = exact.mean(now);
      EXPECT_NEAR(s.meanX().at(t), x, 1e-7 * x);
    }
  }
}

// Levels barely below U, whose kappa L is 2e-7 to 1e-3: their tails reach millions of
// bohr, and P(x > L) and <x> depend on every digit of kappa. Against the levels solved in
// the variable that keeps its digits (exact::stepWallRoots) and the moments in closed form.
TEST(Superposition, FiniteWallLevelsBarelyBelowTheStepKeepTheirDigits) {
  struct Case {
    int hundredthsL, hundredthsM, hundredthsU, n1, n2;
  };
  const Case cases[] = {
      // kappa L = 2.2e-7 for level 19: U - E = 5e-17 hartree, <x> = 3.164e6.
      {283, 6716, 314, 19, 18},
      {283, 6716, 314, 19, 19},
      {155, 7422, 366, 12, 11},
      {378, 2761, 263, 15, 14},
      // kappa L = 1.3e-3.
      {462, 1734, 75, 8, 7},
      // The fifth level 9.2e-5 below U; one level 6.8e-6 below U; and deep neighbours.
      {500, 100, 400, 5, 4},
      {326, 65, 18, 1, 1},
      {262, 386, 42, 2, 1},
      {500, 10000, 400, 45, 44},
      {500, 10000, 400, 1, 2},
  };
  for (const Case& c : cases) {
    const double L = twoDecimals(c.hundredthsL), m = twoDecimals(c.hundredthsM),
                 U = twoDecimals(c.hundredthsU);
    SCOPED_TRACE("L = " + std::to_string(L) + ", m = " + std::to_string(m) + ", U = " +
                 std::to_string(U) + ", n = " + std::to_string(c.n1) + ", " + std::to_string(c.n2));
    const LineSuperposition s = finiteWallSuperposition(L, m, U, c.n1, c.n2, 0.5, 0.3);
    const exact::StepBeats exact =
        exact::stepWallBeats(c.hundredthsL, c.hundredthsM, c.hundredthsU, c.n1, c.n2, 0.5L);
    const Beat P = s.probabilityBeyondL();
    EXPECT_NEAR(P.mean, exact.beyondMean, 1e-12);
    EXPECT_NEAR(P.amplitude, exact.beyondAmplitude, 1e-12);
    const Beat x = s.meanX();
    EXPECT_NEAR(x.mean, exact.xMean, 1e-11 * exact.xMean);
    EXPECT_NEAR(x.amplitude, exact.xAmplitude, 1e-11 * exact.xMean);
    EXPECT_NEAR(s.deltaE(), exact.dE, 1e-15);
    // What the view prints: P at two decimals of a percent, <x> at four digits.
    for (const int sign : {-1, 1}) {
      const Real exactP = exact.beyondMean + sign * std::fabs(exact.beyondAmplitude);
      const Real exactX = exact.xMean + sign * std::fabs(exact.xAmplitude);
      EXPECT_TRUE(exact::roundsTo(exact::shownNumber(percentText(sign < 0 ? P.low() : P.high())),
                                  100 * exactP, 0.01L));
      EXPECT_NEAR(sign < 0 ? x.low() : x.high(), exactX, 1e-11 * exactX);
    }
  }
}

// A level above the last is the last, as the finite-wall screen takes n; a box without
// bound levels is an empty superposition, never NaN.
TEST(Superposition, FiniteWallLevelsAreChosenAsTheScreenChoosesThem) {
  const LineSuperposition top = finiteWallSuperposition(1, 1, 4, 1, 99, 0.5, 0);
  const LineSuperposition last = finiteWallSuperposition(1, 1, 4, 1, 1, 0.5, 0);
  EXPECT_EQ(boundLevelCount(1, 1, 4), 1);
  EXPECT_EQ(top.second.n, 1);
  EXPECT_EQ(top.probabilityBeyondL().at(0.3), last.probabilityBeyondL().at(0.3));
  EXPECT_EQ(top.density(0.4, 2), last.density(0.4, 2));

  const LineSuperposition none = finiteWallSuperposition(1, 0.1, 0.1, 2, 3, 0.5, 1);
  EXPECT_EQ(boundLevelCount(1, 0.1, 0.1), 0);
  for (const double x : {-1.0, 0.0, 0.5, 1.0, 3.0}) {
    EXPECT_EQ(none.density(x, 1.5), 0);
  }
  for (const Beat& b : {none.probabilityBelow(0.5), none.probabilityBeyondL(), none.meanX()}) {
    EXPECT_TRUE(std::isfinite(b.at(0.25)));
  }
  EXPECT_TRUE(std::isinf(none.period()));
}

// A weight beyond 0..1, a NaN weight or phase and the same state twice give finite,
// normalised values.
TEST(Superposition, BadWeightsAndPhasesNeverGiveNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double w, phase;
  };
  for (const Case c : {Case{-3, 0}, Case{7, 1}, Case{nan, 0}, Case{0.5, nan}, Case{0.5, inf},
                       Case{0.5, -inf}, Case{0.5, 1e300}}) {
    SCOPED_TRACE("w = " + std::to_string(c.w) + ", phase = " + std::to_string(c.phase));
    const LineSuperposition walls = infiniteWallsSuperposition(1, 1, 1, 2, c.w, c.phase);
    const LineSuperposition step = finiteWallSuperposition(2, 1, 1, 1, 2, c.w, c.phase);
    const SquareSuperposition box = squareBoxSuperposition(1, 1, 1, 1, 2, 1, c.w, c.phase);
    for (const double t : {0.0, 0.3, 1e9, inf, nan}) {
      for (const LineSuperposition* s : {&walls, &step}) {
        EXPECT_TRUE(std::isfinite(s->density(0.4, t)));
        const Beat P = s->probabilityBelow(s->L);
        EXPECT_TRUE(std::isfinite(P.at(t)));
        EXPECT_NEAR(P.at(t) + s->probabilityBeyondL().at(t), 1, 1e-12);
        EXPECT_TRUE(std::isfinite(s->meanX().at(t)));
      }
      EXPECT_TRUE(std::isfinite(box.density(0.3, 0.6, t)));
      EXPECT_TRUE(std::isfinite(box.meanX().at(t)));
    }
  }
  // The same state twice is that state alone, whatever the weight and phase.
  const LineSuperposition same = infiniteWallsSuperposition(1, 1, 3, 3, 0.5, 2);
  const State three = wallState(1, 1, 3);
  for (const double x : {0.1, 0.45, 0.8}) {
    EXPECT_NEAR(same.density(x, 0.7), three(x) * three(x), 1e-12);
  }
  EXPECT_NEAR(same.probabilityBelow(0.3).at(5), Pair({three, three, 1, 0}).below(0.3L, 0), 1e-13);
}

// The ceiling of the density is above every value it takes, at every instant.
TEST(Superposition, DensityCeilingHoldsEveryInstant) {
  const std::vector<LineSuperposition> lines = {
      infiniteWallsSuperposition(1, 1, 1, 2, 0.5, 0),
      infiniteWallsSuperposition(3.7, 2, 5, 9, 0.2, 1),
      finiteWallSuperposition(1, 1, 4, 1, 1, 0.5, 0),
      finiteWallSuperposition(3.26, 0.65, 0.18, 1, 1, 0.5, 0),
      finiteWallSuperposition(5, 1, 4, 4, 5, 0.5, 0),
      finiteWallSuperposition(5, 100, 4, 1, 2, 0.9, 2),
  };
  for (const LineSuperposition& s : lines) {
    double highest = 0;
    const double span = std::isinf(s.period()) ? 1 : s.period();
    for (int i = 0; i <= 400; ++i) {
      const double x = s.xEnd() * i / 400;
      for (int j = 0; j < 16; ++j) {
        highest = std::max(highest, s.density(x, span * j / 16));
      }
    }
    EXPECT_LE(highest, s.densityCeiling() * (1 + 1e-12));
    EXPECT_GE(highest, 0.5 * s.densityCeiling());
    EXPECT_GT(s.xEnd(), 0);
  }
}

// ---- The square box ------------------------------------------------------------------

struct SquarePair {
  int nx1, ny1, nx2, ny2;
  Real w, phase, L = 1, m = 1;
  Real psi(int nx, int ny, Real x, Real y) const {
    return 2 / L * std::sin(nx * exact::kPi * x / L) * std::sin(ny * exact::kPi * y / L);
  }
  Real energy(int nx, int ny) const {
    return (nx * nx + ny * ny) * exact::kPi * exact::kPi / (2 * m * L * L);
  }
  Real density(Real x, Real y, Real t) const {
    const Complex psi1 = psi(nx1, ny1, x, y) * std::exp(Complex(0, -energy(nx1, ny1) * t));
    const Complex psi2 = psi(nx2, ny2, x, y) * std::exp(Complex(0, phase - energy(nx2, ny2) * t));
    return std::norm(std::sqrt(w) * psi1 + std::sqrt(1 - w) * psi2);
  }
  // int over the box of f(x, y) |Psi|^2 on 16 x 16 panels.
  template <typename F>
  Real integral(const F& f, Real t) const {
    return integrate(
        [&](Real x) {
          return integrate([&](Real y) { return f(x, y) * density(x, y, t); }, 0, L, 16);
        },
        0, L, 16);
  }
};

TEST(Superposition, SquareBoxAgreesWithTheExactSolution) {
  const std::vector<SquarePair> pairs = {
      {1, 1, 2, 1, 0.5L, 0}, {1, 1, 1, 2, 0.3L, 1},    {2, 3, 5, 6, 0.5L, 0, 2.5L, 0.4L},
      {7, 7, 1, 1, 0.8L, 2}, {1, 2, 4, 3, 0.5L, 0.5L},
  };
  for (const SquarePair& p : pairs) {
    SCOPED_TRACE(std::to_string(p.nx1) + "," + std::to_string(p.ny1) + " and " +
                 std::to_string(p.nx2) + "," + std::to_string(p.ny2));
    const auto L = static_cast<double>(p.L);
    const SquareSuperposition s =
        squareBoxSuperposition(L, static_cast<double>(p.m), p.nx1, p.ny1, p.nx2, p.ny2,
                               static_cast<double>(p.w), static_cast<double>(p.phase));
    EXPECT_FALSE(s.stationary());
    const Real T = 2 * exact::kPi / std::fabs(p.energy(p.nx2, p.ny2) - p.energy(p.nx1, p.ny1));
    EXPECT_NEAR(s.period() / T, 1, 1e-12);
    for (const Real t : {Real{0}, T / 3, T / 2, 17.25L * T}) {
      const auto time = static_cast<double>(t);
      EXPECT_NEAR(p.integral([](Real, Real) { return 1; }, t), 1, 1e-12);
      const Real meanX = p.integral([](Real x, Real) { return x; }, t);
      const Real meanY = p.integral([](Real, Real y) { return y; }, t);
      EXPECT_NEAR(s.meanX().at(time), meanX, 1e-10 * L);
      EXPECT_NEAR(s.meanY().at(time), meanY, 1e-10 * L);
      for (const double a : {0.1, 0.37, 0.5, 0.93}) {
        for (const double b : {0.2, 0.5, 0.71}) {
          const Real d = p.density(a * L, b * L, t);
          EXPECT_NEAR(s.density(a * L, b * L, time), d, 1e-11 * (d + 1));
          EXPECT_LE(s.density(a * L, b * L, time), s.densityCeiling() * (1 + 1e-12));
        }
      }
    }
  }
}

// Two states of one energy, such as (1,2) and (2,1): the density stands still, exactly,
// and is the exact superposition's at every instant.
TEST(Superposition, DegenerateSquareBoxPairNeverMoves) {
  const SquarePair pairs[] = {{1, 2, 2, 1, 0.5L, 0},
                              {1, 7, 7, 1, 0.3L, 1.2L},
                              {5, 5, 1, 7, 0.6L, 2.0L},
                              {4, 7, 7, 4, 0.5L, 3.0L}};
  for (const SquarePair& p : pairs) {
    SCOPED_TRACE(std::to_string(p.nx1) + "," + std::to_string(p.ny1) + " and " +
                 std::to_string(p.nx2) + "," + std::to_string(p.ny2));
    const SquareSuperposition s = squareBoxSuperposition(
        1, 1, p.nx1, p.ny1, p.nx2, p.ny2, static_cast<double>(p.w), static_cast<double>(p.phase));
    EXPECT_TRUE(s.stationary());
    EXPECT_EQ(s.deltaE(), 0);
    EXPECT_TRUE(std::isinf(s.period()));
    for (int i = 0; i <= 20; ++i) {
      for (int j = 0; j <= 20; ++j) {
        const double x = i / 20.0, y = j / 20.0;
        const double still = s.density(x, y, 0);
        for (const double t : {0.01, 0.2, 1.0, 37.0}) {
          EXPECT_EQ(s.density(x, y, t), still);
          EXPECT_NEAR(still, p.density(x, y, t), 1e-11);
        }
        EXPECT_EQ(s.density(x, y, 1e7), still);
      }
    }
    EXPECT_EQ(s.meanX().at(0), s.meanX().at(12.5));
    EXPECT_NEAR(s.meanX().at(12.5), p.integral([](Real x, Real) { return x; }, 12.5L), 1e-10);
    EXPECT_NEAR(s.meanY().at(12.5), p.integral([](Real, Real y) { return y; }, 12.5L), 1e-10);
    EXPECT_NEAR(p.integral([](Real, Real) { return 1; }, 3), 1, 1e-12);
  }
}

TEST(Superposition, SquareBoxIsRightAtAnyInstant) {
  const SquarePair pairs[] = {{7, 1, 6, 1, 0.5L, 0}, {1, 2, 2, 2, 0.3L, 1}, {7, 7, 6, 7, 0.8L, 2}};
  for (const SquarePair& p : pairs) {
    for (const double t : {1e9, -3.3e8, 12345678.9}) {
      SCOPED_TRACE(std::to_string(p.nx1) + "," + std::to_string(p.ny1) + " and " +
                   std::to_string(p.nx2) + "," + std::to_string(p.ny2) + " at " +
                   std::to_string(t));
      const SquareSuperposition s = squareBoxSuperposition(
          1, 1, p.nx1, p.ny1, p.nx2, p.ny2, static_cast<double>(p.w), static_cast<double>(p.phase));
      const int squares = p.nx2 * p.nx2 + p.ny2 * p.ny2 - p.nx1 * p.nx1 - p.ny1 * p.ny1;
      const Real T = 2 * exact::kPi / std::fabs(p.energy(p.nx2, p.ny2) - p.energy(p.nx1, p.ny1));
      // |dE| / 2 pi = |squares| pi / 4 for L = m = 1.
      const Real now = exact::turnsOfPiTimes(t, std::abs(squares), 4) * T;
      EXPECT_NEAR(s.meanX().at(t), p.integral([](Real x, Real) { return x; }, now), 1e-10);
      EXPECT_NEAR(s.meanY().at(t), p.integral([](Real, Real y) { return y; }, now), 1e-10);
      EXPECT_NEAR(s.density(0.3, 0.6, t), p.density(0.3L, 0.6L, now), 1e-9);
    }
  }
}

}  // namespace
}  // namespace quellor
