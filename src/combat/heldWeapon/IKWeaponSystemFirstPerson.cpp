// First-person drawing, holstering and aiming: the weapon is a view model in front of the camera
// that moves between the poses of its first-person record, with the first-person arms shown
// while it is drawn.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponAnimatorSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Moves the weapon between its first-person poses: an entry method sets the state flags, stops the
// running movement and starts a task that blends the weapon to a pose, while the quick holster
// snaps it there without a task. Draw, holster and aim share the one weaponMovement handle and the
// pair of movement targets, so a new request replaces the old movement. Poses are local, so the
// weapon must have its right parent before a pose is applied. The weapon mesh has its own task and
// handle and can blend at the same time.
const IKWeaponSystem::dualWeaponInfo* IKWeaponSystem::firstPersonDualRecord(
    bool countConfiguredPair) const {
    const IKWeaponInfo& first = firstPersonWeaponInfo;
    const bool pair = isUsingDualWeapon() || (countConfiguredPair && weaponConfiguredAsDualWeapon);
    if (!pair) return nullptr;
    return usingRightHandDualWeapon ? &first.rightHandDualWeaopnInfo : &first.leftHandDualWeaponInfo;
}

// Snaps the weapon to its keep pose. A configured pair counts here even while it is not in use,
// and a hand without its own keep pose falls back to the one of the record. With neither set the
// weapon stays where it is.
void IKWeaponSystem::resetWeaponPositionInFirstPerson() {
    const IKWeaponInfo& first = firstPersonWeaponInfo;
    const dualWeaponInfo* hand = firstPersonDualRecord(true);
    currentDrawPositionTransform =
        hand && hand->keepPosition ? hand->keepPosition.get() : first.keepPosition.get();
    Transform* keep = currentDrawPositionTransform.get();
    if (!keep) return;
    Transform& weapon = weaponTransformRef();
    weapon.setLocalPosition(keep->localPosition());
    weapon.setLocalRotation(keep->localRotation());
}

void IKWeaponSystem::drawOrKeepWeaponFirstPerson(bool state) {
    // A fresh draw starts from the keep pose. When a movement is still under way the weapon is
    // left where it is, so a draw that interrupts a holster continues from that point instead of
    // jumping.
    if (!carryingWeapon && !moving && state) resetWeaponPositionInFirstPerson();
    carrying = state;
    if (state) {
        checkIfSetNewAnimatorWeaponID();
        if (carrying) {
            setWeaponParent(true);
            // The parent is changed before the task starts, because the task blends local
            // positions and those only make sense under the drawn parent.
            if (Transform* parent = getDrawnParent()) setWeaponTransformParent(parent);
            // Sampled before the task starts, since the task chooses between the crouch and the
            // walk pose by this flag.
            crouchingActive = isPlayerCrouching();
        }
    } else {
        aiming = false;
    }
    stopWeaponMovement();
    weaponMovement = startTask(firstPersonDrawTask(state));
    setLastTimeMoved();
    drawRequestResets();
    if (!state) checkIfSetNewAnimatorWeaponID();
}

