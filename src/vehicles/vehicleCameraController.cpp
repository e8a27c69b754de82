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

void vehicleCameraController::lateUpdate() {
    if (!isDriving || cameraPaused) return;
    follow(false);
}

void vehicleCameraController::follow(bool atOnce) {
    const SceneObject* v = vehicle.get();
    if (!v) return;
    Transform& rig = transform();
    if (followVehiclePosition) rig.setPosition(v->transform().position());
    // Turn about the world up toward the vehicle's heading on the ground plane: the view stays
    // level while the body pitches and rolls.
    Vector3 heading = v->transform().forward();
    heading.y = 0;
    if (heading.sqrMagnitude() < 1e-6f) return;
    const Quaternion target = Quaternion::lookRotation(heading.normalized(), Vector3::up());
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
    if (chosen) currentState = *chosen;
}

void vehicleCameraController::changeCameraDrivingState(bool state, bool resetRotation) {
    isDriving = state;
    if (state && resetRotation) {
        if (Transform* pivot = currentState.pivotTransform.get())
            pivot->setLocalRotation(Quaternion::identity());
        follow(true);
    }
}

Vector3 vehicleCameraController::getLookDirection() {
    const Transform* from = currentState.firstPersonCamera && currentState.pivotTransform
                                ? currentState.pivotTransform.get()
                                : &transform();
    const Vector3 direction = from->forward();
    if (currentState.useDeadZone && Vector3::angle(direction, Vector3::forward()) < deadZoneAngle)
        return Vector3::forward();
    return direction;
}
