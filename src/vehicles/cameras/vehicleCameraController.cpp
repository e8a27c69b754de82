// The rig's own motion: following the vehicle, the collision distance, the boost distance, and
// the per-step rotation of free and fixed states.
#include "src/vehicles/cameras/vehicleCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraShake.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"

using engine::Mathf;
using engine::Time;

void vehicleCameraController::start() {
    if (!started_) firstFrame();
}

// Runs once, from start() or update(), whichever comes first. Rest lengths are measured before the
// state is chosen, and the working distances are taken from the chosen state afterwards.
void vehicleCameraController::firstFrame() {
    started_ = true;
    if (!vehicleTransformToFollow && vehicle) vehicleTransformToFollow = &vehicle->transform();
    if (!gravityControl && vehicle) gravityControl = vehicle->getComponent<vehicleGravityControl>();
    cameraShakeLocated = static_cast<bool>(shakingManager);
    for (vehicleCameraStateInfo& state : vehicleCameraStates) {
        // Only the length of the offset is kept, as update() puts the camera straight behind the
        // pivot: an offset of (0, 3, -4) gives 5, and the camera later sits at (0, 0, -5).
        if (state.cameraTransform)
            state.originalDist = state.cameraTransform->localPosition().magnitude();
        if (state.pivotTransform)
            state.originalPivotPosition = state.pivotTransform->localPosition();
    }
    setCameraState(currentStateName);
    // The working copy was taken before the lengths were known.
    for (const vehicleCameraStateInfo& state : vehicleCameraStates)
        if (state.name == currentState.name) {
            // currentState is a value of its own, not a reference into the list, so the lengths
            // measured above reach it only through this copy.
            currentState.originalDist = state.originalDist;
            currentState.originalPivotPosition = state.originalPivotPosition;
            break;
        }
    if (Transform* lens = currentState.cameraTransform.get())
        originalCameraDistance = lens->localPosition().magnitude();
    // Starting at full length keeps the first collision step from easing out from zero when
    // backClipSpeed is positive.
    currentCameraDistance = originalCameraDistance;
    sendCameraToWeapons();
    if (vehicleGravityControl* gravity = gravityControl.get())
        gravity->getCurrentCameraPivot(currentState.pivotTransform.get());
    originalFirstPersonVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
    originalFirstPersonHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    originalThirdPersonVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
    originalThirdPersonHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;
}

// Position and gravity tilt come before the camera distance because the collision cast starts at
// the pivot, which moves with the rig. The boost changes originalCameraDistance last, so the
// camera shows it in the next frame.
void vehicleCameraController::update() {
    if (!started_) firstFrame();
    const float dt = Time::deltaTime();
    Transform& rig = transform();
    // Follow the vehicle's position, never as its child.
    if (followVehiclePosition)
        if (const Transform* target = vehicleTransformToFollow.get()) {
            const Vector3 to = target->position();
            if (useSmoothCameraFollow) {
                // This value serves as a smoothing time, so a smaller one follows faster. Beyond
                // the maximum distance a factor below 1 hastens the catch-up: 0.3 times 0.5 gives
                // 0.15.
                float smoothTime = smoothCameraFollowSpeed;
                if (Vector3::distance(rig.position(), to) > smoothCameraFollowMaxDistance)
                    smoothTime *= smoothCameraFollowMaxDistanceSpeed;
                rig.setPosition(Vector3::smoothDamp(rig.position(), to, cameraVelocity, smoothTime,
                                                    Mathf::infinity, dt));
            } else {
                rig.setPosition(to);
            }
        }
    keepUpWithVehicleGravity();
    if (drivingVehicle) {
        isGamePaused = gameIsPaused();
        // A free first-person camera keeps its own local position; a fixed state takes the
        // collision distance even in first person.
        if (!isGamePaused && !cameraPaused &&
            (currentState.cameraFixed || !currentState.firstPersonCamera))
            if (Transform* lens = currentState.cameraTransform.get()) {
                const float d = Mathf::clamp(checkCameraCollision(), 0.0f, originalCameraDistance);
                currentCameraDistance = d;
                lens->setLocalPosition(Vector3(0, 0, -d));
            }
    }
    // The boost pulls the camera back (releasing) and returns it (picking).
    if (boosting) {
        // With a rest length of 5, a maximum of 2 and a speed of 4, the limit grows from 5 to 7 in
        // half a second. It then holds there, with boosting still true, until pickCamera starts
        // the return. Only the limit moves, so walls still shorten the view.
        if (releaseCamera) {
            const float farthest = currentState.originalDist + maximumBoostDistance;
            originalCameraDistance =
                std::min(farthest, originalCameraDistance + dt * cameraBoostSpeed);
            if (originalCameraDistance >= farthest) releaseCamera = false;
        } else if (pickCamera) {
            originalCameraDistance =
                std::max(currentState.originalDist, originalCameraDistance - dt * cameraBoostSpeed);
            if (originalCameraDistance <= currentState.originalDist) {
                pickCamera = false;
                boosting = false;
            }
        }
    }
}

