// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "e2e/ops_queries.h"
#include "e2e/script_runner.h"
#include "onedim/exact_physics.h"

namespace quellor::e2e {
namespace {

constexpr int kLightBlue = 9;
constexpr int kLightMagenta = 13;

std::string upper(const char* n, const char* L, const char* m, const char* U) {
  return std::string("type Text2 ") + n + "\ntype Text4 " + L + "\ntype Text6 " + m +
         "\ntype Text8 " + U + "\nclick Command3\n";
}

std::string lower(const char* n, const char* L, const char* m, const char* U) {
  return std::string("type Text10 ") + n + "\ntype Text12 " + L + "\ntype Text14 " + m +
         "\ntype Text16 " + U + "\nclick Command4\n";
}

// Where every level line starts: only lines starting there count as levels.
constexpr double kLevelX = 4;

// Level heights against the exact energies (an exact solution computed apart): the
// levels are drawn at their energies held in single precision.
void expectLevelsAt(const std::vector<float>& heights, const std::vector<double>& exact) {
  ASSERT_EQ(heights.size(), exact.size());
  for (std::size_t i = 0; i < exact.size(); ++i) {
    EXPECT_NEAR(heights[i], exact[i], 1e-6 * exact[i]) << "level " << i + 1;
  }
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts) {
    if (t == text) {
      return true;
    }
  }
  return false;
}

// The worked example's texts and drawing are checked against the exact solution in the
// screen's own tests; here the script's press reaches the screen, and what the screen
// writes reaches the window: an entry written back, an echo, the lower "Show", the cursor,
// no message, the level panel, the plot's text and the untouched lower panel.
TEST(StepWallScreenScript, UpperShowWorkedExample) {
  const ScriptRun run = runScript("menu mnufin\n" + upper("1", "1", "1", "4") +
                                  "dump\nops Picture1\nops Picture3\nops Picture4\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QJsonObject dump = run.lastDump();
  EXPECT_EQ(textOf(dump, "Text2"), " 1");
  EXPECT_EQ(textOf(dump, "Text25"), "4");
  EXPECT_TRUE(enabled(dump, "Command4"));
  EXPECT_EQ(dump["cursor"].toString(), "normal");
  EXPECT_TRUE(dump["messages"].toArray().isEmpty());

  EXPECT_EQ(levelHeights<float>(run.ops("Picture3"), kLightMagenta, kLevelX, kLevelX).size(), 1u);
  EXPECT_TRUE(contains(printedTexts(run.ops("Picture1")), "P(tunneling)=22.75%"));
  EXPECT_TRUE(isBlank(run.ops("Picture4")));
}

// Levels barely below U: the copied tunnelling probability (E/U) / (1 + kappa L) of each
// level against the levels solved here in the variable that keeps its digits. Level 19 of
// the first set lies 5e-17 hartree below U, its kappa L = 2.2e-7: 1 - P holds nothing
// but kappa L.
TEST(StepWallScreenScript, LevelsBarelyBelowTheStepCopyTheirTunnelling) {
  struct Case {
    int hundredthsL, hundredthsM, hundredthsU;
    const char *L, *m, *U;
  };
  for (const Case& c : {Case{283, 6716, 314, "2.83", "67.16", "3.14"},
                        Case{155, 7422, 366, "1.55", "74.22", "3.66"},
                        Case{462, 1734, 75, "4.62", "17.34", "0.75"}}) {
    SCOPED_TRACE(std::string(c.L) + " " + c.m + " " + c.U);
    const ScriptRun run =
        runScript("menu mnufin\n" + upper("1", c.L, c.m, c.U) + "copy Picture1 values\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::vector<exact::StepRoot> roots =
        exact::stepWallRoots(c.hundredthsL, c.hundredthsM, c.hundredthsU);
    const QJsonArray rows = run.nth("rows", -1)["rows"].toArray();
    ASSERT_EQ(static_cast<std::size_t>(rows.size()), roots.size());
    const exact::Real U = c.hundredthsU / 100.0L;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      const QJsonArray row = rows[static_cast<int>(i)].toArray();
      const exact::Real P = roots[i].E / U / (1 + roots[i].w);
      EXPECT_NEAR(row[1].toDouble(), roots[i].E, 1e-15L * U) << "level " << i + 1;
      EXPECT_NEAR(row[3].toDouble(), 100 * P, 1e-12L) << "level " << i + 1;
    }
  }
}

// The entries as they read after the press, the level drawn highlighted and the text
// printed with the profile.
TEST(StepWallScreenScript, UpperEntriesLevelsAndTunnelling) {
  struct Case {
    const char *n, *L, *m, *U;
    const char *nText, *LText, *mText, *UText;
    std::vector<double> levels;
    double chosen;
    const char* tunnelling;
  };
  const std::vector<double> wide = {0.172014982524, 0.685909398261, 1.53371299731, 2.69307232748,
                                    3.99990763328};
  const Case cases[] = {
      {"3", "5", "1", "4", " 3", " 5", " 1", " 4", wide, 1.53371299731, "P(tunneling)=3.17%"},
      // More than there are: the highest level, the one just below U that a guard on
      // |tan| would lose.
      {"7", "5", "1", "4", " 5", " 5", " 1", " 4", wide, 3.99990763328, "P(tunneling)=93.63%"},
      {"1",
       "5",
       "50",
       "0.1",
       " 1",
       " 5",
       " 50",
       "0.1",
       {0.00348969378253, 0.0139274676091, 0.0312023423857, 0.055041578553, 0.0845739255912},
       0.00348969378253,
       nullptr},
      {"1",
       "2",
       "1",
       "1",
       " 1",
       " 2",
       " 1",
       " 1",
       {0.622798640282},
       0.622798640282,
       "P(tunneling)=22.75%"},
      {"1",
       "1",
       "1",
       "1.245",
       " 1",
       "1",
       " 1",
       " 1.25",
       {1.24986843822},
       1.24986843822,
       "P(tunneling)=98.39%"},
      {"1", "0.5", "0.126", "9", " 1", "1", " .13", "4", {}, 0, nullptr},
  };
  std::string script = "menu mnufin\n";
  for (const Case& c : cases) {
    script += upper(c.n, c.L, c.m, c.U) + "dump\nops Picture1\nops Picture3\n";
  }
  const ScriptRun run = runScript(script);
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> dumped = dumps(run);
  const std::vector<QJsonArray> plots = opsLines(run, "Picture1");
  const std::vector<QJsonArray> diagrams = opsLines(run, "Picture3");
  ASSERT_EQ(dumped.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.n) + " | " + c.L + " | " + c.m + " | " + c.U);
    if (c.levels.empty()) {
      // 0.13 * 1^2 * 4 is too shallow for a bound state: the warning empties the set.
      EXPECT_EQ(textOf(dumped[i], "Text2"), "");
      continue;
    }
    EXPECT_EQ(textOf(dumped[i], "Text2"), c.nText);
    EXPECT_EQ(textOf(dumped[i], "Text4"), c.LText);
    EXPECT_EQ(textOf(dumped[i], "Text6"), c.mText);
    EXPECT_EQ(textOf(dumped[i], "Text8"), c.UText);
    expectLevelsAt(levelHeights<float>(diagrams[i], kLightBlue, kLevelX, kLevelX), c.levels);
    expectLevelsAt(levelHeights<float>(diagrams[i], kLightMagenta, kLevelX, kLevelX), {c.chosen});
    if (c.tunnelling != nullptr) {
      EXPECT_TRUE(contains(printedTexts(plots[i]), c.tunnelling));
    }
  }
}

