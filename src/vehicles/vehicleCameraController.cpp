/*
 * Keeps a camera rig on a driven vehicle and picks the view its driver gets. While driving and not
 * paused, each late update moves the rig to the vehicle and eases it toward the vehicle's heading,
 * level with the current gravity. currentState is the shared piece: setCameraPosition fills it,
 * and the driving switch, the boost pull-back and the look direction read it. getPlayer comes
 * first, since the head scaling needs the driver's controller, and a view should be chosen before
 * driving starts so that the right pivot is reset.
 */
#include "src/vehicles/vehicleCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerController.h"
#include "src/vehicles/vehicleGravityControl.h"

void vehicleCameraController::lateUpdate() {
    if (!isDriving || cameraPaused) return;
    follow(false);
}

void vehicleCameraController::follow(bool atOnce) {
    const SceneObject* v = vehicle.get();
    if (!v) return;
    Transform& rig = transform();
    if (followVehiclePosition) rig.setPosition(v->transform().position());
    // Turn about the vehicle's gravity up (the world's up without a gravity component) toward
    // its heading on that plane: the view stays level while the body pitches and rolls.
    Vector3 up = Vector3::up();
    // Only an enabled gravity component replaces the world up. On a wall the up becomes the wall's
    // normal, so the view levels itself against the wall.
    if (auto* gravity = v->getComponent<vehicleGravityControl>(); gravity && gravity->enabled())
        up = gravity->getCurrentNormal().normalized();
    const Vector3 heading = Vector3::projectOnPlane(v->transform().forward(), up);
    // With the nose along the up axis the projected heading shrinks to almost nothing and gives no
    // direction, so the rig keeps its last rotation. The limit is on the squared length, so 1e-6
    // means a length of 0.001. The second test catches a zero normal, which has no unit length.
    if (heading.sqrMagnitude() < 1e-6f || up.sqrMagnitude() < 0.5f) return;
    const Quaternion target = Quaternion::lookRotation(heading.normalized(), up);
    // At 50 frames a second and a speed of 4 the step is 0.02 * 4 = 0.08, so 8% of the remaining
    // turn is made each frame. The clamp stops a long frame from turning past the heading.
    const float t =
        atOnce ? 1.0f : engine::Mathf::clamp01(engine::Time::deltaTime() * followRotationSpeed);
    rig.setRotation(Quaternion::slerp(rig.rotation(), target, t));
}

void vehicleCameraController::getPlayer(SceneObject* character) {
    player = character;
    playerControllerManager = character ? character->getComponent<playerController>() : nullptr;
    playerCamera* rig = nullptr;
    if (playerController* motor = playerControllerManager.get())
        rig = motor->playerCameraManager.get();
    if (!rig && character) rig = character->getComponentInChildren<playerCamera>();
    playerCameraManager = rig;
    mainCamera = rig ? rig->getMainCamera() : nullptr;
    firstPersonActive = rig && rig->isFirstPersonActive();
}

void vehicleCameraController::setCameraPosition(bool firstPerson) {
    const vehicleCameraStateInfo* chosen = nullptr;
    for (const vehicleCameraStateInfo& s : vehicleCameraStates)
        if (s.enabled && s.firstPersonCamera == firstPerson) {
            chosen = &s;
            break;
        }
    // A rig without the asked view keeps to its first enabled state.
    if (!chosen)
        for (const vehicleCameraStateInfo& s : vehicleCameraStates)
            if (s.enabled) {
                chosen = &s;
                break;
            }
    // This is a copy, so later edits to the list have no effect until a view is selected again.
    // With no enabled state at all the previous one stays.
    if (chosen) currentState = *chosen;
    if (isDriving)
        if (playerController* driver = playerControllerManager.get())
            driver->changeHeadScale(currentState.firstPersonCamera);
    if (SceneObject* v = vehicle.get())
        if (auto* gravity = v->getComponent<vehicleGravityControl>())
            gravity->getCurrentCameraPivot(currentState.pivotTransform.get());
}

void vehicleCameraController::usingBoost(bool state, const std::string& shakeName, bool useShake,
                                         bool moveAway) {
    currentBoostShake = state && useShake ? shakeName : "";
    // An earlier pull-back is undone before a new one is made, so repeated calls never add up. The
    // lens is remembered because the current state may have changed since. A lens at z -5 goes to
    // -6.5 and back to -5, provided boostMoveAwayDistance stays the same in between.
    if (Transform* lens = pulledBack_.get()) {
        lens->setLocalPosition(lens->localPosition() + Vector3(0, 0, boostMoveAwayDistance));
        pulledBack_ = nullptr;
    }
    boostMoveAwayActive = state && moveAway;
    if (boostMoveAwayActive)
        if (Transform* lens = currentState.cameraTransform.get()) {
            lens->setLocalPosition(lens->localPosition() - Vector3(0, 0, boostMoveAwayDistance));
            pulledBack_ = lens;
        }
}

void vehicleCameraController::changeCameraDrivingState(bool state, bool resetRotation) {
    isDriving = state;
    // The driver's head: hidden in a first-person view of the car, shown otherwise.
    if (playerController* driver = playerControllerManager.get())
        driver->changeHeadScale(state && currentState.firstPersonCamera);
    if (state && resetRotation) {
        if (Transform* pivot = currentState.pivotTransform.get())
            pivot->setLocalRotation(Quaternion::identity());
        // Snapping here spares the driver a slow swing from wherever the rig last pointed.
        follow(true);
    }
}

Vector3 vehicleCameraController::getLookDirection() {
    // In first person the pivot carries the view. Other views, and a first-person state without a
    // pivot, use the rig itself.
    const Transform* from = currentState.firstPersonCamera && currentState.pivotTransform
                                ? currentState.pivotTransform.get()
                                : &transform();
    const Vector3 direction = from->forward();
    if (currentState.useDeadZone && Vector3::angle(direction, Vector3::forward()) < deadZoneAngle)
        return Vector3::forward();
    return direction;
}
