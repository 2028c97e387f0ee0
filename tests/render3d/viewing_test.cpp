// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/viewing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quellor {
namespace {

void expectColumnFourAffine(const Matrix4& m) {
  EXPECT_EQ(m(1, 4), 0);
  EXPECT_EQ(m(2, 4), 0);
  EXPECT_EQ(m(3, 4), 0);
  EXPECT_EQ(m(4, 4), 1);
}

void expectNear(const Point4& p, float x, float y, float z, float tolerance) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
  EXPECT_NEAR(p.z, z, tolerance);
}

TEST(ViewingTest, PerspectiveMatrix) {
  EXPECT_EQ(SetPerspective(0), SetIdentity());
  Matrix4 expected = SetIdentity();
  expected(3, 4) = -0.1f;
  EXPECT_EQ(SetPerspective(10), expected);
}

TEST(ViewingTest, EyeOnTheZAxisGivesThePlainProjection) {
  const Matrix4 m = SetView(1, 0, 0, 10, 0, 0, 0, 0, 1, 0);
  EXPECT_EQ(m, SetPerspective(10));
  EXPECT_EQ(TransformPointFull(Point4{0, 1, 5, 1}, m), (Point4{0, 2, 5, 1}));
}

TEST(ViewingTest, OnlyASwitchOfOneGivesPerspective) {
  for (std::int16_t perspective : {0, 2, -1}) {
    SCOPED_TRACE(perspective);
    expectColumnFourAffine(SetView(perspective, 4, 5, 6, 1, 0, 1, 0, 1, 0));
  }
  EXPECT_NE(SetView(1, 4, 5, 6, 1, 0, 1, 0, 1, 0)(3, 4), 0);
}

TEST(ViewingTest, EyeAtTheFocusLeavesOnlyTheTranslationAndTheUpTurn) {
  // r = 0: no turn about y or x and no perspective, even when asked for.
  const Matrix4 m = SetView(1, 2, 3, 4, 2, 3, 4, 1, 1, 0);
  expectColumnFourAffine(m);
  const Point4 up = TransformPoint(Point4{3, 4, 4, 1}, m);  // focus + up
  EXPECT_NEAR(up.x, 0, 1e-6);
  EXPECT_NEAR(up.y, std::sqrt(2.0), 1e-6);
  EXPECT_EQ(up.z, 0);
  expectNear(TransformPoint(Point4{2, 3, 4, 1}, m), 0, 0, 0, 1e-6f);
}

TEST(ViewingTest, EyeStraightAboveTheFocus) {
  // Ry stays the identity, Rx turns +y onto +z; the up vector (0, 1, 0) lies along the
  // line of sight, so Rz stays the identity too.
  const Matrix4 m = SetView(0, 0, 5, 0, 0, 0, 0, 0, 1, 0);
  Matrix4 rx = SetIdentity();
  rx(2, 2) = 0;
  rx(2, 3) = 1;
  rx(3, 2) = -1;
  rx(3, 3) = 0;
  EXPECT_EQ(m, rx);
  EXPECT_EQ(TransformPoint(Point4{0, 5, 0, 1}, m), (Point4{0, 0, 5, 1}));
}

TEST(ViewingTest, ViewPutsTheEyeOnThePositiveZAxisAndUpAlongY) {
  const Matrix4 m = SetView(0, 7, 4, -3, 1, 1, 1, 0, 1, 0);
  const double r = std::sqrt(36.0 + 9.0 + 16.0);
  expectNear(TransformPoint(Point4{7, 4, -3, 1}, m), 0, 0, static_cast<float>(r), 1e-5f);
  expectNear(TransformPoint(Point4{1, 1, 1, 1}, m), 0, 0, 0, 1e-6f);
  const Point4 up = TransformPoint(Point4{1, 2, 1, 1}, m);  // focus + up
  EXPECT_NEAR(up.x, 0, 1e-6);
  EXPECT_GT(up.y, 0);
}

// The window's view: R = 30 at 12.6 and 36 degrees about the origin, focus (3, 0, 3).
TEST(ViewingTest, WindowView) {
  const Matrix4 m = SetViewSpherical(1, 30, 0.21991149f, 0.62831855f, 3, 0, 3, 0, 1, 0);
  expectNear(TransformPointFull(Point4{3, 0, 3, 1}, m), 0, 0, 0, 1e-5f);
  expectNear(TransformPointFull(Point4{5, 0, 5, 1}, m), -0.576f, -0.783f, 2.69f, 0.005f);
  expectNear(TransformPointFull(Point4{-5, 0, -5, 1}, m), 1.46f, 1.98f, -10.8f, 0.05f);

  // The same view without perspective puts the eye (23.7, 6.54, 17.2) at (0, 0, r),
  // r near 25.9.
  const Matrix4 parallel = SetViewSpherical(0, 30, 0.21991149f, 0.62831855f, 3, 0, 3, 0, 1, 0);
  const Point4 eye = TransformPoint(Point4{23.7f, 6.54f, 17.2f, 1}, parallel);
  expectNear(eye, 0, 0, 25.9f, 0.05f);
  // Rz is the identity: a vertical model line stays vertical on screen.
  const Point4 foot = TransformPoint(Point4{3, 0, 3, 1}, parallel);
  const Point4 head = TransformPoint(Point4{3, 2, 3, 1}, parallel);
  EXPECT_EQ(head.x, foot.x);
}

}  // namespace
}  // namespace quellor
