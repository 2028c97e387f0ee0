// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The step wall: a particle of mass m in the potential V = infinity for x <= 0, 0 for
// 0 < x < L and U for x >= L, in atomic units (hbar = 1). A state with E < U is bound:
// psi = sin(kx) inside the box and psi = sin(kL)*exp(-kappa*(x - L)) under the step,
// with k = sqrt(2mE) and kappa = sqrt(2m(U - E)). Continuity of psi'/psi at x = L
// gives tan(kL) = -k/kappa.
//
// In the dimensionless z = kL, with z0 = L*sqrt(2mU) and w = kappa*L = sqrt(z0^2 - z^2),
// the condition reads
//   h(z) = z*cos(z) + w*sin(z) = 0,
// a function without poles that stays finite up to z = z0 (E = U, kappa = 0). On
// ((j - 1/2)pi, j pi) tan(z) rises from -infinity to 0 while -z/w falls, so level j has
// exactly one root there, and it exists exactly when (j - 1/2)pi < z0: there are
// Int(z0/pi + 1/2) levels.
//
// The tunnelling probability P(x > L) of the normalised state, integral of |psi|^2
// under the step over the whole integral, reduces with sin^2(z) = z^2/z0^2 at a root to
//   P = (E/U) / (1 + kappa*L),
// which stays finite for deep levels (whose amplitude ratio exp(kappa*L) leaves every
// floating-point range) and tends to 1 as E -> U.
//
// The root is sought in the variable that keeps its digits. On its branch a root is
// z = a + delta, a = (j - 1/2)pi, with tan(delta) = w/z (tan z = -cot delta = -z/w), delta in
// (0, pi/2); with w^2 = z0^2 - z^2 = D - 2a*delta - delta^2, D = z0^2 - a^2,
//   g(delta) = z*tan(delta) - sqrt(D - 2a*delta - delta^2)
// rises from -sqrt(D) < 0 and has the one root of the branch. D is formed in
// double-double (numbers/double_double.h) from the decimals of the entries, and level j
// exists exactly when D > 0. A level barely below U has a small delta and a small w
// (w ~ D/2): U - E = w^2/(2mL^2) may be 1e-17 hartree, far below the last digit of E, and
// neither sqrt(z0^2 - z^2) nor U - E holds any digit of kappa there. From delta both keep
// them: E = (a + delta)^2/(2mL^2) in double-double, and kappa*L from the other branch of
// the wall equation, w = z*tan(delta), with the relative error of delta (for a deep level,
// w > z, from sqrt(D - 2a*delta - delta^2) in double-double, which hardly moves with delta
// where tan(delta) near pi/2 would magnify its error).
//
// Precision: every root delta is found by bisection down to adjacent double-precision
// numbers, its relative error a few 1e-16, and E, kappa*L and P are formed from it with
// about that relative error, however close the level lies to U: each printed energy and
// percentage is the exact value rounded as shown (short of a tie within about 1e-13 of a
// rounding edge), and the tail's moments (1/kappa and 1/kappa^2 beyond L) keep their
// digits as kappa -> 0. L, m and U are the two-decimal values of a parameter set, as the
// student reads them, taken as those decimals (a double that is no two-decimal value is
// taken as it is): near U a level's distance to U amplifies an error of the input by
// about U/(U - E), so the single-precision values would shift a level lying 1e-10 below U
// by more than its distance to U.
namespace quellor {

// The bound-state energies of one box. Slot k (1..count) holds the k-th level in
// increasing energy; slot 0 is never used. Within the entry limits (L <= 5, m <= 100,
// U <= 4) there are at most 45 levels; the table holds 100.
struct BoundLevels {
  static constexpr int kSlots = 101;
  std::array<double, kSlots> energy{};
  // What E has beyond the double energy[k]: energy[k] + energyRest[k] is E to about 32
  // digits of its root, so that the difference of two levels keeps its digits.
  std::array<double, kSlots> energyRest{};
  // kL (z) and kappa*L (w) of the level, each to its last digits.
  std::array<double, kSlots> root{};
  std::array<double, kSlots> decay{};
  int count = 0;
};

// The number of bound states, Int(L*sqrt(2mU)/pi + 1/2), counted as the branches
// (j - 1/2)pi < z0, decided in double-double on z0^2 - ((j - 1/2)pi)^2 > 0, so that a box
// whose top level would lie exactly at U has none there. Held to the size of the table.
int boundLevelCount(double L, double m, double U);

// Every bound level, one root per branch, each refined to double precision in delta.
BoundLevels FindBoundLevels(double L, double m, double U);

// The level actually shown for a requested n (count >= 1): n itself, or the highest
// level when n asks for more than there are.
int chosenLevel(int n, int count);

// The state of one bound level with the amplitude inside the box A_II = 1, in double
// precision; L is held in single precision as well, where the profile is drawn.
struct StepWallState {
  double E = 0;
  float L = 0;       // the single of the box length: where the drawn profile turns into its tail
  double k = 0;      // sqrt(2mE): sin(kx) inside the box
  double kappa = 0;  // sqrt(2m(U - E)): exp(-kappa(x - L)) under the step, 0 at E = U
  double P = 0;      // probability of x > L for the normalised state
};

// Builds the state of bound level n (1..count) of the box (L, m, U) from its root: kappa
// and P keep their digits however close the level lies to U.
StepWallState MakeStepWallState(double L, double m, double U, const BoundLevels& levels, int n);

// Builds the state of an energy E (0 < E <= U) given alone, kappa*L formed as
// sqrt((z0 - z)(z0 + z)): within 1e-16 relative of U - E, where the double E no longer
// tells how far below U it lies, kappa is only as good as that difference; a bound level's
// state comes from its root instead.
StepWallState MakeStepWallState(double L, double m, double U, double E);

// The height of the drawn density profile at x, not normalised and scaled by 0.9:
// 0 left of the wall, 0.9*sin^2(kx) inside the box, 0.9*sin^2(kL)*exp(-2kappa(x - L))
// under the step. Computed in double precision, handed out in single precision.
float StepWallProfile(const StepWallState& state, float x);

// The expression under the step, 0.9*sin^2(kL)*exp(-2kappa(x - L)), for any x: the
// tail and its shading start at x = L with it.
float StepWallTail(const StepWallState& state, float x);

}  // namespace quellor
