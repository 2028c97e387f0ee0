// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "numbers/single_precision.h"
#include "plot/palette.h"
#include "testing/display_list_queries.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

// A row's text boxes with what they are, for the failure report.
using Boxes = std::vector<std::pair<const char*, TextField*>>;

// The four boxes the user types into, in the order n, L, m, U.
Boxes entriesOf(const StepWallRow& row) {
  return {{"n", &row.level}, {"L", &row.L}, {"m", &row.m}, {"U", &row.U}};
}
// The three boxes that copy L, m and U of the last successful press, written without a leading
// space.
Boxes echoesOf(const StepWallRow& row) {
  return {{"echo L", &row.echoL}, {"echo m", &row.echoM}, {"echo U", &row.echoU}};
}
// All seven boxes of a row, used to check that a whole row is emptied.
Boxes boxesOf(const StepWallRow& row) {
  Boxes boxes = entriesOf(row);
  for (const auto& echo : echoesOf(row)) {
    boxes.push_back(echo);
  }
  return boxes;
}

// The window with the finite-wall panels at their pixel sizes, the screen opened as the
// window opens it.
struct Window {
  MemoryControls ui;
  StepWallScreen screen;
  // Opens the finite-wall screen the way the window does, so the panels have their sizes before
  // any press.
  Window() { ui.open(Screen::FiniteWall); }
  // The screen's controls by their role.
  StepWallControls c() { return ui.stepWall(); }
  // Types the four upper entries, then performs the upper press, which reads the controls back
  // from ui.
  void upper(const char* n, const char* L, const char* m, const char* U) {
    type(c().upper, n, L, m, U);
    screen.showUpper(ui.stepWall());
  }
  // Same for the lower row; the lower press also takes its vertical scale from the upper U entry.
  void lower(const char* n, const char* L, const char* m, const char* U) {
    type(c().lower, n, L, m, U);
    screen.showLower(ui.stepWall());
  }
  static void type(const StepWallRow& row, const char* n, const char* L, const char* m,
                   const char* U) {
    row.level.setText(n);
    row.L.setText(L);
    row.m.setText(m);
    row.U.setText(U);
  }
  // The panels as drawn: the row's plot and its level panel.
  DisplayList& plot(Row row) {
    return ui.panel(nameOf(Screen::FiniteWall, row, Role::Plot, ControlKind::Panel));
  }
  DisplayList& levels(Row row) {
    return ui.panel(nameOf(Screen::FiniteWall, row, Role::Levels, ControlKind::Panel));
  }
  // The order is upper plot, lower plot, upper levels, lower levels; failure messages report the
  // index.
  std::vector<DisplayList*> panels() {
    return {&plot(Row::Upper), &plot(Row::Lower), &levels(Row::Upper), &levels(Row::Lower)};
  }
};

using PrintAt = PrintedText;

// Requires exactly one scale call. x is compared exactly, and y with a float tolerance because it
// is derived from U. For example, U = 4 gives 1.2U = 4.8 at the top and -0.1U = -0.4 at the
// bottom.
void expectScale(const DisplayList& list, float x1, float y1, float x2, float y2) {
  const std::vector<PlotOp> scales = scalesOf(list);
  ASSERT_EQ(scales.size(), 1u);
  EXPECT_EQ(scales[0].x1, x1);
  EXPECT_FLOAT_EQ(scales[0].y1, y1);
  EXPECT_EQ(scales[0].x2, x2);
  EXPECT_FLOAT_EQ(scales[0].y2, y2);
}

// A dropped op means a panel did not keep an operation the screen sent, so every test that draws
// ends by checking for zero.
void expectNothingDropped(Window& w) {
  const std::vector<DisplayList*> panels = w.panels();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    EXPECT_EQ(panels[i]->droppedOps(), 0u) << "panel " << i;
  }
}

