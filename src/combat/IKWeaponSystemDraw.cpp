// Drawing and holstering in third person: the weapon travels along its keep path between the
// holster pose and the walk pose, one approach step per waypoint.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"

// Approaches a local pose: each frame t grows by the frame time over the duration and the weapon
// blends toward the target; the step ends close to the target (0.2 degrees, 0.01 m) or once the
// duration plus one second has passed.
engine::Task IKWeaponSystem::approach(Vector3 position, Quaternion rotation, float duration) {
    // The duration comes from the caller and the pose is local, so the weapon must already hang
    // under the parent that the pose is relative to. The task ends without a final snap: up to
    // 0.01 m or 0.2 degrees may remain, or more if the time limit ended it.
    Transform& weapon = weaponTransformRef();
    weaponPositionTarget = position;
    weaponRotationTarget = rotation;
    // A weapon that already stands on its waypoint gives a duration of 0, which would divide by
    // zero below.
    const float d = std::max(duration, 0.0001f);
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        t += dt / d;
        // Each blend starts from where the weapon is now, not from a stored start, so the shares
        // add up. With a duration of 1 s and frames of 0.1 s, the first frame covers 10% of the
        // way and the second 20% of the remaining 90%, 28% in all.
        weapon.setLocalPosition(Vector3::slerp(weapon.localPosition(), position, t));
        weapon.setLocalRotation(Quaternion::slerp(weapon.localRotation(), rotation, t));
        elapsed += dt;
        const bool arrived = Quaternion::angle(weapon.localRotation(), rotation) < 0.2f &&
                             Vector3::distance(weapon.localPosition(), position) < 0.01f;
        // Leaving before the wait lets the next waypoint of a path begin in the same frame. A step
        // of 0.5 s gives up after 1.5 s.
        if (arrived || elapsed > d + 1) break;
        co_await engine::nextFrame();
    }
}

// Null when no manager holds the weapon or the manager's object has no IKSystem, so callers have
// to test the result.
IKSystem* IKWeaponSystem::characterIK() const {
    const playerWeaponsManager* manager = weaponsManager.get();
    return manager ? manager->sceneObject().getComponent<IKSystem>() : nullptr;
}

// Hands the third-person record to the character's IK, or takes it back. Release happens only
// while the IK still points at this very record, so holstering one weapon leaves the hands on
// another that has been drawn since.
void IKWeaponSystem::placeHandsOnWeapon(bool state) {
    IKSystem* ik = characterIK();
    if (!ik) return;
    if (state)
        ik->quickDrawWeaponState(&thirdPersonWeaponInfo);
    else if (ik->IKWeaponsSettings == &thirdPersonWeaponInfo && ik->isUsingWeapons()) {
        for (IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo) {
            ik->setIKHandTargetValue(&hand, 0);
            hand.elbowInfo.targetValue = 0;
            hand.handInPositionToAim = false;
        }
        ik->quickKeepWeaponState();
    }
}

// Draw, aim, run, crouch and jump moves share this one task handle, so starting one means ending
// the one before. A stopped task doesn't reach its closing lines, which is why callers such as the
// quick draw set moving and carryingWeapon themselves.
void IKWeaponSystem::stopWeaponMovement() {
    stopTask(weaponMovement);
    weaponOnRecoil = false;
}

void IKWeaponSystem::setWeaponTransformParent(Transform* newParent) {
    weaponTransformRef().setParent(newParent, true);
}

// Here carrying is the state asked for, and carryingWeapon is the state reached, which the task
// sets at its end. A holster asked for halfway through a draw finds carryingWeapon false but
// moving true, and so still runs.
void IKWeaponSystem::drawOrKeepWeaponThirdPerson(bool state) {
    carrying = state;
    if (state) {
        stopWeaponMovement();
        weaponMovement = startTask(drawOrKeepWeaponTask(true));
    } else if (carryingWeapon || moving) {
        // Cleared before the task starts, because the task skips the return to the holster while
        // aiming is set.
        aiming = false;
        stopWeaponMovement();
        weaponMovement = startTask(drawOrKeepWeaponTask(false));
    } else {
        stopWeaponMovement();
    }
    setLastTimeMoved();
}

