// The drawn weapon's movement poses: each physics step the weapon state update looks at what
// the character does and moves the weapon to its lowered pose against an obstacle, its run pose,
// its crouch pose or its jump and landing poses; each change stops the running movement and
// starts a move toward the new pose.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerController.h"
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"
#include "src/combat/weaponAnimatorSystem.h"

// Full body awareness counts as third person here even while firstPersonActive is set, and so does
// a weapon without a manager. isPlayerCameraFirstPersonActive ignores awareness, so the two can
// give different answers.
bool IKWeaponSystem::managerInFirstPerson() const {
    const playerWeaponsManager* manager = weaponsManager.get();
    return manager && manager->firstPersonActive && !manager->fullBodyAwarenessActive;
}

IKWeaponSystem::IKWeaponInfo& IKWeaponSystem::currentViewRecord() {
    return managerInFirstPerson() ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
}

// Stores the pose as the target of the next move. A null pose leaves the earlier target in place
// and returns false, so a caller that starts a move regardless heads for that earlier target.
bool IKWeaponSystem::takePose(Transform* pose) {
    if (!pose) return false;
    weaponPositionTarget = pose->localPosition();
    weaponRotationTarget = pose->localRotation();
    return true;
}

// The speed is the share of the way covered per second and has to be above 0 for the task to end;
// at 2 the move takes 0.5 s.
engine::Task IKWeaponSystem::moveToTargetTask(float speed) {
    Transform& weapon = weaponTransformRef();
    const Vector3 startPosition = weapon.localPosition();
    const Quaternion startRotation = weapon.localRotation();
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + engine::Time::deltaTime() * speed);
        // The start is fixed but the target is read from the members each frame, so a new target
        // stored during the move bends it without a restart.
        weapon.setLocalPosition(Vector3::lerp(startPosition, weaponPositionTarget, t));
        weapon.setLocalRotation(Quaternion::slerp(startRotation, weaponRotationTarget, t));
        co_await engine::nextFrame();
    }
}

void IKWeaponSystem::activateWeaponUpdate() {
    if (!enabled()) return;
    weaponUpdateActive = true;
}

void IKWeaponSystem::setInitialWeaponState() {
    if (!weaponEnabled)
        if (playerWeaponSystem* firearm = weaponSystemManager.get())
            firearm->enableOrDisableWeaponMesh(false);
    startInitialized = true;
    lastTimeWeaponActive = engine::Time::time();
    // A weapon already asked to be carried keeps its parent.
    if (!carrying) setWeaponParent(false);
}

