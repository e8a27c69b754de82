/*
 * Drives a weapon's animator from request flags. The public setters raise or clear flags, then
 * call updateAnimatorValues, which turns them into cross-fades. Shots, reloads and melee attacks
 * also start a timed task that waits out the animation, drops its own flag and requests the pose
 * to return to; shots and reloads report their end to the held weapon first. These tasks share one
 * handle, so a setter stops the running task before starting another. The CurrentlyActive flags
 * remember the present state after its request is consumed, which filters out repeated calls.
 */
#include "src/combat/firearm/weaponAnimatorSystem.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"

namespace {

// In seconds, whatever the clip's length, because play passes it to crossFadeInFixedTime.
constexpr float kCrossFade = 0.1f;
// The values index the three parallel arrays in setLocomotion, so a new entry needs a place in
// each of them, in this order, and a higher loop bound there.
enum Locomotion { Idle, Walk, Run };

const char* onOff(bool state) {
    return state ? "True" : "False";
}

}  // namespace

void weaponAnimatorSystem::start() {
    recordMeshParts();
}

// Records the rest pose once. The guard matters because the deactivation path calls this again
// after the animator may have moved the parts; a second recording would replace the rest pose with
// an animated one.
void weaponAnimatorSystem::recordMeshParts() {
    if (originalPosesRecorded) return;
    originalPosesRecorded = true;
    for (weaponMeshPartInfo& part : weaponMeshPartInfoList)
        if (Transform* t = part.weaponMeshTransform.get()) {
            part.originalWeaponMeshPosition = t->localPosition();
            part.originalWeaponMeshRotation = t->localRotation();
        }
}

// Returns null when no weapon is held or when the held weapon has no firearm component, so callers
// must check.
playerWeaponSystem* weaponAnimatorSystem::firearm() const {
    IKWeaponSystem* held = mainIKWeaponSystem.get();
    return held ? held->weaponSystemManager.get() : nullptr;
}

void weaponAnimatorSystem::play(const std::string& stateName) {
    // Stored even when there is no animator to play the state.
    lastStatePlayed = stateName;
    if (Animator* animator = weaponAnimator.get())
        animator->crossFadeInFixedTime(stateName, kCrossFade);
}

// Consumes the pending requests. The blocks are not exclusive: one call can start, say, a draw and
// then a shot, and the last one started is what lastStatePlayed keeps.
void weaponAnimatorSystem::updateAnimatorValues() {
    if (idleActive) {
        // noAmmoActive swaps in the empty-weapon pose for one idle request; it is cleared below
        // even if idle animations are turned off.
        if (useIdleAnimation) play(noAmmoActive ? noAmmoAnimatorName : idleAnimatorName);
        idleActive = noAmmoActive = false;
    } else if (walkActive) {
        if (useWalkAnimation) play(walkAnimatorName);
        walkActive = false;
    } else if (runActive) {
        if (useRunAnimation) play(runAnimatorName);
        runActive = false;
    }
    if (drawActive) {
        play(drawAnimatorname);
        drawActive = false;
    }
    if (holsterActive) {
        play(holsterAnimatorName);
        holsterActive = false;
    }
    // A request is consumed only when it agrees with aimActive, so an aim-in request does nothing
    // once aiming has ended.
    if (aimActive && aimInActive) {
        if (useAimInAnimation) play(aimInAnimatorName);
        aimInActive = false;
    } else if (!aimActive && aimOutActive) {
        if (useAimOutAnimation) play(aimOutAnimatorName);
        aimOutActive = false;
    }
    // Shot beats reload, and reload beats melee. Unlike the requests above, shootActive and
    // reloadActive stay set here, since setLocomotion uses them as a lock while the action lasts;
    // the tasks drop them at the end.
    if (shootActive) {
        if (noAmmoActive) {
            play(shootLastProjectileAnimatorName);
            noAmmoActive = false;
        } else {
            play(aimActive ? shootAimAnimatorName : shootAnimatorName);
        }
    } else if (reloadActive) {
        play(reloadWithoutAmmoActive ? reloadWithoutAmmoAnimatorName : reloadWithAmmoAnimatorName);
    } else if (meleeAttackActive) {
        play(meleeAttackAnimatorName);
        meleeAttackActive = false;
    }
}

