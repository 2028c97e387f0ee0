// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numbers/single_precision.h"
#include "plot/palette.h"
#include "testing/display_list_queries.h"
#include "testing/memory_controls.h"

namespace quellor {
namespace {

// The window with the finite-wall panels at their pixel sizes.
struct Window {
  MemoryControls ui;
  StepWallScreen screen;
  Window() {
    for (const char* name :
         {"Text2", "Text4", "Text6", "Text8", "Text10", "Text12", "Text14", "Text16", "Text23",
          "Text24", "Text25", "Text26", "Text27", "Text28"}) {
      ui.field(name).setText(" ");
    }
    ui.button("Command4").setEnabled(false);
  }
  void upper(const char* n, const char* L, const char* m, const char* U) {
    ui.field("Text2").setText(n);
    ui.field("Text4").setText(L);
    ui.field("Text6").setText(m);
    ui.field("Text8").setText(U);
    screen.showUpper(ui.stepWall());
  }
  void lower(const char* n, const char* L, const char* m, const char* U) {
    ui.field("Text10").setText(n);
    ui.field("Text12").setText(L);
    ui.field("Text14").setText(m);
    ui.field("Text16").setText(U);
    screen.showLower(ui.stepWall());
  }
  std::string text(const char* name) { return ui.field(name).text(); }
  DisplayList& panel(const char* name) { return ui.panel(name); }
};

using PrintAt = PrintedText;

void expectScale(const DisplayList& list, float x1, float y1, float x2, float y2) {
  const std::vector<PlotOp> scales = scalesOf(list);
  ASSERT_EQ(scales.size(), 1u);
  EXPECT_EQ(scales[0].x1, x1);
  EXPECT_FLOAT_EQ(scales[0].y1, y1);
  EXPECT_EQ(scales[0].x2, x2);
  EXPECT_FLOAT_EQ(scales[0].y2, y2);
}

void expectNothingDropped(Window& w) {
  for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
    EXPECT_EQ(w.panel(name).droppedOps(), 0u) << name;
  }
}

TEST(StepWallScreen, UpperPressOfTheWorkedExample) {
  Window w;
  w.ui.field("Text12").setText("3");
  w.ui.field("Text27").setText("9");
  w.upper("1", "1", "1", "4");

  EXPECT_EQ(w.text("Text2"), " 1");
  EXPECT_EQ(w.text("Text4"), "1");
  EXPECT_EQ(w.text("Text6"), " 1");
  EXPECT_EQ(w.text("Text8"), " 4");
  EXPECT_EQ(w.text("Text23"), "1");
  EXPECT_EQ(w.text("Text24"), "1");
  EXPECT_EQ(w.text("Text25"), "4");
  for (const char* name : {"Text10", "Text12", "Text14", "Text16", "Text26", "Text27", "Text28"}) {
    EXPECT_EQ(w.text(name), "") << name;
  }
  EXPECT_TRUE(w.ui.button("Command4").isEnabled());
  EXPECT_EQ(w.ui.busyChanges, (std::vector<bool>{true, false}));
  EXPECT_TRUE(w.ui.messages.shown.empty());
  EXPECT_TRUE(isBlank(w.panel("Picture2")));
  EXPECT_TRUE(isBlank(w.panel("Picture4")));

  const DisplayList& levels = w.panel("Picture3");
  expectScale(levels, 0, 4.8f, 10, -0.4f);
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
  const float labelY = toSingle(2.49119456113 + 0.08);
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

  const std::vector<PrintAt> plotTexts = printsOf(w.panel("Picture1"));
  ASSERT_FALSE(plotTexts.empty());
  EXPECT_EQ(plotTexts.back(), (PrintAt{2.5f, 5.5f, "P(tunneling)=22.75%"}));
  expectNothingDropped(w);
}

TEST(StepWallScreen, FrameOfThePlotPanel) {
  Window w;
  w.upper("1", "2.5", "1", "1");
  const DisplayList& plot = w.panel("Picture1");
  expectScale(plot, -0.6f, 6, 7, -1);

  struct Line {
    float x1, y1, x2, y2;
    LineStyle style;
  };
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
  const std::vector<PrintAt> expected = {
      {-0.15f, -0.2f, " 0 "},  {0.15f, 5.8f, "o"},    {0.23f, 5.8f, "o"},
      {2.35f, -0.2f, " 2.5 "}, {-0.6f, 1.25f, " 1 "}, {6, 0, "x"},
  };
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
  for (const Case c : {Case{true, 6.5f}, Case{false, 6.7f}}) {
    Window w;
    w.upper("1", "1", "1", "4");
    if (!c.upper) {
      w.lower("1", "1", "1", "4");
    }
    const DisplayList& plot = w.panel(c.upper ? "Picture1" : "Picture2");
    const auto points = opsOf(plot, OpKind::Point, kLightRed);
    const auto lines = opsOf(plot, OpKind::Line, kLightRed);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].x1, -0.6f);
    EXPECT_EQ(lines[0].x2, 0);
    EXPECT_FALSE(lines[0].box);