// Compares the character's state with the pose flags and calls a pose method where they differ.
// That comparison matters: a pose method restarts the movement, so calling it at each step would
// keep the weapon from arriving.
void IKWeaponSystem::updateWeaponState() {
    if (!currentWeapon) return;
    playerWeaponsManager* manager = weaponsManager.get();
    playerWeaponSystem* firearm = weaponSystemManager.get();
    if (!manager || !firearm) return;
    // Comes before the test of moving, so the firearm's own update is running during a draw too.
    if (!firearm->isWeaponUpdateActive()) firearm->activateWeaponUpdate();
    // A draw or holster shares its task handle with the pose moves. A pose change now would stop
    // it before it sets carryingWeapon and clears moving.
    if (moving) return;
    const playerController* controller = manager->playerControllerManager.get();
    const float now = engine::Time::time();
    const bool fullBody = manager->fullBodyAwarenessActive;
    // Firing holds the checks back. With a last shot at 10 s and a wait of 0.5 s, they resume
    // after 10.5 s.
    const bool sinceShot = now > manager->lastTimeFired + timeToCheckSurfaceCollision;
    // The obstacle ray: a non-trigger hit lowers the weapon, a clear ray raises it again.
    auto checkObstacle = [&](const IKWeaponInfo& record) {
        Transform* from = record.surfaceCollisionRayPosition.get();
        if (!from) return;
        engine::RaycastHit hit;
        // Triggers are included in the ray. If the hit is a trigger, neither branch below acts, so
        // the weapon keeps its present state, lowered or raised; raising it takes a ray that hits
        // nothing.
        const bool found = engine::Physics::raycast(from->position(), from->forward(), hit,
                                                    record.collisionRayDistance, layer.value,
                                                    engine::QueryTriggerInteraction::Collide);
        if (found) {
            const Collider* collider = hit.collider.get();
            if (collider && !collider->isTrigger() && !surfaceDetected)
                walkOrSurfaceCollision(true);
        } else if (surfaceDetected) {
            walkOrSurfaceCollision(false);
        }
    };
    const bool carriedThird = firearm->carryingWeaponInThirdPerson;
    const bool carriedFirst = firearm->carryingWeaponInFirstPerson;
    if (!managerInFirstPerson()) {
        // With body awareness the switches come from the first-person record, while the ray itself
        // is cast from the third-person one.
        const IKWeaponInfo& record = fullBody ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
        // With body awareness a carried weapon is checked, or just an aimed one if the record asks
        // for that. In plain third person the firearm has to be aiming.
        const bool wanted = fullBody ? record.checkSurfaceCollision && carriedThird &&
                                           (!record.checkSurfaceOnlyOnAiming || aiming)
                                     : record.checkSurfaceCollision && firearm->aimingInThirdPerson;
        const bool reloadingByAnimation = manager->isReloadingWithAnimationActive();
        if (wanted && !manager->ignoreCheckSurfaceCollisionThirdPerson && !meleeAtacking &&
            !aimingWeaponInProcess && !actionActive && !reloadingByAnimation && sinceShot)
            checkObstacle(thirdPersonWeaponInfo);
        const bool useRun = fullBody ? useRunPositionFBA : useRunPositionThirdPerson;
        if (useRun && carriedThird && !moving && !aiming && !actionActive && !meleeAtacking &&
            !reloadingByAnimation && !isDeactivateIKIfNotAimingActive() &&
            now > manager->lastTimeFired + timeToCheckRunPosition) {
            // In plain third person any movement takes the run pose; with body awareness the
            // character has to be running.
            bool run = controller && controller->isPlayerMoving(0.1f) &&
                       !controller->isObstacleToAvoidMovementFound();
            // The call through controller is reached only when run is true, which already implies
            // a controller.
            if (fullBody) run = run && controller->isPlayerRunning();
            if (run != weaponInRunPosition) walkOrRunWeaponPosition(run);
        }
    } else if (carriedFirst && !meleeAtacking && !aiming) {
        const IKWeaponInfo& record = firstPersonWeaponInfo;
        // A weapon in its run pose isn't checked, so the obstacle pose and the run pose don't
        // fight over it.
        if (!weaponInRunPosition && record.checkSurfaceCollision &&
            !manager->ignoreCheckSurfaceCollisionFirstPerson && sinceShot) {
            // The lower carry mode keeps the weapon down without casting a ray. Once the mode
            // ends, surfaceDetected is still set, and the next clear ray raises the weapon.
            if (manager->carryWeaponInLowerPositionActive) {
                if (!surfaceDetected) walkOrSurfaceCollision(true);
            } else {
                checkObstacle(record);
            }
        }
        if (useRunPositionFirstPerson && sinceShot && !jumpingOnProcess && !meleeAtacking &&
            controller) {
            const bool run = controller->isPlayerMoving(0.1f) && controller->isPlayerRunning() &&
                             controller->isPlayerOnGround();
            if (run != weaponInRunPosition) walkOrRunWeaponPosition(run);
        }
        if (useNewFovOnRunFirstPerson && sinceShot && controller) {
            // Unlike the run pose above, this doesn't ask for ground contact, so it also holds
            // during a jump.
            const bool run = controller->isPlayerMoving(0.1f) && controller->isPlayerRunning();
            if (run && !playerRunning)
                manager->setPlayerRunningState(true, this);
            else if (!run && playerRunning)
                manager->setPlayerRunningState(false, this);
        }
    }
    // Jump and crouch poses follow the character while the weapon is carried and not aimed.
    if (controller && !moving && !meleeAtacking && !aiming && !actionActive &&
        (carriedThird || carriedFirst)) {
        // Whether jump and crouch poses are used is read from the first-person record in both
        // views; the poses themselves come from the record of the current view.
        if (firstPersonWeaponInfo.useJumpPositions) {
            // The playerOnJumpStart request is used up here once the character has left the
            // ground, and weaponInJumpStart keeps the pose from being started twice.
            if (playerOnJumpStart && !controller->isPlayerOnGround() && !weaponInJumpStart) {
                setJumpStatetWeaponPosition(true, false);
                playerOnJumpStart = false;
            }
            if (playerOnJumpEnd && controller->isPlayerOnGround() && !weaponInJumpEnd) {
                setJumpStatetWeaponPosition(false, true);
                playerOnJumpEnd = false;
            }
        }
        if (firstPersonWeaponInfo.useCrouchPosition) {
            if (crouchingActive && !controller->isCrouching())
                setCrouchStatetWeaponPosition(false);
            else if (!crouchingActive && controller->isCrouching())
                setCrouchStatetWeaponPosition(true);
        }
    }
}

// An obstacle blocks fire in two cases, each with its own switch: with body awareness by the
// first-person record, and while aiming in third person by the third-person record. Otherwise a
// lowered weapon may still fire.
bool IKWeaponSystem::weaponCanFire() const {
    if (!surfaceDetected) return true;
    if (fullBodyAwarenessActive) return !firstPersonWeaponInfo.avoidShootOnSurfaceDetected;
    const bool aimingInThirdPerson =
        weaponSystemManager && weaponSystemManager->isAimingInThirdPerson();
    return !(aimingInThirdPerson && thirdPersonWeaponInfo.avoidShootOnSurfaceDetected);
}

void IKWeaponSystem::walkOrSurfaceCollision(bool state) {
    if (!currentWeapon) return;
    surfaceDetected = state;
    const bool firstPerson = managerInFirstPerson();
    float speed;
    Transform* pose;
    if (!firstPerson) {
        const IKWeaponInfo& record = thirdPersonWeaponInfo;
        speed = record.collisionMovementSpeed;
        // Raising the weapon in this view returns it to the aim pose, not the walk pose. A paired
        // weapon prefers its own hand's aim pose.
        pose = state ? record.surfaceCollisionPosition.get() : record.aimPosition.get();
        if (!state)
            if (const dualWeaponInfo* hand = currentDualWeaponInfo(); hand && hand->aimPosition)
                pose = hand->aimPosition.get();
    } else {
        const IKWeaponInfo& record = firstPersonWeaponInfo;
        speed = record.collisionMovementSpeed;
        const playerWeaponsManager* manager = weaponsManager.get();
        // The lower carry pose is taken only if the mode is on and the pose is set; otherwise the
        // obstacle pose stands in.
        if (state)
            pose =
                record.lowerWeaponPosition && manager && manager->carryWeaponInLowerPositionActive
                    ? record.lowerWeaponPosition.get()
                    : record.surfaceCollisionPosition.get();
        else
            pose = crouchingActive && record.crouchPosition ? record.crouchPosition.get()
                                                            : record.walkPosition.get();
    }
    takePose(pose);
    // The order sets the priority: an obstacle outranks crouching, and crouching outranks aiming.
    if (!firstPerson)
        applyFBAOffset(surfaceDetected        ? FBASituation::Obstacle
                       : characterCrouching() ? FBASituation::Crouch
                       : aiming               ? FBASituation::Aim
                                              : FBASituation::Walk);
    setWeaponRegularCursorState(firstPerson);
    // A lowered single weapon takes the body's extra aim turn off; raised again, back on.
    if (!firstPerson && !isUsingDualWeapon())
        if (playerWeaponsManager* manager = weaponsManager.get())
            manager->checkSetExtraRotationCoroutine(!state);
    stopWeaponMovement();
    weaponMovement = startTask(moveToTargetTask(speed));
}

// Moves the weapon into or out of its run pose. A call that repeats the present state returns at
// once, so it doesn't restart the move.
void IKWeaponSystem::walkOrRunWeaponPosition(bool state) {
    if (!currentWeapon || state == weaponInRunPosition) return;
    weaponInRunPosition = state;
    surfaceDetected = false;
    meleeAtacking = false;
    const bool firstPerson = managerInFirstPerson();
    const IKWeaponInfo& record = firstPerson ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    Transform* pose = state ? record.runPosition.get()
                            : (firstPerson && crouchingActive && record.crouchPosition
                                   ? record.crouchPosition.get()
                                   : record.walkPosition.get());
    // Without a pose the weapon goes to its parent's origin, instead of keeping the earlier target
    // as the other pose changes do.
    if (!takePose(pose)) {
        weaponPositionTarget = Vector3::zero();
        weaponRotationTarget = Quaternion::identity();
    }
    if (!firstPerson)
        applyFBAOffset(weaponInRunPosition    ? FBASituation::Run
                       : characterCrouching() ? FBASituation::Crouch
                                              : FBASituation::Walk);
    // Reads weaponInRunPosition, so it has to come after the flag is set.
    checkCursorState(firstPerson);
    stopWeaponMovement();
    if (firstPerson && useWeaponAnimatorFirstPerson) {
        // The animator plays the run or the walk; it moves the weapon only with its extra
        // walk and run movement.
        checkRunAnimatorState(state);
        checkWalkAnimatorState(!state);
        weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get();
        if (animator && !animator->useWalkRunExtraMovement) return;
    }
    const playerWeaponsManager* manager = weaponsManager.get();
    const playerController* controller = manager ? manager->playerControllerManager.get() : nullptr;
    const bool crouching = controller && controller->isCrouching();
    // If the character is crouching and crouch isn't ignored, no move starts here. The cleared
    // flag then differs from the controller's state, and updateWeaponState starts the crouch move
    // where crouch poses are in use.
    crouchingActive = false;
    if (ignoreCrouchWhileWeaponActive || !crouching)
        weaponMovement = startTask(moveToTargetTask(record.runMovementSpeed));
}

void IKWeaponSystem::setCrouchStatetWeaponPosition(bool state) {
    if (!currentWeapon) return;
    // Recorded before the obstacle test below. A weapon lowered at an obstacle stays there, but
    // when it is raised in first person, walkOrSurfaceCollision picks the crouch or walk pose by
    // this flag.
    crouchingActive = state;
    setLastTimeMoved();
    meleeAtacking = false;
    weaponInRunPosition = false;
    const IKWeaponInfo& record = currentViewRecord();
    Transform* pose = state ? record.crouchPosition.get() : record.walkPosition.get();
    if (surfaceDetected) return;
    if (takePose(pose)) applyFBAOffset(crouchingActive ? FBASituation::Crouch : FBASituation::Walk);
    stopWeaponMovement();
    weaponMovement = startTask(moveToTargetTask(record.crouchMovementSpeed));
}

void IKWeaponSystem::setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd) {
    if (!currentWeapon) return;
    meleeAtacking = false;
    weaponInRunPosition = false;
    const IKWeaponInfo& record = currentViewRecord();
    const float speed = isJumpStart ? record.jumpStartMovementSpeed : record.jumpEndtMovementSpeed;
    weaponInJumpStart = isJumpStart;
    weaponInJumpEnd = isJumpEnd;
    // Stays set from take-off until landingTask has finished its wait, and holds the first-person
    // run pose back meanwhile.
    jumpingOnProcess = true;
    if (takePose(isJumpStart ? record.jumpStartPosition.get() : record.jumpEndPosition.get()))
        applyFBAOffset(isJumpStart ? FBASituation::JumpStart : FBASituation::JumpEnd);
    stopWeaponMovement();
    weaponMovement = startTask(isJumpStart ? moveToTargetTask(speed)
                                           : landingTask(speed, record.delayAtJumpEnd));
}

// Goes to the landing pose, holds it for the delay and then returns to the crouch or walk pose.
engine::Task IKWeaponSystem::landingTask(float speed, float delay) {
    co_await moveToTargetTask(speed);
    co_await engine::waitForSeconds(delay);
    // Chosen again after the wait, because the view may have changed since the jump began.
    const IKWeaponInfo& record = currentViewRecord();
    Transform* pose = managerInFirstPerson() && crouchingActive && record.crouchPosition
                          ? record.crouchPosition.get()
                          : record.walkPosition.get();
    if (takePose(pose)) applyFBAOffset(crouchingActive ? FBASituation::Crouch : FBASituation::Walk);
    // Cleared before the return move, so a new landing or run pose can take over without waiting
    // for it to finish.
    weaponInJumpEnd = false;
    jumpingOnProcess = false;
    co_await moveToTargetTask(record.resetJumpMovementSped);
}

// Call this after changing surfaceDetected, as it passes the present value to the manager. A
// record that doesn't hide the cursor leaves cursorHidden as it was.
void IKWeaponSystem::setWeaponRegularCursorState(bool firstPersonActive) {
    const IKWeaponInfo& record = firstPersonActive ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    if (!record.hideCursorOnCollision) return;
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager) return;
    cursorHidden = surfaceDetected;
    manager->enableOrDisableWeaponCursorUnableToShoot(surfaceDetected);
}

void IKWeaponSystem::checkCursorState(bool firstPersonActive) {
    const IKWeaponInfo& record = firstPersonActive ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    if (!record.hideCursorOnRun) return;
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager) return;
    cursorHidden = weaponInRunPosition;
    // The flag is inverted because this call enables the cursor: a running character passes false.
    manager->enableOrDisableGeneralWeaponCursor(!weaponInRunPosition);
}

void IKWeaponSystem::setShotCameraNoise() {
    if (!useShotCameraNoise) return;
    playerWeaponsManager* manager = weaponsManager.get();
    playerCamera* camera = manager ? manager->getPlayerCamera() : nullptr;
    if (!camera) return;
    // Body awareness uses the first-person amounts here, unlike in managerInFirstPerson, which
    // treats it as third person.
    const bool firstPerson = manager->firstPersonActive || manager->fullBodyAwarenessActive;
    const Vector2 v = firstPerson ? verticalShotCameraNoiseAmountFirstPerson
                                  : verticalShotCameraNoiseAmountThirdPerson;
    const Vector2 h = firstPerson ? horizontalShotCameraNoiseAmountFirstPerson
                                  : horizontalShotCameraNoiseAmountThirdPerson;
    // In each amount, x and y are the two ends of the random range, not directions.
    const float vertical = engine::Random::range(v.x, v.y);
    const float horizontal = engine::Random::range(h.x, h.y);
    if (vertical == 0 && horizontal == 0) return;
    // The horizontal value goes first, although the vertical one was drawn first.
    if (useShotCameraNoiseDuration)
        camera->setShotCameraNoiseWithDuration(Vector2(horizontal, vertical),
                                               shotCameraNoiseDuration);
    else
        camera->setShotCameraNoise(Vector2(horizontal, vertical));
}
