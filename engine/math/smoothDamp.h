// The critically damped spring behind Vector2::smoothDamp and Vector3::smoothDamp: one body for
// every vector type (it needs `V::clampMagnitude`, `V::dot` and `V::zero`).
#pragma once

#include "engine/math/mathf.h"

namespace engine::detail {

// Moves `current` toward `target` over about `smoothTime` seconds, at most `maxSpeed`, landing
// on the target instead of overshooting it.
template <typename V>
V smoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = Mathf::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTo = target;
    const V change = V::clampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * e;
    V output = target + (change + temp) * e;
    if (V::dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = V::zero();
    }
    return output;
}

}  // namespace engine::detail
