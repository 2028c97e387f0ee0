// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a listener is told a drawing of a one-dimensional box shows: every number of a
// panel's summary is the exact value at the precision the panels print, over sets drawn
// from the whole entry range, and the counts (levels, maxima, half-waves, nodes) are the
// physics of the state.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "exact_physics.h"
#include "numbers/number_text.h"
#include "numbers/reading_rule.h"
#include "numbers/rounding.h"
#include "onedim/infinite_walls_screen.h"
#include "onedim/step_wall_screen.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

using exact::Real;

// The energies the summary lists, by level: "n = 3, shown: 1.15" gives {3, 1.15}.
struct Listed {
  // The level number as the summary tells it.
  int n;
  // Parsed with stod, so it is only as precise as the text.
  double energy;
  // True when ", shown" follows the level number.
  bool shown;
};

// Takes every "n = ..." item in order of appearance; a summary without one gives an empty list.
// Group 1 is the level, group 2 the optional ", shown", and group 3 the number, which takes in the
// optional exponent (group 4). For example, "n = 12, shown: -1.5E+03" gives {12, -1500, true}.
std::vector<Listed> listedLevels(const std::string& summary) {
  static const std::regex item(R"(n = (\d+)(, shown)?: (-?[0-9.]+(E[+-]\d+)?))");
  std::vector<Listed> levels;
  for (auto it = std::sregex_iterator(summary.begin(), summary.end(), item);
       it != std::sregex_iterator(); ++it) {
    levels.push_back({std::stoi((*it)[1]), std::stod((*it)[3]), (*it)[2].matched});
  }
  return levels;
}

// The number after `before` in `text`, NaN when there is none.
double numberAfter(const std::string& text, const std::string& before) {
  // Only the first occurrence of the marker counts.
  const std::size_t at = text.find(before);
  if (at == std::string::npos) {
    return NAN;
  }
  // Parsing starts right after the marker, so any text before the number belongs in `before`.
  return exact::shownNumber(text.substr(at + before.size()));
}

// The levels must be listed 1, 2, ... with none missing, as many as the exact solver finds. Only
// level `shown` is flagged, and each energy is the exact one rounded to two decimals (or the
// display unit displayUnit picks for its size).
void expectLevelsListed(const std::string& summary, const std::vector<Real>& exactLevels,
                        int shown) {
  const std::vector<Listed> listed = listedLevels(summary);
  ASSERT_EQ(listed.size(), exactLevels.size()) << summary;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const Real E = exactLevels[i];
    EXPECT_EQ(listed[i].n, static_cast<int>(i + 1));
    EXPECT_EQ(listed[i].shown, listed[i].n == shown) << "level " << i + 1;
    EXPECT_TRUE(exact::roundsTo(listed[i].energy, E, exact::displayUnit(E, 2)))
        << "level " << i + 1 << " told " << listed[i].energy << " for " << static_cast<double>(E);
  }
}

// 200 random sets, with L, m and n drawn log-uniformly so that small and large magnitudes are
// equally likely.
TEST(SpokenSummary, InfiniteWallsOverTheEntryRange) {
  std::mt19937 random(16);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto logUniform = [&](double low, double high) {
    return low * std::pow(high / low, unit(random));
  };
  for (int i = 0; i < 200; ++i) {
    // The first set uses n = 1 so the singular wordings are met. After that, truncating gives n
    // from 1 to 59.
    const int n = i == 0 ? 1 : static_cast<int>(logUniform(1, 60));
    const float L = round2(logUniform(0.01, 20));
    const float m = round2(logUniform(0.01, 1e6));
    // A is a random fraction of L, rounded to two decimals.
    const float A = round2(unit(random) * L);
    SCOPED_TRACE("n=" + std::to_string(n) + " L=" + shortNumber(L) + " m=" + shortNumber(m) +
                 " A=" + shortNumber(A));
    MemoryControls ui;
    InfiniteWallsScreen screen;
    const InfiniteWallsControls c = ui.infiniteWalls();
    // The upper "Show" empties the lower row: it is typed after.
    c.upper.n.setText(std::to_string(n));
    c.upper.L.setText(shortNumber(L));
    c.upper.m.setText(shortNumber(m));
    screen.showUpper(ui.infiniteWalls());
    c.lower.n.setText(std::to_string(n));
    c.lower.L.setText(shortNumber(L));
    c.lower.m.setText(shortNumber(m));
    c.A.setText(shortNumber(A));
    screen.showLower(ui.infiniteWalls());

    // The two-decimal values the entries read (as typed: seven significant digits).
    const Real typedL = exact::twoDecimals(readNumber(shortNumber(L)));
    const Real typedM = exact::twoDecimals(readNumber(shortNumber(m)));
    // The expected A is capped at L.
    const Real typedA = std::fmin(exact::twoDecimals(readNumber(shortNumber(A))), typedL);
    std::vector<Real> energies;
    // Levels 1 to n + 1 are listed; level n is the one flagged as shown.
    for (int k = 1; k <= n + 1; ++k) {
      energies.push_back(exact::infiniteWellEnergy(k, typedM, typedL));
    }
    expectLevelsListed(
        ui.panel(nameOf(Screen::InfiniteWalls, Row::Upper, Role::Levels, ControlKind::Panel))
            .facts()
            .summary,
        energies, n);
    expectLevelsListed(
        ui.panel(nameOf(Screen::InfiniteWalls, Row::Lower, Role::Levels, ControlKind::Panel))
            .facts()
            .summary,
        energies, n);

    const std::string wave =
        ui.panel(nameOf(Screen::InfiniteWalls, Row::Upper, Role::Plot, ControlKind::Panel))
            .facts()
            .summary;
    // State n has n half-waves and n − 1 nodes. The singular is used for one half-wave (n = 1) and
    // one node (n = 2), so n = 1 reads "1 half-wave, 0 nodes ".
    EXPECT_NE(wave.find(std::to_string(n) + (n == 1 ? " half-wave, " : " half-waves, ") +
                        std::to_string(n - 1) + (n == 2 ? " node " : " nodes ")),
              std::string::npos)
        << wave;
    const Real En = energies[static_cast<std::size_t>(n - 1)];
    EXPECT_TRUE(exact::roundsTo(numberAfter(wave, "E = "), En, exact::displayUnit(En, 2))) << wave;

    const std::string density =
        ui.panel(nameOf(Screen::InfiniteWalls, Row::Lower, Role::Plot, ControlKind::Panel))
            .facts()
            .summary;
    // The density of state n has n maxima.
    EXPECT_NE(density.find(std::to_string(n) + (n == 1 ? " maximum " : " maxima ")),
              std::string::npos)
        << density;
    const Real P = exact::probabilityBelow(n, typedL, typedA);
    // The probability is told in percent, and must round to the exact one at 0.01 of a point.
    EXPECT_TRUE(exact::roundsTo(numberAfter(density, "P(x < A) = "), 100 * P, 0.01L))
        << density << " for " << static_cast<double>(100 * P) << '%';
    // Stops at the first failing set, so one fault does not repeat over every later set.
    if (HasFailure()) {
      return;
    }
  }
}