// The vehicle and its camera turn together: on a wall or a ceiling the rig's up follows the
// vehicle's gravity normal, keeping its heading on that plane.
void vehicleCameraController::keepUpWithVehicleGravity() {
    vehicleGravityControl* gravity = gravityControl.get();
    if (!gravity || !gravity->enabled()) return;
    const Vector3 normal = gravity->getCurrentNormal();
    // A normal shorter than about 0.71 (squared length 0.5) counts as no direction, so a zero
    // vector leaves the rig as it is.
    if (normal.sqrMagnitude() < 0.5f) return;
    Transform& rig = transform();
    const Vector3 up = rig.up();
    if (Vector3::angle(up, normal) < 0.01f) return;
    // This is the shortest turn from the rig's up to the normal. It is multiplied on the left
    // below so that it acts in world space.
    const Quaternion turn = Quaternion::fromToRotation(up, normal.normalized());
    // In a frame of 0.02 s the blend is 0.08, so a tilt of 90 degrees shrinks to 82.8. The clamp
    // prevents overshoot in frames longer than 0.25 s.
    rig.setRotation(Quaternion::slerp(rig.rotation(), turn * rig.rotation(),
                                      Mathf::clamp01(Time::deltaTime() * 4)));
}

// Sweeps a sphere back from the pivot and turns the nearest solid hit into a distance. The caller
// has to store the result in currentCameraDistance, where the next call starts; each call also
// advances the ease-out by one frame's time, so it is not a plain query.
float vehicleCameraController::checkCameraCollision() {
    Transform* pivot = currentState.pivotTransform.get();
    if (!pivot) return originalCameraDistance;
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::sphereCastAll(pivot->position(), clipCastRadius, -pivot->forward(),
                                       clipCastRadius + originalCameraDistance, layer);
    const engine::RaycastHit* nearest = nullptr;
    for (const engine::RaycastHit& hit : hits) {
        const engine::Collider* collider = hit.collider.get();
        if (!collider || collider->isTrigger()) continue;
        if (!nearest || hit.distance < nearest->distance) nearest = &hit;
    }
    // The contact's depth along the pivot's axis is used, not the sphere's travel. Behind the
    // pivot z is negative, hence the minus: a contact at z = -2.3 gives 2.3. A contact in front
    // gives a negative depth, which is raised to 0 below.
    const float depth =
        nearest ? -pivot->inverseTransformPoint(nearest->point).z : originalCameraDistance;
    const float target = std::min(originalCameraDistance, std::max(depth, 0.0f));
    // In at once, out over the back-clip time.
    if (target < currentCameraDistance || backClipSpeed <= 0) {
        // Clearing the velocity makes the next ease-out start from rest instead of with leftover
        // speed.
        distanceVelocity_ = 0;
        return target;
    }
    return Mathf::smoothDamp(currentCameraDistance, target, distanceVelocity_, backClipSpeed,
                             Mathf::infinity, Time::deltaTime());
}

bool vehicleCameraController::inputAllowed() const {
    return drivingVehicle && !isGamePaused && !cameraPaused;
}

void vehicleCameraController::fixedUpdate() {
    // inputAllowed() reads the cached pause flag, so after a pause rotation resumes only once
    // update() has refreshed it. The fresh check below catches a pause that began since then.
    if (!started_ || !inputAllowed()) return;
    isGamePaused = gameIsPaused();
    if (isGamePaused) return;
    if (playerCamera* camera = playerCameraManager.get()) {
        playerMovingOn3dWorld = !camera->is2_5ViewActive();
        cameraTypeFree = camera->isCameraTypeFree();
        moveInXAxisOn2_5d = camera->isMoveInXAxisOn2_5d();
    }
    const float step = Time::fixedDeltaTime();
    if (currentState.cameraFixed)
        rotateFixed(step);
    else
        rotateFree(step);
}

