// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Copy values" through the script mode: the numbers behind each drawing, checked against
// exact solutions written apart from the program.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <cmath>

#include "e2e/script_runner.h"
#include "onedim/exact_physics.h"

namespace quellor::e2e {
namespace {

using exact::Real;

constexpr Real kHartreeInEv = 27.211386245988L;

// The table of the last `copy` line for a panel.
QJsonObject valuesOf(const ScriptRun& run, const char* panel) {
  QJsonObject found;
  for (const QJsonObject& line : run.lines) {
    if (line.contains("rows") && line["panel"].toString() == panel) {
      found = line;
    }
  }
  EXPECT_FALSE(found.isEmpty()) << "no values of " << panel;
  return found;
}

// Equal to the exact value to the last bits a double holds, give or take the exact
// solver's own bisection.
void expectExact(double shown, Real exact, const char* what, int row) {
  EXPECT_NEAR(shown, static_cast<double>(exact), 1e-11 * std::max<double>(1, std::fabs(exact)))
      << what << " in row " << row;
}

TEST(Values, FiniteWallLevelsEnergiesInBothUnitsAndTunnellingProbabilities) {
  const struct {
    float L, m, U;
  } sets[] = {{5, 1, 4}, {1, 1.52f, 4}, {5, 100, 4}, {2.62f, 3.86f, 0.42f}, {3.26f, 0.65f, 0.18f}};
  for (const auto& set : sets) {
    SCOPED_TRACE(::testing::Message() << "L=" << set.L << " m=" << set.m << " U=" << set.U);
    const ScriptRun run = runScript(
        "menu mnufin\ntype Text2 1\ntype Text4 " + std::to_string(set.L) + "\ntype Text6 " +
        std::to_string(set.m) + "\ntype Text8 " + std::to_string(set.U) +
        "\nclick Command3\n"
        "copy Picture3 values\ncopy Picture1 values\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject table = valuesOf(run, "Picture3");
    EXPECT_EQ(table["rows"], valuesOf(run, "Picture1")["rows"]);
    EXPECT_EQ(table["columns"].toArray().size(), 4);
    EXPECT_TRUE(table["columns"].toArray()[3].toString().contains("P(x > L)"));
    // The program computes with the two-decimal values the student reads, not their singles.
    const Real L = exact::twoDecimals(set.L);
    const Real m = exact::twoDecimals(set.m);
    const Real U = exact::twoDecimals(set.U);
    const std::vector<Real> levels = exact::stepWallLevels(L, m, U);
    const QJsonArray rows = table["rows"].toArray();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(levels.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
      const QJsonArray row = rows[i].toArray();
      const int n = static_cast<int>(i) + 1;
      EXPECT_EQ(row[0].toInt(), n);
      expectExact(row[1].toDouble(), levels[i], "E / hartree", n);
      expectExact(row[2].toDouble(), levels[i] * kHartreeInEv, "E / eV", n);
      EXPECT_NEAR(row[3].toDouble(),
                  static_cast<double>(100 * exact::tunnellingProbability(L, m, U, levels[i])), 1e-7)
          << "P in row " << n;
    }
  }
}

TEST(Values, InfiniteWallsLowerSetWithTheProbabilityOfTheInterval) {
  const ScriptRun run = runScript(
      "menu mnuinf\ntype Text2 3\ntype Text4 1\ntype Text6 1\nclick Command1\n"
      "type Text10 2\ntype Text12 1.5\ntype Text14 1\ntype Text16 0.3\nclick Command2\n"
      "copy Picture4 values\ncopy Picture3 values\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QJsonArray lower = valuesOf(run, "Picture4")["rows"].toArray();
  ASSERT_FALSE(lower.isEmpty());
  for (qsizetype i = 0; i < lower.size(); ++i) {
    const QJsonArray row = lower[i].toArray();
    const Real n = static_cast<Real>(i + 1);
    const Real energy = exact::infiniteWellEnergy(n, 1, 1.5L);
    expectExact(row[1].toDouble(), energy, "E / hartree", static_cast<int>(i) + 1);
    expectExact(row[2].toDouble(), energy * kHartreeInEv, "E / eV", static_cast<int>(i) + 1);
    EXPECT_NEAR(
        row[3].toDouble(),
        static_cast<double>(100 * exact::probabilityBelow(n, 1.5L, exact::twoDecimals(0.3))), 1e-9);
  }
  // The upper set: levels 1 to n + 1, without an interval.
  const QJsonObject upper = valuesOf(run, "Picture3");
  EXPECT_EQ(upper["rows"].toArray().size(), 4);
  EXPECT_EQ(upper["columns"].toArray().size(), 3);
  EXPECT_EQ(upper["caption"].toString(), "two infinite walls, n = 3, L = 1, m = 1");
}

TEST(Values, SquareBoxLevelsWithTheirStates) {
  const ScriptRun run = runScript(
      "menu mnubidimensional\ntype Text4 3\ntype Text8 2\nclick Command5\n"
      "type Text12 7\ntype Text16 4\nclick Command6\ncopy Picture8 values\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QJsonArray rows = valuesOf(run, "Picture8")["rows"].toArray();
  // Every sum of two squares of 1..7, each once, with all its states.
  std::map<int, std::vector<std::pair<int, int>>> expected;
  for (int nx = 1; nx <= 7; ++nx) {
    for (int ny = 1; ny <= 7; ++ny) {
      expected[nx * nx + ny * ny].emplace_back(nx, ny);
    }
  }
  ASSERT_EQ(rows.size(), static_cast<qsizetype>(expected.size()));
  auto it = expected.begin();
  for (qsizetype i = 0; i < rows.size(); ++i, ++it) {
    const QJsonArray row = rows[i].toArray();
    EXPECT_EQ(row[0].toInt(), it->first);
    std::string states;
    for (const auto& [nx, ny] : it->second) {
      // Appended piece by piece (GCC 12 at -O3 misreads a literal prefixed to a temporary).
      states += states.empty() ? "(" : " (";
      states += std::to_string(nx) + ", " + std::to_string(ny) + ")";
    }
    EXPECT_EQ(row[1].toString().toStdString(), states) << "E = " << it->first;
    EXPECT_EQ(row[2].toInt(), static_cast<int>(it->second.size()));
  }
}

TEST(Values, PanelsWithoutADrawingHaveNoValues) {
  const ScriptRun run = runScript("menu mnufin\ncopy Picture3 values\n");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(valuesOf(run, "Picture3")["rows"].toArray().isEmpty());
}

}  // namespace
}  // namespace quellor::e2e
