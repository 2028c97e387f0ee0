// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "render3d/obj_grid_3d.h"
#include "testing/display_list_queries.h"

namespace quellor {
namespace {

constexpr int kFore = -1;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Horizons over columns 0..20 holding `value`, with `changes` overriding single columns.
Horizon horizon(int value, std::vector<std::pair<int, int>> changes = {}) {
  Horizon h(0, 20);
  for (int col = 0; col <= 20; ++col) {
    h[col] = static_cast<std::int16_t>(value);
  }
  for (const auto& [col, v] : changes) {
    h[col] = static_cast<std::int16_t>(v);
  }
  return h;
}

std::vector<int> values(const Horizon& h, int from, int to) {
  std::vector<int> v;
  for (int col = from; col <= to; ++col) {
    v.push_back(h[col]);
  }
  return v;
}

struct SegmentCase {
  const char* name;
  float x1, y1, x2, y2;
  Horizon lo, hi;
  std::vector<RecordedLine> lines;
};

TEST(DrawLineTest, VisibleRunsOfInteriorSegments) {
  const std::vector<std::pair<int, int>> raised = {{5, 50}, {6, 50}, {7, 50}};
  const std::vector<std::pair<int, int>> dipped = {{5, 30}, {6, 30}};
  const SegmentCase cases[] = {
      {"inside the band", 2, 50, 10, 60, horizon(0), horizon(100), {}},
      {"beyond lo throughout", 2, 40, 10, 30, horizon(50), horizon(80), {{2, 50, 10, 30, kFore}}},
      {"same, ends given right to left",
       10,
       30,
       2,
       40,
       horizon(50),
       horizon(80),
       {{2, 50, 10, 30, kFore}}},
      {"leaves the band in the middle only",
       2,
       45,
       10,
       45,
       horizon(40, raised),
       horizon(60),
       {{5, 50, 8, 40, 9}}},
      {"upper run ends on hi", 2, 55, 10, 45, horizon(40), horizon(50), {{2, 50, 7, 50, 9}}},
      {"a run keeps its side when it crosses",
       2,
       40,
       10,
       60,
       horizon(50),
       horizon(50),
       {{2, 50, 10, 60, kFore}}},
      {"two runs",
       2,
       35,
       12,
       35,
       horizon(40, dipped),
       horizon(60),
       {{2, 40, 5, 30, 9}, {7, 40, 12, 35, kFore}}},
      {"a point on a horizon is visible",
       2,
       40,
       6,
       40,
       horizon(40),
       horizon(60),
       {{2, 40, 6, 40, kFore}}},
      {"vertical beyond both horizons",
       5,
       30,
       5,
       70,
       horizon(40),
       horizon(60),
       {{5, 30, 5, 40, 9}, {5, 60, 5, 70, 9}}},
      {"vertical given downwards",
       5,
       70,
       5,
       30,
       horizon(40),
       horizon(60),
       {{5, 30, 5, 40, 9}, {5, 60, 5, 70, 9}}},
      {"vertical beyond lo only", 5, 20, 5, 35, horizon(40), horizon(60), {{5, 20, 5, 35, 9}}},
      {"vertical beyond hi only", 5, 65, 5, 62, horizon(40), horizon(60), {{5, 62, 5, 65, 9}}},
      {"vertical inside", 5, 45, 5, 55, horizon(40), horizon(60), {}},
      {"ends rounded, halves to even",
       2.5f,
       39.5f,
       4.5f,
       38.5f,
       horizon(50),
       horizon(80),
       {{2, 50, 4, 38, kFore}}},
  };
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayList list(400, 300);
    Horizon lo = c.lo;
    Horizon hi = c.hi;
    ObjGrid3D::DrawLine(list, c.x1, c.y1, c.x2, c.y2, hi, lo);
    EXPECT_EQ(recordedLines(list), c.lines);
    EXPECT_EQ(list.droppedOps(), 0u);
  }
}

TEST(DrawLineTest, HorizonsWidenToTheRoundedRunningY) {
  // Slope -1.25: running y 40, 38.75, 37.5, ... rounds to 40, 39, 38, 36, 35, 34, 32, 31, 30.
  DisplayList list(400, 300);
  Horizon lo = horizon(50);
  Horizon hi = horizon(80);
  ObjGrid3D::DrawLine(list, 2, 40, 10, 30, hi, lo);
  EXPECT_EQ(values(lo, 1, 11), (std::vector<int>{50, 40, 39, 38, 36, 35, 34, 32, 31, 30, 50}));
  EXPECT_EQ(values(hi, 0, 20), values(horizon(80), 0, 20));

  // A hidden segment changes nothing.
  Horizon lo2 = horizon(0);
  Horizon hi2 = horizon(100);
  ObjGrid3D::DrawLine(list, 2, 50, 10, 60, hi2, lo2);
  EXPECT_EQ(values(lo2, 0, 20), values(horizon(0), 0, 20));
  EXPECT_EQ(values(hi2, 0, 20), values(horizon(100), 0, 20));

  // Crossing a zero-width band widens lo on one side and hi on the other.
  Horizon lo3 = horizon(50);
  Horizon hi3 = horizon(50);
  ObjGrid3D::DrawLine(list, 2, 40, 10, 60, hi3, lo3);
  EXPECT_EQ(values(lo3, 2, 10), (std::vector<int>{40, 42, 45, 48, 50, 50, 50, 50, 50}));
  EXPECT_EQ(values(hi3, 2, 10), (std::vector<int>{50, 50, 50, 50, 50, 52, 55, 58, 60}));

  // A vertical segment sets lo to its top and hi to its bottom where it reaches them.
  Horizon lo4 = horizon(40);
  Horizon hi4 = horizon(60);
  ObjGrid3D::DrawLine(list, 5, 30, 5, 70, hi4, lo4);
  EXPECT_EQ(lo4[5], 30);
  EXPECT_EQ(hi4[5], 70);
  EXPECT_EQ(lo4[4], 40);
}

TEST(DrawLineTest, ColourComesFromTheUnroundedEnds) {
  struct Case {
    float y1, y2;
    int color;
  };
  const Case cases[] = {{1, -5, 9}, {0, 0.4f, 9}, {-0.4f, 0.4f, 9}, {-0.3f, 0, 12},
                        {0, 0, 0},  {-1, -2, 12}, {0, -0.2f, 12},   {3, 4, 9}};
  for (const Case& c : cases) {
    DisplayList list(400, 300);
    Horizon lo = horizon(0);
    Horizon hi = horizon(0);
    ObjGrid3D::DrawLine(list, 5, c.y1, 5, c.y2, hi, lo);
    const auto lines = recordedLines(list);
    ASSERT_FALSE(lines.empty()) << c.y1 << "," << c.y2;
    for (const RecordedLine& line : lines) {
      EXPECT_EQ(line.color, c.color) << c.y1 << "," << c.y2;
    }
  }
}

TEST(DrawLineTest, UnusableEndsDrawNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float x1, y1, x2, y2;
  };
  const Case cases[] = {{2, kNaN, 10, 30},     {kNaN, 40, 10, 30},   {2, 40, inf, 30},
                        {2, 40, 10, 32767.5f}, {2, -32768.6f, 4, 1}, {2, 40, 25, 30},
                        {-1, 40, 10, 30}};
  for (const Case& c : cases) {
    DisplayList list(400, 300);
    Horizon lo = horizon(50);
    Horizon hi = horizon(80);
    ObjGrid3D::DrawLine(list, c.x1, c.y1, c.x2, c.y2, hi, lo);
    ObjGrid3D::DrawAndSetLine(list, c.x1, c.y1, c.x2, c.y2, hi, lo);
    EXPECT_TRUE(list.ops().empty()) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
    EXPECT_EQ(values(lo, 0, 20), values(horizon(50), 0, 20));
    EXPECT_EQ(values(hi, 0, 20), values(horizon(80), 0, 20));
  }
}

