// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace quellor {

// Int: the largest integer not above x.
double wholePart(double x);

// Int(v * 100 + 0.5) / 100 in double precision, stored in single precision:
// 0.125 -> 0.13, -0.125 -> -0.12, 1.005 -> 1, 2.345 -> 2.35. NaN gives 0, a value beyond
// the single-precision range the largest single of its sign; never a negative zero.
float round2(double v);

// The nearest integer, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), whatever rounding mode the floating-point environment is in: std::round
// and std::trunc do not look at the mode, and the other steps are exact. The sign of the
// value is kept (-0.4 -> -0); infinities and NaN come back as they are.
inline double roundHalfEven(double v) {
  const double away = std::round(v);  // halves away from zero
  // v - trunc(v) is exact: the fraction of a double is a multiple of its last place.
  if (std::fabs(v - std::trunc(v)) != 0.5) {
    return away;
  }
  // An exact half k + 1/2: v/2 is exact, and rounding it lands on the even neighbour.
  return 2 * std::round(v / 2);
}

// A panel coordinate rounded to the nearest integer, halves to the even neighbour,
// as a 16-bit signed integer; nothing when the value is not finite or its rounded
// value lies outside the 16-bit range (32767.4 -> 32767, 32767.5 -> nothing,
// -32768.5 -> -32768).
inline std::optional<std::int16_t> roundToInt16(double value) {
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  const double rounded = roundHalfEven(value);
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace quellor
