// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "numbers/reading_rule.h"
#include "numbers/single_precision.h"
#include "onedim/infinite_walls_screen.h"
#include "onedim/infinite_walls_set.h"
#include "onedim/show_protocol.h"
#include "plot/palette.h"
#include "testing/display_list_queries.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

// A row's text boxes with what they are, for the failure report: its entries n, L, m,
// then its echo boxes.
using Boxes = std::vector<std::pair<const char*, TextField*>>;

// Lists the row's three entries and then its two echo boxes, each paired with a name, so a loop
// can check every box and say which one failed.
Boxes boxesOf(const InfiniteWallsRow& row) {
  return {
      {"n", &row.n}, {"L", &row.L}, {"m", &row.m}, {"echo L", &row.echoL}, {"echo m", &row.echoM}};
}

// The screen with its panels at their pixel sizes and every entry holding the single
// blank of a newly opened screen.
struct Screen {
  // Holds the in-memory controls and the panels' display lists. The screen reads its entries from
  // here on each press and draws into these panels.
  MemoryControls ui;
  InfiniteWallsScreen screen;

  // The enum must be named in full, because inside this struct `Screen` means the struct itself.
  Screen() { ui.open(::quellor::Screen::InfiniteWalls); }
  // The screen's controls by their role.
  InfiniteWallsControls c() { return ui.infiniteWalls(); }
  // Types the three upper entries and presses the upper "Show". The controls are fetched again for
  // the press, so it reads what was just typed.
  void upper(const char* n, const char* L, const char* m) {
    const InfiniteWallsControls controls = c();
    controls.upper.n.setText(n);
    controls.upper.L.setText(L);
    controls.upper.m.setText(m);
    screen.showUpper(ui.infiniteWalls());
  }
  // A belongs to the screen, not to a row, so it is set beside the lower row's entries before the
  // lower "Show".
  void lower(const char* n, const char* L, const char* m, const char* A) {
    const InfiniteWallsControls controls = c();
    controls.lower.n.setText(n);
    controls.lower.L.setText(L);
    controls.lower.m.setText(m);
    controls.A.setText(A);
    screen.showLower(ui.infiniteWalls());
  }
  // The panels as drawn: the row's plot and its level panel.
  const DisplayList& plot(Row row) {
    // Names `quellor::Screen` to reach the enum rather than this struct.
    return ui.panel(nameOf(quellor::Screen::InfiniteWalls, row, Role::Plot, ControlKind::Panel));
  }
  const DisplayList& levels(Row row) {
    return ui.panel(nameOf(quellor::Screen::InfiniteWalls, row, Role::Levels, ControlKind::Panel));
  }
  // A panel that dropped any operation would pass the other checks while still drawing an
  // incomplete picture, so each test checks all four panels for this.
  void expectNothingDropped() {
    for (const Row row : {Row::Upper, Row::Lower}) {
      EXPECT_EQ(plot(row).droppedOps(), 0u) << "plot of row " << static_cast<int>(row);
      EXPECT_EQ(levels(row).droppedOps(), 0u) << "levels of row " << static_cast<int>(row);
    }
  }
};

using Printed = PrintedText;

// The coordinate system a panel set last; a failure, and a zero system, when it set none.
PlotOp lastScale(const DisplayList& list) {
  // EXPECT rather than ASSERT lets the calling test go on; it then compares against a zero-valued
  // PlotOp, which fails its own checks.
  const std::vector<PlotOp> scales = scalesOf(list);
  EXPECT_FALSE(scales.empty());
  return scales.empty() ? PlotOp{} : scales.back();
}

// Counts the operations of one kind whose box flag matches; the bool comparison adds 0 or 1. Box
// lines are the shading bars under the density.
std::size_t countOf(const DisplayList& list, OpKind kind, bool box = false) {
  std::size_t count = 0;
  for (const PlotOp& op : list.ops()) {
    count += op.kind == kind && op.box == box;
  }
  return count;
}

// ---- upper "Show" ---------------------------------------------------------------