TEST(StepWallScreenScript, NoBoundStateWarnsAndEmptiesTheUpperSet) {
  const ScriptRun run = runScript("menu mnufin\n" + upper("2", "3", "1", "4") + "answer ok\n" +
                                  upper(" ", " ", " ", " ") + "dump\nops Picture1\nops Picture3\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QJsonObject dump = run.lastDump();
  const QJsonArray messages = dump["messages"].toArray();
  ASSERT_EQ(messages.size(), 1);
  const QJsonObject warning = messages[0].toObject();
  EXPECT_EQ(warning["title"].toString(), "WARNING");
  EXPECT_EQ(warning["text"].toString(), "There are no bound states (E<U) under these conditions");
  EXPECT_EQ(warning["icon"].toString(), "exclamation");
  EXPECT_EQ(warning["buttons"].toString(), "ok");
  for (const char* entry : {"Text2", "Text4", "Text6", "Text8"}) {
    EXPECT_EQ(textOf(dump, entry), "") << entry;
  }
  // The echo of the earlier press stays.
  EXPECT_EQ(textOf(dump, "Text23"), "3");
  EXPECT_EQ(textOf(dump, "Text25"), "4");
  EXPECT_TRUE(isBlank(run.ops("Picture1")));
  EXPECT_TRUE(isBlank(run.ops("Picture3")));
  EXPECT_TRUE(enabled(dump, "Command4"));
  EXPECT_EQ(dump["cursor"].toString(), "normal");
}

TEST(StepWallScreenScript, LowerShowOnTheUpperScale) {
  const ScriptRun run =
      runScript("menu mnufin\n" + upper("1", "1", "1", "4") + lower("1", "2", "1", "1") +
                "dump\nops Picture2\nops Picture4\n"
                // an edited upper U rescales the lower levels; Picture3 keeps its scale
                "type Text8 2\nclick Command4\nops Picture4\nops Picture3\n"
                // an upper U that reads as 0 or below: the scale of the last upper press
                "type Text8 0\nclick Command4\nops Picture4\n"
                "type Text8 -3\nclick Command4\nops Picture4\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QJsonObject first = dumps(run).front();
  EXPECT_EQ(textOf(first, "Text10"), " 1");
  EXPECT_EQ(textOf(first, "Text12"), " 2");
  EXPECT_EQ(textOf(first, "Text14"), " 1");
  EXPECT_EQ(textOf(first, "Text16"), " 1");
  EXPECT_EQ(textOf(first, "Text26"), "2");
  EXPECT_EQ(textOf(first, "Text27"), "1");
  EXPECT_EQ(textOf(first, "Text28"), "1");
  EXPECT_TRUE(contains(printedTexts(run.ops("Picture2")), "P(tunneling)=22.75%"));

  const std::vector<QJsonArray> lowers = opsLines(run, "Picture4");
  ASSERT_EQ(lowers.size(), 4u);
  EXPECT_FLOAT_EQ(scaleTop<float>(lowers[0]), 4.8f);
  expectLevelsAt(levelHeights<float>(lowers[0], kLightBlue, kLevelX, kLevelX), {0.622798640282});
  expectLevelsAt(levelHeights<float>(lowers[0], kLightMagenta, kLevelX, kLevelX), {0.622798640282});
  const std::vector<QJsonObject> labels = opsOfKind(lowers[0], "print");
  ASSERT_EQ(labels.size(), 1u);  // no axis, no values: the label alone
  EXPECT_EQ(labels[0]["text"].toString(), "n= 1 ");
  EXPECT_FLOAT_EQ(static_cast<float>(labels[0]["y"].toDouble()), 0.642798640282f);

  EXPECT_FLOAT_EQ(scaleTop<float>(lowers[1]), 2.4f);
  EXPECT_FLOAT_EQ(scaleTop<float>(run.ops("Picture3")), 4.8f);
  EXPECT_FLOAT_EQ(scaleTop<float>(lowers[2]), 4.8f);
  EXPECT_FLOAT_EQ(scaleTop<float>(lowers[3]), 4.8f);
  expectLevelsAt(levelHeights<float>(lowers[3], kLightBlue, kLevelX, kLevelX), {0.622798640282});
  EXPECT_EQ(textOf(run.lastDump(), "Text8"), "-3");
}

TEST(StepWallScreenScript, LowerSetWithoutBoundStatesAndANewUpperPress) {
  const ScriptRun run = runScript(
      "menu mnufin\n" + upper("1", "1", "1", "4") + lower("1", "2", "1", "1") +
      lower("1", "1", "0.1", "0.1") + "dump\nops Picture2\nops Picture4\nops Picture3\n" +
      lower("1", "2", "1", "1") + upper("2", "5", "1", "4") + "dump\nops Picture2\nops Picture4\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> dumped = dumps(run);
  ASSERT_EQ(dumped.size(), 2u);
  ASSERT_EQ(dumped[0]["messages"].toArray().size(), 1);
  for (const char* entry : {"Text10", "Text12", "Text14", "Text16"}) {
    EXPECT_EQ(textOf(dumped[0], entry), "") << entry;
  }
  EXPECT_EQ(textOf(dumped[0], "Text26"), "2");
  EXPECT_EQ(textOf(dumped[0], "Text2"), " 1");
  EXPECT_TRUE(enabled(dumped[0], "Command4"));
  const std::vector<QJsonArray> plots = opsLines(run, "Picture2");
  const std::vector<QJsonArray> lowers = opsLines(run, "Picture4");
  EXPECT_TRUE(isBlank(plots[0]));
  EXPECT_TRUE(isBlank(lowers[0]));
  expectLevelsAt(levelHeights<float>(run.ops("Picture3"), kLightMagenta, kLevelX, kLevelX),
                 {2.49119456113});

  // A new upper press erases the lower display, entries and echo.
  EXPECT_TRUE(isBlank(plots[1]));
  EXPECT_TRUE(isBlank(lowers[1]));
  for (const char* box : {"Text10", "Text12", "Text14", "Text16", "Text26", "Text27", "Text28"}) {
    EXPECT_EQ(textOf(dumped[1], box), "") << box;
  }
}

// The picture as painted: the shaded tail under the step is solid light red down to the
// axis, while the space above the tail stays background.
TEST(StepWallScreenScript, ShadedTailOnThePaintedPanel) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("plot.png");
  const ScriptRun run = runScript("menu mnufin\n" + upper("1", "1", "1", "4") + "save Picture1 " +
                                  file.toStdString() + "\nops Picture1\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage image(file);
  ASSERT_FALSE(image.isNull());
  auto pixelAt = [&](double x, double y) {
    const int px = static_cast<int>((x + 0.6) / 7.6 * image.width());
    const int py = static_cast<int>((6 - y) / 7 * image.height());
    return image.pixelColor(px, py);
  };
  EXPECT_EQ(pixelAt(1.1, 0.08), QColor(255, 0, 0));
  EXPECT_EQ(pixelAt(1.3, 0.08), QColor(255, 0, 0));
  EXPECT_NE(pixelAt(1.1, 2.0), QColor(255, 0, 0));
  EXPECT_NE(pixelAt(0.5, 0.3), QColor(255, 0, 0));  // inside the box nothing is shaded
  EXPECT_GT(opsOfKind(run.ops("Picture1"), "point").size(), 3000u);
}

}  // namespace
}  // namespace quellor::e2e
