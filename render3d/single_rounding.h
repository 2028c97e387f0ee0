#pragma once

#include "plot/number_text.h"

namespace quellor {

// toSingle for a value that later expressions widen back to double. GCC 12's SLP
// vectorizer was seen to drop such a round trip (round to single, widen again) when it
// pairs two independent sums, so the sums went on in double and rounded differently.
// The empty asm hides the rounded value from the optimizer; it costs no instruction.
inline float keepSingle(double x) {
  float rounded = toSingle(x);
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  __asm__("" : "+x"(rounded));
#elif defined(__GNUC__)
  __asm__("" : "+m"(rounded));
#endif
  return rounded;
}

}  // namespace quellor
