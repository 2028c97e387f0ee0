// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/viewing.h"

#include <cmath>

#include "numbers/single_precision.h"

namespace quellor {

Matrix4 SetPerspective(float d) {
  Matrix4 m = SetIdentity();
  if (d != 0) {
    m(3, 4) = toSingle(-1.0 / d);
  }
  return m;
}

// Differences, distances and quotients are stored in single precision; squares and
// square roots inside one expression are evaluated in double precision.
Matrix4 SetView(std::int16_t perspective, float ex, float ey, float ez, float fx, float fy,
                float fz, float ux, float uy, float uz) {
  const Matrix4 t = SetTranslation(-fx, -fy, -fz);

  const float dx = toSingle(double{ex} - fx);
  const float dy = toSingle(double{ey} - fy);
  const float dz = toSingle(double{ez} - fz);
  const float rxz = toSingle(std::sqrt(double{dz} * dz + double{dx} * dx));
  const float r = toSingle(std::sqrt(double{dy} * dy + double{dx} * dx + double{dz} * dz));

  // Turn about y: the eye into the yz plane, on the side of positive z.
  Matrix4 ry = SetIdentity();
  if (rxz != 0) {
    ry(1, 1) = toSingle(double{dz} / rxz);
    ry(1, 3) = toSingle(double{dx} / rxz);
    ry(3, 1) = toSingle(-double{dx} / rxz);
    ry(3, 3) = toSingle(double{dz} / rxz);
  }

  // Turn about x: the eye onto the positive z axis.
  Matrix4 rx = SetIdentity();
  if (r != 0) {
    rx(2, 2) = toSingle(double{rxz} / r);
    rx(2, 3) = toSingle(double{dy} / r);
    rx(3, 2) = toSingle(-double{dy} / r);
    rx(3, 3) = toSingle(double{rxz} / r);
  }

  // Turn about z: the up vector, carried along the two turns only, onto +y.
  Point4 v = TransformPoint(Point4{ux, uy, uz, 1}, ry);
  v = TransformPoint(v, rx);
  const float ruv = toSingle(std::sqrt(double{v.y} * v.y + double{v.x} * v.x));
  Matrix4 rz = SetIdentity();
  if (ruv != 0) {
    const float cx = toSingle(double{v.x} / ruv);
    const float cy = toSingle(double{v.y} / ruv);
    rz(1, 1) = cy;
    rz(1, 2) = cx;
    rz(2, 1) = -cx;
    rz(2, 2) = cy;
  }

  const bool withPerspective = perspective == 1;
  const Matrix4 pm = withPerspective && r != 0 ? SetPerspective(r) : SetIdentity();

  const Matrix4 a = MultiplyAffine(t, ry);
  const Matrix4 b = MultiplyAffine(rx, rz);
  const Matrix4 ab = MultiplyAffine(a, b);
  return withPerspective ? MultiplyFull(ab, pm) : MultiplyAffine(ab, pm);
}

Matrix4 SetViewSpherical(std::int16_t perspective, float r, float elevation, float azimuth,
                         float fx, float fy, float fz, float ux, float uy, float uz) {
  const float ey = toSingle(double{r} * std::sin(double{elevation}));
  const float g = toSingle(double{r} * std::cos(double{elevation}));
  const float ex = toSingle(double{g} * std::cos(double{azimuth}));
  const float ez = toSingle(double{g} * std::sin(double{azimuth}));
  return SetView(perspective, ex, ey, ez, fx, fy, fz, ux, uy, uz);
}

}  // namespace quellor
