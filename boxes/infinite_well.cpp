// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxes/infinite_well.h"

#include <cmath>

namespace quellor {

// n is a double here, so n*n is never an integer product; e.g. n = 2, m = 1, L = 1 gives 4 pi^2 /
// 2 ≈ 19.74 hartree.
double levelEnergy(double n, double m, double L) {
  return n * n * kInfiniteWallsPi * kInfiniteWallsPi / (2 * m * L * L);
}

double wavefunction(double n, double L, double x) {
  return std::sqrt(2 / L) * std::sin(n * kInfiniteWallsPi * x / L);
}

// Squares the sine directly instead of squaring wavefunction(), so the factor sqrt(2/L) is never
// rounded and then squared.
double density(double n, double L, double x) {
  const double sine = std::sin(n * kInfiniteWallsPi * x / L);
  return 2 / L * sine * sine;
}

// At A = 0 the result is 0; at A = L the sine term is sin(2n pi), about 0, so the result is about
// 1.
double probabilityBelow(double n, double L, double A) {
  return A / L - std::sin(2 * n * kInfiniteWallsPi * A / L) / (2 * n * kInfiniteWallsPi);
}

}  // namespace quellor
