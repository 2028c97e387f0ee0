// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/reading_rule.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace quellor {

namespace {

bool isIgnored(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The reading rule walks the text once, skipping the ignored characters wherever
// they are; `Cursor` hands out the next character that counts.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) { skip(); }
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  void next() {
    ++pos_;
    skip();
  }

 private:
  void skip() {
    while (pos_ < text_.size() && isIgnored(text_[pos_])) {
      ++pos_;
    }
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

constexpr double kLargest = std::numeric_limits<double>::max();

// &H and &O: a non-negative integer in base 16 or 8, accumulated in double precision
// (exact up to 2^53). Beyond the largest finite double it reads as that largest value.
double readBased(Cursor& in, int base) {
  double value = 0;
  for (;; in.next()) {
    const char c = in.peek();
    int digit = -1;
    if (isDigit(c)) {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    }
    if (digit < 0 || digit >= base) {
      break;
    }
    value = value * base + digit;
    if (value > kLargest) {
      value = kLargest;
    }
  }
  return value;
}

// An exponent that no double can use is cut to this size before conversion, so that
// the conversion stays cheap and its result is the overflow or underflow it stands for.
constexpr long kExponentCap = 100000;

// The power of ten of the leading digit of a literal with at least one non-zero
// digit: "0.005e3" -> 0, "120" -> 2. Only its sign is needed, so no overflow matters.
long decimalMagnitude(std::string_view literal) {
  const std::size_t expAt = literal.find('e');
  const long exponent =
      expAt == std::string_view::npos ? 0 : std::stol(std::string(literal.substr(expAt + 1)));
  const std::string_view mantissa = literal.substr(0, expAt);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) {
    return 0;
  }
  const long position =
      first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
  return position + exponent;
}

}  // namespace

double readNumber(std::string_view text, char separator) {
  Cursor in(text);
  if (in.peek() == '&') {
    in.next();
    const char kind = in.peek();
    if (kind == 'H' || kind == 'h') {
      in.next();
      return readBased(in, 16);
    }
    if (kind == 'O' || kind == 'o') {
      in.next();
      return readBased(in, 8);
    }
    return 0;
  }

  // Collect the accepted characters into a compact decimal literal, then convert it
  // exactly (correctly rounded, independent of the locale).
  std::string literal;
  bool negative = false;
  if (in.peek() == '+' || in.peek() == '-') {
    negative = in.peek() == '-';
    in.next();
  }
  bool anyDigit = false;
  bool seenPoint = false;
  for (;; in.next()) {
    const char c = in.peek();
    if (isDigit(c)) {
      literal.push_back(c);
      anyDigit = true;
    } else if ((c == '.' || c == separator) && !seenPoint) {
      literal.push_back('.');
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!anyDigit) {
    return 0;
  }

  if (in.peek() == 'E' || in.peek() == 'e') {
    in.next();
    bool negativeExponent = false;
    if (in.peek() == '+' || in.peek() == '-') {
      negativeExponent = in.peek() == '-';
      in.next();
    }
    long exponent = 0;
    bool anyExponentDigit = false;
    for (; isDigit(in.peek()); in.next()) {
      anyExponentDigit = true;
      if (exponent < kExponentCap) {
        exponent = exponent * 10 + (in.peek() - '0');
      }
    }
    // An exponent mark without digits is not part of the number ("1E" reads as 1).
    if (anyExponentDigit) {
      literal.push_back('e');
      if (negativeExponent) {
        literal.push_back('-');
      }
      literal += std::to_string(exponent);
    }
  }

  double value = 0;
  const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value,
                                            std::chars_format::general);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too large reads as the largest finite double; too small reads as 0.
    value = decimalMagnitude(literal) < 0 ? 0.0 : kLargest;
  } else if (error != std::errc()) {
    value = 0;
  }
  if (value == 0) {
    return 0;  // no negative zero
  }
  return negative ? -value : value;
}

}  // namespace quellor
