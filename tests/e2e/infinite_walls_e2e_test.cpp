// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "e2e/ops_queries.h"
#include "e2e/script_runner.h"

namespace quellor::e2e {
namespace {

// Builds the script lines that type n, L and m into the upper entries Text2, Text4 and Text6 and
// then press Command1. Each argument is typed as given, so an empty string leaves that entry
// empty.
std::string upper(const char* n, const char* L, const char* m) {
  return std::string("type Text2 ") + n + "\ntype Text4 " + L + "\ntype Text6 " + m +
         "\nclick Command1\n";
}

// Builds the lower counterpart, typing into Text10, Text12, Text14 and Text16 and then pressing
// Command2.
std::string lower(const char* n, const char* L, const char* m, const char* A) {
  return std::string("type Text10 ") + n + "\ntype Text12 " + L + "\ntype Text14 " + m +
         "\ntype Text16 " + A + "\nclick Command2\n";
}

// rfind(prefix, 0) only tries a match starting at position 0, so this is a prefix test, and each
// bool adds 0 or 1 to the count. An empty prefix matches every text.
std::size_t countPrefixed(const std::vector<std::string>& texts, const std::string& prefix) {
  std::size_t count = 0;
  for (const std::string& t : texts) count += t.rfind(prefix, 0) == 0;
  return count;
}

TEST(InfiniteWallsScreen, UpperShowWorkedExample) {
  const ScriptRun run =
      runScript("menu mnuinf\n" + upper("3", "1", "1") + "dump\nops Picture3\nops Picture1\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QJsonArray levels = run.ops("Picture3");
  // 123.37 is 25·π²/2 (25 × 4.9348), one level above the fourth level drawn.
  EXPECT_NEAR(scaleTop(levels), 123.37, 0.005);
  // Each level at its energy k²π²/2; only the printed value is rounded.
  const std::vector<float> blue = levelHeights<float>(levels, 9);
  // n = 3 gives n + 1 = 4 levels. The case table below holds to the same count: blank gives 2, 8
  // gives 9, 9 gives 10.
  ASSERT_EQ(blue.size(), 4u);
  for (std::size_t k = 1; k <= blue.size(); ++k) {
    // For k = 3 this is 9 × 4.9348 ≈ 44.41, the same number that is printed. EXPECT_FLOAT_EQ
    // allows a few float ULPs, so the panel must have drawn the exact single-precision energy.
    EXPECT_FLOAT_EQ(blue[k - 1],
                    static_cast<float>(k * k * std::numbers::pi * std::numbers::pi / 2))
        << k;
  }
  // The one line in colour 13 lies at the third level, which is the n that was typed.
  EXPECT_EQ(levelHeights<float>(levels, 13), (std::vector<float>{blue[2]}));
  const std::vector<std::string> texts = printedTexts(levels);
  EXPECT_EQ(countPrefixed(texts, " 103.6 "), 1u);
  EXPECT_EQ(countPrefixed(texts, " 44.41 "), 1u);
  EXPECT_EQ(countPrefixed(texts, " E /a.u. "), 1u);
  // A label may be printed more than once, so only its presence is checked.
  for (const char* label : {"n= 1 ", "n= 2 ", "n= 3 ", "n= 4 "}) {
    EXPECT_GE(countPrefixed(texts, label), 1u) << label;
  }
  EXPECT_EQ(opsOfKind(run.ops("Picture1"), "point").size(), 3334u);
  // The entry is written back with a leading blank.
  EXPECT_EQ(run.control("Text2")["text"].toString(), " 3");
  EXPECT_EQ(run.control("Text23")["text"].toString(), "1");
  EXPECT_EQ(run.control("Text24")["text"].toString(), "1");
  // The upper Show enables the lower Show. LowerShowWaitsForTheUpperOne checks the state before
  // that happens.
  EXPECT_TRUE(run.control("Command2")["enabled"].toBool());
  EXPECT_EQ(run.lastDump()["cursor"].toString(), "normal");
}

TEST(InfiniteWallsScreen, UpperEntriesAreCheckedAndWrittenBack) {
  // Each case lists the raw entries, the texts expected back in the entries, the echo of L in
  // Text23, the number of levels and "n=" labels, and one text that must be printed.
  struct Case {
    const char *n, *L, *m;
    const char *nText, *LText, *mText, *Lecho;
    std::size_t levels, labels;
    const char* printed;  // a text that must appear on Picture1 or Picture3
  };
  // Blank entries read as 1, which gives 2 levels. At n = 9 the level count is still n + 1, but
  // only one "n=" label remains. L = 2.345 stays in Text4 but is echoed as 2.35. L = 0.004 is
  // replaced by 1.
  const Case cases[] = {
      {" ", " ", " ", "1", " 1", " 1", "1", 2, 3, " 37.3 "},
      {"8", "1", "1", " 8", "1", "1", "1", 9, 10, "n= 9 "},
      {"9", "1", "1", " 9", "1", "1", "1", 10, 1, "n= 9 "},
      {"1", "2.345", "1", " 1", "2.345", "1", "2.35", 2, 3, " 2.35 "},
      {"1", "0.004", "1", " 1", " 1", "1", "1", 2, 3, " 1 "},
  };
  std::string script = "menu mnuinf\n";
  for (const Case& c : cases) {
    script += "type Text10 5\n" + upper(c.n, c.L, c.m) + "dump\nops Picture1\nops Picture3\n";
  }
  const ScriptRun run = runScript(script);
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> dumped = dumps(run);
  const std::vector<QJsonArray> plots = opsLines(run, "Picture1");
  const std::vector<QJsonArray> levels = opsLines(run, "Picture3");
  // Each case adds exactly one dump and one ops per panel, so index i of every list belongs to
  // case i.
  ASSERT_EQ(dumped.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.n) + " | " + c.L + " | " + c.m);
    EXPECT_EQ(textOf(dumped[i], "Text2"), c.nText);
    EXPECT_EQ(textOf(dumped[i], "Text4"), c.LText);
    EXPECT_EQ(textOf(dumped[i], "Text6"), c.mText);
    EXPECT_EQ(textOf(dumped[i], "Text23"), c.Lecho);
    EXPECT_EQ(textOf(dumped[i], "Text10"), "");
    EXPECT_EQ(levelHeights<float>(levels[i], 9).size(), c.levels);
    const std::vector<std::string> texts = printedTexts(levels[i]);
    EXPECT_EQ(countPrefixed(texts, "n="), c.labels);
    // The expected text may be printed on either panel, so the texts of both are searched
    // together.
    std::vector<std::string> all = printedTexts(plots[i]);
    all.insert(all.end(), texts.begin(), texts.end());
    EXPECT_GE(countPrefixed(all, c.printed), 1u) << c.printed;
  }
}

// Lengths and level numbers beyond the limits are replaced by the limits, which are
// written back; the press still ends promptly.
TEST(InfiniteWallsScreen, UpperLimitsAreWrittenBack) {
  const ScriptRun run =
      runScript("menu mnuinf\n" + upper("99999999", "1e6", "1e7") + "dump\nops Picture3\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // Over-large n, L and m are clamped to 1000, 20 and 1000000 and written back with a leading
  // blank.
  EXPECT_EQ(run.control("Text2")["text"].toString(), " 1000");
  EXPECT_EQ(run.control("Text4")["text"].toString(), " 20");
  EXPECT_EQ(run.control("Text6")["text"].toString(), " 1000000");
  EXPECT_EQ(run.control("Text23")["text"].toString(), "20");
  const QJsonArray levels = run.ops("Picture3");
  // The clamped n = 1000 still gives n + 1 = 1001 levels.
  EXPECT_EQ(levelHeights<float>(levels, 9).size(), 1001u);
  EXPECT_EQ(countPrefixed(printedTexts(levels), "n="), 1u);
}

TEST(InfiniteWallsScreen, LowerShowIntervalProbability) {
  struct Case {
    const char *n, *A;
    const char *percent, *AText;
  };
  // With L = 1, A = 0.5 gives 50% for n = 1 and n = 6 alike. A at or above 1 gives 100%. Negative
  // or empty A gives 0%, but a negative A comes back as "0" without the blank.
  const Case cases[] = {
      {"1", "0.5", "50.00%", " .5"}, {"1", "0.25", "9.08%", " .25"},
      {"2", "0.3", "34.68%", " .3"}, {"1", "1", "100.00%", " 1"},
      {"1", "0", "0.00%", " 0"},     {"1", "1.7", "100.00%", " 1.7"},
      {"1", "-0.5", "0.00%", "0"},   {"1", "", "0.00%", " 0"},
      {"6", "0.5", "50.00%", " .5"},
  };
  // A single upper Show comes first so that every lower press that follows is enabled.
  std::string script = "menu mnuinf\n" + upper("3", "1", "1");
  for (const Case& c : cases) script += lower(c.n, "1", "1", c.A) + "dump\nops Picture2\n";
  const ScriptRun run = runScript(script);
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> dumped = dumps(run);
  const std::vector<QJsonArray> plots = opsLines(run, "Picture2");
  ASSERT_EQ(plots.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(std::string(cases[i].n) + " | " + cases[i].A);
    const std::vector<std::string> texts = printedTexts(plots[i]);
    EXPECT_EQ(countPrefixed(texts, std::string("P(x < A )=") + cases[i].percent), 1u);
    EXPECT_EQ(textOf(dumped[i], "Text16"), cases[i].AText);
    EXPECT_EQ(textOf(dumped[i], "Text26"), "1");
  }
}

// Lower n = 1 with L = 2 gives levels k²π²/(2·2²). For k = 1 that is 1.2337, and for k = 9 it is
// 81 × 1.2337 ≈ 99.93. The scale top of 123.37 follows the upper L = 1.
TEST(InfiniteWallsScreen, LowerLevelsOnTheUpperScale) {
  const ScriptRun run =
      runScript("menu mnuinf\n" + upper("3", "1", "1") + lower("1", "2", "1", "0.5") +
                "ops Picture4\n"
                // the lower scale follows an edited upper entry; Picture3 keeps its own
                "type Text4 2\nclick Command2\nops Picture4\nops Picture3\n"
                // an emptied upper entry reads as the upper "Show" reads it: L = 1
                "type Text4 \nclick Command2\nops Picture4\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonArray> lowers = opsLines(run, "Picture4");
  ASSERT_EQ(lowers.size(), 3u);
  const std::vector<float> nine = levelHeights<float>(lowers[0], 9);
  ASSERT_EQ(nine.size(), 9u);
  EXPECT_NEAR(nine.front(), 1.23, 0.005);
  EXPECT_NEAR(nine.back(), 99.93, 0.005);
  EXPECT_NEAR(scaleTop(lowers[0]), 123.37, 0.005);
  EXPECT_EQ(levelHeights<float>(lowers[0], 13).size(), 1u);
  EXPECT_EQ(opsOfKind(lowers[0], "print").size(), 10u);  // labels only

  // Once Text4 is changed to 2, the lower scale top becomes 123.37 / 4 ≈ 30.84. Picture3 is not
  // redrawn without Command1, so it keeps 123.37.
  EXPECT_NEAR(scaleTop(lowers[1]), 30.84, 0.005);
  EXPECT_EQ(levelHeights<float>(lowers[1], 9).size(), 4u);
  EXPECT_NEAR(scaleTop(run.ops("Picture3")), 123.37, 0.005);

  EXPECT_NEAR(scaleTop(lowers[2]), 123.37, 0.005);
  EXPECT_EQ(levelHeights<float>(lowers[2], 9).size(), 9u);
  // The lower Show reads the empty Text4 as 1 but does not write it back.
  EXPECT_EQ(run.control("Text4")["text"].toString(), "");
}

TEST(InfiniteWallsScreen, LowerShowWaitsForTheUpperOne) {
  const ScriptRun run = runScript("menu mnuinf\n" + lower("1", "1", "1", "0.5") +
                                  "dump\nops Picture2\n" + upper("1", "1", "1") + "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> dumped = dumps(run);
  ASSERT_EQ(dumped.size(), 2u);
  // Command2 is disabled before any upper Show, so its click draws no points and leaves Text16
  // exactly as it was typed.
  EXPECT_FALSE(dumped[0]["controls"].toObject()["Command2"].toObject()["enabled"].toBool());
  EXPECT_EQ(textOf(dumped[0], "Text16"), "0.5");  // typed, never read
  EXPECT_TRUE(opsOfKind(run.ops("Picture2"), "point").empty());
  EXPECT_TRUE(dumped[1]["controls"].toObject()["Command2"].toObject()["enabled"].toBool());
}

// Whether the pixel at (x, y) is the palette's light red.
bool isLightRed(const QImage& image, int x, int y) {
  // The thresholds accept any strong red with little green or blue, not one exact colour.
  const QColor c = image.pixelColor(x, y);
  return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

TEST(InfiniteWallsScreen, ShadingIsSolidUpToA) {
  // QTemporaryDir deletes the saved PNG when it goes out of scope.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string file = dir.filePath("density.png").toStdString();
  const ScriptRun run = runScript("menu mnuinf\n" + upper("1", "1", "1") +
                                  lower("1", "1", "1", "0.5") + "save Picture2 " + file + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage image(QString::fromStdString(file));
  ASSERT_EQ(image.size(), QSize(369, 225));
  // x from -0.1 to 1.1 over 369 pixels, y from 2.3 down to -0.33 over 225.
  const auto column = [](double x) { return static_cast<int>((x + 0.1) / 1.2 * 369); };
  const auto row = [](double y) { return static_cast<int>((2.3 - y) / 2.63 * 225); };
  // Under the curve left of A every pixel column is filled; right of A it is not.
  for (double x = 0.1; x < 0.49; x += 0.01) {
    EXPECT_TRUE(isLightRed(image, column(x), row(0.05))) << x;
  }
  // Row 0.3 is checked right of A, where no shading may reach.
  for (double x = 0.55; x < 0.9; x += 0.05) {
    EXPECT_FALSE(isLightRed(image, column(x), row(0.3))) << x;
  }
}

}  // namespace
}  // namespace quellor::e2e
