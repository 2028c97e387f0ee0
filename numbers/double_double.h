// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A number held as the unevaluated sum hi + lo of two doubles, |lo| at most half an ulp
// of hi: 106 bits, about 32 significant digits. For the few quantities that a calculation
// needs to more digits than a double holds: the phase of a beat 1e21 radians on, reduced
// to one turn, or how far a bound level lies below the top of its well when that is 1e-17
// of the well's depth. Sums and products follow the error-free transformations of Knuth
// and Dekker (two-sum, and the two-product through a fused multiply-add); each operation
// is within a few units of 2^-104 of its result.
namespace quellor {

struct DoubleDouble {
  double hi = 0;
  double lo = 0;

  constexpr DoubleDouble() = default;
  // Not explicit: a double is a double-double exactly, and mixes with them in arithmetic.
  constexpr DoubleDouble(double value) : hi(value) {}
  constexpr DoubleDouble(double high, double low) : hi(high), lo(low) {}

  // The sum rounded to a double.
  double value() const { return hi + lo; }
};

// The exact sum and product of two doubles.
DoubleDouble exactSum(double a, double b);
DoubleDouble exactProduct(double a, double b);

DoubleDouble operator+(DoubleDouble a, DoubleDouble b);
DoubleDouble operator-(DoubleDouble a, DoubleDouble b);
DoubleDouble operator-(DoubleDouble a);
DoubleDouble operator*(DoubleDouble a, DoubleDouble b);
DoubleDouble operator/(DoubleDouble a, DoubleDouble b);
DoubleDouble sqrt(DoubleDouble a);
bool operator<(DoubleDouble a, DoubleDouble b);

// pi, its error below 1e-32.
inline constexpr DoubleDouble kPiDoubleDouble{3.141592653589793116, 1.2246467991473532e-16};

// x - floor(x): the fraction of a whole turn, in [0, 1). A value so close below a whole
// number that its fraction rounds to 1 gives 0.
double fractionalPart(DoubleDouble x);

// The decimal that a value read from an entry stands for. An entry's two-decimal value is
// the double nearest to h / 100 for a whole number h (0.02 is 0.0200000000000000004...);
// that double gives h / 100 to 32 digits, so that a long calculation computes with the
// decimal the student typed. Any other double is taken as the number it is.
DoubleDouble decimalOfEntry(double value);

}  // namespace quellor
