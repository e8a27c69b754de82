// First-person drawing, holstering and aiming: the weapon is a view model in front of the camera
// that moves between the poses of its first-person record, with the first-person arms shown
// while it is drawn.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponSystem.h"
#include "src/combat/weaponAnimatorSystem.h"

// Without a keep pose the weapon stays where it is.
void IKWeaponSystem::resetWeaponPositionInFirstPerson() {
    Transform* keep = firstPersonWeaponInfo.keepPosition.get();
    if (!keep) return;
    Transform& weapon = weaponTransformRef();
    weapon.setLocalPosition(keep->localPosition());
    weapon.setLocalRotation(keep->localRotation());
}

void IKWeaponSystem::drawOrKeepWeaponFirstPerson(bool state) {
    // The weapon jumps to the keep pose only when it starts from rest. A draw that interrupts a
    // holster finds moving set and goes on from the pose reached so far.
    if (!carryingWeapon && !moving && state) resetWeaponPositionInFirstPerson();
    carrying = state;
    if (state) {
        setWeaponParent(true);
        if (drawnParent) setWeaponTransformParent(drawnParent.get());
    } else {
        // The end of firstPersonDrawTask puts the weapon away only if both aiming and carrying are
        // false.
        aiming = false;
    }
    stopWeaponMovement();
    weaponMovement = startTask(firstPersonDrawTask(state));
    setLastTimeMoved();
    setPlayerControllerMovementValues();
}

