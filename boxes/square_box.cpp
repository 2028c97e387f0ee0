// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxes/square_box.h"

#include <cmath>
#include <map>

#include "numbers/pi.h"

namespace quellor {

int boxEnergy(BoxState state) {
  return state.nx * state.nx + state.ny * state.ny;
}

const std::vector<SquareBoxLevel>& squareBoxLevels() {
  // Built once on the first call; the map keys states by energy, so levels come out ascending and
  // each level's states keep nx ascending from the loop order.
  static const std::vector<SquareBoxLevel> levels = [] {
    std::map<int, std::vector<BoxState>> byEnergy;
    for (std::int16_t nx = kMinQuantumNumber; nx <= kMaxQuantumNumber; ++nx) {
      for (std::int16_t ny = kMinQuantumNumber; ny <= kMaxQuantumNumber; ++ny) {
        const BoxState state{nx, ny};
        byEnergy[boxEnergy(state)].push_back(state);
      }
    }
    std::vector<SquareBoxLevel> result;
    for (auto& [energy, states] : byEnergy) {
      result.push_back({energy, std::move(states)});
    }
    return result;
  }();
  return levels;
}

// Counts ordered pairs, with ny >= 1 forcing nx*nx < energy; e.g. 65 gives (1,8), (4,7), (7,4),
// (8,1), so 4. Zero or negative energy gives 0.
int stateCount(int energy) {
  int count = 0;
  for (int nx = 1; nx * nx < energy; ++nx) {
    for (int ny = 1; nx * nx + ny * ny <= energy; ++ny) {
      // The comparison adds 1 only on an exact hit.
      count += nx * nx + ny * ny == energy;
    }
  }
  return count;
}

double boxHalfWaves(int n, double x, double L) {
  return std::sin(n * kPi * x / L);
}

}  // namespace quellor
