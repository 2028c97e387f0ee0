// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the one-dimensional screens show and copy, against the independent solver,
// over random sets typed as a student types them (two decimals): the infinite walls'
// tick label, level labels and copied energies, and the finite-wall sets whose top
// level lies barely below U, where an input error is amplified most.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "exact_physics.h"
#include "numbers/number_text.h"
#include "onedim/infinite_walls_screen.h"
#include "onedim/step_wall_screen.h"
#include "plot/palette.h"
#include "testing/display_list_queries.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

using exact::Real;

// A two-decimal text for hundredths, as a student types it ("4.95").
std::string typed(long hundredths) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld.%02ld", hundredths / 100, hundredths % 100);
  return text;
}

// The copied energy of every level is the exact one within 1e-12 relative.
void expectCopiedEnergies(const ValueTable& values, const std::vector<Real>& exactLevels) {
  ASSERT_EQ(values.rows.size(), exactLevels.size());
  for (std::size_t i = 0; i < exactLevels.size(); ++i) {
    const Real E = exactLevels[i];
    ASSERT_TRUE(values.rows[i][1].number.has_value());
    EXPECT_LE(std::fabs(*values.rows[i][1].number - E), E * 1e-12L)
        << "level " << i + 1 << " copied as " << *values.rows[i][1].number << " for "
        << static_cast<double>(E);
  }
}

TEST(ShownNumbersExact, InfiniteWallsTickLabelsAndCopiedEnergies) {
  std::mt19937 random(2201);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto logUniform = [&](double low, double high) {
    return low * std::pow(high / low, unit(random));
  };
  const int kSets = 3000;
  int largeLabels = 0;
  for (int i = 0; i < kSets; ++i) {
    const int n = static_cast<int>(logUniform(1, 9.99));
    const long L = std::lround(logUniform(1, 2000));
    const long m = std::lround(logUniform(1, 1e8));
    SCOPED_TRACE("n=" + std::to_string(n) + " L=" + typed(L) + " m=" + typed(m));
    MemoryControls ui;
    InfiniteWallsScreen screen;
    const InfiniteWallsControls c = ui.infiniteWalls();
    c.upper.n.setText(std::to_string(n));
    c.upper.L.setText(typed(L));
    c.upper.m.setText(typed(m));
    screen.showUpper(ui.infiniteWalls());

    const Real exactL = L / 100.0L;
    const Real exactM = m / 100.0L;
    std::vector<Real> levels;
    for (int k = 1; k <= n + 1; ++k) {
      levels.push_back(exact::infiniteWellEnergy(k, exactM, exactL));
    }
    const DisplayList& panel =
        ui.panel(nameOf(Screen::InfiniteWalls, Row::Upper, Role::Levels, ControlKind::Panel));
    const std::vector<std::string> left = textsPrintedAt(panel, 0);
    ASSERT_EQ(left.size(), 2u);
    // The tick: 0.84 times the energy of level n + 2, cut down.
    const Real tick = exact::cutDown(0.84L * exact::infiniteWellEnergy(n + 2, exactM, exactL));
    EXPECT_NEAR(exact::shownNumber(left[0]), static_cast<double>(tick),
                static_cast<double>(tick) * 1e-12)
        << left[0];
    // Level n's label, at two decimals (at seven significant digits from 1e5 on).
    const Real En = levels[static_cast<std::size_t>(n - 1)];
    largeLabels += En >= 1e4L ? 1 : 0;
    EXPECT_TRUE(exact::roundsTo(exact::shownNumber(left[1]), En, exact::displayUnit(En, 2)))
        << left[1] << " for " << static_cast<double>(En);
    expectCopiedEnergies(panel.facts().values, levels);
    if (HasFailure()) {
      return;
    }
  }
  // The sets reach the labels of 1e4 and above, where a single's value is one off.
  EXPECT_GT(largeLabels, kSets / 10);
}

