// The state interface of playerController: stopping and resuming movement, the action-active
// state, computer control, death, devices, pauses and the simple setters other parts call.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/actions/playerActionSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/states/characterStateIconSystem.h"

#include "src/character/controller/playerMotorMath.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

using namespace playerMotorMath;

void playerController::changeScriptState(bool state) {
    // The animator amounts, the moving flag and the inputs are zeroed for both states, so movement
    // that is switched back on starts from rest instead of from an old input.
    if (usingAnimator) {
        writeFloatOnChange(forwardAnimatorID, 0, lastForwardAnimatorIDValue);
        writeFloatOnChange(turnAnimatorID, 0, lastTurnAnimatorIDValue);
    }
    isMoving = false;
    setCanMoveState(state);
    // Also drops a pending jump, double jump or slow fall, which would otherwise act once movement
    // returns.
    resetOtherInputFields();
    horizontalInput = verticalInput = 0;
}

// Writes `canMove`, which getMoveInput reads to suppress turning, and hands the same state to a
// custom character body so that the two agree. Inputs and animator values are left alone, which is
// why changeScriptState clears them itself.
void playerController::setCanMoveState(bool state) {
    canMove = state;
    if (customCharacterControllerActive)
        if (customCharacterControllerBase* body = currentCustomCharacterControllerBase.get())
            body->updateCanMoveState(state);
    if (showDebugPrint)
        Debug::log(std::string("setting can move state to ") + (state ? "True" : "False"));
}

// The gentle counterpart of changeScriptState: switching off lets the inputs fade instead of
// cutting them. Switching on has to stop a fade still under way, or it would keep pulling fresh
// input toward 0.
void playerController::smoothChangeScriptState(bool state) {
    setCanMoveState(state);
    if (state)
        stopTask(resetInputCoroutine);
    else
        smoothResetPlayerControllerInput();
}

void playerController::smoothResetPlayerControllerInput() {
    // Two fades at once would each take their step and double the rate, so the earlier one ends
    // first.
    stopTask(resetInputCoroutine);
    // The inputs fade to 0 at two units per second of frame time.
    resetInputCoroutine = startTask([](playerController* self) -> engine::Task {
        // `self` is a parameter and not a capture because a coroutine copies its parameters into
        // its frame, while the closure is a temporary that is gone after this statement. The exact
        // test against 0 works since moveTowards lands on its target: from 1, at 0.02 seconds a
        // frame, each step is 0.04 and the fade takes about 25 frames.
        while (self->horizontalInput != 0 || self->verticalInput != 0) {
            const float delta = 2 * self->getCurrentDeltaTime();
            self->horizontalInput = moveTowards(self->horizontalInput, 0, delta);
            self->verticalInput = moveTowards(self->verticalInput, 0, delta);
            co_await engine::nextFrame();
        }
    }(this));
}

void playerController::enableOrDisablePlayerControllerScript(bool state) {
    setEnabled(state);
    // Zeroes the animator on the way out, since a disabled controller no longer updates it and the
    // last walk or jump pose would go on playing. The test reads the enabled state back rather
    // than trusting the argument.
    if (!enabled()) {
        writeFloatOnChange(forwardAnimatorID, 0, lastForwardAnimatorIDValue);
        writeFloatOnChange(turnAnimatorID, 0, lastTurnAnimatorIDValue);
        writeFloatOnChange(jumpAnimatorID, 0, lastJumpAnimatorIDValue);
        writeFloatOnChange(jumpLegAnimatorID, 0, lastJumpLegAnimatorIDValue);
        if (Animator* a = animator.get()) {
            a->setFloat(horizontalAnimatorID, 0);
            a->setFloat(verticalAnimatorID, 0);
            a->setBool(movingAnimatorID, false);
        }
    }
    // Forgets the remembered aiming state in both directions, so the next comparison starts from
    // false.
    previousValueAimingModeActiveAnimatorState = false;
}

