// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdlib>
#include <span>

#include "paintplan/pixel_geometry.h"

namespace quellor {

// The dots of a dotted stroke `width` pixels wide from pixel `from` to pixel `to` along
// one row or column: a square of the stroke's width every three widths, the first on
// `from`. Calls dot(PixelRect) for each.
template <typename Dot>
void dotsAlong(PixelPoint from, PixelPoint to, int width, Dot&& dot) {
  const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  const int stepX = to.x > from.x ? 1 : to.x < from.x ? -1 : 0;
  const int stepY = to.y > from.y ? 1 : to.y < from.y ? -1 : 0;
  for (int i = 0; i <= steps; i += 3 * width) {
    dot(strokeSquare(from.x + stepX * i, from.y + stepY * i, width));
  }
}

// The dots of dotted lines `width` pixels wide, whose ends lie at the middles of their
// stroke (strokeMiddle() from a pixel's corner): a square of whole pixels every three
// widths along them. Lines that go on where the last one ended (a dotted curve of many
// short pieces) keep the spacing across their joins, so that the curve is dotted evenly
// instead of starting a dot at every piece. Calls dot(PixelRect) for each.
template <typename Dot>
void dotsAlong(std::span<const LineD> lines, int width, Dot&& dot) {
  const double spacing = 3.0 * width;
  const double middle = strokeMiddle(width);
  double sinceDot = spacing;
  PointD end;
  bool first = true;
  for (const LineD& line : lines) {
    if (first || line.from.x != end.x || line.from.y != end.y) {
      sinceDot = spacing;
    }
    first = false;
    end = line.to;
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    const double length = std::hypot(dx, dy);
    double at = spacing - sinceDot;
    for (; at <= length; at += spacing) {
      const double t = length > 0 ? at / length : 0.0;
      const PointD p = length > 0 ? PointD{line.from.x + dx * t, line.from.y + dy * t} : line.from;
      dot(strokeSquare(static_cast<int>(std::lround(p.x - middle)),
                       static_cast<int>(std::lround(p.y - middle)), width));
    }
    sinceDot = length - (at - spacing);
  }
}

}  // namespace quellor
