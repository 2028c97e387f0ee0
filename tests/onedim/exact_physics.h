// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exact solutions of the program's models, written apart from the program's own code for
// checking what it shows: long double arithmetic, the textbook forms of each result,
// and the displayed-precision comparisons.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace quellor::exact {

using Real = long double;

inline constexpr Real kPi = 3.141592653589793238462643383279502884L;

// ---- Step wall -------------------------------------------------------------------

// Bound-state energies by bisection in E on k*cos(kL) + kappa*sin(kL) = 0, that is
// k*cot(kL) = -kappa, one root on each interval where kL runs from (j - 1/2)pi to
// min(j pi, L*sqrt(2mU)). The bisection runs on the signs it finds at the two ends.
inline std::vector<Real> stepWallLevels(Real L, Real m, Real U) {
  std::vector<Real> levels;
  const auto g = [&](Real E) {
    const Real k = std::sqrt(2 * m * E);
    const Real kappa = std::sqrt(std::fmax(Real{0}, 2 * m * (U - E)));
    return k * std::cos(k * L) + kappa * std::sin(k * L);
  };
  const auto energyOf = [&](Real kL) { return kL * kL / (2 * m * L * L); };
  for (int j = 1;; ++j) {
    Real lo = energyOf((j - Real{0.5}) * kPi);
    if (!(lo < U)) {
      break;
    }
    Real hi = std::fmin(energyOf(j * kPi), U);
    const bool rising = g(lo) < 0;
    for (int i = 0; i < 200; ++i) {
      const Real mid = (lo + hi) / 2;
      if (mid <= lo || mid >= hi) {
        break;
      }
      ((g(mid) < 0) == rising ? lo : hi) = mid;
    }
    levels.push_back((lo + hi) / 2);
  }
  return levels;
}

// P(x > L) of the normalised state at E: sin(kx) in the box joined to R*exp(-kappa x)
// under the step, R = sin(kL)/exp(-kappa L), the two integrals in closed form,
// I_II = L/2 - sin(2kL)/(4k), I_III = R^2 exp(-2 kappa L)/(2 kappa).
inline Real tunnellingProbability(Real L, Real m, Real U, Real E) {
  const Real k = std::sqrt(2 * m * E);
  const Real kappa = std::sqrt(2 * m * (U - E));
  const Real edge = std::sin(k * L);
  const Real inside = L / 2 - std::sin(2 * k * L) / (4 * k);
  const Real outside = edge * edge / (2 * kappa);
  return outside / (inside + outside);
}

// ---- Step wall, every digit near the top ------------------------------------------

// pi^2 as the sum of two long doubles, 128 bits: the first its nearest long double.
inline constexpr Real kPiSquaredHigh = 0x9.de9e64df22ef2d2p0L;
inline constexpr Real kPiSquaredLow = 2.943760463438127309842058e-19L;

// A bound level: z = kL and w = kappa L, and its energy.
struct StepRoot {
  Real z = 0, w = 0, E = 0;
};

