// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/display_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace quellor {
namespace {

using Prints = std::vector<std::pair<std::size_t, std::size_t>>;

Prints printsOf(const DisplayList& list) {
  Prints prints;
  for (const DisplayList::PrintAt& at : list.prints()) {
    prints.emplace_back(at.op, at.scaleOp);
  }
  return prints;
}

// The print operations and the scale in force at each, found by walking the operations.
Prints printsFound(const DisplayList& list) {
  Prints prints;
  std::size_t scale = DisplayList::kNoScale;
  for (std::size_t i = 0; i < list.ops().size(); ++i) {
    if (list.ops()[i].kind == OpKind::Scale) {
      scale = i;
    } else if (list.ops()[i].kind == OpKind::Print) {
      prints.emplace_back(i, scale);
    }
  }
  return prints;
}

TEST(DisplayList, ClearKeepsOnlyTheClearAndResetsThePosition) {
  DisplayList list(369, 225);
  list.setScale(0, 10, 10, 0);
  list.line(1, 1, 2, 2, 9);
  list.clear();
  ASSERT_EQ(list.ops().size(), 1u);
  EXPECT_EQ(list.ops()[0].kind, OpKind::Clear);
  EXPECT_EQ(list.currentX(), 0.0f);
  EXPECT_EQ(list.currentY(), 0.0f);
}

TEST(DisplayList, LineAndPointMoveTheCurrentPosition) {
  DisplayList list(100, 100);
  list.line(1, 2, 3, 4);
  EXPECT_EQ(list.currentX(), 3.0f);
  EXPECT_EQ(list.currentY(), 4.0f);
  list.point(5, 6, 12);
  EXPECT_EQ(list.currentX(), 5.0f);
  EXPECT_EQ(list.currentY(), 6.0f);
  EXPECT_EQ(list.ops()[0].color, -1);
  EXPECT_EQ(list.ops()[1].color, 12);
}

TEST(DisplayList, PrintMovesToTheLeftEdgeOneTextLineLower) {
  DisplayList list(100, 130);
  list.setScale(-1, 10, 9, 0);  // y grows upwards, 10 units over 130 pixels
  list.printAt(4, 5, " 0 ");
  EXPECT_EQ(list.currentX(), -1.0f);
  EXPECT_FLOAT_EQ(list.currentY(), 5.0f - 1.0f);
  EXPECT_EQ(list.textOf(list.ops().back()), " 0 ");
}

TEST(DisplayList, RecordsWidthStyleAndBox) {
  DisplayList list(100, 100);
  list.setDrawWidth(2);
  list.setDrawStyle(LineStyle::Dot);
  list.box(0, 0, 1, 1, 13);
  const PlotOp& op = list.ops().back();
  EXPECT_EQ(op.width, 2);
  EXPECT_EQ(op.style, LineStyle::Dot);
  EXPECT_TRUE(op.box);
}

TEST(DisplayList, OnlyAMarkedLineIsMarkedAndItsJsonIsThatOfALine) {
  DisplayList marked(100, 100);
  marked.line(0, 0, 1, 1, 13);
  marked.markedLine(0, 0.5f, 1, 0.25f, 13);
  // It moves the current position as a line does.
  EXPECT_EQ(marked.currentX(), 1.0f);
  EXPECT_EQ(marked.currentY(), 0.25f);
  marked.box(0, 0, 1, 1, 13);
  ASSERT_EQ(marked.ops().size(), 3u);
  EXPECT_FALSE(marked.ops()[0].marked);
  EXPECT_TRUE(marked.ops()[1].marked);
  EXPECT_FALSE(marked.ops()[2].marked);
  // The script mode's operations stay those of a plain line.
  DisplayList plain(100, 100);
  plain.line(0, 0, 1, 1, 13);
  plain.line(0, 0.5f, 1, 0.25f, 13);
  plain.box(0, 0, 1, 1, 13);
  EXPECT_EQ(displayListJson("Picture3", marked), displayListJson("Picture3", plain));
}

// Draws `still`, marks it still, then frames 1 to 3 of `moving` over it, erasing the
// moving part before each frame after the first; `compare` gets each frame's list with
// the same frame drawn whole after a clear.
template <typename Still, typename Moving, typename Compare>
void animateOverStillPart(DisplayList& animated, const Still& still, const Moving& moving,
                          const Compare& compare) {
  animated.clear();
  still(animated);
  animated.markStill();
  for (int frame = 1; frame <= 3; ++frame) {
    if (frame > 1) {
      animated.clearMoving();
    }
    moving(animated, frame);
    DisplayList whole(animated.widthPixels(), animated.heightPixels());
    whole.clear();
    still(whole);
    moving(whole, frame);
    compare(whole, frame);
  }
}

// An animation's frame drawn over the still part must record what drawing the whole
// frame after a clear records, whatever the last frame left behind: its operations, its
// texts, its hints and the drawing state (scale, position, width, style, role).
TEST(DisplayList, AMovingPartRedrawnOverTheStillPartRecordsTheWholeFrame) {
  const auto still = [](DisplayList& list) {
    list.setScale(0, 10, 10, 0);
    list.setDrawWidth(2);
    list.line(0, 0, 10, 0, 0);
    list.printAt(1, 1, "0");
    list.hint({0, 0}, {1, 1}, "still", 2);
  };
  const auto moving = [](DisplayList& list, int frame) {
    // Uses the state the still part left: its scale, width and position.
    list.drawLine({list.currentX(), list.currentY()}, {float(frame), 5}, 9, false);
    list.setScale(0, 100, 100, 0);
    list.setDrawWidth(1);
    list.setDrawStyle(LineStyle::Dot);
    list.setTextRole(TextRole::Marked);
    list.printAt(float(frame), 50, "<x> " + std::to_string(frame));
    list.hint({0, 0}, {float(frame), 1}, "moving", 1);
  };
  DisplayList animated(200, 100);
  animateOverStillPart(animated, still, moving, [&animated](const DisplayList& whole, int frame) {
    EXPECT_EQ(displayListJson("p", animated), displayListJson("p", whole)) << frame;
    // The prints a painter lays out, with the scale each was made in, are the list's.
    EXPECT_EQ(printsOf(animated), printsFound(animated)) << frame;
    EXPECT_EQ(printsOf(animated), printsOf(whole)) << frame;
    EXPECT_EQ(animated.facts().hints.size(), 2u) << frame;
    EXPECT_EQ(animated.stillOps(), 4u);
  });
  EXPECT_EQ(animated.clearCount(), 1u);
  EXPECT_EQ(animated.movingClearCount(), 2u);
  // Without a mark since the last clear, erasing the moving part erases all.
  animated.clear();
  animated.line(0, 0, 1, 1);
  animated.clearMoving();
  EXPECT_EQ(animated.ops().size(), 1u);
  EXPECT_TRUE(animated.prints().empty());
  // A print before any scale is in the panel's pixels.
  animated.printAt(3, 4, "x");
  EXPECT_EQ(printsOf(animated), printsFound(animated));
  EXPECT_EQ(animated.prints().front().scaleOp, DisplayList::kNoScale);
  EXPECT_EQ(animated.clearCount(), 3u);
}

// The summary of every block of samples, field by field.
std::vector<std::string> blocksOf(const DisplayList& list) {
  std::vector<std::string> blocks;
  for (const DisplayList::SampleBlock& b : list.sampleBlocks()) {
    blocks.push_back(std::to_string(b.samples) + " " + std::to_string(b.least) + " " +
                     std::to_string(b.greatest) + " " + std::to_string(b.hasAboveLeast) + " " +
                     std::to_string(b.aboveLeast) + " " + std::to_string(b.hasBelowGreatest) + " " +
                     std::to_string(b.belowGreatest));
  }
  return blocks;
}

TEST(DisplayList, AMovingPartRedrawnKeepsTheSummaryOfItsSamples) {
  // The still part ends inside a block, which the moving part fills.
  const auto still = [](DisplayList& list) {
    list.setScale(0, 10, 10, 0);
    for (int i = 0; i < 20; ++i) {
      list.point(0.1f * static_cast<float>(i), static_cast<float>(i % 7), 9);
    }
  };
  const auto moving = [](DisplayList& list, int frame) {
    for (int i = 0; i < 40; ++i) {
      list.point(2 + 0.1f * static_cast<float>(i), static_cast<float>((i * frame) % 5), 9);
    }
  };
  DisplayList animated(200, 100);
  animateOverStillPart(animated, still, moving, [&animated](const DisplayList& whole, int frame) {
    EXPECT_EQ(blocksOf(animated), blocksOf(whole)) << frame;
  });
  // The clear and the scale begin the first block: it holds no curve alone.
  ASSERT_FALSE(animated.sampleBlocks().empty());
  EXPECT_FALSE(animated.sampleBlocks().front().samples);
  EXPECT_TRUE(animated.sampleBlocks()[1].samples);
}

TEST(DisplayList, RefusesNonFiniteCoordinatesAndEmptyScales) {
  DisplayList list(100, 100);
  const float inf = std::numeric_limits<float>::infinity();
  list.line(0, 0, inf, 1);
  list.point(std::nanf(""), 0, 9);
  list.setScale(0, 1, 0, 0);
  list.setCurrentX(inf);
  EXPECT_TRUE(list.ops().empty());
  EXPECT_EQ(list.droppedOps(), 4u);
  EXPECT_EQ(list.currentX(), 0.0f);
}

TEST(DisplayListJson, WritesEveryKindWithRoundTrippingNumbers) {
  DisplayList list(100, 100);
  list.clear();
  list.setScale(-0.1f, 1.84f, 1.1f, -1.84f);
  list.line(0.1f, 0, 1, 0);
  list.point(0.0003f, 1.0f / 3.0f, 9);
  list.printAt(0, 0, "a\"b\\");
  const std::string json = displayListJson("Picture1", list);
  EXPECT_EQ(json,
            "{\"panel\":\"Picture1\",\"ops\":[{\"op\":\"clear\"},"
            "{\"op\":\"scale\",\"x1\":-0.1,\"y1\":1.84,\"x2\":1.1,\"y2\":-1.84},"
            "{\"op\":\"line\",\"x1\":0.1,\"y1\":0,\"x2\":1,\"y2\":0,\"color\":null,\"box\":false,"
            "\"width\":1,\"style\":\"solid\"},"
            "{\"op\":\"point\",\"x\":3e-04,\"y\":0.33333334,\"color\":9,\"width\":1},"
            "{\"op\":\"print\",\"x\":0,\"y\":0,\"text\":\"a\\\"b\\\\\"}]}");
}

}  // namespace
}  // namespace quellor
