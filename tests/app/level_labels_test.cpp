// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels never overprint: on every level panel, over a sweep of parameter sets up to the
// deepest finite wall and the highest level, painted at the design size and scaled, no
// two drawn texts overlap and no label runs off the panel.
#include <gtest/gtest.h>

#include <QRectF>
#include <algorithm>
#include <string>
#include <vector>

#include "app/paint/qt_painter.h"
#include "app/screen_names.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "onedim/infinite_walls_screen.h"
#include "onedim/step_wall_screen.h"
#include "testing/memory_controls.h"
#include "twodim/level_diagram.h"

namespace quellor {
namespace {

// The look of a level panel in the window.
PanelLook lookOf(const char* panel) {
  static Form1 window;
  return window.plotPanel(QString::fromLatin1(panel))->look();
}

// Painted sizes: the design size, the window filling 1920 x 1080 (factor 1.47), the
// window on 1920 x 1080 at a pixel ratio of 2 (factor 0.72), and twice the design size.
struct Scale {
  double factor;
  qreal ratio;
};
const Scale kScales[] = {{1, 1}, {1.4736, 1}, {0.7208, 2}, {2, 1}};

// Checks one panel's texts as they are drawn at every scale; returns the number of
// labels left out at the design size.
int expectNoOverprint(const DisplayList& list, const PanelLook& look, const std::string& what) {
  int leftOut = 0;
  for (const Scale& scale : kScales) {
    const QSizeF size(list.widthPixels() * scale.factor, list.heightPixels() * scale.factor);
    const std::vector<PanelText> texts = panelTexts(list, look, size, scale.ratio);
    const QRectF panel(QPointF(0, 0), size);
    const std::string at = what + " at " + std::to_string(scale.factor) + "@" +
                           std::to_string(static_cast<int>(scale.ratio));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const PanelText& a = texts[i];
      if (a.role == TextRole::Marked && !a.shown) {
        // Left out only as the repeat of the same text already drawn at the same place.
        const bool repeat = std::any_of(texts.begin(), texts.end(), [&](const PanelText& t) {
          return t.shown && t.text == a.text && t.box == a.box;
        });
        EXPECT_TRUE(repeat) << at << ": the marked level's " << a.text.toStdString()
                            << " is left out";
      }
      if (!a.shown || a.box.isEmpty()) {
        leftOut += scale.factor == 1 && !a.shown ? 1 : 0;
        continue;
      }
      if (a.role != TextRole::Plain) {
        EXPECT_TRUE(panel.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(a.box))
            << at << ": " << a.text.toStdString() << " runs off the panel";
      }
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const PanelText& b = texts[j];
        if (!b.shown || b.box.isEmpty() ||
            (a.role == TextRole::Plain && b.role == TextRole::Plain)) {
          continue;  // captions are placed together by design (a title and its exponents)
        }
        // Boxes placed edge to edge may differ in the last bits of their coordinates.
        EXPECT_FALSE(a.box.adjusted(1e-6, 1e-6, -1e-6, -1e-6).intersects(b.box))
            << at << ": " << a.text.toStdString() << " and " << b.text.toStdString()
            << " overprint";
      }
    }
  }
  return leftOut;
}

void typeSet(const std::vector<std::pair<TextField*, std::string>>& entries) {
  for (const auto& [field, text] : entries) {
    field->setText(text);
  }
}

// The level panels of the one-dimensional screens (the finite wall's are the infinite
// walls' too).
const char* upperLevels() {
  return kFiniteWallNames.levels(Row::Upper);
}
const char* lowerLevels() {
  return kFiniteWallNames.levels(Row::Lower);
}

