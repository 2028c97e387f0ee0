// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the infinite-walls screen shows, set against the exact solution over the whole
// range of its entries: the printed energy and tick, the heights of the levels in both
// level panels, and the interval probability.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "boxes/infinite_well.h"
#include "exact_physics.h"
#include "numbers/number_text.h"
#include "numbers/reading_rule.h"
#include "numbers/rounding.h"
#include "onedim/infinite_walls_screen.h"
#include "plot/palette.h"
#include "testing/display_list_queries.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

using exact::Real;

struct Typed {
  std::string n, L, m, A;
};

std::string describe(const Typed& t) {
  return "n=" + t.n + " L=" + t.L + " m=" + t.m + " A=" + t.A;
}

// The top of the first coordinate system a panel set; NaN, equal to nothing, when it set
// none.
float scaleTop(const DisplayList& list) {
  const std::vector<PlotOp> scales = scalesOf(list);
  return scales.empty() ? NAN : scales.front().y1;
}

// The first text printed that starts with `prefix`, empty when there is none.
std::string printedWith(const DisplayList& list, const std::string& prefix) {
  const std::vector<PrintedText> found = printsStartingWith(list, prefix);
  return found.empty() ? "" : found.front().text;
}

// One upper and one lower press of the same set, typed alike in both rows.
void expectExact(const Typed& t) {
  SCOPED_TRACE(describe(t));
  MemoryControls ui;
  InfiniteWallsScreen screen;
  const InfiniteWallsControls c = ui.infiniteWalls();
  c.upper.n.setText(t.n);
  c.upper.L.setText(t.L);
  c.upper.m.setText(t.m);
  screen.showUpper(ui.infiniteWalls());
  c.lower.n.setText(t.n);
  c.lower.L.setText(t.L);
  c.lower.m.setText(t.m);
  c.A.setText(t.A);
  screen.showLower(ui.infiniteWalls());

  // The values in use, as the entries read: n whole, L, m and A the two-decimal values.
  const Real n = std::floor(readNumber(t.n));
  const Real L = exact::twoDecimals(readNumber(t.L));
  const Real m = exact::twoDecimals(readNumber(t.m));
  const Real A = std::fmin(exact::twoDecimals(readNumber(t.A)), L);

  const DisplayList& upper =
      ui.panel(nameOf(Screen::InfiniteWalls, Row::Upper, Role::Levels, ControlKind::Panel));
  // The texts printed at x = 0: the tick label, then level n's value.
  const std::vector<std::string> left = textsPrintedAt(upper, 0);
  ASSERT_EQ(left.size(), 2u);
  const Real tick = 0.84L * exact::infiniteWellEnergy(n + 2, m, L);
  EXPECT_NEAR(exact::shownNumber(left[0]), static_cast<double>(exact::cutDown(tick)),
              static_cast<double>(exact::cutDown(tick)) * 1e-12)
      << '"' << left[0] << "\" at the tick of " << static_cast<double>(tick);
  const Real En = exact::infiniteWellEnergy(n, m, L);
  EXPECT_TRUE(exact::roundsTo(exact::shownNumber(left[1]), En, exact::displayUnit(En, 2)))
      << '"' << left[1] << "\" for " << static_cast<double>(En);

  // Every level at its energy to single precision, in both panels alike.
  const std::vector<float> heights = heightsOf(linesOfColor(upper, kLightBlue));
  ASSERT_EQ(heights.size(), static_cast<std::size_t>(n) + 1);
  for (std::size_t k = 1; k <= heights.size(); ++k) {
    const Real E = exact::infiniteWellEnergy(k, m, L);
    EXPECT_LE(std::fabs(heights[k - 1] - E), E * 0x1p-23L) << "level " << k;
  }
  const DisplayList& lower =
      ui.panel(nameOf(Screen::InfiniteWalls, Row::Lower, Role::Levels, ControlKind::Panel));
  EXPECT_EQ(scaleTop(lower), scaleTop(upper));
  EXPECT_EQ(heightsOf(linesOfColor(lower, kLightBlue)), heights);

  const std::string percent = printedWith(
      ui.panel(nameOf(Screen::InfiniteWalls, Row::Lower, Role::Plot, ControlKind::Panel)),
      "P(x < A )=");
  const Real P = exact::probabilityBelow(n, L, A);
  EXPECT_TRUE(exact::roundsTo(exact::shownNumber(percent, "P(x < A )="), 100 * P, 0.01L))
      << percent << " for " << static_cast<double>(100 * P) << '%';
}

