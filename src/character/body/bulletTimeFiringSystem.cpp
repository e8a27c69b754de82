/*
 * Runs a dive in slow motion: an optional roll, a jump impulse, a look-at pose that follows the
 * camera, then a get-up. One request toggles it, and fixedUpdate moves it along by comparing
 * unscaled time with the moment it began. movementActive spans the whole dive including the
 * get-up, and activateGetUp marks that last part. Ending is in two steps:
 * setMovementActiveState(false) starts the get-up, and disableMovement later gives the controller,
 * camera and weapons back through setPlayerState.
 */
#include "src/character/body/bulletTimeFiringSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/timeControl/timeBullet.h"

namespace {

float clamp01(float v) {
    return std::min(std::max(v, 0.0f), 1.0f);
}

// The angle in degrees, signed by the side of the axis on which the cross product falls. From (0,
// 0, 1) to (1, 0, 0) about (0, 1, 0) the cross product is (0, 1, 0), so the result is +90;
// swapping the two vectors gives -90.
float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Vector3::angle(from, to);
    return Vector3::dot(axis, Vector3::cross(from, to)) < 0 ? -angle : angle;
}

}  // namespace

// Hashes the animator parameter names once for the per-step calls, and fills in only the
// references that are still unset. The camera, head track and time bullet are not looked up here,
// so the rest of the code has to cope with them being null.
void bulletTimeFiringSystem::start() {
    externalBehaviourID =
        engine::Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = engine::Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = engine::Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = engine::Animator::stringToHash(verticalAnimatorName);
    if (!mainPlayerController)
        mainPlayerController = sceneObject().getComponent<playerController>();
    if (!mainAnimator) mainAnimator = sceneObject().getComponent<engine::Animator>();
    if (!playerInput) playerInput = sceneObject().getComponent<playerInputManager>();
    if (!mainPlayerWeaponsManager)
        mainPlayerWeaponsManager = sceneObject().getComponent<playerWeaponsManager>();
    if (!playerTransform) playerTransform = &transform();
}

// Falls back to this component's own transform, so callers may dereference the result without a
// check.
Transform* bulletTimeFiringSystem::character() const {
    Transform* t = playerTransform.get();
    return t ? t : const_cast<Transform*>(&transform());
}

Transform* bulletTimeFiringSystem::cameraTransform() const {
    if (Transform* t = mainCameraTransform.get()) return t;
    if (playerCamera* camera = mainPlayerCamera.get()) return &camera->transform();
    return character();
}

// The toggle. Its conditions guard stopping as well as starting, so a request made in mid-dive is
// also ignored while, for example, the controller is busy or cannot move.
void bulletTimeFiringSystem::checkIfSetBulletTimeFiringState() {
    playerController* controller = mainPlayerController.get();
    if (!movementEnabled || activateGetUp || !controller) return;
    if (controller->closeCombatAttackInProcess) return;
    if (useOnlyWhenUsingFireWeapons) {
        if (!controller->isPlayerUsingWeapons()) return;
        // This setting is stricter than onlyActiveIfUsingFireWeapons below: besides needing
        // weapons in use, it refuses while they are still moving.
        if (const playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
            weapons && (weapons->weaponsAreMoving() || weapons->currentWeaponIsMoving()))
            return;
    }
    if (controller->externalControllBehaviorActive || controller->actionActive) return;
    if (controller->playerIsBusy() || !controller->canMove) return;
    if (onlyActiveIfUsingFireWeapons && !controller->isPlayerUsingWeapons()) return;
    const bool onGround = controller->playerOnGround;
    // On the ground a running dive ends through the get-up; in the air there is nothing to get up
    // from, so it is cut off at once. A new dive starts only from the ground.
    if (movementActive) {
        if (onGround)
            setMovementActiveState(false);
        else
            disableMovement();
    } else if (onGround) {
        setMovementActiveState(true);
    }
}