void vehicleCameraController::rotateFixed(float step) {
    Transform& rig = transform();
    if (currentState.allowInputRotationOnCameraFixed) {
        const Vector2 look = actionManager ? actionManager->getPlayerMouseAxis() : Vector2();
        // Look input of 0.2 or less on both axes does not restart the delay, so slight noise
        // cannot hold off the return to the fixed direction.
        if (std::abs(look.x) > 0.2f || std::abs(look.y) > 0.2f)
            lastTimeCameraInputUsed = Time::time();
        // With the default delay of 3, input at time 10 keeps the state turning freely until 13.
        // After that, -1 marks that no input is pending.
        if (lastTimeCameraInputUsed >= 0 &&
            Time::time() <
                lastTimeCameraInputUsed + currentState.delayToSetCameraToFixedDirection) {
            rotateFree(step);
            return;
        }
        lastTimeCameraInputUsed = -1;
        if (Transform* pivot = currentState.pivotTransform.get()) {
            // The angle is brought into 0 to 360 so that a pitch of -10 reads as 350 and is
            // levelled too.
            float pitch = std::fmod(pivot->localEulerAngles().x, 360.0f);
            if (pitch < 0) pitch += 360;
            if (pitch > 0.1f)
                pivot->setLocalRotation(
                    Quaternion::slerp(pivot->localRotation(), Quaternion::identity(),
                                      smoothCameraRotationSpeedVerticalThirdPerson * step));
        }
    }
    computeFixedRotationAmount();
    // rotationDamping acts as degrees per second: the default 3 with a step of 0.02 allows 0.06
    // degrees. A smaller error is turned in full, without overshoot.
    const float limit = step * currentState.rotationDamping;
    rig.rotate(Vector3::up(), Mathf::clamp(fixedRotationAmount, -limit, limit));
}

void vehicleCameraController::computeFixedRotationAmount() {
    const Transform& rig = transform();
    const SceneObject* v = vehicle.get();
    if (!v) {
        fixedRotationAmount = 0;
        return;
    }
    // The cross product of the two right vectors, seen along the rig's up, is the sine of the
    // heading error: 0.5 means 30 degrees. The arcsine stays within 90 degrees either way, so an
    // error of 120 reads as 60.
    const Vector3 cross = Vector3::cross(rig.right(), v->transform().right());
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float s = Mathf::clamp(rig.inverseTransformDirection(cross).y, -1.0f, 1.0f);
    upRotationAmount = std::asin(s) * Mathf::rad2Deg;
    vehicleSpeed = 0;
    if (const Rigidbody* body = mainRigidbody.get())
        vehicleSpeed = 3 * v->transform().inverseTransformDirection(body->velocity()).z;
    // The speed is three times the forward velocity, so the sign flips at about 0.67 units per
    // second backwards. The rig then swings round to look the way the vehicle is reversing, while
    // a slow backward roll leaves it alone.
    forwadDirection = vehicleSpeed < -2 ? -1.0f : 1.0f;
    fixedRotationAmount = upRotationAmount * forwadDirection;
    if (std::isnan(fixedRotationAmount)) fixedRotationAmount = 0;
}