// The bound levels of the box whose L, m and U are the decimals of the given hundredths,
// each to the last digit of its w however close it lies to U (a level 5e-17 below U has
// w = 2e-7, which no difference of energies or of z keeps). With z0^2 = 2 m U L^2 and
// a = (j - 1/2) pi, the condition tan z = -z / w holds at z = a + delta with
// tan(delta) = w / z; with z^2 + w^2 = z0^2 that is
//   F(w) = D - w^2 - 2 a delta - delta^2 = 0,  D = z0^2 - a^2,  delta = atan(w / z),
// and F falls from D > 0 at w = 0 (dF/dw = -2 w - 2), so bisection in w finds the root.
// D keeps its digits when it is 1e-7: z0^2 = N / 10^8 with N = 2 M U' L'^2 whole, and
// N - 10^8 (j - 1/2)^2 pi^2 is formed with pi^2 in two long doubles and the product's
// rounding error taken by fmal.
inline std::vector<StepRoot> stepWallRoots(long long hundredthsL, long long hundredthsM,
                                           long long hundredthsU) {
  const Real N = 2.0L * hundredthsM * hundredthsU * hundredthsL * hundredthsL;
  const Real z0Squared = N / 100000000;
  std::vector<StepRoot> roots;
  for (int j = 1;; ++j) {
    const Real c = 25000000.0L * (2 * j - 1) * (2 * j - 1);
    const Real p = c * kPiSquaredHigh;
    const Real D = ((N - p) - std::fmal(c, kPiSquaredHigh, -p) - c * kPiSquaredLow) / 100000000;
    if (!(D > 0)) {
      break;
    }
    const Real a = (j - 0.5L) * kPi;
    const auto F = [&](Real w) {
      const Real delta = std::atan(w / std::sqrt(z0Squared - w * w));
      return D - w * w - 2 * a * delta - delta * delta;
    };
    Real lo = 0, hi = std::sqrt(D);
    for (int i = 0; i < 400; ++i) {
      const Real mid = lo + (hi - lo) / 2;
      if (!(mid > lo && mid < hi)) {
        break;
      }
      (F(mid) > 0 ? lo : hi) = mid;
    }
    StepRoot root;
    root.w = lo + (hi - lo) / 2;
    // z = a + delta, delta from z itself once more: sqrt(z0^2 - w^2) loses digits for a
    // deep level, whose delta hardly depends on them.
    root.z = a + std::atan(root.w / std::sqrt(z0Squared - root.w * root.w));
    root.z = a + std::atan(root.w / root.z);
    // E = z^2 / (2 m L^2) = 10^6 z^2 / (2 M L'^2).
    root.E = root.z * root.z * 1000000 / (2.0L * hundredthsM * hundredthsL * hundredthsL);
    roots.push_back(root);
  }
  return roots;
}

// P(x > L) and <x> of two bound levels i, j (from 1) of such a box in superposition, w
// the weight of i, each as mean + amplitude cos(dE t - phi), from the textbook states
// sin(kx) in the box and sin(z) e^(-kappa (x - L)) beyond, normalised by
// 1 / c^2 = L/2 - sin(2z) / (4k) + sin^2(z) / (2 kappa), and the integrals in closed form:
// int_0^L x sin(k1 x) sin(k2 x) dx = (C(k1 - k2) - C(k1 + k2)) / 2 with
// C(q) = int_0^L x cos(q x) dx = L sin(qL) / q + (cos(qL) - 1) / q^2, and under the step
// int_L^inf e^(-K (x - L)) dx = 1 / K, int_L^inf x e^(-K (x - L)) dx = L / K + 1 / K^2.
struct StepBeats {
  Real beyondMean = 0, beyondAmplitude = 0, xMean = 0, xAmplitude = 0, dE = 0;
};

inline StepBeats stepWallBeats(long long hundredthsL, long long hundredthsM, long long hundredthsU,
                               int i, int j, Real w) {
  const std::vector<StepRoot> roots = stepWallRoots(hundredthsL, hundredthsM, hundredthsU);
  const Real L = hundredthsL / 100.0L;
  const StepRoot& first = roots.at(static_cast<std::size_t>(i - 1));
  const StepRoot& second = roots.at(static_cast<std::size_t>(j - 1));
  const auto scale = [&](const StepRoot& r) {
    const Real edge = std::sin(r.z);
    return 1 / std::sqrt(L / 2 - std::sin(2 * r.z) * L / (4 * r.z) + edge * edge * L / (2 * r.w));
  };
  const auto C = [&](Real q) {
    return q == 0 ? L * L / 2 : L * std::sin(q * L) / q + (std::cos(q * L) - 1) / (q * q);
  };
  // int psi_a psi_b, over x > L, and int x psi_a psi_b over the whole line.
  const auto beyond = [&](const StepRoot& a, const StepRoot& b) {
    return scale(a) * scale(b) * std::sin(a.z) * std::sin(b.z) * L / (a.w + b.w);
  };
  const auto moment = [&](const StepRoot& a, const StepRoot& b) {
    const Real ka = a.z / L, kb = b.z / L, K = (a.w + b.w) / L;
    const Real inside = (C(ka - kb) - C(ka + kb)) / 2;
    const Real tail = std::sin(a.z) * std::sin(b.z) * (L / K + 1 / (K * K));
    return scale(a) * scale(b) * (inside + tail);
  };
  const Real cross = i == j ? 0 : 2 * std::sqrt(w * (1 - w));
  const Real w2 = i == j ? 0 : 1 - w;
  const Real w1 = i == j ? 1 : w;
  return {w1 * beyond(first, first) + w2 * beyond(second, second), cross * beyond(first, second),
          w1 * moment(first, first) + w2 * moment(second, second), cross * moment(first, second),
          second.E - first.E};
}

