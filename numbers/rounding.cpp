// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/rounding.h"

#include "numbers/single_precision.h"

namespace quellor {

double wholePart(double x) {
  return std::floor(x);
}

float round2(double v) {
  if (std::isnan(v)) {
    return 0;
  }
  const double rounded = wholePart(v * 100 + 0.5) / 100;
  // Beyond the single-precision range the stored value saturates instead of becoming
  // an infinity; callers limit such values anyway.
  constexpr double kSingleMax = std::numeric_limits<float>::max();
  if (rounded > kSingleMax) {
    return std::numeric_limits<float>::max();
  }
  if (rounded < -kSingleMax) {
    return -std::numeric_limits<float>::max();
  }
  const float stored = toSingle(rounded);
  return stored == 0 ? 0.0f : stored;
}

}  // namespace quellor
