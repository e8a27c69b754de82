// The rider's foot at low speed: when the bike slows below `minimumLowSpeed` on the ground, the
// foot on the side it leans to goes down to the ground and the chassis tilts that way; speeding
// up again puts the foot back on its peg and the chassis upright, after which the lean follows
// the turns again.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/motorBikeController.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Time;

// Acts only when lowSpeedDetected differs from the value handled last, so repeated calls at a
// steady speed do nothing. The new value is recorded before the ray is cast, so after a miss the
// next try comes only once the bike has left low speed and returned to it.
void motorBikeController::checkDriverFootPosition() {
    if (lowSpeedDetected == previoslyLowSpeedDetected) return;
    previoslyLowSpeedDetected = lowSpeedDetected;
    if (!lowSpeedDetected) {
        setChassisRotation(Vector3());
        // useRightFootForGround still holds the side chosen on the way down, and feetToGround
        // relies on that to bring back the same foot.
        adjustFeetToGround(false);
        return;
    }
    Vector3 n = getCurrentNormal();
    if (n.sqrMagnitude() < 1e-10f) n = transform().up();
    // An angle of exactly 0 picks the right foot, which is also what happens when the normal is
    // near zero and the bike's own up replaces it.
    useRightFootForGround = Vector3::signedAngle(transform().up(), n, transform().forward()) <= 0;
    const Transform* origin =
        useRightFootForGround ? rightRaycastPositionToFeet.get() : leftRaycastPositionToFeet.get();
    // With no ray origin, or with no hit on settings.layer within 20 units, neither the tilt nor
    // the foot movement starts.
    if (!origin) return;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin->position(), -n, hit, 20, settings.layer.value)) return;
    const Vector3 offset = footOnGroundPositionOffset;
    raycastPositionFoundForFeet = hit.point + transform().right() * offset.x +
                                  hit.normal * offset.y + transform().forward() * offset.z;
    if (Transform* marker = footPositionOnGround.get()) {
        marker->setPosition(raycastPositionFoundForFeet);
        marker->setParent(footPositionOnGroundParent.get(), true);
        marker->setLocalRotation(Quaternion::identity());
    }
    const float tilt = lowSpeedChassisRotationAmount;
    setChassisRotation(Vector3(0, 0, useRightFootForGround ? -tilt : tilt));
    // Has to come after the ray and the placing of the marker, because feetToGround takes its
    // target from them.
    adjustFeetToGround(true);
}

void motorBikeController::setChassisRotation(Vector3 amount) {
    // Two of these tasks running together would both write the chassis rotation and pull it toward
    // different targets.
    stopSetChassisRotationCoroutine();
    chassisRotationCoroutine = startTask(chassisRotation(amount));
}

void motorBikeController::stopSetChassisRotationCoroutine() {
    stopTask(chassisRotationCoroutine);
}

// Each frame turns the chassis from its present rotation by the fraction t, which itself keeps
// growing, so the turn arrives once t reaches 1. With chassisRotationSpeed at 1 that takes about a
// second, with 4 about a quarter of one.
engine::Task motorBikeController::chassisRotation(Vector3 amount) {
    const Quaternion target = Quaternion::euler(amount);
    float t = 0, timer = 0;
    bool done = false;
    while (!done) {
        Transform* chassis = otherCarParts.chassis.get();
        // Looked up again each frame because the chassis may be gone after a wait. Leaving the
        // loop here still runs the adjustChassisLean step below.
        if (!chassis) break;
        const float dt = Time::deltaTime();
        t += dt * chassisRotationSpeed;
        const bool reached = Quaternion::angle(chassis->localRotation(), target) < 0.1f;
        chassis->setLocalRotation(Quaternion::slerp(chassis->localRotation(), target, t));
        timer += dt;
        // The two second cap ends the task even when t grows too slowly to arrive, as with a
        // chassisRotationSpeed of 0.
        done = reached || timer > 2;
        co_await engine::nextFrame();
    }
    // Only a return to upright gives the lean back to the turns; a tilt for the foot leaves the
    // flag as it is.
    if (amount == Vector3()) adjustChassisLean = true;
}

void motorBikeController::adjustFeetToGround(bool adjustToGround) {
    stopAdjustHoldOnLedgeCoroutine();
    adjustFeetCoroutine = startTask(feetToGround(adjustToGround));
}

void motorBikeController::stopAdjustHoldOnLedgeCoroutine() {
    stopTask(adjustFeetCoroutine);
}

engine::Task motorBikeController::feetToGround(bool down) {
    Transform* foot = rightFootTransform.get();
    Transform* marker = footPositionOnGround.get();
    Vector3 targetPosition = raycastPositionFoundForFeet;
    Quaternion targetRotation = marker ? marker->localRotation() : Quaternion::identity();
    // Relative to the camera only the marker's turn about the camera's up axis is kept.
    const IKDrivingSystem* rider = mainIKDrivingSystem.get();
    vehicleCameraController* camera = rider ? rider->vehicleCameraManager.get() : nullptr;
    if (marker && camera) {
        marker->setParent(&camera->transform(), true);
        marker->setLocalEulerAngles(Vector3(0, marker->localEulerAngles().y, 0));
        marker->setParent(nullptr, true);
    }
    auto restPose = [&](const Transform* rest) {
        if (!rest) return;
        targetPosition = rest->localPosition();
        targetRotation = rest->localRotation();
    };
    if (!down) restPose(originalRightFootPosition.get());
    // The right foot is the default, and its target is replaced here when the left one was chosen.
    if (!useRightFootForGround) {
        foot = lefFootTransform.get();
        if (!down) restPose(originalLeftFootPosition.get());
    }
    if (down && marker) {
        targetPosition = marker->position();
        targetRotation = marker->rotation();
    }
    if (!foot) co_return;
    // Going down, the foot is steered in world space toward a point on the ground; going back, in
    // local space, because the rest pose is read as a local one.
    auto position = [&] { return down ? foot->position() : foot->localPosition(); };
    auto rotation = [&] { return down ? foot->rotation() : foot->localRotation(); };
    const float speed = std::max(adjustFeetToGroundSpeed, 1e-4f);
    // Distance over speed gives the travel time: 0.8 units at speed 4 take 0.2 seconds. Both lower
    // limits keep the divisions here and in the loop away from zero.
    const float duration = std::max(Vector3::distance(position(), targetPosition) / speed, 1e-4f);
    float translateTimer = 0, rotateTimer = 0, timer = 0;
    const Vector3 targetUp = targetRotation * Vector3::up();
    while (true) {
        const float dt = Time::deltaTime();
        translateTimer += dt / duration;
        rotateTimer += dt * speed;
        timer += dt;
        const Vector3 p =
            Vector3::lerp(position(), targetPosition, engine::Mathf::clamp01(translateTimer));
        const Quaternion r =
            Quaternion::lerp(rotation(), targetRotation, engine::Mathf::clamp01(rotateTimer));
        if (down)
            foot->setPositionAndRotation(p, r);
        else
            foot->setLocalPositionAndRotation(p, r);
        // Only the foot's up axis is compared, so a remaining turn about that axis does not count.
        const bool settled = Vector3::angle(rotation() * Vector3::up(), targetUp) < 0.1f &&
                             Vector3::distance(position(), targetPosition) < 0.01f;
        co_await engine::nextFrame();
        // The time limit, 2.2 seconds for a 0.2 second move, ends the task if something else keeps
        // moving the foot off its target.
        if (settled || timer > duration + 2) break;
    }
}
