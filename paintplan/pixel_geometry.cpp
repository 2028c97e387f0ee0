// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintplan/pixel_geometry.h"

#include <algorithm>
#include <cmath>

namespace quellor {

// The scale op's x2 and x1 are widened to double before subtracting, and setScale() refuses equal
// ends, so the divisor is never zero for a recorded op; with width 400, x1 = 0 and x2 = 100, sx is
// 4 and user x 25 maps to pixel 100.
Mapping mappingOf(const DisplayList& list, const PlotOp& scale) {
  return {scale.x1, scale.y1, list.widthPixels() / (double(scale.x2) - scale.x1),
          list.heightPixels() / (double(scale.y2) - scale.y1)};
}

Mapping mappingBefore(const DisplayList& list, std::size_t firstOp) {
  Mapping m;
  const auto& ops = list.ops();
  // The last scale before firstOp wins; with none, the default Mapping leaves user units as
  // pixels.
  for (std::size_t i = 0; i < firstOp && i < ops.size(); ++i) {
    if (ops[i].kind == OpKind::Scale) {
      m = mappingOf(list, ops[i]);
    }
  }
  return m;
}

double Grid::scale() const {
  return std::min(std::abs(kx), std::abs(ky));
}

Grid gridFor(const DisplayList& list, double width, double height) {
  // A NaN or non-positive size fails the comparison and falls back to the design size, giving kx =
  // ky = 1.
  const bool design = !(width > 0 && height > 0);
  const double w = design ? list.widthPixels() : width;
  const double h = design ? list.heightPixels() : height;
  return {0, 0, w / list.widthPixels(), h / list.heightPixels()};
}

int pixelOf(double v) {
  // floor() by truncation: exact inside ±kFar, and a call less for every sample.
  const double held = std::clamp(v, -kFar, kFar);
  const int whole = static_cast<int>(held);
  // Truncation rounds towards zero, so negative non-integers step down one: -2.5 gives -2, then
  // -3; 2.5 gives 2.
  return whole - (held < whole ? 1 : 0);
}

bool clipFar(PointD& a, PointD& b) {
  double t0 = 0;
  double t1 = 1;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  // Per edge, p is how fast the line moves outwards and q how far inside the start lies; a line
  // parallel to an edge (p == 0) lies wholly outside it when q < 0.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x + kFar, kFar - a.x, a.y + kFar, kFar - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) {
        return false;
      }
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) {
    return false;
  }
  // The start is copied because `a` is overwritten before `b` is computed from it.
  const PointD start = a;
  a = {start.x + dx * t0, start.y + dy * t0};
  b = {start.x + dx * t1, start.y + dy * t1};
  return true;
}

double strokeMiddle(int width) {
  // The integer division counts the pixels before the stroke's own: width 1 gives 0.5, width 2
  // gives 1.0, width 3 gives 1.5 - 1 = 0.5.
  return width / 2.0 - (width - 1) / 2;
}

PixelRect strokeSquare(int x, int y, int width) {
  const int grow = (width - 1) / 2;
  return {x - grow, y - grow, width, width};
}

int wholeWidth(int width, double scale) {
  // Width 1 at scale 1.9 rounds to 2; at scale 0.3 it rounds to 0 and is held at 1.
  return std::max(1, static_cast<int>(std::lround(width * scale)));
}

int markedWidth(int width, double scale) {
  return scale >= 1.5 ? 2 * wholeWidth(width, scale) : wholeWidth(width, scale);
}

}  // namespace quellor
