// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/show_protocol.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "plot/palette.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

// A panel of the one-dimensional screens by its row and role.
std::string panelOf(Row row, Role role) {
  // Every panel these tests add or read belongs to the finite-wall screen; only the row and the
  // role vary.
  return nameOf(Screen::FiniteWall, row, role, ControlKind::Panel);
}

// The samples start at the lower end, and each one is the previous plus kSampleStep, added in
// single precision.
TEST(ShowProtocol, SamplingUsesASinglePrecisionRunningX) {
  std::vector<float> xs;
  const long count = forEachSample(0.0f, 1.0f, [&](float x) { xs.push_back(x); });
  // About L / 0.0003 samples: 3,334 for L = 1.
  EXPECT_EQ(count, 3334);
  ASSERT_EQ(xs.size(), 3334u);
  EXPECT_EQ(xs.front(), 0.0f);
  float expected = 0.0f;
  // The expected value is summed step by step in float, just as the samples are, so exact equality
  // holds only if the samples are built by repeated addition.
  for (std::size_t i = 0; i < xs.size(); ++i) {
    ASSERT_EQ(xs[i], expected) << i;
    expected += kSampleStep;
  }
  // The upper end is included when a sample lands on it: the last sample is at or below 1, and one
  // more step would pass it.
  EXPECT_LE(xs.back(), 1.0f);
  EXPECT_GT(xs.back() + kSampleStep, 1.0f);
}

TEST(ShowProtocol, SamplingEndsWhereTheStepNoLongerCounts) {
  // From 8192 on, x + 0.0003 rounds back to x: the loop must end anyway.
  long calls = 0;
  const long count = forEachSample(8192.0f, 9000.0f, [&](float) { ++calls; });
  // The returned count matches the number of callbacks, so the count is not worked out separately
  // from the calls.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(calls, 1);
  // Reversed bounds give no samples and no call; equal bounds give the one sample at that value.
  EXPECT_EQ(forEachSample(1.0f, 0.5f, [](float) {}), 0);
  EXPECT_EQ(forEachSample(0.0f, 0.0f, [](float) {}), 1);
}

// For 0 to 0.001 there are four samples (0, 0.0003, 0.0006, 0.0009). Each becomes a boxed line
// from (x, f(x)) to (x + step, 0), so the box reaches the axis.
TEST(ShowProtocol, ShadingBoxesReachTheAxis) {
  MemoryControls ui;
  DisplayList& panel = ui.addPanel(panelOf(Row::Lower, Role::Plot), 369, 225);
  shadeUnder(panel, 0.0f, 0.001f, kLightRed, [](float x) { return 2 * x; });
  ASSERT_EQ(panel.ops().size(), 4u);
  for (const PlotOp& op : panel.ops()) {
    EXPECT_EQ(op.kind, OpKind::Line);
    EXPECT_TRUE(op.box);
    EXPECT_EQ(op.color, kLightRed);
    EXPECT_EQ(op.y1, 2 * op.x1);
    EXPECT_EQ(op.x2, op.x1 + kSampleStep);
    EXPECT_EQ(op.y2, 0.0f);
  }
}

TEST(ShowProtocol, UpperShowResetClearsAllPanelsAndEmptiesTheLowerSet) {
  MemoryControls ui;
  const std::string panels[] = {panelOf(Row::Upper, Role::Plot), panelOf(Row::Lower, Role::Plot),
                                panelOf(Row::Upper, Role::Levels),
                                panelOf(Row::Lower, Role::Levels)};
  for (const std::string& name : panels) {
    ui.addPanel(name, 100, 100).line(0, 0, 1, 1);
  }
  const StepWallControls wall = ui.stepWall();
  for (TextField* box : {&wall.upper.level, &wall.lower.level, &wall.lower.echoL}) {
    box->setText(" 3");
  }
  // Only the text fields passed in are emptied: the upper level entry keeps " 3". All four panels
  // are left with exactly one op, a Clear, so their earlier line is gone.
  resetForUpperShow(wall.upper.plot, wall.lower.plot, wall.upper.levels, wall.lower.levels,
                    {wall.lower.level, wall.lower.echoL});
  for (const std::string& name : panels) {
    ASSERT_EQ(ui.panel(name).ops().size(), 1u) << name;
    EXPECT_EQ(ui.panel(name).ops()[0].kind, OpKind::Clear) << name;
  }
  EXPECT_EQ(wall.lower.level.text(), "");
  EXPECT_EQ(wall.lower.echoL.text(), "");
  EXPECT_EQ(wall.upper.level.text(), " 3");
}

// A painter makes the marked level's line heavier by its mark, not by its colour.
TEST(ShowProtocol, OnlyTheMarkedLevelsLineIsMarked) {
  DisplayList panel(145, 457);
  // The two calls give three ops. Only the last, from the call with the mark set, carries the
  // mark.
  drawLevel(panel, 4, 7, 44.41f, false);
  drawLevel(panel, 4, 7, 19.74f, true);
  ASSERT_EQ(panel.ops().size(), 3u);
  EXPECT_FALSE(panel.ops()[0].marked);
  EXPECT_FALSE(panel.ops()[1].marked);
  EXPECT_TRUE(panel.ops()[2].marked);
}

TEST(ShowProtocol, LevelsAndLabels) {
  // The label is "n= " with the number unpadded and a trailing space, whether the number has one
  // digit or two.
  EXPECT_EQ(levelLabel(3), "n= 3 ");
  EXPECT_EQ(levelLabel(10), "n= 10 ");
  MemoryControls ui;
  DisplayList& panel = ui.addPanel(panelOf(Row::Upper, Role::Levels), 145, 457);
  drawLevel(panel, 4, 7, 44.41f, false);
  drawLevel(panel, 4, 7, 19.74f, true);
  ASSERT_EQ(panel.ops().size(), 3u);
  // Unmarked ops are light blue and the marked one is light magenta. The marked line is horizontal
  // at the level's energy, 19.74.
  EXPECT_EQ(panel.ops()[0].color, kLightBlue);
  EXPECT_EQ(panel.ops()[1].color, kLightBlue);
  EXPECT_EQ(panel.ops()[2].color, kLightMagenta);
  EXPECT_EQ(panel.ops()[2].y1, 19.74f);
  EXPECT_EQ(panel.ops()[2].y2, 19.74f);
}

}  // namespace
}  // namespace quellor
