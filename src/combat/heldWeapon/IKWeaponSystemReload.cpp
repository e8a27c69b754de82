// The first-person reload movement: while the firearm refills its magazine the weapon moves to
// its carry pose and then along an authored curve, or hands the motion to its weapon animator,
// which reports back when its reload state ends. The ammunition counts are the firearm's.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponAnimatorSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/BezierSpline.h"

// Works only when the first-person record enables the reload movement; otherwise nothing changes,
// not even the aim. The aim is dropped first, then the running movement is stopped and replaced by
// the reload coroutine, and last come the flags and speeds that other states may have left behind.
void IKWeaponSystem::reloadWeaponFirstPerson() {
    if (!firstPersonWeaponInfo.useReloadMovement) return;
    // A reload ends the aim; the aim input counts as released.
    if (aiming)
        if (playerWeaponsManager* manager = weaponsManager.get()) {
            manager->aimCurrentWeapon(false);
            manager->disableAimModeInputPressedState();
        }
    stopWeaponMovement();
    weaponMovement = startTask(reloadWeaponFirstPersonCoroutine());
    // Must run before playerRunning and cursorHidden are cleared below. It reads both flags to
    // decide whether the manager has to reset the run or show the cursor again, so clearing them
    // first would skip those calls.
    resetOtherWeaponsStates();
    surfaceDetected = false;
    weaponInRunPosition = false;
    playerRunning = false;
    setCurrentSwayInfo(true);
    cursorHidden = false;
    meleeAtacking = false;
    setPlayerControllerMovementValues();
}

engine::Task IKWeaponSystem::reloadWeaponFirstPersonCoroutine() {
    moving = true;
    reloadingWeapon = true;
    // Sets reloadAnimatorActive, which the coroutine tests twice further down: once to choose the
    // animator's own carry pose and once to leave the authored curve out.
    if (useWeaponAnimatorFirstPerson) checkReloadAnimatorState(true);
    // A weapon of a pair reloads along its hand's curve.
    const dualWeaponInfo* dual = isUsingDualWeapon() ? currentDualWeaponInfo() : nullptr;
    const IKWeaponInfo& first = firstPersonWeaponInfo;
    spline = dual ? dual->reloadSpline : first.reloadSpline;
    bezierDuration = dual ? dual->reloadDuration : first.reloadDuration;
    lookDirectionSpeed = dual ? dual->reloadLookDirectionSpeed : first.reloadLookDirectionSpeed;
    currentReloadPosition = dual ? dual->walkPosition : first.walkPosition;
    const weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get();
    if (reloadAnimatorActive && animator && animator->useReloadPosition)
        currentReloadPosition = animator->reloadPosition;

    Transform& weapon = weaponTransformRef();
    // Without a carry pose the approach is skipped and the reload goes straight to the animator or
    // the curve.
    if (Transform* pose = currentReloadPosition.get()) {
        // The approach covers one metre per second.
        const float duration = Vector3::distance(weapon.position(), pose->position());
        // A weapon less than a centimetre from the pose skips the approach, which also keeps the
        // division by duration away from zero. Rotation isn't looked at here, so a weapon in place
        // but turned keeps its turn.
        if (duration > 0.01f) {
            // The pose is read once, in local space, and compared with the weapon's local values,
            // so both transforms need the same parent for the weapon to land on the pose.
            const Vector3 position = pose->localPosition();
            const Quaternion rotation = pose->localRotation();
            float t = 0, elapsed = 0;
            for (;;) {
                const float dt = engine::Time::deltaTime();
                t += dt / duration;
                // Blends from the current position, not the starting one, while t keeps growing,
                // so the weapon closes in faster than a linear move. With duration 0.5 and dt 0.1,
                // t runs 0.2, 0.4, 0.6.
                weapon.setLocalPosition(Vector3::slerp(weapon.localPosition(), position, t));
                weapon.setLocalRotation(Quaternion::slerp(weapon.localRotation(), rotation, t));
                elapsed += dt;
                const bool arrived = Quaternion::angle(weapon.localRotation(), rotation) < 0.2f &&
                                     Vector3::distance(weapon.localPosition(), position) < 0.01f;
                // The time limit ends the loop even if the pose is never matched: a weapon 0.5 m
                // away gets at most about 1.5 s.
                if (arrived || elapsed > duration + 1) break;
                co_await engine::nextFrame();
            }
        }
    }
    // The animator's reload state ends the reload when it reports back.
    if (reloadAnimatorActive) co_return;

    if (BezierSpline* curve = spline.get()) {
        // Keeps a zero duration from dividing by zero; the curve is then over after a single step.
        const float length = std::max(bezierDuration, 0.0001f);
        float progress = 0;
        for (;;) {
            const float dt = engine::Time::deltaTime();
            progress += dt / length;
            weapon.setPosition(curve->GetPoint(progress));
            const Quaternion look = Quaternion::euler(curve->GetLookDirection(progress));
            weapon.setLocalRotation(
                Quaternion::slerp(weapon.localRotation(), look, dt * lookDirectionSpeed));
            co_await engine::nextFrame();
            // Tested after the weapon was placed and a frame has passed, so the last point is
            // shown for a frame. With steps of 0.3, progress goes 0.3, 0.6, 0.9, 1.2, and the
            // curve is also asked for 1.2.
            if (progress > 1) break;
        }
    }
    moving = false;
    reloadingWeapon = false;
}

