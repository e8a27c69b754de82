// Recoil and sway: a shot kicks the weapon to its recoil pose and returns it to its aim or walk
// pose; the mesh trails the camera input and drifts back to rest.
#include <algorithm>
#include <cmath>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponAnimatorSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// A shot runs as a chain of movements: the kick task builds its target from the recoil pose and a
// random extra, moves the weapon there and hands over to endRecoil, and the forward task brings
// the weapon back to the matching rest pose. Both tasks pick their pose through recoilPose and
// share weaponMovement, the two targets and currentRecoilSpeed, which has to be set before the
// interpolation that reads it. weaponOnRecoil is up from the start of the kick to the end of the
// return. Where the animator plays the kick, no task starts.
void IKWeaponSystem::startRecoil(bool isThirdPersonView) {
    if (weaponsManager && weaponsManager->pauseRecoilOnWeaponActive) return;
    const IKWeaponInfo& info = isThirdPersonView ? thirdPersonWeaponInfo : firstPersonWeaponInfo;
    if (!info.weaponHasRecoil) return;
    // In first person a shot from the hip starts from the walk (or crouch) pose.
    if (!isThirdPersonView && !aiming) {
        // The weapon is put on the pose at once, not moved there. The kick starts from wherever
        // the weapon is, so a shot fired during an unfinished return would otherwise begin
        // partway.
        const IKWeaponInfo& first = firstPersonWeaponInfo;
        if (Transform* pose = crouchingActive ? first.crouchPosition.get() : first.walkPosition.get()) {
            Transform& weapon = weaponTransformRef();
            weapon.setLocalPosition(pose->localPosition());
            weapon.setLocalRotation(pose->localRotation());
        }
    }
    // A shot ends the obstacle, run and melee poses.
    surfaceDetected = weaponInRunPosition = playerRunning = false;
    // The aimed random kick is later scaled by currentSwayInfo, so the sway record is settled
    // before the kick task starts.
    setCurrentSwayInfo(true);
    cursorHidden = meleeAtacking = false;
    // In first person the weapon animator may play the kick.
    if (!isThirdPersonView && useWeaponAnimatorFirstPerson)
        if (const weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get();
            animator && (aiming ? animator->useAnimationForRecoilWithAim
                                : animator->useAnimationForRecoilWithoutAim))
            checkShootAnimatorState(true);
    // This tests the member and not the choice made just above, so a kick the animator is still
    // playing from an earlier shot also ends the method here, before the running movement is
    // stopped.
    if (shootAnimatorActive) return;
    // A new shot replaces the previous kick.
    stopWeaponMovement();
    stopResetSwayValue();
    weaponOnRecoil = false;
    weaponMovement = startTask(recoilMovementBack(isThirdPersonView));
}

// The two flags go up and down together. With the animator switched off for first person they stay
// as they are, so a recoil run by a task is not disturbed.
void IKWeaponSystem::checkShootAnimatorState(bool state) {
    if (!useWeaponAnimatorFirstPerson) return;
    weaponOnRecoil = state;
    shootAnimatorActive = state;
    if (weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get())
        animator->setShootState(state);
}

// With recoil off startRecoil returns before it clears the pose flags, so a lowered weapon stays
// marked as lowered when it fires.
void IKWeaponSystem::setWeaponHasRecoilState(bool state) {
    thirdPersonWeaponInfo.weaponHasRecoil = state;
    firstPersonWeaponInfo.weaponHasRecoil = state;
}

// One shared setting comes before the switches of the two views, so the third-person record is
// returned even if both are off. Otherwise first person is tried first, and null means no shake.
const IKWeaponSystem::weaponShotShakeInfo* IKWeaponSystem::shotShakeFor(bool firstPersonOrFBA,
                                                                        bool thirdPerson) const {
    if (sameValueBothViews) return &thirdPersonshotShakeInfo;
    if (firstPersonOrFBA && useShotShakeInFirstPerson) return &firstPersonshotShakeInfo;
    if (thirdPerson && useShotShakeInThirdPerson) return &thirdPersonshotShakeInfo;
    return nullptr;
}

void IKWeaponSystem::checkWeaponCameraShake() {
    playerWeaponSystem* firearm = weaponSystemManager.get();
    playerWeaponsManager* manager = weaponsManager.get();
    if (firearm && manager) manager->checkWeaponCameraShake(firearm->usingRightHandDualWeapon);
}