TEST(DrawLineTest, SegmentAcrossTheWholeSixteenBitRange) {
  DisplayList list(400, 300);
  Horizon lo(-32768, 32767);
  Horizon hi(-32768, 32767);
  ObjGrid3D::DrawAndSetLine(list, -32768, 32767, 32767, -32768, hi, lo);
  EXPECT_EQ(lo[-32768], 32767);
  EXPECT_EQ(lo[32767], -32768);
  ObjGrid3D::DrawLine(list, -32768, -32768, 32767, 32767, hi, lo);
  ObjGrid3D::DrawLine(list, -32768, 32767, 32767, -32000, hi, lo);
  EXPECT_FALSE(recordedLines(list).empty());
  EXPECT_EQ(list.droppedOps(), 0u);
}

TEST(DrawAndSetLineTest, DrawsWholeAndOverwritesBothHorizons) {
  DisplayList list(400, 300);
  Horizon lo = horizon(-5);
  Horizon hi = horizon(100);
  ObjGrid3D::DrawAndSetLine(list, 12.5f, 20.5f, 2.5f, 10.5f, hi, lo);  // rounds to 12,20 and 2,10
  ObjGrid3D::DrawAndSetLine(list, 15, 30, 15, 10, hi, lo);
  ObjGrid3D::DrawAndSetLine(list, 16, 0, 20, 2, hi, lo);  // slope 0.5
  EXPECT_EQ(recordedLines(list), (std::vector<RecordedLine>{
                                     {2, 10, 12, 20, 0}, {15, 30, 15, 10, 0}, {16, 0, 20, 2, 0}}));
  const std::vector<int> line = {-5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, -5};
  EXPECT_EQ(values(lo, 1, 13), line);
  std::vector<int> upper = line;
  upper.front() = upper.back() = 100;
  EXPECT_EQ(values(hi, 1, 13), upper);
  EXPECT_EQ(lo[15], 10);
  EXPECT_EQ(hi[15], 30);
  EXPECT_EQ(values(lo, 16, 20), (std::vector<int>{0, 0, 1, 2, 2}));
  EXPECT_EQ(values(hi, 16, 20), (std::vector<int>{0, 0, 1, 2, 2}));
}

