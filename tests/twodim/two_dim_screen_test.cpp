// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/two_dim_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "render3d/obj_grid_3d.h"
#include "testing/display_list_queries.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

// The square box's controls by their role, named as the window names them.
constexpr Screen kBox = Screen::TwoDimensional;
const char* const kUpperNx = nameOf(kBox, Row::Upper, Role::nx);
const char* const kUpperNy = nameOf(kBox, Row::Upper, Role::ny);
const char* const kLowerNx = nameOf(kBox, Row::Lower, Role::nx);
const char* const kLowerNy = nameOf(kBox, Row::Lower, Role::ny);
const char* const kUpperSurface = nameOf(kBox, Row::Upper, Role::Plot, ControlKind::Panel);
const char* const kLowerSurface = nameOf(kBox, Row::Lower, Role::Plot, ControlKind::Panel);
const char* const kDiagram = nameOf(kBox, Row::None, Role::Levels, ControlKind::Panel);
const char* const kLowerShow = nameOf(kBox, Row::Lower, Role::Show, ControlKind::Button);

// What the window looked like at a cursor change or a window refresh.
struct Moment {
  std::string what;
  std::size_t upperSurfaceOps, lowerSurfaceOps, diagramOps;
  std::string upperNx, lowerNx;
};

// A window that notes, at every cursor change and window refresh, how far the drawing
// and the entries have got, so the order of a press can be checked.
class RecordingControls final : public NamedControls, private BusyCursor {
 public:
  SquareBoxControls squareBox() { return bindSquareBoxControls(*this); }
  RecordingControls() { window.button(kLowerShow).setEnabled(false); }

  DisplayList& panel(std::string_view name) override { return window.panel(name); }
  MemoryTextField& field(std::string_view name) override { return window.field(name); }
  MemoryButton& button(std::string_view name) override { return window.button(name); }
  BusyCursor& cursor() override { return *this; }
  MessagePrompt& prompt() override { return window.prompt(); }
  void refreshWindow() override {
    note("refresh window");
    window.refreshWindow();
  }

  MemoryControls window;
  std::vector<Moment> moments;

 private:
  void setBusy(bool busy) override {
    note(busy ? "busy" : "normal");
    window.cursor().setBusy(busy);
  }
  void note(const std::string& what) {
    moments.push_back({what, window.panel(kUpperSurface).ops().size(),
                       window.panel(kLowerSurface).ops().size(),
                       window.panel(kDiagram).ops().size(), window.field(kUpperNx).text(),
                       window.field(kLowerNx).text()});
  }
};

// The surface grid of the scene the window shows, or null unless that scene holds one
// grid and nothing else, as a "Show" builds it.
std::shared_ptr<const ObjGrid3D> shownGrid(const SurfaceWindow& window) {
  const std::shared_ptr<objPicture>& scene = window.CurrentScene();
  if (!scene || scene->objects.size() != 1) {
    return nullptr;
  }
  return std::dynamic_pointer_cast<const ObjGrid3D>(scene->objects[0]);
}

struct TwoDimScreenTest : ::testing::Test {
  void type(const char* entry, const char* text) { ui.field(entry).setText(text); }
  DisplayList& panel(const char* name) { return ui.window.panel(name); }
  std::string text(const char* entry) { return ui.window.field(entry).text(); }
  void expectNothingDropped() {
    for (const char* name : {kUpperSurface, kLowerSurface, kDiagram}) {
      EXPECT_EQ(panel(name).droppedOps(), 0u) << name;
    }
  }

  SurfaceWindow window;
  RecordingControls ui;
  TwoDimScreen screen{window};
};

// The palette colours of the lines drawn over the segments at height `energy` of
// the level diagram, in drawing order (lines in the fore colour left out).
std::vector<int> highlightsAt(const DisplayList& diagram, int energy) {
  std::vector<int> colours;
  for (const PlotOp& op : levelLinesAt(diagram, static_cast<float>(energy))) {
    if (op.color >= 0) {
      colours.push_back(op.color);
    }
  }
  return colours;
}

