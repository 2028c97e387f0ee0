// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/surface_fill.h"

#include <gtest/gtest.h>

#include "numbers/single_precision.h"

namespace quellor {
namespace {

// Every node holds the height of its own model point, rounded once to single precision:
// sin(nx·π·(x+5)/10) along x and sin(ny·π·(z+5)/10) along z at that node, whatever is
// shared between the nodes of a row or a column.
TEST(FillSurfaceTest, EveryNodeHoldsTheHeightAtItsOwnPoint) {
  struct Case {
    BoxState state;
    SurfaceHeight height;
    bool density;
  };
  const Case cases[] = {
      {{7, 7}, wavefunctionHeight, false},
      {{3, 5}, wavefunctionHeight, false},
      {{1, 2}, densityHeight, true},
      {{6, 1}, densityHeight, true},
  };
  for (const Case& c : cases) {
    ObjGrid3D grid;
    layOutSurfaceGrid(grid);
    fillSurface(grid, c.state, c.height);
    int differing = 0;
    for (int i = 1; i <= kSurfaceNodes; ++i) {
      for (int j = 1; j <= kSurfaceNodes; ++j) {
        const Point4& node = grid.node(i, j).Model;
        const double wx = boxHalfWaves(c.state.nx, static_cast<double>(node.x) + 5, 10);
        const double wz = boxHalfWaves(c.state.ny, static_cast<double>(node.z) + 5, 10);
        const double expected = c.density ? wx * wx * 2.5 * (wz * wz) : wx * 2.5 * wz;
        differing += node.y == toSingle(expected) ? 0 : 1;
      }
    }
    EXPECT_EQ(differing, 0) << c.state.nx << "," << c.state.ny;
  }
}

}  // namespace
}  // namespace quellor