// A grid with model x = i - 1 and z = j - 1, placed on the panel by an affine matrix:
//   panel x = px + ax*x + ah*height + az*z,  panel y = py + bx*x + bh*height + bz*z.
struct Placement {
  float px, ax, ah, az;
  float py, bx, bh, bz;
};

ObjGrid3D placedGrid(int xnum, int znum, const Placement& p,
                     std::vector<std::pair<std::pair<int, int>, float>> heights = {}) {
  ObjGrid3D grid;
  EXPECT_TRUE(
      grid.SetBounds(0, 1, static_cast<std::int16_t>(xnum), 0, 1, static_cast<std::int16_t>(znum)));
  for (const auto& [node, h] : heights) {
    EXPECT_TRUE(
        grid.SetValue(static_cast<float>(node.first - 1), h, static_cast<float>(node.second - 1)));
  }
  Matrix4 m = SetIdentity();
  m(1, 1) = p.ax;
  m(2, 1) = p.ah;
  m(3, 1) = p.az;
  m(4, 1) = p.px;
  m(1, 2) = p.bx;
  m(2, 2) = p.bh;
  m(3, 2) = p.bz;
  m(4, 2) = p.py;
  grid.ApplyFull(m);
  return grid;
}

std::vector<RecordedLine> drawn(const ObjGrid3D& grid) {
  DisplayList list(400, 300);
  grid.DrawWithoutHidden(list);
  EXPECT_EQ(list.droppedOps(), 0u);
  return recordedLines(list);
}

// Nodes (1,1) (100,50), (2,1) (140,60), (1,2) (60,60), (2,2) (100,70): the back corner
// on top, the front corner at the bottom.
const Placement kDiamond{100, 40, 0, -40, 50, 10, -1, 10};

TEST(DrawWithoutHiddenTest, TwoByTwoGridDrawsFrontEdgesThenTheBackNode) {
  EXPECT_EQ(drawn(placedGrid(2, 2, kDiamond)),
            (std::vector<RecordedLine>{{60, 60, 100, 70, 0},
                                       {100, 70, 140, 60, 0},
                                       {60, 60, 100, 50, kFore},
                                       {100, 50, 140, 60, kFore}}));
}

