// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superpose/superposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "boxes/eigenstates.h"
#include "boxes/infinite_well.h"
#include "boxes/step_wall.h"
#include "numbers/pi.h"

namespace quellor {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The smallest kappa L a level keeps, against a level so close to U that its kappa L
// underflows: far below any a box of the entries has (some 1e-15 at the least), and far
// enough above 0 that 1/kappa^2 of its tail stays finite.
constexpr double kLeastDecay = 1e-150;

// sin(u)/u, from its series where the quotient would lose digits.
double sinc(double u) {
  if (std::abs(u) < 1e-4) {
    return 1 - u * u / 6;
  }
  return std::sin(u) / u;
}

// int_0^b sin(k1 x) sin(k2 x) dx.
double sineOverlap(double k1, double k2, double b) {
  return b / 2 * (sinc((k1 - k2) * b) - sinc((k1 + k2) * b));
}

// int_0^L x cos(q x) dx.
double cosineMoment(double q, double L) {
  const double half = sinc(q * L / 2);
  return L * L * (sinc(q * L) - half * half / 2);
}

// int_0^L x sin(k1 x) sin(k2 x) dx.
double sineMoment(double k1, double k2, double L) {
  return (cosineMoment(k1 - k2, L) - cosineMoment(k1 + k2, L)) / 2;
}

double clampedWeight(double w) {
  return std::isnan(w) ? 1 : std::clamp(w, 0.0, 1.0);
}

double finitePhase(double phase) {
  return std::isfinite(phase) ? phase : 0;
}

double periodOf(DoubleDouble turns) {
  const double f = std::abs(turns.value());
  return f == 0 ? kInfinity : 1 / f;
}

// The turns per atomic unit of a beat between levels whose energies differ by
// (squares) pi^2 / (2 m L^2), as between infinite walls: (squares) pi / (4 m L^2), from
// the decimals of the entries and pi to 32 digits.
DoubleDouble wallTurns(double L, double m, long long squares) {
  const DoubleDouble length = decimalOfEntry(L);
  const DoubleDouble denominator = 4.0 * decimalOfEntry(m) * length * length;
  return kPiDoubleDouble * static_cast<double>(squares) / denominator;
}

long long squareOf(int n) {
  return static_cast<long long>(n) * n;
}

LineState infiniteWallsState(double L, double m, int n) {
  LineState s;
  s.n = std::max(n, 1);
  s.E = levelEnergy(s.n, m, L);
  s.k = s.n * kInfiniteWallsPi / L;
  s.N = std::sqrt(2 / L);
  return s;
}

LineState stepWallState(double L, double m, double U, const BoundLevels& levels, int n) {
  const StepWallState wall = MakeStepWallState(L, m, U, levels, n);
  LineState s;
  s.n = n;
  s.E = wall.E;
  s.k = wall.k;
  const double decay = std::max(levels.decay[static_cast<std::size_t>(n)], kLeastDecay);
  s.kappa = decay / L;
  s.N = std::sqrt(2 * decay / (L * (1 + decay)));
  const double sine = std::sqrt(std::min(wall.E / U, 1.0));
  s.edge = s.N * (n % 2 == 1 ? sine : -sine);
  s.beyond = wall.P;
  return s;
}

// E of level n to the digits of its root.
DoubleDouble boundEnergy(const BoundLevels& levels, int n) {
  const auto k = static_cast<std::size_t>(n);
  return {levels.energy[k], levels.energyRest[k]};
}

// turns t less its whole turns, exactly, as a fraction of a turn; an instant that is not
// finite is taken as t = 0: a clock never shows one, and nothing drawn from it may become
// NaN.
double turnOf(DoubleDouble turns, double t) {
  return fractionalPart(turns * (std::isfinite(t) ? t : 0));
}

// cos(2 pi turns t - phase) = cos(dE t - phase) at any instant.
double beatCosine(DoubleDouble turns, double t, double phase) {
  return std::cos(2 * kNearestPi * turnOf(turns, t) - phase);
}

// A beat's turns per atomic unit: its own, or those of its omega.
DoubleDouble turnsOf(const Beat& beat) {
  return beat.turns.hi != 0 || beat.omega == 0 ? beat.turns
                                               : DoubleDouble{beat.omega} / (2.0 * kPiDoubleDouble);
}

}  // namespace

double Beat::at(double t) const {
  return amplitude == 0 ? mean : mean + amplitude * beatCosine(turnsOf(*this), t, phase);
}

