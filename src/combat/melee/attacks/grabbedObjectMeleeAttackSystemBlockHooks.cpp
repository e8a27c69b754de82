// The melee attack runner's block add-ons: the timed pause of the block input, the pulse that
// leaves a block reaction, the polling of the block input, the parry window, block wear, and
// the weapon's projectile catching during attacks and blocks.
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/projectiles/armorSurfaceSystem.h"
#include "src/input/playerInputManager.h"

using engine::Debug;
using engine::Time;

namespace {
// A pulse of the animator bool that leaves a block reaction lasts this long.
constexpr float kDisableHasExitTimePulse = 0.2f;
// A block held before a timed pause is raised this long after it.
constexpr float kRaiseBlockAfterPause = 0.3f;
// The parry hook fires while an attack runs or up to this long after one ended.
constexpr float kParryWindowAfterAttack = 0.5f;
}  // namespace

// Keeps a raised shield block in step with the camera mode: the strafe pose while the character
// faces the camera's direction, the free movement action otherwise. The pose was picked once at
// raising, so without this it would stay wrong after a change of mode.
void grabbedObjectMeleeAttackSystem::updateBlockShieldState() {
    if (!shieldActive || !blockActive || !blockingWithShield()) return;
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    // The dereference needs no check of its own, since blockingWithShield has just returned true.
    const grabbedWeaponInfo& profile = *getCurrentGrabbedWeaponInfo();
    // The strafe state is brought up to date before the camera mode is read, so the choice below
    // is made on current values.
    controller->updateStrafeModeActiveState();
    const bool facingCamera = controller->isLookAlwaysInCameraDirectionActive();
    const std::string& action = profile.regularMovementBlockShieldActionName;
    if (facingCamera) {
        // The two poses exclude each other, so the free movement action is stopped before the
        // strafe id takes over.
        if (!action.empty()) controller->stopCustomAction(action);
        if (profile.strafeMovementBlockShieldID > 0)
            controller->setCurrentStrafeIDValue(profile.strafeMovementBlockShieldID);
    } else {
        if (!action.empty()) controller->activateCustomAction(action);
        if (profile.strafeMovementBlockShieldID > 0)
            controller->setCurrentStrafeIDValue(profile.strafeIDUsed);
    }
    // The reaction id follows the same choice as the pose, so a hit taken after the change plays
    // the reaction that fits the current movement.
    if (health* h = mainHealth.get())
        h->setHitReactionBlockIDValue(facingCamera ? profile.shieldIDStrafeMovement
                                                   : profile.shieldIDFreeMovement);
}

void grabbedObjectMeleeAttackSystem::checkIfBlockInputIsCurrentlyInUse() {
    playerInputManager* input = playerInput.get();
    if (!input) return;
    // The button itself is read, which catches a release that inputDeactivateBlock turned away,
    // for example while the weapons' input couldn't be used. If the block isn't up,
    // disableBlockStateInProcess does nothing.
    if (!input->isKeyboardButtonPressed(mainMeleeCombatAxesInputName,
                                        mainMeleeCombatBlockInputName)) {
        if (showDebugPrint) Debug::log("block is not being pressed, disabling block", this);
        disableBlockStateInProcess();
    } else if (showDebugPrint) {
        Debug::log("block is being pressed", this);
    }
}

void grabbedObjectMeleeAttackSystem::disableBlockInputPausedStateWithDuration(float pauseDuration) {
    // The last call decides the length: the running pause is stopped first, or its end would lift
    // the new one early. A pause of 2 s followed after 1.5 s by one of 1 s ends at 2.5 s, not at 2
    // s.
    stopDisableBlockInputPausedStateWithDurationCoroutine();
    pauseBlockInputCoroutine = startTask(pauseBlockInputTask(pauseDuration));
}

// Stops the wait alone and leaves the pause flags as they are; the task that a restart begins sets
// them again.
void grabbedObjectMeleeAttackSystem::stopDisableBlockInputPausedStateWithDurationCoroutine() {
    if (!pauseBlockInputCoroutine.empty()) stopTask(pauseBlockInputCoroutine);
}

