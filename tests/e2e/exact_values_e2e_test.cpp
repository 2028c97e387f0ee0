// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers and levels the window shows for sets where they once were wrong, through the
// script mode. Expected texts are exact solutions computed apart (40-digit arithmetic)
// and rounded as the panels show them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/ops_queries.h"
#include "e2e/script_runner.h"
#include "onedim/exact_physics.h"

namespace quellor::e2e {
namespace {

constexpr int kLightBlue = 9;

struct Case {
  const char* name;
  std::string script;  // after the menu choice of its screen
  const char* menu;
  // Texts a panel must print, or an entry or echo box must hold.
  std::vector<std::pair<const char*, std::string>> shown;
  bool warning = false;     // the no-bound-state warning appears
  bool sameLevels = false;  // Picture3 and Picture4 hold levels at the same heights
  int levelCount = -1;      // light-blue levels on Picture3, when given
};

std::string finite(const char* n, const char* L, const char* m, const char* U) {
  return std::string("type Text2 ") + n + "\ntype Text4 " + L + "\ntype Text6 " + m +
         "\ntype Text8 " + U + "\nclick Command3\n";
}

std::string infinite(const char* n, const char* L, const char* m) {
  return std::string("type Text2 ") + n + "\ntype Text4 " + L + "\ntype Text6 " + m +
         "\nclick Command1\n";
}

std::string finiteLower(const char* n, const char* L, const char* m, const char* U) {
  return std::string("type Text10 ") + n + "\ntype Text12 " + L + "\ntype Text14 " + m +
         "\ntype Text16 " + U + "\nclick Command4\n";
}

std::string infiniteLower(const char* n, const char* L, const char* m, const char* A) {
  return std::string("type Text10 ") + n + "\ntype Text12 " + L + "\ntype Text14 " + m +
         "\ntype Text16 " + A + "\nclick Command2\n";
}

TEST(ExactValues, WhatTheWindowShowsForTheSetsThatOnceWentWrong) {
  const std::vector<Case> cases = {
      {"one level 6.8e-6 below U",
       finite("1", "3.26", "0.65", "0.18"),
       "mnufin",
       {{"Picture1", "P(tunneling)=99.04%"}, {"Picture3", " .18 "}, {"Text2", " 1"}},
       false,
       false,
       1},
      {"second level 1.2e-5 below U, asked for",
       finite("2", "2.62", "3.86", "0.42"),
       "mnufin",
       {{"Picture1", "P(tunneling)=97.56%"}, {"Picture3", " .42 "}, {"Text2", " 2"}},
       false,
       false,
       2},
      {"barely bound fifth level",
       finite("5", "5", "1", "4"),
       "mnufin",
       {{"Picture1", "P(tunneling)=93.63%"}, {"Picture3", " 4 "}, {"Text2", " 5"}},
       false,
       false,
       5},
      {"energy 1.874997 prints 1.87",
       finite("1", "1", "1.52", "4"),
       "mnufin",
       {{"Picture3", " 1.87 "}, {"Picture1", "P(tunneling)=13.24%"}},
       false,
       false,
       1},
      {"finite-wall level 0.0018",
       finite("1", "5", "100", "0.1"),
       "mnufin",
       {{"Picture3", " .0018 "}, {"Picture1", "P(tunneling)=0.08%"}},
       false,
       false,
       7},
      {"no bound state", finite("1", "1", "0.1", "0.1"), "mnufin", {{"Text2", ""}}, true},
      {"upper L used as 0.02, lower L 0.02",
       infinite("2", "0.015", "1") + infiniteLower("2", "0.02", "1", "0.01"),
       "mnuinf",
       {{"Text23", "0.02"}, {"Text26", "0.02"}},
       false,
       true,
       3},
      {"infinite-walls energies below 0.01, the tick's 0.00050778 cut down",
       infinite("5", "20", "1000") + infiniteLower("5", "20", "1000", "4"),
       "mnuinf",
       {{"Picture3", " .00031 "}, {"Picture3", " .0005 "}, {"Text24", "1000"}},
       false,
       true,
       6},
      {"largest energies, seven digits on the tick, cut down",
       infinite("1000", "0.01", "0.01"),
       "mnuinf",
       {{"Picture3", " 4.161831E+12 "}},
       false,
       false,
       1001},
      {"largest mass in its echo, in full",
       infinite("1", "1", "1000000"),
       "mnuinf",
       {{"Text24", "1000000"}, {"Picture3", " 4.9E-06 "}},
       false,
       false,
       2},
  };

  std::string script;
  std::map<std::string, int> opsCount;
  std::vector<std::map<std::string, int>> opsIndex;
  for (const Case& c : cases) {
    script += std::string("menu ") + c.menu + "\n" + (c.warning ? "answer ok\n" : "") + c.script;
    script += "dump\n";
    std::map<std::string, int> index;
    for (const char* panel : {"Picture1", "Picture3", "Picture4", "Picture8"}) {
      script += std::string("ops ") + panel + "\n";
      index[panel] = opsCount[panel]++;
    }
    opsIndex.push_back(index);
  }
  script += "menu mnubidimensional\ntype Text4 1\ntype Text8 1\nclick Command5\nops Picture8\n";

  const ScriptRun run = runScript(script);
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> dumped = dumps(run);
  ASSERT_EQ(dumped.size(), cases.size());
  std::map<std::string, std::vector<QJsonArray>> ops;
  for (const char* panel : {"Picture1", "Picture3", "Picture4", "Picture8"}) {
    ops[panel] = opsLines(run, panel);
  }

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const auto panel = [&](const char* name) {
      return ops[name][static_cast<std::size_t>(opsIndex[i].at(name))];
    };
    for (const auto& [where, text] : c.shown) {
      if (std::string(where).rfind("Picture", 0) == 0) {
        const std::vector<std::string> texts = printedTexts(panel(where));
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end())
            << where << " lacks \"" << text << '"';
      } else {
        EXPECT_EQ(textOf(dumped[i], where), text) << where;
      }
    }
    EXPECT_EQ(dumped[i]["messages"].toArray().size(), c.warning ? 1 : 0);
    const std::vector<double> upper = levelHeights(panel("Picture3"), kLightBlue);
    if (c.levelCount >= 0) {
      EXPECT_EQ(static_cast<int>(upper.size()), c.levelCount);
    }
    // Every level drawn above the zero line: nothing collapses onto it.
    for (double y : upper) EXPECT_GT(y, 0);
    if (c.sameLevels) {
      EXPECT_EQ(levelHeights(panel("Picture4"), kLightBlue), upper);
      EXPECT_EQ(scaleTop(panel("Picture4")), scaleTop(panel("Picture3")));
    }
  }

