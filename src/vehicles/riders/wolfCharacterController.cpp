/*
 * Drives a rideable creature by passing the rider's input to a character and its animated body.
 * Each physics step turns the axes into a world direction from the current camera references,
 * splits it into forward and turn amounts relative to the vehicle root, hands these to the body,
 * and can then tilt and lift the model to fit the ground. The input handlers act only while
 * someone is driving and gravity control is off. The camera setters change the references that the
 * next physics step reads. The character and the body are each optional, so every use checks for
 * null.
 */
#include "src/vehicles/riders/wolfCharacterController.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Mathf;

namespace {
// Null covers both a missing rider system and one without a camera, so callers have a single case
// to handle.
vehicleCameraController* cameraOf(const IKDrivingSystem* rider) {
    return rider ? rider->vehicleCameraManager.get() : nullptr;
}
}  // namespace

void wolfCharacterController::start() {
    // The creature's character takes the animated body for good.
    if (playerController* character = mainPlayerController.get())
        character->setCustomCharacterControllerActiveState(true,
                                                           mainCustomCharacterControllerBase.get());
    // Both references start on the vehicle camera but are replaced separately later: the first
    // supplies the forward direction, the second the right direction.
    currentCameraPivotTransform = vehicleCameraTransform;
    currentMainCameraTranform = vehicleCameraTransform;
}

void wolfCharacterController::update() {
    vehicleUpdate();
}

void wolfCharacterController::fixedUpdate() {
    playerController* character = mainPlayerController.get();
    customCharacterControllerBase* body = mainCustomCharacterControllerBase.get();
    if (character) character->setCustomAxisValues(Vector2(horizontalAxis, verticalAxis));

    const Transform* pivot = currentCameraPivotTransform.get();
    const Transform* mainCamera = currentMainCameraTranform.get();
    currentForwardDirection = pivot ? pivot->forward() : transform().forward();
    currentRightDirection = mainCamera ? mainCamera->right() : transform().right();
    currentMoveInput =
        currentForwardDirection * verticalAxis + currentRightDirection * horizontalAxis;
    // Only longer input is cut: both axes at 1 on perpendicular directions give length 1.41,
    // scaled to 1, while a half-pushed stick keeps its 0.5.
    if (currentMoveInput.magnitude() > 1) currentMoveInput = currentMoveInput.normalized();

    const Transform& root = vehicleTransform ? *vehicleTransform : transform();
    const Vector3 local = root.inverseTransformDirection(currentMoveInput);
    // Radians from the root's forward: input straight ahead gives 0, input straight to the right
    // about 1.57.
    turnAmount = currentMoveInput != Vector3() ? std::atan2(local.x, local.z) : 0.0f;
    // Boost scales both the value and its limits. With local.z at 0.5, a boostInput of 1 gives 0.5
    // and a boostInput of 2 gives 1.
    forwardAmount = Mathf::clamp(local.z * boostInput, -boostInput, boostInput);

    if (body) body->updateForwardAmountInputValue(forwardAmount);
    // Backing up does not turn the creature when the extra rotation is paused.
    if (addExtraRotationPaused && forwardAmount < 0.0001f && verticalAxis < 0) turnAmount = 0;
    // Sent only after the backing-up check, which may have zeroed it.
    if (body) body->updateTurnAmountInputValue(turnAmount);

    playerUsingInput = isPlayerUsingInput();
    if (body) {
        body->updatePlayerUsingInputValue(playerUsingInput);
        body->updateCharacterControllerAnimator();
        body->updateCharacterControllerState();
    }
    if (rotateCharacterModelToSurfaceEnabled) followGround();
}

