// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/surface_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render3d/viewing.h"
#include "testing/display_list_queries.h"
#include "tests/render3d/box_surface.h"

namespace quellor {
namespace {

// A surface panel's pixel size.
DisplayList surfacePanel() {
  // The panel is 369 by 225 pixels. Later tests expect some nodes to land outside this area and
  // still be drawn.
  return DisplayList(369, 225);
}

// Holds what one render pass left on the panel: its ops, how many times the refresh hook ran, the
// op count at the last refresh, and how many ops the list dropped.
struct RenderResult {
  std::vector<PlotOp> ops;
  int refreshes = 0;
  std::size_t opsAtRefresh = 0;
  std::size_t dropped = 0;
};

RenderResult render(SurfaceWindow& window) {
  DisplayList panel = surfacePanel();
  panel.line(1, 2, 3, 4);  // drawn before: the pass starts by clearing it
  RenderResult result;
  // The hook records the op count at each call. Comparing it with the final count shows whether
  // anything was drawn after the refresh.
  panel.setRefreshHook([&] {
    ++result.refreshes;
    result.opsAtRefresh = panel.ops().size();
  });
  window.RenderScene(panel);
  result.ops = panel.ops();
  result.dropped = panel.droppedOps();
  return result;
}

TEST(SurfaceWindowTest, LoadTimeViewPlacesTheModelSquareOnThePanel) {
  const SurfaceWindow window;
  // The default view is spherical with perspective on, distance 30 and focus (3, 0, 3), the same
  // arguments the viewing tests check.
  EXPECT_EQ(window.ViewMatrix, SetViewSpherical(1, 30, 0.21991149f, 0.62831855f, 3, 0, 3, 0, 1, 0));
  // panelMatrix gives model-to-pixel coordinates for this view. The cases are the grid corners at
  // height 0 and a centre point at 2.5, rounded to whole pixels.
  const Matrix4 m = panelMatrix(window.ViewMatrix);
  struct Case {
    Point4 model;
    float x, y;
  };
  const Case cases[] = {{{3, 0, 3, 1}, 160, 130},  {{5, 0, 5, 1}, 146, 150},
                        {{-5, 0, 5, 1}, 32, 101},  {{5, 0, -5, 1}, 334, 114},
                        {{-5, 0, -5, 1}, 196, 80}, {{0, 2.5f, 0, 1}, 177, 53}};
  for (const Case& c : cases) {
    const Point4 p = TransformPointFull(c.model, m);
    EXPECT_EQ(std::nearbyint(p.x), c.x) << c.model.x << "," << c.model.y << "," << c.model.z;
    EXPECT_EQ(std::nearbyint(p.y), c.y) << c.model.x << "," << c.model.y << "," << c.model.z;
  }
  // The focus reaches (160, 130) without rounding, to within a thousandth of a pixel.
  const Point4 focus = TransformPointFull(Point4{3, 0, 3, 1}, m);
  EXPECT_NEAR(focus.x, 160, 1e-3);
  EXPECT_NEAR(focus.y, 130, 1e-3);
}

TEST(SurfaceWindowTest, WithoutASceneThePanelIsOnlyClearedAndRefreshed) {
  SurfaceWindow window;
  // The test runs once with no scene and once with an empty picture. Both must only clear, which
  // removes the line drawn beforehand, and refresh once.
  for (bool emptyScene : {false, true}) {
    if (emptyScene) {
      window.setScene(std::make_shared<objPicture>());
    }
    const RenderResult result = render(window);
    ASSERT_EQ(result.ops.size(), 1u) << emptyScene;
    EXPECT_EQ(result.ops[0].kind, OpKind::Clear);
    EXPECT_EQ(result.refreshes, 1);
  }
}

TEST(SurfaceWindowTest, RenderPassGivesEveryNodeItsPanelPixel) {
  SurfaceWindow window;
  const auto surface = boxSurface(1, 1);
  window.setScene(sceneOf(surface));
  const RenderResult result = render(window);

  EXPECT_EQ(result.ops.front().kind, OpKind::Clear);
  EXPECT_EQ(result.refreshes, 1);
  EXPECT_EQ(result.opsAtRefresh, result.ops.size());  // refreshed after drawing
  EXPECT_EQ(result.dropped, 0u);
  EXPECT_GT(recordedLines(result.ops).size(), 100u);

  // The corners lie at height 0 up to rounding; the centre carries the full 2.5.
  const ObjGrid3D& grid = *surface;
  struct Case {
    int i, j;
    float x, y;
  };
  // These are the pixels of the load-time view cases, so the pass stores the panelMatrix image of
  // each node's model point in Transformed.
  const Case cases[] = {
      {81, 81, 146, 150}, {1, 81, 32, 101}, {81, 1, 334, 114}, {1, 1, 196, 80}, {41, 41, 177, 53}};
  for (const Case& c : cases) {
    const Point4& t = grid.node(c.i, c.j).Transformed;
    EXPECT_EQ(std::nearbyint(t.x), c.x) << c.i << "," << c.j;
    EXPECT_EQ(std::nearbyint(t.y), c.y) << c.i << "," << c.j;
  }
}

TEST(SurfaceWindowTest, SurfacesSpanColumns32To334AndXNeighboursLieRight) {
  // Each pair is passed to boxSurface. Every resulting surface must reach the same left and right
  // extremes and keep x nondecreasing in i.
  const std::pair<int, int> states[] = {{1, 1}, {3, 5}, {7, 7}, {2, 1}, {1, 7}};
  const Matrix4 m = panelMatrix(SurfaceWindow{}.ViewMatrix);
  for (const auto& [nx, ny] : states) {
    SCOPED_TRACE(testing::Message() << nx << "," << ny);
    const auto grid = boxSurface(nx, ny);
    grid->ApplyFull(m);
    // The sentinels lie beyond any pixel reached here, so the first node sets both extremes.
    float least = 1e9f;
    float most = -1e9f;
    for (int i = 1; i <= 81; ++i) {
      for (int j = 1; j <= 81; ++j) {
        const float x = grid->node(i, j).Transformed.x;
        least = std::min(least, x);
        most = std::max(most, x);
        // For every row j, the next x node must not lie further left on the panel.
        if (i < 81) {
          ASSERT_GE(grid->node(i + 1, j).Transformed.x, x) << i << "," << j;
        }
      }
    }
    EXPECT_EQ(std::nearbyint(least), 32);
    EXPECT_EQ(std::nearbyint(most), 334);
  }
}

TEST(SurfaceWindowTest, RenderingAgainGivesTheSamePicture) {
  SurfaceWindow window;
  const auto surface = boxSurface(2, 3);
  window.setScene(sceneOf(surface));
  const RenderResult first = render(window);
  // The pass starts from the model coordinates, whatever the nodes held before.
  surface->ApplyFull(SetScaling(3, -3, 3));
  const RenderResult second = render(window);
  EXPECT_EQ(recordedLines(first.ops), recordedLines(second.ops));
  // Equal op counts show that no extra non-line ops appear either.
  EXPECT_EQ(first.ops.size(), second.ops.size());
}

TEST(SurfaceWindowTest, SceneMembersDrawInOrderWithTheirOwnHorizons) {
  SurfaceWindow window;
  window.setScene(sceneOf(boxSurface(2, 3)));
  const auto single = recordedLines(render(window).ops);

  // The same surface twice, and an empty reference passed over: the second copy is
  // drawn whole again, not hidden by the first.
  window.CurrentScene()->objects.push_back(nullptr);
  window.CurrentScene()->objects.push_back(boxSurface(2, 3));
  auto expected = single;
  // The single surface's lines appear twice, in order, so the second copy is drawn with horizons
  // of its own.
  expected.insert(expected.end(), single.begin(), single.end());
  EXPECT_EQ(recordedLines(render(window).ops), expected);

  // A different second member draws after the first.
  window.CurrentScene()->objects = {boxSurface(2, 3), boxSurface(1, 1)};
  const auto both = recordedLines(render(window).ops);
  ASSERT_GT(both.size(), single.size());
  // The first member's lines form an unchanged prefix, so the later member does not alter them.
  EXPECT_TRUE(std::equal(single.begin(), single.end(), both.begin()));
}

// A height that puts a node almost into the eye plane, far beyond the 16-bit range.
float heightNearTheEyePlane(float x, float z, const Matrix4& m) {
  // Raises the height in 0.01 steps from 80 until a pixel coordinate exceeds 40000 in size. It
  // returns 0 if none does below 100, and the caller rejects that.
  for (float h = 80; h < 100; h += 0.01f) {
    const Point4 p = TransformPointFull(Point4{x, h, z, 1}, m);
    if (std::abs(p.x) > 40000 || std::abs(p.y) > 40000) {
      return h;
    }
  }
  return 0;
}

TEST(SurfaceWindowTest, NodesWithoutPanelPixelAreLeftOutOfThePass) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  SurfaceWindow window;
  const auto surface = boxSurface(1, 1);
  window.setScene(sceneOf(surface));
  const auto clean = recordedLines(render(window).ops);

