#include "render3d/viewing.h"

#include <cmath>

#include "render3d/single_rounding.h"

namespace quellor {

Matrix4 SetPerspective(float d) {
  Matrix4 m = SetIdentity();
  if (d != 0) {
    m(3, 4) = keepSingle(-1.0 / d);
  }
  return m;
}

// Differences, distances and quotients are stored in single precision; squares and
// square roots inside one expression are evaluated in double precision.
Matrix4 SetView(std::int16_t perspective, float ex, float ey, float ez, float fx, float fy,
                float fz, float ux, float uy, float uz) {
  const Matrix4 t = SetTranslation(-fx, -fy, -fz);

  const float dx = keepSingle(double{ex} - fx);
  const float dy = keepSingle(double{ey} - fy);
  const float dz = keepSingle(double{ez} - fz);
  const float rxz = keepSingle(std::sqrt(double{dz} * dz + double{dx} * dx));
  const float r = keepSingle(std::sqrt(double{dy} * dy + double{dx} * dx + double{dz} * dz));

  // Turn about y: the eye into the yz plane, on the side of positive z.
  Matrix4 ry = SetIdentity();
  if (rxz != 0) {
    ry(1, 1) = keepSingle(double{dz} / rxz);
    ry(1, 3) = keepSingle(double{dx} / rxz);
    ry(3, 1) = keepSingle(-double{dx} / rxz);
    ry(3, 3) = keepSingle(double{dz} / rxz);
  }

  // Turn about x: the eye onto the positive z axis.
  Matrix4 rx = SetIdentity();
  if (r != 0) {
    rx(2, 2) = keepSingle(double{rxz} / r);
    rx(2, 3) = keepSingle(double{dy} / r);
    rx(3, 2) = keepSingle(-double{dy} / r);
    rx(3, 3) = keepSingle(double{rxz} / r);
  }

  // Turn about z: the up vector, carried along the two turns only, onto +y.
  Point4 v = TransformPoint(Point4{ux, uy, uz, 1}, ry);
  v = TransformPoint(v, rx);
  const float ruv = keepSingle(std::sqrt(double{v.y} * v.y + double{v.x} * v.x));
  Matrix4 rz = SetIdentity();
  if (ruv != 0) {
    const float cx = keepSingle(double{v.x} / ruv);
    const float cy = keepSingle(double{v.y} / ruv);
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
  const float ey = keepSingle(double{r} * std::sin(double{elevation}));
  const float g = keepSingle(double{r} * std::cos(double{elevation}));
  const float ex = keepSingle(double{g} * std::cos(double{azimuth}));
  const float ez = keepSingle(double{g} * std::sin(double{azimuth}));
  return SetView(perspective, ex, ey, ez, fx, fy, fz, ux, uy, uz);
}

}  // namespace quellor
