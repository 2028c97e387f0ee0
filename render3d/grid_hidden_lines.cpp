// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing half of ObjGrid3D: the wire mesh with hidden lines removed by a floating
// horizon. For every panel column, lo holds the smallest and hi the largest y drawn so
// far; segments are taken from the front corner backwards, so nearer parts are drawn
// first and hide whatever later falls between lo and hi.

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "numbers/rounding.h"
#include "numbers/single_precision.h"
#include "render3d/obj_grid_3d.h"

namespace quellor {
namespace {

// The rounded running y of a segment. Its ends round into the 16-bit range, but
// single-precision steps over a very long segment can drift a little beyond them.
int roundRunning(float y) {
  const double rounded = roundHalfEven(double{y});
  return static_cast<int>(std::clamp(rounded, double{std::numeric_limits<std::int16_t>::min()},
                                     double{std::numeric_limits<std::int16_t>::max()}));
}

std::int16_t asHorizon(int y) {
  return static_cast<std::int16_t>(y);
}

struct PixelSegment {
  int x1, y1, x2, y2;
};

// Ordered left to right.
PixelSegment leftToRight(PixelSegment s) {
  if (s.x2 < s.x1) {
    std::swap(s.x1, s.x2);
    std::swap(s.y1, s.y2);
  }
  return s;
}

// Both ends rounded and ordered left to right; nothing when an end has no 16-bit
// pixel or a column lies outside the horizons.
std::optional<PixelSegment> pixelSegment(float x1, float y1, float x2, float y2, const Horizon& hi,
                                         const Horizon& lo) {
  const auto rx1 = roundToInt16(x1);
  const auto ry1 = roundToInt16(y1);
  const auto rx2 = roundToInt16(x2);
  const auto ry2 = roundToInt16(y2);
  if (!rx1 || !ry1 || !rx2 || !ry2) {
    return std::nullopt;
  }
  const PixelSegment s = leftToRight({*rx1, *ry1, *rx2, *ry2});
  if (!hi.covers(s.x1) || !hi.covers(s.x2) || !lo.covers(s.x1) || !lo.covers(s.x2)) {
    return std::nullopt;
  }
  return s;
}

// Slope of a sloping segment between whole pixels, in single precision.
float slopeOf(const PixelSegment& s) {
  return toSingle(static_cast<double>(s.y2 - s.y1) / (s.x2 - s.x1));
}

float px(int v) {
  return static_cast<float>(v);
}

// The colour of an interior segment from its unrounded ends.
int colourOf(float y1, float y2) {
  return (y1 > 0 || y2 > 0) ? 9 : (y1 < 0 || y2 < 0) ? 12 : 0;
}

// DrawLine once its ends are rounded, ordered and known to lie on the horizons.
void drawVisibleRuns(PlotSurface& canvas, PixelSegment s, int k, Horizon& hi, Horizon& lo,
                     std::optional<int> ink = std::nullopt);

}  // namespace

void ObjGrid3D::DrawAndSetLine(PlotSurface& canvas, float x1, float y1, float x2, float y2,
                               Horizon& hi, Horizon& lo) {
  const auto segment = pixelSegment(x1, y1, x2, y2, hi, lo);
  if (!segment) {
    return;
  }
  const PixelSegment s = *segment;
  canvas.line(px(s.x1), px(s.y1), px(s.x2), px(s.y2), 0);
  if (s.x1 == s.x2) {
    lo[s.x1] = asHorizon(std::min(s.y1, s.y2));
    hi[s.x1] = asHorizon(std::max(s.y1, s.y2));
    return;
  }
  const float slope = slopeOf(s);
  float running = px(s.y1);
  for (int col = s.x1; col <= s.x2; ++col) {
    const std::int16_t v = asHorizon(roundRunning(running));
    lo[col] = v;
    hi[col] = v;
    running = toSingle(double{running} + slope);
  }
}

void ObjGrid3D::DrawLine(PlotSurface& canvas, float x1, float y1, float x2, float y2, Horizon& hi,
                         Horizon& lo) {
  const auto segment = pixelSegment(x1, y1, x2, y2, hi, lo);
  if (segment) {
    drawVisibleRuns(canvas, *segment, colourOf(y1, y2), hi, lo);
  }
}

namespace {

void drawVisibleRuns(PlotSurface& canvas, PixelSegment s, int k, Horizon& hi, Horizon& lo,
                     std::optional<int> ink) {
  if (s.x1 == s.x2) {
    const int col = s.x1;
    if (s.y2 < s.y1) {
      std::swap(s.y1, s.y2);
    }
    if (s.y1 <= lo[col]) {
      canvas.line(px(s.x1), px(s.y1), px(s.x2), px(s.y2 <= lo[col] ? s.y2 : lo[col]), k);
      lo[col] = asHorizon(s.y1);
    }
    if (s.y2 >= hi[col]) {
      canvas.line(px(s.x1), px(s.y1 >= hi[col] ? s.y1 : hi[col]), px(s.x2), px(s.y2), k);
      hi[col] = asHorizon(s.y2);
    }
    return;
  }

  // Consecutive visible columns form one run, drawn as one line. A run starts on the
  // horizon it comes out of (as it was before this column widened it) and ends on the
  // same horizon at the first hidden column.
  const float slope = slopeOf(s);
  float running = px(s.y1);
  bool hidden = true;
  bool upper = false;
  int xs = 0;
  int ys = 0;
  for (int col = s.x1; col <= s.x2; ++col) {
    const int y = roundRunning(running);
    std::int16_t& low = lo[col];
    std::int16_t& high = hi[col];
    if (y <= low) {
      if (hidden) {
        hidden = false;
        upper = false;
        xs = col;
        ys = low;
      }
    } else if (y >= high) {
      if (hidden) {
        hidden = false;
        upper = true;
        xs = col;
        ys = high;
      }
    } else if (!hidden) {
      canvas.line(px(xs), px(ys), px(col), px(upper ? high : low), k);
      hidden = true;
    }
    if (y < low) {
      low = asHorizon(y);
    }
    if (y > high) {
      high = asHorizon(y);
    }
    running = toSingle(double{running} + slope);
  }
  // A run still open at the end is drawn in the panel's fore colour, or the grid's own.
  if (!hidden) {
    canvas.drawLine({px(xs), px(ys)}, {px(s.x2), px(s.y2)}, ink, false);
  }
}

}  // namespace

void ObjGrid3D::DrawWithoutHidden(PlotSurface& canvas) const {
  if (xnum_ < 1 || znum_ < 1) {
    return;
  }
  // A node takes part when its panel position has a 16-bit pixel. Its pixel is rounded
  // here once, not again for each of the four segments that meet there.
  std::vector<char> usable(nodes_.size());
  std::vector<std::pair<std::int16_t, std::int16_t>> pixel(nodes_.size());
  int a = std::numeric_limits<int>::max();
  int b = std::numeric_limits<int>::min();
  for (std::size_t n = 0; n < nodes_.size(); ++n) {
    const auto col = roundToInt16(nodes_[n].Transformed.x);
    const auto row = roundToInt16(nodes_[n].Transformed.y);
    usable[n] = col && row;
    if (usable[n]) {
      pixel[n] = {*col, *row};
      a = std::min<int>(a, *col);
      b = std::max<int>(b, *col);
    }
  }
  if (a > b) {
    return;
  }
  Horizon hi(a, b);
  Horizon lo(a, b);

  const auto t = [&](int i, int j) -> const Point4& { return nodes_[index(i, j)].Transformed; };
  const auto ok = [&](int i, int j) { return usable[index(i, j)] != 0; };
  const auto front = [&](int i1, int j1, int i2, int j2) {
    if (ok(i1, j1) && ok(i2, j2)) {
      DrawAndSetLine(canvas, t(i1, j1).x, t(i1, j1).y, t(i2, j2).x, t(i2, j2).y, hi, lo);
    }
  };
  // Every usable node's column lies on both horizons, which span them all: DrawLine
  // without rounding the ends again or asking.
  const auto interior = [&](int i1, int j1, int i2, int j2) {
    const std::size_t n1 = index(i1, j1);
    const std::size_t n2 = index(i2, j2);
    if (usable[n1] != 0 && usable[n2] != 0) {
      const PixelSegment s =
          leftToRight({pixel[n1].first, pixel[n1].second, pixel[n2].first, pixel[n2].second});
      drawVisibleRuns(canvas, s, colourOf(t(i1, j1).y, t(i2, j2).y), hi, lo, ink_);
    }
  };

  for (int j = 2; j <= xnum_; ++j) {
    front(j - 1, znum_, j, znum_);
  }
  for (int k = 2; k <= znum_; ++k) {
    front(xnum_, k - 1, xnum_, k);
  }
  for (int l = xnum_ - 1; l >= 1; --l) {
    for (int m = znum_ - 1; m >= 1; --m) {
      // The segment that reaches further left goes first.
      if (t(l + 1, m).x >= t(l, m).x) {
        interior(l, m, l, m + 1);
        interior(l, m, l + 1, m);
      } else {
        interior(l, m, l + 1, m);
        interior(l, m, l, m + 1);
      }
    }
  }
}

}  // namespace quellor
