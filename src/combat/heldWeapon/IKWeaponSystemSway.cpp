// The sway reset that brings the weapon mesh back onto the weapon, the periodic offset of bob
// and idle, the sway pause, and recoil started or ended from outside a shot.
#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Ignored until the aim has fully settled, so the recoil doesn't cut into the aiming movement.
// Without a manager the argument is true, the same as for any view that isn't first person.
void IKWeaponSystem::startRecoilFromExternalFunction() {
    if (!aiming || aimingWeaponInProcess) return;
    const playerWeaponsManager* manager = weaponsManager.get();
    startRecoil(!(manager && manager->firstPersonActive));
}

void IKWeaponSystem::endRecoil(bool isThirdPersonView) {
    stopWeaponMovement();
    weaponMovement = startTask(recoilMovementForward(isThirdPersonView));
}

// Gives each axis its own sine wave over the game time, used for bob and idle, for offsets as well
// as angles. Speed is in radians per second: 6.28 makes about one swing a second, and an amount of
// 0.01 moves between -0.01 and 0.01. An axis with speed zero stays at zero.
Vector3 IKWeaponSystem::getSwayPosition(Vector3 speed, Vector3 amount, float multiplier) {
    const float t = engine::Time::time();
    currentSwayPosition =
        Vector3(amount.x * std::sin(speed.x * t), amount.y * std::sin(speed.y * t),
                amount.z * std::sin(speed.z * t)) *
        multiplier;
    return currentSwayPosition;
}

void IKWeaponSystem::resetSwayValue() {
    // Shares its handle with the mesh move: starting either stops the other.
    stopTask(weaponMeshMovement);
    weaponMeshMovement = startTask(resetSwayValueTask());
}

// The flag is cleared here because a stopped task never reaches its own last line, and
// setWeaponSway does nothing while the flag is set.
void IKWeaponSystem::stopResetSwayValue() {
    stopTask(weaponMeshMovement);
    resetingWeaponSwayValue = false;
}

