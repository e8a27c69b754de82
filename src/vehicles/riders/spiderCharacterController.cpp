#include "src/vehicles/riders/spiderCharacterController.h"

#include <limits>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/core/behaviours/motion/spiderControllerInterface.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace {
vehicleCameraController* cameraOf(const IKDrivingSystem* rider) {
    return rider ? rider->vehicleCameraManager.get() : nullptr;
}
// `v` on the plane normal to `u` (unchanged when `u` is too short to give a plane), normalised;
// zero when nothing is left of it.
Vector3 onSurface(Vector3 v, Vector3 u) {
    if (u.sqrMagnitude() >= std::numeric_limits<float>::min()) v = Vector3::projectOnPlane(v, u);
    const float length = v.magnitude();
    return length <= 1e-5f ? Vector3() : v / length;
}
}  // namespace

void spiderCharacterController::start() {
    // Without a body there is nothing to walk.
    if (!spider) setEnabled(false);
}

void spiderCharacterController::update() {
    vehicleUpdate();
    // Holding jump lets the body leave the ground.
    if (!pauseSpiderInput)
        if (spiderControllerInterface* body = spider.get()) body->setGroundcheck(!jumpInputActive);
}

Vector3 spiderCharacterController::getInput() {
    spiderControllerInterface* body = spider.get();
    const Transform& own = body ? body->transform() : transform();
    const Vector3 u = own.up();
    const Vector3 r = own.right();
    axisValues = getPlayerMovementAxis();
    const Transform* target = body ? body->getCameraTarget() : nullptr;
    const Vector3 f = onSurface(target ? target->forward() : own.forward(), u);
    const Vector3 s = onSurface(target ? target->right() : own.right(), u);
    Vector3 goal = f * axisValues.y + s * axisValues.x;
    // Turned from the body's up onto the ground it stands on.
    if (body) {
        const float angle = Vector3::signedAngle(u, body->getGroundNormal(), r);
        goal = Quaternion::angleAxis(angle, r) * goal;
    }
    if (goal.magnitude() > 1) goal = goal.normalized();
    return goal;
}

void spiderCharacterController::fixedUpdate() {
    spiderControllerInterface* body = spider.get();
    if (pauseSpiderInput || !body) return;
    const Vector3 goal = getInput();
    if (usingBoost)
        body->run(goal);
    else
        body->walk(goal);
    // The camera does not swing with the body.
    const Vector3 targetPosition = body->getCamTargetPosition();
    const Quaternion targetRotation = body->getCamTargetRotation();
    body->turn(goal);
    body->setTargetPosition(targetPosition);
    body->setTargetRotation(targetRotation);
}

void spiderCharacterController::inputHoldOrReleaseJump(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn) return;
    jumpInputActive = holdingButton;
}

void spiderCharacterController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn) return;
    if (holdingButton && !vehicleControllerSettings.canUseBoost) return;
    setBoostState(cameraOf(mainIKDrivingSystem.get()), holdingButton);
}

void spiderCharacterController::inputSetTurnOnState() {
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState) setEngineOnOrOffState();
}
