// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxes/step_wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "exact_physics.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "onedim/step_wall_drawing.h"
#include "onedim/step_wall_screen.h"
#include "plot/palette.h"
#include "testing/display_list_queries.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

using exact::Real;

struct Box {
  float L, m, U;
};

std::string describe(const Box& b) {
  return "L=" + std::to_string(b.L) + " m=" + std::to_string(b.m) + " U=" + std::to_string(b.U);
}

// A value of an entry after its two-decimal rounding, as the screen holds it.
float entry(int hundredths) {
  return round2(hundredths / 100.0);
}

// Every level of the box: the count, each printed energy and each tunnelling text equal
// the exact solution at the precision shown.
void expectExact(const Box& b) {
  SCOPED_TRACE(describe(b));
  const std::vector<Real> exact = exact::stepWallLevels(b.L, b.m, b.U);
  const int closedForm =
      static_cast<int>(std::floor(b.L * std::sqrt(2.0L * b.m * b.U) / exact::kPi + 0.5L));
  ASSERT_EQ(static_cast<int>(exact.size()), closedForm);
  const BoundLevels levels = FindBoundLevels(b.L, b.m, b.U);
  ASSERT_EQ(levels.count, closedForm);
  for (int n = 1; n <= levels.count; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const Real E = exact[static_cast<std::size_t>(n - 1)];
    const std::string label = printRounded(levels.energy[static_cast<std::size_t>(n)], 2);
    EXPECT_TRUE(exact::roundsTo(exact::shownNumber(label), E, exact::displayUnit(E, 2)))
        << '"' << label << "\" for " << static_cast<double>(E);
    const StepWallState state =
        MakeStepWallState(b.L, b.m, b.U, levels.energy[static_cast<std::size_t>(n)]);
    const Real P = exact::tunnellingProbability(b.L, b.m, b.U, E);
    const std::string text = tunnellingText(state.P);
    EXPECT_TRUE(exact::roundsTo(exact::shownNumber(text, "P(tunneling)="), 100 * P, 0.01L))
        << text << " for " << static_cast<double>(100 * P) << '%';
    EXPECT_LT(levels.energy[static_cast<std::size_t>(n)], b.U);
  }
}

TEST(StepWall, CasesOfTheDescriptionAndOfLevelsNearTheStep) {
  struct Case {
    Box box;
    std::vector<const char*> labels;
    std::vector<const char*> tunnelling;
  };
  // The texts of an exact solution computed apart, in 40-digit arithmetic.
  const Case cases[] = {
      {{1, 1, 4}, {" 2.49 "}, {"P(tunneling)=22.75%"}},
      {{2, 1, 1}, {" .62 "}, {"P(tunneling)=22.75%"}},
      // The fifth level lies 9.2e-5 below U and is barely bound.
      {{5, 1, 4},
       {" .17 ", " .69 ", " 1.53 ", " 2.69 ", " 4 "},
       {"P(tunneling)=0.29%", "P(tunneling)=1.24%", "P(tunneling)=3.17%", "P(tunneling)=7.41%",
        "P(tunneling)=93.63%"}},
      // One level 6.8e-6 below U.
      {{3.26f, 0.65f, 0.18f}, {" .18 "}, {"P(tunneling)=99.04%"}},
      // The second level 1.2e-5 below U.
      {{2.62f, 3.86f, 0.42f}, {" .12 ", " .42 "}, {"P(tunneling)=5.97%", "P(tunneling)=97.56%"}},
      // 1.874997...: one scan step off, it printed 1.88.
      {{1, 1.52f, 4}, {" 1.87 "}, {"P(tunneling)=13.24%"}},
      {{1, 1, 1.245f}, {" 1.24 "}, {"P(tunneling)=98.88%"}},
      {{1, 1, 1.25f}, {" 1.25 "}, {"P(tunneling)=98.39%"}},
      // Levels below 0.1 keep two significant digits.
      {{5, 100, 0.1f},
       {" .0018 ", " .0072 ", " .016 ", " .029 ", " .045 ", " .064 ", " .086 "},
       {"P(tunneling)=0.08%", "P(tunneling)=0.32%", "P(tunneling)=0.76%", "P(tunneling)=1.45%",
        "P(tunneling)=2.55%", "P(tunneling)=4.47%", "P(tunneling)=9.39%"}},
      {{1, 0.1f, 0.1f}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.box));
    const BoundLevels levels = FindBoundLevels(c.box.L, c.box.m, c.box.U);
    ASSERT_EQ(levels.count, static_cast<int>(c.labels.size()));
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      EXPECT_EQ(printRounded(levels.energy[i + 1], 2), c.labels[i]) << "level " << i + 1;
    }
    for (std::size_t i = 0; i < c.tunnelling.size(); ++i) {
      const StepWallState s = MakeStepWallState(c.box.L, c.box.m, c.box.U, levels.energy[i + 1]);
      EXPECT_EQ(tunnellingText(s.P), c.tunnelling[i]) << "level " << i + 1;
    }
    expectExact(c.box);
  }
}

