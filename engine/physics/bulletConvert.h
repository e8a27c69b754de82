// Conversions between engine maths and Bullet. Both are left-handed-agnostic: Bullet does not
// care about handedness for dynamics, so vectors and quaternion components map one to one
// (nothing is mirrored). Included only by sources inside engine/physics.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::detail {

inline btVector3 toBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 toEngine(const btVector3& v) {
    return Vector3(float(v.x()), float(v.y()), float(v.z()));
}
inline btQuaternion toBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion toEngine(const btQuaternion& q) {
    return Quaternion(float(q.x()), float(q.y()), float(q.z()), float(q.w()));
}
inline btTransform toBt(const Vector3& p, const Quaternion& q) {
    return btTransform(toBt(q), toBt(p));
}

}  // namespace engine::detail