// Worked example with L = 1, m = 1, U = 4, n = 1. Two lower boxes are filled beforehand to show
// that an upper press empties the lower row.
TEST(StepWallScreen, UpperPressOfTheWorkedExample) {
  Window w;
  w.c().lower.L.setText("3");
  w.c().lower.echoM.setText("9");
  w.upper("1", "1", "1", "4");

  EXPECT_EQ(w.c().upper.level.text(), " 1");
  // L comes back bare because 1 is the minimum length.
  EXPECT_EQ(w.c().upper.L.text(), "1");
  EXPECT_EQ(w.c().upper.m.text(), " 1");
  EXPECT_EQ(w.c().upper.U.text(), " 4");
  EXPECT_EQ(w.c().upper.echoL.text(), "1");
  EXPECT_EQ(w.c().upper.echoM.text(), "1");
  EXPECT_EQ(w.c().upper.echoU.text(), "4");
  for (const auto& [what, box] : boxesOf(w.c().lower)) {
    EXPECT_EQ(box->text(), "") << "lower " << what;
  }
  EXPECT_TRUE(w.c().showLower.isEnabled());
  // The busy state is set once and cleared once per press.
  EXPECT_EQ(w.ui.busyChanges, (std::vector<bool>{true, false}));
  EXPECT_TRUE(w.ui.messages.shown.empty());
  EXPECT_TRUE(isBlank(w.plot(Row::Lower)));
  EXPECT_TRUE(isBlank(w.levels(Row::Lower)));

  const DisplayList& levels = w.levels(Row::Upper);
  expectScale(levels, 0, 4.8f, 10, -0.4f);
  // A light blue line is drawn for every bound level and a light magenta line for the chosen one;
  // this box has a single level.
  const auto blue = opsOf(levels, OpKind::Line, kLightBlue);
  const auto magenta = opsOf(levels, OpKind::Line, kLightMagenta);
  ASSERT_EQ(blue.size(), 1u);
  ASSERT_EQ(magenta.size(), 1u);
  // The level at its energy, 2.4911946 (an exact solution computed apart); only the
  // printed value is rounded.
  const float level = toSingle(2.49119456113);
  for (const PlotOp& op : {blue[0], magenta[0]}) {
    EXPECT_EQ(op.x1, 4);
    EXPECT_EQ(op.x2, 7);
    EXPECT_FLOAT_EQ(op.y1, level);
    EXPECT_EQ(op.y2, op.y1);
  }
  // Labels sit 0.02U above the level, here 0.02 × 4 = 0.08.
  const float labelY = toSingle(2.49119456113 + 0.08);
  // From left to right: the zero tick, the axis title, U at 4 + 0.08, the level value at x 0.2 and
  // the level number at x 7.5.
  const std::vector<PrintAt> expected = {
      {0.4f, 0.08f, " 0 "},     {1.6f, 4.6f, "E /a.u."}, {0.2f, 4.08f, " 4 "},
      {0.2f, labelY, " 2.49 "}, {7.5f, labelY, "n= 1 "},
  };
  const std::vector<PrintAt> printed = printsOf(levels);
  ASSERT_EQ(printed.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(printed[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(printed[i].y, expected[i].y) << i;
    EXPECT_EQ(printed[i].text, expected[i].text) << i;
  }
  // The axis reaches 1.1*U, with ticks at 0, U and the chosen level.
  const auto black = opsOf(levels, OpKind::Line, kBlack);
  ASSERT_EQ(black.size(), 6u);
  EXPECT_FLOAT_EQ(black[0].y2, 4.4f);
  EXPECT_FLOAT_EQ(black[5].y1, level);

  const std::vector<PrintAt> plotTexts = printsOf(w.plot(Row::Upper));
  ASSERT_FALSE(plotTexts.empty());
  // The tunnelling percentage is always the last text on the plot panel.
  EXPECT_EQ(plotTexts.back(), (PrintAt{2.5f, 5.5f, "P(tunneling)=22.75%"}));
  expectNothingDropped(w);
}

// With L = 2.5 and U = 1 the frame is easy to read. The plot scale is fixed at x -0.6 to 7 and y 6
// to -1, whatever L and U are.
TEST(StepWallScreen, FrameOfThePlotPanel) {
  Window w;
  w.upper("1", "2.5", "1", "1");
  const DisplayList& plot = w.plot(Row::Upper);
  expectScale(plot, -0.6f, 6, 7, -1);

  struct Line {
    float x1, y1, x2, y2;
    LineStyle style;
  };
  // Pieces in order: y axis with arrowhead, floor of the box to L, wall up to U, a dotted line at
  // height U over the box, the step top from L to 6.5, and the x arrowhead.
  const Line frame[] = {
      {0, 0, 0, 5.5f, LineStyle::Solid},        {0, 5.5f, -0.15f, 5.2f, LineStyle::Solid},
      {0, 5.5f, 0.15f, 5.2f, LineStyle::Solid}, {0, 0, 2.5f, 0, LineStyle::Solid},
      {2.5f, 0, 2.5f, 1, LineStyle::Solid},     {0, 1, 2.5f, 1, LineStyle::Dot},
      {2.5f, 1, 6.5f, 1, LineStyle::Solid},     {6.5f, 1, 6.3f, 1.2f, LineStyle::Solid},
      {6.5f, 1, 6.3f, 0.8f, LineStyle::Solid},
  };
  const auto lines = opsOf(plot, OpKind::Line, -1);
  ASSERT_EQ(lines.size(), std::size(frame));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_FLOAT_EQ(lines[i].x1, frame[i].x1) << i;
    EXPECT_FLOAT_EQ(lines[i].y1, frame[i].y1) << i;
    EXPECT_FLOAT_EQ(lines[i].x2, frame[i].x2) << i;
    EXPECT_FLOAT_EQ(lines[i].y2, frame[i].y2) << i;
    EXPECT_EQ(lines[i].style, frame[i].style) << i;
    EXPECT_FALSE(lines[i].box) << i;
  }
  const std::vector<PrintAt> texts = printsOf(plot);
  // Labels for the origin, the y axis, L at L - 0.15, U at U + 0.25 on the left edge, and x.
  const std::vector<PrintAt> expected = {
      {-0.15f, -0.2f, " 0 "},  {0.15f, 5.8f, "o"},    {0.23f, 5.8f, "o"},
      {2.35f, -0.2f, " 2.5 "}, {-0.6f, 1.25f, " 1 "}, {6, 0, "x"},
  };
  // The one extra text is the tunnelling percentage, which the other tests check.
  ASSERT_EQ(texts.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(texts[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(texts[i].y, expected[i].y) << i;
    EXPECT_EQ(texts[i].text, expected[i].text) << i;
  }
}

// Points every 0.0003 from the wall to L inside, from L to the end of the tail under
// the step, and one shading box one step wide under each tail point.
TEST(StepWallScreen, ProfileAndShadedTail) {
  struct Case {
    bool upper;
    float tailEnd;
  };
  // An upper press draws the tail to x = 6.5 and a lower press to 6.7.
  for (const Case c : {Case{true, 6.5f}, Case{false, 6.7f}}) {
    Window w;
    w.upper("1", "1", "1", "4");
    if (!c.upper) {
      w.lower("1", "1", "1", "4");
    }
    const DisplayList& plot = w.plot(c.upper ? Row::Upper : Row::Lower);
    const auto points = opsOf(plot, OpKind::Point, kLightRed);
    const auto lines = opsOf(plot, OpKind::Line, kLightRed);
    ASSERT_FALSE(lines.empty());
    // The first light red line is the zero profile outside the wall, from -0.6 to 0.
    EXPECT_EQ(lines[0].x1, -0.6f);
    EXPECT_EQ(lines[0].x2, 0);
    EXPECT_FALSE(lines[0].box);

    // The tail starts with the last point drawn at x = L.
    std::size_t tailStart = points.size();
    // The loop keeps overwriting tailStart, so the tail begins at the last point found at x = L,
    // not the first.
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (points[i].x1 == 1) {
        tailStart = i;
      }
    }
    ASSERT_LT(tailStart, points.size());
    const std::vector<PlotOp> inside(points.begin(), points.begin() + static_cast<long>(tailStart));
    const std::vector<PlotOp> tail(points.begin() + static_cast<long>(tailStart), points.end());
    std::vector<PlotOp> boxes;
    for (const PlotOp& l : lines) {
      if (l.box) {
        boxes.push_back(l);
      }
    }
    // The box from 0 to 1 in steps of 0.0003 holds about 1 / 0.0003 ≈ 3333 points.
    ASSERT_GE(inside.size(), 3333u);
    EXPECT_EQ(inside.front().x1, 0);
    EXPECT_EQ(inside.front().y1, 0);
    EXPECT_LE(inside.back().x1, 1);
    // The inside piece ends less than one step short of L.
    EXPECT_GT(inside.back().x1 + 0.0003f, 1);
    EXPECT_EQ(tail.front().x1, 1);
    EXPECT_LE(tail.back().x1, c.tailEnd);
    EXPECT_GT(tail.back().x1 + 0.0003f, c.tailEnd);
    float highest = 0;
    for (const PlotOp& p : inside) {
      highest = std::max(highest, p.y1);
    }
    // The profile is scaled so that its peak inside the box is 0.9.
    EXPECT_NEAR(highest, 0.9f, 1e-6);
    // The two pieces meet at x = L.
    EXPECT_NEAR(tail.front().y1, inside.back().y1, 0.002);

    ASSERT_EQ(boxes.size(), tail.size());
    // Only every 97th box is checked, which keeps failure output short while still sampling the
    // whole tail.
    for (std::size_t i = 0; i < boxes.size(); i += 97) {
      EXPECT_EQ(boxes[i].x1, tail[i].x1);
      EXPECT_EQ(boxes[i].y1, tail[i].y1);
      EXPECT_NEAR(boxes[i].x2 - boxes[i].x1, 0.0003f, 1e-6);
      EXPECT_EQ(boxes[i].y2, 0);
    }
    expectNothingDropped(w);
  }
}

// L = 5, m = 1, U = 4 has five levels, and n = 3 picks the third.
TEST(StepWallScreen, LevelsOfTheWideBox) {
  Window w;
  w.upper("3", "5", "1", "4");
  const DisplayList& levels = w.levels(Row::Upper);
  const auto blue = opsOf(levels, OpKind::Line, kLightBlue);
  // The exact levels, computed apart; the fifth lies 9.2e-5 below U and is drawn below it.
  const double exact[] = {0.172014982524, 0.685909398261, 1.53371299731, 2.69307232748,
                          3.99990763328};
  ASSERT_EQ(blue.size(), std::size(exact));
  for (std::size_t i = 0; i < blue.size(); ++i) {
    EXPECT_FLOAT_EQ(blue[i].y1, toSingle(exact[i])) << i;
  }
  // The fifth level stays below U even though it lies only 9.2e-5 under it.
  EXPECT_LT(blue[4].y1, 4.0f);
  const auto magenta = opsOf(levels, OpKind::Line, kLightMagenta);
  ASSERT_EQ(magenta.size(), 1u);
  EXPECT_FLOAT_EQ(magenta[0].y1, toSingle(exact[2]));
  const std::vector<PrintAt> texts = printsOf(levels);
  const auto value =
      std::find_if(texts.begin(), texts.end(), [](const PrintAt& p) { return p.text == " 1.53 "; });
  ASSERT_NE(value, texts.end());
  // The value label sits at x 0.2 and 0.08 (0.02 × 4) above its level.
  EXPECT_EQ(value->x, 0.2f);
  EXPECT_FLOAT_EQ(value->y, toSingle(exact[2] + 0.08));
  EXPECT_EQ(printsOf(w.plot(Row::Upper)).back().text, "P(tunneling)=3.17%");
}

// The box holds only five levels, so n = 7 falls to the highest, which is written back as " 5".
TEST(StepWallScreen, RequestedLevelAboveTheCountShowsTheHighest) {
  Window w;
  w.upper("7", "5", "1", "4");
  EXPECT_EQ(w.c().upper.level.text(), " 5");
  const auto magenta = opsOf(w.levels(Row::Upper), OpKind::Line, kLightMagenta);
  ASSERT_EQ(magenta.size(), 1u);
  EXPECT_FLOAT_EQ(magenta[0].y1, toSingle(3.99990763328));
}

// A level below 0.005 is drawn at its height above the zero tick and printed with two
// significant digits (0.0034897, an exact solution computed apart), not as 0.
TEST(StepWallScreen, SmallLevelIsDrawnAboveZeroAndPrintedWithItsDigits) {
  Window w;
  w.upper("1", "5", "50", "0.1");
  const DisplayList& levels = w.levels(Row::Upper);
  EXPECT_EQ(opsOf(levels, OpKind::Line, kLightBlue).size(), 5u);
  const auto magenta = opsOf(levels, OpKind::Line, kLightMagenta);
  ASSERT_EQ(magenta.size(), 1u);
  EXPECT_FLOAT_EQ(magenta[0].y1, toSingle(0.00348969378253));
  const std::vector<PrintAt> texts = printsOf(levels);
  const auto value = std::find_if(texts.begin(), texts.end(),
                                  [](const PrintAt& p) { return p.text == " .0035 "; });
  ASSERT_NE(value, texts.end());
  // The label offset here is 0.02 × U = 0.02 × 0.1 = 0.002.
  EXPECT_FLOAT_EQ(value->y, toSingle(0.00348969378253 + 0.02 * 0.1f));
}

TEST(StepWallScreen, NoBoundStateWarnsAndEmptiesTheUpperSet) {
  struct Case {
    const char* entries[4];
  };
  // The blank case reads as the defaults, with U = 0.1; the second case asks for n = 2 under U =
  // 0.5.
  const Case cases[] = {{{" ", " ", " ", " "}}, {{"2", "1", "1", "0.5"}}};
  for (const Case& c : cases) {
    Window w;
    // The echoes are filled beforehand to show that a warned press leaves them as they were.
    w.c().upper.echoL.setText("old L");
    w.c().upper.echoU.setText("old U");
    w.upper(c.entries[0], c.entries[1], c.entries[2], c.entries[3]);
    ASSERT_EQ(w.ui.messages.shown.size(), 1u);
    EXPECT_EQ(w.ui.messages.shown[0].prompt,
              "There are no bound states (E<U) under these conditions");
    EXPECT_EQ(w.ui.messages.shown[0].title, "WARNING");
    EXPECT_EQ(w.ui.messages.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(w.ui.messages.shown[0].buttons, PromptButtons::Ok);
    const std::vector<DisplayList*> panels = w.panels();
    for (std::size_t i = 0; i < panels.size(); ++i) {
      EXPECT_TRUE(isBlank(*panels[i])) << "panel " << i;
    }
    for (const auto& [what, box] : entriesOf(w.c().upper)) {
      EXPECT_EQ(box->text(), "") << "upper " << what;
    }
    EXPECT_EQ(w.c().upper.echoL.text(), "old L");
    EXPECT_EQ(w.c().upper.echoU.text(), "old U");
    // The lower button stays enabled after the warning.
    EXPECT_TRUE(w.c().showLower.isEnabled());
    EXPECT_EQ(w.ui.busyChanges, (std::vector<bool>{true, false}));
  }
}

// Lower L = 2, m = 1, U = 1 has the same m·L²·U as the upper 1, 1, 4, so its level is a quarter of
// the upper one and P is the same 22.75%.
TEST(StepWallScreen, LowerPressDrawsItsLevelsOnTheUpperScale) {
  Window w;
  w.upper("1", "1", "1", "4");
  const std::size_t upperPlotOps = w.plot(Row::Upper).ops().size();
  const std::size_t upperLevelOps = w.levels(Row::Upper).ops().size();
  w.ui.busyChanges.clear();
  w.lower("1", "2", "1", "1");

  EXPECT_EQ(w.c().lower.level.text(), " 1");
  EXPECT_EQ(w.c().lower.L.text(), " 2");
  EXPECT_EQ(w.c().lower.m.text(), " 1");
  EXPECT_EQ(w.c().lower.U.text(), " 1");
  EXPECT_EQ(w.c().lower.echoL.text(), "2");
  EXPECT_EQ(w.c().lower.echoM.text(), "1");
  EXPECT_EQ(w.c().lower.echoU.text(), "1");
  EXPECT_EQ(w.ui.busyChanges, (std::vector<bool>{true, false}));
  // The lower press adds nothing to the upper panels.
  EXPECT_EQ(w.plot(Row::Upper).ops().size(), upperPlotOps);
  EXPECT_EQ(w.levels(Row::Upper).ops().size(), upperLevelOps);
  EXPECT_EQ(w.c().upper.U.text(), " 4");

  const DisplayList& levels = w.levels(Row::Lower);
  // The lower levels use the upper scale, 1.2 × 4 = 4.8.
  expectScale(levels, 0, 4.8f, 10, -0.4f);
  const auto blue = opsOf(levels, OpKind::Line, kLightBlue);
  const auto magenta = opsOf(levels, OpKind::Line, kLightMagenta);
  ASSERT_EQ(blue.size(), 1u);
  ASSERT_EQ(magenta.size(), 1u);
  const float level = toSingle(0.622798640282);
  EXPECT_FLOAT_EQ(blue[0].y1, level);
  EXPECT_EQ(magenta[0].y1, blue[0].y1);
  // The lower levels panel has no axis or ticks, and its only text is the level number, 0.02 × 1
  // above the level.
  EXPECT_TRUE(opsOf(levels, OpKind::Line, kBlack).empty());
  const std::vector<PrintAt> texts = printsOf(levels);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].x, 7.5f);
  EXPECT_FLOAT_EQ(texts[0].y, toSingle(0.622798640282 + 0.02));
  EXPECT_EQ(texts[0].text, "n= 1 ");

  EXPECT_EQ(printsOf(w.plot(Row::Lower)).back(), (PrintAt{2.5f, 5.5f, "P(tunneling)=22.75%"}));
  expectNothingDropped(w);
}

// The lower scale follows the upper U entry as it reads at the lower press; where it
// reads as no usable height the U of the last upper press stands in.
TEST(StepWallScreen, LowerScaleFollowsTheUpperEntry) {
  struct Case {
    const char* upperEntryAtLowerPress;
    float top;
  };
  // The upper entry is rounded to two decimals but not held at 4 (so 9 gives 9). Zero, empty,
  // negative, 1e300 and 0.004 (which rounds to 0) fall back to the 4 of the last upper press;
  // 0.005 rounds to 0.01.
  const Case cases[] = {{" 4", 4}, {"2", 2},  {"9", 9},     {"2.345", 2.35f}, {"0", 4},
                        {"", 4},   {"-3", 4}, {"1e300", 4}, {"0.004", 4},     {"0.005", 0.01f}};
  for (const Case& c : cases) {
    Window w;
    w.upper("1", "1", "1", "4");
    w.c().upper.U.setText(c.upperEntryAtLowerPress);
    w.lower("1", "2", "1", "1");
    expectScale(w.levels(Row::Lower), 0, toSingle(1.2 * c.top), 10, toSingle(-0.1 * c.top));
    // The lower press reads the upper entry but does not rewrite it.
    EXPECT_EQ(w.c().upper.U.text(), c.upperEntryAtLowerPress);
    expectScale(w.levels(Row::Upper), 0, 4.8f, 10, -0.4f);
    expectNothingDropped(w);
  }
}

// After an upper press that found no level the upper entries are empty but the lower
// button is enabled; the lower levels then use the scale of that press.
TEST(StepWallScreen, LowerPressAfterAnUpperWarning) {
  // The warned upper press read U as 0.1, so the lower scale becomes 1.2 × 0.1 = 0.12 and -0.1 ×
  // 0.1 = -0.01.
  Window w;
  w.upper(" ", " ", " ", " ");
  w.lower("1", "2", "1", "1");
  ASSERT_EQ(w.ui.messages.shown.size(), 1u);
  expectScale(w.levels(Row::Lower), 0, 0.12f, 10, -0.01f);
  EXPECT_EQ(opsOf(w.levels(Row::Lower), OpKind::Line, kLightBlue).size(), 1u);
  expectNothingDropped(w);
}

// A lower press with no bound state warns, blanks the lower panels and empties the lower entries.
// It keeps the lower echoes of the previous press and leaves the upper row alone.
TEST(StepWallScreen, LowerSetWithoutBoundStates) {
  Window w;
  w.upper("1", "1", "1", "4");
  w.lower("1", "2", "1", "1");
  const std::size_t upperOps = w.plot(Row::Upper).ops().size() + w.levels(Row::Upper).ops().size();
  w.lower(" ", " ", " ", " ");
  ASSERT_EQ(w.ui.messages.shown.size(), 1u);
  EXPECT_EQ(w.ui.messages.shown[0].title, "WARNING");
  EXPECT_TRUE(isBlank(w.plot(Row::Lower)));
  EXPECT_TRUE(isBlank(w.levels(Row::Lower)));
  for (const auto& [what, box] : entriesOf(w.c().lower)) {
    EXPECT_EQ(box->text(), "") << "lower " << what;
  }
  EXPECT_EQ(w.c().lower.echoL.text(), "2");
  EXPECT_EQ(w.c().lower.echoU.text(), "1");
  EXPECT_EQ(w.plot(Row::Upper).ops().size() + w.levels(Row::Upper).ops().size(), upperOps);
  EXPECT_EQ(w.c().upper.level.text(), " 1");
  EXPECT_TRUE(w.c().showLower.isEnabled());
  EXPECT_FALSE(w.ui.busy);
}

// A new upper press erases the lower panels and all seven lower boxes; the second level of L = 5,
// m = 1, U = 4 gives 1.24%.
TEST(StepWallScreen, UpperPressErasesTheLowerDisplay) {
  Window w;
  w.upper("1", "1", "1", "4");
  w.lower("1", "2", "1", "1");
  w.upper("2", "5", "1", "4");
  EXPECT_TRUE(isBlank(w.plot(Row::Lower)));
  EXPECT_TRUE(isBlank(w.levels(Row::Lower)));
  for (const auto& [what, box] : boxesOf(w.c().lower)) {
    EXPECT_EQ(box->text(), "") << "lower " << what;
  }
  EXPECT_EQ(printsOf(w.plot(Row::Upper)).back().text, "P(tunneling)=1.24%");
}

// Deep levels whose amplitude ratio and normalisation exceed single precision still
// draw a finite profile and a proper percentage.
TEST(StepWallScreen, DeepLevelsDrawFiniteValues) {
  // Each L, m, U set is pressed with n = 1 and with n = 7 in both rows.
  const char* sets[][3] = {{"2", "100", "4"}, {"5", "20", "4"}, {"5", "100", "4"}};
  for (const auto& set : sets) {
    for (const char* n : {"1", "7"}) {
      Window w;
      w.upper(n, set[0], set[1], set[2]);
      w.lower(n, set[0], set[1], set[2]);
      expectNothingDropped(w);
      for (const Row row : {Row::Upper, Row::Lower}) {
        const std::string text = printsOf(w.plot(row)).back().text;
        EXPECT_EQ(text.rfind("P(tunneling)=", 0), 0u) << text;
        // After the 13 characters of "P(tunneling)=", only digits, a point and the percent sign
        // may follow.
        EXPECT_EQ(text.find_first_not_of("0123456789.%", 13), std::string::npos) << text;
        EXPECT_GE(opsOf(w.plot(row), OpKind::Point, kLightRed).size(), 10000u);
      }
    }
  }
}

}  // namespace
}  // namespace quellor