// Pitch builds up in lookAngle.y in each state that takes input. lookAngle.x is a held yaw only in
// first person with a still rig; otherwise it is the turn for this step, and the rig itself holds
// the heading.
void vehicleCameraController::rotateFree(float step) {
    Transform& rig = transform();
    Transform* pivot = currentState.pivotTransform.get();
    Transform* lens = currentState.cameraTransform.get();
    mouseAxis = actionManager ? actionManager->getPlayerMouseAxis() : Vector2();
    const vehicleCameraStateInfo& s = currentState;
    if (s.firstPersonCamera) {
        isFirstPerson = true;
        currentVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
        currentHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    } else {
        isFirstPerson = false;
        currentVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
        currentHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;
    }
    if (s.useRotationInput && pivot && lens) {
        const float turn = mouseAxis.x * currentHorizontalRotationSpeed;
        // The limits are sizes on either side of zero: xLimits of (40, 80) allow -40 to 80.
        // Positive vertical input lowers the angle.
        lookAngle.y = Mathf::clamp(lookAngle.y - mouseAxis.y * currentVerticalRotationSpeed,
                                   -s.xLimits.x, s.xLimits.y);
        if (s.firstPersonCamera) {
            const bool turnsRig = s.rotateMainCameraOnFirstPerson;
            lookAngle.x =
                turnsRig ? turn : Mathf::clamp(lookAngle.x + turn, -s.yLimits.x, s.yLimits.y);
            if (useSmoothCameraRotation && useSmoothCameraRotationFirstPerson) {
                currentSmoothCameraRotationSpeedVertical =
                    smoothCameraRotationSpeedVerticalFirstPerson;
                currentSmoothCameraRotationSpeedHorizontal =
                    smoothCameraRotationSpeedHorizontalFirstPerson;
                const float k = Mathf::clamp01(currentSmoothCameraRotationSpeedHorizontal * step);
                if (turnsRig) {
                    currentPivotRotation = Quaternion::euler(lookAngle.y, 0, 0);
                    pivot->setLocalRotation(
                        Quaternion::slerp(pivot->localRotation(), currentPivotRotation,
                                          currentSmoothCameraRotationSpeedVertical * step));
                    // The turn per step is blended, not the heading. With a turn of 10 and k of
                    // 0.2, the rig turns 2 degrees, then 3.6, and it coasts to a stop after the
                    // input ends.
                    currentCameraUpRotation = Mathf::lerp(currentCameraUpRotation, lookAngle.x, k);
                    rig.rotate(Vector3::up(), currentCameraUpRotation);
                } else {
                    // The parts swap roles here: the pivot takes the yaw and the camera the pitch,
                    // so the rig stays still.
                    currentPivotRotation = Quaternion::euler(0, lookAngle.x, 0);
                    pivot->setLocalRotation(
                        Quaternion::slerp(pivot->localRotation(), currentPivotRotation,
                                          currentSmoothCameraRotationSpeedVertical * step));
                    // In this branch currentCameraUpRotation holds the smoothed pitch, while in
                    // the rig-turning branches it holds a turn per step.
                    currentCameraUpRotation = Mathf::lerp(currentCameraUpRotation, lookAngle.y, k);
                    lens->setLocalRotation(Quaternion::euler(currentCameraUpRotation, 0, 0));
                }
            } else if (turnsRig) {
                rig.rotate(Vector3::up(), lookAngle.x);
                pivot->setLocalRotation(Quaternion::euler(lookAngle.y, 0, 0));
            } else {
                lens->setLocalRotation(Quaternion::euler(lookAngle.y, 0, 0));
                pivot->setLocalRotation(Quaternion::euler(0, lookAngle.x, 0));
            }
        } else {
            lookAngle.x = turn;
            if (useSmoothCameraRotation && useSmoothCameraRotationThirdPerson) {
                currentSmoothCameraRotationSpeedVertical =
                    smoothCameraRotationSpeedVerticalThirdPerson;
                currentSmoothCameraRotationSpeedHorizontal =
                    smoothCameraRotationSpeedHorizontalThirdPerson;
                currentPivotRotation = Quaternion::euler(lookAngle.y, 0, 0);
                pivot->setLocalRotation(
                    Quaternion::slerp(pivot->localRotation(), currentPivotRotation,
                                      currentSmoothCameraRotationSpeedVertical * step));
                currentCameraUpRotation =
                    Mathf::lerp(currentCameraUpRotation, lookAngle.x,
                                Mathf::clamp01(currentSmoothCameraRotationSpeedHorizontal * step));
                rig.rotate(Vector3::up(), currentCameraUpRotation);
            } else {
                rig.rotate(Vector3::up(), lookAngle.x);
                pivot->setLocalRotation(Quaternion::euler(lookAngle.y, 0, 0));
            }
        }
    }
    // This has to come last, because it discards the rig turn made above; the pivot's pitch
    // remains.
    if (s.useIdentityRotation || !cameraTypeFree) rig.setRotation(Quaternion::identity());
}

// First person reads the pivot because the yaw may lie there and not on the rig. The dead zone is
// measured from world forward: with an angle of 10, a look 6 degrees off returns exactly forward,
// and one 12 degrees off is returned unchanged.
Vector3 vehicleCameraController::getLookDirection() {
    const Transform* pivot = currentState.pivotTransform.get();
    const Vector3 direction =
        currentState.firstPersonCamera && pivot ? pivot->forward() : transform().forward();
    if (currentState.useDeadZoneForCameraSteer &&
        Vector3::angle(direction, Vector3::forward()) < currentState.deadZoneAngle)
        return Vector3::forward();
    return direction;
}

// Applies the distance step of update() on demand, without its driving and pause tests. Unlike
// update(), it also skips a fixed state that is first person.
void vehicleCameraController::adjustCameraToCurrentCollisionDistance() {
    if (currentState.firstPersonCamera) return;
    Transform* lens = currentState.cameraTransform.get();
    if (!lens) return;
    currentCameraDistance = Mathf::clamp(checkCameraCollision(), 0.0f, originalCameraDistance);
    lens->setLocalPosition(Vector3(0, 0, -currentCameraDistance));
}

// The input handlers scene data binds by name.
const engine::MessageTable* vehicleCameraController::messageTable() const {
    using T = vehicleCameraController;
    // The table starts from the base class's table, and the static local is built once, on the
    // first call, so the returned pointer stays valid for later callers.
    static const engine::MessageTable table =
        engine::MessageTable(cameraControllerManager::messageTable())
            .add("inputChangeCamera", &T::inputChangeCamera)
            .add("inputZoom", &T::inputZoom)
            .add("inputTakeCapture", &T::inputTakeCapture);
    return &table;
}