  // The square-box diagram says which states it shows.
  const std::vector<std::string> diagram = printedTexts(opsLines(run, "Picture8").back());
  EXPECT_NE(std::find(diagram.begin(), diagram.end(), "states nx, ny \u2264 7"), diagram.end());
}

using exact::Real;
using exact::twoDecimals;

// The level n of the finite wall for entries L, m, U, by the exact solver on the
// two-decimal values; 0 when there is no such level.
Real stepWallLevel(int n, double L, double m, double U) {
  const std::vector<Real> levels =
      exact::stepWallLevels(twoDecimals(L), twoDecimals(m), twoDecimals(U));
  return n <= static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(n - 1)] : 0;
}

Real tunnellingPercent(int n, double L, double m, double U) {
  return 100 * exact::tunnellingProbability(twoDecimals(L), twoDecimals(m), twoDecimals(U),
                                            stepWallLevel(n, L, m, U));
}

Real infiniteEnergy(int n, double L, double m) {
  return exact::infiniteWellEnergy(n, twoDecimals(m), twoDecimals(L));
}

// A text shown for a set where it once was wrong. The expected text is checked first
// against the exact value computed here: rounded to `unit`, or cut down to it (the tick);
// a unit of 0 asks for the exact value itself (an echo box).
struct ShownCase {
  const char* name;
  const char* menu;
  std::string script;
  const char* where;  // the panel that prints the text, or the box that holds it
  std::string text;
  const char* prefix;
  std::function<Real()> exactValue;
  Real unit;
  bool cutDown = false;
  // The level panel whose levels must all lie below the step's U line, and that U.
  const char* levelPanel = nullptr;
  float U = 0;
};

