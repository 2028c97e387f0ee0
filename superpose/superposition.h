// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

#include "boxes/square_box.h"
#include "numbers/double_double.h"

// Two stationary states of one box in superposition, in atomic units (hbar = 1):
//   Psi(x, t) = sqrt(w) psi1(x) e^(-i E1 t) + sqrt(1 - w) e^(i phi) psi2(x) e^(-i E2 t),
// psi1, psi2 real and normalised, w the weight of the first state (0..1), phi the
// relative phase. The density
//   |Psi|^2 = w psi1^2 + (1 - w) psi2^2 + 2 sqrt(w (1 - w)) psi1 psi2 cos(dE t - phi),
// dE = E2 - E1, repeats with the period T = 2 pi / |dE|. Every integral of it over x is
// the same sum of the overlap integrals of psi1 psi2, so P(x < a, t), P(x > L, t) and
// <x>(t) are each a beat mean + amplitude cos(dE t - phi) (a Beat below). Two states of
// the same energy (dE = 0, the square box's (1,2) and (2,1)) make a density that does
// not move at all. The same state twice is that state alone (w = 1).
//
// The states. Infinite walls: psi_n = sqrt(2/L) sin(k x) on [0, L], k = n pi / L,
// E = n^2 pi^2 / (2 m L^2), with pi as the infinite-walls screen uses it. Finite step
// wall: the bound level n of boxes/step_wall.h, with z = kL, z0 = L sqrt(2mU) and
// w_n = kappa L = sqrt(z0^2 - z^2) (from the level's root, to its last digits however
// close the level lies to U), in the normalised form that holds for every level,
// however deep (the amplitude ratio e^(kappa L) of the textbook form overflows there):
//   psi = N sin(k x) on [0, L],  psi = N sin(z) e^(-kappa (x - L)) for x > L,
//   N^2 = 2 w_n / (L (1 + w_n)),  sin(z) = (-1)^(n+1) z / z0  (from tan z = -z / w_n),
// whose tail holds P = (E/U) / (1 + w_n), the finite-wall screen's P(tunneling).
// Square box: psi = (2/L) sin(nx pi x / L) sin(ny pi y / L), E = (nx^2 + ny^2) pi^2 /
// (2 m L^2); two pairs with the same nx^2 + ny^2 are of one energy, decided on whole
// numbers, exactly.
//
// The overlaps, with q = k1 - k2, s = k1 + k2 and sinc(u) = sin(u) / u:
//   int_0^b sin(k1 x) sin(k2 x) dx = (b/2) (sinc(q b) - sinc(s b)),
//   int_0^L x sin(k1 x) sin(k2 x) dx = (C(q) - C(s)) / 2,
//     C(q) = int_0^L x cos(q x) dx = L^2 sinc(q L) - (L^2 / 2) sinc^2(q L / 2),
// forms without a difference quotient, so that equal and nearly equal k lose nothing
// (sinc is taken from its series near 0); under the step, with K = kappa1 + kappa2,
//   int_L^a e^(-K (x - L)) dx = -expm1(-K (a - L)) / K,
//   int_L^inf x e^(-K (x - L)) dx = L / K + 1 / K^2.
// None of these loses digits as kappa -> 0: a level 5e-17 hartree below U has
// kappa L = 2e-7 and <x> of some 3e6 bohr, each to its last digits. Only a kappa L that
// would underflow is held at 1e-150, where 1 / K^2 is still finite (no box of the entries
// comes near it). A weight is held to 0..1 (NaN counts as 1), a phase that is not finite
// counts as 0 and so does an instant t that is not finite: nothing is infinite or NaN.
//
// Precision: each value is formed in double precision from the two-decimal L, m, U as
// the student reads them. A probability is within about 1e-12 of its exact value and <x>
// within about 1e-12 L (the worst cases are levels near 1000 of the infinite walls, in the
// cancellation of C(q) - C(s), and the deepest levels of the finite wall), at any instant:
// the phase dE t - phi is reduced to one turn exactly. Its frequency dE / (2 pi) is held in
// double-double (`turns`), from the decimals of the entries and pi to 32 digits for the
// infinite walls and the square box, from the levels' roots (E to 32 digits of the root,
// whose relative error is some 1e-16) for the finite wall; the instant t is the double
// given, taken as exact. So 1e21 radians on (levels 1 and 1000 of the smallest infinite
// walls a billion atomic units on) the phase is still right to about 1e-10 rad, and the
// finite wall's to about 1e-7 rad a billion atomic units on.
namespace quellor {

// 1 atomic unit of time, hbar / E_h, is 2.4188843265857e-17 s = 2.4188843265857e-2 fs
// (CODATA 2018), every digit of it: a value copied in femtoseconds keeps its ten digits.
inline constexpr double kFemtosecondsPerAtomicUnit = 2.4188843265857e-2;

// A value that changes in time: value(t) = mean + amplitude * cos(omega * t - phase).
// The amplitude may be negative; low() and high() are the ends of the swing.
struct Beat {
  double mean = 0;
  double amplitude = 0;
  double omega = 0;
  double phase = 0;
  // omega / (2 pi), the turns of the beat per atomic unit, to 32 digits: omega t - phase
  // is taken from it, whole turns removed exactly. A beat made without it takes it from
  // omega.
  DoubleDouble turns{};
  double at(double t) const;
  double low() const;   // mean - |amplitude|
  double high() const;  // mean + |amplitude|
  // How far into its period the beat is at t: t / T less whole periods, in [0, 1); 0 for a
  // beat that does not turn.
  double turnAt(double t) const;
};

// One normalised stationary state of a one-dimensional box: N sin(k x) on [0, L] and
// edge * e^(-kappa (x - L)) beyond L; 0 left of x = 0. The infinite walls have no tail
// (edge 0, kappa 0 unused).
struct LineState {
  int n = 1;          // the level
  double E = 0;       // its energy (a.u.)
  double k = 0;       // sqrt(2 m E)
  double N = 0;       // amplitude inside the box
  double edge = 0;    // psi(L) = N sin(k L): the amplitude where the tail starts
  double kappa = 0;   // decay under the step
  double beyond = 0;  // P(x > L) of the state alone
  double value(double x, double L) const;  // psi(x)
};

// Two normalised states of one one-dimensional box.
struct LineSuperposition {
  double E1 = 0, E2 = 0;  // their energies (a.u.)
  double L = 1;           // the box length: the infinite wall or the step at x = L
  double w = 1;           // weight of the first state, 0..1
  double phase = 0;       // relative phase phi (radians)
  bool hasTail = false;   // a finite step: the states reach beyond L
  LineState first, second;
  DoubleDouble turns{};  // deltaE / (2 pi) to 32 digits: the turns of the beat per a.u.

