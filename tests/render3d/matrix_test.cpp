// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quellor {
namespace {

// Builds a matrix from 16 values read row by row, so the last four values form row 4, where
// SetTranslation puts its offsets.
Matrix4 fromRows(std::array<float, 16> rows) {
  return Matrix4{rows};
}

TEST(MatrixTest, BuildersWriteEveryElement) {
  EXPECT_EQ(SetIdentity(), fromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(SetScaling(2, 3, 4), fromRows({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}));
  // The offsets sit in row 4, so a point is a row vector multiplied on the left: (x, y, z, 1)
  // times this matrix adds 5, 6 and 7.
  EXPECT_EQ(SetTranslation(5, 6, 7), fromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}));
}

TEST(MatrixTest, TranslationMovesAPointAndIgnoresItsW) {
  const Matrix4 t = SetTranslation(160, 130, 0);
  // TransformPoint takes the point's w as 1 and returns w = 1, so no input w, not even NaN,
  // reaches the result.
  for (float w : {1.0f, 0.0f, -7.0f, NAN}) {
    EXPECT_EQ(TransformPoint(Point4{1, 2, 3, w}, t), (Point4{161, 132, 3, 1})) << w;
  }
}

TEST(MatrixTest, TransformPointDoesNotReadColumnFour) {
  Matrix4 m = SetIdentity();
  // These entries would feed w; setting them must leave the affine result unchanged.
  m(1, 4) = 5;
  m(4, 4) = 9;
  EXPECT_EQ(TransformPoint(Point4{1, 2, 3, 1}, m), (Point4{1, 2, 3, 1}));
}

TEST(MatrixTest, ScreenMappingOfTheSurfacePanels) {
  // Scaling comes first, then translation: (2, 1) scales to (50, -25) and moves to (210, 105), so
  // a larger model y gives a smaller pixel row.
  const Matrix4 st = MultiplyFull(SetScaling(25, -25, 1), SetTranslation(160, 130, 0));
  EXPECT_EQ(st, fromRows({25, 0, 0, 0, 0, -25, 0, 0, 0, 0, 1, 0, 160, 130, 0, 1}));
  EXPECT_EQ(TransformPointFull(Point4{2, 1, 0, 1}, st), (Point4{210, 105, 0, 1}));
}

TEST(MatrixTest, FullTransformDividesXAndYButNotDepth) {
  Matrix4 m = SetIdentity();
  m(3, 4) = -0.1f;  // column 4 is (0, 0, -1/10, 1)
  // w = 1 + 5 * -0.1 = 0.5. Only x and y are divided by it, z keeps 5, and w comes back as 1.
  const Point4 r = TransformPointFull(Point4{0, 1, 5, 1}, m);
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, 2);  // w = 0.5
  EXPECT_EQ(r.z, 5);
  EXPECT_EQ(r.w, 1);
}

TEST(MatrixTest, FullTransformInTheEyePlaneMarksTheDepth) {
  Matrix4 m = SetIdentity();
  m(3, 4) = -0.5f;  // w = 1 - z/2, exactly 0 at z = 2
  // z = 2 gives w = 1 - 2/2 = 0 exactly. x and y come back undivided and z is replaced by a fixed
  // large value.
  EXPECT_EQ(TransformPointFull(Point4{3, 4, 2, 1}, m), (Point4{3, 4, 2147483648.0f, 1}));
  m = SetIdentity();
  // Column 4 becomes all zero, so w is 0 for every point.
  m(4, 4) = 0;
  EXPECT_EQ(TransformPointFull(Point4{-3, 8, 1, 1}, m), (Point4{-3, 8, kEyePlaneDepth, 1}));
}

TEST(MatrixTest, FullTransformDividesBehindTheEyeToo) {
  Matrix4 m = SetIdentity();
  m(3, 4) = -0.5f;
  // z = 4 gives w = 1 - 2 = -1. The division still happens, which flips x and y.
  EXPECT_EQ(TransformPointFull(Point4{3, 4, 4, 1}, m), (Point4{-3, -4, 4, 1}));  // w = -1
}

TEST(MatrixTest, AffineProductForcesColumnFourWithAnIdentityOperand) {
  const Matrix4 q = fromRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  const Matrix4 expected = fromRows({1, 2, 3, 0, 5, 6, 7, 0, 9, 10, 11, 0, 13, 14, 15, 1});
  // In both orders the result is q with column 4 replaced by (0, 0, 0, 1), so column 4 of neither
  // operand is carried over.
  EXPECT_EQ(MultiplyAffine(q, SetIdentity()), expected);
  EXPECT_EQ(MultiplyAffine(SetIdentity(), q), expected);
}

TEST(MatrixTest, ProductsApplyTheLeftOperandFirst) {
  // Scale then translate differs from translate then scale.
  const Matrix4 s = SetScaling(2, 2, 2);
  const Matrix4 t = SetTranslation(1, 0, 0);
  const Point4 p{1, 1, 1, 1};
  // With s then t, (1, 1, 1) scales to (2, 2, 2) and moves to (3, 2, 2). With t then s, it moves
  // to (2, 1, 1) and then scales to (4, 2, 2).
  EXPECT_EQ(TransformPoint(p, MultiplyAffine(s, t)), (Point4{3, 2, 2, 1}));
  EXPECT_EQ(TransformPoint(p, MultiplyAffine(t, s)), (Point4{4, 2, 2, 1}));
  EXPECT_EQ(TransformPointFull(p, MultiplyFull(t, s)), (Point4{4, 2, 2, 1}));
}

TEST(MatrixTest, FullProductMultipliesColumnFourToo) {
  Matrix4 pm = SetIdentity();
  pm(3, 4) = -0.25f;
  // MultiplyFull computes column 4 from the operands. The affine product of the same pair reports
  // 1 there instead.
  const Matrix4 m = MultiplyFull(SetTranslation(0, 0, 2), pm);
  EXPECT_EQ(m(4, 4), 0.5f);  // 2 * -0.25 + 1
  EXPECT_EQ(m(3, 4), -0.25f);
  EXPECT_EQ(MultiplyAffine(SetTranslation(0, 0, 2), pm)(4, 4), 1.0f);
}

// 1 + 2^-24 + 2^-24: rounding after each addition loses both small terms (each sum
// is a tie that goes to the even 1), rounding once keeps them (1 + 2^-23).
TEST(MatrixTest, RunningSumsRoundAfterEachAdditionAffineSumsOnce) {
  const float tiny = std::ldexp(1.0f, -24);
  const float once = 1.0f + std::ldexp(1.0f, -23);
  Matrix4 r = SetIdentity();
  r(2, 1) = tiny;
  r(3, 1) = tiny;
  Matrix4 q = SetIdentity();
  // Row 1 of q is (1, 1, 1, 0), so element (1, 1) of q times r is 1 + r(2, 1) + r(3, 1).
  q(1, 2) = 1;
  q(1, 3) = 1;
  EXPECT_EQ(MultiplyFull(q, r)(1, 1), 1.0f);
  EXPECT_EQ(MultiplyAffine(q, r)(1, 1), once);

  const Point4 p{1, 1, 1, 1};
  // An input w of 0 leaves the result's w at 0, where x is kept undivided, so the rounded running
  // sum shows directly.
  EXPECT_EQ(TransformPointFull(Point4{1, 1, 1, 0}, r).x, 1.0f);
  EXPECT_EQ(TransformPoint(p, r).x, once);
}

}  // namespace
}  // namespace quellor
