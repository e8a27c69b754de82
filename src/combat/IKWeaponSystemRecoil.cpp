// Recoil and sway: a shot kicks the weapon to its recoil pose and returns it to its aim or walk
// pose; the mesh trails the camera input and drifts back to rest.
#include <algorithm>
#include <cmath>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/character/playerController.h"
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"
#include "src/combat/weaponAnimatorSystem.h"

// Both early returns come before any state changes, so a paused or recoil-free weapon keeps its
// pose, sway record and flags. After them, the order is: put the weapon on its starting pose,
// clear the competing states, let the animator take the kick if it can, and otherwise start
// recoilMovementBack.
void IKWeaponSystem::startRecoil(bool isThirdPersonView) {
    if (weaponsManager && weaponsManager->pauseRecoilOnWeaponActive) return;
    const IKWeaponInfo& info = isThirdPersonView ? thirdPersonWeaponInfo : firstPersonWeaponInfo;
    if (!info.weaponHasRecoil) return;
    // In first person a shot from the hip starts from the walk (or crouch) pose.
    if (!isThirdPersonView && !aiming) {
        const IKWeaponInfo& first = firstPersonWeaponInfo;
        // recoilMovementBack starts from wherever the weapon is, so this snap keeps leftover run
        // or obstacle offsets out of the kick. With a null pose the weapon stays where it is.
        if (Transform* pose = crouchingActive ? first.crouchPosition.get() : first.walkPosition.get()) {
            Transform& weapon = weaponTransformRef();
            weapon.setLocalPosition(pose->localPosition());
            weapon.setLocalRotation(pose->localRotation());
        }
    }
    // A shot ends the obstacle, run and melee poses.
    surfaceDetected = weaponInRunPosition = playerRunning = false;
    // True selects the normal sway record, in keeping with the run flags cleared just above.
    setCurrentSwayInfo(true);
    cursorHidden = meleeAtacking = false;
    // In first person the weapon animator may play the kick.
    if (!isThirdPersonView && useWeaponAnimatorFirstPerson)
        if (const weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get();
            animator && (aiming ? animator->useAnimationForRecoilWithAim
                                : animator->useAnimationForRecoilWithoutAim))
            checkShootAnimatorState(true);
    // The animator and the coroutine must not both drive the weapon. The flag may also still be
    // set from an earlier shot, and it holds until checkShootAnimatorState(false) clears it.
    if (shootAnimatorActive) return;
    // A new shot replaces the previous kick.
    stopWeaponMovement();
    // Also clears resetingWeaponSwayValue, without which setWeaponSway would keep returning early
    // after the reset task was stopped halfway.
    stopResetSwayValue();
    // A stopped movement never reaches the line at its end that clears this flag, so it is cleared
    // here; the new task sets it again.
    weaponOnRecoil = false;
    weaponMovement = startTask(recoilMovementBack(isThirdPersonView));
}

// Moves weaponOnRecoil and shootAnimatorActive together, so a kick played by the animator reads as
// recoil just as the coroutine's does. Both flags change even when there is no animator to tell;
// with useWeaponAnimatorFirstPerson off, nothing changes.
void IKWeaponSystem::checkShootAnimatorState(bool state) {
    if (!useWeaponAnimatorFirstPerson) return;
    weaponOnRecoil = state;
    shootAnimatorActive = state;
    if (weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get())
        animator->setShootState(state);
}

// The flag is read when a shot starts, so a kick already under way still runs to its end.
void IKWeaponSystem::setWeaponHasRecoilState(bool state) {
    thirdPersonWeaponInfo.weaponHasRecoil = state;
    firstPersonWeaponInfo.weaponHasRecoil = state;
}

// Order decides: sameValueBothViews returns the third-person record before the arguments or the
// per-view switches are looked at, and first person is tried before third. Null means no shake
// applies. The pointer refers to a member of this object, so it must not outlive it.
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

// Gives the kick target when `recoil` is true and the matching rest pose when it is false, so both
// halves of a movement choose by the same rules. For example, a crouching hip shot in first person
// without a dual record gets crouchRecoilPosition, then crouchPosition. The result may be null,
// which the movements accept.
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
        // A sight in use takes precedence over the record's aim poses. While aiming in first
        // person the dual record is not consulted.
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