void weaponAnimatorSystem::setLocomotion(int which, bool state) {
    // Idle, walk and run calls are ignored during a shot, reload or melee attack, so they can't
    // cut its animation or stop its task.
    if (!weaponAnimatorEnabled || shootActive || reloadActive || meleeAttackCurrentlyActive) return;
    bool* current[] = {&idleCurrentlyActive, &walkCurrentlyActive, &runCurrentlyActive};
    bool* requested[] = {&idleActive, &walkActive, &runActive};
    // Callers may repeat the same state every frame; without this test each call would restart the
    // cross-fade.
    if (*current[which] == state) return;
    *current[which] = state;
    *requested[which] = state;
    if (showDebugPrint) {
        static const char* names[] = {"Set Idle State ", "Set Walk State ", "Set Run State "};
        engine::Debug::log(std::string(names[which]) + onOff(state));
    }
    // Entering one state clears the other two and stops a task that may still be waiting, which
    // would otherwise request its own idle or aim pose later. Leaving a state only clears its
    // flags and starts nothing.
    if (state) {
        for (int other = 0; other < 3; ++other)
            if (other != which) *current[other] = *requested[other] = false;
        shootActive = reloadActive = false;
        stopAnimatorCoroutine();
    }
    updateAnimatorValues();
}

void weaponAnimatorSystem::setIdleState(bool state) {
    setLocomotion(Idle, state);
}
void weaponAnimatorSystem::setWalkState(bool state) {
    setLocomotion(Walk, state);
}
void weaponAnimatorSystem::setRunState(bool state) {
    setLocomotion(Run, state);
}

void weaponAnimatorSystem::setShootState(bool state) {
    if (!weaponAnimatorEnabled) return;
    shootActive = state;
    if (showDebugPrint) engine::Debug::log(std::string("Set Shoot State ") + onOff(state));
    if (state) {
        // The task reads this at its end to choose between the aim and idle poses.
        aimingPreviously = aimActive;
        idleActive = walkActive = runActive = false;
        idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = false;
        reloadActive = false;
        stopAnimatorCoroutine();
        bool lastShot = false;
        if (checkIfNoAmmoRemain)
            if (IKWeaponSystem* held = mainIKWeaponSystem.get(); held && held->isRemainAmmoEmpty()) {
                // With the reserve empty, a count of 1 or 0 marks the last shot, so the result is
                // the same whether this shot has already been deducted or not.
                const int inMagazine = held->getProjectilesInMagazine();
                lastShot = inMagazine == 0 || inMagazine == 1;
            }
        if (lastShot) noAmmoActive = true;
        animatorCoroutine = startTask(shootTask(lastShot));
    }
    updateAnimatorValues();
}

engine::Task weaponAnimatorSystem::shootTask(bool lastShot) {
    // The last shot gets half the time: a shootDuration of 0.4 gives 0.2 seconds before the empty
    // pose is requested.
    const float duration = lastShot ? shootDuration / 2 : shootDuration;
    if (duration <= 0) {
        // Even a zero duration waits a frame, so setShootState can play the shot before this task
        // clears shootActive.
        co_await engine::nextFrame();
    } else {
        float elapsed = 0;
        while (elapsed < duration) {
            co_await engine::nextFrame();
            elapsed += engine::Time::deltaTime();
        }
    }
    if (IKWeaponSystem* held = mainIKWeaponSystem.get()) held->shootAnimatorStateComplete();
    shootActive = false;
    // Back to the aim pose with no new cross-fade when aiming before, else to idle.
    if (aimingPreviously)
        aimActive = true;
    else
        idleActive = idleCurrentlyActive = true;
    // Raised again because playing the last shot consumed it; the idle request above then selects
    // the empty-weapon pose.
    if (lastShot) noAmmoActive = true;
    updateAnimatorValues();
}

void weaponAnimatorSystem::setReloadState(bool state) {
    if (!weaponAnimatorEnabled) return;
    reloadActive = state;
    if (showDebugPrint) engine::Debug::log(std::string("Set Reload State ") + onOff(state));
    if (state) {
        // Must be read before aimActive is cleared below, or the weapon would never return to
        // aiming after a reload.
        aimingPreviously = aimActive;
        idleActive = walkActive = runActive = false;
        idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = false;
        shootActive = aimActive = false;
        IKWeaponSystem* held = mainIKWeaponSystem.get();
        // Chosen before the task starts, since both the animation and the wait time depend on it.
        reloadWithoutAmmoActive = held && held->isCurrentMagazineEmpty();
        stopAnimatorCoroutine();
        animatorCoroutine = startTask(reloadTask());
    }
    updateAnimatorValues();
}