void bulletTimeFiringSystem::setMovementActiveState(bool state) {
    // A dive that runs ends with a get-up; the get-up itself keeps `movementActive` until
    // disableMovement.
    if (!movementEnabled || (state && movementActive) ||
        (!state && (!movementActive || activateGetUp)))
        return;
    playerController* controller = mainPlayerController.get();
    engine::Animator* animator = mainAnimator.get();
    if (state) {
        // Set before setPlayerState, which picks the action category from this flag.
        movementActive = true;
        if (controller) controller->ignoreUseDelayOnGroundJumpActive = true;
        // Unscaled, because the dive slows the game's time and its delays must keep their real
        // length. With a roll, the count starts at the roll and not at the jump.
        lastTimeMovementActive = engine::Time::unscaledTime();
        if (startActionWithRoll) {
            // Drops a roll still waiting from before, so that two of them cannot each fire a jump.
            stopTask(activateJumpCoroutine);
            activateJumpCoroutine = startTask(rollThenJump());
        } else {
            activateJumpForces();
        }
        setPlayerState(true);
        checkTimeBullet(true);
    } else {
        // The get-up: its direction compares the way the character goes with the camera's.
        Transform& body = *character();
        Vector3 direction = body.forward();
        const playerInputManager* input = playerInput.get();
        if (input && controller && input->getPlayerMovementAxis().sqrMagnitude() >= 1e-10f)
            direction = controller->currentMoveInput;
        const float a = signedAngle(direction, cameraTransform()->forward(), body.up());
        // The size of the angle picks the event: 160 or more is backward, under 45 is forward, and
        // the rest goes by sign. Moving along (1, 0, 0) with the camera facing (0, 0, 1) gives
        // -90, which is the right-hand get-up.
        const bool lookingForward = std::fabs(a) < 160;
        if (showDebugPrint)
            engine::Debug::log("looking in forward direction " +
                               std::string(lookingForward ? "True" : "False") + " " +
                               std::to_string(std::fabs(a)));
        // From here fixedUpdate only waits for delayToResumeAfterGetUp and then calls
        // disableMovement. The flag also makes further stop requests return early, so the get-up
        // events fire once per dive.
        activateGetUp = true;
        lastTimeGetup = engine::Time::unscaledTime();
        if (animator) {
            animator->setBool(externalBehaviourID, false);
            animator->setInteger(actionIDAnimatorID, 0);
        }
        if (!lookingForward) {
            eventOnGetUpBackward.invoke();
        } else if (std::fabs(a) < 45) {
            eventOnGetUpForward.invoke();
        } else if (a < 0) {
            if (showDebugPrint) engine::Debug::log("activating event on right");
            eventOnGetUpRight.invoke();
        } else {
            if (showDebugPrint) engine::Debug::log("activating event on left");
            eventOnGetUpLeft.invoke();
        }
        // Normal time returns as the get-up begins, not when it ends. The later call in
        // setPlayerState then finds timeBulletActive already cleared and does nothing.
        checkTimeBullet(false);
        lastJumpDirection = Vector3::zero();
    }
    groundDetectedAfterJump = false;
}

engine::Task bulletTimeFiringSystem::rollThenJump() {
    jumpCoroutineActive = true;
    co_await engine::waitForSeconds(rollOnStartDuration);
    jumpCoroutineActive = false;
    activateJumpForces();
}

// A stopped task never reaches the line that clears jumpCoroutineActive, so it is cleared here.
// Left set, it would hold back the fall force, the automatic get-up and the raising of the look
// weight.
void bulletTimeFiringSystem::stopActivateJumpForcesCoroutine() {
    stopTask(activateJumpCoroutine);
    jumpCoroutineActive = false;
}