engine::Task IKWeaponSystem::resetSwayValueTask() {
    playerWeaponSystem* firearm = weaponSystemManager.get();
    // The firearm's mesh, when there is one, replaces the stored sway transform; otherwise the
    // transform set earlier is used.
    if (SceneObject* mesh = firearm ? firearm->weaponSettings.weaponMesh.get() : nullptr)
        weaponSwayTransform = &mesh->transform();
    Transform* mesh = weaponSwayTransform.get();
    if (!mesh) co_return;
    // Holds setWeaponSway back, so that only this task moves the mesh until it is home. It is set
    // after the mesh check, so leaving early can't block the sway.
    resetingWeaponSwayValue = true;
    // The sway record's own speed is used only once a record has been assigned; before that, or
    // without full body awareness, the aim speed of the current view serves.
    float speed = fullBodyAwarenessActive && currentSwayInfoAssigned
                      ? currentSwayInfo.resetSwayValueSpeed
                      : currentViewRecord().aimMovementSpeed;
    speed = std::max(speed, 0.0001f);
    const float d = Vector3::distance(mesh->position(), transform().position());
    // A mesh already near the weapon counts as one unit away, which leaves time to turn back a
    // remaining rotation. At speed 5 that gives 0.2 s, while a mesh 0.5 away gets 0.1 s.
    const float duration = (d < 0.01f ? 1.0f : d) / speed;
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        t += dt / duration;
        mesh->setLocalPosition(Vector3::slerp(mesh->localPosition(), Vector3::zero(), t));
        mesh->setLocalRotation(Quaternion::slerp(mesh->localRotation(), Quaternion::identity(), t));
        elapsed += dt;
        const bool home = Quaternion::angle(mesh->localRotation(), Quaternion::identity()) < 0.2f &&
                          mesh->localPosition().magnitude() < 0.01f;
        // Position and rotation must both be home. If they never get there, the loop still ends
        // one second after the planned duration, and the sway is released.
        if (home || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
    resetingWeaponSwayValue = false;
}

void IKWeaponSystem::checkIfResetWeaponSway() {
    checkIfResetWeaponSway(false);
}

// Despite its name, passing true drops the aiming condition, so the sway is reset whether aiming
// or not. In first person neither value resets it.
void IKWeaponSystem::checkIfResetWeaponSway(bool ignoreIfAiming) {
    if ((ignoreIfAiming || aiming) && !managerInFirstPerson()) resetSwayValue();
}

// Picks one of four records by view and by movement: true takes the normal one, false the running
// one. Full body awareness counts as first person.
void IKWeaponSystem::setCurrentSwayInfo(bool state) {
    const bool firstPerson =
        (weaponsManagerLocated && weaponsManager && weaponsManager->firstPersonActive) ||
        fullBodyAwarenessActive;
    const weaponSwayInfo& candidate = firstPerson
                                          ? (state ? firstPersonSwayInfo : runFirstPersonSwayInfo)
                                          : (state ? thirdPersonSwayInfo : runThirdPersonSwayInfo);
    // Follows the candidate even when its record isn't copied. setWeaponSway then stops at this
    // flag, although currentSwayInfo still holds the last record that had sway.
    currentlyUsingSway = candidate.useSway;
    // A record without sway leaves the previous one in place.
    if (candidate.useSway) {
        currentSwayInfo = candidate;
        currentSwayInfoAssigned = true;
    }
}

// Builds a target offset and a target rotation from look input, movement, bob and idle, then moves
// the mesh part of the way towards them. Both targets start from zero on each call, so the
// smoothness comes from the mesh keeping its pose between calls.
void IKWeaponSystem::setWeaponSway(float mouseX, float mouseY, float vertical, float horizontal,
                                   bool running, bool shooting, bool onGround,
                                   bool externalShakingActive, bool usingDevice,
                                   bool isThirdPersonView, bool canMove,
                                   bool isFullBodyAwarenessActive) {
    if (weaponSwayPaused || !currentlyUsingSway || !currentSwayInfo.useSway ||
        resetingWeaponSwayValue || !carrying)
        return;
    const bool thirdPersonOnly = isThirdPersonView && !isFullBodyAwarenessActive;
    if (thirdPersonOnly && isDeactivateIKIfNotAimingActive()) return;
    Transform* mesh = mainWeaponMeshTransform ? mainWeaponMeshTransform.get()
                                              : weaponSwayTransform.get();
    if (!mesh) return;
    const weaponSwayInfo& s = currentSwayInfo;
    // Each call advances by one fixed step, so calling it at another rate would change how fast
    // the mesh follows.
    const float dt = engine::Time::fixedDeltaTime();
    // Keeps a blend from shooting past its target: a step of 0.02 with a smoothing of 60 would
    // give 1.2 and is held at 1.
    auto factor = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    // A pair in third person does not sway: the meshes settle at rest.
    if (thirdPersonOnly && (usingDualWeapon || disablingDualWeapon)) {
        const float rate = factor(dt * s.resetSwayRotationSmooth);
        mesh->setLocalPosition(Vector3::lerp(mesh->localPosition(), Vector3::zero(), rate));
        mesh->setLocalRotation(
            Quaternion::slerp(mesh->localRotation(), Quaternion::identity(), rate));
        return;
    }
    horizontalABS = std::abs(horizontal);
    verticalABS = std::abs(vertical);
    mouseXABS = std::abs(mouseX);
    mouseYABS = std::abs(mouseY);
    const float now = engine::Time::time();
    if (useWeaponIdle) {
        movementNotActive = horizontalABS < 0.01f && verticalABS < 0.01f;
        cameraRotationNotActive = mouseXABS < 0.01f && mouseYABS < 0.01f;
        if (movementNotActive && cameraRotationNotActive && onGround && !actionActive) {
            playerMoving = false;
            // Outside shaking keeps renewing the time stamp, so the idle wait starts over when the
            // shaking ends.
            if (externalShakingActive) lastTimeMoved = now;
            // With a wait of 3 s and the last movement at 10 s, idle begins after 13 s, provided
            // that nothing else, such as a device or a weapon movement, holds it back.
            idleActive = now > lastTimeMoved + timeToActiveWeaponIdle && canMove && !usingDevice &&
                         !moving && !(isDeactivateIKIfNotAimingActive() && crouchingActive);
        } else {
            idleActive = false;
            playerMoving = true;
            lastTimeMoved = now;
            lastTimePlayerMoving = now;
        }
    }
    // In third person only the forward movement drives the sway.
    if (thirdPersonOnly) {
        // Cleared only after the idle check above, which needs the real input: strafing or looking
        // around in third person still counts as moving and ends the idle state.
        horizontal = mouseX = mouseY = 0;
        horizontalABS = mouseXABS = mouseYABS = 0;
    }
    const float mx = std::clamp(mouseX, -1.0f, 1.0f);
    const float my = std::clamp(mouseY, -1.0f, 1.0f);
    if (running && !aiming) {
        swayPositionRunningMultiplier = s.swayPositionRunningMultiplier;
        swayRotationRunningMultiplier = s.swayRotationRunningMultiplier;
        bobPositionRunningMultiplier = s.bobPositionRunningMultiplier;
        bobRotationRunningMultiplier = s.bobRotationRunningMultiplier;
    } else {
        swayPositionRunningMultiplier = swayRotationRunningMultiplier = 1;
        bobPositionRunningMultiplier = bobRotationRunningMultiplier = 1;
    }
    usingPositionSway = usingRotationSway = false;
    // The normal smoothing keeps on for 0.6 s after the character stops moving.
    if (playerMoving || now < lastTimePlayerMoving + 0.6f) {
        currentSwayPositionSmooth = s.swayPositionSmooth;
        currentSwayRotationSmooth = s.swayRotationSmooth;
    } else {
        currentSwayPositionSmooth = s.resetSwayPositionSmooth;
        currentSwayRotationSmooth = s.resetSwayRotationSmooth;
    }
    swayPosition = Vector3::zero();
    swayRotation = Vector3::zero();
    // Scales the bob for partial input: 0.5 forward and 0.3 sideways give 0.8, and full input on
    // both axes is capped at 1.
    const float inputAmount = std::min(std::abs(vertical) + std::abs(horizontal), 1.0f);

    if (s.usePositionSway) {
        usingPositionSway = true;
        // The minus sign moves the weapon against the look input, so it seems to trail behind the
        // view. Input at or below the threshold adds nothing.
        const float x = mouseXABS > s.minMouseAmountForSway ? -(mx * s.swayPositionVertical) : 0;
        const float y = mouseYABS > s.minMouseAmountForSway ? -(my * s.swayPositionHorizontal) : 0;
        swayPosition = Vector3(x, y, 0) * swayPositionRunningMultiplier;
        // Clamped after the running multiplier, so running can't exceed the limit: -0.05 doubled
        // to -0.1 becomes -0.06 when the maximum is 0.06. The maximum must not be negative, as
        // std::clamp needs ordered bounds.
        swayPosition.x = std::clamp(swayPosition.x, -s.swayPositionMaxAmount, s.swayPositionMaxAmount);
        swayPosition.y = std::clamp(swayPosition.y, -s.swayPositionMaxAmount, s.swayPositionMaxAmount);
    }
    if (s.useBobPosition) {
        usingPositionSway = true;
        if (onGround && (horizontalABS > 0.01f || verticalABS > 0.01f)) {
            mainSwayTargetPosition = getSwayPosition(s.bobPositionSpeed, s.bobPositionAmount, 1);
            if (aiming) mainSwayTargetPosition = mainSwayTargetPosition * s.bobPositionPercentageAiming;
            mainSwayTargetPosition = mainSwayTargetPosition * bobPositionRunningMultiplier;
            if (s.useInputMultiplierForBobPosition)
                mainSwayTargetPosition = mainSwayTargetPosition * inputAmount;
        } else {
            mainSwayTargetPosition = Vector3::zero();
        }
    }
    if (usingPositionSway) {
        swayPosition = swayPosition + mainSwayTargetPosition;
        if (aiming) {
            // The bob was already reduced for aiming above, so both percentages apply to it: 0.5
            // and 0.4 leave a fifth. The lean is left out while aiming.
            swayPosition = swayPosition * s.swayPositionPercentageAiming;
        } else {
            // The lean of the movement direction.
            swayExtraPosition = s.movingExtraPosition;
            // The lean has a fixed size once input passes the threshold, however strong it is. It
            // comes after the maximum above, so only the optional clamp below can limit it.
            if (vertical > 0.01f) swayPosition = swayPosition + Vector3::forward() * swayExtraPosition.z;
            if (vertical < -0.01f) swayPosition = swayPosition - Vector3::forward() * swayExtraPosition.z;
            if (horizontal > 0) swayPosition = swayPosition + Vector3::right() * swayExtraPosition.x;
            if (horizontal < 0) swayPosition = swayPosition - Vector3::right() * swayExtraPosition.x;
        }
        // Idle replaces everything gathered so far instead of adding to it, and waits while a
        // weapon movement is running.
        if (!moving && idleActive) swayPosition = getSwayPosition(idleSpeed, idlePositionAmount, 1);
        if (s.useSwayPositionClamp) {
            // In the clamp pairs x is the lower bound and y the upper, and they must be in that
            // order. The z offset isn't limited here.
            swayPosition.x = std::clamp(swayPosition.x, s.swayPositionHorizontalClamp.x,
                                        s.swayPositionHorizontalClamp.y);
            swayPosition.y = std::clamp(swayPosition.y, s.swayPositionVerticalClamp.x,
                                        s.swayPositionVerticalClamp.y);
        }
        mesh->setLocalPosition(Vector3::lerp(mesh->localPosition(), swayPosition,
                                             factor(dt * currentSwayPositionSmooth)));
    }

    if (s.useRotationSway) {
        usingRotationSway = true;
        if (mouseXABS > s.minMouseAmountForSway) swayRotation.z = mx * s.swayRotationHorizontal;
        if (mouseYABS > s.minMouseAmountForSway) swayRotation.x = my * s.swayRotationVertical;
        swayRotation = swayRotation * swayRotationRunningMultiplier;
    }
    if (s.useBobRotation) {
        usingRotationSway = true;
        // Firing drops the movement tilt, leaving just the rotation from look input.
        if (shooting) {
            swayTilt = Vector3::zero();
        } else {
            // Forward input tilts around x and sideways input around z; y stays zero.
            swayTilt = Vector3(vertical * s.bobRotationVertical, 0, horizontal * s.bobRotationHorizontal) *
                       bobRotationRunningMultiplier;
            if (aiming) swayTilt = swayTilt * s.bobRotationPercentageAiming;
            if (s.useInputMultiplierForBobRotation) swayTilt = swayTilt * inputAmount;
        }
    }
    if (usingRotationSway) {
        swayRotation = swayRotation + swayTilt;
        if (aiming) swayRotation = swayRotation * s.swayRotationPercentageAiming;
        if (!moving && idleActive) swayRotation = getSwayPosition(idleSpeed, idleRotationAmount, 1);
        if (s.useSwayRotationClamp) {
            swayRotation.x = std::clamp(swayRotation.x, s.swayRotationClampX.x, s.swayRotationClampX.y);
            swayRotation.z = std::clamp(swayRotation.z, s.swayRotationClampZ.x, s.swayRotationClampZ.y);
        }
        swayTargetRotation = Quaternion::euler(swayRotation);
        mesh->setLocalRotation(Quaternion::lerp(mesh->localRotation(), swayTargetRotation,
                                                dt * currentSwayRotationSmooth));
    }

    // The first-person view model's animator plays what the body does.
    if (!isThirdPersonView && useWeaponAnimatorFirstPerson && !aiming) {
        // Each state, switched on, switches the other two off.
        if (movementNotActive || !onGround)
            checkIdleAnimatorState(true);
        else if (!running || shooting)
            checkWalkAnimatorState(true);
        else
            checkRunAnimatorState(true);
    }
}

// Snaps the mesh home at once, where resetSwayValue eases it back over several frames. The stored
// targets are cleared even without a mesh.
void IKWeaponSystem::resetWeaponSwayValues() {
    if (Transform* mesh = weaponSwayTransform.get()) {
        mesh->setLocalPosition(Vector3::zero());
        mesh->setLocalRotation(Quaternion::identity());
    }
    swayPosition = Vector3::zero();
    swayRotation = Vector3::zero();
}
