// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// A particle of mass m in a square box of side L with infinite walls (atomic units):
//   psi(x, y) = (2/L) * sin(nx pi x / L) * sin(ny pi y / L),  nx, ny = 1, 2, ...
//   |psi(x, y)|^2 = (4/L^2) * sin^2(nx pi x / L) * sin^2(ny pi y / L)
//   E = (nx^2 + ny^2) * h^2 / (8 m L^2),
// so in units of h^2/8mL^2 a level's energy is the whole number nx^2 + ny^2, exact in
// any precision, and its degeneracy the number of ordered pairs (nx, ny) that give it.
// The screen lets a student choose nx and ny from 1 to 7 and draws the levels of those
// states; above 64 such a level is not the whole level of the box (65 = 1 + 64 =
// 16 + 49 holds the four states (1,8), (8,1), (4,7), (7,4), and 68, 73, 80, 82, 89, 90
// and 97 hold none with nx, ny <= 7).
namespace quellor {

// The quantum numbers the program offers on the square box run from 1 to 7.
inline constexpr std::int16_t kMinQuantumNumber = 1;
inline constexpr std::int16_t kMaxQuantumNumber = 7;

// A state of the particle in the square box.
struct BoxState {
  std::int16_t nx = 1;
  std::int16_t ny = 1;
  friend bool operator==(const BoxState&, const BoxState&) = default;
};

// E = nx² + ny², in units of h²/8mL².
int boxEnergy(BoxState state);

// One energy level of the square box with quantum numbers 1..7: its energy and its
// states (ordered pairs, nx ascending), one segment per state.
struct SquareBoxLevel {
  int energy = 0;
  std::vector<BoxState> states;
};

// The 27 distinct levels of the states with nx, ny from 1 to 7, ascending in energy.
const std::vector<SquareBoxLevel>& squareBoxLevels();

// The number of all states (nx, ny >= 1, no upper limit) with nx² + ny² = energy.
int stateCount(int energy);

// sin(n pi x / L): the factor of psi along one side, in double precision.
double boxHalfWaves(int n, double x, double L);

}  // namespace quellor