engine::Task weaponAnimatorSystem::reloadTask() {
    if (reloadProjectilesOneByOne) {
        IKWeaponSystem* held = mainIKWeaponSystem.get();
        if (pauseRegularReloadSound && held) held->pauseOrResumePlaySoundOnWeapon(true);
        reloadWithoutAmmoActive = false;
        // The magazine's own capacity: the character's extra magazine size is not loaded here.
        const playerWeaponSystem* gun = firearm();
        // A capacity of 6 with 2 loaded gives 4 units. With no firearm or held weapon it is 0, and
        // only the opening and closing phases run.
        int remaining = gun && held ? gun->getMagazineSize() - held->getProjectilesInMagazine() : 0;
        if (showDebugPrint) engine::Debug::log("Units to reload " + std::to_string(remaining));
        // Tells the held weapon the full length in advance. Opening 0.5, 4 units at 0.6 and
        // closing 0.4 make 3.3 seconds.
        if (held)
            held->setNewReloadTimeFirstPerson(reloadProjectileOpenDuration +
                                              remaining * reloadWithAmmoDuration +
                                              reloadProjectileCloseDuration);
        eventOnReloadProjectileOpen.invoke();
        co_await engine::waitForSeconds(reloadProjectileOpenDuration);
        while (remaining > 0) {
            --remaining;
            eventOnReloadProjectileOneByone.invoke();
            co_await engine::waitForSeconds(reloadWithAmmoDuration);
            // Each unit is added only after its wait, so stopping the task keeps the units already
            // loaded and drops the one in progress. The weapon is looked up again because it can
            // change during a wait.
            if (IKWeaponSystem* loading = mainIKWeaponSystem.get()) loading->reloadSingleProjectile();
        }
        if (useReloadProjectileClose) play(reloadProjectileCloseAnimatorName);
        eventOnReloadProjectileClose.invoke();
        co_await engine::waitForSeconds(reloadProjectileCloseDuration);
        if (pauseRegularReloadSound)
            if (IKWeaponSystem* loading = mainIKWeaponSystem.get())
                loading->pauseOrResumePlaySoundOnWeapon(false);
    } else {
        co_await engine::waitForSeconds(reloadWithoutAmmoActive ? reloadWithoutAmmoDuration
                                                                : reloadWithAmmoDuration);
    }
    if (IKWeaponSystem* held = mainIKWeaponSystem.get()) held->reloadAnimatorStateComplete();
    reloadActive = false;
    if (aimingPreviously) {
        aimActive = true;
        // The reload cleared the aim, so the aim-in animation is requested again here, unlike
        // after a shot.
        aimInActive = true;
    } else {
        idleActive = idleCurrentlyActive = true;
    }
    updateAnimatorValues();
}

void weaponAnimatorSystem::setAimState(bool state) {
    if (!weaponAnimatorEnabled) return;
    aimActive = state;
    if (showDebugPrint) engine::Debug::log(std::string("Set Aim State ") + onOff(state));
    // Keeps a shot or reload task that is still waiting from restoring an aim that has been
    // released.
    if (!state) aimingPreviously = false;
    if (state)
        aimInActive = true;
    else
        aimOutActive = true;
    reloadActive = false;
    idleActive = walkActive = runActive = false;
    idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = false;
    updateAnimatorValues();
}

void weaponAnimatorSystem::setDrawState(bool state) {
    if (!weaponAnimatorEnabled) return;
    drawActive = state;
    if (showDebugPrint) engine::Debug::log(std::string("Set Draw State ") + onOff(state));
    // The animator has to be enabled and rebound before the draw state is played. The activating
    // branch returns before the flag reset, so drawActive survives the call.
    if (state) setWeaponInFirstPersonStateActiveState(true);
    updateAnimatorValues();
}

void weaponAnimatorSystem::setHolsterState(bool state) {
    if (!weaponAnimatorEnabled) return;
    holsterActive = state;
    if (showDebugPrint) engine::Debug::log(std::string("Set Holster State ") + onOff(state));
    updateAnimatorValues();
}