TEST(SpokenSummary, FiniteWallOverTheEntryRange) {
  std::mt19937 random(17);
  // Whole hundredths make each entry an exact two-decimal value: L from 1.00 to 5.00, m from 0.10
  // to 100.00, U from 0.10 to 4.00, and a requested level from 1 to 50.
  std::uniform_int_distribution<int> length(100, 500), mass(10, 10000), height(10, 400),
      level(1, 50);
  int drawn = 0;
  for (int i = 0; i < 150; ++i) {
    const int n = level(random);
    const float L = round2(length(random) / 100.0);
    const float m = round2(mass(random) / 100.0);
    const float U = round2(height(random) / 100.0);
    SCOPED_TRACE("n=" + std::to_string(n) + " L=" + shortNumber(L) + " m=" + shortNumber(m) +
                 " U=" + shortNumber(U));
    MemoryControls ui;
    StepWallScreen screen;
    const StepWallControls c = ui.stepWall();
    c.upper.level.setText(std::to_string(n));
    c.upper.L.setText(shortNumber(L));
    c.upper.m.setText(shortNumber(m));
    c.upper.U.setText(shortNumber(U));
    screen.showUpper(ui.stepWall());
    // The two-decimal values the entries read, not their singles.
    const Real exactL = exact::twoDecimals(L);
    const Real exactM = exact::twoDecimals(m);
    const Real exactU = exact::twoDecimals(U);
    const std::vector<Real> energies = exact::stepWallLevels(exactL, exactM, exactU);
    // With no bound level, the plot panel is left without a summary.
    if (energies.empty()) {
      EXPECT_TRUE(ui.panel(nameOf(Screen::FiniteWall, Row::Upper, Role::Plot, ControlKind::Panel))
                      .facts()
                      .summary.empty());
      continue;
    }
    ++drawn;
    // The shown level is the requested one clamped to the bound levels: asking for 50 with 3 bound
    // levels shows level 3.
    const int shown = std::min<int>(n, static_cast<int>(energies.size()));
    const std::string levels =
        ui.panel(nameOf(Screen::FiniteWall, Row::Upper, Role::Levels, ControlKind::Panel))
            .facts()
            .summary;
    // rfind from position 0 tests that the summary starts with the level count, in its singular or
    // plural form.
    EXPECT_EQ(levels.rfind(std::to_string(energies.size()) +
                               (energies.size() == 1 ? " bound level " : " bound levels "),
                           0),
              0u)
        << levels;
    expectLevelsListed(levels, energies, shown);

    const std::string density =
        ui.panel(nameOf(Screen::FiniteWall, Row::Upper, Role::Plot, ControlKind::Panel))
            .facts()
            .summary;
    // The density summary names the shown level and has as many maxima as its number.
    EXPECT_NE(density.find("level " + std::to_string(shown) + " "), std::string::npos);
    EXPECT_NE(density.find(std::to_string(shown) + (shown == 1 ? " maximum " : " maxima ")),
              std::string::npos)
        << density;
    const Real P = exact::tunnellingProbability(exactL, exactM, exactU,
                                                energies[static_cast<std::size_t>(shown - 1)]);
    EXPECT_TRUE(exact::roundsTo(numberAfter(density, "P(tunneling) = "), 100 * P, 0.01L))
        << density << " for " << static_cast<double>(100 * P) << '%';
    if (HasFailure()) {
      return;
    }
  }
  // At least 100 of the 150 sets must have a bound level, so the summary checks above are really
  // run.
  EXPECT_GT(drawn, 100);
}

}  // namespace
}  // namespace quellor