std::vector<int> highlightedLevels(const DisplayList& diagram) {
  std::vector<int> levels;
  for (const PlotOp& op : diagram.ops()) {
    if (op.kind == OpKind::Line && op.x1 > 0 && op.color >= 0) {
      levels.push_back(static_cast<int>(op.y1));
    }
  }
  return levels;
}

// The arrows and labels over a surface, as the last operations on its panel.
void expectAxisArrowsOnTop(const DisplayList& surface) {
  struct Op {
    OpKind kind;
    float x1, y1, x2, y2;
    const char* text;
  };
  const Op arrows[] = {
      {OpKind::Line, 145, 150, 345, 112, nullptr}, {OpKind::Line, 145, 150, 20, 97, nullptr},
      {OpKind::Line, 20, 97, 27, 94, nullptr},     {OpKind::Line, 20, 97, 23, 105, nullptr},
      {OpKind::Print, 20, 108, 0, 0, "Lx"},        {OpKind::Line, 345, 112, 340, 118, nullptr},
      {OpKind::Line, 345, 112, 340, 108, nullptr}, {OpKind::Print, 335, 120, 0, 0, "Ly"},
  };
  const std::vector<PlotOp>& ops = surface.ops();
  ASSERT_GT(ops.size(), std::size(arrows));
  const std::size_t first = ops.size() - std::size(arrows);
  for (std::size_t i = 0; i < std::size(arrows); ++i) {
    SCOPED_TRACE("arrow step " + std::to_string(i + 1));
    const PlotOp& op = ops[first + i];
    ASSERT_EQ(op.kind, arrows[i].kind);
    EXPECT_EQ(op.x1, arrows[i].x1);
    EXPECT_EQ(op.y1, arrows[i].y1);
    if (op.kind == OpKind::Line) {
      EXPECT_EQ(op.x2, arrows[i].x2);
      EXPECT_EQ(op.y2, arrows[i].y2);
      EXPECT_EQ(op.color, 0);
      EXPECT_EQ(op.width, 2);
    } else {
      EXPECT_EQ(surface.textOf(op), arrows[i].text);
    }
  }
  EXPECT_EQ(surface.drawWidth(), 2);
  // Everything before the arrows is the rendered surface: a clear, then the mesh at
  // width 1.
  EXPECT_EQ(ops.front().kind, OpKind::Clear);
  for (std::size_t i = 1; i < first; ++i) {
    EXPECT_EQ(ops[i].width, 1) << "mesh op " << i;
  }
  EXPECT_GT(first, 100u) << "the mesh is missing";
}

TEST_F(TwoDimScreenTest, UpperShowWithBlankEntriesGivesTheGroundState) {
  type(kUpperNx, " ");
  type(kUpperNy, " ");
  type(kLowerNx, " 4");
  type(kLowerNy, " 2");
  panel(kLowerSurface).line(0, 0, 10, 10, 13);

  screen.showUpper(ui.squareBox());

  EXPECT_EQ(text(kUpperNx), "1");
  EXPECT_EQ(text(kUpperNy), "1");
  EXPECT_EQ(text(kLowerNx), "");
  EXPECT_EQ(text(kLowerNy), "");
  ASSERT_EQ(panel(kLowerSurface).ops().size(), 1u);
  EXPECT_EQ(panel(kLowerSurface).ops()[0].kind, OpKind::Clear);
  EXPECT_EQ(highlightedLevels(panel(kDiagram)), std::vector<int>{2});
  EXPECT_EQ(highlightsAt(panel(kDiagram), 2), std::vector<int>{9});
  EXPECT_TRUE(ui.window.button(kLowerShow).isEnabled());
  expectAxisArrowsOnTop(panel(kUpperSurface));
  expectNothingDropped();

  // A single positive hump, 2.5 high in the middle, zero at the edges.
  const auto shown = shownGrid(window);
  ASSERT_TRUE(shown);
  const ObjGrid3D& grid = *shown;
  ASSERT_EQ(grid.xnum(), 81);
  ASSERT_EQ(grid.znum(), 81);
  EXPECT_EQ(grid.node(41, 41).Model.y, 2.5f);
  for (int i = 1; i <= 81; ++i) {
    for (int j = 1; j <= 81; ++j) {
      const float y = grid.node(i, j).Model.y;
      if (i == 1 || i == 81 || j == 1 || j == 81) {
        EXPECT_NEAR(y, 0.0f, 1e-6f) << i << "," << j;
      } else {
        EXPECT_GT(y, 0.0f) << i << "," << j;
      }
    }
  }
}

