/*
 * Checks 4x4 transforms against results reached another way: quaternion arithmetic for TRS, a
 * round trip for the inverse, and successive application for products. One set of transforms and
 * points serves several tests, so a case added there reaches each of them. The last test replaces
 * the bottom row to tell the projective multiply from the affine one.
 */
#include <gtest/gtest.h>

#include "engine/core/MathTestSupport.h"
#include "engine/core/Matrix4x4.h"

namespace engine {
namespace {

struct TrsCase {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

constexpr TrsCase kTransforms[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 7}, {30, -60, 15}, {2, 0.5f, 3}},
    {{10, -10, 0}, {89, 170, -45}, {0.1f, 1, 10}},
    {{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},  // a mirror
};

const Vector3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0.3f, -2, 5}, {-7, 4, 1}};

TEST(Matrix4x4Test, TrsScalesThenRotatesLikeTheQuaternionThenMoves) {
  for (const TrsCase& t : kTransforms) {
    const Quaternion rotation = Quaternion::Euler(t.euler);
    const Matrix4x4 m = Matrix4x4::TRS(t.position, rotation, t.scale);
    for (Vector3 p : kPoints) {
      const Vector3 expected = t.position + rotation * Vector3::Scale(t.scale, p);
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f)) << t.euler.ToString();
      EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f)) << t.euler.ToString();
      // A direction takes the scale and rotation but not the position.
      EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(t.scale, p), 1e-4f));
    }
  }
}

TEST(Matrix4x4Test, InverseUndoesTheTransform) {
  for (const TrsCase& t : kTransforms) {
    const Matrix4x4 m = Matrix4x4::TRS(t.position, Quaternion::Euler(t.euler), t.scale);
    const Matrix4x4 inverse = m.inverse();
    for (Vector3 p : kPoints) {
      EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f));
    }
    const Matrix4x4 product = inverse * m;
    for (int i = 0; i < 16; ++i) {
      EXPECT_NEAR(product.m[i], Matrix4x4::identity().m[i], 1e-5f) << t.euler.ToString();
    }
  }
  // A zero scale on y flattens space and makes the determinant 0, so no inverse exists; the zero
  // matrix is the answer for that.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, ProductsApplyRightToLeftAndStorageIsColumnMajor) {
  const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  const Matrix4x4 b = Matrix4x4::TRS({-3, 0, 1}, Quaternion::Euler(-40, 5, 0), {1, 3, 0.5f});
  for (Vector3 p : kPoints) {
    EXPECT_TRUE(
        Near((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)), 1e-4f));
  }
  const Matrix4x4 moved = Matrix4x4::Translate({1, 2, 3});
  // An element sits at column * 4 + row, so the translation in column 3 fills m[12] to m[14], and
  // (0, 3) reads the same element as m[12].
  EXPECT_EQ(moved.m[12], 1.0f);
  EXPECT_EQ(moved.m[13], 2.0f);
  EXPECT_EQ(moved.m[14], 3.0f);
  EXPECT_EQ(moved(0, 3), 1.0f);
  EXPECT_EQ(moved.GetPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(moved.MultiplyVector({1, 1, 1}), Vector3(1, 1, 1));
  EXPECT_EQ(moved.transpose().GetRow(3), Vector4(1, 2, 3, 1));
  EXPECT_EQ(moved.transpose().GetColumn(3), Vector4(0, 0, 0, 1));
  // A default-constructed matrix is the identity, not zeros; the projection test below relies on
  // this by setting just one row.
  EXPECT_EQ(Matrix4x4(), Matrix4x4::identity());
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
  Matrix4x4 project;
  project.SetRow(3, {0, 0, 1, 0});  // w = z
  // w takes the value of z, here 2, so (2, 4, 2) is divided down to (1, 2, 1). MultiplyPoint3x4
  // leaves out the bottom row and returns the point undivided.
  EXPECT_TRUE(Near(project.MultiplyPoint({2, 4, 2}), {1, 2, 1}));
  EXPECT_EQ(project.MultiplyPoint3x4({2, 4, 2}), Vector3(2, 4, 2));
  EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