TEST(InfiniteWallsUpper, WorkedExampleThreeOneOne) {
  Screen s;
  s.upper("3", "1", "1");
  const DisplayList& levels = s.levels(Row::Upper);
  // The upper level scale tops out at the energy of level n + 2. For n = 3, L = m = 1 that is 25
  // pi^2 / 2, about 123.37.
  const float top = toSingle(25 * kInfiniteWallsPi * kInfiniteWallsPi / 2);
  EXPECT_NEAR(top, 123.37f, 0.005f);
  const PlotOp& scale = lastScale(levels);
  EXPECT_EQ(scale.y1, top);
  EXPECT_EQ(scale.x2, 10.0f);
  // The bottom of the scale is set just below zero, as that fixed fraction of the top.
  EXPECT_EQ(scale.y2, toSingle(-0.0769231 * top));

  // Each level at its energy, only its printed value rounded.
  const std::vector<PlotOp> blue = linesOfColor(levels, kLightBlue);
  // n + 1 levels are drawn, and each is at k^2 pi^2 / 2 for k = 1 to 4.
  ASSERT_EQ(blue.size(), 4u);
  const float near[] = {4.93f, 19.74f, 44.41f, 78.96f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(blue[i].y1, toSingle(levelEnergy(i + 1, 1, 1)));
    EXPECT_NEAR(blue[i].y1, near[i], 0.005f);
    EXPECT_EQ(blue[i].y2, blue[i].y1);
    // The upper panel draws its levels from x = 4 to 7; the lower panel draws them one unit to the
    // left.
    EXPECT_EQ(blue[i].x1, 4.0f);
    EXPECT_EQ(blue[i].x2, 7.0f);
  }
  // A single magenta line marks the chosen level n = 3.
  const std::vector<PlotOp> magenta = linesOfColor(levels, kLightMagenta);
  ASSERT_EQ(magenta.size(), 1u);
  EXPECT_EQ(magenta[0].y1, blue[2].y1);

  const std::vector<Printed> value = printsStartingWith(levels, " 44.41");
  ASSERT_EQ(value.size(), 1u);
  EXPECT_EQ(value[0].text, " 44.41 ");
  EXPECT_EQ(value[0].x, 0.0f);
  // The value is printed at x = 0 with a blank on each side, raised by 0.018 of the top above its
  // level.
  EXPECT_EQ(value[0].y, toSingle(levelEnergy(3, 1, 1) + 0.018 * top));

  // The tick is at 0.84 of the top, 0.84 * 123.37 = 103.63, cut down to one decimal as 103.6. It
  // is printed at 0.855 of the top.
  const std::vector<Printed> tick = printsStartingWith(levels, " 103.6");
  ASSERT_EQ(tick.size(), 1u);
  EXPECT_EQ(tick[0].text, " 103.6 ");
  EXPECT_EQ(tick[0].y, toSingle(0.855 * top));
  EXPECT_EQ(printsStartingWith(levels, " E /a.u. ").size(), 1u);

  // every level labelled (n <= 8), level 3 twice over itself
  std::map<std::string, int> labels;
  for (const Printed& p : printsStartingWith(levels, "n=")) {
    ++labels[p.text];
  }
  const std::map<std::string, int> expectedLabels = {
      {"n= 1 ", 1}, {"n= 2 ", 1}, {"n= 3 ", 2}, {"n= 4 ", 1}};
  EXPECT_EQ(labels, expectedLabels);

  // n is written back as a number with a leading blank. L and m keep their typed text, because
  // their values were used as typed.
  EXPECT_EQ(s.c().upper.n.text(), " 3");
  EXPECT_EQ(s.c().upper.L.text(), "1");
  EXPECT_EQ(s.c().upper.m.text(), "1");
  EXPECT_EQ(s.c().upper.echoL.text(), "1");
  EXPECT_EQ(s.c().upper.echoM.text(), "1");
  EXPECT_TRUE(s.c().showLower.isEnabled());
  // The screen is marked busy for the press and cleared at its end.
  EXPECT_EQ(s.ui.busyChanges, (std::vector<bool>{true, false}));
  s.expectNothingDropped();
}

