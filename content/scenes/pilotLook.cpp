#include "content/scenes/pilotLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "src/character/playerController.h"
#include "src/input/playerInputManager.h"

namespace content {

bool steerLookToward(playerInputManager& router, const engine::Transform& view,
                     const engine::Vector3& point, const LookSteering& steering) {
    const engine::Vector3 forward = view.forward();
    const engine::Vector3 wanted = (point - view.position()).normalized();
    constexpr float toDegrees = 57.2957795f;
    auto yaw = [](const engine::Vector3& v) { return std::atan2(v.x, v.z) * toDegrees; };
    auto pitch = [](const engine::Vector3& v) {
        return std::asin(std::clamp(v.y, -1.0f, 1.0f)) * toDegrees;
    };
    float yawError = yaw(wanted) - yaw(forward);
    if (yawError > 180) yawError -= 360;
    if (yawError < -180) yawError += 360;
    const float pitchError = pitch(wanted) - pitch(forward);
    router.manualMouseHorizontalInput = std::clamp(yawError * steering.gain, -1.0f, 1.0f);
    router.manualMouseVerticalInput = std::clamp(pitchError * steering.gain, -1.0f, 1.0f);
    return std::fabs(yawError) < steering.toleranceDegrees &&
           std::fabs(pitchError) < steering.toleranceDegrees;
}

void releaseLook(playerInputManager& router) {
    router.manualMouseHorizontalInput = router.manualMouseVerticalInput = 0;
}

void stickToward(playerInputManager& router, const playerController& motor,
                 const engine::Vector3& from, const engine::Vector3& point) {
    engine::Vector3 toTarget = point - from;
    toTarget.y = 0;
    engine::Vector3 forward = engine::Vector3::forward(), right = engine::Vector3::right();
    if (engine::Transform* pivot = motor.playerCameraTransform.get()) forward = pivot->forward();
    if (engine::Transform* view = motor.mainCameraTransform.get()) right = view->right();
    forward.y = right.y = 0;
    forward = forward.normalized();
    right = right.normalized();
    const engine::Vector3 direction = toTarget.normalized();
    engine::Vector2 stick(engine::Vector3::dot(direction, right),
                          engine::Vector3::dot(direction, forward));
    if (stick.magnitude() > 0) stick = stick.normalized();
    router.manualMovementHorizontalInput = stick.x;
    router.manualMovementVerticalInput = stick.y;
}

}  // namespace content
