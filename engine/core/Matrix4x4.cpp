/*
 * Builds, applies and inverts column-major matrices. Products and point transforms work on the
 * entries directly, while the inverse, transpose and determinant go through a glm copy. Both sides
 * keep each column contiguous, so the sixteen floats cross over in order with no transposing. The
 * header's Translate, Rotate and Scale all end up in TRS.
 */
#include "engine/core/Matrix4x4.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix4x4& matrix) {
  return glm::make_mat4(matrix.m);
}

Matrix4x4 FromGlm(const glm::mat4& matrix) {
  Matrix4x4 result;
  const float* entries = glm::value_ptr(matrix);
  for (int i = 0; i < 16; ++i) result.m[i] = entries[i];
  return result;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Normalizing first keeps the rotation columns at unit length, so a column's final length comes
  // from scale alone; a near-zero quaternion becomes identity.
  const Quaternion q = rotation.normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 result;
  // Each rotation column is an axis of the rotated frame, stretched by its scale.
  result.SetColumn(0, Vector4(1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy), 0) * scale.x);
  result.SetColumn(1, Vector4(2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx), 0) * scale.y);
  result.SetColumn(2, Vector4(2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy), 0) * scale.z);
  result.SetColumn(3, Vector4(position.x, position.y, position.z, 1));
  return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  Vector4 p = *this * Vector4(point.x, point.y, point.z, 1.0f);
  // A w of 0 has no finite point to divide down to, so xyz is returned as it is.
  if (p.w == 0.0f) return {p.x, p.y, p.z};
  return Vector3{p.x, p.y, p.z} / p.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
  return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
          m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
          m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
  return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z,
          m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
          m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  const glm::mat4 matrix = ToGlm(*this);
  // The inverse divides by the determinant, so 0 is caught first; a TRS with a scale of 0 on one
  // axis ends here.
  if (glm::determinant(matrix) == 0.0f) return zero();
  return FromGlm(glm::inverse(matrix));
}

Matrix4x4 Matrix4x4::transpose() const {
  return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::largestAxisScale() const {
  float most = 0;
  for (int c = 0; c < 3; ++c) {
    // Comparing squared lengths leaves a single root for the end: scale (1, -3, 2) gives 9, then
    // 3.
    most = std::max(most, Vector3((*this)(0, c), (*this)(1, c), (*this)(2, c)).sqrMagnitude());
  }
  return std::sqrt(most);
}

float Matrix4x4::determinant() const {
  return glm::determinant(ToGlm(*this));
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 result;
  for (int column = 0; column < 4; ++column) {
    // Each result column is a applied to the same column of b, which is why b acts first.
    result.SetColumn(column, a * b.GetColumn(column));
  }
  return result;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z + a.GetColumn(3) * v.w;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    // As floats, 0 equals -0, and a matrix holding NaN is unequal even to itself.
    if (a.m[i] != b.m[i]) return false;
  }
  return true;
}

}  // namespace engine
