// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintplan/pixel_geometry.h"

#include <gtest/gtest.h>

namespace quellor {
namespace {

constexpr double F = kFar;

TEST(PixelGeometry, ClipFarCutsALineToTheSquareAroundThePanelAlongItsOwnDirection) {
  struct Case {
    const char* name;
    PointD a, b;
    bool kept;
    PointD clippedA, clippedB;
  };
  const Case cases[] = {
      {"inside, untouched", {1, 2}, {3, 4}, true, {1, 2}, {3, 4}},
      {"across, both ends cut", {-3 * F, 0}, {3 * F, 0}, true, {-F, 0}, {F, 0}},
      {"diagonal through the corners", {-3 * F, -3 * F}, {3 * F, 3 * F}, true, {-F, -F}, {F, F}},
      // Holding each end on its own would give (F, F), a line of another slope.
      {"one end out, slope kept", {0, 0}, {4 * F, 2 * F}, true, {0, 0}, {F, F / 2}},
      {"wholly to the right", {2 * F, 0}, {3 * F, 5}, false, {}, {}},
      // Its bounding box overlaps the square, the line itself passes the corner by.
      {"past a corner", {-3 * F, 0}, {0, 3 * F}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointD a = c.a;
    PointD b = c.b;
    ASSERT_EQ(clipFar(a, b), c.kept);
    if (c.kept) {
      EXPECT_DOUBLE_EQ(a.x, c.clippedA.x);
      EXPECT_DOUBLE_EQ(a.y, c.clippedA.y);
      EXPECT_DOUBLE_EQ(b.x, c.clippedB.x);
      EXPECT_DOUBLE_EQ(b.y, c.clippedB.y);
    }
  }
}

TEST(PixelGeometry, PixelOfIsTheFloorHeldAtTheFarEdge) {
  struct Case {
    double v;
    int pixel;
  };
  const Case cases[] = {{0.0, 0},   {0.999, 0}, {1.0, 1},         {-0.001, -1},
                        {-1.0, -1}, {-1.5, -2}, {1e300, 1 << 20}, {-1e300, -(1 << 20)}};
  for (const Case& c : cases) {
    EXPECT_EQ(pixelOf(c.v), c.pixel) << c.v;
  }
}

TEST(PixelGeometry, StrokeWidthsAtTheDesignSizeAndOnAProjector) {
  struct Case {
    int width;
    double scale;
    int whole;
    int marked;
  };
  const Case cases[] = {
      // The design size: as designed, the marked level too.
      {1, 1.0, 1, 1},
      {2, 1.0, 2, 2},
      // A projector at 1.9: 1.9 and 3.8 pixels become 2 and 4, the marked level twice that.
      {1, 1.9, 2, 4},
      {2, 1.9, 4, 8},
      // Below one and a half the marked level is not made heavier.
      {1, 1.4, 1, 1},
      {1, 1.5, 2, 4},
      // Small, never thinner than a pixel.
      {1, 0.4, 1, 1},
      {2, 0.5, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " at " << c.scale);
    EXPECT_EQ(wholeWidth(c.width, c.scale), c.whole);
    EXPECT_EQ(markedWidth(c.width, c.scale), c.marked);
  }
}

TEST(PixelGeometry, AStrokeIsCentredOnItsPixelWithTheExtraPixelAfter) {
  // One pixel: the pixel's middle. Two: the corner after it; three: the middle again,
  // one pixel grown on each side.
  EXPECT_DOUBLE_EQ(strokeMiddle(1), 0.5);
  EXPECT_DOUBLE_EQ(strokeMiddle(2), 1.0);
  EXPECT_DOUBLE_EQ(strokeMiddle(3), 0.5);
  const PixelRect two = strokeSquare(5, 7, 2);
  EXPECT_EQ(two.left, 5);
  EXPECT_EQ(two.top, 7);
  EXPECT_EQ(two.width, 2);
  const PixelRect three = strokeSquare(5, 7, 3);
  EXPECT_EQ(three.left, 4);
  EXPECT_EQ(three.top, 6);
  EXPECT_EQ(three.height, 3);
}

}  // namespace
}  // namespace quellor
