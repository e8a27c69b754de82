// Movement modifiers of playerController that other parts of the game call: pushes and one-step
// forces, gravity values, ground-state overrides, the zero-gravity and free-floating modes with
// their speed-up, and the hand-over to a locomotion behaviour.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerMotorMath.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/locomotion/modes/externalControllerBehavior.h"
#include "src/locomotion/modes/externalControllerBehaviorManager.h"

using namespace playerMotorMath;

// Lets other code change how the character moves. Some methods only store a value or flag, such as
// externalForceActive or the gravity multiplier, which the motor uses in a later step, while
// addExternalForce() and the velocity resets act on the rigid body at once. The gravity-mode
// switches can also pause the ground check, and they restart the fall timer. Giving the impulse
// here in proportion to mass makes the argument a change of velocity: 5 upward on a mass of 70 is
// an impulse of 350 and adds 5 to the speed.
void playerController::addExternalForce(Vector3 forceDireciton) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(forceDireciton * body->mass(), engine::ForceMode::Impulse);
}

// Applied at the end of the next physics step, after the motor's own velocity write.
void playerController::externalForce(Vector3 direction) {
    // A second call before the next physics step replaces the first. The value is added straight
    // to the velocity, so mass plays no part: (0, 3, 0) makes the body 3 units per second faster
    // upward.
    externalForceValue = direction;
    externalForceActive = true;
}

void playerController::setExternalForceOnAir(Vector3 direction, float externalForceOnAirControl) {
    externalForceOnAirValue = direction;
    externalForceOnAirControlValue = externalForceOnAirControl;
    externalForceOnAirActive = true;
}

void playerController::setRigidbodyVelocityToZero() {
    if (Rigidbody* body = mainRigidbody.get()) body->setVelocity(Vector3::zero());
}

void playerController::setPlayerVelocityToZero() {
    setRigidbodyVelocityToZero();
    // The motor writes currentVelocity back to the body at the end of its step, so clearing the
    // body alone in mid-step would be undone.
    currentVelocity = Vector3::zero();
    velocityChange = Vector3::zero();
}

float playerController::getVerticalSpeed() const {
    // Measured along the character's own up axis, so a character turned by gravity still reads its
    // own rise and fall. Returns 0 without a body.
    const Rigidbody* body = mainRigidbody.get();
    return body ? along(body->velocity(), transform().up()) : 0.0f;
}

float playerController::getCurrentScaleTime() const {
    return QRN_Utils::getCurrentDeltaTime();
}

void playerController::setGravityMultiplierValue(bool setOriginal, float newValue) {
    // With setOriginal the newValue argument is ignored and the value that awake() captured comes
    // back. Both copies are kept equal.
    const float value = setOriginal ? originalGravityMultiplier : newValue;
    currentGravityMultiplier = value;
    gravityMultiplier = value;
}

// A paused ground check holds the character in the air whatever is asked.
void playerController::setOnGroundState(bool state) {
    playerOnGround = state && !checkOnGroundStatePaused && !checkOnGroundStatePausedFFOrZG;
}

void playerController::setZeroGravityModeOnState(bool state) {
    // Set before the ground-check test below, which reads this flag.
    zeroGravityModeOn = state;
    if (state) {
        if (pushPlayerWhenZeroGravityModeIsEnabled)
            useJumpPlatform(transform().up() * pushZeroGravityEnabledAmount,
                            engine::ForceMode::Impulse);
        // A character standing on the ground keeps its ground check on entry; one already in the
        // air has it paused if the mode asks for that.
        if (!playerOnGround && ((zeroGravityModeOn && pauseCheckOnGroundStateZG) ||
                                (freeFloatingModeOn && pauseCheckOnGroundStateFF)))
            checkOnGroundStatePausedFFOrZG = true;
    } else {
        checkOnGroundStatePausedFFOrZG = false;
    }
    movingVertically = false;
    // Restarts the fall clock, so time in the air before the change does not count towards a later
    // fall.
    lastTimeFalling = engine::Time::time();
    if (IKSystem* ik = getComponent<IKSystem>()) ik->setIKBodyState(state, "Zero Gravity Mode");
    ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;
}

// As zero gravity, but the entry push is always made, as a force over one physics step, and the
// camera's run view ends.
void playerController::setfreeFloatingModeOnState(bool state) {
    freeFloatingModeOn = state;
    if (state) {
        useJumpPlatform(transform().up() * pushFreeFloatingModeEnabledAmount,
                        engine::ForceMode::Force);
        if (!playerOnGround && ((zeroGravityModeOn && pauseCheckOnGroundStateZG) ||
                                (freeFloatingModeOn && pauseCheckOnGroundStateFF)))
            checkOnGroundStatePausedFFOrZG = true;
    } else {
        checkOnGroundStatePausedFFOrZG = false;
    }
    if (playerCamera* camera = playerCameraManager.get()) camera->changeCameraFov(false);
    movingVertically = false;
    lastTimeFalling = engine::Time::time();
    if (IKSystem* ik = getComponent<IKSystem>()) ik->setIKBodyState(state, "Free Floating Mode");
}

