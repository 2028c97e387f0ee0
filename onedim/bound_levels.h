#pragma once

#include <array>

namespace quellor {

// The bound-state energies (E < U) of the step wall found by one scan. Slot k
// (1..count) holds the k-th level in increasing energy; slot 0 is never used.
struct BoundLevels {
  static constexpr int kSlots = 101;
  std::array<float, kSlots> energy{};
  int count = 0;
};

// The bound states of a particle of mass m between an infinite wall at x = 0 and a step
// of height U at x = L are the zeros of
//   f(E) = tan(L*sqrt(2mE)) + sqrt(E/(U - E)).
// The scan walks a fixed single-precision grid E = 0.00001, +0.00001, ... up to
// U - 0.00002, pairs each E with E' = E + 0.00001 and records (E + E')/2 where f
// changes sign. Between two poles f increases, so a zero is a change from negative to
// positive and a pole one from positive to negative; only the former is counted. No
// refinement follows: each level is known to one scan step.
BoundLevels FindBoundLevels(float L, float m, float U);

// The level actually shown for a requested n (count >= 1): n itself, or the highest
// level when n asks for more than there are.
int chosenLevel(int n, int count);

// An energy rounded to two decimals for the level diagram: Int(E*100 + 0.5)/100 with
// E*100 rounded to single precision first and the rest in double precision.
double displayEnergy(float E);

}  // namespace quellor
