#include "onedim/step_wall_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "onedim/bound_levels.h"

namespace quellor {
namespace {

bool isSingle(double v) {
  return static_cast<double>(static_cast<float>(v)) == v;
}

StepWallState stateOfLevel(float L, float m, float U, int n) {
  const BoundLevels levels = FindBoundLevels(L, m, U);
  EXPECT_GE(levels.count, n);
  return MakeStepWallState(L, m, U, levels.energy[n]);
}

// P by numerical integration of the drawn profile: the tail's share of the whole area.
// Simpson's rule on the box, and on the tail up to where it has decayed completely.
double integratedP(const StepWallState& s) {
  auto simpson = [](auto g, double a, double b, int steps) {
    const double h = (b - a) / steps;
    double sum = g(a) + g(b);
    for (int i = 1; i < steps; ++i) sum += g(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
  };
  const double lamII = s.lamII;
  const double lamIII = s.lamIII;
  const double edge = std::sin(s.L / lamII);
  const double inside =
      simpson([&](double x) { return std::pow(std::sin(x / lamII), 2); }, 0, s.L, 20000);
  const double tail =
      simpson([&](double x) { return edge * edge * std::exp(-2 * (x - s.L) / lamIII); }, s.L,
              s.L + 40 * lamIII, 20000);
  return tail / (inside + tail);
}

TEST(StepWallState, TunnellingTextsOfTheWorkedExamples) {
  struct Case {
    float L, m, U;
    int n;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, 4, 1, "P(tunneling)=22.75%"}, {2, 1, 1, 1, "P(tunneling)=22.75%"},
      {5, 1, 4, 1, "P(tunneling)=0.29%"},  {5, 1, 4, 2, "P(tunneling)=1.24%"},
      {5, 1, 4, 3, "P(tunneling)=3.17%"},  {5, 1, 4, 4, "P(tunneling)=7.41%"},
  };
  for (const auto& c : cases) {
    const StepWallState s = stateOfLevel(c.L, c.m, c.U, c.n);
    EXPECT_EQ(tunnellingText(s.P), c.text) << c.L << ' ' << c.m << ' ' << c.U << " n=" << c.n;
  }
  EXPECT_NEAR(stateOfLevel(1, 1, 4, 1).P, 0.228, 0.0005);
}

TEST(StepWallState, TunnellingTextUsesAPeriodAndTwoDecimals) {
  const std::pair<double, const char*> cases[] = {{0.2275f, "P(tunneling)=22.75%"},
                                                  {0.0029f, "P(tunneling)=0.29%"},
                                                  {0, "P(tunneling)=0.00%"},
                                                  {1, "P(tunneling)=100.00%"}};
  for (const auto& [P, text] : cases) EXPECT_EQ(tunnellingText(P), text);
}

// The problem depends only on m*L^2*U and E/U: boxes sharing m*L^2*U have the same P.
TEST(StepWallState, ProbabilityIsInvariantUnderScaling) {
  const float sets[][3] = {{1, 1, 4}, {2, 1, 1}, {2, 0.25f, 4}, {4, 0.25f, 1}, {1, 4, 1}};
  const StepWallState reference = stateOfLevel(1, 1, 4, 1);
  for (const auto& set : sets) {
    const StepWallState s = stateOfLevel(set[0], set[1], set[2], 1);
    EXPECT_NEAR(s.E / set[2], reference.E / 4, 0.00002) << set[0] << ' ' << set[1] << ' ' << set[2];
    EXPECT_NEAR(s.P, reference.P, 0.0003) << set[0] << ' ' << set[1] << ' ' << set[2];
  }
}

// The closed-form normalisation agrees with integrating the curve, and the tail joins
// the curve inside the box at x = L, for shallow levels and for the deep ones whose
// amplitude ratio and normalisation lie far outside the single-precision range.
TEST(StepWallState, EveryLevelWithinTheLimitsHasAFiniteCorrectState) {
  const float sets[][3] = {{1, 1, 4},  {5, 1, 4},   {2, 100, 4},
                           {5, 20, 4}, {5, 100, 4}, {5, 50, 0.1f}};
  for (const auto& set : sets) {
    const BoundLevels levels = FindBoundLevels(set[0], set[1], set[2]);
    ASSERT_GE(levels.count, 1);
    for (int n = 1; n <= levels.count; ++n) {
      const StepWallState s = MakeStepWallState(set[0], set[1], set[2], levels.energy[n]);
      const std::string where = std::to_string(set[0]) + ' ' + std::to_string(set[1]) + ' ' +
                                std::to_string(set[2]) + " n=" + std::to_string(n);
      for (double v : {s.R, s.I_II, s.I_III, s.N, s.P}) EXPECT_TRUE(std::isfinite(v)) << where;
      EXPECT_GT(s.P, 0) << where;
      EXPECT_LT(s.P, 1) << where;
      EXPECT_NEAR(s.P, integratedP(s), 1e-6 + 1e-4 * s.P) << where;
      const float inside = StepWallProfile(s, s.L);
      EXPECT_NEAR(StepWallTail(s, s.L), inside, 1e-5 * inside + 1e-30) << where;
      for (float x = -0.6f; x <= 6.7f; x += 0.01f) {
        const float y = StepWallProfile(s, x);
        EXPECT_TRUE(std::isfinite(y) && y >= 0 && y <= 0.9f) << where << " x=" << x;
      }
    }
  }
}

// Where the values fit in single precision they are exactly single-precision numbers.
// With L = 5, m = 100, U = 4 only the two highest of the 45 levels fit.
TEST(StepWallState, ValuesThatFitAreHeldInSinglePrecision) {
  const BoundLevels deep = FindBoundLevels(5, 100, 4);
  ASSERT_EQ(deep.count, 45);
  for (int n = 1; n <= 45; ++n) {
    const StepWallState s = MakeStepWallState(5, 100, 4, deep.energy[n]);
    const bool fits = n >= 44;
    EXPECT_EQ(std::fabs(s.N) < 3.4e38, fits) << n;
    EXPECT_TRUE(isSingle(s.P)) << n;
    if (fits) {
      for (double v : {s.R, s.I_II, s.I_III, s.N}) EXPECT_TRUE(isSingle(v)) << n;
    }
  }
  const StepWallState shallow = stateOfLevel(1, 1, 4, 1);
  for (double v : {shallow.R, shallow.I_II, shallow.I_III, shallow.N, shallow.P}) {
    EXPECT_TRUE(isSingle(v));
  }
}

// Where everything fits, the state is the single-precision chain step by step: each
// value stored as a float before the next one uses it.
TEST(StepWallState, ValuesThatFitEqualTheSinglePrecisionChain) {
  const float sets[][4] = {{1, 1, 4, 1},    {5, 1, 4, 1},    {5, 1, 4, 4},    {5, 1, 4, 5},
                           {5, 100, 4, 44}, {5, 100, 4, 45}, {5, 50, 0.1f, 1}};
  for (const auto& set : sets) {
    const float L = set[0], m = set[1], U = set[2];
    const StepWallState s = stateOfLevel(L, m, U, static_cast<int>(set[3]));
    const float lamII = static_cast<float>(1 / std::sqrt(static_cast<double>(2 * m * s.E)));
    const float lamIII = static_cast<float>(1 / std::sqrt(static_cast<double>(2 * m * (U - s.E))));
    const float R = static_cast<float>(std::sin(L / static_cast<double>(lamII)) /
                                       std::exp(-L / static_cast<double>(lamIII)));
    const float I_II = static_cast<float>(L / 2.0 - lamII * std::sin(2.0 * L / lamII) / 4);
    const float I_III = static_cast<float>(std::exp(-2.0 * L / lamIII) * lamIII / 2);
    const float N = static_cast<float>(1 / (I_II / (static_cast<double>(R) * R) + I_III));
    const float P = static_cast<float>(static_cast<double>(I_III) * N);
    SCOPED_TRACE(std::to_string(L) + ' ' + std::to_string(m) + ' ' + std::to_string(U) +
                 " n=" + std::to_string(set[3]));
    EXPECT_EQ(s.lamII, lamII);
    EXPECT_EQ(s.lamIII, lamIII);
    EXPECT_EQ(s.R, R);
    EXPECT_EQ(s.I_II, I_II);
    EXPECT_EQ(s.I_III, I_III);
    EXPECT_EQ(s.N, N);
    EXPECT_EQ(s.P, P);
  }
}

TEST(StepWallState, ProfileReachesItsMaximumInsideTheBox) {
  const StepWallState s = stateOfLevel(1, 1, 4, 1);
  float highest = 0;
  for (float x = 0; x <= s.L; x += 0.0003f) highest = std::max(highest, StepWallProfile(s, x));
  EXPECT_NEAR(highest, 0.9f, 1e-6);
  EXPECT_EQ(StepWallProfile(s, -0.3f), 0);
  EXPECT_LT(StepWallProfile(s, 6.5f), StepWallProfile(s, 1.5f));
}

}  // namespace
}  // namespace quellor
