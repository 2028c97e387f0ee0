// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "plot/display_list.h"

namespace quellor {

// A point in painted pixels: x grows to the right, y downwards, a pixel's top-left corner
// at whole numbers.
struct PointD {
  double x = 0;
  double y = 0;
};

struct LineD {
  PointD from;
  PointD to;
};

// A pixel's column and row.
struct PixelPoint {
  int x = 0;
  int y = 0;
};

// A rectangle of whole pixels: its top-left pixel and its size in pixels.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Maps user coordinates of the scale in force to the panel's design pixels.
struct Mapping {
  double x1 = 0;
  double y1 = 0;
  double sx = 1;
  double sy = 1;

  PointD map(float x, float y) const { return {(x - x1) * sx, (y - y1) * sy}; }
};

// The mapping that the scale operation `scale` of `list` sets.
Mapping mappingOf(const DisplayList& list, const PlotOp& scale);

// The scale in force after the operations before `firstOp`; until a scale is set, user
// units are pixels.
Mapping mappingBefore(const DisplayList& list, std::size_t firstOp);

// From the panel's design pixels to the pixels painted on: a scale along each axis and
// the place of the panel's top-left corner.
struct Grid {
  double ox = 0;
  double oy = 0;
  double kx = 1;
  double ky = 1;

  PointD map(PointD p) const { return {ox + p.x * kx, oy + p.y * ky}; }
  // Painted pixels per design pixel: what line widths and the font grow with.
  double scale() const;
};

// The panel painted at width x height pixels from (0, 0); a size with no area is the
// design size.
Grid gridFor(const DisplayList& list, double width, double height);

// Pixel coordinates beyond this are outside any panel; a rasterizer is kept away from
// them.
inline constexpr double kFar = 1 << 20;

// The pixel a coordinate falls in; one far outside is held at kFar, which changes
// nothing visible for points and for the axis-parallel sides of boxes.
int pixelOf(double v);

inline PixelPoint pixelOf(PointD p) {
  return {pixelOf(p.x), pixelOf(p.y)};
}

// Cuts a sloping line to the square of side 2 kFar around the origin (Liang-Barsky), so
// that holding its ends keeps its direction. False when nothing of it lies inside.
bool clipFar(PointD& a, PointD& b);

// The offset from a pixel's corner to the middle of a stroke `width` pixels wide laid
// on it: a stroke covers whole pixels, the pixel itself and (width - 1) / 2 before it.
double strokeMiddle(int width);

// The square of a stroke `width` pixels wide at pixel (x, y).
PixelRect strokeSquare(int x, int y, int width);

// A stroke `width` design pixels wide at `scale` painted pixels per design pixel, in
// whole painted pixels, never less than one. Anti-aliased strokes take the same whole
// width, so that a line is as heavy as its neighbours at every scale, and a projector's
// 1.9 becomes a crisp 2 (a fractional pen costs many times more to draw).
int wholeWidth(int width, double scale);

// The marked level's line: from one and a half times the design on (a projector), twice
// as heavy as the other lines, so that it is seen from the back of a room. At the design
// size it stays as designed.
int markedWidth(int width, double scale);

}  // namespace quellor
