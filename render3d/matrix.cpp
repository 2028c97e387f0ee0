// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/matrix.h"

#include "numbers/single_precision.h"

namespace quellor {

// Matrix4 starts with every element 0, so only the four diagonal entries need setting.
Matrix4 SetIdentity() {
  Matrix4 m;
  for (int i = 1; i <= 4; ++i) {
    m(i, i) = 1;
  }
  return m;
}

Matrix4 SetScaling(float sx, float sy, float sz) {
  Matrix4 m = SetIdentity();
  m(1, 1) = sx;
  m(2, 2) = sy;
  m(3, 3) = sz;
  return m;
}

Matrix4 SetTranslation(float tx, float ty, float tz) {
  Matrix4 m = SetIdentity();
  m(4, 1) = tx;
  m(4, 2) = ty;
  m(4, 3) = tz;
  return m;
}

// Rounding after every addition ties the result to the order k = 1..4; one double sum rounded at
// the end can differ in the last bit.
Matrix4 MultiplyFull(const Matrix4& q, const Matrix4& r) {
  Matrix4 p;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      float sum = 0;
      for (int k = 1; k <= 4; ++k) {
        sum = toSingle(double{sum} + double{q(i, k)} * r(k, j));
      }
      p(i, j) = sum;
    }
  }
  return p;
}

Matrix4 MultiplyAffine(const Matrix4& q, const Matrix4& r) {
  Matrix4 p;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      p(i, j) = toSingle(double{q(i, 1)} * r(1, j) + double{q(i, 2)} * r(2, j) +
                         double{q(i, 3)} * r(3, j));
    }
    // Column 4 of p is written as (0, 0, 0, 1) so the product is again affine and can be chained
    // into MultiplyAffine or TransformPoint.
    p(i, 4) = 0;
  }
  for (int j = 1; j <= 3; ++j) {
    // Row 4 adds r(4, j) once, as q(4, 4) is taken as 1, so translations combine: q moving x by 2
    // and r by 3 gives 5 when r's turn is the identity.
    p(4, j) = toSingle(double{q(4, 1)} * r(1, j) + double{q(4, 2)} * r(2, j) +
                       double{q(4, 3)} * r(3, j) + r(4, j));
  }
  p(4, 4) = 1;
  return p;
}

Point4 TransformPoint(const Point4& p, const Matrix4& m) {
  const auto coordinate = [&](int i) {
    return toSingle(double{p.x} * m(1, i) + double{p.y} * m(2, i) + double{p.z} * m(3, i) +
                    m(4, i));
  };
  return Point4{coordinate(1), coordinate(2), coordinate(3), 1};
}

Point4 TransformPointFull(const Point4& p, const Matrix4& m) {
  const auto coordinate = [&](int i) {
    float sum = 0;
    sum = toSingle(double{sum} + double{p.x} * m(1, i));
    sum = toSingle(double{sum} + double{p.y} * m(2, i));
    sum = toSingle(double{sum} + double{p.z} * m(3, i));
    sum = toSingle(double{sum} + double{p.w} * m(4, i));
    return sum;
  };
  Point4 result{coordinate(1), coordinate(2), coordinate(3), coordinate(4)};
  // w is saved before the divide, so (6, 4, z, 2) becomes (3, 2, z, 1) with z kept undivided.
  const float w = result.w;
  if (w != 0) {
    result.x = toSingle(double{result.x} / w);
    result.y = toSingle(double{result.y} / w);
  } else {
    result.z = kEyePlaneDepth;
  }
  result.w = 1;
  return result;
}

}  // namespace quellor
