// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "plot/plot_surface.h"
#include "window/screen_controls.h"
#include "window/show_steps.h"

// What the two one-dimensional screens (infinite walls, finite wall) share besides the
// steps of every "Show" (window/show_steps.h): how plot and level panels are drawn. Each
// screen keeps its own numbers, limits and coordinates.
namespace quellor {

// ---- Plot panels ------------------------------------------------------------------

// The x step of every sampled curve and shading, as the single-precision value the
// running x is increased by.
inline constexpr float kSampleStep = 0.0003f;

// Calls visit(x) for x = a, a + step, a + 2 step, ... while x <= b, where x is a
// single-precision sum increased by the single-precision step after each call. Stops
// early, rather than never, if x grew so large that adding the step no longer changes
// it (from 8192 on); screens limit their lengths well below that. Returns the number
// of calls.
template <typename Visit>
long forEachSample(float a, float b, Visit&& visit) {
  long count = 0;
  for (float x = a; x <= b;) {
    visit(x);
    ++count;
    const float next = x + kSampleStep;
    if (!(next > x)) {
      break;
    }
    x = next;
  }
  return count;
}

// A curve over [a, b]: one point per sample at (x, f(x)) in `color`, no lines between
// samples. f takes the running x and returns the height already rounded to single
// precision where the screen says so.
template <typename F>
void plotCurve(PlotSurface& panel, float a, float b, int color, F&& f) {
  forEachSample(a, b, [&](float x) { panel.point(x, f(x), color); });
}

// The region between a curve and the axis over [a, b]: at each sample the box option
// of the line operation with the corners (x, f(x)) and (x + step, 0) in `color`. The
// boxes are narrower than a pixel and together fill the region.
template <typename F>
void shadeUnder(PlotSurface& panel, float a, float b, int color, F&& f) {
  forEachSample(a, b, [&](float x) { panel.box(x, f(x), x + kSampleStep, 0, color); });
}

// A wall of infinite height: the vertical line (x, from)-(x, to) in `color` (the
// panel's fore colour when empty).
void drawWall(PlotSurface& panel, float x, float from, float to, std::optional<int> color);

// The arrowhead at the top of a wall: the lines (x, top)-(leftX, headY) and
// (x, top)-(rightX, headY), in that order.
void drawWallHead(PlotSurface& panel, float x, float top, float leftX, float rightX, float headY,
                  std::optional<int> color);

// The infinity mark above a wall: the string "o" printed at (x1, y) and at (x2, y),
// side by side so that the two letters read as one sign.
void printInfinityMark(PlotSurface& panel, float x1, float x2, float y);

// ---- Energy-level panels -------------------------------------------------------------

// The label of level k: "n=" immediately followed by k in print style ("n= 3 ").
std::string levelLabel(float k);

// Level line (x1, e)-(x2, e) in light blue; when `marked` drawn once more over it in
// light magenta.
void drawLevel(PlotSurface& panel, float x1, float x2, float e, bool marked);

}  // namespace quellor