void playerController::resetAnimatorState() {
    Animator* a = animator.get();
    if (crouching) {
        // crouch() is a toggle, hence the test before it. It can decline to stand up under a low
        // ceiling, and the animator flag is cleared regardless.
        crouch();
        if (a) a->setBool(crouchAnimatorID, false);
    }
    writeFloatOnChange(jumpAnimatorID, 0, lastJumpAnimatorIDValue);
    writeFloatOnChange(jumpLegAnimatorID, 0, lastJumpLegAnimatorIDValue);
    writeFloatOnChange(turnAnimatorID, 0, lastTurnAnimatorIDValue);
    writeFloatOnChange(forwardAnimatorID, 0, lastForwardAnimatorIDValue);
    // The pause flag holds back the ground values for a single reset; it is cleared below whether
    // or not it was set.
    if (!pauseResetAnimatorStateFOrGroundAnimator && a) {
        a->setBool(onGroundAnimatorID, true);
        setTimeOnAirAnimatorIDValue();
    }
    pauseResetAnimatorStateFOrGroundAnimator = false;
}

void playerController::setActionActiveState(bool state) {
    actionActive = state;
    // Starting an action only raises the flag. The rest applies the movement changes that were put
    // off until the action ends.
    if (state) return;
    if (enableChangeScriptStateAfterFinishActionState) {
        // An open menu or submenu keeps movement off, unless a turn-based combat action is active;
        // a device in use blocks it in either case. The request is dropped afterwards even when it
        // was refused here, so it is not retried later.
        if (!usingDevice && (turnBasedCombatActionActive || (!usingSubMenu && !playerMenuActive)))
            changeScriptState(true);
        enableChangeScriptStateAfterFinishActionState = false;
    }
    // Comes after the enable request, so when both are pending the character ends up unable to
    // move.
    if (disableChangeScriptStateAfterFinishActionState) {
        changeScriptState(false);
        disableChangeScriptStateAfterFinishActionState = false;
    }
    // The quick 180-degree turn stays off for one second after this time.
    lastTimeActionActive = engine::Time::time();
}

void playerController::setMoveInputPausedWithDuration(bool state, float newDuration) {
    moveInputPausedWithDurationActive = state;
    moveInputPausedWithDurationAmount = newDuration;
    // The start time is stamped for both states. Nothing counts down here; the duration and the
    // time are only stored.
    lastTimeMoveInputPausedWithDurationActive = engine::Time::time();
}

void playerController::setUsingDeviceState(bool state) {
    usingDevice = state;
    // Restarts the time since the last movement at the moment the device is taken or left.
    lastTimeMoved = engine::Time::time();
}

void playerController::setGamePausedState(bool state) {
    gamePaused = state;
    lastTimeMoved = engine::Time::time();
}

void playerController::changeControlInputType(bool value) {
    // Each side starts without the other's leftovers: handing control to the player clears the
    // override input, handing it to the AI clears the axis inputs.
    usedByAI = value;
    if (!value)
        updateOverrideInputValues(Vector2::zero(), false);
    else
        horizontalInput = verticalInput = 0;
}

// Differs from changeControlInputType in one point: switching the AI on leaves the current axis
// inputs standing.
void playerController::setUsedByAIState(bool state) {
    usedByAI = state;
    if (!state) updateOverrideInputValues(Vector2::zero(), false);
}

// Separate from `canMove`, so an AI character can have one allowed and the other not. The end of
// the animation-speed window sets this one to true.
void playerController::setCanMoveAIState(bool state) {
    canMoveAI = state;
    if (showDebugPrint)
        Debug::log(std::string("setting can move AI state to ") + (state ? "True" : "False"));
}

void playerController::setPlayerNavMeshEnabledState(bool state) {
    playerNavMeshEnabled = state;
    // Zeroed for both states, so a direction held before the switch does not carry on under the
    // new kind of control.
    horizontalInput = verticalInput = 0;
    if (!state) updateOverrideInputValues(Vector2::zero(), false);
}

// Compares the size of the input, so left and right count alike. An input equal to the tolerance
// is not movement: 0.1 against 0.1 gives false.
bool playerController::isPlayerMovingHorizontal(float movingTolerance) const {
    return std::fabs(horizontalInput) > movingTolerance;
}

