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
// -2.5 -> -2), whatever rounding mode the floating-point environment is in. The sign of
// the value is kept (-0.4 -> -0); infinities and NaN come back as they are.
// It is C23's roundeven, IEEE 754's roundToIntegralTiesToEven, which ignores the mode:
// GCC's builtin (an instruction where the processor has one), else the C library's
// bit-level routine (glibc 2.25 on). nearbyint gives the same in the default mode only.
inline double roundHalfEven(double v) {
#if __has_builtin(__builtin_roundeven)
  return __builtin_roundeven(v);
#else
  return ::roundeven(v);
#endif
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