TEST_F(TwoDimScreenTest, UpperShowRunsItsStepsInOrder) {
  type(kUpperNx, "3");
  type(kUpperNy, "5");
  type(kLowerNx, "2");
  panel(kDiagram).line(0, 0, 1, 1);

  screen.showUpper(ui.squareBox());

  const std::vector<Moment>& m = ui.moments;
  ASSERT_EQ(m.size(), 3u);
  // Busy, then the window refreshed with the panels cleared and the entries read.
  EXPECT_EQ(m[0].what, "busy");
  EXPECT_EQ(m[1].what, "refresh window");
  for (const Moment& early : {m[0], m[1]}) {
    EXPECT_EQ(early.lowerSurfaceOps, 1u);
    EXPECT_EQ(early.diagramOps, 1u);
    EXPECT_EQ(early.upperNx, " 3");
    EXPECT_EQ(early.lowerNx, "");
    EXPECT_EQ(early.upperSurfaceOps, 0u);
  }
  // The normal cursor returns after the render pass, before the arrows and the diagram.
  EXPECT_EQ(m[2].what, "normal");
  EXPECT_EQ(m[2].upperSurfaceOps + 8, panel(kUpperSurface).ops().size());
  EXPECT_EQ(m[2].diagramOps, 1u);
  EXPECT_FALSE(ui.window.busy);
  EXPECT_EQ(ui.window.windowRefreshes, 1);
}

// Sign changes along one row or column of heights, ignoring the zeros that fall on
// nodes (which are only zero up to rounding).
int signChanges(const std::vector<float>& heights) {
  int changes = 0;
  float last = 0;
  for (float y : heights) {
    if (std::fabs(y) < 1e-4f) {
      continue;
    }
    if (last != 0 && (y > 0) != (last > 0)) {
      ++changes;
    }
    last = y;
  }
  return changes;
}

int localMaxima(const std::vector<float>& heights) {
  int maxima = 0;
  for (std::size_t k = 1; k + 1 < heights.size(); ++k) {
    if (heights[k] > heights[k - 1] && heights[k] >= heights[k + 1]) {
      ++maxima;
    }
  }
  return maxima;
}

std::vector<float> alongX(const ObjGrid3D& grid, int j) {
  std::vector<float> row;
  for (int i = 1; i <= grid.xnum(); ++i) {
    row.push_back(grid.node(i, j).Model.y);
  }
  return row;
}

std::vector<float> alongZ(const ObjGrid3D& grid, int i) {
  std::vector<float> column;
  for (int j = 1; j <= grid.znum(); ++j) {
    column.push_back(grid.node(i, j).Model.y);
  }
  return column;
}

TEST_F(TwoDimScreenTest, WavefunctionHasNxHalfWavesAlongXAndNyAlongZ) {
  type(kUpperNx, "3");
  type(kUpperNy, "5");
  screen.showUpper(ui.squareBox());
  EXPECT_EQ(text(kUpperNx), " 3");
  EXPECT_EQ(text(kUpperNy), " 5");
  EXPECT_EQ(highlightsAt(panel(kDiagram), 34), std::vector<int>{9});

  const auto shown = shownGrid(window);
  ASSERT_TRUE(shown);
  const ObjGrid3D& grid = *shown;
  EXPECT_EQ(signChanges(alongX(grid, 9)), 2);   // z = -4, a crest of the z waves
  EXPECT_EQ(signChanges(alongZ(grid, 21)), 4);  // x = -2.5
  // x = 0, z = 0: sin(3π/2)·2.5·sin(5π/2).
  EXPECT_FLOAT_EQ(grid.node(41, 41).Model.y, -2.5f);
  // x = -2.5, z = -4: sin(3π/4)·2.5·sin(π/2).
  EXPECT_FLOAT_EQ(grid.node(21, 9).Model.y, static_cast<float>(2.5 * std::sqrt(0.5)));
  for (int i = 1; i <= 81; ++i) {
    for (int j = 1; j <= 81; ++j) {
      EXPECT_LE(std::fabs(grid.node(i, j).Model.y), 2.5f);
    }
  }
}