  // The height is searched under the window's own view, so this node comes close to the eye plane
  // for the matrix the pass uses.
  const float nearEye = heightNearTheEyePlane(5, 5, panelMatrix(window.ViewMatrix));
  ASSERT_NE(nearEye, 0);
  ASSERT_TRUE(surface->SetValue(5, nearEye, 5));  // the front corner
  // Infinite and NaN heights give pixels that are not finite.
  ASSERT_TRUE(surface->SetValue(-2, inf, 1));
  ASSERT_TRUE(surface->SetValue(0, nan, 0));
  // -1e7 maps far below the panel but inside ±32767, so this node still counts as usable.
  ASSERT_TRUE(surface->SetValue(1, -1e7f, -3));  // far below, still in range
  const RenderResult result = render(window);
  EXPECT_EQ(result.ops.front().kind, OpKind::Clear);
  EXPECT_EQ(result.refreshes, 1);
  EXPECT_EQ(result.dropped, 0u);

  // Every line stays within the pixels of the nodes that have one (and the starting
  // horizons at 0).
  const ObjGrid3D& grid = *surface;
  // Top and bottom start at 0 because the horizons begin at row 0, so lines may reach that row
  // even where no node does.
  float left = 1e9f, right = -1e9f, top = 0, bottom = 0;
  int usable = 0;
  for (int i = 1; i <= 81; ++i) {
    for (int j = 1; j <= 81; ++j) {
      const Point4& t = grid.node(i, j).Transformed;
      // A node counts as usable when its pixel is finite and inside ±32767.
      if (std::isfinite(t.x) && std::isfinite(t.y) && std::abs(t.x) < 32767 &&
          std::abs(t.y) < 32767) {
        ++usable;
        left = std::min(left, std::nearbyint(t.x));
        right = std::max(right, std::nearbyint(t.x));
        top = std::min(top, std::nearbyint(t.y));
        bottom = std::max(bottom, std::nearbyint(t.y));
      }
    }
  }
  // Only the near-eye, infinite and NaN nodes are left out.
  EXPECT_EQ(usable, 81 * 81 - 3);
  EXPECT_GT(bottom, 225);  // the deep node is drawn, off the panel
  const auto lines = recordedLines(result.ops);
  // Leaving three nodes out must keep at least half of the clean picture's lines.
  EXPECT_GT(lines.size(), clean.size() / 2);
  // Every endpoint lies within the box of usable pixels, so no line reaches a node that was left
  // out.
  for (const RecordedLine& line : lines) {
    for (float x : {line.x1, line.x2}) {
      ASSERT_GE(x, left);
      ASSERT_LE(x, right);
    }
    for (float y : {line.y1, line.y2}) {
      ASSERT_GE(y, top);
      ASSERT_LE(y, bottom);
    }
  }
}

}  // namespace
}  // namespace quellor