double Beat::turnAt(double t) const {
  const DoubleDouble perTime = turnsOf(*this);
  return turnOf(perTime.hi < 0 ? -perTime : perTime, t);
}

double Beat::low() const {
  return mean - std::abs(amplitude);
}

double Beat::high() const {
  return mean + std::abs(amplitude);
}

double LineState::value(double x, double L) const {
  if (!(x >= 0)) {
    return 0;
  }
  if (x <= L) {
    return N * std::sin(k * x);
  }
  return edge == 0 ? 0 : edge * std::exp(-kappa * (x - L));
}

double LineSuperposition::deltaE() const {
  return E2 - E1;
}

double LineSuperposition::period() const {
  return periodOf(turns);
}

double LineSuperposition::crossWeight() const {
  return first.n == second.n ? 0 : 2 * std::sqrt(w * (1 - w));
}

double LineSuperposition::density(double x, double t) const {
  const double a = psi1(x);
  const double b = psi2(x);
  const double cross = crossWeight() * a * b;
  return w * a * a + (1 - w) * b * b + (cross == 0 ? 0 : cross * beatCosine(turns, t, phase));
}

double LineSuperposition::overlapBelow(int i, int j, double a) const {
  const LineState& s = i == 1 ? first : second;
  const LineState& r = j == 1 ? first : second;
  const double end = std::isnan(a) ? 0 : std::max(a, 0.0);
  double sum = s.N * r.N * sineOverlap(s.k, r.k, std::min(end, L));
  if (hasTail && end > L) {
    const double K = s.kappa + r.kappa;
    sum += s.edge * r.edge * -std::expm1(-K * (end - L)) / K;
  }
  return sum;
}

double LineSuperposition::overlapX(int i, int j) const {
  const LineState& s = i == 1 ? first : second;
  const LineState& r = j == 1 ? first : second;
  double sum = s.N * r.N * sineMoment(s.k, r.k, L);
  if (hasTail) {
    const double K = s.kappa + r.kappa;
    sum += s.edge * r.edge * (L / K + 1 / (K * K));
  }
  return sum;
}

Beat LineSuperposition::probabilityBelow(double a) const {
  return {w * overlapBelow(1, 1, a) + (1 - w) * overlapBelow(2, 2, a),
          crossWeight() * overlapBelow(1, 2, a), deltaE(), phase, turns};
}

Beat LineSuperposition::probabilityBeyondL() const {
  if (!hasTail) {
    return {0, 0, deltaE(), phase, turns};
  }
  const double K = first.kappa + second.kappa;
  return {w * first.beyond + (1 - w) * second.beyond, crossWeight() * first.edge * second.edge / K,
          deltaE(), phase, turns};
}

Beat LineSuperposition::meanX() const {
  return {w * overlapX(1, 1) + (1 - w) * overlapX(2, 2), crossWeight() * overlapX(1, 2), deltaE(),
          phase, turns};
}

double LineSuperposition::xEnd() const {
  if (!hasTail) {
    return L;
  }
  const double slowest = std::min(first.kappa, second.kappa);
  return L + std::min(3 / slowest, L);
}

double LineSuperposition::densityCeiling() const {
  const auto peak = [](const LineState& s) { return std::max(s.N, std::abs(s.edge)); };
  const double sum = std::sqrt(w) * peak(first) + std::sqrt(1 - w) * peak(second);
  return first.n == second.n ? peak(first) * peak(first) : sum * sum;
}

LineSuperposition infiniteWallsSuperposition(double L, double m, int n1, int n2, double w,
                                             double phase) {
  LineSuperposition s;
  s.L = L;
  s.w = clampedWeight(w);
  s.phase = finitePhase(phase);
  s.first = infiniteWallsState(L, m, n1);
  s.second = infiniteWallsState(L, m, n2);
  if (s.first.n == s.second.n) {
    s.w = 1;
  }
  s.E1 = s.first.E;
  s.E2 = s.second.E;
  s.turns = wallTurns(L, m, squareOf(s.second.n) - squareOf(s.first.n));
  return s;
}

