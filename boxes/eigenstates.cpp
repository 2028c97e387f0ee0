// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxes/eigenstates.h"

#include <algorithm>
#include <cmath>

#include "boxes/infinite_well.h"
#include "numbers/pi.h"

namespace quellor {

// Walks the levels upward from n = 1 and stops at the first energy that is not below `top` (a NaN
// stops it too), so it relies on energies rising with n; with energies 1, 4, 9 and top = 5 it
// returns {1, 4}.
std::vector<double> Eigenstates::levelsBelow(double top, int most) const {
  std::vector<double> below;
  const int count = std::min(levelCount(), most);
  for (int n = 1; n <= count; ++n) {
    const double e = energy(n);
    if (!(e < top)) {
      break;
    }
    below.push_back(e);
  }
  return below;
}

double InfiniteWallsEigenstates::energy(int n) const {
  return levelEnergy(n, m_, L_);
}

double InfiniteWallsEigenstates::state(int n, double x) const {
  // Outside [0, L], or for a NaN x, the state is zero.
  if (!(x >= 0 && x <= L_)) {
    return 0;
  }
  return wavefunction(n, L_, x);
}

StepWallEigenstates::StepWallEigenstates(double L, double m, double U)
    : L_(L), m_(m), U_(U), levels_(FindBoundLevels(L, m, U)) {}

double StepWallEigenstates::energy(int n) const {
  // The clamp keeps any n inside the table's slots 1 to kSlots - 1; slot 0 is never read.
  return levels_.energy[static_cast<std::size_t>(std::clamp(n, 1, BoundLevels::kSlots - 1))];
}

double StepWallEigenstates::state(int n, double x) const {
  // Out-of-range levels, negative x and NaN x all give zero.
  if (n < 1 || n > levels_.count || !(x >= 0)) {
    return 0;
  }
  const StepWallState wall = MakeStepWallState(L_, m_, U_, levels_, n);
  // N^2 = 2 w / (L (1 + w)) with w = kappa L; sin(kL) = (-1)^(n+1) sqrt(E/U) at a root.
  const double decay = levels_.decay[static_cast<std::size_t>(n)];
  const double N = std::sqrt(2 * decay / (L_ * (1 + decay)));
  if (x <= L_) {
    return N * std::sin(wall.k * x);
  }
  // The tail starts from the inside value at x = L, with sin(kL) = ±sqrt(E/U), the sign
  // alternating with n; the ratio is capped at 1 so the root stays real.
  const double sine = std::sqrt(std::min(energy(n) / U_, 1.0));
  return N * (n % 2 == 1 ? sine : -sine) * std::exp(-wall.kappa * (x - L_));
}

SquareBoxEigenstates::SquareBoxEigenstates(double L, double m)
    : L_(L), unit_(kNearestPi * kNearestPi / (2 * m * L * L)) {
  for (int nx = kMinQuantumNumber; nx <= kMaxQuantumNumber; ++nx) {
    for (int ny = kMinQuantumNumber; ny <= kMaxQuantumNumber; ++ny) {
      // Every (nx, ny) pair is kept, so (1, 2) and (2, 1) give two equal entries of 5 units each.
      energies_.push_back((nx * nx + ny * ny) * unit_);
    }
  }
  // Sorting makes energy(n) the n-th lowest.
  std::sort(energies_.begin(), energies_.end());
}

double SquareBoxEigenstates::energy(int n) const {
  // n is clamped to 1 to levelCount(), then shifted to a zero-based index.
  return energies_[static_cast<std::size_t>(std::clamp(n, 1, levelCount()) - 1)];
}

double SquareBoxEigenstates::state(int n, double x) const {
  if (!(x >= 0 && x <= L_)) {
    return 0;
  }
  return std::sqrt(2 / L_) * boxHalfWaves(n, x, L_);
}

double SquareBoxEigenstates::energyOf(BoxState state) const {
  return boxEnergy(state) * unit_;
}

}  // namespace quellor