// The view is decided first, then the aim, then the hand, so an aimed first-person shot does not
// look at the hand record. There is no fallback from a hand record to the shared one: a pose
// missing there comes back as null, and the recoil tasks then work from the weapon's current
// place.
Transform* IKWeaponSystem::recoilPose(bool isThirdPersonView, bool recoil) const {
    const dualWeaponInfo* hand = currentDualWeaponInfo();
    if (isThirdPersonView) {
        // Third person kicks toward the aim recoil pose of the pose set in use.
        if (hand) return recoil ? hand->aimRecoilPosition.get() : hand->aimPosition.get();
        const IKWeaponInfo& third = thirdPersonWeaponInfo;
        return recoil ? third.aimRecoilPosition.get() : third.aimPosition.get();
    }
    const IKWeaponInfo& first = firstPersonWeaponInfo;
    if (aiming) {
        const playerWeaponSystem* firearm = weaponSystemManager.get();
        if (useSightPosition && firearm && firearm->usingSight)
            return recoil ? sightRecoilPosition.get() : sightPosition.get();
        return recoil ? first.aimRecoilPosition.get() : first.aimPosition.get();
    }
    if (hand)
        return crouchingActive ? (recoil ? hand->crouchRecoilPosition : hand->crouchPosition).get()
                               : (recoil ? hand->walkRecoilPosition : hand->walkPosition).get();
    return crouchingActive ? (recoil ? first.crouchRecoilPosition : first.crouchPosition).get()
                           : (recoil ? first.walkRecoilPosition : first.walkPosition).get();
}

// Without a manager the answer is no, and the offset choice goes on to crouch or walk.
bool IKWeaponSystem::isAimModeInputPressed() const {
    const playerWeaponsManager* manager = weaponsManager.get();
    return manager && manager->isAimModeInputPressed();
}

bool IKWeaponSystem::isPlayerCrouching() const {
    const playerWeaponsManager* manager = weaponsManager.get();
    return manager && manager->isPlayerCrouching();
}

// The target arrives by value, so a later change to the shared targets does not bend this move.
// The speed counts double: at 5 and 0.02 s frames t grows by 0.2 a frame, about five frames in
// all. The weapon moves at least once, whatever the speed.
engine::Task IKWeaponSystem::recoilInterpolation(Vector3 targetPosition, Quaternion targetRotation) {
    Transform& weapon = weaponTransformRef();
    const Vector3 startPosition = weapon.localPosition();
    const Quaternion startRotation = weapon.localRotation();
    float t = 0;
    do {
        t += engine::Time::deltaTime() * currentRecoilSpeed * 2;
        weapon.setLocalPosition(Vector3::lerp(startPosition, targetPosition, t));
        weapon.setLocalRotation(Quaternion::slerp(startRotation, targetRotation, t));
        co_await engine::nextFrame();
    } while (t < 1);
}

void IKWeaponSystem::drawRandomRecoil(const IKWeaponInfo& info) {
    const Vector3 p = info.extraRandomRecoilPosition, r = info.extraRandomRecoilRotation;
    // Drawn in the order x, y, z, the position before the rotation: the kick goes back and up,
    // the muzzle rises.
    if (info.useExtraRandomRecoilPosition) {
        recoilExtraPosition = p;
        // Each draw has its own statement because C++ does not fix the order in which function
        // arguments are evaluated; drawn inside the constructor call, the order could differ.
        const float x = engine::Random::range(-p.x, p.x);
        const float y = engine::Random::range(0.0f, p.y);
        const float z = engine::Random::range(-p.z, 0.0f);
        recoilRandomPosition = Vector3(x, y, z);
    }
    if (info.useExtraRandomRecoilRotation) {
        recoilExtraRotatation = r;
        const float x = engine::Random::range(-r.x, 0.0f);
        const float y = engine::Random::range(-r.y, r.y);
        const float z = engine::Random::range(-r.z, r.z);
        recoilRandomRotation = Vector3(x, y, z);
    }
}