// ---- Infinite walls -------------------------------------------------------------

inline Real infiniteWellEnergy(Real n, Real m, Real L) {
  return n * n * kPi * kPi / (2 * m * L * L);
}

// The integral of (2/L) sin^2(n pi x/L) over [0, A].
inline Real probabilityBelow(Real n, Real L, Real A) {
  return A / L - std::sin(2 * n * kPi * A / L) / (2 * n * kPi);
}

// ---- Time ------------------------------------------------------------------------

// pi as the sum of two long doubles, 128 bits: the first its nearest long double.
inline constexpr Real kPiHigh = 0xc.90fdaa22168c235p-2L;
inline constexpr Real kPiLow = -5.016557612668332023557327e-20L;

// The fraction of a turn in t pi a / b, for any double t and whole numbers a, b below
// 2^64, with compensated long double arithmetic: the quotient a / b and the products are
// each carried as the sum of two long doubles, whose rounding errors fmal gives exactly,
// so that the fraction keeps its digits when the whole turns number 1e21. It is the
// phase dE t / 2 pi of levels whose dE is pi^2 times a rational number, such as
// (n2^2 - n1^2) pi^2 / (2 m L^2) for the decimals m and L.
inline Real turnsOfPiTimes(double t, Real a, Real b) {
  const Real q1 = a / b;
  const Real q2 = std::fmal(-q1, b, a) / b;
  const Real time = t;
  const Real p = time * q1;
  const Real pLow = std::fmal(time, q1, -p) + time * q2;
  const Real whole = p * kPiHigh;
  const Real rest = std::fmal(p, kPiHigh, -whole) + (p * kPiLow + pLow * kPiHigh);
  Real turn = (whole - std::floor(whole)) + rest;
  turn -= std::floor(turn);
  return turn;
}

// ---- Entries ---------------------------------------------------------------------

// The value of an entry read as `read`, rounded to two decimals by Int(v*100 + 0.5) (in
// double precision, as the entries round) and taken as that decimal itself: 4.95, not
// the single nearest to it.
inline Real twoDecimals(double read) {
  return static_cast<Real>(std::floor(read * 100 + 0.5)) / 100;
}

// The infinite-walls tick's label: the value cut down to one decimal from 0.1 up, at the
// seventh significant digit where that is coarser, and to two significant digits below
// 0.1; the decimal digits counted on the exact value.
inline Real cutDown(Real value) {
  const Real leading = std::floor(std::log10(value));
  const Real last = value < 0.1L ? leading - 1 : std::fmax(Real{-1}, leading - 6);
  const Real unit = std::pow(Real{10}, last);
  return std::floor(value / unit + 1e-12L) * unit;
}

// ---- Displayed precision ----------------------------------------------------------

// The number a panel text shows, blanks and any prefix before the number removed and a
// trailing "%" ignored; NaN when the text holds no number.
inline double shownNumber(const std::string& text, const std::string& prefix = "") {
  if (text.compare(0, prefix.size(), prefix) != 0) {
    return NAN;
  }
  const std::string rest = text.substr(prefix.size());
  const char* begin = rest.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  return end == begin ? NAN : value;
}

// Whether a shown value is the exact value rounded to a unit `unit` (0.01 for two
// decimals): within half a unit, with a margin of 1e-9 units for a tie that double
// precision cannot settle.
inline bool roundsTo(double shown, Real exact, Real unit) {
  return std::fabs(shown - exact) <= unit * (0.5L + 1e-9L);
}

// The unit of a value shown by the panels' rule for computed values: `decimals`
// decimals from 0.1 up, but no finer than the seventh significant digit; two
// significant digits below 0.1.
inline Real displayUnit(Real exact, int decimals) {
  const Real magnitude = std::fabs(exact);
  if (magnitude < 0.1L) {
    return std::pow(Real{10}, std::floor(std::log10(magnitude)) - 1);
  }
  const Real decimalUnit = std::pow(Real{10}, Real(-decimals));
  const Real seventhDigit = std::pow(Real{10}, std::floor(std::log10(magnitude)) - 6);
  return std::fmax(decimalUnit, seventhDigit);
}

}  // namespace quellor::exact
