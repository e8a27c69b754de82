// The two ramps of the IK hub. "Steps toward" moves linearly by rate times the frame time and
// lands exactly on the target; "eases toward" adds (target - value) times clamp(rate times frame
// time, 0, 1), for rotations as a normalised blend with the same factor.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"

namespace ikRamps {

inline float clamp01(float v) {
    return std::min(std::max(v, 0.0f), 1.0f);
}

inline float stepToward(float value, float target, float rate, float dt) {
    const float delta = rate * dt;
    if (std::fabs(target - value) <= delta) return target;
    return value + (target > value ? delta : -delta);
}

inline float easeToward(float value, float target, float rate, float dt) {
    return value + (target - value) * clamp01(rate * dt);
}

inline engine::Quaternion easeToward(engine::Quaternion value, engine::Quaternion target,
                                     float rate, float dt) {
    return engine::Quaternion::lerp(value, target, clamp01(rate * dt));
}

}  // namespace ikRamps