engine::Task IKWeaponSystem::recoilMovementBack(bool isThirdPersonView) {
    weaponOnRecoil = true;
    // Cleared for each shot, since drawRandomRecoil skips a part that is switched off and the kick
    // of an earlier shot would be added again.
    recoilExtraPosition = recoilExtraRotatation = Vector3::zero();
    recoilRandomPosition = recoilRandomRotation = Vector3::zero();
    Transform* pose = recoilPose(isThirdPersonView, true);
    Transform& weapon = weaponTransformRef();
    // Without a pose the target is the weapon's present place, so only the random extra and the
    // offsets can move it.
    weaponPositionTarget = pose ? pose->localPosition() : weapon.localPosition();
    weaponRotationTarget = pose ? pose->localRotation() : weapon.localRotation();
    const IKWeaponInfo* speedRecord = &firstPersonWeaponInfo;
    if (isThirdPersonView) {
        const IKWeaponInfo& third = thirdPersonWeaponInfo;
        currentAimRecoilPositionTransform = pose;
        checkIfAddFBAAimRecoilPositionOffset();
        checkIfAddFBAWalkRecoilPositionOffset();
        checkIfAddFBACrouchRecoilPositionOffset();
        // The aim input wins over crouching and crouching over walking. The forward task tests in
        // the same order, so the kick and the return use matching offsets while the stance holds.
        if (fullBodyAwarenessActive)
            applyCurrentFBAOffset(isAimModeInputPressed() ? FBASituation::AimRecoil
                                  : isPlayerCrouching()   ? FBASituation::CrouchRecoil
                                                          : FBASituation::WalkRecoil);
        if (third.useExtraRandomRecoil) {
            drawRandomRecoil(third);
            if (fullBodyAwarenessActive) {
                // There are two multipliers for three stances: a crouching shot without aim takes
                // the walk one. With 0.5 a drawn rise of 0.04 becomes 0.02.
                const float multiplier = isAimModeInputPressed()
                                             ? third.FBARandomRecoilAimPositionMultiplier
                                             : third.FBARandomRecoilWalkPositionMultiplier;
                recoilRandomPosition = recoilRandomPosition * multiplier;
                recoilRandomRotation = recoilRandomRotation * multiplier;
            }
            if (recoilRandomPosition != Vector3::zero())
                weaponPositionTarget = weaponPositionTarget + recoilRandomPosition;
            // Leaving out a zero rotation keeps the target as it is, without a trip through Euler
            // angles and back.
            if (recoilRandomRotation != Vector3::zero())
                weaponRotationTarget =
                    Quaternion::euler(weaponRotationTarget.eulerAngles() + recoilRandomRotation);
        }
        speedRecord = &third;
    } else {
        const IKWeaponInfo& first = firstPersonWeaponInfo;
        if (first.useExtraRandomRecoil) {
            // Aimed, the random kick keeps the sway record's aiming shares.
            drawRandomRecoil(first);
            if (aiming) {
                // The percentages act as plain factors: 0.3 keeps three tenths of the drawn kick.
                recoilRandomPosition = recoilRandomPosition * currentSwayInfo.swayPositionPercentageAiming;
                recoilRandomRotation = recoilRandomRotation * currentSwayInfo.swayRotationPercentageAiming;
            }
            weaponPositionTarget = weaponPositionTarget + recoilRandomPosition;
            weaponRotationTarget =
                Quaternion::euler(weaponRotationTarget.eulerAngles() + recoilRandomRotation);
        }
    }
    // Must be set before the await, because the interpolation reads this member on each frame.
    currentRecoilSpeed = speedRecord->recoilSpeed;
    co_await recoilInterpolation(weaponPositionTarget, weaponRotationTarget);
    // The return is a movement of its own.
    endRecoil(isThirdPersonView);
}

// No random part is added here, so the weapon lands on the rest pose itself and the random kicks
// of a burst do not add up. Without a pose the target is where the weapon already is, and it stays
// there.
engine::Task IKWeaponSystem::recoilMovementForward(bool isThirdPersonView) {
    weaponOnRecoil = true;
    Transform* pose = recoilPose(isThirdPersonView, false);
    const IKWeaponInfo* speedRecord = &firstPersonWeaponInfo;
    if (isThirdPersonView) {
        currentAimRecoilPositionTransform = pose;
        // All three are refreshed because aim, walk or crouch may each be the situation chosen
        // below.
        checkIfAddFBAAimPositionOffset();
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
        speedRecord = &thirdPersonWeaponInfo;
    }
    // The return has its own speed but runs through the same interpolation, so it counts double as
    // well.
    currentRecoilSpeed = speedRecord->endRecoilSpeed;
    Transform& weapon = weaponTransformRef();
    weaponPositionTarget = pose ? pose->localPosition() : weapon.localPosition();
    weaponRotationTarget = pose ? pose->localRotation() : weapon.localRotation();
    // This stands outside the third-person branch, so the offset depends on full-body awareness
    // alone. It follows the two assignments above, which overwrite the targets.
    if (fullBodyAwarenessActive)
        applyCurrentFBAOffset(isAimModeInputPressed() ? FBASituation::Aim
                              : isPlayerCrouching()   ? FBASituation::Crouch
                                                      : FBASituation::Walk);
    co_await recoilInterpolation(weaponPositionTarget, weaponRotationTarget);
    // Reached only when the return runs to its end. If a new shot stops it on the way, startRecoil
    // clears the flag itself.
    weaponOnRecoil = false;
}