// Plays one draw or holster from start to end. The mesh and the arms are shown before a draw moves
// and hidden only after a holster has finished, so the weapon stays visible all the way. Only a
// pair in use counts here, unlike in resetWeaponPositionInFirstPerson.
engine::Task IKWeaponSystem::firstPersonDrawTask(bool drawing) {
    moving = true;
    const IKWeaponInfo& info = firstPersonWeaponInfo;
    const dualWeaponInfo* hand = firstPersonDualRecord(false);
    // Prefers the hand's own pose and falls back to the pose of the record, field by field. A hand
    // without a crouch pose therefore takes the record's crouch pose before a walk pose is
    // considered.
    auto activePose = [&](Ref<Transform> dualWeaponInfo::*dualField,
                          const Ref<Transform>& recordPose) -> Transform* {
        if (hand && (hand->*dualField)) return (hand->*dualField).get();
        return recordPose.get();
    };
    Transform* pose = nullptr;
    if (drawing) {
        if (weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(true);
        enableOrDisableFirstPersonArms(true);
        pose = crouchingActive ? activePose(&dualWeaponInfo::crouchPosition, info.crouchPosition)
                               : activePose(&dualWeaponInfo::walkPosition, info.walkPosition);
        // A record without a crouch pose draws to its walk pose.
        if (!pose) pose = activePose(&dualWeaponInfo::walkPosition, info.walkPosition);
        if (weaponSystemManager) weaponSystemManager->changeHUDPosition(false);
    } else {
        pose = activePose(&dualWeaponInfo::keepPosition, info.keepPosition);
    }
    currentDrawPositionTransform = pose;
    // Without a pose the weapon goes to the origin of its parent, unrotated.
    weaponPositionTarget = pose ? pose->localPosition() : Vector3::zero();
    weaponRotationTarget = pose ? pose->localRotation() : Quaternion::identity();
    // Local copies keep this movement's destination fixed while the task is suspended, even if the
    // shared targets are rewritten in the meantime.
    const Vector3 position = weaponPositionTarget;
    const Quaternion rotation = weaponRotationTarget;
    Transform& weapon = weaponTransformRef();
    weaponAnimatorSystem* animator =
        useWeaponAnimatorFirstPerson ? mainWeaponAnimatorSystem.get() : nullptr;
    if (animator) {
        // The animator plays the draw or holster; the weapon only takes its pose.
        if (drawing) {
            // A draw takes the pose before waiting, so the animation plays in the right place. A
            // holster waits first and takes the pose afterwards, so the weapon does not jump away
            // while its animation is still playing.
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
        // World positions are used only to measure the distance. Without a pose the distance is
        // zero and the duration drops to its floor of 0.0001.
        const Vector3 worldTarget = pose ? pose->position() : weapon.position();
        const float duration =
            std::max(Vector3::distance(weapon.position(), worldTarget) / speed, 0.0001f);
        float t = 0, elapsed = 0;
        for (;;) {
            const float dt = engine::Time::deltaTime();
            t += dt / duration;
            // The blend starts from the present position each frame while t grows, so it closes in
            // faster than a straight line. With t at 0.1, 0.2 and 0.3 the distance left is 90, 72
            // and about 50 percent.
            weapon.setLocalPosition(Vector3::lerp(weapon.localPosition(), position, t));
            weapon.setLocalRotation(Quaternion::lerp(weapon.localRotation(), rotation, t));
            elapsed += dt;
            const bool arrived = Quaternion::angle(weapon.localRotation(), rotation) < 0.2f &&
                                 Vector3::distance(weapon.localPosition(), position) < 0.01f;
            // The limit of one second past the planned duration ends the loop even when the weapon
            // does not come within tolerance, for instance because something else keeps moving it.
            if (arrived || elapsed > duration + 1) break;
            co_await engine::nextFrame();
        }
    }
    // Tests the live flags rather than the drawing parameter, so the clean-up is skipped if the
    // weapon was raised again during the wait. The holster parent comes first because the keep
    // pose is local to it.
    if (!aiming && !carrying) {
        if (Transform* parent = getHolsterParent()) setWeaponTransformParent(parent);
        resetWeaponPositionInFirstPerson();
        if (weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(false);
        enableOrDisableFirstPersonArms(false);
    }
    moving = false;
    // Updated only when the movement is complete. Until then carryingWeapon keeps its earlier
    // value, while carrying already holds the requested one.
    carryingWeapon = carrying;
    if (!carryingWeapon) {
        if (playerWeaponsManager* manager = weaponsManager.get())
            manager->enableOrDisableWeaponsCamera(false);
        setWeaponParent(false);
    }
}

// Raises the weapon to its aim or sight pose, or lowers it to the crouch or walk pose. Without a
// current weapon nothing changes.
void IKWeaponSystem::aimOrDrawWeaponFirstPerson(bool state) {
    if (!currentWeapon) return;
    aiming = state;
    const IKWeaponInfo& info = firstPersonWeaponInfo;
    Transform* pose = nullptr;
    if (state) {
        // Aiming may cut off a draw that is still running. That task is stopped below and does not
        // reach its own closing lines, so the flags it would have set are set here.
        moving = false;
        carryingWeapon = true;
        const playerWeaponSystem* firearm = weaponSystemManager.get();
        // The sight pose needs three things together: the firearm is using its sight, the weapon
        // allows a sight position, and that position is set. Otherwise the ordinary aim pose is
        // taken.
        pose = firearm && firearm->usingSight && useSightPosition && sightPosition
                   ? sightPosition.get()
                   : info.aimPosition.get();
    } else {
        pose = crouchingActive && info.crouchPosition ? info.crouchPosition.get()
                                                      : info.walkPosition.get();
    }
    currentAimPositionTransform = pose;
    // Without a pose the old targets stay and no new task starts, but the running movement is
    // still stopped.
    if (pose) {
        weaponPositionTarget = pose->localPosition();
        weaponRotationTarget = pose->localRotation();
    }
    stopWeaponMovement();
    if (pose) weaponMovement = startTask(firstPersonAimTask());
    setLastTimeMoved();
    surfaceDetected = weaponInRunPosition = playerRunning = false;
    setCurrentSwayInfo(true);
    cursorHidden = meleeAtacking = false;
    setPlayerControllerMovementValues();
    if (state) resetSwayValue();
}

// Blends from a fixed start at constant speed, so an aim speed of 4 takes a quarter of a second
// whatever the distance. The targets are read again each frame.
engine::Task IKWeaponSystem::firstPersonAimTask() {
    if (useWeaponAnimatorFirstPerson)
        if (weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get()) {
            animator->setAimState(aiming);
            // An animator without its extra aim movement plays the aim alone.
            if (!animator->useAimExtraMovement) co_return;
        }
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
        // Capping t at 1 makes the last step land exactly on the target.
        t = std::min(t + engine::Time::deltaTime() * speed, 1.0f);
        weapon.setLocalPosition(Vector3::lerp(startPosition, weaponPositionTarget, t));
        weapon.setLocalRotation(Quaternion::slerp(startRotation, weaponRotationTarget, t));
        co_await engine::nextFrame();
    }
    aimingWeaponInProcess = false;
}

// Holsters at once, without a blend or a wait. It repeats by hand what the end of the draw task
// does, because that task is stopped here.
void IKWeaponSystem::quickKeepWeaponFirstPerson() {
    aiming = carrying = moving = false;
    if (weaponSystemManager && weaponSystemManager->isWeaponReloading()) {
        weaponSystemManager->cancelReloadIfActive();
        reloadingWeapon = false;
    }
    // A stopped aim task cannot clear this flag itself.
    aimingWeaponInProcess = false;
    if (Transform* parent = getHolsterParent()) setWeaponTransformParent(parent);
    resetWeaponPositionInFirstPerson();
    if (weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(false);
    enableOrDisableFirstPersonArms(false);
    carryingWeapon = false;
    stopWeaponMovement();
    setPlayerControllerMovementValues();
    if (useWeaponAnimatorFirstPerson)
        if (weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get())
            animator->setWeaponInFirstPersonStateActiveState(false);
    // Comes last, after the carrying flags have been cleared.
    checkIfSetNewAnimatorWeaponID();
}

// Starts a new blend of the mesh and drops the previous one, so two blends do not pull on it
// together. A null reference only stops the running blend.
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
    // The reference is read once, so a reference that moves later is not followed. Its local
    // values are used, which match its place in the world only if mesh and reference share the
    // same parent space.
    const Vector3 position = reference->localPosition();
    const Quaternion rotation = reference->localRotation();
    // This distance runs from the mesh to the weapon, not to the reference, and only sets the
    // duration. Below 0.01 it counts as 1, so at a speed of 2 such a blend is planned for 0.5
    // seconds.
    float distance = Vector3::distance(mesh.position(), transform().position());
    if (distance < 0.01f) distance = 1;
    const IKWeaponInfo& record =
        isPlayerCameraFirstPersonActive() ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    const float d = distance / std::max(record.aimMovementSpeed, 0.0001f);
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        t += dt / d;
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

// Places the left hand mesh of the active view. Both hand meshes must exist, although only one of
// them is moved.
void IKWeaponSystem::checkHandsPosition() {
    SceneObject* firstHand = firstPersonWeaponInfo.leftHandMesh.get();
    SceneObject* thirdHand = thirdPersonWeaponInfo.leftHandMesh.get();
    if (!firstHand || !thirdHand) return;
    // The second grip applies only when it is switched on and set; otherwise the hand returns to
    // the origin of its parent.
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
