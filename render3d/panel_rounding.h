// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace quellor {

// A panel coordinate rounded to the nearest integer, halves to the even neighbour,
// as a 16-bit signed integer; nothing when the value is not finite or its rounded
// value lies outside the 16-bit range.
inline std::optional<std::int16_t> roundToInt16(double value) {
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  // nearbyint rounds in the default mode: to nearest, halves to even.
  const double rounded = std::nearbyint(value);
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace quellor
