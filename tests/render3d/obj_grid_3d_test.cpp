// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/obj_grid_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numbers/single_precision.h"

namespace quellor {
namespace {

// Builds an 81 by 81 grid with nodes from -5 to 5 in steps of 0.125 along x and z, so node 41 lies
// at 0. The arguments are start, step and count for x, then the same for z.
ObjGrid3D surfaceGrid() {
  ObjGrid3D grid;
  EXPECT_TRUE(grid.SetBounds(-5, 0.125f, 81, -5, 0.125f, 81));
  return grid;
}

// A default grid has no nodes and all bounds zero.
TEST(ObjGrid3DTest, NewGridIsEmpty) {
  const ObjGrid3D grid;
  EXPECT_EQ(grid.xnum(), 0);
  EXPECT_EQ(grid.znum(), 0);
  EXPECT_EQ(grid.x1(), 0);
  EXPECT_EQ(grid.deltaz(), 0);
}

TEST(ObjGrid3DTest, SurfaceGridLaysOutExactNodes) {
  const ObjGrid3D grid = surfaceGrid();
  ASSERT_EQ(grid.xnum(), 81);
  ASSERT_EQ(grid.znum(), 81);
  // Indices run from 1 to the count. Node (i, j) sits at x1 + (i - 1) * step and z1 + (j - 1) *
  // step, with height 0, w 1 and a zero Transformed point.
  for (int i = 1; i <= 81; ++i) {
    for (int j = 1; j <= 81; ++j) {
      const GridNode& node = grid.node(i, j);
      ASSERT_EQ(node.Model, (Point4{-5 + (i - 1) * 0.125f, 0, -5 + (j - 1) * 0.125f, 1}))
          << i << "," << j;
      ASSERT_EQ(node.Transformed, Point4{});
    }
  }
  EXPECT_EQ(grid.node(41, 41).Model, (Point4{0, 0, 0, 1}));
}

TEST(ObjGrid3DTest, SetValueFindsTheNearestNode) {
  ObjGrid3D grid = surfaceGrid();
  // SetValue takes x, height and z, and writes only the height of the node it locates.
  EXPECT_TRUE(grid.SetValue(0, 1.5f, 0));
  EXPECT_EQ(grid.node(41, 41).Model.y, 1.5f);
  EXPECT_EQ(grid.node(41, 41).Model.x, 0);
  EXPECT_EQ(grid.node(40, 41).Model.y, 0);
  EXPECT_EQ(grid.node(41, 42).Model.y, 0);

  // An offset of 0.01 is well inside half a step (0.0625), so the same node is chosen and the
  // later height overwrites the earlier one.
  EXPECT_TRUE(grid.SetValue(0.01f, -2, -0.01f));  // nearest is still (41, 41)
  EXPECT_EQ(grid.node(41, 41).Model.y, -2);       // the last height stays
}

TEST(ObjGrid3DTest, HalfwayCoordinatesGoToTheEvenIndex) {
  struct Case {
    float x;
    int index;
  };
  // Nodes at 10, 12, 14, 16, 18: index = (x - 10)/2 + 1.
  const Case cases[] = {{11, 2}, {13, 2}, {15, 4}, {17, 4}, {10.9f, 1}, {13.1f, 3}, {9.2f, 1}};
  for (const Case& c : cases) {
    ObjGrid3D grid;
    ASSERT_TRUE(grid.SetBounds(10, 2, 5, 10, 2, 5));
    ASSERT_TRUE(grid.SetValue(c.x, 7, c.x));
    EXPECT_EQ(grid.node(c.index, c.index).Model.y, 7) << c.x;
    // Counting nonzero heights catches a tie that writes two nodes or the wrong one.
    int set = 0;
    for (int i = 1; i <= 5; ++i) {
      for (int j = 1; j <= 5; ++j) {
        set += grid.node(i, j).Model.y != 0;
      }
    }
    EXPECT_EQ(set, 1) << c.x;
  }
}

TEST(ObjGrid3DTest, RunningSumsDriftButSetValueFindsEveryNode) {
  ObjGrid3D grid;
  // z starts at 1 with a negative step, so node 30 lies near 1 - 29 * 0.1 = -1.9.
  ASSERT_TRUE(grid.SetBounds(0, 0.1f, 40, 1, -0.1f, 30));
  // The running sum drifts from 39 * 0.1 in single precision.
  EXPECT_NE(grid.node(40, 1).Model.x, 39 * 0.1f);
  EXPECT_NEAR(grid.node(40, 1).Model.x, 3.9, 1e-5);
  EXPECT_NEAR(grid.node(1, 30).Model.z, -1.9, 1e-5);
  for (int i = 1; i <= 40; ++i) {
    for (int j = 1; j <= 30; ++j) {
      // Each target is computed in double and rounded once, so it differs slightly from the
      // drifted node position. Each must still land on its own node, and the distinct heights i *
      // 100 + j show that no node took a neighbour's value.
      ASSERT_TRUE(grid.SetValue(toSingle((i - 1) * 0.1), static_cast<float>(i * 100 + j),
                                toSingle(1 - (j - 1) * 0.1)));
    }
  }
  for (int i = 1; i <= 40; ++i) {
    for (int j = 1; j <= 30; ++j) {
      ASSERT_EQ(grid.node(i, j).Model.y, static_cast<float>(i * 100 + j)) << i << "," << j;
    }
  }
}

TEST(ObjGrid3DTest, SetValueOffTheGridIsRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float x;
    float z;
  };
  // Nodes at 0..3 along both axes.
  const Case cases[] = {{-0.6f, 1}, {3.6f, 1}, {1, -0.6f}, {1, 3.6f}, {nan, 1},
                        {1, nan},   {inf, 1},  {1, -inf},  {1e9f, 1}, {-4e6f, 2}};
  for (const Case& c : cases) {
    ObjGrid3D grid;
    ASSERT_TRUE(grid.SetBounds(0, 1, 4, 0, 1, 4));
    // This marks node (3, 3) at 2 / 1 + 1 = 3, so every refused call can be checked to leave the
    // grid untouched.
    ASSERT_TRUE(grid.SetValue(2, 5, 2));
    EXPECT_FALSE(grid.SetValue(c.x, 9, c.z)) << c.x << "," << c.z;
    for (int i = 1; i <= 4; ++i) {
      for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(grid.node(i, j).Model.y, i == 3 && j == 3 ? 5 : 0);
      }
    }
  }
  ObjGrid3D empty;
  // With no nodes, any coordinate is off the grid.
  EXPECT_FALSE(empty.SetValue(0, 1, 0));