// Blank entries take the defaults n = 1, L = 1, m = 1. The top is then E(3) = 9 pi^2 / 2 = 44.413,
// and the tick is 0.84 * 44.413 = 37.31, shown as 37.3.
TEST(InfiniteWallsUpper, BlankEntriesTakeTheDefaults) {
  Screen s;
  s.upper(" ", " ", " ");
  EXPECT_EQ(s.c().upper.n.text(), "1");
  EXPECT_EQ(s.c().upper.L.text(), " 1");
  EXPECT_EQ(s.c().upper.m.text(), " 1");
  const DisplayList& levels = s.levels(Row::Upper);
  const std::vector<PlotOp> blue = linesOfColor(levels, kLightBlue);
  ASSERT_EQ(blue.size(), 2u);
  EXPECT_EQ(blue[0].y1, toSingle(levelEnergy(1, 1, 1)));
  EXPECT_EQ(blue[1].y1, toSingle(levelEnergy(2, 1, 1)));
  ASSERT_EQ(linesOfColor(levels, kLightMagenta).size(), 1u);
  EXPECT_EQ(linesOfColor(levels, kLightMagenta)[0].y1, blue[0].y1);
  EXPECT_NEAR(lastScale(levels).y1, 44.413f, 0.001f);
  EXPECT_EQ(printsStartingWith(levels, " 37.3").size(), 1u);
  s.expectNothingDropped();
}

TEST(InfiniteWallsUpper, ReadsAndChecksTheUpperSet) {
  // Each case gives the three typed texts, the texts expected in the entries afterwards, the two
  // echoes, and the number of level lines (n + 1). A non-whole n is cut down (2.9 gives 2). L and
  // m are rounded to two decimals, so 0.004 becomes 0.00, which is unusable and replaced by the
  // default. An entry is replaced by its limit only when its rounded value lies above that limit
  // (n 1000, L 20, m 1000000). "&H" texts are read as hexadecimal, so &H10 gives n = 16.
  const struct {
    const char *n, *L, *m;
    const char *nText, *LText, *mText;
    const char *Lecho, *mEcho;
    int levels;
  } cases[] = {
      {"2.9", "1", "1", " 2", "1", "1", "1", "1", 3},
      {"-3", "-1", "0", "1", " 1", " 1", "1", "1", 2},
      {"abc", "0.004", "0.005", "1", " 1", "0.005", "1", "0.01", 2},
      {"  7", "2.345", "1e1", " 7", "2.345", "1e1", "2.35", "10", 8},
      {"0.5", "1.005", "-.5", "1", "1.005", " 1", "1", "1", 2},
      // the upper limits, written back like the defaults
      {"1e30", "1e9", "1e300", " 1000", " 20", " 1000000", "20", "1000000", 1001},
      {"16777216", "8192", "5", " 1000", " 20", "5", "20", "5", 1001},
      // at a limit after rounding the entry stays as typed; just above it is replaced
      {"1001", "20.004", "1000000.004", " 1000", "20.004", "1000000.004", "20", "1000000", 1001},
      {"1000.9", "20.005", "1000000.1", " 1000", " 20", " 1000000", "20", "1000000", 1001},
      {"1000", "20", "1000000", " 1000", "20", "1000000", "20", "1000000", 1001},
      // an echo reads as the value used, in full, however long
      {"1", "19.99", "123.45", " 1", "19.99", "123.45", "19.99", "123.45", 2},
      {"1", "0.01", "99999.99", " 1", "0.01", "99999.99", "0.01", "99999.99", 2},
      {"&H10", "&H2", "1", " 16", "&H2", "1", "2", "1", 17},
  };
  // A fresh screen for each case keeps one case's entries from affecting the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.n) + " | " + c.L + " | " + c.m);
    Screen s;
    s.upper(c.n, c.L, c.m);
    EXPECT_EQ(s.c().upper.n.text(), c.nText);
    EXPECT_EQ(s.c().upper.L.text(), c.LText);
    EXPECT_EQ(s.c().upper.m.text(), c.mText);
    EXPECT_EQ(s.c().upper.echoL.text(), c.Lecho);
    EXPECT_EQ(s.c().upper.echoM.text(), c.mEcho);
    EXPECT_EQ(linesOfColor(s.levels(Row::Upper), kLightBlue).size(), std::size_t(c.levels));
    EXPECT_EQ(linesOfColor(s.levels(Row::Upper), kLightMagenta).size(), 1u);
    s.expectNothingDropped();
  }
}

TEST(InfiniteWallsUpper, LevelLabelsUpToEightLevelsOnlyMarkedBeyond) {
  const struct {
    const char* n;
    std::size_t levels;
    std::size_t labelPrints;
  } cases[] = {{"8", 9, 10}, {"9", 10, 1}, {"1", 2, 3}};
  for (const auto& c : cases) {
    Screen s;
    s.upper(c.n, "1", "1");
    const DisplayList& levels = s.levels(Row::Upper);
    EXPECT_EQ(linesOfColor(levels, kLightBlue).size(), c.levels) << c.n;
    const std::vector<Printed> labels = printsStartingWith(levels, "n=");
    EXPECT_EQ(labels.size(), c.labelPrints) << c.n;
    // Above eight levels, only level n carries a label, printed once.
    if (std::string(c.n) == "9") {
      EXPECT_EQ(labels[0].text, "n= 9 ");
    }
  }
}