// Jumps along the movement input, or straight ahead when there is none. The input's y becomes z,
// since y is up: an axis of (0, 1) with pushForce 6, jumpForce 4 and an upright body gives an
// impulse of (0, 4, 6).
void bulletTimeFiringSystem::activateJumpForces() {
    updateIKEnabled = true;
    Transform& body = *character();
    Vector3 direction = body.forward();
    if (const playerInputManager* input = playerInput.get();
        input && input->auxRawMovementAxis.sqrMagnitude() >= 1e-10f) {
        const Vector2 axis = input->getPlayerMovementAxis();
        direction = Vector3(axis.x, 0, axis.y);
    }
    // Kept without pushForce, because fixedUpdate scales it by extraSpeedOnFall instead.
    lastJumpDirection = direction;
    if (playerController* controller = mainPlayerController.get())
        controller->useJumpPlatform(direction * pushForce + body.up() * jumpForce,
                                    engine::ForceMode::Impulse);
}

// Ends the dive at once, either after the get-up or straight from the air. Both flags are cleared
// before setPlayerState(false), so that the regular action category is chosen; a second call
// returns at the first line.
void bulletTimeFiringSystem::disableMovement() {
    if (!movementActive) return;
    stopActivateJumpForcesCoroutine();
    movementActive = false;
    activateGetUp = false;
    setPlayerState(false);
}

// Takes the controls over for the dive (true) or hands them back (false). The way in records the
// camera state and whether weapons were carried, and the way out uses and clears those records, so
// the calls must come in pairs. movementActive must already hold its new value.
void bulletTimeFiringSystem::setPlayerState(bool state) {
    playerController* controller = mainPlayerController.get();
    engine::Animator* animator = mainAnimator.get();
    playerCamera* camera = mainPlayerCamera.get();
    const bool firstPerson = camera && camera->isFirstPersonActive();
    if (state) {
        if (animator) {
            animator->setInteger(actionIDAnimatorID,
                                 startActionWithRoll ? actionIDWithRoll : actionID);
            animator->setBool(externalBehaviourID, true);
        }
        // The camera state is changed and remembered only in third person; an empty
        // previousCameraState means there is nothing to restore.
        if (camera && !firstPerson && setNewCameraStateOnThirdPerson) {
            previousCameraState = camera->currentStateName;
            camera->setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        }
        if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get()) {
            carryingWeaponsPreviously = weapons->isPlayerCarringWeapon();
            if (carryingWeaponsPreviously) {
                if (keepWeaponsDuringAction) {
                    weapons->checkIfDisableCurrentWeapon();
                    if (IKSystem* ik = handsIK()) ik->resetWeaponHandIKWeight();
                } else {
                    weapons->stopShootingFireWeaponIfActive();
                    weapons->enableOrDisableIKOnWeaponsDuringAction(false);
                }
            }
        }
    } else {
        if (animator) {
            animator->setBool(externalBehaviourID, false);
            animator->setInteger(actionIDAnimatorID, 0);
        }
        if (camera && !firstPerson && setNewCameraStateOnThirdPerson &&
            !previousCameraState.empty()) {
            // If the camera was already in the dive's state before it began, there is nothing to
            // switch back.
            if (previousCameraState != newCameraStateOnThirdPerson)
                camera->setCameraStateOnlyOnThirdPerson(previousCameraState);
            previousCameraState.clear();
        }
        if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
            weapons && carryingWeaponsPreviously) {
            if (drawWeaponsAfterAction) {
                weapons->checkIfDrawSingleOrDualWeapon();
            } else {
                // An aimed weapon gets its upper-body turn back as the hands return.
                if (weapons->isAimingWeapons()) weapons->pauseUpperBodyRotationSystemActive = false;
                weapons->enableOrDisableIKOnWeaponsDuringAction(true);
            }
            carryingWeaponsPreviously = false;
        }
        // Needed for a dive cut off in the air, which skips the get-up and so still has slow
        // motion running.
        checkTimeBullet(false);
        if (controller) controller->ignoreUseDelayOnGroundJumpActive = false;
    }
    setCurrentPlayerActionSystemCustomActionCategoryID();
    updateIKEnabled = state;
    if (controller) {
        controller->ignoreExternalActionsActiveState = state;
        controller->addExtraRotationPaused = state;
    }
    if (headTrack* head = mainHeadTrack.get()) head->setHeadTrackSmoothPauseState(state);
    if (controller) controller->useExternalControllerBehaviorPaused = state;
    if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get()) {
        weapons->pauseUpperBodyRotationSystemActive = state;
        weapons->pauseRecoilOnWeaponActive = state;
        weapons->pauseWeaponReloadActive = state;
        weapons->pauseWeaponAimMovementActive = state;
    }
    if (controller) controller->ignoreLookInCameraDirectionOnFreeFireActive = state;
    checkEventOnStateChange(state);
    if (controller) {
        controller->setFootStepManagerState(state);
        controller->ignoreInputOnAirControlActive = state;
        controller->playerActionsInputEnabled = !state;
    }
}

