/*
 * Swings a turret chassis sideways from stick or camera input. vehicleUpdate gathers input into
 * lookAngle each frame, fixedUpdate eases the chassis toward that angle, and leaving the vehicle
 * zeroes the angle and starts a task that turns the chassis back to its rest rotation. Both
 * updates do nothing while nobody is driving.
 */
#include "src/vehicles/controllers/turretController.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

void turretController::vehicleUpdate() {
    if (!driving || !settings.turretCanRotate) return;
    inputActionManager* router = mainInputActionManager.get();
    horizontalAxis = router ? router->getPlayerMovementAxis().x : 0;
    if (!useHorizontalInputLerp && !touchPlatform && router) {
        rawAxisValues = router->getPlayerRawMovementAxis();
        horizontalAxis = rawAxisValues.x;
    }
    const IKDrivingSystem* rider = mainIKDrivingSystem.get();
    vehicleCameraController* camera = rider ? rider->vehicleCameraManager.get() : nullptr;
    SceneObject* chassis = vehicleParts.chassis.get();
    if (camera && chassis && camera->currentState.useCameraSteer && horizontalAxis == 0) {
        Vector3 localLook =
            chassis->transform().inverseTransformDirection(camera->getLookDirection());
        // A look direction behind the turret asks for a full turn to its side; (0.1, 0, -0.99)
        // would otherwise give only 0.1.
        if (localLook.z < 0) localLook.x = localLook.x < 0 ? -1.0f : 1.0f;
        horizontalAxis = Mathf::clamp(localLook.x, -1.0f, 1.0f);
    }
    // A fixed amount per frame at full stick: the turn rate follows the frame rate.
    lookAngle -= horizontalAxis * settings.rotationSpeed;
    if (settings.rotationLimited)
        lookAngle =
            Mathf::clamp(lookAngle, -settings.clampTiltXTurret.x, settings.clampTiltXTurret.y);
}

void turretController::fixedUpdate() {
    SceneObject* chassis = vehicleParts.chassis.get();
    if (!driving || !settings.turretCanRotate || !chassis) return;
    Transform& t = chassis->transform();
    // lookAngle falls as the axis goes positive, hence the sign change for a turn about up.
    t.setLocalRotation(Quaternion::slerp(t.localRotation(),
                                         Quaternion::angleAxis(-lookAngle, Vector3::up()),
                                         Time::deltaTime() * settings.smoothRotationSpeed));
}

void turretController::changeVehicleState() {
    driving = !driving;
    if (driving) return;
    lookAngle = 0;
    // Stops a reset still running, so that two tasks never write the rotation at once.
    stopTask(reset_);
    reset_ = startTask(resetTurretRotation());
}

engine::Task turretController::resetTurretRotation() {
    SceneObject* chassis = vehicleParts.chassis.get();
    if (!chassis) co_return;
    const Quaternion from = chassis->transform().localRotation();
    float t = 0;
    while (t < 1) {
        t += Time::deltaTime() * 3;
        // Fetched again each frame, because the chassis may be gone after a wait; the loop then
        // just runs out its time, about a third of a second.
        if (SceneObject* c = vehicleParts.chassis.get())
            c->transform().setLocalRotation(Quaternion::slerp(from, Quaternion::identity(), t));
        co_await engine::nextFrame();
    }
}