  double deltaE() const;  // E2 - E1
  double omega() const { return deltaE(); }
  double period() const;  // 1 / |turns| = 2 pi / |deltaE|; +infinity when deltaE == 0
  // The coefficient of psi1 psi2 cos(dE t - phi) in the density: 2 sqrt(w (1 - w)),
  // 0 for the same state twice.
  double crossWeight() const;
  double psi1(double x) const { return first.value(x, L); }
  double psi2(double x) const { return second.value(x, L); }
  double density(double x, double t) const;  // |Psi(x,t)|^2, normalised
  Beat probabilityBelow(double a) const;     // P(x < a, t); a is taken within [0, L] for
                                             // the infinite walls, from 0 up for the step
  Beat probabilityBeyondL() const;           // P(x > L, t); zero beat for the infinite walls
  Beat meanX() const;                        // <x>(t)
  // The right end of the range worth drawing: L for the infinite walls; for the step
  // L + 3 / kappa of the slower tail (its density down to e^-6 of its edge value), at
  // most 2 L.
  double xEnd() const;
  // The largest density over x and t, bounded from above by (sqrt(w) |psi1|max +
  // sqrt(1 - w) |psi2|max)^2: a fixed height scale for the whole animation.
  double densityCeiling() const;
  // The overlap integrals behind the beats: int_0^a psi_i psi_j dx (i, j = 1, 2) and
  // int x psi_i psi_j dx over the whole line.
  double overlapBelow(int i, int j, double a) const;
  double overlapX(int i, int j) const;
};

// n1, n2 from 1 (a larger n is the screen's to refuse); L, m > 0.
LineSuperposition infiniteWallsSuperposition(double L, double m, int n1, int n2, double w,
                                             double phase);

// The box (L, m, U) of the finite-wall screen, read as its entries read them. n1 and n2
// are taken as chosenLevel takes a requested n (a level above the last is the last; below
// 1 is 1). A box without bound levels gives an empty superposition: no state, density 0,
// every beat 0, period +infinity (the view tells it as the finite-wall screen does).
LineSuperposition finiteWallSuperposition(double L, double m, double U, int n1, int n2, double w,
                                          double phase);

// Two states of the square box of side L.
struct SquareSuperposition {
  double E1 = 0, E2 = 0;
  double L = 1;
  double w = 1;
  double phase = 0;
  BoxState first, second;
  DoubleDouble turns{};  // deltaE / (2 pi) to 32 digits; 0 when stationary

  double deltaE() const;
  double omega() const { return deltaE(); }
  double period() const;  // +infinity when stationary
  // The two states have the same energy (nx1^2 + ny1^2 == nx2^2 + ny2^2): the density
  // does not change in time.
  bool stationary() const;
  double crossWeight() const;  // 2 sqrt(w (1 - w)); 0 for the same state twice
  double psi1(double x, double y) const;
  double psi2(double x, double y) const;
  double density(double x, double y, double t) const;  // 0 outside the box
  double densityCeiling() const;                       // (sqrt(w) + sqrt(1 - w))^2 4 / L^2 at most
  Beat meanX() const;                                  // <x>(t)
  Beat meanY() const;                                  // <y>(t)
};

SquareSuperposition squareBoxSuperposition(double L, double m, int nx1, int ny1, int nx2, int ny2,
                                           double w, double phase);

}  // namespace quellor