// Runs the whole shot: it fixes a target once, moves there over several frames, then awaits the
// return. The target is not recomputed during the kick, so a change of stance shows only in the
// return.
engine::Task IKWeaponSystem::recoilMovementBack(bool isThirdPersonView) {
    weaponOnRecoil = true;
    // Cleared for each shot, so a record without random recoil does not keep the offsets of the
    // previous one.
    recoilRandomPosition = Vector3::zero();
    recoilRandomRotation = Vector3::zero();
    const IKWeaponInfo& info = isThirdPersonView ? thirdPersonWeaponInfo : firstPersonWeaponInfo;
    Transform* pose = recoilPose(isThirdPersonView, true);
    Transform& weapon = weaponTransformRef();
    // Without a pose the target is the weapon's present place, and only the random offsets below
    // can move it.
    Vector3 targetPosition = pose ? pose->localPosition() : weapon.localPosition();
    Quaternion targetRotation = pose ? pose->localRotation() : weapon.localRotation();
    if (info.useExtraRandomRecoil) {
        const Vector3 p = info.extraRandomRecoilPosition, r = info.extraRandomRecoilRotation;
        // Sideways goes either way, but height only rises and depth only goes back. With p =
        // (0.02, 0.01, 0.05), x lies in -0.02..0.02, y in 0..0.01 and z in -0.05..0.
        if (info.useExtraRandomRecoilPosition)
            recoilRandomPosition =
                Vector3(engine::Random::range(-p.x, p.x), engine::Random::range(0.0f, p.y),
                        engine::Random::range(-p.z, 0.0f));
        // Here x is the one-sided axis: r = (4, 2, 1) gives x in -4..0, y in -2..2 and z in -1..1.
        if (info.useExtraRandomRecoilRotation)
            recoilRandomRotation =
                Vector3(engine::Random::range(-r.x, 0.0f), engine::Random::range(-r.y, r.y),
                        engine::Random::range(-r.z, r.z));
        targetPosition = targetPosition + recoilRandomPosition;
        // The offset is added per Euler axis and the quaternion rebuilt from the sums; a part that
        // is switched off adds zero.
        const Vector3 e = targetRotation.eulerAngles() + recoilRandomRotation;
        targetRotation = Quaternion::euler(e.x, e.y, e.z);
    }
    currentRecoilSpeed = info.recoilSpeed;
    // The start is stored once, so progress depends on t alone. Reading the live transform inside
    // the loop would turn the even motion into an easing one.
    const Vector3 startPosition = weapon.localPosition();
    const Quaternion startRotation = weapon.localRotation();
    float t = 0;
    while (t < 1) {
        // Scaling by frame time makes the kick last 1 / (2 * speed) seconds at any frame rate:
        // speed 5 takes 0.1 s. The speed must be above zero for t to reach 1.
        t += engine::Time::deltaTime() * currentRecoilSpeed * 2;
        weapon.setLocalPosition(Vector3::lerp(startPosition, targetPosition, t));
        weapon.setLocalRotation(Quaternion::slerp(startRotation, targetRotation, t));
        co_await engine::nextFrame();
    }
    // The return follows the kick within the same movement.
    co_await recoilMovementForward(isThirdPersonView);
}

// Runs as the second half of a shot or alone from endRecoil, which is why it sets weaponOnRecoil
// itself. The rest pose is looked up now rather than at the shot: if aiming ends during the kick,
// the weapon returns to the walk or crouch pose.
engine::Task IKWeaponSystem::recoilMovementForward(bool isThirdPersonView) {
    weaponOnRecoil = true;
    const IKWeaponInfo& info = isThirdPersonView ? thirdPersonWeaponInfo : firstPersonWeaponInfo;
    Transform* pose = recoilPose(isThirdPersonView, false);
    Transform& weapon = weaponTransformRef();
    const Vector3 targetPosition = pose ? pose->localPosition() : weapon.localPosition();
    const Quaternion targetRotation = pose ? pose->localRotation() : weapon.localRotation();
    // The return has its own speed, so a sharp kick can be followed by a slow recovery.
    currentRecoilSpeed = info.endRecoilSpeed;
    const Vector3 startPosition = weapon.localPosition();
    const Quaternion startRotation = weapon.localRotation();
    float t = 0;
    while (t < 1) {
        t += engine::Time::deltaTime() * currentRecoilSpeed * 2;
        weapon.setLocalPosition(Vector3::lerp(startPosition, targetPosition, t));
        weapon.setLocalRotation(Quaternion::slerp(startRotation, targetRotation, t));
        co_await engine::nextFrame();
    }
    // Reached only when the return runs to its end; whoever stops the task early has to deal with
    // the flag.
    weaponOnRecoil = false;
}

// Picks one of four records by view and by `state`, where true means normal and false means
// running. Full body awareness counts as first person.
void IKWeaponSystem::setCurrentSwayInfo(bool state) {
    const bool firstPerson =
        (weaponsManager && weaponsManager->firstPersonActive) || fullBodyAwarenessActive;
    const weaponSwayInfo& candidate = firstPerson
                                          ? (state ? firstPersonSwayInfo : runFirstPersonSwayInfo)
                                          : (state ? thirdPersonSwayInfo : runThirdPersonSwayInfo);
    // Turning this off is what halts setWeaponSway when the candidate has no sway, since the older
    // record stays in currentSwayInfo.
    currentlyUsingSway = candidate.useSway;
    // A record without sway leaves the previous one in place.
    if (candidate.useSway) {
        currentSwayInfo = candidate;
        // resetSwayValueTask checks this before it takes its speed from the record.
        currentSwayInfoAssigned = true;
    }
}