TEST(DrawWithoutHiddenTest, XSegmentFirstWhenTheXNeighbourLiesLeft) {
  // The mirror image: (2,1) now lies left of (1,1), so the x segment goes first.
  const Placement mirrored{100, -40, 0, 40, 50, 10, -1, 10};
  EXPECT_EQ(drawn(placedGrid(2, 2, mirrored)),
            (std::vector<RecordedLine>{{100, 70, 140, 60, 0},
                                       {60, 60, 100, 70, 0},
                                       {60, 60, 100, 50, kFore},
                                       {100, 50, 140, 60, kFore}}));
}

TEST(DrawWithoutHiddenTest, EqualXTakesTheZSegmentFirst) {
  // (1,1) and (2,1) share x = 100 exactly; (1,2) and (2,2) lie at x = 60.
  const Placement stacked{100, 0, 0, -40, 50, 10, -1, 10};
  EXPECT_EQ(drawn(placedGrid(2, 2, stacked)), (std::vector<RecordedLine>{{60, 60, 60, 70, 0},
                                                                         {60, 70, 100, 60, 0},
                                                                         {60, 70, 100, 50, kFore},
                                                                         {100, 50, 100, 50, 9},
                                                                         {100, 60, 100, 60, 9}}));
}

TEST(DrawWithoutHiddenTest, GridsWithoutSegmentsDrawNothing) {
  EXPECT_TRUE(drawn(ObjGrid3D{}).empty());
  EXPECT_TRUE(drawn(placedGrid(1, 1, kDiamond)).empty());
}

TEST(DrawWithoutHiddenTest, SingleRowGridDrawsItsFrontEdge) {
  // One node along z: the whole grid is its front x-edge.
  EXPECT_EQ(drawn(placedGrid(3, 1, kDiamond)),
            (std::vector<RecordedLine>{{100, 50, 140, 60, 0}, {140, 60, 180, 70, 0}}));
}

TEST(DrawWithoutHiddenTest, ColumnsNoFrontEdgeCoversStartAtZero) {
  // Node (1,1) is pulled left to column 36 by its height; columns 36..99 lie beyond
  // both front edges, so their horizons start at 0.
  const Placement p{100, 20, 1, 0, 50, 0, 0, 10};
  EXPECT_EQ(drawn(placedGrid(2, 2, p, {{{1, 1}, -64}})),
            (std::vector<RecordedLine>{{100, 60, 120, 60, 0},
                                       {120, 50, 120, 60, 0},
                                       {36, 0, 100, 60, kFore},
                                       {36, 50, 40, 51, 9},
                                       {100, 60, 120, 50, kFore}}));
}

TEST(DrawWithoutHiddenTest, SegmentsTouchingANodeWithoutPixelAreLeftOut) {
  const float inf = std::numeric_limits<float>::infinity();
  // The back node (1,1) at panel y = 50 - height.
  for (float h : {kNaN, inf, -inf, 1e9f, -40000.0f, 32819.0f}) {
    SCOPED_TRACE(h);
    EXPECT_EQ(drawn(placedGrid(2, 2, kDiamond, {{{1, 1}, h}})),
              (std::vector<RecordedLine>{{60, 60, 100, 70, 0}, {100, 70, 140, 60, 0}}));
  }
  // Still inside the 16-bit range: drawn.
  EXPECT_EQ(drawn(placedGrid(2, 2, kDiamond, {{{1, 1}, -32717}})).size(), 4u);
  EXPECT_EQ(drawn(placedGrid(2, 2, kDiamond, {{{1, 1}, 32818}})).size(), 4u);

  // Without the front corner neither front edge is drawn; the back node's segments
  // meet horizons of 0.
  EXPECT_EQ(drawn(placedGrid(2, 2, kDiamond, {{{2, 2}, kNaN}})),
            (std::vector<RecordedLine>{{60, 0, 100, 50, kFore}, {100, 50, 140, 60, kFore}}));

  // Nothing usable at all.
  EXPECT_TRUE(drawn(placedGrid(1, 1, kDiamond, {{{1, 1}, kNaN}})).empty());
}

TEST(DrawWithoutHiddenTest, DrawingTwiceDrawsTheSameLines) {
  const ObjGrid3D grid = placedGrid(3, 3, kDiamond, {{{2, 2}, 25}, {{1, 1}, -8}});
  DisplayList list(400, 300);
  grid.DrawWithoutHidden(list);
  const auto first = recordedLines(list);
  ObjGrid3D copy = grid;
  copy.Draw(list);
  const auto both = recordedLines(list);
  ASSERT_EQ(both.size(), 2 * first.size());
  EXPECT_EQ(std::vector<RecordedLine>(both.begin() + static_cast<long>(first.size()), both.end()),
            first);
}