// Thousands of sets of the entries' two-decimal values, drawn over the whole range and
// at its limits: count, energies and percentages as the exact solution gives them.
TEST(StepWall, EveryLevelOverTheEntryRangeIsExactAsShown) {
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> length(100, 500), mass(10, 10000), height(10, 400);
  std::uniform_int_distribution<int> pick(0, 9);
  const auto draw = [&](std::uniform_int_distribution<int>& d) {
    const int p = pick(random);
    return entry(p == 0 ? d.min() : p == 1 ? d.max() : d(random));
  };
  for (int i = 0; i < 3000; ++i) {
    expectExact({draw(length), draw(mass), draw(height)});
    if (HasFailure()) {
      return;
    }
  }
}

// The sets whose top level lies closest to U: for random L and m, the U of two decimals
// just above a threshold U_j = ((j - 1/2)pi)^2/(2mL^2) where level j appears, for a few
// j drawn from those below the top of the U range.
TEST(StepWall, NoLevelIsMissedNearTheStep) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> length(100, 500), mass(10, 10000);
  int nearStep = 0;
  for (int i = 0; i < 600; ++i) {
    const float L = entry(length(random));
    const float m = entry(mass(random));
    const auto threshold = [&](int j) {
      return std::pow((j - 0.5L) * exact::kPi, 2) / (2 * m * L * L);
    };
    int levels = 0;
    while (threshold(levels + 1) < 4) {
      ++levels;
    }
    if (levels == 0) {
      continue;
    }
    std::uniform_int_distribution<int> level(1, levels);
    for (int draw = 0; draw < 2; ++draw) {
      const int hundredths = static_cast<int>(std::floor(threshold(level(random)) * 100)) + 1;
      if (hundredths < 10 || hundredths > 400) {
        continue;
      }
      const Box b{L, m, entry(hundredths)};
      const std::vector<Real> exact = exact::stepWallLevels(b.L, b.m, b.U);
      nearStep += !exact.empty() && b.U - exact.back() < 1e-4L;
      expectExact(b);
      if (HasFailure()) {
        return;
      }
    }
  }
  // The draw reaches the levels this test is about.
  EXPECT_GT(nearStep, 100);
}

// Within the limits every deep level's state is finite, its P a probability, and the
// drawn profile joins the box and the tail at x = L.
TEST(StepWall, DeepAndShallowStatesAreFinite) {
  const Box boxes[] = {{5, 100, 4}, {2, 100, 4}, {5, 20, 4}, {1, 0.32f, 4}, {3.26f, 0.65f, 0.18f}};
  for (const Box& b : boxes) {
    const BoundLevels levels = FindBoundLevels(b.L, b.m, b.U);
    ASSERT_GE(levels.count, 1) << describe(b);
    for (int n = 1; n <= levels.count; ++n) {
      const StepWallState s =
          MakeStepWallState(b.L, b.m, b.U, levels.energy[static_cast<std::size_t>(n)]);
      EXPECT_TRUE(s.P > 0 && s.P <= 1) << describe(b) << " n=" << n;
      const float inside = StepWallProfile(s, s.L);
      EXPECT_NEAR(StepWallTail(s, s.L), inside, 1e-6f) << describe(b) << " n=" << n;
      for (float x = -0.6f; x <= 6.7f; x += 0.01f) {
        const float y = StepWallProfile(s, x);
        EXPECT_TRUE(std::isfinite(y) && y >= 0 && y <= 0.9f) << describe(b) << " x=" << x;
      }
    }
  }
  EXPECT_EQ(FindBoundLevels(5, 100, 4).count, 45);
}