TEST(InfiniteWallsUpper, FrameAndLengthLabel) {
  Screen s;
  s.upper("1", "2.345", "1");
  const DisplayList& plot = s.plot(Row::Upper);
  // L typed as 2.345 is used as 2.35.
  const float L = 2.35f;
  const double root = std::sqrt(double(L));
  const PlotOp& scale = lastScale(plot);
  EXPECT_EQ(scale.x1, toSingle(-L / 10.0));
  // The vertical range of ±1.84 / sqrt(L) follows the wavefunction's peak of sqrt(2 / L).
  EXPECT_EQ(scale.y1, toSingle(1.84 / root));
  EXPECT_EQ(scale.x2, toSingle(1.1 * L));
  EXPECT_EQ(scale.y2, toSingle(-1.84 / root));

  const std::vector<Printed> label = printsStartingWith(plot, " 2.35");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].text, " 2.35 ");
  // The length label sits at L / 1.09, just inside the right wall.
  EXPECT_EQ(label[0].x, toSingle(L / 1.09));
  EXPECT_EQ(printsStartingWith(plot, "o").size(), 4u);
  EXPECT_EQ(printsStartingWith(plot, "x").size(), 1u);
  EXPECT_EQ(printsStartingWith(plot, " 0 ").size(), 1u);
  // the walls and the floor in black; the axis outside the box in the curve's colour
  EXPECT_EQ(linesOfColor(plot, kBlack).size(), 7u);
  const std::vector<PlotOp> outside = linesOfColor(plot, kLightBlue);
  ASSERT_EQ(outside.size(), 2u);
  EXPECT_EQ(outside[0].x1, toSingle(-L / 10.0));
  EXPECT_EQ(outside[1].x2, toSingle(1.1 * L));
}

TEST(InfiniteWallsUpper, WavefunctionIsSampledPointByPoint) {
  Screen s;
  s.upper("2", "1", "1");
  const DisplayList& plot = s.plot(Row::Upper);
  std::vector<PlotOp> points;
  for (const PlotOp& op : plot.ops()) {
    if (op.kind == OpKind::Point) {
      points.push_back(op);
    }
  }
  // The curve is drawn one point per sample step over [0, L].
  ASSERT_EQ(points.size(), 3334u);
  float x = 0;
  float highest = 0;
  for (const PlotOp& p : points) {
    // x is summed in float, step by step, as the screen sums it, so each point can be compared
    // exactly. For n = 2 and L = 1 the height is sqrt(2) sin(2 pi x).
    ASSERT_EQ(p.x1, x);
    ASSERT_EQ(p.color, kLightBlue);
    ASSERT_EQ(p.y1, toSingle(std::sqrt(2.0) * std::sin(2 * kInfiniteWallsPi * x)));
    highest = std::max(highest, p.y1);
    x += kSampleStep;
  }
  EXPECT_NEAR(highest, std::sqrt(2.0f), 1e-6f);
}

// A new upper "Show" empties every lower box and A. It also leaves each lower panel holding a
// single Clear, so a stale comparison never remains on screen.
TEST(InfiniteWallsUpper, StartsANewComparison) {
  Screen s;
  s.upper("3", "1", "1");
  s.lower("1", "2", "1", "0.5");
  ASSERT_GT(s.plot(Row::Lower).ops().size(), 1u);
  s.upper("2", "1", "1");
  for (const auto& [what, box] : boxesOf(s.c().lower)) {
    EXPECT_EQ(box->text(), "") << "lower " << what;
  }
  EXPECT_EQ(s.c().A.text(), "") << "A";
  for (const DisplayList* panel : {&s.plot(Row::Lower), &s.levels(Row::Lower)}) {
    ASSERT_EQ(panel->ops().size(), 1u);
    EXPECT_EQ(panel->ops()[0].kind, OpKind::Clear);
  }
}