TEST(LevelLabels, InfiniteWallsUpToTheHighestLevel) {
  const PanelLook upperLook = lookOf(upperLevels());
  const PanelLook lowerLook = lookOf(lowerLevels());
  const std::vector<std::pair<std::string, std::string>> boxes = {
      {"1", "1"}, {"20", "1"}, {"0.01", "0.01"}, {"2.35", "1000000"}};
  std::vector<int> levels;
  for (int n = 1; n <= 12; ++n) levels.push_back(n);
  for (int n : {15, 20, 30, 50, 100, 200, 500, 999, 1000}) levels.push_back(n);
  int leftOut = 0;
  for (const auto& [L, m] : boxes) {
    for (int n : levels) {
      MemoryControls ui;
      InfiniteWallsScreen screen;
      const InfiniteWallsControls walls = ui.infiniteWalls();
      typeSet({{&walls.upper.n, std::to_string(n)}, {&walls.upper.L, L}, {&walls.upper.m, m}});
      screen.showUpper(ui.infiniteWalls());
      const std::string upper = "n=" + std::to_string(n) + " L=" + L + " m=" + m;
      leftOut += expectNoOverprint(ui.panel(upperLevels()), upperLook, upper);
      for (int lowerN : {1, 2, 5, 8, 9, 40, 1000}) {
        typeSet({{&walls.lower.n, std::to_string(lowerN)},
                 {&walls.lower.L, "1.5"},
                 {&walls.lower.m, "0.7"},
                 {&walls.A, "0.3"}});
        screen.showLower(ui.infiniteWalls());
        expectNoOverprint(ui.panel(lowerLevels()), lowerLook,
                          upper + " lower n=" + std::to_string(lowerN));
      }
    }
  }
  // Crowded diagrams were thinned out, not left alone.
  EXPECT_GT(leftOut, 0);
}

TEST(LevelLabels, FiniteWallUpToTheDeepestWell) {
  const PanelLook upperLook = lookOf(upperLevels());
  const PanelLook lowerLook = lookOf(lowerLevels());
  int leftOut = 0;
  for (const char* L : {"1", "2.5", "5"}) {
    for (const char* m : {"0.1", "1", "10", "100"}) {
      for (const char* U : {"0.1", "1", "4"}) {
        for (const char* n : {"1", "2", "3", "10", "20", "45", "100"}) {
          MemoryControls ui;
          StepWallScreen screen;
          const StepWallControls wall = ui.stepWall();
          typeSet(
              {{&wall.upper.level, n}, {&wall.upper.L, L}, {&wall.upper.m, m}, {&wall.upper.U, U}});
          screen.showUpper(ui.stepWall());
          const std::string what = std::string("n=") + n + " L=" + L + " m=" + m + " U=" + U;
          leftOut += expectNoOverprint(ui.panel(upperLevels()), upperLook, what);
          // The deepest well below, on this scale.
          typeSet({{&wall.lower.level, n},
                   {&wall.lower.L, "5"},
                   {&wall.lower.m, "100"},
                   {&wall.lower.U, U}});
          screen.showLower(ui.stepWall());
          expectNoOverprint(ui.panel(lowerLevels()), lowerLook, what + " lower deepest");
        }
      }
    }
  }
  EXPECT_GT(leftOut, 0);
}

TEST(LevelLabels, SquareBoxForEveryPairOfStates) {
  const PanelLook look = lookOf(kSquareBoxNames.levels(Row::None));
  for (std::int16_t nx = 1; nx <= 7; ++nx) {
    for (std::int16_t ny = 1; ny <= 7; ++ny) {
      for (std::int16_t lx = 1; lx <= 7; ++lx) {
        for (std::int16_t ly = 1; ly <= 7; ++ly) {
          DisplayList list(339, 577);
          drawLevelDiagram(list, {nx, ny}, BoxState{lx, ly});
          // Appended piece by piece: GCC 12 at -O3 warns falsely of "x" + temporary.
          std::string pair = "(";
          pair += std::to_string(nx);
          pair += ",";
          pair += std::to_string(ny);
          pair += ") and (";
          pair += std::to_string(lx);
          pair += ",";
          pair += std::to_string(ly);
          pair += ")";
          expectNoOverprint(list, look, pair);
        }
      }
    }
  }
}

}  // namespace
}  // namespace quellor