// Eases the pivot's local tilt and height toward the ground under the root. A missed ray leaves
// both targets at 0, so the model settles back to its rest pose.
void wolfCharacterController::followGround() {
    Transform* pivot = characterPivotTransform.get();
    if (!pivot) return;
    const Transform& root = vehicleTransform ? *vehicleTransform : transform();
    const Vector3 up = root.up();
    float tilt = 0, height = 0;
    const bool found = engine::Physics::raycast(root.position() + up, -up, hit,
                                                characterRotationToSurfaceRaycastDistance,
                                                surfaceRotationLayermask);
    if (found) {
        tilt = Vector3::signedAngle(up, hit.normal, root.right());
        // The ray starts one unit above the root, so a hit at distance 1 means no lift, 0.7 raises
        // the model by 0.3 and 1.2 lowers it by 0.2.
        height = 1 - hit.distance;
    }
    tilt = Mathf::clamp(tilt, -maxCharacterRotationToSurface, maxCharacterRotationToSurface);
    // Slopes below the minimum count as level, so small bumps do not tilt the model.
    if (std::fabs(tilt) < minSurfaceRotation) tilt = 0;
    const float dt = engine::Time::deltaTime();
    // The second test keeps the easing going on level ground while the pivot still leans by more
    // than 2 degrees.
    if (tilt != 0 || pivot->localEulerAngles().x > 2)
        pivot->setLocalRotation(Quaternion::lerp(pivot->localRotation(),
                                                 Quaternion::euler(tilt, 0, 0),
                                                 dt * characterRotationToSurfaceSpeed));
    // Nothing to lift toward: a model already at rest stays where it is.
    const bool groundMissed = !found || hit.distance == 0;
    if (groundMissed && std::fabs(pivot->localPosition().y) <= 0.02f) return;
    const float t = Mathf::clamp01(dt * characterPositionAdjustmentToSurfaceSpeed);
    pivot->setLocalPosition(Vector3::lerp(pivot->localPosition(), Vector3(0, height, 0), t));
}

void wolfCharacterController::checkVehicleStateOnPassengerGettingOnOrOff(bool gettingOn) {
    playerController* character = mainPlayerController.get();
    if (!character) return;
    if (gettingOn) {
        const vehicleCameraController* camera = cameraOf(mainIKDrivingSystem.get());
        if (moveInXAxisOn2_5d || (camera && camera->moveInXAxisOn2_5d))
            character->setAddExtraRotationPausedState(true);
    } else if (const IKDrivingSystem* rider = mainIKDrivingSystem.get();
               rider && rider->isVehicleEmpty()) {
        // Extra rotation resumes only once the vehicle is empty, so one passenger leaving does not
        // end the pause for those still aboard.
        character->setAddExtraRotationPausedState(false);
    }
}

void wolfCharacterController::inputJump() {
    playerController* character = mainPlayerController.get();
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump ||
        !character || !character->playerOnGround)
        return;
    character->inputJump();
}

void wolfCharacterController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn) return;
    const auto& s = vehicleControllerSettings;
    vehicleCameraController* camera = cameraOf(mainIKDrivingSystem.get());
    playerController* character = mainPlayerController.get();
    if (holdingButton) {
        // Only starting needs canUseBoost; a release always goes through, so a boost can end even
        // if the setting was switched off meanwhile.
        if (!s.canUseBoost) return;
        // The flag limits the camera change to once per boost, while the run request goes to the
        // character on every call.
        if (!usingBoost) {
            usingBoost = true;
            setCameraBoost(camera, true);
        }
        if (character) character->inputStartToRun();
    } else {
        if (usingBoost) {
            usingBoost = false;
            setCameraBoost(camera, false);
        }
        usingBoosting();
        // Set after usingBoosting(), so 1 is the value the next physics step scales by.
        boostInput = 1;
        if (character) character->inputStopToRun();
    }
}

// Unlike jump and boost, this does not require isTurnedOn, since it must also work from the off
// state.
void wolfCharacterController::inputSetTurnOnState() {
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState) setEngineOnOrOffState();
}

void wolfCharacterController::setNewMainCameraTransform(Transform* newTransform) {
    if (playerController* character = mainPlayerController.get())
        character->setNewMainCameraTransform(newTransform);
    // With a null transform, fixedUpdate falls back to this object's own right direction.
    currentMainCameraTranform = newTransform;
}

void wolfCharacterController::setNewPlayerCameraTransform(Transform* newTransform) {
    if (playerController* character = mainPlayerController.get())
        character->setNewPlayerCameraTransform(newTransform);
    currentCameraPivotTransform = newTransform;
}

void wolfCharacterController::setUseForwardDirectionForCameraDirectionState(bool state) {
    useForwardDirectionForCameraDirection = state;
    // Overrides any transform given through setNewPlayerCameraTransform; the later call wins.
    currentCameraPivotTransform = state ? vehicleTransform : vehicleCameraTransform;
}

void wolfCharacterController::setUseRightDirectionForCameraDirectionState(bool state) {
    useRightDirectionForCameraDirection = state;
    currentMainCameraTranform = state ? vehicleTransform : vehicleCameraTransform;
}

void wolfCharacterController::setAddExtraRotationPausedState(bool state) {
    if (playerController* character = mainPlayerController.get())
        character->setAddExtraRotationPausedState(state);
    // Kept here as well as on the character because fixedUpdate reads this copy to drop the turn
    // when backing up.
    addExtraRotationPaused = state;
}