TEST(InfiniteWallsUpper, HugeTextsInEveryEntryStayWithinTheLimits) {
  Screen s;
  // Texts of 10000 characters: a long decimal, a long hexadecimal, and an exponent of 10000
  // digits. Each must end at its limit rather than overflow.
  const std::string digits(10000, '9');
  const std::string hex = "&H" + std::string(9998, 'F');
  s.c().upper.n.setText(digits);
  s.c().upper.L.setText(hex);
  s.c().upper.m.setText("1e" + digits);
  s.screen.showUpper(s.ui.infiniteWalls());
  EXPECT_EQ(s.c().upper.n.text(), " 1000");
  EXPECT_EQ(s.c().upper.L.text(), " 20");
  EXPECT_EQ(s.c().upper.m.text(), " 1000000");
  EXPECT_EQ(linesOfColor(s.levels(Row::Upper), kLightBlue).size(), 1001u);
  s.expectNothingDropped();
}

// ---- lower "Show" ---------------------------------------------------------------

TEST(InfiniteWallsLower, IntervalProbabilityTexts) {
  // The values follow from P = A/L - sin(2 n pi A/L) / (2 n pi). For n = 1, A = 0.25 this is 0.25
  // - 1/(2 pi) = 0.0908, shown as 9.08%. A above L counts as L, and A below 0 as 0. "2,5" is read
  // as 2. The A box is written back without its leading zero, as " .5".
  const struct {
    const char *n, *L, *A;
    const char* percent;
    const char* AText;
  } cases[] = {
      {"1", "1", "0.5", "50.00%", " .5"},
      {"1", "1", "0.25", "9.08%", " .25"},
      {"2", "1", "0.3", "34.68%", " .3"},
      {"1", "1", "1", "100.00%", " 1"},
      {"1", "1", "0", "0.00%", " 0"},
      {"1", "1", "1.7", "100.00%", " 1.7"},
      {"1", "1", "-0.3", "0.00%", "0"},
      {"1", "1", " ", "0.00%", " 0"},
      {"5", "2", "1", "50.00%", " 1"},
      {"7", "3", "1.5", "50.00%", " 1.5"},
      // A is rounded to .13 before P is formed (.125 would give 8.75%)
      {"3", "1", "0.125", "9.62%", " .13"},
      {"1", "1", "2,5", "100.00%", " 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.n) + " | " + c.L + " | " + c.A);
    Screen s;
    s.upper("3", "1", "1");
    s.lower(c.n, c.L, "1", c.A);
    const std::vector<Printed> p = printsStartingWith(s.plot(Row::Lower), "P(x < A )=");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].text, std::string("P(x < A )=") + c.percent);
    const float L = toSingle(readNumber(c.L));
    // The text is placed at 0.4 L across and 2.2 / L up, both taken from the row's L.
    EXPECT_EQ(p[0].x, toSingle(0.4 * L));
    EXPECT_EQ(p[0].y, toSingle(2.2 / L));
    EXPECT_EQ(s.c().A.text(), c.AText);
    s.expectNothingDropped();
  }
}

TEST(InfiniteWallsLower, ShadingFillsUnderTheDensityUpToA) {
  const struct {
    const char* A;
    float end;
  } cases[] = {{"0.5", 0.5f}, {"1.7", 1.0f}, {"0", 0.0f}, {"-1", 0.0f}};
  for (const auto& c : cases) {
    Screen s;
    s.upper("1", "1", "1");
    s.lower("2", "1", "1", c.A);
    const DisplayList& plot = s.plot(Row::Lower);
    // forEachSample returns how many samples lie in [0, end]. One shading bar is expected per
    // sample, with end = A clamped to [0, L].
    const long expected = forEachSample(0, c.end, [](float) {});
    EXPECT_EQ(countOf(plot, OpKind::Line, true), std::size_t(expected)) << c.A;
    float x = 0;
    for (const PlotOp& op : plot.ops()) {
      if (op.kind != OpKind::Line || !op.box) {
        continue;
      }
      // Each bar spans one step and reaches from 0 up to the density 2 sin^2(2 pi x) at its left
      // end.
      const double sine = std::sin(2 * kInfiniteWallsPi * x);
      ASSERT_EQ(op.color, kLightRed);
      ASSERT_EQ(op.x1, x);
      ASSERT_EQ(op.y1, toSingle(2 * sine * sine));
      ASSERT_EQ(op.x2, x + kSampleStep);
      ASSERT_EQ(op.y2, 0.0f);
      x += kSampleStep;
    }
    // The wavefunction points are drawn as well, whatever A is.
    EXPECT_EQ(countOf(plot, OpKind::Point), 3334u);
  }
}

