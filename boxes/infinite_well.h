// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numbers/pi.h"

// A particle of mass m between infinite walls at x = 0 and x = L, in atomic units
// (hbar = 1, h = 2 pi). Inside the box
//   psi_n(x)    = sqrt(2/L) * sin(n pi x / L),      0 outside;
//   |psi_n(x)|^2 = (2/L) * sin^2(n pi x / L);
//   E_n         = n^2 pi^2 / (2 m L^2)  (= n^2 h^2 / (8 m L^2));
//   P(x < A)    = A/L - sin(2 n pi A / L) / (2 n pi),  0 <= A <= L,
// the integral of |psi_n|^2 over [0, A] in closed form.
//
// Precision: each formula is evaluated in double precision from the single-precision
// n, L, m and A of a parameter set, with pi to fifteen digits (kPi of numbers/pi.h); a
// result is rounded to single precision only where it is stored or drawn.
namespace quellor {

// pi as the infinite-walls screen uses it, in double precision.
inline constexpr double kInfiniteWallsPi = kPi;

double levelEnergy(double n, double m, double L);
double wavefunction(double n, double L, double x);
double density(double n, double L, double x);
double probabilityBelow(double n, double L, double A);

}  // namespace quellor
