/*
 * Copies vectors, quaternions and poses between engine and Bullet types, component by component,
 * with no axis swap or normalisation.
 */
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Conversions between the engine's maths types and Bullet's (same axes and rotation sense).
inline btVector3 ToBullet(const Vector3& v) {
  return btVector3(v.x, v.y, v.z);
}

inline btQuaternion ToBullet(const Quaternion& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}

inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
  // btTransform takes the rotation first, the reverse of this function's parameters.
  return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) {
  // The casts matter when Bullet is built with double precision, where its scalars are wider than
  // float.
  return Vector3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}

inline Quaternion FromBullet(const btQuaternion& q) {
  return Quaternion(static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                    static_cast<float>(q.w()));
}

}  // namespace engine
