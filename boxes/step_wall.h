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
// Int(z0/pi + 1/2) levels. The last bracket ends at z0 itself, where h = z0*cos(z0)
// has the sign that closes it; a level just below U is found like any other.
//
// The tunnelling probability P(x > L) of the normalised state, integral of |psi|^2
// under the step over the whole integral, reduces with sin^2(z) = z^2/z0^2 at a root to
//   P = (E/U) / (1 + kappa*L),
// which stays finite for deep levels (whose amplitude ratio exp(kappa*L) leaves every
// floating-point range) and tends to 1 as E -> U.
//
// Precision: every root z is found by bisection in double precision down to adjacent
// double-precision numbers (a relative error of a few 1e-16), and E, kappa*L and P are
// formed from it in double precision, so each printed energy and percentage is the
// exact value rounded as shown (short of a tie within about 1e-13 of a rounding edge).
// L, m and U are the two-decimal values of a parameter set in double precision, as the
// student reads them: near U a level's distance to U, and with it P, amplifies an error
// of the input by about U/(U - E), so the single-precision values would shift a level
// lying 1e-10 below U by more than its distance to U.
namespace quellor {

// The bound-state energies of one box. Slot k (1..count) holds the k-th level in
// increasing energy; slot 0 is never used. Within the entry limits (L <= 5, m <= 100,
// U <= 4) there are at most 45 levels; the table holds 100.
struct BoundLevels {
  static constexpr int kSlots = 101;
  std::array<double, kSlots> energy{};
  int count = 0;
};

// The number of bound states, Int(L*sqrt(2mU)/pi + 1/2), counted as the branches
// (j - 1/2)pi < z0 so that a box whose top level would lie exactly at U has none there.
// Held to the size of the table.
int boundLevelCount(double L, double m, double U);

// Every bound-state energy, one root of h per branch, each refined to double precision.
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

// Builds the state of the level at energy E (0 < E <= U) of the box (L, m, U).
// kappa*L is formed as sqrt((z0 - z)(z0 + z)), which keeps its accuracy as E -> U.
StepWallState MakeStepWallState(double L, double m, double U, double E);

// The height of the drawn density profile at x, not normalised and scaled by 0.9:
// 0 left of the wall, 0.9*sin^2(kx) inside the box, 0.9*sin^2(kL)*exp(-2kappa(x - L))
// under the step. Computed in double precision, handed out in single precision.
float StepWallProfile(const StepWallState& state, float x);

// The expression under the step, 0.9*sin^2(kL)*exp(-2kappa(x - L)), for any x: the
// tail and its shading start at x = L with it.
float StepWallTail(const StepWallState& state, float x);

}  // namespace quellor