// Switches slow motion on or off for this dive. activateTime is called in both directions, so the
// clock's own timeBulletActivated is checked first; otherwise a clock already in the wanted state
// would be called again. timeBulletActive makes repeated requests harmless, and the events fire
// even when no clock is set.
void bulletTimeFiringSystem::checkTimeBullet(bool state) {
    if (!useTimeBullet) return;
    timeBullet* clock = mainTimeBullet.get();
    if (state && !timeBulletActive) {
        if (clock) {
            clock->timeBulletTimeSpeed = timeBulletScale;
            if (!clock->timeBulletActivated) clock->activateTime();
        }
        timeBulletActive = true;
        if (useEventsOnTimeBullet) eventOnTimeBulletStart.invoke();
    } else if (!state && timeBulletActive) {
        if (clock) {
            clock->setOriginalTimeBulletTimeSpeed();
            if (clock->timeBulletActivated) clock->activateTime();
        }
        timeBulletActive = false;
        if (useEventsOnTimeBullet) eventOnTimeBulletEnd.invoke();
    }
}

// Clears only the action number; the external behaviour bool stays as it is, so the dive itself
// goes on.
void bulletTimeFiringSystem::resetActionIdOnTimeBulletJump() {
    if (engine::Animator* animator = mainAnimator.get())
        animator->setInteger(actionIDAnimatorID, 0);
}

void bulletTimeFiringSystem::update() {
    if (!movementActive || activateGetUp) return;
    Transform* camera = cameraTransform();
    // The point the IK pass looks at. It stays where it was during the get-up, while the look
    // weight fades out.
    lookDirectionTarget = camera->position() + camera->forward() * lookDirectionForwardOffset;
}

void bulletTimeFiringSystem::fixedUpdate() {
    if (!movementActive) return;
    const float now = engine::Time::unscaledTime();
    if (activateGetUp) {
        if (now > lastTimeGetup + delayToResumeAfterGetUp) disableMovement();
        return;
    }
    Transform& body = *character();
    if (engine::Animator* animator = mainAnimator.get()) {
        // Gives the animator the camera's level direction as the body sees it: a camera facing the
        // body's right gives horizontal 1 and vertical 0. A camera looking straight up or down has
        // no level part, and the zero vector avoids dividing by nothing.
        Vector3 flat = cameraTransform()->forward();
        flat.y = 0;
        flat = flat.magnitude() > 1e-5f ? flat.normalized() : Vector3::zero();
        const Vector3 local = body.inverseTransformDirection(flat);
        animator->setFloat(horizontalAnimatorID, local.x);
        animator->setFloat(verticalAnimatorID, local.z);
    }
    playerController* controller = mainPlayerController.get();
    // The character still touches the ground just after the start, so contact counts only after a
    // wait: starting at 10 s with a wait of 0.2, from past 10.2 s. Once set, the flag holds until
    // the next change of state.
    if (controller && controller->playerOnGround &&
        now > lastTimeMovementActive + minWaitToCheckOnGroundState)
        groundDetectedAfterJump = true;
    if (!jumpCoroutineActive) {
        // Both limits count from the start of the dive, so a delay of 0.3 and a duration of 1 push
        // for 0.7 s. A duration no longer than the delay gives no push at all, and landing ends it
        // early.
        if (extraSpeedOnFall > 0 && controller && !groundDetectedAfterJump &&
            now > lastTimeMovementActive + delayToAddExtraSpeedOnFall &&
            now < lastTimeMovementActive + addExtraSpeedOnFallDuration)
            controller->addExternalForce(lastJumpDirection * extraSpeedOnFall);
        if (getUpAfterDelayOnGround && groundDetectedAfterJump &&
            now > lastTimeMovementActive + delayToGetUpOnGround)
            setMovementActiveState(false);
    }
    // The time limit applies only with useEventsOnTimeBullet; without it, slow motion lasts until
    // the get-up or the cut-off.
    if (useEventsOnTimeBullet && timeBulletActive &&
        now > lastTimeMovementActive + timeBulletDuration)
        checkTimeBullet(false);
}

