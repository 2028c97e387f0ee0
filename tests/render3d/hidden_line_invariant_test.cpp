// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What hidden-line removal promises, checked over whole render passes of the square
// box's surfaces: nothing is drawn inside the band already drawn. The test replays the
// lines of the display list in the order they were drawn and keeps its own outline of
// the picture, column by column; it never looks at the drawing's horizons.
//
// Which lines make the outline. A run that ends inside the band is drawn to the horizon
// at its first hidden column, not to the point where its segment entered the band, so
// near that end the line can stand off its segment by as much as the outline steps
// between two columns, while the horizons keep the segment. Later lines start on those
// horizons and so lie inside such a line: on the surfaces below by up to 3.7 pixels for
// the wavefunction and 6.7 for the density. The outline therefore takes only the lines
// that end on a node of the grid, the front edges (colour 0) and the runs that reach
// their segment's end (fore colour), which lie between their segment and the horizon
// they started from; every line, cut-short runs (colour 9) included, is checked
// against it.
//
// Tolerance. The drawing decides on whole pixels: it compares each segment's rounded y
// with horizons that hold rounded y's. The test takes every line exactly between its
// whole-pixel ends. The line being checked and the line that set the outline may each
// lie half a pixel from the rounded y the drawing used, so a line drawn exactly on a
// horizon can appear up to 1 pixel inside the outline. The tolerance is 1 pixel, and
// the passes below reach it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "plot/display_list.h"
#include "render3d/surface_window.h"
#include "testing/display_list_queries.h"
#include "tests/render3d/box_surface.h"

namespace quellor {
namespace {

constexpr int kFore = -1;
constexpr double kTolerancePixels = 1.0;

// The y extent of a line in one column it covers: the exact value between its ends,
// or the whole span of a line that stands in a single column.
struct Extent {
  double top;
  double bottom;
};

Extent extentAt(const RecordedLine& line, int column) {
  if (line.x1 == line.x2) {
    return {std::min<double>(line.y1, line.y2), std::max<double>(line.y1, line.y2)};
  }
  const double y =
      line.y1 + (double{line.y2} - line.y1) * (column - double{line.x1}) / (line.x2 - line.x1);
  return {y, y};
}

bool endsOnANode(const RecordedLine& line) {
  return line.color == 0 || line.color == kFore;
}

struct Intrusion {
  double depth = 0;  // pixels inside the outline; 0 when on or beyond it
  std::size_t line = 0;
  int column = 0;
};

// The deepest point at which a line lies inside the outline drawn before it. The lines
// are those of one pass, on whole pixels and ordered left to right.
Intrusion deepestIntrusion(const std::vector<RecordedLine>& lines) {
  std::map<int, Extent> outline;  // smallest and largest y counted so far, per column
  Intrusion deepest;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const RecordedLine& line = lines[n];
    const int first = static_cast<int>(line.x1);
    const int last = static_cast<int>(line.x2);
    EXPECT_TRUE(first == line.x1 && last == line.x2 && first <= last) << line;
    for (int col = first; col <= last; ++col) {
      const auto drawn = outline.find(col);
      if (drawn == outline.end()) {
        continue;
      }
      const Extent e = extentAt(line, col);
      const double depth = std::min(e.top - drawn->second.top, drawn->second.bottom - e.bottom);
      if (depth > deepest.depth) {
        deepest = {depth, n, col};
      }
    }
    if (!endsOnANode(line)) {
      continue;
    }
    for (int col = first; col <= last; ++col) {
      const Extent e = extentAt(line, col);
      Extent& drawn = outline.try_emplace(col, e).first->second;
      drawn.top = std::min(drawn.top, e.top);
      drawn.bottom = std::max(drawn.bottom, e.bottom);
    }
  }
  return deepest;
}

std::vector<RecordedLine> renderPass(std::shared_ptr<ObjGrid3D> grid) {
  SurfaceWindow window;
  window.setScene(sceneOf(std::move(grid)));
  DisplayList panel(369, 225);
  window.RenderScene(panel);
  EXPECT_EQ(panel.droppedOps(), 0u);
  return recordedLines(panel);
}

struct SurfaceKind {
  const char* name;
  std::function<std::shared_ptr<ObjGrid3D>(int, int)> grid;
};

const SurfaceKind kSurfaces[] = {{"wavefunction", boxSurface}, {"density", boxDensitySurface}};

TEST(HiddenLineInvariantTest, NothingIsDrawnInsideTheBandAlreadyDrawn) {
  for (const SurfaceKind& kind : kSurfaces) {
    for (int nx = 1; nx <= 7; ++nx) {
      for (int ny = 1; ny <= 7; ++ny) {
        SCOPED_TRACE(testing::Message() << kind.name << " " << nx << "," << ny);
        const std::vector<RecordedLine> lines = renderPass(kind.grid(nx, ny));
        ASSERT_GT(lines.size(), 1000u);
        const Intrusion deepest = deepestIntrusion(lines);
        EXPECT_LE(deepest.depth, kTolerancePixels)
            << "line " << deepest.line << " " << lines[deepest.line] << " at column "
            << deepest.column;
      }
    }
  }
}

// The same check fails on a wire mesh drawn without removal: every segment drawn
// whole, front edges first and then from the front corner backwards, the order of the
// pass.
TEST(HiddenLineInvariantTest, AMeshDrawnWholeFailsTheCheck) {
  const auto grid = boxSurface(2, 3);
  grid->ApplyFull(panelMatrix(loadTimeView()));
  std::vector<RecordedLine> lines;
  const auto segment = [&](int i1, int j1, int i2, int j2, int color) {
    const Point4& a = grid->node(i1, j1).Transformed;
    const Point4& b = grid->node(i2, j2).Transformed;
    RecordedLine line{std::nearbyint(a.x), std::nearbyint(a.y), std::nearbyint(b.x),
                      std::nearbyint(b.y), color};
    if (line.x2 < line.x1) {
      line = {line.x2, line.y2, line.x1, line.y1, color};
    }
    lines.push_back(line);
  };
  const int n = grid->xnum();
  const int m = grid->znum();
  for (int i = 2; i <= n; ++i) {
    segment(i - 1, m, i, m, 0);
  }
  for (int j = 2; j <= m; ++j) {
    segment(n, j - 1, n, j, 0);
  }
  for (int i = n - 1; i >= 1; --i) {
    for (int j = m - 1; j >= 1; --j) {
      segment(i, j, i, j + 1, kFore);
      segment(i, j, i + 1, j, kFore);
    }
  }
  EXPECT_GT(deepestIntrusion(lines).depth, 10 * kTolerancePixels);
}

}  // namespace
}  // namespace quellor
