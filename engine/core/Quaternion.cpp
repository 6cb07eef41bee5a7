#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathFormat.h"

namespace engine {
namespace {

// The rotation work runs in double and rounds once into the float result.
struct Quat64 {
  double x, y, z, w;
};

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

Quat64 Widen(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}

double Length(Quat64 q) {
  return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

// Unit-length float quaternion from q (identity when q is near zero).
Quaternion Narrow(Quat64 q) {
  double length = Length(q);
  if (length < 1e-12) return Quaternion::identity();
  return {static_cast<float>(q.x / length), static_cast<float>(q.y / length),
          static_cast<float>(q.z / length), static_cast<float>(q.w / length)};
}

// Quaternion of the rotation matrix with these columns (an orthonormal basis).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const double m00 = right.x, m01 = up.x, m02 = forward.x;
  const double m10 = right.y, m11 = up.y, m12 = forward.y;
  const double m20 = right.z, m21 = up.z, m22 = forward.z;
  const double trace = m00 + m11 + m22;
  if (trace > 0.0) {
    double s = 2.0 * std::sqrt(trace + 1.0);
    return Narrow({(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s});
  }
  if (m00 > m11 && m00 > m22) {
    double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
    return Narrow({0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s});
  }
  if (m11 > m22) {
    double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
    return Narrow({(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s});
  }
  double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
  return Narrow({(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s});
}

// Degrees wrapped into [0, 360) as a float (never 360 itself after rounding).
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

// Half the 4D angle between two unit quaternions, made accurate near 0 by atan2.
double HalfArc(Quat64 a, Quat64 b) {
  Quat64 d{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  Quat64 s{a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  return std::atan2(Length(d), Length(s));
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // The product qY * qX * qZ written out.
  return Narrow({sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz,
                 cx * cy * sz - sx * sy * cz, cx * cy * cz + sx * sy * sz});
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const double length =
      std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
  if (length < 1e-12) return identity();
  const double half = degrees * kDeg2Rad * 0.5;
  const double s = std::sin(half) / length;
  return Narrow({axis.x * s, axis.y * s, axis.z * s, std::cos(half)});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  return LookRotationOr(forward, up, identity());
}

Quaternion Quaternion::LookRotationOr(Vector3 forward, Vector3 up, Quaternion fallback) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return fallback;
  const Vector3 r = Vector3::Cross(up.normalized(), f);
  // Forward along up (or a zero up) leaves no side direction: turn the shortest way.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  const Vector3 right = r.normalized();
  return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized(), b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
  if (dot < -1.0 + 1e-7) {
    // Opposite directions: half a turn about any axis square to from.
    Vector3 axis = Vector3::Cross(a, Vector3::right());
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  const double cx = double(a.y) * b.z - double(a.z) * b.y;
  const double cy = double(a.z) * b.x - double(a.x) * b.z;
  const double cz = double(a.x) * b.y - double(a.y) * b.x;
  // (cross, 1 + dot) is the rotation by the angle between them, at twice the length.
  return Narrow({cx, cy, cz, 1.0 + dot});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  Quat64 p = Widen(a), q = Widen(b);
  if (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
  const double arc = 2.0 * HalfArc(p, q);
  const double sinArc = std::sin(arc);
  double wp = 1.0 - t, wq = t;
  if (sinArc > 1e-9) {
    wp = std::sin((1.0 - t) * arc) / sinArc;
    wq = std::sin(t * arc) / sinArc;
  }
  return Narrow(
      {p.x * wp + q.x * wq, p.y * wp + q.y * wq, p.z * wp + q.z * wq, p.w * wp + q.w * wq});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  const double sign = Dot(a, b) < 0.0f ? -1.0 : 1.0;
  const double wa = 1.0 - t, wb = sign * t;
  return Narrow(
      {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f || maxDegrees >= angle) return to;
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  Quat64 p = Widen(a), q = Widen(b);
  if (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
  return static_cast<float>(4.0 * HalfArc(p, q) * kRad2Deg);
}

Quaternion Quaternion::normalized() const {
  return Narrow(Widen(*this));
}

Vector3 Quaternion::eulerAngles() const {
  const Quat64 q = Widen(normalized());
  // The rotation matrix entries that Euler's y * x * z product leaves readable:
  // m12 = -sin(x); m02, m22 = cos(x) (sin(y), cos(y)); m10, m11 = cos(x) (sin(z), cos(z)).
  const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
  const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
  const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
  const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
  const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
  const double cosX = std::hypot(m10, m11);
  // Below this cos(x) the float inputs no longer separate y from z: gimbal lock.
  if (cosX < 3e-4) {
    const double x = m12 < 0.0 ? 90.0 : -90.0;
    return {WrapDegrees(x), WrapDegrees(std::atan2(-m20, m00) * kRad2Deg), 0.0f};
  }
  return {WrapDegrees(std::atan2(-m12, cosX) * kRad2Deg),
          WrapDegrees(std::atan2(m02, m22) * kRad2Deg),
          WrapDegrees(std::atan2(m10, m11) * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  Quat64 q = Widen(normalized());
  if (q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
  const double sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  degrees = static_cast<float>(2.0 * std::atan2(sinHalf, q.w) * kRad2Deg);
  if (sinHalf < 1e-9) {
    axis = Vector3::right();
    return;
  }
  axis = {static_cast<float>(q.x / sinHalf), static_cast<float>(q.y / sinHalf),
          static_cast<float>(q.z / sinHalf)};
}

std::string Quaternion::ToString() const {
  return FormatTuple({x, y, z, w}, 5);
}

bool operator==(Quaternion a, Quaternion b) {
  return std::fabs(Quaternion::Dot(a, b)) > 0.999999f;
}

}  // namespace engine