// True while this weapon's own movement runs or while the firearm reports an animated reload, so a
// reload without a movement here still counts.
bool IKWeaponSystem::isReloadingWeapon() const {
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    return reloadingWeapon || (firearm && firearm->isReloadingWithAnimationActive());
}

void IKWeaponSystem::cancelReloadIfActive() {
    if (!isReloadingWeapon()) return;
    reloadAnimatorActive = false;
    moving = false;
    reloadingWeapon = false;
    if (playerWeaponSystem* firearm = weaponSystemManager.get()) firearm->cancelReloadIfActive();
    actionActive = false;
    setReloadingWithAnimationActiveState(false);
    setLastTimeMoved();
}

void IKWeaponSystem::setReloadingWithAnimationActiveState(bool state) {
    if (playerWeaponsManager* manager = weaponsManager.get())
        manager->setReloadingWithAnimationActiveState(state);
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->setReloadingWithAnimationActiveState(state);
}

void IKWeaponSystem::checkReloadAnimatorState(bool state) {
    if (!useWeaponAnimatorFirstPerson) return;
    reloadAnimatorActive = state;
    if (weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get())
        animator->setReloadState(state);
}

// Changes the firearm's time only. The length of the authored curve comes from reloadDuration in
// the weapon records and stays as it is.
void IKWeaponSystem::setNewReloadTimeFirstPerson(float newValue) {
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->weaponSettings.reloadTimeFirstPerson = newValue;
}

void IKWeaponSystem::reloadSingleProjectile() {
    if (playerWeaponSystem* firearm = weaponSystemManager.get()) firearm->reloadSingleProjectile();
}

void IKWeaponSystem::pauseOrResumePlaySoundOnWeapon(bool state) {
    if (playerWeaponSystem* firearm = weaponSystemManager.get()) firearm->playSoundPaused = state;
}

void IKWeaponSystem::placeMagazineInPlayerHand(Transform& magazineTransform,
                                               const Transform& magazineInHandTransform) {
    for (const IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo) {
        // Hands that draw the weapon are passed over. If several others qualify, the magazine is
        // parented to each in turn and stays with the last one that has a parent.
        if (hand.usedToDrawWeapon) continue;
        Transform* parent = hand.limb == 3 ? rightHandMountPoint.get() : leftHandMountPoint.get();
        if (!parent) parent = hand.handTransform.get();
        newWeaponParent = parent;
        if (!parent) continue;
        magazineTransform.setParent(parent, false);
        // Local values are relative to the parent, so they are copied only after the magazine has
        // its new one.
        magazineTransform.setLocalPosition(magazineInHandTransform.localPosition());
        magazineTransform.setLocalRotation(magazineInHandTransform.localRotation());
    }
}

void IKWeaponSystem::setInitialProjectilesInMagazine(int newProjectilesInMagazine) {
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->setInitialProjectilesInMagazine(newProjectilesInMagazine);
}

// Zero also stands for having no firearm. isCurrentMagazineEmpty answers false in that case, so
// the two don't always agree.
int IKWeaponSystem::getProjectilesInMagazine() const {
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    return firearm ? firearm->getProjectilesInMagazine() : 0;
}

bool IKWeaponSystem::isCurrentMagazineEmpty() const {
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    return firearm && firearm->isCurrentMagazineEmpty();
}

bool IKWeaponSystem::isRemainAmmoEmpty() const {
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    return firearm && firearm->isRemainAmmoEmpty();
}

// Tells the manager about the states that were active. Only the jump flag is cleared here, with or
// without a manager; the running and cursor flags are left to the caller.
void IKWeaponSystem::resetOtherWeaponsStates() {
    playerWeaponsManager* manager = weaponsManager.get();
    if (manager && jumpingOnProcess) manager->disableWeaponJumpState();
    if (manager && playerRunning) manager->resetPlayerRunningState();
    jumpingOnProcess = false;
    if (manager && cursorHidden) manager->enableOrDisableGeneralWeaponCursor(true);
    if (manager) manager->checkIfAnyReticleActive();
}