TEST(InfiniteWallsLower, NineLevelsBelowTheUpperTop) {
  Screen s;
  s.upper("3", "1", "1");
  s.lower("1", "2", "1", "0.5");
  const DisplayList& levels = s.levels(Row::Lower);
  // The lower panel reuses the upper top, E(5, 1, 1) = 123.37. Lower levels with L = 2 lie at k^2
  // pi^2 / 8: 1.23 for k = 1 and 99.93 for k = 9.
  const float top = lastScale(s.levels(Row::Upper)).y1;
  EXPECT_EQ(lastScale(levels).y1, top);
  const std::vector<PlotOp> blue = linesOfColor(levels, kLightBlue);
  ASSERT_EQ(blue.size(), 9u);
  EXPECT_NEAR(blue.front().y1, 1.23f, 0.005f);
  EXPECT_NEAR(blue.back().y1, 99.93f, 0.005f);
  for (std::size_t k = 1; k <= blue.size(); ++k) {
    EXPECT_EQ(blue[k - 1].y1, toSingle(levelEnergy(double(k), 1, 2)));
    EXPECT_EQ(blue[k - 1].x1, 3.0f);
    EXPECT_EQ(blue[k - 1].x2, 6.0f);
    EXPECT_LT(blue[k - 1].y1, top);
  }
  // level 10 lies exactly at the top and is not drawn
  EXPECT_EQ(toSingle(levelEnergy(10, 1, 2)), top);
  ASSERT_EQ(linesOfColor(levels, kLightMagenta).size(), 1u);
  // The ten prints are nine level labels plus a second label for level 1.
  EXPECT_EQ(printsStartingWith(levels, "n=").size(), 10u);
  EXPECT_EQ(printsOf(levels).size(), 10u);  // no axis, value or caption here
  EXPECT_EQ(s.c().lower.echoL.text(), "2");
  EXPECT_EQ(s.c().lower.echoM.text(), "1");
  EXPECT_EQ(s.ui.busyChanges, (std::vector<bool>{true, false, true, false}));
  s.expectNothingDropped();
}

TEST(InfiniteWallsLower, LevelsAtOrAboveTheTopAreNotDrawn) {
  const struct {
    const char *n, *L, *m;
    // Against the top 9 pi^2 / 2 = 44.41: with L = 0.33, level 1 is already above it. With L = 4,
    // levels lie at k^2 pi^2 / 32, so k = 12 reaches the top and 11 levels remain.
    std::size_t blue, magenta, labels;
  } cases[] = {
      // level 1 already at the top: nothing but the scale
      {"1", "0.33", "1", 0, 0, 0},
      // level n = 5 above the top: levels 1 and 2 only (level 3 equals the top), none marked
      {"5", "1", "1", 2, 0, 2},
      // n above 8: only level n carries a label
      {"9", "4", "1", 11, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.n) + " | " + c.L);
    Screen s;
    s.upper("1", "1", "1");
    s.lower(c.n, c.L, c.m, "0");
    const DisplayList& levels = s.levels(Row::Lower);
    EXPECT_EQ(linesOfColor(levels, kLightBlue).size(), c.blue);
    EXPECT_EQ(linesOfColor(levels, kLightMagenta).size(), c.magenta);
    EXPECT_EQ(printsStartingWith(levels, "n=").size(), c.labels);
  }
}

TEST(InfiniteWallsLower, ScaleFollowsAnEditedUpperEntry) {
  Screen s;
  s.upper("3", "1", "1");
  const std::vector<PlotOp> upperBefore = s.levels(Row::Upper).ops();
  s.c().upper.L.setText("2");
  s.lower("1", "1", "1", "0.5");
  // The lower scale is read from the upper entries as they stand now, giving E(5, 1, 2). The upper
  // panel keeps what it drew before.
  EXPECT_EQ(lastScale(s.levels(Row::Lower)).y1, toSingle(levelEnergy(5, 1, 2)));
  EXPECT_EQ(s.levels(Row::Upper).ops().size(), upperBefore.size());
  EXPECT_EQ(lastScale(s.levels(Row::Upper)).y1, toSingle(levelEnergy(5, 1, 1)));
}

