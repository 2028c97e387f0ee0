// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "paintplan/pixel_geometry.h"

namespace quellor {

// A colour as planned: the operation's palette index (-1 for the panel's fore colour),
// by which a front end finds its own colour, and the colour as 0xAARRGGBB, by which the
// plan tells whether two strokes share one.
struct Ink {
  std::int8_t color = -1;
  std::uint32_t argb = 0xff000000;
};

inline constexpr bool isOpaque(Ink ink) {
  return (ink.argb >> 24) == 0xff;
}

// The pixels from `top` to `bottom` of pixel column `x`.
struct ColumnRun {
  int x = 0;
  int top = 0;
  int bottom = 0;
};

// What the plan needs to know of the device painted on.
struct PaintTarget {
  // The device's pixels are the grid's, at most shifted by whole pixels (an image): dots
  // are squares of whole pixels, and ragged column runs are rectangles.
  bool wholePixels = false;
  // A fill of an opaque colour sets its pixels and nothing else, so that which fills
  // are joined, and in which order they are made, changes no pixel (an image whose rows
  // are written directly): the boxes of a shaded region are gathered in one pass.
  bool fillsSetPixels = false;
  // A raster image: a wide curve is stroked in short pieces, which its rasterizer fills
  // at a fraction of the cost of the whole curve.
  bool raster = false;
  // The device's width in pixels, which a curve's points are reserved for.
  int width = 0;
};

// What a front end paints, in the painted pixels of the grid the plan was made for,
// called in the order the pixels are to be painted. A call's spans are valid only during
// the call.
class PaintSink {
 public:
  virtual ~PaintSink() = default;

  // The whole panel in its background colour.
  virtual void clearPanel() = 0;
  // A rectangle of whole pixels, covering the same pixels with or without anti-aliasing.
  virtual void fillPixels(PixelRect rect, Ink ink) = 0;
  // Runs in neighbouring pixel columns, left to right, each touching the next: one
  // staircase-shaped region of whole pixels, filled without anti-aliasing. Only where
  // the target has no whole pixels (a vector file); otherwise they come as fillPixels().
  virtual void fillColumns(std::span<const ColumnRun> runs, Ink ink) = 0;
  // Anti-aliased straight lines with round caps, dotted or solid, `width` pixels wide.
  virtual void strokeLines(std::span<const LineD> lines, Ink ink, double width, bool dotted) = 0;
  // An anti-aliased polyline through the points with round caps, `width` pixels wide.
  virtual void strokePolyline(std::span<const PointD> points, Ink ink, double width) = 0;
  // Whether the text of print operation `op` is drawn (a label left out so as not to
  // overprint another is not); only then is drawText() called for it.
  virtual bool showsText(std::size_t op) = 0;
  // The text of print operation `op`, in the panel's fore colour.
  virtual void drawText(std::size_t op) = 0;
};

}  // namespace quellor
