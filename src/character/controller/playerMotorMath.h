// Small vector helpers of the character motor that follow the engine's conventions exactly.
#pragma once

#include <cmath>

#include "src/prelude.h"

namespace playerMotorMath {

// Normalising a vector shorter than 0.00001 gives the zero vector.
inline Vector3 normalizedOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length < 0.00001f ? Vector3::zero() : v / length;
}

// Two vectors are equal when the squared length of their difference is below 1e-10.
inline bool isZero(Vector3 v) {
    return v.sqrMagnitude() < 1e-10f;
}

// The component of `v` along `up`.
inline float along(Vector3 v, Vector3 up) {
    return Vector3::dot(v, up);
}

// A linear step that moves by at most `delta` and lands exactly on the target.
inline float moveTowards(float value, float target, float delta) {
    if (std::fabs(target - value) <= delta) return target;
    return value + (target > value ? delta : -delta);
}

inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace playerMotorMath
