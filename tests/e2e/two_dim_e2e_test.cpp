// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "e2e/ops_queries.h"
#include "e2e/script_runner.h"

namespace quellor::e2e {
namespace {

// Yields the three script lines of an upper Show: nx into Text4, ny into Text8, then a click on
// Command5. Calls can be chained into one script.
std::string show(const char* nx, const char* ny) {
  return std::string("type Text4 ") + nx + "\ntype Text8 " + ny + "\nclick Command5\n";
}

// The lower counterpart of show, using Text12, Text16 and Command6. Command6 stays disabled until
// the first upper Show, so calling this first has no effect.
std::string showLower(const char* nx, const char* ny) {
  return std::string("type Text12 ") + nx + "\ntype Text16 " + ny + "\nclick Command6\n";
}

// A line of the level diagram drawn over the segments at one energy.
struct Stroke {
  // from and to are the x1 and x2 of a level line. The y is left out because strokesAt already
  // picks the lines at one energy.
  double from, to;
  int color;  // -1: the panel's fore colour
  int width;
  // The defaulted equality compares the doubles exactly, so expected ends such as 8.5 must match
  // the drawn values bit for bit.
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

// Lets gtest print mismatched stroke vectors as readable ranges rather than raw bytes.
std::ostream& operator<<(std::ostream& os, const Stroke& s) {
  return os << "(" << s.from << ".." << s.to << " colour " << s.color << " width " << s.width
            << ")";
}

// Keeps the level lines in the order levelLinesAt returns them, so a test can check whether
// highlights are drawn before or after the plain segments. A null colour becomes -1.
std::vector<Stroke> strokesAt(const QJsonArray& ops, double energy) {
  std::vector<Stroke> strokes;
  for (const QJsonObject& op : levelLinesAt(ops, energy)) {
    strokes.push_back({op["x1"].toDouble(), op["x2"].toDouble(),
                       op["color"].isNull() ? -1 : op["color"].toInt(), op["width"].toInt()});
  }
  return strokes;
}

// The level diagram after an upper and a lower "Show" of each case's pair of states.
template <typename Case>
std::vector<QJsonArray> diagramsAfterPairs(const std::vector<Case>& cases) {
  // Builds one script for all cases. Each case appends an upper Show, a lower Show and an ops dump
  // of Picture8, so opsLines returns one diagram per case, in case order.
  std::string script = "menu mnubidimensional\n";
  for (const Case& c : cases) {
    script += show(c.upper[0], c.upper[1]) + showLower(c.lower[0], c.lower[1]) + "ops Picture8\n";
  }
  const ScriptRun run = runScript(script);
  // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in void functions.
  // Callers check the count of diagrams instead.
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  return opsLines(run, "Picture8");
}

// Traced from the table: a blank or non-numeric entry, or one below 1, reads as 1. Anything above
// 7 reads as 7, and a clamped value is written back without the leading space. 2.5 and 3.5 round
// to 2 and 4, i.e. half to even. An in-range value is written back with a leading space, as in "
// 3".
TEST(TwoDimScreen, EntriesAreNormalisedWhenRead) {
  struct Case {
    const char* nx;
    const char* ny;
    const char* shownNx;
    const char* shownNy;
  };
  const Case cases[] = {
      {" ", " ", "1", "1"},    {"3", "5", " 3", " 5"}, {"2.5", "3.5", " 2", " 4"},
      {"0.4", "12", "1", "7"}, {"-2", "7", "1", " 7"}, {"abc", "99999", "1", "7"},
  };
  std::string script = "menu mnubidimensional\n";
  for (const Case& c : cases) {
    // Typing 9 into the lower entries before each Show makes their blanking by the upper Show
    // observable.
    script += "type Text12 9\ntype Text16 9\n" + show(c.nx, c.ny) + "dump\n";
  }
  const ScriptRun run = runScript(script);
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(std::string("typed \"") + cases[i].nx + "\", \"" + cases[i].ny + "\"");
    // The i-th dump of the run, selected by the screenMode field that dump lines carry.
    const QJsonObject controls = run.nth("screenMode", static_cast<int>(i))["controls"].toObject();
    EXPECT_EQ(controls["Text4"].toObject()["text"].toString().toStdString(), cases[i].shownNx);
    EXPECT_EQ(controls["Text8"].toObject()["text"].toString().toStdString(), cases[i].shownNy);
    EXPECT_EQ(controls["Text12"].toObject()["text"].toString(), "");
    EXPECT_EQ(controls["Text16"].toObject()["text"].toString(), "");
    // Every upper Show enables the lower Show, even when the entries had to be clamped or were not
    // numbers.
    EXPECT_TRUE(controls["Command6"].toObject()["enabled"].toBool());
  }
}

TEST(TwoDimScreen, LowerShowIsDisabledUntilTheFirstUpperShow) {
  const ScriptRun run = runScript("menu mnubidimensional\n" + showLower("3", "3") + "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_FALSE(run.control("Command6")["enabled"].toBool());
  // The entry keeps the raw "3" because an ignored click never normalises it.
  EXPECT_EQ(run.control("Text12")["text"].toString(), "3");  // typed, never read
}

TEST(TwoDimScreen, UpperShowDrawsTheSurfaceWithArrowsAndTheOneSetDiagram) {
  const ScriptRun run = runScript("menu mnubidimensional\n" + show("3", "5") +
                                  "dump\nops Picture6\nops Picture7\nops Picture8\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(run.lastDump()["cursor"].toString(), "normal");

  const QJsonArray surface = run.ops("Picture6");
  const std::vector<QJsonObject> lines = opsOfKind(surface, "line");
  // The surface mesh is made of many short lines. Only the last six belong to the axis arrows.
  ASSERT_GT(lines.size(), 100u);
  // The arrows come last, black and two pixels wide, with their labels.
  const std::vector<QJsonObject> arrows(lines.end() - 6, lines.end());
  for (const QJsonObject& arrow : arrows) {
    EXPECT_EQ(arrow["color"].toInt(-1), 0);
    EXPECT_EQ(arrow["width"].toInt(), 2);
  }
  EXPECT_EQ(arrows[0]["x2"].toDouble(), 345);
  EXPECT_EQ(arrows[1]["x2"].toDouble(), 20);
  const std::vector<QJsonObject> labels = opsOfKind(surface, "print");
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]["text"].toString(), "Lx");
  EXPECT_EQ(labels[0]["x"].toDouble(), 20);
  EXPECT_EQ(labels[0]["y"].toDouble(), 108);
  EXPECT_EQ(labels[1]["text"].toString(), "Ly");
  EXPECT_EQ(labels[1]["x"].toDouble(), 335);
  EXPECT_EQ(labels[1]["y"].toDouble(), 120);
  // The mesh lies on the panel.
  for (auto it = lines.begin(); it != lines.end() - 6; ++it) {
    for (const char* key : {"x1", "x2"}) {
      EXPECT_GE((*it)[key].toDouble(), 0);
      EXPECT_LE((*it)[key].toDouble(), 369);
    }
    for (const char* key : {"y1", "y2"}) {
      EXPECT_GE((*it)[key].toDouble(), 0);
      EXPECT_LE((*it)[key].toDouble(), 225);
    }
  }

  // The lower-state panel holds only its clear op until a lower Show draws into it.
  EXPECT_EQ(run.ops("Picture7").size(), 1);  // cleared
  const QJsonArray diagram = run.ops("Picture8");
  // 34 = 3² + 5² = 5² + 3², so the level has two segments. The upper state's segment gets a
  // second, wider stroke in colour 9. Across the cases, segments are 3 wide with their starts 5
  // apart, centred on 10: two states give 6..9 and 11..14, one gives 8.5..11.5, three give 3.5,
  // 8.5 and 13.5.
  EXPECT_EQ(strokesAt(diagram, 34),
            (std::vector<Stroke>{{6, 9, -1, 1}, {6, 9, 9, 2}, {11, 14, -1, 1}}));
  const std::vector<std::string> texts = printedTexts(diagram);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[1], "E / (h   /8mL  )");
  EXPECT_EQ(texts[4], "states nx, ny \u2264 7");
  EXPECT_EQ(texts[5], " 34 ");
}

TEST(TwoDimScreen, TheDiagramMarksBothStatesAfterALowerShow) {
  struct Case {
    const char* name;
    const char* upper[2];
    const char* lower[2];
    double energy;
    std::vector<Stroke> strokes;
  };
  // Each energy is nx² + ny² with both numbers at most 7. For example, 85 = 6² + 7², and 65 = 4² +
  // 7²; 1² + 8² is out of range, so 65 has two segments. 50 = 1² + 7² = 5² + 5² = 7² + 1², so it
  // has three segments, and the lower state (5, 5) is marked on the middle one in colour 12.
  const std::vector<Case> cases = {
      {"exchanged states",
       {"1", "2"},
       {"2", "1"},
       5,
       {{6, 9, -1, 1}, {6, 9, 9, 2}, {11, 14, -1, 1}, {11, 14, 12, 2}}},
      {"the same state",
       {"1", "2"},
       {"1", "2"},
       5,
       {{6, 9, -1, 1}, {6, 9, 9, 2}, {11, 14, -1, 1}, {11, 14, 0, 1}}},
      {"the same single state",
       {"3", "3"},
       {"3", "3"},
       18,
       {{8.5, 11.5, -1, 1}, {8.5, 11.5, 9, 2}, {8.5, 11.5, 0, 1}}},
      {"level 85, highlights first",
       {"6", "7"},
       {"7", "6"},
       85,
       {{6, 9, 9, 2}, {6, 9, -1, 1}, {11, 14, 12, 2}, {11, 14, -1, 1}}},
      {"level 65, highlight first",
       {"7", "4"},
       {"1", "1"},
       65,
       {{6, 9, 9, 2}, {6, 9, -1, 1}, {11, 14, -1, 1}}},
      {"middle of three",
       {"1", "1"},
       {"5", "5"},
       50,
       {{3.5, 6.5, -1, 1}, {8.5, 11.5, -1, 1}, {8.5, 11.5, 12, 2}, {13.5, 16.5, -1, 1}}},
  };
  const std::vector<QJsonArray> diagrams = diagramsAfterPairs(cases);
  ASSERT_EQ(diagrams.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const QJsonArray& diagram = diagrams[i];
    EXPECT_EQ(strokesAt(diagram, cases[i].energy), cases[i].strokes);
  }
}

TEST(TwoDimScreen, EnergyLabelsMoveApartForNeighbouringLevels) {
  struct Case {
    const char* name;
    const char* upper[2];
    const char* lower[2];
    std::vector<std::pair<std::string, double>> labels;  // text and height
  };
  // d is the upper energy minus the lower. Normally the upper label sits one unit above its level
  // and the lower label two. When d = 1, the lower label drops to its level (25), so it stays two
  // units from the upper label at 27. When d = 0, a single label is printed.
  const std::vector<Case> cases = {
      {"d = -1", {"3", "4"}, {"1", "5"}, {{" 25 ", 26}, {" 26 ", 28}}},
      {"d = 1", {"1", "5"}, {"3", "4"}, {{" 26 ", 27}, {" 25 ", 25}}},
      {"d = 0", {"1", "2"}, {"2", "1"}, {{" 5 ", 6}}},
      {"far apart", {"7", "7"}, {"1", "1"}, {{" 98 ", 99}, {" 2 ", 4}}},
  };
  const std::vector<QJsonArray> diagrams = diagramsAfterPairs(cases);
  ASSERT_EQ(diagrams.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const QJsonArray& diagram = diagrams[i];
    std::vector<std::pair<std::string, double>> labels;
    for (const QJsonObject& print : opsOfKind(diagram, "print")) {
      // The energy labels are the prints placed at x = -4. The other texts of the diagram are
      // skipped.
      if (print["x"].toDouble() == -4) {
        labels.emplace_back(print["text"].toString().toStdString(), print["y"].toDouble());
      }
    }
    EXPECT_EQ(labels, cases[i].labels);
  }
}

TEST(TwoDimScreen, LowerShowAfterAnUpperOneWithEmptyLowerEntries) {
  const ScriptRun run = runScript("menu mnubidimensional\n" + show("2", "3") +
                                  "ops Picture6\nclick Command6\ndump\nops Picture6\n"
                                  "ops Picture7\nops Picture8\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // The empty lower entries are read as 1 and written back, so the lower state is (1, 1) at energy
  // 2.
  EXPECT_EQ(run.control("Text12")["text"].toString(), "1");
  EXPECT_EQ(run.control("Text16")["text"].toString(), "1");
  EXPECT_EQ(run.control("Text4")["text"].toString(), " 2");
  EXPECT_TRUE(run.control("Command5")["enabled"].toBool());
  EXPECT_TRUE(run.control("Command6")["enabled"].toBool());
  EXPECT_EQ(run.lastDump()["cursor"].toString(), "normal");
  // The upper surface stays as it was.
  EXPECT_EQ(run.nth("panel", 0)["ops"].toArray(), run.ops("Picture6"));

  const QJsonArray density = run.ops("Picture7");
  EXPECT_GT(opsOfKind(density, "line").size(), 100u);
  EXPECT_EQ(printedTexts(density), (std::vector<std::string>{"Lx", "Ly"}));
  const QJsonArray diagram = run.ops("Picture8");
  // Energy 2 has the single segment of (1, 1), marked in colour 12. Energy 13 = 2² + 3² = 3² + 2²
  // keeps the upper state's colour-9 mark.
  EXPECT_EQ(strokesAt(diagram, 2), (std::vector<Stroke>{{8.5, 11.5, -1, 1}, {8.5, 11.5, 12, 2}}));
  EXPECT_EQ(strokesAt(diagram, 13),
            (std::vector<Stroke>{{6, 9, -1, 1}, {6, 9, 9, 2}, {11, 14, -1, 1}}));
}

TEST(TwoDimScreen, UpperShowAfterALowerOneStartsAfresh) {
  const ScriptRun run = runScript("menu mnubidimensional\n" + show("2", "3") + showLower("4", "4") +
                                  show("2", "3") + "dump\nops Picture7\nops Picture8\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(run.control("Text12")["text"].toString(), "");
  EXPECT_EQ(run.control("Text16")["text"].toString(), "");
  EXPECT_TRUE(run.control("Command6")["enabled"].toBool());
  EXPECT_EQ(run.ops("Picture7").size(), 1);
  // 32 = 4² + 4², the lower state of the earlier lower Show. After the new upper Show only its
  // plain segment remains.
  EXPECT_EQ(strokesAt(run.ops("Picture8"), 32), (std::vector<Stroke>{{8.5, 11.5, -1, 1}}));
}

// Whether some pixel near (x, y) is strongly of the given hue.
bool colourNear(const QImage& image, int x, int y, QColor wanted) {
  // Scans a 7 by 7 pixel window and accepts any pixel whose three channels each lie within 60 of
  // the wanted colour. This allows for antialiasing and for rounding in the coordinate mapping.
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      const QColor c = image.pixelColor(x + dx, y + dy);
      if (std::abs(c.red() - wanted.red()) < 60 && std::abs(c.green() - wanted.green()) < 60 &&
          std::abs(c.blue() - wanted.blue()) < 60) {
        return true;
      }
    }
  }
  return false;
}

TEST(TwoDimScreen, PaintedDiagramShowsTheHighlightedSegments) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string file = dir.filePath("diagram.png").toStdString();
  const ScriptRun run = runScript("menu mnubidimensional\n" + show("1", "2") + showLower("2", "1") +
                                  "save Picture8 " + file + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage image(QString::fromStdString(file));
  ASSERT_EQ(image.size(), QSize(339, 577));
  // x from -5 to 23 over 339 pixels, y from 107 down to -7 over 577.
  const auto column = [](double x) { return static_cast<int>((x + 5) / 28 * 339); };
  const int row = static_cast<int>((107.0 - 5) / 114 * 577);
  // Energy 5 = 1² + 2² = 2² + 1². The test expects blue over the first segment and red over the
  // second.
  EXPECT_TRUE(colourNear(image, column(7.5), row, QColor(0, 0, 255)));
  EXPECT_TRUE(colourNear(image, column(12.5), row, QColor(255, 0, 0)));
  EXPECT_FALSE(colourNear(image, column(10), row, QColor(0, 0, 255)));  // the gap
}

}  // namespace
}  // namespace quellor::e2e
