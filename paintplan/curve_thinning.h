// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "paintplan/pixel_geometry.h"

namespace quellor {

// What thinCurve() works in, kept from curve to curve so that thinning allocates nothing
// once it has met the longest curve.
struct ThinningScratch {
  std::vector<char> keep;
  std::vector<std::pair<std::size_t, std::size_t>> halves;
};

// Leaves out of the curve the points that lie within `tolerance` of the segment between
// the points kept around them (Douglas and Peucker): the first and the last point stay,
// and of the points between, the farthest from the segment joining them stays when it is
// farther than `tolerance`, and both halves are thinned again. The points kept keep
// their order.
void thinCurve(std::vector<PointD>& curve, double tolerance, ThinningScratch& scratch);

}  // namespace quellor