void bulletTimeFiringSystem::updateOnAnimatorIKState() {
    if (!updateIKEnabled) return;
    engine::Animator* animator = mainAnimator.get();
    // Unscaled, so that the pose blends at the same pace in slow motion.
    const float dt = engine::Time::unscaledDeltaTime();
    if (animator) {
        animator->setLookAtPosition(lookDirectionTarget);
        animator->setLookAtWeight(bodyWeight, 0.5f, 1, 1, 0.7f);
    }
    const float ramp = clamp01(currentTimeForRisingHands / bodyWeightLerpSpeed);
    if (activateGetUp || jumpCoroutineActive) {
        // Fades the look during the roll and the get-up. With 0.25 s left and a
        // bodyWeightLerpSpeed of 0.5 the ramp is 0.5, so this call halves the weight; as the time
        // runs out the ramp reaches 0 and the weight with it.
        bodyWeight = bodyWeight * ramp;
        if (armsIKActive) {
            currentTimeForRisingHands -= dt;
            if (currentTimeForRisingHands <= 0) {
                currentTimeForRisingHands = 0;
                armsIKActive = false;
            }
        }
    } else {
        bodyWeight = 1 + (bodyWeight - 1) * ramp;
        armsIKActive = true;
        // The time gathered here is what the fade above spends, so a dive cut short early also
        // fades sooner.
        if (currentTimeForRisingHands < timeForRaisingHands) currentTimeForRisingHands += dt;
    }
}

void bulletTimeFiringSystem::setCurrentPlayerActionSystemCustomActionCategoryID() {
    // A negative category leaves the controller's current one untouched; 0 is a valid value.
    const int category = movementActive ? customActionCategoryID : regularActionCategoryID;
    if (playerController* controller = mainPlayerController.get(); controller && category >= 0)
        controller->setCurrentCustomActionCategoryID(category);
}

void bulletTimeFiringSystem::checkEventOnStateChange(bool state) {
    if (state)
        eventOnStart.invoke();
    else
        eventOnEnd.invoke();
}

IKSystem* bulletTimeFiringSystem::handsIK() const {
    const Transform* self = character();
    if (!self) return nullptr;
    // The IK system named by the character's component registry comes first; the one on the same
    // object serves when there is no registry or it has none.
    if (auto* registry = self->sceneObject().getComponent<playerComponentsManager>())
        if (IKSystem* ik = registry->getIKSystem()) return ik;
    return self->sceneObject().getComponent<IKSystem>();
}

// The input handlers scene data binds by name.
const engine::MessageTable* bulletTimeFiringSystem::messageTable() const {
    using T = bulletTimeFiringSystem;
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid. It starts from the base class's table, so that handlers bound there are still found.
    static const engine::MessageTable table =
        engine::MessageTable(OnAnimatorIKComponent::messageTable())
            .add("inputSetTimeBullettFiring", &T::inputSetTimeBullettFiring);
    return &table;
}