bool playerController::isPlayerMovingVertical(float movingTolerance) const {
    return std::fabs(verticalInput) > movingTolerance;
}

void playerController::setPlayerDeadState(bool state) {
    isDead = state;
    if (state) {
        // Running ends before the crouch is undone, so neither state is carried into death.
        if (running) stopRun();
        // A crouch under a low ceiling stays a crouch.
        if (crouching) crouch();
        // Zero marks that there is no revival to count from while the character is dead.
        lastTimeResurrect = 0;
    } else {
        lastTimeResurrect = engine::Time::time();
    }
}

// Asks the health component directly instead of reading `isDead`, which changes only through
// setPlayerDeadState. Without a health component the answer is false.
bool playerController::checkIfPlayerDeadFromHealthComponent() const {
    healthManagement* h = healthManager.get();
    return h && h->isDead();
}

bool playerController::isPlayerUsingWeapons() const {
    // The flag alone is not enough: with no weapons manager linked the answer is false, even if
    // the flag is set.
    return weaponsManager && playerUsingWeapons;
}

bool playerController::checkPlayerIsNotCarringWeapons() const {
    // Without a manager the result is false, so false does not prove that weapons are carried.
    const playerWeaponsManager* weapons = weaponsManager.get();
    // The manager may be linked after creation, so its presence is asked here, not cached.
    return weapons && weapons->checkPlayerIsNotCarringWeapons();
}

void playerController::setCharacterStateIcon(const std::string& stateName) {
    if (characterStateIconSystem* icons = characterStateIconManager.get())
        icons->setCharacterStateIcon(stateName);
}

void playerController::disableCharacterStateIcon() {
    if (characterStateIconSystem* icons = characterStateIconManager.get())
        icons->disableCharacterStateIcon();
}

void playerController::setDrivingState(bool state, SceneObject* vehicle,
                                       const std::string& vehicleName,
                                       Transform* vehicleCameraControllerTransform) {
    driving = state;
    // Stamped on getting in and on getting out. On leaving, the vehicle and its name are cleared
    // whatever the caller passed.
    lastTimeDriving = engine::Time::time();
    currentVehicle = state ? vehicle : nullptr;
    currentVehicleName = state ? vehicleName : std::string();
    // The camera transform is kept either way: getting out still needs it.
    currentVehicleCameraControllerTransform = vehicleCameraControllerTransform;
    if (usingAnimator) {
        writeFloatOnChange(forwardAnimatorID, 0, lastForwardAnimatorIDValue);
        writeFloatOnChange(turnAnimatorID, 0, lastTurnAnimatorIDValue);
        currentHorizontalValue = currentVerticalValue = 0;
    }
}

void playerController::resetPlayerStatusID() {
    playerStatusID = 0;
}

void playerController::setStairsValues(float stairsMinValue, float stairsMaxValue,
                                       float stairsGroundAdherence) {
    currentStairAdherenceSystemMinValue = stairsMinValue;
    currentStairAdherenceSystemMaxValue = stairsMaxValue;
    currentStairAdherenceSystemAdherenceValue = stairsGroundAdherence;
}

// A ragdoll that holds the body drops the extra velocity.
void playerController::setExtraCharacterVelocity(Vector3 newValue) {
    const bool apply = canRagdollMove;
    currentExtraCharacterVelocity = apply ? newValue : Vector3::zero();
    // A zero vector switches the extra velocity off, so passing zero is the way to end it.
    addExtraCharacterVelocityActive = apply && newValue != Vector3::zero();
}

void playerController::setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state) {
    if (playerCamera* camera = playerCameraManager.get())
        camera->setUpdatePlayerCameraPositionOnFixedUpdateActiveState(state);
}

// Despite its name the removal is deferred to the end of the frame, like every destroy.
void playerController::destroyCharacterAtOnce() {
    if (SceneObject* managers = playerManagersParentGameObject.get())
        engine::Object::destroy(managers);
    if (SceneObject* camera = playerCameraGameObject.get()) engine::Object::destroy(camera);
    engine::Object::destroy(&sceneObject());
}

