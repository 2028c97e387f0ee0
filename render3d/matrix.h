// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace quellor {

// A 4 x 4 homogeneous matrix in single precision. Rows and columns are numbered 1..4.
// Points are row vectors multiplied on the left, p' = p * M, so an affine matrix keeps
// its translation in row 4 and a perspective term sits in column 4.
struct Matrix4 {
  std::array<float, 16> element{};  // row-major

  float& operator()(int row, int column) { return element[(row - 1) * 4 + (column - 1)]; }
  float operator()(int row, int column) const { return element[(row - 1) * 4 + (column - 1)]; }
  friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

// A homogeneous point (x, y, z, w) in single precision.
struct Point4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  friend bool operator==(const Point4&, const Point4&) = default;
};

// Depth given by TransformPointFull to a point whose w is exactly 0 (a point in the
// eye plane): 2^31.
inline constexpr float kEyePlaneDepth = 2147483648.0f;

Matrix4 SetIdentity();
// The identity with (1,1) = sx, (2,2) = sy, (3,3) = sz.
Matrix4 SetScaling(float sx, float sy, float sz);
// The identity with (4,1) = tx, (4,2) = ty, (4,3) = tz.
Matrix4 SetTranslation(float tx, float ty, float tz);

// q * r, all 16 elements: each element is a running sum over k = 1..4 of
// q(i,k) * r(k,j), rounded to single precision after each addition.
Matrix4 MultiplyFull(const Matrix4& q, const Matrix4& r);
// q * r for affine q and r: column 4 of both is never read and taken as (0, 0, 0, 1).
// Each element is evaluated in double precision and rounded once.
Matrix4 MultiplyAffine(const Matrix4& q, const Matrix4& r);

// p * m for an affine m: p.w and column 4 of m are not read; the result has w = 1.
// Each coordinate is evaluated in double precision and rounded once.
Point4 TransformPoint(const Point4& p, const Matrix4& m);
// p * m (running sums rounded after each addition), then x and y divided by w; the
// depth z is not divided. A w of exactly 0 leaves x and y undivided and gives the
// depth kEyePlaneDepth. The result has w = 1.
Point4 TransformPointFull(const Point4& p, const Matrix4& m);

}  // namespace quellor
