#pragma once

#include <string>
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

// Short number style, for writing a value back into its entry: a blank before a value
// that is not negative (a minus sign before a negative one), up to seven significant
// digits, no zero before the decimal point of a value below 1: 3 -> " 3",
// 2.35 -> " 2.35", 0.5 -> " .5", -3 -> "-3".
std::string shortNumber(float value);
// The same with up to fifteen significant digits, for double-precision values.
std::string shortNumber(double value);

// Plain decimal text, for the echo boxes: no leading blank, a zero before the decimal
// point, up to seven significant digits: 2.35 -> "2.35", 0.5 -> "0.5", 1 -> "1".
std::string plainDecimal(float value);

// Print style, for numbers printed on a panel: the short number style followed by one
// blank: 0 -> " 0 ", 0.17 -> " .17 ".
std::string printNumber(float value);
std::string printNumber(double value);

// The "Percent" format: value times 100 with two decimals and "%", period as the
// decimal separator whatever the locale: 0.25 -> "25.00%".
std::string percentText(float value);

}  // namespace quellor