// Through the screen: random sets typed into the upper row, with a random level asked
// for. The levels drawn, the energy printed by the axis and the tunnelling text are the
// exact ones; a set without levels warns.
TEST(StepWall, TheScreenShowsTheExactLevelsAndPercentage) {
  std::mt19937 random(99);
  std::uniform_int_distribution<int> length(100, 500), mass(10, 10000), height(10, 400),
      level(1, 50);
  for (int i = 0; i < 100; ++i) {
    const int n = level(random);
    const Box b{entry(length(random)), entry(mass(random)), entry(height(random))};
    SCOPED_TRACE(describe(b) + " n=" + std::to_string(n));
    MemoryControls ui;
    StepWallScreen screen;
    const StepWallControls c = ui.stepWall();
    c.upper.level.setText(std::to_string(n));
    c.upper.L.setText(shortNumber(b.L));
    c.upper.m.setText(shortNumber(b.m));
    c.upper.U.setText(shortNumber(b.U));
    screen.showUpper(ui.stepWall());

    // The values the entries read: the two-decimal values themselves.
    const Real L = exact::twoDecimals(b.L);
    const Real m = exact::twoDecimals(b.m);
    const Real U = exact::twoDecimals(b.U);
    const std::vector<Real> exact = exact::stepWallLevels(L, m, U);
    if (exact.empty()) {
      EXPECT_EQ(ui.messages.shown.size(), 1u);
      continue;
    }
    EXPECT_TRUE(ui.messages.shown.empty());
    const DisplayList& levels =
        ui.panel(nameOf(Screen::FiniteWall, Row::Upper, Role::Levels, ControlKind::Panel));
    const std::vector<float> heights = heightsOf(opsOf(levels, OpKind::Line, kLightBlue));
    const std::vector<std::string> values = textsPrintedAt(levels, 0.2f);
    ASSERT_EQ(heights.size(), exact.size());
    for (std::size_t k = 0; k < exact.size(); ++k) {
      EXPECT_LE(std::fabs(heights[k] - exact[k]), exact[k] * 0x1p-23L) << "level " << k + 1;
      EXPECT_LT(heights[k], b.U) << "level " << k + 1;
    }
    const std::size_t shown = std::min<std::size_t>(n, exact.size());
    const Real E = exact[shown - 1];
    ASSERT_EQ(values.size(), 2u);  // U, then the level's energy
    EXPECT_TRUE(exact::roundsTo(exact::shownNumber(values[1]), E, exact::displayUnit(E, 2)))
        << values[1];
    // The last text that starts with "P(", empty when there is none.
    const std::vector<PrintedText> probabilities = printsStartingWith(
        ui.panel(nameOf(Screen::FiniteWall, Row::Upper, Role::Plot, ControlKind::Panel)), "P(");
    const std::string tunnelling = probabilities.empty() ? "" : probabilities.back().text;
    const Real P = exact::tunnellingProbability(L, m, U, E);
    EXPECT_TRUE(exact::roundsTo(exact::shownNumber(tunnelling, "P(tunneling)="), 100 * P, 0.01L))
        << tunnelling;
    if (HasFailure()) {
      return;
    }
  }
}

TEST(StepWall, RequestedLevelIsCappedAtTheCount) {
  const int cases[][3] = {{7, 4, 4}, {3, 4, 3}, {4, 4, 4}, {1, 1, 1}, {32767, 45, 45}};
  for (const auto& c : cases) {
    EXPECT_EQ(chosenLevel(c[0], c[1]), c[2]);
  }
}

}  // namespace
}  // namespace quellor
