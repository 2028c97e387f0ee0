// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers and levels the window shows for sets where they once were wrong, through the
// script mode. Expected texts are exact solutions computed apart (40-digit arithmetic)
// and rounded as the panels show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "e2e/ops_queries.h"
#include "e2e/script_runner.h"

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
      {"infinite-walls energies below 0.01",
       infinite("5", "20", "1000") + infiniteLower("5", "20", "1000", "4"),
       "mnuinf",
       {{"Picture3", " .00031 "}, {"Picture3", " .00051 "}, {"Text24", "1000"}},
       false,
       true,
       6},
      {"largest energies, seven digits on the tick",
       infinite("1000", "0.01", "0.01"),
       "mnuinf",
       {{"Picture3", " 4.161832E+12 "}},
       false,
       false,
       1001},
      {"largest mass in its echo",
       infinite("1", "1", "1000000"),
       "mnuinf",
       {{"Text24", "1E6"}, {"Picture3", " 4.9E-06 "}},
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

}  // namespace
}  // namespace quellor::e2e