void playerController::changeZeroGravityMovementVelocity(bool value) {
    // Turning the speed-up off gives a factor of 1. Zero gravity and free floating have their own
    // factors but share movementSpeedIncreased and the camera view.
    currentZeroGravitySpeedMultiplier = value ? zeroGravitySpeedMultiplier : 1.0f;
    if (playerCamera* camera = playerCameraManager.get()) camera->changeCameraFov(value);
    movementSpeedIncreased = value;
}

void playerController::changeFreeFloatingMovementVelocity(bool value) {
    currentFreeFloatingSpeedMultiplier = value ? freeFloatingSpeedMultiplier : 1.0f;
    if (playerCamera* camera = playerCameraManager.get()) camera->changeCameraFov(value);
    movementSpeedIncreased = value;
}

void playerController::inputSetChangeZeroGravityMovementSpeeState(bool state) {
    // inputCanBeUsed is the value from the latest update(), not a fresh check.
    if (!playerActionsInputEnabled || !inputCanBeUsed || !enabled() || !zeroGravityModeOn) return;
    changeZeroGravityMovementVelocity(state);
}

void playerController::inputSetChangeFreeFloatingMovementSpeeState(bool state) {
    if (!playerActionsInputEnabled || !inputCanBeUsed || !enabled() || !freeFloatingModeOn) return;
    changeFreeFloatingMovementVelocity(state);
}

void playerController::setExternalControllerBehavior(
    externalControllerBehavior* newExternalControllerBehavior) {
    currentExternalControllerBehavior = newExternalControllerBehavior;
    externalControllBehaviorActive = newExternalControllerBehavior != nullptr;
    if (newExternalControllerBehavior) {
        currentExternalControllerBehaviorName = newExternalControllerBehavior->behaviorName;
        // A behaviour that takes the character over ends free floating (through the gravity
        // component, which owns the mode).
        if (freeFloatingModeOn)
            if (gravitySystem* gravity = sceneObject().getComponent<gravitySystem>())
                gravity->setfreeFloatingModeOnState(false);
    }
    // The exit handling runs under the previous behaviour's name, which is still stored.
    if (externalControllerBehaviorManager* manager = mainExternalControllerBehaviorManager.get())
        manager->setExternalControllerState(currentExternalControllerBehaviorName,
                                            newExternalControllerBehavior != nullptr);
    if (!newExternalControllerBehavior) currentExternalControllerBehaviorName.clear();
    // Runs on both entry and exit, so a direction remembered from a jump under the old control
    // does not steer the new one.
    ignoreLastMoveInputOnJump = false;
    lastMoveInputOnJump = Vector3::zero();
}

bool playerController::checkIfInsideExternalControllerToAvoidList(
    const std::string& nameToCheck) const {
    // An exact, case-sensitive match; an empty list gives false.
    return std::find(externalControllerToAvoidList.begin(), externalControllerToAvoidList.end(),
                     nameToCheck) != externalControllerToAvoidList.end();
}

void playerController::setCustomCharacterControllerActiveState(
    bool state, customCharacterControllerBase* newBody) {
    // A request without a body counts as off, so the flag is set only together with a body.
    customCharacterControllerActive = state && newBody;
    currentCustomCharacterControllerBase = state ? newBody : nullptr;
    if (customCharacterControllerBase* body = currentCustomCharacterControllerBase.get()) {
        // The new body has missed earlier changes, so it is given the present movement and ragdoll
        // states at once.
        body->updateCanMoveState(canMove);
        body->setRagdollCurrentlyActiveState(ragdollCurrentlyActive);
    }
}

void playerController::setRagdollCurrentlyActiveState(bool state) {
    // The state is stored even with no custom body active, so one activated later receives it.
    ragdollCurrentlyActive = state;
    if (customCharacterControllerActive)
        if (customCharacterControllerBase* body = currentCustomCharacterControllerBase.get())
            body->setRagdollCurrentlyActiveState(state);
}

void playerController::enableOrDisableIKSystemManagerState(bool state) {
    if (IKSystem* hub = sceneObject().getComponent<IKSystem>())
        hub->enableOrDisableIKSystemManagerState(state);
}

void playerController::setFootStepManagerState(bool state) {
    // While this setting is off the call changes nothing, not even footStepManagerPaused.
    if (!updateFootStepStateActive) return;
    // Here true means paused, the opposite of the enable argument passed below.
    footStepManagerPaused = state;
    footStepManager* steps = stepManager.get();
    if (!steps) return;
    if (state)
        steps->enableOrDisableFootStepsComponents(false);
    else
        steps->enableOrDisableFootStepsWithDelay(true, 0);
}
