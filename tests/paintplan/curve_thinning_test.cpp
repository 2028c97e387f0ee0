// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintplan/curve_thinning.h"

#include <gtest/gtest.h>

#include <vector>

namespace quellor {
namespace {

std::vector<std::pair<double, double>> pairsOf(const std::vector<PointD>& points) {
  std::vector<std::pair<double, double>> result;
  for (const PointD& p : points) {
    result.emplace_back(p.x, p.y);
  }
  return result;
}

TEST(CurveThinning, KeepsTheEndsAndEveryPointFartherThanTheToleranceFromTheChord) {
  struct Case {
    const char* name;
    std::vector<PointD> curve;
    std::vector<std::pair<double, double>> kept;
  };
  const Case cases[] = {
      {"two points stay", {{0, 0}, {9, 9}}, {{0, 0}, {9, 9}}},
      {"a straight run is its ends", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {3, 3}}},
      // The peak is farthest from the first chord; (3, 0) is 3/sqrt(17) from the chord to
      // the peak; the wobble at (2, 0.01) lies within 0.05 of the chord (0, 0)-(3, 0).
      {"a peak and what leads to it",
       {{0, 0}, {1, 0}, {2, 0.01}, {3, 0}, {4, 1}, {5, 0}},
       {{0, 0}, {3, 0}, {4, 1}, {5, 0}}},
      // A column's lowest sample a little more than the tolerance off the line stays.
      {"just beyond the tolerance", {{0, 0}, {1, 0.06}, {2, 0}}, {{0, 0}, {1, 0.06}, {2, 0}}},
      {"just within it", {{0, 0}, {1, 0.04}, {2, 0}}, {{0, 0}, {2, 0}}},
  };
  ThinningScratch scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PointD> curve = c.curve;
    thinCurve(curve, 0.05, scratch);
    EXPECT_EQ(pairsOf(curve), c.kept);
  }
}

}  // namespace
}  // namespace quellor