// Returns true only when the state changed. A reload refuses the attack, while a shot in progress
// is cut off by it.
bool weaponAnimatorSystem::setMeleeAttackState(bool state) {
    if (!weaponAnimatorEnabled || reloadActive || state == meleeAttackCurrentlyActive) return false;
    meleeAttackActive = meleeAttackCurrentlyActive = state;
    if (showDebugPrint) engine::Debug::log(std::string("Set Melee Attack State ") + onOff(state));
    if (state) {
        aimActive = false;
        idleActive = walkActive = runActive = false;
        idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = false;
        shootActive = false;
        stopAnimatorCoroutine();
        animatorCoroutine = startTask(meleeTask());
    }
    updateAnimatorValues();
    return true;
}

engine::Task weaponAnimatorSystem::meleeTask() {
    const float duration = useMultipleMeleeAttacks && meleeAttackInfoChosen
                               ? currentWeaponMeleeAttackInfo.meleeAttackAnimationDuration
                               : meleeAttackAnimationDuration;
    co_await engine::waitForSeconds(duration);
    meleeAttackCurrentlyActive = meleeAttackActive = false;
    // A melee attack ends in idle even if the weapon was aimed before, because its setter clears
    // aimActive without saving it.
    idleActive = idleCurrentlyActive = true;
    updateAnimatorValues();
}

// Picks the attack whose timings the getters and meleeTask use, so it has to run before them for
// the same attack. With an empty list or multiple attacks turned off, they fall back to the
// single-attack durations.
void weaponAnimatorSystem::setMeleeAttackInfo() {
    meleeAttackInfoChosen = false;
    if (!useMultipleMeleeAttacks || meleeAttackAnimatorNameList.empty()) return;
    const int count = static_cast<int>(meleeAttackAnimatorNameList.size());
    currentWeaponMeleeAttackInfo =
        meleeAttackAnimatorNameList[static_cast<size_t>(engine::Random::range(0, count))];
    meleeAttackInfoChosen = true;
}

float weaponAnimatorSystem::getMeleeAttackStartDuration() const {
    return useMultipleMeleeAttacks && meleeAttackInfoChosen
               ? currentWeaponMeleeAttackInfo.meleeAttackStartDuration
               : meleeAttackStartDuration;
}

float weaponAnimatorSystem::getMeleeAttackMiddleDuration() const {
    return useMultipleMeleeAttacks && meleeAttackInfoChosen
               ? currentWeaponMeleeAttackInfo.meleeAttackMiddleDuration
               : meleeAttackMiddleDuration;
}

float weaponAnimatorSystem::getMeleeAttackEndDuration() const {
    return useMultipleMeleeAttacks && meleeAttackInfoChosen
               ? currentWeaponMeleeAttackInfo.meleeAttackEndDuration
               : meleeAttackEndDuration;
}

void weaponAnimatorSystem::setWeaponInFirstPersonStateActiveState(bool state) {
    if (!weaponAnimatorEnabled) return;
    weaponInFirstPersonStateActive = state;
    Animator* animator = weaponAnimator.get();
    // Disabled before the parts are restored below, so the animator no longer drives them.
    if (animator) animator->setEnabled(state);
    if (state) {
        if (animator) {
            animator->rebind();
            animator->update(0.1f);
        }
        if (Transform* root = mainWeaponMeshParent.get())
            root->setLocalPosition(weaponMeshOffsetAnimatorFirstPerson);
        return;
    }
    if (Transform* root = mainWeaponMeshParent.get()) root->setLocalPosition(Vector3::zero());
    // Covers deactivation before start has run: the present pose is recorded, and the loop below
    // then leaves the parts where they are.
    recordMeshParts();
    for (const weaponMeshPartInfo& part : weaponMeshPartInfoList)
        if (Transform* t = part.weaponMeshTransform.get()) {
            t->setLocalPosition(part.originalWeaponMeshPosition);
            t->setLocalRotation(part.originalWeaponMeshRotation);
        }
    // The task is stopped before the reset; left running, it would raise idle or aim flags again
    // afterwards.
    stopAnimatorCoroutine();
    resetActiveStates();
}

void weaponAnimatorSystem::resetActiveStates() {
    idleActive = walkActive = runActive = drawActive = holsterActive = false;
    aimInActive = aimOutActive = meleeAttackActive = noAmmoActive = false;
    idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = false;
    shootActive = reloadActive = aimActive = reloadWithoutAmmoActive = false;
    aimingPreviously = weaponInFirstPersonStateActive = meleeAttackCurrentlyActive = false;
}

void weaponAnimatorSystem::stopAnimatorCoroutine() {
    // The handle may be unused or its task already finished, so only a running one is stopped.
    if (animatorCoroutine.running()) stopTask(animatorCoroutine);
}