TEST_F(TwoDimScreenTest, ExchangedQuantumNumbersMirrorTheSurfaceAcrossTheDiagonal) {
  type(kUpperNx, "1");
  type(kUpperNy, "2");
  screen.showUpper(ui.squareBox());
  const auto first = shownGrid(window);
  ASSERT_TRUE(first);
  type(kUpperNx, "2");
  type(kUpperNy, "1");
  screen.showUpper(ui.squareBox());
  const auto shown = shownGrid(window);
  ASSERT_TRUE(shown);
  const ObjGrid3D& second = *shown;
  for (int i = 1; i <= 81; ++i) {
    for (int j = 1; j <= 81; ++j) {
      EXPECT_FLOAT_EQ(first->node(i, j).Model.y, second.node(j, i).Model.y) << i << "," << j;
    }
  }
  // Both colour the first segment of the level at 5.
  EXPECT_EQ(highlightedLevels(panel(kDiagram)), std::vector<int>{5});
}

TEST_F(TwoDimScreenTest, EachShowReplacesTheSceneAndReleasesThePreviousOne) {
  screen.showUpper(ui.squareBox());
  std::weak_ptr<objPicture> oldScene = window.CurrentScene();
  std::weak_ptr<const ObjGrid3D> oldGrid = shownGrid(window);
  ASSERT_FALSE(oldGrid.expired());  // the scene holds its one grid

  screen.showLower(ui.squareBox());
  EXPECT_TRUE(oldScene.expired());
  EXPECT_TRUE(oldGrid.expired());
  EXPECT_TRUE(shownGrid(window));
}

TEST_F(TwoDimScreenTest, PressingShowAgainGivesTheSamePicture) {
  type(kUpperNx, "2");
  type(kUpperNy, "3");
  screen.showUpper(ui.squareBox());
  const std::string upper = displayListJson(kUpperSurface, panel(kUpperSurface));
  screen.showUpper(ui.squareBox());
  EXPECT_EQ(displayListJson(kUpperSurface, panel(kUpperSurface)), upper);

  type(kLowerNx, "4");
  type(kLowerNy, "1");
  screen.showLower(ui.squareBox());
  const std::string lower = displayListJson(kLowerSurface, panel(kLowerSurface));
  const std::string diagram = displayListJson(kDiagram, panel(kDiagram));
  screen.showLower(ui.squareBox());
  EXPECT_EQ(displayListJson(kLowerSurface, panel(kLowerSurface)), lower);
  EXPECT_EQ(displayListJson(kDiagram, panel(kDiagram)), diagram);
  EXPECT_EQ(displayListJson(kUpperSurface, panel(kUpperSurface)), upper);
}

TEST_F(TwoDimScreenTest, LowerShowAfterUpperWithEmptyLowerEntriesShowsTheGroundDensity) {
  type(kUpperNx, "1");
  type(kUpperNy, "2");
  screen.showUpper(ui.squareBox());
  const std::string upperSurface = displayListJson(kUpperSurface, panel(kUpperSurface));
  ui.moments.clear();

  screen.showLower(ui.squareBox());

  EXPECT_EQ(text(kLowerNx), "1");
  EXPECT_EQ(text(kLowerNy), "1");
  EXPECT_EQ(text(kUpperNx), " 1");
  EXPECT_EQ(text(kUpperNy), " 2");
  EXPECT_EQ(displayListJson(kUpperSurface, panel(kUpperSurface)), upperSurface);
  expectAxisArrowsOnTop(panel(kLowerSurface));
  EXPECT_EQ(highlightsAt(panel(kDiagram), 5), std::vector<int>{9});
  EXPECT_EQ(highlightsAt(panel(kDiagram), 2), std::vector<int>{12});
  EXPECT_EQ(panel(kDiagram).ops().front().kind, OpKind::Clear);
  EXPECT_TRUE(ui.window.button(kLowerShow).isEnabled());
  expectNothingDropped();

  // Busy through the whole press, without a window refresh; the normal cursor
  // returns only when the diagram is finished.
  ASSERT_EQ(ui.moments.size(), 2u);
  EXPECT_EQ(ui.moments[0].what, "busy");
  EXPECT_EQ(ui.moments[1].what, "normal");
  EXPECT_EQ(ui.moments[1].lowerSurfaceOps, panel(kLowerSurface).ops().size());
  EXPECT_EQ(ui.moments[1].diagramOps, panel(kDiagram).ops().size());
  EXPECT_EQ(ui.window.windowRefreshes, 1);  // the upper press's only

  // The single hump of (1,1), never below the base plane.
  const auto shown = shownGrid(window);
  ASSERT_TRUE(shown);
  const ObjGrid3D& grid = *shown;
  EXPECT_EQ(grid.node(41, 41).Model.y, 2.5f);
  EXPECT_EQ(localMaxima(alongX(grid, 41)), 1);
}