engine::Task IKWeaponSystem::drawOrKeepWeaponTask(bool drawing) {
    moving = true;
    const IKWeaponInfo& info = thirdPersonWeaponInfo;
    Transform& weapon = weaponTransformRef();
    // The hands let go as the weapon leaves them and take hold once it is drawn.
    if (!drawing) placeHandsOnWeapon(false);
    if (drawing) {
        // The waypoints' local poses are copied into the weapon's local pose, so the weapon takes
        // its drawn parent before the first step.
        if (drawnParent) setWeaponTransformParent(drawnParent.get());
        if (weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(true);
    }
    // One of a pair travels along its hand's path to its hand's poses where it has them.
    const dualWeaponInfo* hand = currentDualWeaponInfo();
    // A copy, because holstering reverses it. Reversing the record's own list would turn the next
    // draw around.
    std::vector<Ref<Transform>> path =
        hand && !hand->keepPath.empty() ? hand->keepPath : info.keepPath;
    Transform* walkPose =
        hand && hand->walkPosition ? hand->walkPosition.get() : info.walkPosition.get();
    Transform* keepPose =
        hand && hand->keepPosition ? hand->keepPosition.get() : info.keepPosition.get();
    if (!drawing) std::reverse(path.begin(), path.end());
    const float speed = std::max(info.drawWeaponMovementSpeed, 0.0001f);
    for (const Ref<Transform>& waypoint : path) {
        if (!waypoint) continue;
        // Measured from wherever the weapon stands when the step begins: 0.5 m at speed 2 takes
        // 0.25 s.
        const float duration = Vector3::distance(weapon.position(), waypoint->position()) / speed;
        co_await approach(waypoint->localPosition(), waypoint->localRotation(), duration);
    }
    if (drawing) {
        // The walk pose ends the draw.
        if (Transform* walk = walkPose) {
            const float duration = Vector3::distance(weapon.position(), walk->position()) / speed;
            co_await approach(walk->localPosition(), walk->localRotation(), duration);
        }
    } else if (!aiming) {
        // The parent changes after the reversed path and before the keep pose, since the path was
        // travelled under the drawn parent and the last step writes local values under the
        // holster.
        if (holsterParent) setWeaponTransformParent(holsterParent.get());
        if (Transform* keep = keepPose) {
            const float duration = Vector3::distance(weapon.position(), keep->position()) / speed;
            co_await approach(keep->localPosition(), keep->localRotation(), duration);
        }
    }
    moving = false;
    carryingWeapon = carrying;
    if (drawing) placeHandsOnWeapon(true);
    // The mesh is hidden last, so the whole way to the holster stays visible.
    if (!carryingWeapon && hideWeaponIfKeptInThirdPerson && weaponSystemManager)
        weaponSystemManager->enableOrDisableWeaponMesh(false);
    setLastTimeMoved();
}

// Reaches the end state of a draw within one call. The running move is stopped first, or its next
// frame would pull the weapon off the walk pose again.
void IKWeaponSystem::quickDrawWeaponThirdPerson() {
    stopWeaponMovement();
    carrying = true;
    Transform& weapon = weaponTransformRef();
    if (drawnParent) setWeaponTransformParent(drawnParent.get());
    Transform* walk = thirdPersonWeaponInfo.walkPosition.get();
    if (const dualWeaponInfo* hand = currentDualWeaponInfo(); hand && hand->walkPosition)
        walk = hand->walkPosition.get();
    if (walk) {
        weapon.setLocalPosition(walk->localPosition());
        weapon.setLocalRotation(walk->localRotation());
    }
    if (weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(true);
    moving = false;
    carryingWeapon = true;
    placeHandsOnWeapon(true);
    setLastTimeMoved();
}

void IKWeaponSystem::quickKeepWeaponThirdPerson() {
    stopWeaponMovement();
    placeHandsOnWeapon(false);
    carrying = false;
    aiming = false;
    Transform& weapon = weaponTransformRef();
    if (holsterParent) setWeaponTransformParent(holsterParent.get());
    if (Transform* keep = thirdPersonWeaponInfo.keepPosition.get()) {
        weapon.setLocalPosition(keep->localPosition());
        weapon.setLocalRotation(keep->localRotation());
    }
    if (hideWeaponIfKeptInThirdPerson && weaponSystemManager)
        weaponSystemManager->enableOrDisableWeaponMesh(false);
    moving = false;
    carryingWeapon = false;
    setLastTimeMoved();
}

void IKWeaponSystem::aimOrDrawWeaponThirdPerson(bool state) {
    aiming = state;
    // An aim change ends the obstacle, run and melee poses.
    if (surfaceDetected) {
        surfaceDetected = false;
        // Has to follow the clearing of surfaceDetected, because the call passes that flag on to
        // the manager.
        setWeaponRegularCursorState(isPlayerCameraFirstPersonActive());
    }
    weaponInRunPosition = false;
    playerRunning = false;
    cursorHidden = false;
    meleeAtacking = false;
    Transform* pose =
        state ? thirdPersonWeaponInfo.aimPosition.get() : thirdPersonWeaponInfo.walkPosition.get();
    // One of a pair (or a one-hand grip) takes the poses of its hand where it has them.
    if (const dualWeaponInfo* hand = currentDualWeaponInfo())
        if (Transform* handPose = state ? hand->aimPosition.get() : hand->walkPosition.get())
            pose = handPose;
    stopWeaponMovement();
    if (pose) weaponMovement = startTask(moveToPoseTask(pose));
    setLastTimeMoved();
}

// While aimingWeaponInProcess is set, the third-person obstacle check in updateWeaponState holds
// off, so the weapon isn't lowered halfway into its aim pose.
engine::Task IKWeaponSystem::moveToPoseTask(Ref<Transform> pose) {
    aimingWeaponInProcess = true;
    if (Transform* target = pose.get()) {
        const float speed = std::max(thirdPersonWeaponInfo.drawWeaponMovementSpeed, 0.0001f);
        const float duration =
            Vector3::distance(weaponTransformRef().position(), target->position()) / speed;
        co_await approach(target->localPosition(), target->localRotation(), duration);
    }
    aimingWeaponInProcess = false;
}
