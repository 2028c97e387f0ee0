// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "numbers/decimal_separator.h"

namespace quellor {

namespace {

// A finite non-zero magnitude rounded to `precision` significant digits: the digits
// without trailing zeros and the power of ten of the first one (1234.5 at seven
// digits -> "12345", 3).
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal roundedDecimal(double magnitude, int precision) {
  // %e rounds the exact binary value correctly; only its digits and its exponent are
  // taken, so the locale's decimal separator does not matter.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
  Decimal result;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') {
      result.digits.push_back(*p);
    }
  }
  result.exponent = std::atoi(p + 1);
  while (result.digits.size() > 1 && result.digits.back() == '0') {
    result.digits.pop_back();
  }
  return result;
}

// A decimal in positional form: 1234.5 -> "1234.5", 0.05 -> ".05" (or "0.05").
std::string positional(const Decimal& d, bool zeroBeforePoint) {
  const int digitCount = static_cast<int>(d.digits.size());
  std::string out;
  if (d.exponent >= 0) {
    for (int i = 0; i <= d.exponent; ++i) {
      out.push_back(i < digitCount ? d.digits[i] : '0');
    }
    if (digitCount > d.exponent + 1) {
      out.push_back(decimalSeparator());
      out.append(d.digits, d.exponent + 1);
    }
  } else {
    if (zeroBeforePoint) {
      out.push_back('0');
    }
    out.push_back(decimalSeparator());
    out.append(-d.exponent - 1, '0');
    out += d.digits;
  }
  return out;
}

// The mantissa of an exponent form: the first digit, then the others after a point.
std::string mantissa(const Decimal& d) {
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) {
    out.push_back(decimalSeparator());
    out.append(d.digits, 1);
  }
  return out;
}

// The body of a number without its sign. Plain positional form while the leading digit
// lies between 10^-4 and 10^(precision-1), where every digit shown is significant;
// outside it the exponent form with at least two exponent digits: 12345678 at seven
// digits -> "1.234568E+07", 0.00001 -> "1E-05".
std::string numberBody(double magnitude, int precision, bool zeroBeforePoint) {
  if (magnitude == 0) {
    return "0";
  }
  const Decimal d = roundedDecimal(magnitude, precision);
  if (d.exponent >= -4 && d.exponent < precision) {
    return positional(d, zeroBeforePoint);
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return mantissa(d) + exponent;
}

// A sign followed by a number body.
std::string withSign(const char* sign, const std::string& body) {
  std::string out(sign);
  out += body;
  return out;
}

// A value that is not finite cannot come from the program's checked values; should one
// arrive, it is written as the nearest finite value of its precision (NaN as 0) rather
// than as text no entry could read back.
double finiteOrNearest(double value, double largest) {
  if (std::isnan(value)) {
    return 0;
  }
  if (std::isinf(value)) {
    return value > 0 ? largest : -largest;
  }
  return value;
}

std::string shortText(double value, int precision, double largest) {
  value = finiteOrNearest(value, largest);
  const bool negative = value < 0;
  return withSign(negative ? "-" : " ", numberBody(std::fabs(value), precision, false));
}

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr double kSingleLargest = std::numeric_limits<float>::max();
constexpr double kDoubleLargest = std::numeric_limits<double>::max();

// P times 100 with two decimals and the language's separator, from the percentage in
// double precision.
std::string percentDigits(double percent) {
  // printf writes the C library locale's decimal separator, so only its digits are
  // taken and the language's separator is put in before the last two.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.2f", percent);
  std::string digits;
  bool allZero = true;
  for (const char* p = buffer; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      digits.push_back(*p);
      allZero = allZero && *p == '0';
    }
  }
  digits.insert(digits.size() - 2, 1, decimalSeparator());
  // A tiny negative value rounds to zero and is written without a sign.
  const bool negative = percent < 0 && !allZero;
  return withSign(negative ? "-" : "", digits) + "%";
}

}  // namespace

std::string shortNumber(float value) {
  return shortText(value, kSingleDigits, kSingleLargest);
}

std::string shortNumber(double value) {
  return shortText(value, kDoubleDigits, kDoubleLargest);
}

std::string plainDecimal(float value) {
  const double v = finiteOrNearest(value, kSingleLargest);
  const std::string body = numberBody(std::fabs(v), kSingleDigits, true);
  return withSign(v < 0 ? "-" : "", body);
}

std::string printNumber(float value) {
  return shortNumber(value) + " ";
}

std::string printNumber(double value) {
  return shortNumber(value) + " ";
}

std::string percentText(float value) {
  return percentDigits(finiteOrNearest(value, kSingleLargest) * 100.0);
}

std::string percentText(double value) {
  return percentDigits(finiteOrNearest(value, kSingleLargest) * 100.0);
}

namespace {

// The digits of a computed value as printRounded rounds them, without sign.
std::string roundedBody(double magnitude, int decimals, bool zeroBeforePoint) {
  if (magnitude == 0) {
    return "0";
  }
  int precision = 2;
  if (magnitude >= 0.1) {
    const int leading = static_cast<int>(std::floor(std::log10(magnitude)));
    precision = std::clamp(leading + 1 + decimals, 1, kSingleDigits);
  }
  return numberBody(magnitude, precision, zeroBeforePoint);
}

}  // namespace

std::string printRounded(double value, int decimals) {
  value = finiteOrNearest(value, kDoubleLargest);
  return withSign(value < 0 ? "-" : " ", roundedBody(std::fabs(value), decimals, false)) + " ";
}

std::string printCutDown(double value, int decimals) {
  value = finiteOrNearest(value, kDoubleLargest);
  const double magnitude = std::fabs(value);
  if (magnitude == 0) {
    return printNumber(0.0);
  }
  const int leading = static_cast<int>(std::floor(std::log10(magnitude)));
  // The power of ten of the last digit kept; a whole power scales exactly, so the cut is
  // the one a reader makes on the decimal digits (Int(8.4 * top) / 10 at one decimal).
  const int last = magnitude < 0.1 ? leading - 1 : std::max(-decimals, leading + 1 - kSingleDigits);
  const double scale = std::pow(10.0, std::abs(last));
  const double cut =
      last < 0 ? std::floor(magnitude * scale) / scale : std::floor(magnitude / scale) * scale;
  if (cut == 0) {
    return printNumber(0.0);
  }
  const int cutLeading = static_cast<int>(std::floor(std::log10(cut)));
  const int precision = std::clamp(cutLeading - last + 1, 1, kSingleDigits);
  return withSign(value < 0 ? "-" : " ", numberBody(cut, precision, false)) + " ";
}

std::string plainRounded(double value, int decimals) {
  value = finiteOrNearest(value, kDoubleLargest);
  return withSign(value < 0 ? "-" : "", roundedBody(std::fabs(value), decimals, true));
}

std::string echoText(double used) {
  const double v = finiteOrNearest(used, kDoubleLargest);
  return withSign(v < 0 ? "-" : "", numberBody(std::fabs(v), kDoubleDigits, true));
}

}  // namespace quellor