// Moves the view model to its walk, crouch or keep pose, by animator or by approach, and then
// settles the flags. As moving stays set throughout, updateWeaponState starts no pose change that
// would stop this task before its closing lines.
engine::Task IKWeaponSystem::firstPersonDrawTask(bool drawing) {
    moving = true;
    const IKWeaponInfo& info = firstPersonWeaponInfo;
    Transform* pose = nullptr;
    if (drawing) {
        if (weaponSystemManager) {
            // Mesh and arms appear before the movement on a draw and disappear after it on a
            // holster, so both are seen in motion.
            weaponSystemManager->enableOrDisableWeaponMesh(true);
            weaponSystemManager->changeHUDPosition(false);
        }
        enableOrDisableFirstPersonArms(true);
        pose = crouchingActive && info.crouchPosition ? info.crouchPosition.get()
                                                      : info.walkPosition.get();
    } else {
        pose = info.keepPosition.get();
    }
    // Without a pose the target is the parent's origin with no rotation.
    const Vector3 position = pose ? pose->localPosition() : Vector3::zero();
    const Quaternion rotation = pose ? pose->localRotation() : Quaternion::identity();
    weaponAnimatorSystem* animator =
        useWeaponAnimatorFirstPerson ? mainWeaponAnimatorSystem.get() : nullptr;
    if (animator) {
        // The animator plays the draw or holster; the weapon only takes its pose.
        Transform& weapon = weaponTransformRef();
        // A draw sets the pose before the wait, so the animation plays in place. A holster sets it
        // after the wait, or the weapon would jump to its keep pose while the animation still
        // runs.
        if (drawing) {
            animator->setDrawState(true);
            weapon.setLocalPosition(position);
            weapon.setLocalRotation(rotation);
            co_await engine::waitForSeconds(animator->getDrawDuration());
        } else {
            animator->setHolsterState(true);
            co_await engine::waitForSeconds(animator->getHolsterDuration());
            weapon.setLocalPosition(position);
            weapon.setLocalRotation(rotation);
            animator->setWeaponInFirstPersonStateActiveState(false);
        }
    } else {
        // Holstering takes twice as long over the same distance.
        const float speed = std::max(info.drawWeaponMovementSpeed, 0.0001f) * (drawing ? 1 : 0.5f);
        // Without a pose the distance is 0, and approach replaces the zero duration with its own
        // minimum. With a pose 1 m away and a speed of 4, a draw takes 0.25 s and a holster 0.5 s.
        const Vector3 worldTarget = pose ? pose->position() : weaponTransformRef().position();
        const float duration =
            Vector3::distance(weaponTransformRef().position(), worldTarget) / speed;
        co_await approach(position, rotation, duration);
    }
    if (!aiming && !carrying) {
        if (holsterParent) setWeaponTransformParent(holsterParent.get());
        // Local values count from the parent, which may just have changed, so the keep pose is
        // written once more.
        resetWeaponPositionInFirstPerson();
        if (weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(false);
        enableOrDisableFirstPersonArms(false);
    }
    moving = false;
    carryingWeapon = carrying;
    if (!carryingWeapon) setWeaponParent(false);
}

// Aiming may cut a draw short. The stopped draw can't set its closing flags any more, so moving
// and carryingWeapon get their final values here.
void IKWeaponSystem::aimOrDrawWeaponFirstPerson(bool state) {
    aiming = state;
    moving = false;
    carryingWeapon = true;
    const IKWeaponInfo& info = firstPersonWeaponInfo;
    Transform* pose = nullptr;
    if (state)
        pose = info.aimPosition.get();
    else
        pose = crouchingActive && info.crouchPosition ? info.crouchPosition.get()
                                                      : info.walkPosition.get();
    if (pose) {
        // Stored before the task starts, because firstPersonAimTask reads its goal from these
        // members.
        weaponPositionTarget = pose->localPosition();
        weaponRotationTarget = pose->localRotation();
    }
    stopWeaponMovement();
    weaponAnimatorSystem* animator =
        useWeaponAnimatorFirstPerson ? mainWeaponAnimatorSystem.get() : nullptr;
    if (animator) animator->setAimState(aiming);
    // An animator without its extra aim movement moves the weapon itself.
    if (pose && (!animator || animator->useAimExtraMovement))
        weaponMovement = startTask(firstPersonAimTask());
    setLastTimeMoved();
    setCurrentSwayInfo(true);
    setPlayerControllerMovementValues();
    if (state) resetWeaponSwayValues();
}

// Blends from a fixed start pose, so the motion is even and ends exactly on the target, unlike
// approach. The speed is the share of the way covered per second: at 4 the aim takes 0.25 s,
// whatever the distance.
engine::Task IKWeaponSystem::firstPersonAimTask() {
    aimingWeaponInProcess = true;
    Transform& weapon = weaponTransformRef();
    const Vector3 startPosition = weapon.localPosition();
    const Quaternion startRotation = weapon.localRotation();
    // Without a speed the pose is taken at once rather than never reached.
    const float speed = firstPersonWeaponInfo.aimMovementSpeed;
    float t = speed > 0 ? 0 : 1;
    if (t >= 1) {
        weapon.setLocalPosition(weaponPositionTarget);
        weapon.setLocalRotation(weaponRotationTarget);
    }
    while (t < 1) {
        // The cap keeps the last step from overshooting. At speed 5 and frames of 0.016 s, t grows
        // by 0.08, and the thirteenth step is cut from 1.04 to 1.
        t = std::min(t + engine::Time::deltaTime() * speed, 1.0f);
        weapon.setLocalPosition(Vector3::lerp(startPosition, weaponPositionTarget, t));
        weapon.setLocalRotation(Quaternion::slerp(startRotation, weaponRotationTarget, t));
        co_await engine::nextFrame();
    }
    aimingWeaponInProcess = false;
}

// Puts the weapon away within one call, for cases that can't wait for the holster task.
void IKWeaponSystem::quickKeepWeaponFirstPerson() {
    aiming = carrying = moving = false;
    // The aim task is stopped below and won't clear this flag itself.
    aimingWeaponInProcess = false;
    if (weaponSystemManager && weaponSystemManager->isWeaponReloading())
        weaponSystemManager->cancelReloadIfActive();
    if (holsterParent) setWeaponTransformParent(holsterParent.get());
    resetWeaponPositionInFirstPerson();
    if (weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(false);
    enableOrDisableFirstPersonArms(false);
    carryingWeapon = false;
    stopWeaponMovement();
    setPlayerControllerMovementValues();
}

// The mesh has its own task handle, so it can shift inside the weapon while the weapon itself
// moves. A null reference just ends the running shift and leaves the mesh where it got to.
void IKWeaponSystem::setWeaponMeshPositionRotation(Transform* referenceTransform) {
    stopSetWeaponMeshPositionRotation();
    if (referenceTransform) weaponMeshMovement = startTask(weaponMeshMoveTask(referenceTransform));
}

void IKWeaponSystem::stopSetWeaponMeshPositionRotation() {
    stopTask(weaponMeshMovement);
}

engine::Task IKWeaponSystem::weaponMeshMoveTask(Ref<Transform> reference) {
    playerWeaponSystem* firearm = weaponSystemManager.get();
    SceneObject* meshObject = firearm ? firearm->weaponSettings.weaponMesh.get() : nullptr;
    if (!meshObject || !reference) co_return;
    Transform& mesh = meshObject->transform();
    // Read once at the start, so later movement of the reference isn't followed.
    const Vector3 position = reference->localPosition();
    const Quaternion rotation = reference->localRotation();
    // This is the mesh's distance from the weapon's own transform, not from the target. At speed
    // 2, a mesh 0.2 m away gets 0.1 s. One closer than 0.01 m counts as 1 and gets 0.5 s, as its
    // duration would otherwise be close to zero.
    float distance = Vector3::distance(mesh.position(), transform().position());
    if (distance < 0.01f) distance = 1;
    const IKWeaponInfo& record =
        isPlayerCameraFirstPersonActive() ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    const float d = distance / std::max(record.aimMovementSpeed, 0.0001f);
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        t += dt / d;
        // Blends from the current pose with a growing t, and ends near the target or a second
        // late, as approach does.
        mesh.setLocalPosition(Vector3::lerp(mesh.localPosition(), position, t));
        mesh.setLocalRotation(Quaternion::lerp(mesh.localRotation(), rotation, t));
        elapsed += dt;
        if ((Quaternion::angle(mesh.localRotation(), rotation) < 0.2f &&
             Vector3::distance(mesh.localPosition(), position) < 0.01f) ||
            elapsed > d + 1)
            break;
        co_await engine::nextFrame();
    }
}

// Sets the left hand mesh of the active view to its second grip, or to its parent's origin when
// that grip is off or unset. Both views' meshes must exist, even though one call moves one of
// them.
void IKWeaponSystem::checkHandsPosition() {
    SceneObject* firstHand = firstPersonWeaponInfo.leftHandMesh.get();
    SceneObject* thirdHand = thirdPersonWeaponInfo.leftHandMesh.get();
    if (!firstHand || !thirdHand) return;
    auto grip = [](const IKWeaponInfo& record) {
        const Transform* second = record.secondPositionForHand.get();
        return record.usingSecondPositionForHand && second ? second->localPosition()
                                                           : Vector3::zero();
    };
    if (isPlayerCameraFirstPersonActive()) {
        firstHand->transform().setLocalPosition(grip(firstPersonWeaponInfo));
    } else {
        thirdHand->transform().setLocalPosition(grip(thirdPersonWeaponInfo));
        thirdHand->transform().setLocalRotation(Quaternion::identity());
    }
}
