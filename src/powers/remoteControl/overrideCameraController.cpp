/*
 * Turns look input into a smoothed pitch on the pivot and a yaw on the rig, and shortens the
 * camera's distance when a solid collider lies behind the pivot. setCameraActiveState(true) starts
 * a repeating task; each pass follows the target, turns, and then tests for collisions along the
 * pivot's new direction. The distance measured in start is the upper limit for the later ones.
 */
#include "src/powers/remoteControl/overrideCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/powers/remoteControl/overrideInputManager.h"

const engine::MessageTable* overrideCameraController::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCameraActiveState", &overrideCameraController::setCameraActiveState)
            .add("setParentState", &overrideCameraController::setParentState)
            .add("resetLocalRotationPosition",
                 &overrideCameraController::resetLocalRotationPosition);
    return &table;
}

void overrideCameraController::start() {
    if (engine::Transform* camera = cameraTransform.get())
        originalCameraDistance = camera->localPosition().magnitude();
    currentCameraDistance = originalCameraDistance;
}

void overrideCameraController::setCameraActiveState(bool state) {
    if (!cameraControllerEnabled) return;
    cameraActive = state;
    // The old task ends before a new one starts, so two calls with true in a row do not update the
    // rig twice per frame.
    stopTask(cameraCoroutine);
    if (state) {
        cameraCoroutine = startTask(cameraTask());
        return;
    }
    // Switching off clears the gathered pitch and the yaw rate, so the next activation begins
    // level and still.
    axisValues = mouseAxis = lookAngle = Vector2(0, 0);
    currentPivotRotation = Quaternion::identity();
    currentCameraUpRotation = 0;
    if (engine::Transform* pivot = pivotTransform.get())
        pivot->setLocalRotation(Quaternion::identity());
    transform().setRotation(Quaternion::identity());
}

engine::Task overrideCameraController::cameraTask() {
    while (true) {
        co_await engine::waitForSecondsRealtime(0.0001f);
        updateCameraRig();
    }
}

void overrideCameraController::updateCameraRig() {
    if (!cameraControllerEnabled || !cameraActive) return;
    const overrideInputManager* source = overrideInput.get();
    // A paused game freezes the whole rig, including its following of the target.
    if (source && source->isGamePaused()) return;
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* target = targetToFollow.get())
        transform().setPosition(target->position());
    const Vector2 look = source ? source->getCustomMouseAxis() : Vector2(0, 0);
    axisValues = mouseAxis = look;
    // Yaw is replaced each frame while pitch adds up: with rotationSpeed 10, a look of (0.5, 0.5)
    // sets x to 5 and lowers y by 5 degrees, within xLimits.
    lookAngle.x = look.x * rotationSpeed;
    lookAngle.y = std::clamp(lookAngle.y - look.y * rotationSpeed, xLimits.x, xLimits.y);
    currentPivotRotation = Quaternion::euler(lookAngle.y, 0, 0);
    if (engine::Transform* pivot = pivotTransform.get())
        pivot->setLocalRotation(Quaternion::slerp(pivot->localRotation(), currentPivotRotation,
                                                  cameraRotationSpeedVertical * dt));
    // Closes part of the gap: at speed 5 and a 0.02 s frame the factor is 0.1, so a target of 5
    // gives 0.5, then 0.95. The clamp keeps a long frame from overshooting.
    currentCameraUpRotation += (lookAngle.x - currentCameraUpRotation) *
                               std::clamp(cameraRotationSpeedHorizontal * dt, 0.0f, 1.0f);
    // Every frame: the smoothed value acts as a yaw rate.
    transform().rotate(Vector3::up(), currentCameraUpRotation);
    checkCameraCollision();
}

void overrideCameraController::checkCameraCollision() {
    engine::Transform* pivot = pivotTransform.get();
    engine::Transform* camera = cameraTransform.get();
    if (!pivot || !camera) return;
    const Vector3 forward = pivot->forward();
    const Vector3 back = forward.magnitude() < 1e-5f ? Vector3::zero() : -forward.normalized();
    hits = engine::Physics::sphereCastAll(pivot->position(), clipCastRadius, back,
                                          clipCastRadius + originalCameraDistance, layer.value);
    float wanted = originalCameraDistance;
    bool found = false;
    float closest = 0;
    // The hits are not taken to be sorted, so the nearest solid one is searched for.
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider || hit.collider->isTrigger()) continue;
        if (found && hit.distance >= closest) continue;
        found = true;
        closest = hit.distance;
        // Measured along the pivot's own z axis: a point 2.5 behind it has z -2.5, which gives a
        // wanted distance of 2.5.
        wanted = -pivot->inverseTransformPoint(hit.point).z;
    }
    wanted = std::clamp(wanted, 0.0f, originalCameraDistance);
    // Pulling in has no smoothing time, so the camera does not linger behind an obstacle. Moving
    // back out takes backClipSpeed, which is a time: a larger value is slower.
    const float smoothTime = wanted < currentCameraDistance ? 0.0f : backClipSpeed;
    float next = Mathf::smoothDamp(currentCameraDistance, wanted, cameraSpeed, smoothTime,
                                   Mathf::infinity, engine::Time::deltaTime());
    currentCameraDistance = std::clamp(next, 0.0f, originalCameraDistance);
    camera->setLocalPosition(Vector3(0, 0, -currentCameraDistance));
}

void overrideCameraController::setParentState(bool state) {
    engine::Transform* target = targetToFollow.get();
    if (!target) return;
    // True frees the rig and places it at the target; false makes it the target's child.
    if (state) {
        transform().setParent(nullptr);
        transform().setPosition(target->position());
    } else {
        transform().setParent(target);
    }
}

void overrideCameraController::resetRotation(Quaternion newRotation) {
    // fmod keeps the sign, so -30 stays -30 and the next line makes it 330.
    float yaw = std::fmod(newRotation.eulerAngles().y, 360.0f);
    if (yaw < 0) yaw += 360;
    transform().setRotation(Quaternion::euler(0, yaw, 0));
}

void overrideCameraController::resetLocalRotationPosition() {
    transform().setLocalRotation(Quaternion::identity());
    transform().setLocalPosition(Vector3::zero());
}

Vector3 overrideCameraController::getPositionToReapear() const {
    const engine::Transform* place = positionToReapear.get();
    // With no place assigned the result is the world origin.
    return place ? place->position() : Vector3::zero();
}