void playerController::inputSetMoveVerticallyState(bool state) {
    // A refused call leaves `movingVertically` as it was, for true and false alike.
    if (!playerActionsInputEnabled || !inputCanBeUsed || !enabled()) return;
    if (!(zeroGravityModeOn || freeFloatingModeOn) || !canMoveVertically) return;
    // Only in the 3D view; in the 2.5D view update2_5dTurn sets the flag from the raw vertical
    // axis.
    if (lockedPlayerMovement != lockedPlayerMovementMode::world3d) return;
    movingVertically = state;
}

void playerController::setTemporalVehicle(SceneObject* vehicle) {
    currentTemporaVehicle = vehicle;
}

void playerController::resetOtherInputFields() {
    jump = jumpInput = doubleJump = slowingFall = setHeadbodStatesPaused = false;
    slowFallExternallyActive = slowingFallInput = false;
    // Returns to `currentGravityMultiplier`, not to a constant, so a gravity setting stored there
    // survives the reset.
    gravityMultiplier = currentGravityMultiplier;
}

void playerController::overrideCharacterControlState(bool state) {
    // True takes the character away from the AI, so `usedByAI` gets the opposite value, and the
    // override input is cleared so that nothing is left over to steer it.
    characterControlOverrideActive = state;
    usedByAI = !state;
    if (state) updateOverrideInputValues(Vector2::zero(), false);
}

SceneObject* playerController::getPlayerManagersParentGameObject() const {
    // The linked object wins. Otherwise the parent of the player transform stands in, and the
    // result is null when there is neither, so callers must check it.
    if (SceneObject* managers = playerManagersParentGameObject.get()) return managers;
    const Transform* t = playerTransform.get();
    return t && t->parent() ? &t->parent()->sceneObject() : nullptr;
}

void playerController::setLastTimeFiring() {
    lastTimeFiring = engine::Time::time();
}

void playerController::setPlayerMenuActiveState(bool state) {
    playerMenuActive = state;
    if (healthManagement* h = healthManager.get()) h->setPlayerMenuActiveState(state);
}

void playerController::setDamageReactionPausedState(bool state) {
    if (healthManagement* h = healthManager.get()) h->setDamageReactionPausedState(state);
}

void playerController::activateCustomAction(const std::string& actionName) {
    if (playerActionSystem* actions = mainPlayerActionSystem.get())
        actions->activateCustomAction(actionName);
}

void playerController::stopCustomAction(const std::string& actionName) {
    if (playerActionSystem* actions = mainPlayerActionSystem.get())
        actions->stopCustomAction(actionName);
}

void playerController::stopAllActionsOnActionSystem() {
    if (playerActionSystem* actions = mainPlayerActionSystem.get()) actions->stopAllActions();
}

std::string playerController::getCurrentActionName() const {
    const playerActionSystem* actions = mainPlayerActionSystem.get();
    return actions ? actions->currentActionName : std::string();
}

std::string playerController::getCurrentActionCategoryActive() const {
    const playerActionSystem* actions = mainPlayerActionSystem.get();
    return actions ? actions->currentActionCategoryActive : std::string();
}

void playerController::setCurrentCustomActionCategoryID(int newID) {
    if (playerActionSystem* actions = mainPlayerActionSystem.get())
        actions->currentCustomActionCategoryID = newID;
}

void playerController::setAIElementsEnabledState(bool state) {
    // Calls setActive only on a real change, so repeating a state costs nothing.
    if (SceneObject* elements = AIElements.get())
        if (elements->activeSelf() != state) elements->setActive(state);
}

// Whether the weapons allow what asks (a crouch, a slide): in third person, aiming powers or an
// aimed weapon refuse, and so does a carried weapon when crouching with weapons is off.
bool playerController::checkWeaponsState() const {
    // Outside third person the weapons place no limit, not even while aiming.
    if (!isThirdPersonView()) return true;
    if (aimingPowers) return false;
    if (weaponsManagerLocated && ((playerUsingWeapons && isPlayerAiming()) ||
                                  (!canCrouchWhenUsingWeaponsOnThirdPerson && playerUsingWeapons)))
        return false;
    return true;
}
