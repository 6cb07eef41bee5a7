#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

// A 4x4 transform matrix in our y-up left-handed frame, stored column-major
// (m[column * 4 + row]) so it can go to the GPU as is. Points are columns
// multiplied on the right: (A * B) * p applies B first. Defaults to identity.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // The identity matrix.
  constexpr Matrix4x4() = default;

  // No transform.
  static constexpr Matrix4x4 identity() { return {}; }
  // All sixteen entries 0 (what inverse() gives for a singular matrix).
  static constexpr Matrix4x4 zero() {
    Matrix4x4 result;
    for (float& entry : result.m) entry = 0.0f;
    return result;
  }
  // Scale, then rotate, then translate: the local-to-parent matrix of a transform.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // A pure translation.
  static Matrix4x4 Translate(Vector3 offset) {
    return TRS(offset, Quaternion::identity(), Vector3::one());
  }
  // A pure rotation.
  static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
  // A pure scale along the axes.
  static Matrix4x4 Scale(Vector3 factors) {
    return TRS(Vector3::zero(), Quaternion::identity(), factors);
  }

  // Entry at row, column (both 0..3).
  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
  // Entry at row, column (both 0..3).
  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  // Column 0..3 (column 3 holds the translation).
  constexpr Vector4 GetColumn(int column) const {
    return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
  }
  // Row 0..3.
  constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
  // Overwrites column 0..3.
  constexpr void SetColumn(int column, Vector4 v) {
    for (int row = 0; row < 4; ++row) (*this)(row, column) = v[row];
  }
  // Overwrites row 0..3.
  constexpr void SetRow(int row, Vector4 v) {
    for (int column = 0; column < 4; ++column) (*this)(row, column) = v[column];
  }
  // The translation part (column 3).
  constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  // Transforms a point with the full matrix, dividing by the resulting w (when it is
  // not 0) as projection matrices need.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Transforms a point by an affine matrix (rotation, scale and translation; no divide).
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Transforms a direction (no translation).
  Vector3 MultiplyVector(Vector3 vector) const;

  // The inverse matrix, or zero() when the matrix is singular.
  Matrix4x4 inverse() const;
  // Rows and columns swapped.
  Matrix4x4 transpose() const;
  // The determinant.
  float determinant() const;
  // The length of the longest of the first three columns: the most an affine matrix
  // stretches any length, so a sphere it places fits in one of its radius times this.
  float largestAxisScale() const;

  // Matrix product: b applied first, then a.
  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  // The column vector v transformed.
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
  // Exact entry-wise equality.
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine
