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
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponAnimatorSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Each pose setter works the same way: it records its state flag, picks a pose from the view's
// record or the hand's dual record, copies it into weaponPositionTarget and weaponRotationTarget,
// and replaces the task held in weaponMovement. updateWeaponState decides when to call the setters
// by comparing the character's state with those flags, so a move starts on a change and not on
// each step. The flags and the two targets are shared by all these movements, so a setter has to
// finish them before it starts its task. Full-body awareness counts as third person here, even
// while firstPersonActive is set.
bool IKWeaponSystem::managerInFirstPerson() const {
    const playerWeaponsManager* manager = weaponsManager.get();
    return manager && manager->firstPersonActive && !manager->fullBodyAwarenessActive;
}

// Holds the view choice for the crouch, jump and landing moves. Under full-body awareness this is
// the third-person record, although updateWeaponState reads several of its switches from the
// first-person one.
IKWeaponSystem::IKWeaponInfo& IKWeaponSystem::currentViewRecord() {
    return managerInFirstPerson() ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
}

// Copies the pose's local values, so the weapon does not follow the pose transform if that moves
// later. On null both targets keep their old values and the caller decides what that means:
// walkOrRunWeaponPosition falls back to the local origin, the other setters carry on toward the
// previous target.
bool IKWeaponSystem::takePose(Transform* pose) {
    if (!pose) return false;
    weaponPositionTarget = pose->localPosition();
    weaponRotationTarget = pose->localRotation();
    return true;
}

// The start is captured once, but the targets are read again on each frame, so changing them
// during a move bends the running move. The speed is the inverse of the duration: 4 takes about a
// quarter of a second. It must be above zero for t to reach 1 and the loop to end.
engine::Task IKWeaponSystem::moveToTargetTask(float speed) {
    Transform& weapon = weaponTransformRef();
    const Vector3 startPosition = weapon.localPosition();
    const Quaternion startRotation = weapon.localRotation();
    float t = 0;
    while (t < 1) {
        // The clamp makes the last step land exactly on the target. At speed 4 with 0.1 s frames t
        // goes 0.4, 0.8, 1.0 instead of 1.2.
        t = std::min(1.0f, t + engine::Time::deltaTime() * speed);
        weapon.setLocalPosition(Vector3::lerp(startPosition, weaponPositionTarget, t));
        weapon.setLocalRotation(Quaternion::slerp(startRotation, weaponRotationTarget, t));
        co_await engine::nextFrame();
    }
}

void IKWeaponSystem::activateWeaponUpdate() {
    if (!weaponObjectActive || !enabled()) return;
    weaponUpdateActive = true;
}

// A weapon that is not enabled starts with its mesh hidden, and one that is not carried goes
// through the holstering path of setWeaponParent, which may still decline by its own settings. The
// activity time starts at now, so idle time is not counted from zero.
void IKWeaponSystem::setInitialWeaponState() {
    if (!weaponEnabled)
        if (playerWeaponSystem* firearm = weaponSystemManager.get())
            firearm->enableOrDisableWeaponMesh(false);
    startInitialized = true;
    lastTimeWeaponActive = engine::Time::time();
    if (!carrying) setWeaponParent(false);
}

// Null means a single weapon is in use, and callers then read the record itself. Otherwise the
// result points into the record passed in, so it stays valid only as long as that record does.
const IKWeaponSystem::dualWeaponInfo* IKWeaponSystem::activeDualRecord(
    const IKWeaponInfo& record) const {
    if (!isUsingDualWeapon()) return nullptr;
    return usingRightHandDualWeapon ? &record.rightHandDualWeaopnInfo
                                    : &record.leftHandDualWeaponInfo;
}

namespace {

// A pose of the active position set: the hand's dual record when it has one, else the record's.
Transform* activePose(const IKWeaponSystem::dualWeaponInfo* hand,
                      Ref<Transform> IKWeaponSystem::dualWeaponInfo::*dualField,
                      const Ref<Transform>& recordPose) {
    // The fallback works pose by pose: a hand record with a run pose but no walk pose uses its own
    // run pose and the shared walk pose. The result can still be null when neither is set.
    if (hand && (hand->*dualField)) return (hand->*dualField).get();
    return recordPose.get();
}

}  // namespace

// The checks run in a fixed order, the obstacle first, then the run, then crouch and jump. Each
// setter that starts a move stops the one before it, so when two states change in the same step
// the later check decides where the weapon goes.
void IKWeaponSystem::updateWeaponState() {
    if (!currentWeapon) return;
    playerWeaponsManager* manager = weaponsManager.get();
    playerWeaponSystem* firearm = weaponSystemManager.get();
    if (!manager || !firearm) return;
    // This comes before the exit for moving weapons, so the firearm's own update is woken even
    // while a weapon change is under way.
    if (!firearm->isWeaponUpdateActive()) firearm->activateWeaponUpdate();
    // While the manager changes or holsters weapons no pose change starts.
    if (manager->weaponsAreMoving()) return;
    const playerController* controller = manager->playerControllerManager.get();
    const float now = engine::Time::time();
    const bool fullBody = manager->fullBodyAwarenessActive;
    // Holds the pose checks back for a while after a shot so that they do not cut into the recoil.
    // With a shot at 10.0 and a wait of 0.5 they resume once the time is past 10.5.
    const bool sinceShot = now > manager->lastTimeFired + timeToCheckSurfaceCollision;
    // The obstacle ray: a non-trigger hit lowers the weapon, a clear ray raises it again.
    auto checkObstacle = [&](Transform* from, float distance) {
        // Stored before the null test, so both fields show the latest request even when there is
        // no ray origin. Without an origin surfaceDetected stays as it was.
        currentCollisionRayPositionTransform = from;
        currentCollisionRayDistance = distance;
        if (!from) return;
        engine::RaycastHit rayHit;
        // Triggers are reported by this ray too. When the hit is a trigger neither branch acts: a
        // raised weapon is not lowered and a lowered one is not raised. Only a ray that hits
        // nothing raises it again.
        const bool found = engine::Physics::raycast(from->position(), from->forward(), rayHit,
                                                    distance, layer.value,
                                                    engine::QueryTriggerInteraction::Collide);
        if (found) {
            const Collider* collider = rayHit.collider.get();
            if (collider && !collider->isTrigger() && !surfaceDetected)
                walkOrSurfaceCollision(true);
        } else if (surfaceDetected) {
            walkOrSurfaceCollision(false);
        }
    };
    const bool carriedThird = firearm->carryingWeaponInThirdPerson;
    const bool carriedFirst = firearm->carryingWeaponInFirstPerson;
    const bool onGround = controller && controller->isPlayerOnGround();
    // The jump check (jump start once off the ground, landing once on it).
    auto jumpCheck = [&] {
        // The switch is read from the first-person record even under full-body awareness, where
        // setJumpStatetWeaponPosition then takes the poses and speeds from the third-person
        // record.
        if (!firstPersonWeaponInfo.useJumpPositions || !controller) return;
        if (playerOnJumpStart && !onGround && !weaponInJumpStart) {
            setJumpStatetWeaponPosition(true, false);
            // Clearing the request makes it good for one pose change; a request made while the
            // character is still on the ground waits here until it has left it.
            playerOnJumpStart = false;
        }
        if (playerOnJumpEnd && onGround && !weaponInJumpEnd) {
            setJumpStatetWeaponPosition(false, true);
            playerOnJumpEnd = false;
        }
    };
    auto crouchCheck = [&] {
        // crouchingActive is the weapon's side of the comparison and the controller's crouch the
        // character's. The setter brings them together, so the check stays quiet until one of them
        // changes again.
        if (!firstPersonWeaponInfo.useCrouchPosition || !controller) return;
        if (crouchingActive && !controller->isCrouching())
            setCrouchStatetWeaponPosition(false);
        else if (!crouchingActive && controller->isCrouching())
            setCrouchStatetWeaponPosition(true);
    };
    if (!managerInFirstPerson()) {
        const IKWeaponInfo& third = thirdPersonWeaponInfo;
        const IKWeaponInfo& record = fullBody ? firstPersonWeaponInfo : third;
        // The two modes want the ray at different times. Under full-body awareness a carried
        // weapon is enough, unless the record limits the check to aiming; in plain third person
        // the weapon must be aimed.
        const bool wanted = fullBody ? record.checkSurfaceCollision && carriedThird &&
                                           (!record.checkSurfaceOnlyOnAiming || aiming)
                                     : record.checkSurfaceCollision && firearm->aimingInThirdPerson;
        const bool reloadingByAnimation = manager->isReloadingWithAnimationActive();
        // While one of these conditions holds the ray back, surfaceDetected keeps its last value,
        // so a weapon lowered before a reload stays marked as lowered until the ray runs again.
        if (wanted && !manager->ignoreCheckSurfaceCollisionThirdPerson && !meleeAtacking &&
            !aimingWeaponInProcess && !actionActive && !reloadingByAnimation && sinceShot) {
            const dualWeaponInfo* hand = activeDualRecord(third);
            // The distance comes from the hand record whenever there is one, even if the ray's
            // origin had to fall back to the shared one. Both are third-person values, also under
            // full-body awareness.
            checkObstacle(activePose(hand, &dualWeaponInfo::surfaceCollisionRayPosition,
                                     third.surfaceCollisionRayPosition),
                          hand ? hand->collisionRayDistance : third.collisionRayDistance);
        }
        const bool useRun = fullBody ? useRunPositionFBA : useRunPositionThirdPerson;
        if (useRun && carriedThird && !moving && !aiming && !actionActive && !meleeAtacking &&
            !reloadingByAnimation && !checkIfDeactivateIKIfNotAimingActive() &&
            now > manager->lastTimeFired + timeToCheckRunPosition) {
            // In plain third person moving at all counts as a run, so walking takes the run pose
            // too. An obstacle the character has to avoid ends it.
            bool run = controller && controller->isPlayerMoving(0.1f) &&
                       !controller->isObstacleToAvoidMovementFound();
            // Full-body awareness asks for a real run on top. The controller may be null here, but
            // run is then already false and the call is skipped.
            if (fullBody) run = run && controller->isPlayerRunning();
            if (run != weaponInRunPosition) walkOrRunWeaponPosition(run);
        }
        // Full-body awareness follows the body's crouch and jumps; the plain third-person
        // weapon stays in its hands' poses.
        if (fullBody && carriedThird && !moving && !meleeAtacking && !aiming && !actionActive &&
            !IKPausedOnHandsActive) {
            crouchCheck();
            jumpCheck();
        }
    } else if (carriedFirst && !moving && !meleeAtacking && !aiming) {
        const IKWeaponInfo& record = firstPersonWeaponInfo;
        if (!weaponInRunPosition && record.checkSurfaceCollision &&
            !manager->ignoreCheckSurfaceCollisionFirstPerson && sinceShot) {
            // In the carry-low mode the weapon goes down without a ray. Once the mode is switched
            // off, surfaceDetected is still set, so the next clear ray raises the weapon again.
            if (manager->carryWeaponInLowerPositionActive) {
                if (!surfaceDetected) walkOrSurfaceCollision(true);
            } else {
                const dualWeaponInfo* hand = activeDualRecord(record);
                checkObstacle(activePose(hand, &dualWeaponInfo::surfaceCollisionRayPosition,
                                         record.surfaceCollisionRayPosition),
                              hand ? hand->collisionRayDistance : record.collisionRayDistance);
            }
        }
        if (!manager->weaponsAreMoving()) {
            if (useRunPositionFirstPerson && sinceShot && !jumpingOnProcess && !meleeAtacking &&
                controller) {
                // Ground contact is part of the condition, so running off a ledge ends the run
                // pose. During a jump jumpingOnProcess skips the whole check and the jump poses
                // are left alone.
                const bool run =
                    controller->isPlayerMoving(0.1f) && controller->isPlayerRunning() && onGround;
                if (run != weaponInRunPosition) walkOrRunWeaponPosition(run);
            }
            // The running state for the field of view is followed apart from the pose and without
            // a ground test, so it holds through the air. The manager is told only when the state
            // differs from playerRunning.
            if (useNewFovOnRunFirstPerson && sinceShot && controller) {
                const bool run = controller->isPlayerMoving(0.1f) && controller->isPlayerRunning();
                if (run && !playerRunning)
                    manager->setPlayerRunningState(true, this);
                else if (!run && playerRunning)
                    manager->setPlayerRunningState(false, this);
            }
            jumpCheck();
            crouchCheck();
        }
    }
}

// A detected obstacle blocks the shot in two cases: under full-body awareness if the first-person
// record says so, and while aiming in third person if the third-person record says so. In the
// remaining cases, such as plain first person, the weapon can fire although it is lowered.
bool IKWeaponSystem::weaponCanFire() const {
    if (!surfaceDetected) return true;
    if (fullBodyAwarenessActive) return !firstPersonWeaponInfo.avoidShootOnSurfaceDetected;
    const bool aimingInThirdPerson =
        weaponSystemManager && weaponSystemManager->isAimingInThirdPerson();
    return !(aimingInThirdPerson && thirdPersonWeaponInfo.avoidShootOnSurfaceDetected);
}

void IKWeaponSystem::walkOrSurfaceCollision(bool state) {
    if (!currentWeapon) return;
    // Set before anything else because the offset choice and the cursor call further down read the
    // member and not the parameter.
    surfaceDetected = state;
    const bool firstPerson = managerInFirstPerson();
    float speed;
    Transform* pose;
    if (!firstPerson) {
        const IKWeaponInfo& record = thirdPersonWeaponInfo;
        const dualWeaponInfo* hand = activeDualRecord(record);
        speed = record.collisionMovementSpeed;
        if (state) {
            pose = activePose(hand, &dualWeaponInfo::surfaceCollisionPosition,
                              record.surfaceCollisionPosition);
            checkIfAddFBAObstaclePositionOffset();
        } else {
            pose = activePose(hand, &dualWeaponInfo::aimPosition, record.aimPosition);
            checkIfAddFBAAimPositionOffset();
        }
        currentCollisionPositionTransform = pose;
    } else {
        const IKWeaponInfo& record = firstPersonWeaponInfo;
        const dualWeaponInfo* hand = activeDualRecord(record);
        speed = record.collisionMovementSpeed;
        const playerWeaponsManager* manager = weaponsManager.get();
        // The record's own lowerWeaponPosition opens this choice. A hand pose alone is not enough;
        // the obstacle pose is then used for the carry-low mode as well.
        if (state)
            pose = record.lowerWeaponPosition && manager && manager->carryWeaponInLowerPositionActive
                       ? activePose(hand, &dualWeaponInfo::lowerWeaponPosition,
                                    record.lowerWeaponPosition)
                       : activePose(hand, &dualWeaponInfo::surfaceCollisionPosition,
                                    record.surfaceCollisionPosition);
        else
            pose = crouchingActive
                       ? activePose(hand, &dualWeaponInfo::crouchPosition, record.crouchPosition)
                       : activePose(hand, &dualWeaponInfo::walkPosition, record.walkPosition);
        // A weapon without a crouch pose carries on in its walk pose.
        if (!pose) pose = activePose(hand, &dualWeaponInfo::walkPosition, record.walkPosition);
    }
    // takePose overwrites both targets, so it has to come before the offset step. With no pose at
    // all the previous target stays and the weapon moves toward that.
    takePose(pose);
    if (!firstPerson) {
        // The offsets of the other situations are refreshed only for the target chosen here.
        if (!surfaceDetected) {
            if (characterCrouching())
                checkIfAddFBACrouchPositionOffset();
            else if (!aiming)
                checkIfAddFBAWalkPositionOffset();
        }
        // The first match wins. A weapon raised while the character both crouches and aims gets
        // the crouch offset, although its base pose is the aim pose.
        applyCurrentFBAOffset(surfaceDetected        ? FBASituation::Obstacle
                              : characterCrouching() ? FBASituation::Crouch
                              : aiming               ? FBASituation::Aim
                                                     : FBASituation::Walk);
    }
    setWeaponRegularCursorState(firstPerson);
    // A lowered single weapon takes the body's extra aim turn off; raised again, back on.
    if (!firstPerson && !isUsingDualWeapon())
        if (playerWeaponsManager* manager = weaponsManager.get())
            manager->checkSetExtraRotationCoroutine(!state);
    // The old task has to stop first: two running moves would both write the weapon's local
    // position and rotation on the same frames.
    stopWeaponMovement();
    weaponMovement = startTask(moveToTargetTask(speed));
}

// Asking for the state already held does nothing. The crouch and jump setters clear
// weaponInRunPosition, so a character still running afterwards differs from the flag again and the
// update brings the run pose back.
void IKWeaponSystem::walkOrRunWeaponPosition(bool state) {
    if (!currentWeapon || state == weaponInRunPosition) return;
    weaponInRunPosition = state;
    // The run pose replaces the lowered one, and with the flag cleared weaponCanFire no longer
    // sees an obstacle. If the ray still hits one when it next runs, the weapon is lowered anew.
    surfaceDetected = false;
    meleeAtacking = false;
    const bool firstPerson = managerInFirstPerson();
    const IKWeaponInfo& record = firstPerson ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    const dualWeaponInfo* hand = activeDualRecord(record);
    Transform* pose;
    if (state) {
        pose = activePose(hand, &dualWeaponInfo::runPosition, record.runPosition);
        if (!firstPerson) checkIfAddFBARunPositionOffset();
    } else {
        pose = firstPerson && crouchingActive
                   ? activePose(hand, &dualWeaponInfo::crouchPosition, record.crouchPosition)
                   : activePose(hand, &dualWeaponInfo::walkPosition, record.walkPosition);
        if (!pose) pose = activePose(hand, &dualWeaponInfo::walkPosition, record.walkPosition);
        if (!firstPerson) {
            // Both are refreshed because the situation chosen below may be either one, depending
            // on whether the character crouches.
            checkIfAddFBAWalkPositionOffset();
            checkIfAddFBACrouchPositionOffset();
        }
    }
    currentWalkOrRunPositionTransform = pose;
    if (!takePose(pose)) {
        // Without a pose the weapon goes to the origin of its parent instead of keeping the last
        // target, which would leave it in the pose it is meant to leave.
        weaponPositionTarget = Vector3::zero();
        weaponRotationTarget = Quaternion::identity();
    }
    if (!firstPerson)
        applyCurrentFBAOffset(weaponInRunPosition    ? FBASituation::Run
                              : characterCrouching() ? FBASituation::Crouch
                                                     : FBASituation::Walk);
    checkCursorState(firstPerson);
    stopWeaponMovement();
    if (firstPerson && useWeaponAnimatorFirstPerson) {
        // The animator plays the run or the walk; it moves the weapon only with its extra
        // walk and run movement.
        checkRunAnimatorState(state);
        // The pose movement was stopped above, before this branch can return, so no task competes
        // with the animator for the weapon. The early return also leaves crouchingActive
        // untouched.
        checkWalkAnimatorState(!state);
        weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get();
        if (animator && !animator->useWalkRunExtraMovement) return;
    }
    // With the flag down crouchCheck sees a character still crouching as a new crouch and moves
    // the weapon itself. That is why no move starts below in that case, unless crouching is
    // ignored for this weapon.
    crouchingActive = false;
    if (ignoreCrouchWhileWeaponActive || !characterCrouching())
        weaponMovement = startTask(moveToTargetTask(record.runMovementSpeed));
}

void IKWeaponSystem::setCrouchStatetWeaponPosition(bool state) {
    if (!currentWeapon) return;
    // The crouch is recorded even when the method returns early for an obstacle. In first person
    // walkOrSurfaceCollision reads it when the weapon is raised and goes straight to the crouch
    // pose.
    crouchingActive = state;
    setLastTimeMoved();
    meleeAtacking = false;
    weaponInRunPosition = false;
    const bool firstPerson = managerInFirstPerson();
    const IKWeaponInfo& record = currentViewRecord();
    const dualWeaponInfo* hand = activeDualRecord(record);
    Transform* pose = state ? activePose(hand, &dualWeaponInfo::crouchPosition, record.crouchPosition)
                            : activePose(hand, &dualWeaponInfo::walkPosition, record.walkPosition);
    if (!state && !firstPerson) checkIfAddFBAWalkPositionOffset();
    currentCrouchPositionTransform = pose;
    if (surfaceDetected) return;
    // Without a pose the offsets are left alone too, and the move below heads for the target that
    // was already set.
    if (takePose(pose)) {
        checkIfAddFBACrouchPositionOffset();
        checkIfAddFBAWalkPositionOffset();
        applyCurrentFBAOffset(crouchingActive ? FBASituation::Crouch : FBASituation::Walk);
    }
    stopWeaponMovement();
    weaponMovement = startTask(moveToTargetTask(record.crouchMovementSpeed));
}

// Call it with exactly one of the two set. isJumpStart alone picks the pose, the speed and the
// task; isJumpEnd only feeds its flag.
void IKWeaponSystem::setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd) {
    if (!currentWeapon) return;
    meleeAtacking = false;
    weaponInRunPosition = false;
    const bool firstPerson = managerInFirstPerson();
    const IKWeaponInfo& record = currentViewRecord();
    const float speed = isJumpStart ? record.jumpStartMovementSpeed : record.jumpEndtMovementSpeed;
    // Each phase clears the other's flag, which lets jumpCheck accept the other phase next: a
    // start is refused while weaponInJumpStart is set, a landing while weaponInJumpEnd is.
    weaponInJumpStart = isJumpStart;
    weaponInJumpEnd = isJumpEnd;
    // Keeps the first-person run check from pulling the weapon out of the jump poses. landingTask
    // clears it after the landing delay.
    jumpingOnProcess = true;
    const dualWeaponInfo* hand = activeDualRecord(record);
    Transform* pose =
        isJumpStart ? activePose(hand, &dualWeaponInfo::jumpStartPosition, record.jumpStartPosition)
                    : activePose(hand, &dualWeaponInfo::jumpEndPosition, record.jumpEndPosition);
    if (!firstPerson) {
        if (isJumpStart)
            checkIfAddFBAJumpStartPositionOffset();
        else
            checkIfAddFBAJumpEndPositionOffset();
    }
    currentJumpPositionTransform = pose;
    if (takePose(pose))
        applyCurrentFBAOffset(weaponInJumpStart ? FBASituation::JumpStart : FBASituation::JumpEnd);
    stopWeaponMovement();
    // The jump start ends in its pose and holds it. Only the landing goes on by itself to the walk
    // or crouch pose.
    weaponMovement = startTask(isJumpStart ? moveToTargetTask(speed)
                                           : landingTask(speed, record.delayAtJumpEnd));
}

engine::Task IKWeaponSystem::landingTask(float speed, float delay) {
    co_await moveToTargetTask(speed);
    co_await engine::waitForSeconds(delay);
    // The record, the hand and the crouch are read after the delay, so a change of view or stance
    // during the landing counts for the return.
    const IKWeaponInfo& record = currentViewRecord();
    const dualWeaponInfo* hand = activeDualRecord(record);
    Transform* walk = activePose(hand, &dualWeaponInfo::walkPosition, record.walkPosition);
    Transform* pose = walk;
    if (managerInFirstPerson()) {
        // First person goes back to the crouch pose if there is one. In third person the base pose
        // stays the walk pose and a crouch changes only the offset situation.
        if (crouchingActive)
            if (Transform* crouch =
                    activePose(hand, &dualWeaponInfo::crouchPosition, record.crouchPosition))
                pose = crouch;
    } else {
        if (crouchingActive)
            checkIfAddFBACrouchPositionOffset();
        else
            checkIfAddFBAWalkPositionOffset();
        checkIfAddFBAJumpEndPositionOffset();
    }
    currentJumpPositionTransform = pose;
    if (takePose(pose))
        applyCurrentFBAOffset(crouchingActive ? FBASituation::Crouch : FBASituation::Walk);
    stopWeaponMovement();
    // Both flags drop before the return move begins, so the run check may take over while the
    // weapon is still on its way back.
    weaponInJumpEnd = false;
    jumpingOnProcess = false;
    weaponMovement = startTask(moveToTargetTask(record.resetJumpMovementSped));
}

// Reads surfaceDetected, so the caller has to update that first. If the record does not hide the
// cursor, neither cursorHidden nor the manager is touched.
void IKWeaponSystem::setWeaponRegularCursorState(bool firstPersonActive) {
    const IKWeaponInfo& record = firstPersonActive ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    if (!record.hideCursorOnCollision) return;
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager) return;
    cursorHidden = surfaceDetected;
    manager->enableOrDisableWeaponCursorUnableToShoot(surfaceDetected);
}

// The manager's argument is the reverse of the flag: in the run pose cursorHidden is true and
// false is passed to switch the general cursor off.
void IKWeaponSystem::checkCursorState(bool firstPersonActive) {
    const IKWeaponInfo& record = firstPersonActive ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    if (!record.hideCursorOnRun) return;
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager) return;
    cursorHidden = weaponInRunPosition;
    manager->enableOrDisableGeneralWeaponCursor(!weaponInRunPosition);
}

// Each amount is a range from x to y, so (1, 2) gives a value between 1 and 2. Full-body awareness
// uses the first-person amounts, unlike the pose code, which treats it as third person.
void IKWeaponSystem::setShotCameraNoise() {
    if (!useShotCameraNoise) return;
    playerWeaponsManager* manager = weaponsManager.get();
    playerCamera* camera = manager ? manager->getPlayerCamera() : nullptr;
    if (!camera) return;
    const bool firstPerson = manager->firstPersonActive || manager->fullBodyAwarenessActive;
    const Vector2 v = firstPerson ? verticalShotCameraNoiseAmountFirstPerson
                                  : verticalShotCameraNoiseAmountThirdPerson;
    const Vector2 h = firstPerson ? horizontalShotCameraNoiseAmountFirstPerson
                                  : horizontalShotCameraNoiseAmountThirdPerson;
    const float vertical = engine::Random::range(v.x, v.y);
    const float horizontal = engine::Random::range(h.x, h.y);
    // With both draws at zero the camera gets no call at all. Otherwise the horizontal value goes
    // first in the vector, although the vertical one is drawn first.
    if (vertical == 0 && horizontal == 0) return;
    if (useShotCameraNoiseDuration)
        camera->setShotCameraNoiseWithDuration(Vector2(horizontal, vertical),
                                               shotCameraNoiseDuration);
    else
        camera->setShotCameraNoise(Vector2(horizontal, vertical));
}
