#include "onedim/step_wall_state.h"

#include <cmath>
#include <limits>

#include "plot/number_text.h"

namespace quellor {

namespace {

// The value stored in single precision where that is a normal single-precision
// number, so that every level that fits behaves exactly as if held in single
// precision; otherwise the double-precision value, which does not overflow.
double singleWhereItFits(double value) {
  const double magnitude = std::fabs(value);
  const bool fits = value == 0 || (magnitude >= std::numeric_limits<float>::min() &&
                                   magnitude <= std::numeric_limits<float>::max());
  return fits ? toSingle(value) : value;
}

}  // namespace

StepWallState MakeStepWallState(float L, float m, float U, float E) {
  StepWallState s;
  s.E = E;
  s.L = L;
  const float twoM = 2 * m;
  s.lamII = toSingle(1 / std::sqrt(static_cast<double>(toSingle(static_cast<double>(twoM) * E))));
  const float gap = toSingle(static_cast<double>(U) - E);
  s.lamIII =
      toSingle(1 / std::sqrt(static_cast<double>(toSingle(static_cast<double>(twoM) * gap))));

  const double lamII = s.lamII;
  const double lamIII = s.lamIII;
  s.R = singleWhereItFits(std::sin(L / lamII) / std::exp(-L / lamIII));
  s.I_II = singleWhereItFits(L / 2.0 - lamII * std::sin(2 * L / lamII) / 4);
  s.I_III = singleWhereItFits(std::exp(-2 * L / lamIII) * lamIII / 2);
  const double rSquared = s.R * s.R;
  s.N = singleWhereItFits(1 / (s.I_II / rSquared + s.I_III));
  s.P = singleWhereItFits(s.I_III * s.N);
  return s;
}

float StepWallProfile(const StepWallState& state, float x) {
  if (x < 0)
    return 0;
  if (x <= state.L) {
    const double s = std::sin(x / static_cast<double>(state.lamII));
    return toSingle(0.9 * s * s);
  }
  return StepWallTail(state, x);
}

float StepWallTail(const StepWallState& state, float x) {
  return toSingle(0.9 * state.R * state.R * std::exp(-2 * x / static_cast<double>(state.lamIII)));
}

std::string tunnellingText(double P) {
  return "P(tunneling)=" + percentText(toSingle(P));
}

}  // namespace quellor