engine::Task grabbedObjectMeleeAttackSystem::pauseBlockInputTask(float pauseDuration) {
    blockInputPaused = true;
    // Grabbing is paused together with the block and given back with it.
    if (grabObjects* grab = mainGrabObjects.get()) grab->grabObjectsInputPaused = true;
    co_await engine::waitForSeconds(pauseDuration);
    blockInputPaused = false;
    // The handle is read again after the wait, since the object behind it may have gone in the
    // meantime.
    if (grabObjects* grab = mainGrabObjects.get()) grab->grabObjectsInputPaused = false;
    if (blockActivePreviously) {
        // The remembered press is used up before the second wait, so it raises the block once.
        // After a pause of 1 s the block comes up at about 1.3 s.
        blockActivePreviously = false;
        co_await engine::waitForSeconds(kRaiseBlockAfterPause);
        setBlockActiveState(true);
    }
}

// A new call restarts the pulse, so the bool stays true for the full time counted from the last
// call instead of being cleared by the earlier task.
void grabbedObjectMeleeAttackSystem::checkDisableHasExitTimeAnimator() {
    if (!disableHasExitTimeCoroutine.empty()) stopTask(disableHasExitTimeCoroutine);
    disableHasExitTimeCoroutine = startTask(disableHasExitTimeTask());
}

engine::Task grabbedObjectMeleeAttackSystem::disableHasExitTimeTask() {
    if (engine::Animator* animator = mainAnimator.get())
        animator->setBool(cancelBlockReactionStateName, true);
    co_await engine::waitForSeconds(kDisableHasExitTimePulse);
    // The animator is looked up again after the wait, as it may no longer exist by then.
    if (engine::Animator* animator = mainAnimator.get())
        animator->setBool(cancelBlockReactionStateName, false);
}

void grabbedObjectMeleeAttackSystem::checkIfActivateParryStateIfAttackInProcess() {
    if (!useEventToActivateParryStateIfAttackInProcess || !carryingObject) return;
    // With an attack that ended at 10.0 s the hook still fires at 10.4 s, but no longer at 10.5 s.
    if (attackInProcess || Time::time() < lastTimeAttackComplete + kParryWindowAfterAttack)
        eventToActivateParryStateIfAttackInProcess.invoke();
}

// With an active shield the shield wears, which the weapons manager keeps; without one the
// weapon itself.
void grabbedObjectMeleeAttackSystem::checkDurabilityOnBlock() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!carryingObject || !weapon || !checkDurabilityOnBlockEnabled) return;
    bool broken = false;
    if (shieldActive) {
        // Without a weapons manager the shield doesn't wear, and broken stays false, so the event
        // isn't fired.
        if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
            broken = manager->checkDurabilityOnBlockWithShield(generalBlockDurabilityMultiplier);
    } else {
        // The multiplier is handed to the weapon or the manager, which do the wear themselves;
        // only their answer whether it broke comes back here.
        broken = weapon->checkDurabilityOnBlock(generalBlockDurabilityMultiplier);
    }
    if (broken && useEventOnDurabilityEmptyOnBlock) eventOnDurabilityEmptyOnBlock.invoke();
}

// ---- projectile deflection ----

void grabbedObjectMeleeAttackSystem::checkSetArmorActiveState(bool state) {
    // This is the attack's side of projectile catching, used as damage windows open and close; it
    // has its own switch, separate from the one for blocks.
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!deflectProjectilesEnabled || !weapon) return;
    armorSurfaceSystem* surface = weapon->mainArmoreSurfaceSystem.get();
    if (!surface) return;
    surface->setArmorActiveState(state);
    // The trigger's attack size is set only when catching starts. It isn't put back at the end, as
    // each start sets the size it needs.
    if (state) weapon->setRegularDeflectProjectilesTriggerScaleValues();
}