// Sets of the finite wall whose top level lies between 1e-11 and 1e-3 below U, found by
// taking U just above the value at which a new level appears: every level is found, lies
// below U in its copied value and its drawing, and its label and P text are the exact
// ones at their printed precision.
TEST(ShownNumbersExact, BarelyBoundFiniteWallSets) {
  std::mt19937 random(2202);
  std::uniform_int_distribution<long> length(100, 500), mass(10, 10000);
  std::uniform_int_distribution<int> branch(1, 45);
  int sets = 0;
  int closest = 0;  // sets with a level within 1e-8 of U
  // First the sets a student met, their top levels 1.4e-10, ... below U.
  const long known[][3] = {{494, 3741, 185}, {495, 8727, 259}, {426, 7585, 198}};
  for (int attempt = 0; attempt < 200000 && sets < 400; ++attempt) {
    const bool isKnown = attempt < 3;
    const long L = isKnown ? known[attempt][0] : length(random);
    const long m = isKnown ? known[attempt][1] : mass(random);
    const Real exactL = L / 100.0L;
    const Real exactM = m / 100.0L;
    // U at which level j appears: (j - 1/2)^2 pi^2 / (2 m L^2); the next two-decimal U.
    const int j = branch(random);
    const Real appears =
        (j - 0.5L) * (j - 0.5L) * exact::kPi * exact::kPi / (2 * exactM * exactL * exactL);
    const long U = isKnown ? known[attempt][2] : static_cast<long>(std::floor(appears * 100)) + 1;
    if (U < 11 || U > 400) {
      continue;
    }
    const Real exactU = U / 100.0L;
    const std::vector<Real> levels = exact::stepWallLevels(exactL, exactM, exactU);
    if (levels.empty()) {
      continue;
    }
    const Real gap = exactU - levels.back();
    if (!(gap >= 1e-11L && gap <= 1e-3L)) {
      continue;
    }
    ++sets;
    closest += gap < 1e-8L ? 1 : 0;
    const int n = static_cast<int>(levels.size());
    SCOPED_TRACE("L=" + typed(L) + " m=" + typed(m) + " U=" + typed(U) + " gap " +
                 std::to_string(static_cast<double>(gap)));
    MemoryControls ui;
    StepWallScreen screen;
    const StepWallControls c = ui.stepWall();
    c.upper.level.setText(std::to_string(n));
    c.upper.L.setText(typed(L));
    c.upper.m.setText(typed(m));
    c.upper.U.setText(typed(U));
    screen.showUpper(ui.stepWall());

    const DisplayList& panel =
        ui.panel(nameOf(Screen::FiniteWall, Row::Upper, Role::Levels, ControlKind::Panel));
    expectCopiedEnergies(panel.facts().values, levels);
    const ValueTable& values = panel.facts().values;
    for (std::size_t i = 0; i < values.rows.size(); ++i) {
      EXPECT_LT(*values.rows[i][1].number, static_cast<double>(exactU)) << "level " << i + 1;
      const Real P = exact::tunnellingProbability(exactL, exactM, exactU, levels[i]);
      // P near U carries the energy's rounding times U/(U - E): still 1e-6 of a point.
      EXPECT_NEAR(*values.rows[i][3].number, static_cast<double>(100 * P), 1e-6)
          << "level " << i + 1;
    }
    // No level line on or above the U line.
    const auto singleU = static_cast<float>(static_cast<double>(exactU));
    for (const float h : heightsOf(opsOf(panel, OpKind::Line, kLightBlue))) {
      EXPECT_LT(h, singleU);
    }
    const std::vector<std::string> left = textsPrintedAt(panel, 0.2f);
    ASSERT_EQ(left.size(), 2u);  // U, then the top level's energy
    EXPECT_TRUE(exact::roundsTo(exact::shownNumber(left[1]), levels.back(),
                                exact::displayUnit(levels.back(), 2)))
        << left[1];
    const std::vector<PrintedText> texts = printsStartingWith(
        ui.panel(nameOf(Screen::FiniteWall, Row::Upper, Role::Plot, ControlKind::Panel)), "P(");
    ASSERT_FALSE(texts.empty());
    const Real P = exact::tunnellingProbability(exactL, exactM, exactU, levels.back());
    EXPECT_TRUE(
        exact::roundsTo(exact::shownNumber(texts.back().text, "P(tunneling)="), 100 * P, 0.01L))
        << texts.back().text << " for " << static_cast<double>(100 * P) << '%';
    if (HasFailure()) {
      return;
    }
  }
  EXPECT_GE(sets, 400);
  EXPECT_GT(closest, 0);
}

}  // namespace
}  // namespace quellor
