// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintplan/curve_thinning.h"

#include <algorithm>

namespace quellor {

namespace {

double dot(PointD a, PointD b) {
  return a.x * b.x + a.y * b.y;
}

}  // namespace

void thinCurve(std::vector<PointD>& curve, double tolerance, ThinningScratch& scratch) {
  const std::size_t n = curve.size();
  if (n < 3) {
    return;
  }
  std::vector<char>& keep = scratch.keep;
  auto& halves = scratch.halves;
  // Each point's mark says whether it survives; the first and last always do, and interior points
  // are marked only when found farthest from a segment.
  keep.assign(n, 0);
  keep.front() = 1;
  keep.back() = 1;
  halves.clear();
  // The stack holds index pairs whose interior points are still to be checked, starting with the
  // whole curve; the reused scratch avoids allocation.
  halves.push_back({0, n - 1});
  const double limit = tolerance * tolerance;
  const PointD* points = curve.data();
  while (!halves.empty()) {
    const auto [a, b] = halves.back();
    halves.pop_back();
    const PointD start = points[a];
    const PointD chord{points[b].x - start.x, points[b].y - start.y};
    const double chordSquared = dot(chord, chord);
    double farthest = -1;
    std::size_t at = a;
    for (std::size_t i = a + 1; i < b; ++i) {
      const PointD p{points[i].x - start.x, points[i].y - start.y};
      // Clamping the projection to 0..1 measures distance to the segment, not its infinite line; a
      // zero-length chord measures distance from the start point.
      const double t = chordSquared > 0 ? std::clamp(dot(p, chord) / chordSquared, 0.0, 1.0) : 0.0;
      const PointD off{p.x - chord.x * t, p.y - chord.y * t};
      const double squared = dot(off, off);
      if (squared > farthest) {
        farthest = squared;
        at = i;
      }
    }
    // Squared distance is compared with squared tolerance (0.05 gives 0.0025); a pair with no
    // interior points keeps -1 and is dropped.
    if (farthest > limit) {
      keep[at] = 1;
      halves.push_back({a, at});
      halves.push_back({at, b});
    }
  }
  std::size_t kept = 0;
  // Compacts the marked points to the front in order, then trims the rest.
  for (std::size_t i = 0; i < n; ++i) {
    if (keep[i] != 0) {
      curve[kept++] = curve[i];
    }
  }
  curve.resize(kept);
}

}  // namespace quellor