    // The tail starts with the last point drawn at x = L.
    std::size_t tailStart = points.size();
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
    ASSERT_GE(inside.size(), 3333u);
    EXPECT_EQ(inside.front().x1, 0);
    EXPECT_EQ(inside.front().y1, 0);
    EXPECT_LE(inside.back().x1, 1);
    EXPECT_GT(inside.back().x1 + 0.0003f, 1);
    EXPECT_EQ(tail.front().x1, 1);
    EXPECT_LE(tail.back().x1, c.tailEnd);
    EXPECT_GT(tail.back().x1 + 0.0003f, c.tailEnd);
    float highest = 0;
    for (const PlotOp& p : inside) {
      highest = std::max(highest, p.y1);
    }
    EXPECT_NEAR(highest, 0.9f, 1e-6);
    // The two pieces meet at x = L.
    EXPECT_NEAR(tail.front().y1, inside.back().y1, 0.002);

    ASSERT_EQ(boxes.size(), tail.size());
    for (std::size_t i = 0; i < boxes.size(); i += 97) {
      EXPECT_EQ(boxes[i].x1, tail[i].x1);
      EXPECT_EQ(boxes[i].y1, tail[i].y1);
      EXPECT_NEAR(boxes[i].x2 - boxes[i].x1, 0.0003f, 1e-6);
      EXPECT_EQ(boxes[i].y2, 0);
    }
    expectNothingDropped(w);
  }
}

TEST(StepWallScreen, LevelsOfTheWideBox) {
  Window w;
  w.upper("3", "5", "1", "4");
  const DisplayList& levels = w.panel("Picture3");
  const auto blue = opsOf(levels, OpKind::Line, kLightBlue);
  // The exact levels, computed apart; the fifth lies 9.2e-5 below U and is drawn below it.
  const double exact[] = {0.172014982524, 0.685909398261, 1.53371299731, 2.69307232748,
                          3.99990763328};
  ASSERT_EQ(blue.size(), std::size(exact));
  for (std::size_t i = 0; i < blue.size(); ++i) {
    EXPECT_FLOAT_EQ(blue[i].y1, toSingle(exact[i])) << i;
  }
  EXPECT_LT(blue[4].y1, 4.0f);
  const auto magenta = opsOf(levels, OpKind::Line, kLightMagenta);
  ASSERT_EQ(magenta.size(), 1u);
  EXPECT_FLOAT_EQ(magenta[0].y1, toSingle(exact[2]));
  const std::vector<PrintAt> texts = printsOf(levels);
  const auto value =
      std::find_if(texts.begin(), texts.end(), [](const PrintAt& p) { return p.text == " 1.53 "; });
  ASSERT_NE(value, texts.end());
  EXPECT_EQ(value->x, 0.2f);
  EXPECT_FLOAT_EQ(value->y, toSingle(exact[2] + 0.08));
  EXPECT_EQ(printsOf(w.panel("Picture1")).back().text, "P(tunneling)=3.17%");
}

TEST(StepWallScreen, RequestedLevelAboveTheCountShowsTheHighest) {
  Window w;
  w.upper("7", "5", "1", "4");
  EXPECT_EQ(w.text("Text2"), " 5");
  const auto magenta = opsOf(w.panel("Picture3"), OpKind::Line, kLightMagenta);
  ASSERT_EQ(magenta.size(), 1u);
  EXPECT_FLOAT_EQ(magenta[0].y1, toSingle(3.99990763328));
}

// A level below 0.005 is drawn at its height above the zero tick and printed with two
// significant digits (0.0034897, an exact solution computed apart), not as 0.
TEST(StepWallScreen, SmallLevelIsDrawnAboveZeroAndPrintedWithItsDigits) {
  Window w;
  w.upper("1", "5", "50", "0.1");
  const DisplayList& levels = w.panel("Picture3");
  EXPECT_EQ(opsOf(levels, OpKind::Line, kLightBlue).size(), 5u);
  const auto magenta = opsOf(levels, OpKind::Line, kLightMagenta);
  ASSERT_EQ(magenta.size(), 1u);
  EXPECT_FLOAT_EQ(magenta[0].y1, toSingle(0.00348969378253));
  const std::vector<PrintAt> texts = printsOf(levels);
  const auto value = std::find_if(texts.begin(), texts.end(),
                                  [](const PrintAt& p) { return p.text == " .0035 "; });
  ASSERT_NE(value, texts.end());
  EXPECT_FLOAT_EQ(value->y, toSingle(0.00348969378253 + 0.02 * 0.1f));
}