// A whole pass over a 4 x 3 grid whose every drawn line is worked out by hand below.
// Placement: panel x = 100 + 10 x - 20 z, panel y = 60 + 20 x + 20 z - 10 height, so
// every node sits on a whole pixel and every segment has a whole-number slope: no
// rounding happens anywhere. Four heights differ from 0: a post at the front corner
// (4,3) and a peak at (3,1), both 8, and the back nodes (1,1) and (1,2) sunk to -8 and
// -4. The nodes, as (column, y):
//            j = 1       j = 2       j = 3
//   i = 1   (100,140)   ( 80,120)   ( 60,100)
//   i = 2   (110, 80)   ( 90,100)   ( 70,120)
//   i = 3   (120, 20)   (100,120)   ( 80,140)
//   i = 4   (130,120)   (110,140)   ( 90, 80)
// y grows downwards, so lo (the smaller y) is the upper outline on the panel and hi the
// lower one. Each x-neighbour lies to the right, so every node draws its z-segment
// first. In the comments, y(c) is a segment's y at column c, and "beyond lo" means
// y <= lo (at or above the upper outline), "beyond hi" y >= hi.
//
// The cases the drawing has, and where each is shown:
//   front edges drawn whole, setting both horizons ......... here, first five lines
//   interior segment beyond lo throughout / beyond hi ....... (3,1)-(4,1) / (3,2)-(4,2)
//   hidden throughout ....................................... (1,2)-(2,2)
//   cut where it passes behind the band, across lo / hi ..... (2,2)-(2,3) / (1,1)-(2,1)
//   hidden, then coming out beyond lo / beyond hi ........... (3,1)-(3,2) / (1,1)-(1,2)
//   visible in its middle columns only ...................... (2,1)-(2,2)
//   two runs in one segment; a one-column run at a node ..... (3,1)-(3,2)
//   a single point on a horizon is visible .................. (2,2)-(3,2), (2,1)-(3,1)
//   a run keeps the side it started on ...................... (3,2)-(3,3)
//   the x-segment first when the x-neighbour lies left ...... XSegmentFirstWhenThe...
//   vertical segments, colours 12 and 0, unusable ends ...... the DrawLineTest tables
//   columns no front edge covers start at 0 ................. ColumnsNoFrontEdgeCovers...
TEST(DrawWithoutHiddenTest, HandDerivedFourByThreeGrid) {
  const Placement p{100, 10, 0, -20, 60, 20, -10, 20};
  const ObjGrid3D grid =
      placedGrid(4, 3, p, {{{4, 3}, 8}, {{3, 1}, 8}, {{1, 1}, -8}, {{1, 2}, -4}});
  const std::vector<RecordedLine> expected = {
      // Front x-edge (1,3)-(2,3)-(3,3)-(4,3), then front z-edge (4,1)-(4,2)-(4,3), each
      // drawn whole in colour 0 and written into both horizons. Afterwards lo = hi = the
      // front outline F: 100..120 over columns 60..70, 120..140 over 70..80, the post's
      // left side 140 - 6 (c - 80) over 80..90, its right side 80 + 3 (c - 90) over
      // 90..110, and 140..120 over 110..130.
      {60, 100, 70, 120, 0},
      {70, 120, 80, 140, 0},
      {80, 140, 90, 80, 0},
      {110, 140, 130, 120, 0},
      {90, 80, 110, 140, 0},
      // (3,2)-(3,3), y(c) = 220 - c over 80..100. At 80 it starts on F where lo = hi =
      // 140: a point on both horizons counts as beyond lo, so the run starts on lo's
      // side. From 81 on it lies below the post (beyond hi) and stays visible; the side
      // it started on would only matter if it were cut. Drawn whole; hi = 220 - c over
      // 81..100.
      {80, 140, 100, 120, kFore},
      // (3,2)-(4,2), y(c) = 2c - 80 over 100..110: on hi at 100 (120), then below the
      // post's right side (113..140) all the way: beyond hi throughout, drawn whole.
      // hi = 2c - 80 over 101..109.
      {100, 120, 110, 140, kFore},
      // (3,1)-(3,2), y(c) = 620 - 5c over 100..120, two runs. At 100 it is on hi (120):
      // visible. At 101 it is 115, between lo 113 (F) and hi 122: hidden, so the
      // one-column run ends on hi at 101 -- drawn over the first step of the line
      // above, where nothing new shows.
      {100, 120, 101, 122, 9},
      // At 102 it is 110, beyond lo 116 (F): a run starts on lo as it stood and stays
      // beyond lo up to the peak (F is 119..140..130 there). lo = 620 - 5c over 102..120.
      {102, 116, 120, 20, kFore},
      // (3,1)-(4,1), y(c) = 10c - 1180 over 120..130: starts on lo (20) and stays at or
      // above F (129..120): beyond lo throughout, drawn whole.
      {120, 20, 130, 120, kFore},
      // (2,2)-(2,3), y(c) = 190 - c over 70..90: beyond lo over F's 70..80 and the post's
      // left side up to 86 (104 = 104). At 87 it is 103, below lo 98 and above hi 133:
      // hidden behind the post. The run ends on lo at 87, not where the segment crossed
      // it. Hidden to the end (102..100 against 92..80 and 132..130). lo = 190 - c over
      // 71..85.
      {70, 120, 87, 98, 9},
      // (2,2)-(3,2), y(c) = 2c - 80 over 90..100: between the post's right side (lo) and
      // the line (3,2)-(3,3) (hi) at 90..99. At 100 it reaches node (3,2), which lies on
      // hi (120): that one point is visible and is drawn as a line of no length.
      {100, 120, 100, 120, kFore},
      // (2,1)-(2,2), y(c) = 190 - c over 90..110: hidden at 90..94 (96 against lo 92 at
      // 94), on the post's right side at 95 (95 = 95), beyond lo against F up to 101 and
      // against the peak's flank 620 - 5c from 102 (110..85 at 107). At 108 it is 82,
      // below the flank's 80: hidden to the end. Visible in its middle columns only,
      // drawn from lo at 95 to lo at 108. lo = 190 - c over 96..107.
      {95, 95, 108, 80, 9},
      // (2,1)-(3,1), y(c) = 740 - 6c over 110..120: just below the peak's flank (80
      // against 70 at 110, 26 against 25 at 119): hidden until it reaches the peak,
      // which lies on lo (20) -- one visible point.
      {120, 20, 120, 20, kFore},
      // (1,2)-(1,3), y(c) = c + 40 over 60..80: beyond lo over F (60..70) and then over
      // the line (2,2)-(2,3) up to 75 (115 = 115). At 76 it is 116, between lo 114 and
      // hi 132 (F): cut there, drawn from its start to lo at 76. Hidden to the end
      // (117..120 against 113..110 and 134..140). lo = c + 40 over 61..74.
      {60, 100, 76, 114, 9},
      // (1,2)-(2,2), y(c) = 280 - 2c over 80..90, 120 down to 100, lies strictly inside
      // the band everywhere: lo is (2,2)-(2,3) at 110..105 up to 85, 104 at 86 and the
      // post's left side 98..80 beyond; hi is (3,2)-(3,3) at 140..130. Hidden
      // throughout: nothing is drawn and no horizon changes.
      // (1,1)-(1,2), y(c) = c + 40 over 80..100: inside the band up to 89 (129 against
      // hi 131); at 90 it meets (3,2)-(3,3) (130 = 130) and from there lies below it:
      // it comes out beyond hi and runs to the sunk corner (1,1). hi = c + 40 over
      // 91..100.
      {90, 130, 100, 140, kFore},
      // (1,1)-(2,1), y(c) = 740 - 6c over 100..110: on hi at 100 (140), below the line
      // (3,2)-(4,2) at 101 (134 against 122) and 102 (128 against 124); at 103 it is
      // 122, above that line's 126 and below lo 87: hidden. Cut on hi at 103, and
      // hidden to the end (80 against lo 70 at 110).
      {100, 140, 103, 126, 9},
  };
  EXPECT_EQ(drawn(grid), expected);
}

}  // namespace
}  // namespace quellor