TEST(InfiniteWallsExact, CasesOfTheDescription) {
  const Typed cases[] = {
      {"3", "1", "1", "0.5"},
      {"1", "1", "1", "0.25"},
      {"2", "1", "1", "0.3"},
      // Energies far below 0.01, at the largest mass.
      {"5", "20", "1000", "3"},
      {"1000", "20", "1000000", "0.01"},
      // The largest energies: seven digits of the tick label are all correct ones.
      {"1000", "0.01", "0.01", "0.01"},
      // L typed with three decimals is used as 0.02 in both rows.
      {"1", "0.015", "1", "0.01"},
  };
  for (const Typed& t : cases) {
    expectExact(t);
  }
}

// Sets drawn over the whole range of the entries and at its limits, L and m spread
// evenly over their orders of magnitude, typed with up to three decimals so that the
// two-decimal rounding takes part.
TEST(InfiniteWallsExact, OverTheEntryRangeTheScreenShowsTheExactValues) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> pick(0, 9);
  const auto logUniform = [&](double low, double high) {
    return low * std::pow(high / low, unit(random));
  };
  const auto typed = [](double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", v);
    return std::string(text);
  };
  for (int i = 0; i < 250; ++i) {
    const int p = pick(random);
    const int n = p == 0 ? 1000 : p == 1 ? 1 : static_cast<int>(logUniform(1, 1000));
    const double L = p == 2 ? 20 : p == 3 ? 0.01 : logUniform(0.01, 20);
    const double m = p == 4 ? 1e6 : p == 5 ? 0.01 : logUniform(0.01, 1e6);
    const double A = unit(random) * L * 1.1;
    expectExact({std::to_string(n), typed(L), typed(m), typed(A)});
    if (HasFailure()) {
      return;
    }
  }
}

// The model and the texts the screen forms from it, without the drawing, for many more
// sets: the energy of level n, the value at the tick and the interval probability.
TEST(InfiniteWallsExact, ModelTextsOverTheEntryRange) {
  std::mt19937 random(12);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto logUniform = [&](double low, double high) {
    return low * std::pow(high / low, unit(random));
  };
  for (int i = 0; i < 5000; ++i) {
    const float n = std::floor(static_cast<float>(logUniform(1, 1000.99)));
    const float L = round2(logUniform(0.01, 20));
    const float m = round2(logUniform(0.01, 1e6));
    const float A = round2(unit(random) * L);
    SCOPED_TRACE("n=" + std::to_string(n) + " L=" + std::to_string(L) + " m=" + std::to_string(m) +
                 " A=" + std::to_string(A));
    const Real En = exact::infiniteWellEnergy(n, m, L);
    const std::string label = printRounded(levelEnergy(n, m, L), 2);
    EXPECT_TRUE(exact::roundsTo(exact::shownNumber(label), En, exact::displayUnit(En, 2))) << label;
    const Real tick = 0.84L * exact::infiniteWellEnergy(n + 2, m, L);
    const std::string tickLabel = printCutDown(0.84 * levelEnergy(n + 2.0, m, L), 1);
    EXPECT_NEAR(exact::shownNumber(tickLabel), static_cast<double>(exact::cutDown(tick)),
                static_cast<double>(exact::cutDown(tick)) * 1e-12)
        << tickLabel;
    const Real P = exact::probabilityBelow(n, L, A);
    const std::string percent = percentText(probabilityBelow(n, L, A));
    EXPECT_TRUE(exact::roundsTo(exact::shownNumber(percent), 100 * P, 0.01L)) << percent;
    if (HasFailure()) {
      return;
    }
  }
}

}  // namespace
}  // namespace quellor