TEST_F(TwoDimScreenTest, DensityHasNxTimesNyHumpsAllAboveTheBase) {
  type(kUpperNx, "1");
  type(kUpperNy, "1");
  screen.showUpper(ui.squareBox());
  type(kLowerNx, "3");
  type(kLowerNy, "2");
  screen.showLower(ui.squareBox());
  const auto shown = shownGrid(window);
  ASSERT_TRUE(shown);
  const ObjGrid3D& grid = *shown;
  float highest = 0;
  for (int i = 1; i <= 81; ++i) {
    for (int j = 1; j <= 81; ++j) {
      EXPECT_GE(grid.node(i, j).Model.y, 0.0f) << i << "," << j;
      highest = std::max(highest, grid.node(i, j).Model.y);
    }
  }
  EXPECT_LE(highest, 2.5f);
  EXPECT_GT(highest, 2.45f);
  EXPECT_EQ(localMaxima(alongX(grid, 21)), 3);  // z = -2.5, a crest of the z humps
  EXPECT_EQ(localMaxima(alongZ(grid, 15)), 2);  // x = -3.25
  EXPECT_EQ(highlightsAt(panel(kDiagram), 13), std::vector<int>{12});
}

TEST_F(TwoDimScreenTest, LowerShowReadsTheUpperEntriesAgain) {
  type(kUpperNx, "1");
  type(kUpperNy, "1");
  screen.showUpper(ui.squareBox());
  const std::string upperSurface = displayListJson(kUpperSurface, panel(kUpperSurface));
  type(kUpperNx, "2.5");
  type(kUpperNy, "12");
  type(kLowerNx, "1");
  type(kLowerNy, "1");

  screen.showLower(ui.squareBox());

  EXPECT_EQ(text(kUpperNx), " 2");
  EXPECT_EQ(text(kUpperNy), "7");
  EXPECT_EQ(text(kLowerNx), " 1");
  // The light blue follows the edited upper state (2,7); the surface stays as it was.
  EXPECT_EQ(highlightsAt(panel(kDiagram), 53), std::vector<int>{9});
  EXPECT_EQ(highlightsAt(panel(kDiagram), 2), std::vector<int>{12});
  EXPECT_EQ(displayListJson(kUpperSurface, panel(kUpperSurface)), upperSurface);
}

TEST_F(TwoDimScreenTest, UpperShowAfterLowerStartsANewComparison) {
  type(kUpperNx, "3");
  type(kUpperNy, "3");
  screen.showUpper(ui.squareBox());
  type(kLowerNx, "3");
  type(kLowerNy, "3");
  screen.showLower(ui.squareBox());
  // The same state twice: light blue, then black over it.
  EXPECT_EQ(highlightsAt(panel(kDiagram), 18), (std::vector<int>{9, 0}));

  screen.showUpper(ui.squareBox());

  EXPECT_EQ(text(kLowerNx), "");
  EXPECT_EQ(text(kLowerNy), "");
  ASSERT_EQ(panel(kLowerSurface).ops().size(), 1u);
  EXPECT_EQ(panel(kLowerSurface).ops()[0].kind, OpKind::Clear);
  EXPECT_EQ(highlightsAt(panel(kDiagram), 18), std::vector<int>{9});
  EXPECT_TRUE(ui.window.button(kLowerShow).isEnabled());
}

}  // namespace
}  // namespace quellor