// Upper entries edited after the upper "Show" are read and checked as that "Show" would
// read them: the lower scale is the one an upper "Show" of those entries draws, also
// where an entry no longer holds a usable value.
TEST(InfiniteWallsLower, EditedUpperEntriesGiveTheScaleAnUpperShowWouldDraw) {
  const struct {
    // Each case leaves the upper entries blank, zero, negative, tiny, huge or needing rounding.
    // The result is compared with a fresh screen whose upper "Show" reads the same texts.
    const char *n, *L, *m;
  } cases[] = {
      {"3", "", "1"},     {"3", "1", "0"},           {"3", "-1", "-1"},   {"-2", "1", "1"},
      {"3", "1", "-1"},   {"3", "1e-30", "1"},       {"3", "1e300", "1"}, {"1e300", "1", "1"},
      {"3", "1", "1e39"}, {"2.9", "0.015", "3.333"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.n) + " | " + c.L + " | " + c.m);
    Screen s;
    s.upper("3", "1", "1");
    s.c().upper.n.setText(c.n);
    s.c().upper.L.setText(c.L);
    s.c().upper.m.setText(c.m);
    s.lower("1", "2", "1", "0.5");
    Screen fresh;
    fresh.upper(c.n, c.L, c.m);
    const float top = lastScale(fresh.levels(Row::Upper)).y1;
    const PlotOp& scale = lastScale(s.levels(Row::Lower));
    EXPECT_EQ(scale.y1, top);
    EXPECT_EQ(scale.y2, toSingle(-0.0769231 * top));
    s.expectNothingDropped();
  }
}

TEST(InfiniteWallsLower, WithoutAnyUpperShowTheDefaultScaleIsUsed) {
  // Without any upper press, the scale comes from the default set n = L = m = 1, and a blank A is
  // written back as " 0".
  Screen s;
  s.lower(" ", " ", " ", " ");
  EXPECT_EQ(lastScale(s.levels(Row::Lower)).y1, topEnergy(InfiniteWallsSet{1, 1, 1}));
  EXPECT_EQ(linesOfColor(s.levels(Row::Lower), kLightBlue).size(), 2u);
  EXPECT_EQ(s.c().lower.n.text(), "1");
  EXPECT_EQ(s.c().A.text(), " 0");
  s.expectNothingDropped();
}

TEST(InfiniteWallsLower, RepeatedPressGivesTheSameDrawing) {
  Screen s;
  s.upper("3", "1", "1");
  s.lower("2", "1", "1", "0.25");
  EXPECT_EQ(s.c().A.text(), " .25");
  const std::vector<PlotOp> first2 = s.plot(Row::Lower).ops();
  const std::vector<PlotOp> first4 = s.levels(Row::Lower).ops();
  // Typing A differently but with the same value must redraw the same points, and the box is
  // rewritten as " .25" again.
  s.c().A.setText("0.250");
  s.screen.showLower(s.ui.infiniteWalls());
  EXPECT_EQ(s.c().A.text(), " .25");
  const std::vector<PlotOp>& second2 = s.plot(Row::Lower).ops();
  ASSERT_EQ(second2.size(), first2.size());
  for (std::size_t i = 0; i < first2.size(); ++i) {
    ASSERT_EQ(second2[i].x1, first2[i].x1) << i;
    ASSERT_EQ(second2[i].y1, first2[i].y1) << i;
  }
  EXPECT_EQ(s.levels(Row::Lower).ops().size(), first4.size());
  // the buttons are left alone
  EXPECT_TRUE(s.c().showLower.isEnabled());
}

TEST(InfiniteWallsLower, LimitsApplyToTheLowerSetAndAFollowsL) {
  Screen s;
  s.upper("1", "1", "1");
  // The lower entries clamp to their limits, while A keeps its own text, " 1E+09". For the shading
  // and P, A is taken as L = 20, so shading covers [0, 20] and P is 100%.
  s.lower("1e9", "1e9", "1e9", "1e9");
  EXPECT_EQ(s.c().lower.n.text(), " 1000");
  EXPECT_EQ(s.c().lower.L.text(), " 20");
  EXPECT_EQ(s.c().lower.m.text(), " 1000000");
  EXPECT_EQ(s.c().A.text(), " 1E+09");
  const DisplayList& plot = s.plot(Row::Lower);
  EXPECT_EQ(countOf(plot, OpKind::Line, true), std::size_t(forEachSample(0, 20, [](float) {})));
  EXPECT_EQ(printsStartingWith(plot, "P(x < A )=")[0].text, "P(x < A )=100.00%");
  s.expectNothingDropped();
}

}  // namespace
}  // namespace quellor