TEST(StepWallScreen, NoBoundStateWarnsAndEmptiesTheUpperSet) {
  struct Case {
    const char* entries[4];
  };
  const Case cases[] = {{{" ", " ", " ", " "}}, {{"2", "1", "1", "0.5"}}};
  for (const Case& c : cases) {
    Window w;
    w.ui.field("Text23").setText("old L");
    w.ui.field("Text25").setText("old U");
    w.upper(c.entries[0], c.entries[1], c.entries[2], c.entries[3]);
    ASSERT_EQ(w.ui.messages.shown.size(), 1u);
    EXPECT_EQ(w.ui.messages.shown[0].prompt,
              "There are no bound states (E<U) under these conditions");
    EXPECT_EQ(w.ui.messages.shown[0].title, "WARNING");
    EXPECT_EQ(w.ui.messages.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(w.ui.messages.shown[0].buttons, PromptButtons::Ok);
    for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
      EXPECT_TRUE(isBlank(w.panel(name))) << name;
    }
    for (const char* name : {"Text2", "Text4", "Text6", "Text8"}) {
      EXPECT_EQ(w.text(name), "") << name;
    }
    EXPECT_EQ(w.text("Text23"), "old L");
    EXPECT_EQ(w.text("Text25"), "old U");
    EXPECT_TRUE(w.ui.button("Command4").isEnabled());
    EXPECT_EQ(w.ui.busyChanges, (std::vector<bool>{true, false}));
  }
}

TEST(StepWallScreen, LowerPressDrawsItsLevelsOnTheUpperScale) {
  Window w;
  w.upper("1", "1", "1", "4");
  const std::size_t upperPlotOps = w.panel("Picture1").ops().size();
  const std::size_t upperLevelOps = w.panel("Picture3").ops().size();
  w.ui.busyChanges.clear();
  w.lower("1", "2", "1", "1");

  EXPECT_EQ(w.text("Text10"), " 1");
  EXPECT_EQ(w.text("Text12"), " 2");
  EXPECT_EQ(w.text("Text14"), " 1");
  EXPECT_EQ(w.text("Text16"), " 1");
  EXPECT_EQ(w.text("Text26"), "2");
  EXPECT_EQ(w.text("Text27"), "1");
  EXPECT_EQ(w.text("Text28"), "1");
  EXPECT_EQ(w.ui.busyChanges, (std::vector<bool>{true, false}));
  EXPECT_EQ(w.panel("Picture1").ops().size(), upperPlotOps);
  EXPECT_EQ(w.panel("Picture3").ops().size(), upperLevelOps);
  EXPECT_EQ(w.text("Text8"), " 4");

  const DisplayList& levels = w.panel("Picture4");
  expectScale(levels, 0, 4.8f, 10, -0.4f);
  const auto blue = opsOf(levels, OpKind::Line, kLightBlue);
  const auto magenta = opsOf(levels, OpKind::Line, kLightMagenta);
  ASSERT_EQ(blue.size(), 1u);
  ASSERT_EQ(magenta.size(), 1u);
  const float level = toSingle(0.622798640282);
  EXPECT_FLOAT_EQ(blue[0].y1, level);
  EXPECT_EQ(magenta[0].y1, blue[0].y1);
  EXPECT_TRUE(opsOf(levels, OpKind::Line, kBlack).empty());
  const std::vector<PrintAt> texts = printsOf(levels);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].x, 7.5f);
  EXPECT_FLOAT_EQ(texts[0].y, toSingle(0.622798640282 + 0.02));
  EXPECT_EQ(texts[0].text, "n= 1 ");

  EXPECT_EQ(printsOf(w.panel("Picture2")).back(), (PrintAt{2.5f, 5.5f, "P(tunneling)=22.75%"}));
  expectNothingDropped(w);
}

