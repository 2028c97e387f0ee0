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