TEST(ExactValues, TheNumbersAStudentReadsForTheAuditedSets) {
  const std::vector<ShownCase> cases = {
      {"tick cut down, n = 1, L = 1, m = 2", "mnuinf", infinite("1", "1", "2"), "Picture3",
       " 18.6 ", "", [] { return 0.84L * infiniteEnergy(3, 1, 2); }, 0.1L, true},
      {"tick cut down, n = 2, L = 2, m = 1", "mnuinf", infinite("2", "2", "1"), "Picture3",
       " 16.5 ", "", [] { return 0.84L * infiniteEnergy(4, 2, 1); }, 0.1L, true},
      {"upper barely bound level", "mnufin", finite("34", "4.95", "87.27", "2.59"), "Picture1",
       "P(tunneling)=84.45%", "P(tunneling)=",
       [] { return tunnellingPercent(34, 4.95, 87.27, 2.59); }, 0.01L, false, "Picture3", 2.59f},
      {"lower barely bound level", "mnufin",
       finite("1", "4.26", "75.85", "1.98") + finiteLower("24", "4.26", "75.85", "1.98"),
       "Picture2", "P(tunneling)=83.54%", "P(tunneling)=",
       [] { return tunnellingPercent(24, 4.26, 75.85, 1.98); }, 0.01L, false, "Picture4", 1.98f},
      {"level 19 1.4e-10 below U", "mnufin", finite("19", "4.94", "37.41", "1.85"), "Picture3",
       " 1.85 ", "", [] { return stepWallLevel(19, 4.94, 37.41, 1.85); }, 0.01L, false, "Picture3",
       1.85f},
      {"label of 10^4 and above, n = 6, L = 0.02, m = 7.73", "mnuinf",
       infinite("6", "0.02", "7.73"), "Picture3", " 57455.65 ", "",
       [] { return infiniteEnergy(6, 0.02, 7.73); }, 0.01L},
      {"echo of m = 19824.54", "mnuinf", infinite("1", "1", "19824.54"), "Text24", "19824.54", "",
       [] { return twoDecimals(19824.54); }, 0},
      {"echo of m = 225.62, typed 225.61855", "mnuinf", infinite("1", "1", "225.61855"), "Text24",
       "225.62", "", [] { return twoDecimals(225.61855); }, 0},
      {"echo of m = 4677.63", "mnuinf", infinite("1", "1", "4677.63"), "Text24", "4677.63", "",
       [] { return twoDecimals(4677.63); }, 0},
  };

  std::string script;
  for (const ShownCase& c : cases) {
    script += std::string("menu ") + c.menu + "\n" + c.script + "dump\n";
    for (const char* panel : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
      script += std::string("ops ") + panel + "\n";
    }
  }
  const ScriptRun run = runScript(script);
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> dumped = dumps(run);
  ASSERT_EQ(dumped.size(), cases.size());
  std::map<std::string, std::vector<QJsonArray>> ops;
  for (const char* panel : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
    ops[panel] = opsLines(run, panel);
    ASSERT_EQ(ops[panel].size(), cases.size()) << panel;
  }

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ShownCase& c = cases[i];
    SCOPED_TRACE(c.name);
    const Real value = c.exactValue();
    ASSERT_GT(value, 0) << "the exact solver has no such level";
    const double expected = exact::shownNumber(c.text, c.prefix);
    if (c.unit == 0) {
      EXPECT_EQ(expected, static_cast<double>(value)) << c.text;
    } else if (c.cutDown) {
      EXPECT_LE(expected, value) << c.text;
      EXPECT_GT(expected + c.unit, value) << c.text;
    } else {
      EXPECT_TRUE(exact::roundsTo(expected, value, c.unit))
          << c.text << " for " << static_cast<double>(value);
    }
    if (std::string(c.where).rfind("Picture", 0) == 0) {
      const std::vector<std::string> texts = printedTexts(ops[c.where][i]);
      EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end())
          << c.where << " lacks \"" << c.text << '"';
    } else {
      EXPECT_EQ(textOf(dumped[i], c.where), c.text) << c.where;
    }
    if (c.levelPanel != nullptr) {
      const std::vector<float> levels = levelHeights<float>(ops[c.levelPanel][i], kLightBlue);
      EXPECT_FALSE(levels.empty());
      for (const float y : levels) {
        EXPECT_LT(y, c.U) << "a level line on or above the U line";
      }
    }
  }
}

