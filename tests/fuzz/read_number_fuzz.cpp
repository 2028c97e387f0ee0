// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text typed into an entry: reading it must give a finite number, and the
// rounding and writing-back that the screens apply to it must hold up.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "numbers/number_text.h"
#include "numbers/reading_rule.h"
#include "numbers/rounding.h"
#include "numbers/single_precision.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quellor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = readNumber(text);
  if (!std::isfinite(value)) {
    std::abort();
  }

  const float rounded = round2(value);
  if (!std::isfinite(rounded)) {
    std::abort();
  }
  (void)shortNumber(value);
  (void)plainDecimal(rounded);
  (void)percentText(rounded);

  // The text written back into an entry reads as the value it shows: the stored
  // value to within the seven significant digits written (half a unit of the last
  // digit) plus the single-precision rounding of the read. Seven digits are one more
  // than a float keeps for every decimal, so the text is not always written again
  // identically (1e28 is held as 9.9999994e27 and written back as 9.999999E+27).
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    return 0;
  }
  const float stored = toSingle(value);
  const std::string written = shortNumber(stored);
  const float back = toSingle(readNumber(written));
  const double tolerance = std::fmax(5.7e-7 * std::fabs(stored), 1e-45);
  if (std::fabs(double(back) - double(stored)) > tolerance) {
    std::abort();
  }
  return 0;
}