void grabbedObjectMeleeAttackSystem::checkSetArmorActiveOnBlockState(bool state) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!deflectProjectilesOnBlockEnabled || !weapon) return;
    armorSurfaceSystem* surface = weapon->mainArmoreSurfaceSystem.get();
    if (!surface) return;
    // A weapon can limit catching to the first moments of a block; the surface then gets the
    // duration along with the state. Otherwise it catches for as long as the block is up, until
    // disableBlockState switches it off.
    if (weapon->useDurationToDeflectProjectilesOnBlock)
        surface->setEnableArmorSurfaceStateWithDuration(
            weapon->durationToDeflecltProjectilesOnBlock, state, false);
    else
        surface->setArmorActiveState(state);
    // Blocks use their own trigger size, which replaces the one an attack may have left.
    if (state) weapon->setBlockDeflectProjectilesTriggerScaleValues();
}

void grabbedObjectMeleeAttackSystem::activateReturnProjectilesOnContact() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!carryingObject || !weapon) return;
    // The character's controller object stands for the sender if it is set, else the object this
    // component sits on, so the weapon gets a transform in either case.
    SceneObject* root =
        playerControllerGameObject ? playerControllerGameObject.get() : &sceneObject();
    weapon->sendReturnProjectilesOnContactInfo(&root->transform(), mainCameraTransform.get());
    // The profile's event comes after the weapon has been told, and a weapon held without a
    // profile skips just the event.
    if (const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo())
        if (profile->useEventsOnDeflectProjectile) profile->eventsOnDeflectProjectile.invoke();
}

// ---- attack input add-ons ----

void grabbedObjectMeleeAttackSystem::disableMeleeAttackInputPausedStateWithDuration(
    float pauseDuration) {
    // As with the block's pause, the old task is stopped first, so its end can't cut the new pause
    // short.
    stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    pauseAttackInputCoroutine = startTask(pauseAttackInputTask(pauseDuration));
}

void grabbedObjectMeleeAttackSystem::stopDisableMeleeAttackInputPausedStateWithDurationCoroutine() {
    if (!pauseAttackInputCoroutine.empty()) stopTask(pauseAttackInputCoroutine);
}

// Holds back the press down and press up inputs below, along with grabbing, until the time is up.
// Unlike the block's pause it remembers nothing, so a press made meanwhile is lost.
engine::Task grabbedObjectMeleeAttackSystem::pauseAttackInputTask(float pauseDuration) {
    meleeAttackInputPaused = true;
    if (grabObjects* grab = mainGrabObjects.get()) grab->grabObjectsInputPaused = true;
    co_await engine::waitForSeconds(pauseDuration);
    meleeAttackInputPaused = false;
    if (grabObjects* grab = mainGrabObjects.get()) grab->grabObjectsInputPaused = false;
}

void grabbedObjectMeleeAttackSystem::inputSetPressDownState() {
    if (showDebugPrint) Debug::log("input activated", this);
    if (!carryingObject || !currentMeleeWeapon || meleeAttackInputPaused || !canUseWeaponsInput())
        return;
    // The state is passed on only while the weapon is in hand, neither thrown nor in cutting mode.
    if (!objectThrown && !cuttingModeActive) setPressDownState();
}

void grabbedObjectMeleeAttackSystem::inputSetPressUpState() {
    if (showDebugPrint) Debug::log("input activated", this);
    if (!carryingObject || !currentMeleeWeapon || meleeAttackInputPaused || !canUseWeaponsInput())
        return;
    if (!objectThrown && !cuttingModeActive) setPressUpState();
}

// Can be called without going through the input checks above, so it tests the profile and the
// weapon again itself.
void grabbedObjectMeleeAttackSystem::setPressDownState() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (profile && currentMeleeWeapon && profile->useEventsOnPressDownState)
        profile->eventOnPressDownState.invoke();
}

void grabbedObjectMeleeAttackSystem::setPressUpState() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (profile && currentMeleeWeapon && profile->useEventsOnPressUpState)
        profile->eventOnPressUpState.invoke();
}
