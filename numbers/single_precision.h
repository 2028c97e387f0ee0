// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <type_traits>

namespace quellor {

// The one place a double-precision result is rounded to the single precision in
// which the program stores its values. Calling it names the rounding point.
// The rounded value is hidden from the optimizer (an empty asm, no instruction): GCC 12
// was seen to drop the round trip to single and back to double when its SLP vectorizer
// paired two running sums, which changes which pixels are drawn.
constexpr float toSingle(double x) {
  float rounded = static_cast<float>(x);
#if defined(__GNUC__)
  if (!std::is_constant_evaluated()) {
#if defined(__x86_64__) || defined(__i386__)
    __asm__("" : "+x"(rounded));
#else
    __asm__("" : "+m"(rounded));
#endif
  }
#endif
  return rounded;
}

}  // namespace quellor