// The copied energies of the sets where they were off, each within 1e-12 relative of the
// exact value for the two-decimal entries, every level of the finite wall below U.
TEST(ExactValues, CopiedEnergiesOfTheAuditedSetsAreExact) {
  const ScriptRun run =
      runScript("menu mnufin\n" + finite("1", "4.94", "37.41", "1.85") + "copy Picture3 values\n" +
                "menu mnuinf\n" + infinite("18", "0.53", "66.34") + "copy Picture3 values\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  std::vector<QJsonArray> tables;
  for (const QJsonObject& line : run.lines) {
    if (line.contains("rows") && line["panel"].toString() == "Picture3") {
      tables.push_back(line["rows"].toArray());
    }
  }
  ASSERT_EQ(tables.size(), 2U);

  const std::vector<Real> levels =
      exact::stepWallLevels(twoDecimals(4.94), twoDecimals(37.41), twoDecimals(1.85));
  ASSERT_EQ(tables[0].size(), static_cast<qsizetype>(levels.size()));
  ASSERT_GE(levels.size(), 19U);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const double E = tables[0][static_cast<qsizetype>(i)].toArray()[1].toDouble();
    EXPECT_NEAR(E, static_cast<double>(levels[i]), 1e-12 * static_cast<double>(levels[i]))
        << "level " << i + 1;
    EXPECT_LT(E, 1.85) << "level " << i + 1;
  }
  // The level the audit found above U lies 1.4e-10 below it.
  EXPECT_NEAR(tables[0][18].toArray()[1].toDouble(), 1.84999999986, 1e-11);

  const QJsonArray infiniteRows = tables[1];
  ASSERT_EQ(infiniteRows.size(), 19);
  for (qsizetype i = 0; i < infiniteRows.size(); ++i) {
    const Real exactE = infiniteEnergy(static_cast<int>(i) + 1, 0.53, 66.34);
    EXPECT_NEAR(infiniteRows[i].toArray()[1].toDouble(), static_cast<double>(exactE),
                1e-12 * static_cast<double>(exactE))
        << "level " << i + 1;
  }
  EXPECT_NEAR(infiniteRows[17].toArray()[1].toDouble(), 85.80005249162, 1e-11);
}

// Over the square box's level diagram every level tells its energy and all its states
// (nx, ny up to 7), and the level of the chosen state says which set chose it: for
// nx = 3, ny = 2 both segments of E = 13 name (3, 2) as the upper set's.
TEST(ExactValues, SquareBoxTooltipsNameTheLevelAndAllItsStates) {
  const ScriptRun run = runScript(
      "menu mnubidimensional\ntype Text4 3\ntype Text8 2\nclick Command5\nops Picture8\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  QJsonArray hints;
  for (const QJsonObject& line : run.lines) {
    if (line["panel"].toString() == "Picture8" && line.contains("ops")) {
      hints = line["hints"].toArray();
    }
  }
  ASSERT_FALSE(hints.isEmpty());
  std::map<int, std::string> states;
  std::map<int, int> stateCount;
  for (int nx = 1; nx <= 7; ++nx) {
    for (int ny = 1; ny <= 7; ++ny) {
      std::string& list = states[nx * nx + ny * ny];
      list += list.empty() ? "(" : ", (";
      list += std::to_string(nx) + ", " + std::to_string(ny) + ")";
      ++stateCount[nx * nx + ny * ny];
    }
  }
  int at13 = 0;
  for (const QJsonValue& hint : hints) {
    const std::string text = hint.toObject()["text"].toString().toStdString();
    SCOPED_TRACE(text);
    ASSERT_EQ(text.rfind("E = ", 0), 0U);
    const int E = std::atoi(text.c_str() + 4);
    ASSERT_EQ(states.count(E), 1U);
    // The whole list on a line of its own: no state left out, none added.
    const std::string line =
        std::string(stateCount[E] == 1 ? "\nstate (nx, ny): " : "\nstates (nx, ny): ") + states[E];
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    EXPECT_TRUE(at + line.size() == text.size() || text[at + line.size()] == '\n');
    if (E == 13) {
      ++at13;
      EXPECT_NE(text.find("chosen by the upper set: (3, 2)"), std::string::npos);
    } else {
      EXPECT_EQ(text.find("chosen"), std::string::npos);
    }
  }
  EXPECT_EQ(at13, 2);
}

}  // namespace
}  // namespace quellor::e2e
