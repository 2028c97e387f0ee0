#pragma once

#include <string>

namespace quellor {

// The state of one bound level of the step wall, with the amplitude inside the box
// A_II = 1. E, the step position L and the two length scales are single precision.
// The amplitude ratio, the integrals, the normalisation and the tunnelling
// probability are stored as their single-precision values whenever those are normal
// single-precision numbers; deep levels, whose R and N grow like exp(L/lamIII) and
// exp(2L/lamIII) far beyond the single-precision range (L*sqrt(2m(U - E)) reaches
// about 141 within the entry limits), keep the double-precision value instead, which
// stays finite and correct up to about 350.
struct StepWallState {
  float E = 0;
  float L = 0;
  float lamII = 0;   // 1/k = 1/sqrt(2mE)
  float lamIII = 0;  // 1/kappa = 1/sqrt(2m(U - E))
  double R = 0;      // A_III/A_II = sin(L/lamII)/exp(-L/lamIII)
  double I_II = 0;   // integral of sin^2(x/lamII) over 0..L
  double I_III = 0;  // integral of exp(-2x/lamIII) over L..infinity
  double N = 0;      // A_III^2 of the normalised state
  double P = 0;      // probability of x > L
};

// Builds the state of the level at energy E (0 < E < U) of the box (L, m, U).
StepWallState MakeStepWallState(float L, float m, float U, float E);

// The height of the drawn density profile at x, not normalised and scaled by 0.9:
// 0 left of the wall, 0.9*sin^2(x/lamII) inside the box, 0.9*R^2*exp(-2x/lamIII)
// under the step. Computed in double precision, handed out in single precision.
float StepWallProfile(const StepWallState& state, float x);

// The expression under the step, 0.9*R^2*exp(-2x/lamIII), for any x: the tail and its
// shading start at x = L with it.
float StepWallTail(const StepWallState& state, float x);

// "P(tunneling)=" followed by P as a percentage with two decimals: "P(tunneling)=22.75%".
std::string tunnellingText(double P);

}  // namespace quellor