LineSuperposition finiteWallSuperposition(double L, double m, double U, int n1, int n2, double w,
                                          double phase) {
  LineSuperposition s;
  s.L = L;
  s.w = clampedWeight(w);
  s.phase = finitePhase(phase);
  s.hasTail = true;
  const StepWallEigenstates box(L, m, U);
  const BoundLevels& levels = box.levels();
  if (levels.count == 0) {
    s.first.n = s.second.n = 0;
    s.first.kappa = s.second.kappa = 1;
    s.w = 1;
    return s;
  }
  const int a = std::max(chosenLevel(n1, levels.count), 1);
  const int b = std::max(chosenLevel(n2, levels.count), 1);
  s.first = stepWallState(L, m, U, levels, a);
  s.second = stepWallState(L, m, U, levels, b);
  if (a == b) {
    s.w = 1;
  }
  s.E1 = s.first.E;
  s.E2 = s.second.E;
  s.turns = (boundEnergy(levels, b) - boundEnergy(levels, a)) / (2.0 * kPiDoubleDouble);
  return s;
}

double SquareSuperposition::deltaE() const {
  return E2 - E1;
}

double SquareSuperposition::period() const {
  return periodOf(turns);
}

bool SquareSuperposition::stationary() const {
  return boxEnergy(first) == boxEnergy(second);
}

double SquareSuperposition::crossWeight() const {
  return first == second ? 0 : 2 * std::sqrt(w * (1 - w));
}

double SquareSuperposition::psi1(double x, double y) const {
  if (!(x >= 0 && x <= L && y >= 0 && y <= L)) {
    return 0;
  }
  return 2 / L * boxHalfWaves(first.nx, x, L) * boxHalfWaves(first.ny, y, L);
}

double SquareSuperposition::psi2(double x, double y) const {
  if (!(x >= 0 && x <= L && y >= 0 && y <= L)) {
    return 0;
  }
  return 2 / L * boxHalfWaves(second.nx, x, L) * boxHalfWaves(second.ny, y, L);
}

double SquareSuperposition::density(double x, double y, double t) const {
  const double a = psi1(x, y);
  const double b = psi2(x, y);
  // A stationary pair has no turns: its cross term stays at cos(-phi) for every t.
  const double beat = beatCosine(turns, t, phase);
  return w * a * a + (1 - w) * b * b + crossWeight() * a * b * beat;
}

double SquareSuperposition::densityCeiling() const {
  const double sum = first == second ? 1 : std::sqrt(w) + std::sqrt(1 - w);
  return sum * sum * 4 / (L * L);
}

namespace {

// int_0^L x phi_n phi_m dx for the normalised sqrt(2/L) sin(n pi x / L): L/2 for n = m,
// 0 for an even n - m, -(8 L / pi^2) n m / (n^2 - m^2)^2 for an odd one.
double halfWaveMoment(int n, int m, double L) {
  if (n == m) {
    return L / 2;
  }
  if ((n - m) % 2 == 0) {
    return 0;
  }
  const double d = static_cast<double>(n - m) * (n + m);
  return -8 * L / (kNearestPi * kNearestPi) * n * m / (d * d);
}

Beat squareMean(const SquareSuperposition& s, int a1, int b1, int a2, int b2) {
  const double cross = b1 == b2 ? halfWaveMoment(a1, a2, s.L) : 0;
  return {s.L / 2, s.crossWeight() * cross, s.stationary() ? 0 : s.deltaE(), s.phase, s.turns};
}

std::int16_t quantumNumber(int n) {
  return static_cast<std::int16_t>(std::clamp(n, 1, 32767));
}

}  // namespace

Beat SquareSuperposition::meanX() const {
  return squareMean(*this, first.nx, first.ny, second.nx, second.ny);
}

Beat SquareSuperposition::meanY() const {
  return squareMean(*this, first.ny, first.nx, second.ny, second.nx);
}

SquareSuperposition squareBoxSuperposition(double L, double m, int nx1, int ny1, int nx2, int ny2,
                                           double w, double phase) {
  SquareSuperposition s;
  s.L = L;
  s.w = clampedWeight(w);
  s.phase = finitePhase(phase);
  s.first = {quantumNumber(nx1), quantumNumber(ny1)};
  s.second = {quantumNumber(nx2), quantumNumber(ny2)};
  if (s.first == s.second) {
    s.w = 1;
  }
  const SquareBoxEigenstates box(L, m);
  s.E1 = box.energyOf(s.first);
  s.E2 = box.energyOf(s.second);
  s.turns = wallTurns(L, m, boxEnergy(s.second) - boxEnergy(s.first));
  return s;
}

}  // namespace quellor
