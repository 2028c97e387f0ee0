// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/double_double.h"

#include <cmath>

namespace quellor {

namespace {

// a + b exactly, when |a| >= |b| or a is 0.
DoubleDouble quickSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

}  // namespace

DoubleDouble exactSum(double a, double b) {
  const double s = a + b;
  const double bPart = s - a;
  return {s, (a - (s - bPart)) + (b - bPart)};
}

DoubleDouble exactProduct(double a, double b) {
  const double p = a * b;
  return {p, std::fma(a, b, -p)};
}

DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble high = exactSum(a.hi, b.hi);
  const DoubleDouble low = exactSum(a.lo, b.lo);
  const DoubleDouble sum = quickSum(high.hi, high.lo + low.hi);
  return quickSum(sum.hi, sum.lo + low.lo);
}

DoubleDouble operator-(DoubleDouble a) {
  return {-a.hi, -a.lo};
}

DoubleDouble operator-(DoubleDouble a, DoubleDouble b) {
  return a + -b;
}

DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = exactProduct(a.hi, b.hi);
  return quickSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  // Long division: three quotient digits, each from the remainder of the last.
  const double q1 = a.hi / b.hi;
  DoubleDouble r = a - b * q1;
  const double q2 = r.hi / b.hi;
  r = r - b * q2;
  const double q3 = r.hi / b.hi;
  return quickSum(q1, q2) + q3;
}

DoubleDouble sqrt(DoubleDouble a) {
  if (!(a.hi > 0)) {
    return a.hi == 0 ? DoubleDouble{} : DoubleDouble{std::sqrt(a.hi)};
  }
  // One Newton step from the double's root doubles its digits.
  const double root = std::sqrt(a.hi);
  const DoubleDouble rest = a - exactProduct(root, root);
  return quickSum(root, rest.hi / (2 * root));
}

bool operator<(DoubleDouble a, DoubleDouble b) {
  return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}

double fractionalPart(DoubleDouble x) {
  // Whole numbers taken off in double-double: the fraction keeps the digits of lo.
  const DoubleDouble rest = x - std::floor(x.hi);
  const DoubleDouble turn = rest - std::floor(rest.hi);
  double f = turn.value();
  if (f < 0) {
    f += 1;
  }
  return f >= 1 ? 0 : f;
}

DoubleDouble decimalOfEntry(double value) {
  constexpr double kLargestWhole = 9007199254740992.0;  // 2^53
  const double hundredths = std::round(value * 100);
  if (std::isfinite(hundredths) && std::abs(hundredths) < kLargestWhole &&
      hundredths / 100 == value) {
    return DoubleDouble{hundredths} / DoubleDouble{100};
  }
  return DoubleDouble{value};
}

}  // namespace quellor