// Chooses the animator state first and moves the mesh second, so the animator keeps following the
// body even while sway is paused or being reset. The mesh is eased toward a target built from
// mouse sway and movement bob.
void IKWeaponSystem::setWeaponSway(float mouseX, float mouseY, float vertical, float horizontal,
                                   bool running) {
    // In first person the weapon animator plays the idle, walk or run that the body does.
    if (carrying && useWeaponAnimatorFirstPerson && !aiming && managerInFirstPerson()) {
        const playerWeaponsManager* manager = weaponsManager.get();
        const playerController* body = manager ? manager->playerControllerManager.get() : nullptr;
        // With no body to ask, the weapon counts as on the ground.
        const bool onGround = !body || body->isPlayerOnGround();
        // Shooting lowers a run to a walk, while being in the air outranks both: running and
        // shooting on the ground plays walk, and the same input in a jump plays idle.
        const bool shooting = manager && manager->shootingSingleWeapon;
        const bool still = std::abs(vertical) < 0.01f && std::abs(horizontal) < 0.01f;
        // Each state, switched on, switches the other two off.
        if (still || !onGround)
            checkIdleAnimatorState(true);
        else if (!running || shooting)
            checkWalkAnimatorState(true);
        else
            checkRunAnimatorState(true);
    }
    // The reset task writes to the same transform, so the two must not run together.
    if (weaponSwayPaused || resetingWeaponSwayValue) return;
    if (!currentlyUsingSway || !currentSwayInfo.useSway || !carrying) return;
    Transform* mesh = weaponSwayTransform.get();
    if (!mesh) return;
    const weaponSwayInfo& s = currentSwayInfo;
    // Easing is scaled by the fixed step, so the smoothing rates hold when this is called once per
    // fixed step.
    const float dt = engine::Time::fixedDeltaTime();
    // One axis above the threshold is enough to let both through.
    const bool input =
        std::abs(mouseX) > s.minMouseAmountForSway || std::abs(mouseY) > s.minMouseAmountForSway;
    // Zero is the rest pose: with no mouse input and no bob, the mesh drifts back to it.
    Vector3 targetPosition = Vector3::zero();
    if (s.usePositionSway && input) {
        const float multiplier = running ? s.swayPositionRunningMultiplier : 1.0f;
        // The negated input makes the mesh lag behind the camera. The clamp comes before the
        // multiplier, so running can exceed the maximum: mouseX 2 * 0.05 gives -0.1, clamped to
        // -0.06, and a multiplier of 1.5 makes it -0.09.
        targetPosition = Vector3(std::clamp(-mouseX * s.swayPositionHorizontal,
                                            -s.swayPositionMaxAmount, s.swayPositionMaxAmount),
                                 std::clamp(-mouseY * s.swayPositionVertical,
                                            -s.swayPositionMaxAmount, s.swayPositionMaxAmount),
                                 0) *
                         multiplier;
    }
    // Bob depends on movement rather than the mouse, and is added after the clamp, so
    // swayPositionMaxAmount does not limit it.
    if (s.useBobPosition && (std::abs(vertical) > 0.01f || std::abs(horizontal) > 0.01f)) {
        const float now = engine::Time::time();
        const float multiplier = running ? s.bobPositionRunningMultiplier : 1.0f;
        targetPosition =
            targetPosition + Vector3(std::sin(now * s.bobPositionSpeed.x) * s.bobPositionAmount.x,
                                     std::sin(now * s.bobPositionSpeed.y) * s.bobPositionAmount.y,
                                     std::sin(now * s.bobPositionSpeed.z) * s.bobPositionAmount.z) *
                                 multiplier;
    }
    Quaternion targetRotation = Quaternion::identity();
    if (s.useRotationSway && input)
        targetRotation = Quaternion::euler(mouseY * s.swayRotationVertical, 0,
                                           -mouseX * s.swayRotationHorizontal);
    // The mouse alone picks the rate, so bob while walking with a still mouse is followed at the
    // reset rate.
    const float positionRate = input ? s.swayPositionSmooth : s.resetSwayPositionSmooth;
    const float rotationRate = input ? s.swayRotationSmooth : s.resetSwayRotationSmooth;
    // Each call closes a share of the remaining gap: a step of 0.02 with a rate of 6 covers 12
    // percent, so the motion slows as it nears the target.
    swayPosition = Vector3::lerp(mesh->localPosition(), targetPosition, dt * positionRate);
    swayRotation = Quaternion::lerp(mesh->localRotation(), targetRotation, dt * rotationRate);
    mesh->setLocalPosition(swayPosition);
    mesh->setLocalRotation(swayRotation);
}

// Snaps the mesh home at once, where resetSwayValue spreads the return over frames. It does not
// stop a reset task that is already running.
void IKWeaponSystem::resetWeaponSwayValues() {
    if (Transform* mesh = weaponSwayTransform.get()) {
        mesh->setLocalPosition(Vector3::zero());
        mesh->setLocalRotation(Quaternion::identity());
    }
    swayPosition = Vector3::zero();
    swayRotation = Quaternion::identity();
}