// The lower scale follows the upper U entry as it reads at the lower press; where it
// reads as no usable height the U of the last upper press stands in.
TEST(StepWallScreen, LowerScaleFollowsTheUpperEntry) {
  struct Case {
    const char* upperEntryAtLowerPress;
    float top;
  };
  const Case cases[] = {{" 4", 4}, {"2", 2},  {"9", 9},     {"2.345", 2.35f}, {"0", 4},
                        {"", 4},   {"-3", 4}, {"1e300", 4}, {"0.004", 4},     {"0.005", 0.01f}};
  for (const Case& c : cases) {
    Window w;
    w.upper("1", "1", "1", "4");
    w.ui.field("Text8").setText(c.upperEntryAtLowerPress);
    w.lower("1", "2", "1", "1");
    expectScale(w.panel("Picture4"), 0, toSingle(1.2 * c.top), 10, toSingle(-0.1 * c.top));
    EXPECT_EQ(w.text("Text8"), c.upperEntryAtLowerPress);
    expectScale(w.panel("Picture3"), 0, 4.8f, 10, -0.4f);
    expectNothingDropped(w);
  }
}

// After an upper press that found no level the upper entries are empty but the lower
// button is enabled; the lower levels then use the scale of that press.
TEST(StepWallScreen, LowerPressAfterAnUpperWarning) {
  Window w;
  w.upper(" ", " ", " ", " ");
  w.lower("1", "2", "1", "1");
  ASSERT_EQ(w.ui.messages.shown.size(), 1u);
  expectScale(w.panel("Picture4"), 0, 0.12f, 10, -0.01f);
  EXPECT_EQ(opsOf(w.panel("Picture4"), OpKind::Line, kLightBlue).size(), 1u);
  expectNothingDropped(w);
}

TEST(StepWallScreen, LowerSetWithoutBoundStates) {
  Window w;
  w.upper("1", "1", "1", "4");
  w.lower("1", "2", "1", "1");
  const std::size_t upperOps = w.panel("Picture1").ops().size() + w.panel("Picture3").ops().size();
  w.lower(" ", " ", " ", " ");
  ASSERT_EQ(w.ui.messages.shown.size(), 1u);
  EXPECT_EQ(w.ui.messages.shown[0].title, "WARNING");
  EXPECT_TRUE(isBlank(w.panel("Picture2")));
  EXPECT_TRUE(isBlank(w.panel("Picture4")));
  for (const char* name : {"Text10", "Text12", "Text14", "Text16"}) {
    EXPECT_EQ(w.text(name), "") << name;
  }
  EXPECT_EQ(w.text("Text26"), "2");
  EXPECT_EQ(w.text("Text28"), "1");
  EXPECT_EQ(w.panel("Picture1").ops().size() + w.panel("Picture3").ops().size(), upperOps);
  EXPECT_EQ(w.text("Text2"), " 1");
  EXPECT_TRUE(w.ui.button("Command4").isEnabled());
  EXPECT_FALSE(w.ui.busy);
}

TEST(StepWallScreen, UpperPressErasesTheLowerDisplay) {
  Window w;
  w.upper("1", "1", "1", "4");
  w.lower("1", "2", "1", "1");
  w.upper("2", "5", "1", "4");
  EXPECT_TRUE(isBlank(w.panel("Picture2")));
  EXPECT_TRUE(isBlank(w.panel("Picture4")));
  for (const char* name : {"Text10", "Text12", "Text14", "Text16", "Text26", "Text27", "Text28"}) {
    EXPECT_EQ(w.text(name), "") << name;
  }
  EXPECT_EQ(printsOf(w.panel("Picture1")).back().text, "P(tunneling)=1.24%");
}

// Deep levels whose amplitude ratio and normalisation exceed single precision still
// draw a finite profile and a proper percentage.
TEST(StepWallScreen, DeepLevelsDrawFiniteValues) {
  const char* sets[][3] = {{"2", "100", "4"}, {"5", "20", "4"}, {"5", "100", "4"}};
  for (const auto& set : sets) {
    for (const char* n : {"1", "7"}) {
      Window w;
      w.upper(n, set[0], set[1], set[2]);
      w.lower(n, set[0], set[1], set[2]);
      expectNothingDropped(w);
      for (const char* name : {"Picture1", "Picture2"}) {
        const std::string text = printsOf(w.panel(name)).back().text;
        EXPECT_EQ(text.rfind("P(tunneling)=", 0), 0u) << text;
        EXPECT_EQ(text.find_first_not_of("0123456789.%", 13), std::string::npos) << text;
        EXPECT_GE(opsOf(w.panel(name), OpKind::Point, kLightRed).size(), 10000u);
      }
    }
  }
}

}  // namespace
}  // namespace quellor