  ObjGrid3D still;  // a zero step cannot locate a node
  // Bounds with a zero x step are accepted; only the lookup fails.
  ASSERT_TRUE(still.SetBounds(0, 0, 3, 0, 1, 3));
  EXPECT_FALSE(still.SetValue(0, 1, 0));
}

TEST(ObjGrid3DTest, SetBoundsWithoutNodesIsRefused) {
  ObjGrid3D grid;
  ASSERT_TRUE(grid.SetBounds(0, 1, 3, 0, 1, 2));
  ASSERT_TRUE(grid.SetValue(1, 4, 1));
  // Zero and negative counts, down to the int16 minimum, must be refused.
  const std::pair<std::int16_t, std::int16_t> sizes[] = {{0, 2}, {2, 0}, {-1, 5}, {5, -32768}};
  for (const auto& [xnum, znum] : sizes) {
    EXPECT_FALSE(grid.SetBounds(7, 2, xnum, 7, 2, znum)) << xnum << "x" << znum;
    // A refused call keeps the old counts, start, step and node values.
    EXPECT_EQ(grid.xnum(), 3);
    EXPECT_EQ(grid.znum(), 2);
    EXPECT_EQ(grid.x1(), 0);
    EXPECT_EQ(grid.deltax(), 1);
    EXPECT_EQ(grid.node(2, 2).Model, (Point4{1, 4, 1, 1}));
  }
}

TEST(ObjGrid3DTest, SetBoundsStartsOver) {
  ObjGrid3D grid;
  ASSERT_TRUE(grid.SetBounds(0, 1, 3, 0, 1, 3));
  ASSERT_TRUE(grid.SetValue(1, 4, 1));
  // The transform fills Transformed so that its reset can be seen below.
  grid.ApplyFull(SetTranslation(1, 1, 1));
  ASSERT_TRUE(grid.SetBounds(0, 1, 2, 0, 1, 4));
  EXPECT_EQ(grid.xnum(), 2);
  EXPECT_EQ(grid.znum(), 4);
  // The new bounds rebuild every node: the earlier height 4 is gone and Transformed is zero again.
  EXPECT_EQ(grid.node(2, 2).Model, (Point4{1, 0, 1, 1}));
  EXPECT_EQ(grid.node(2, 2).Transformed, Point4{});
  // Node (1, 4) lies at z = 0 + 3 * 1.
  EXPECT_EQ(grid.node(1, 4).Model, (Point4{0, 0, 3, 1}));
}

TEST(ObjGrid3DTest, TransformsStartFromTheModelEveryTime) {
  ObjGrid3D grid;
  ASSERT_TRUE(grid.SetBounds(1, 1, 2, 1, 1, 2));
  // With start 1 and step 1, x = 2 and z = 1 select node (2, 1), whose model becomes (2, 3, 1).
  ASSERT_TRUE(grid.SetValue(2, 3, 1));
  grid.ApplyFull(SetTranslation(10, 20, 30));
  grid.ApplyFull(SetTranslation(1, 2, 3));  // replaces, does not compose
  // The second call uses the untouched model: (2, 3, 1) plus (1, 2, 3) gives (3, 5, 4).
  EXPECT_EQ(grid.node(2, 1).Transformed, (Point4{3, 5, 4, 1}));
  EXPECT_EQ(grid.node(2, 1).Model, (Point4{2, 3, 1, 1}));

  Matrix4 perspective = SetIdentity();
  perspective(3, 4) = -0.5f;  // w = 1 - z/2
  grid.ApplyFull(perspective);
  grid.ApplyFull(perspective);
  // Applying the perspective twice gives the same result because each call starts from the model.
  // Node (2, 1) has z = 1, so w = 0.5 and x and y double to 4 and 6.
  EXPECT_EQ(grid.node(2, 1).Transformed, (Point4{4, 6, 1, 1}));              // w = 0.5
  // Node (1, 2) has z = 2, so w is 0. x and y stay undivided and z takes the fixed eye-plane
  // value.
  EXPECT_EQ(grid.node(1, 2).Transformed, (Point4{1, 0, 2147483648.0f, 1}));  // w = 0

  ObjGrid3D empty;
  // ApplyFull on a grid without nodes leaves it empty.
  empty.ApplyFull(perspective);
  EXPECT_EQ(empty.xnum(), 0);
}

}  // namespace
}  // namespace quellor
