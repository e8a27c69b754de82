// Blocking with the held weapon, the stamina cost of attacks and the character-side weapon
// profiles of the melee attack runner. While the block is raised the character's health takes
// the block's protection: blockable damage is multiplied by (1 - protection), and a protection
// of 1 stops it.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/powers/meters/staminaSystem.h"

using engine::Debug;

namespace {

// Seconds between the start of raiseBlockAfterAttack and its check whether the block may go up.
constexpr float kRaiseBlockAfterAttackDelay = 0.3f;

}  // namespace

// ---- stamina ----

void grabbedObjectMeleeAttackSystem::chargeStaminaForAttack(const attackInfo& attack) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    staminaSystem* stamina = mainStaminaSystem.get();
    // The runner and the held weapon each have a switch for attack stamina, and both must be on;
    // with either off, or without a stamina system, the attack costs nothing here.
    if (!useStaminaOnAttackEnabled || !weapon || !weapon->objectUsesStaminaOnAttacks || !stamina)
        return;
    // The multiplier scales the cost alone: with a multiplier of 0.5 an attack that costs 10 uses
    // 5, while its refill delay is passed on unscaled.
    stamina->activeStaminaStateWithCustomAmount(
        attackStaminaStateName, generalStaminaUseMultiplier * attack.staminaUsedOnAttack,
        attack.customRefillStaminaDelayAfterUse);
}

// ---- profiles ----

void grabbedObjectMeleeAttackSystem::selectWeaponProfile() {
    // The index is cleared before the lookup, so a weapon without a matching profile leaves
    // getCurrentGrabbedWeaponInfo returning null instead of the previous weapon's profile.
    currentGrabbedWeaponInfoIndex = -1;
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!weapon) return;
    checkGrabbedWeaponInfoStateAtStart(weapon->weaponInfoName, true);
    // An empty name marks a weapon meant to be held without a profile, so it gives no warning; a
    // name that finds nothing does.
    if (!getCurrentGrabbedWeaponInfo() && !weapon->weaponInfoName.empty())
        Debug::logWarning("no weapon profile named \"" + weapon->weaponInfoName +
                              "\"; the weapon is held without one",
                          this);
}

void grabbedObjectMeleeAttackSystem::countAttackTypes() {
    // The counts run parallel to meleeAttackTypes and are zeroed before the weapon check, so with
    // empty hands every type counts 0. A weapon with two attacks of the first type and one of the
    // second gives 2 and 1.
    meleeAttackTypesAmount.assign(meleeAttackTypes.size(), 0);
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!weapon) return;
    for (std::size_t i = 0; i < meleeAttackTypes.size(); ++i)
        for (const attackInfo& a : weapon->attackInfoList)
            if (a.attackType == meleeAttackTypes[i]) ++meleeAttackTypesAmount[i];
}

// Gives a pointer into grabbedWeaponInfoList, not a copy, so changes made through it stay in the
// profile. It is null when no profile is selected (-1) or the index lies past the list's end,
// which callers have to expect.
grabbedObjectMeleeAttackSystem::grabbedWeaponInfo*
grabbedObjectMeleeAttackSystem::getCurrentGrabbedWeaponInfo() {
    if (currentGrabbedWeaponInfoIndex < 0 ||
        currentGrabbedWeaponInfoIndex >= static_cast<int>(grabbedWeaponInfoList.size()))
        return nullptr;
    return &grabbedWeaponInfoList[static_cast<std::size_t>(currentGrabbedWeaponInfoIndex)];
}

// Two sources can make an attack unblockable: the flag on the weapon's attack, or the profile's
// list of attack ids, which counts only while the profile's attacksCantBeBlocked is on.
bool grabbedObjectMeleeAttackSystem::isAttackUnblockable(int attackId) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    // The range test guards the index. An id outside the weapon's list is not rejected here; it
    // still goes on to the profile's list.
    if (weapon && attackId >= 0 && attackId < weapon->getAttackListCount() &&
        weapon->attackInfoList[static_cast<std::size_t>(attackId)].attackCantBeBlocked)
        return true;
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->attacksCantBeBlocked &&
           std::find(profile->attackIDCantBeBlockedList.begin(),
                     profile->attackIDCantBeBlockedList.end(),
                     attackId) != profile->attackIDCantBeBlockedList.end();
}

// ---- block ----

void grabbedObjectMeleeAttackSystem::inputActivateBlock() {
    // Both pauses and a refused weapons input drop the press without remembering it, unlike a
    // press during an attack further down.
    if (!blockModeEnabled || blockInputPaused || !canUseWeaponsInput()) return;
    if (!carryingObject || !currentMeleeWeapon) {
        // With nothing to block with, an earlier remembered press is forgotten, so it can't raise
        // a block for a weapon picked up later.
        blockActivePreviously = false;
        return;
    }
    const bool kept = mainGrabObjects && mainGrabObjects->keepGrabbedObjectState;
    if (objectThrown || cuttingModeActive || kept) return;
    if (attackInProcess) {
        // Raised once the attack is over.
        blockActivePreviously = true;
        return;
    }
    // A press while the block is already up does nothing, so the pose and the activate event
    // aren't repeated by it. In the air the press is dropped.
    if (!blockActive && onGround()) setBlockActiveState(true);
}

// Lowering doesn't look at blockInputPaused, so a block that is up can still be let go during a
// timed pause.
void grabbedObjectMeleeAttackSystem::inputDeactivateBlock() {
    if (!carryingObject || !currentMeleeWeapon || !canUseWeaponsInput()) return;
    if (attackInProcess) {
        // Letting go during an attack takes back the press that inputActivateBlock remembered, so
        // the block isn't wanted any more once the attack ends.
        blockActivePreviously = false;
        return;
    }
    if (!objectThrown && blockActive && !cuttingModeActive) setBlockActiveState(false);
}

// With an active shield the shield's values protect, otherwise the weapon's.
float grabbedObjectMeleeAttackSystem::currentBlockProtection() const {
    const grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    // Zero protection leaves the damage factor (1 - protection) at 1, so blockable damage passes
    // whole.
    if (!weapon) return 0;
    if (shieldActive)
        return generalBlockProtectionMultiplier * (reducedBlockDamageProtectionActive
                                                       ? shieldReducedBlockDamageProtectionAmount
                                                       : shieldBlockDamageProtectionAmount);
    // For example, a multiplier of 0.5 and a weapon amount of 0.8 give a protection of 0.4, and
    // blockable damage is multiplied by 0.6.
    return generalBlockProtectionMultiplier * (reducedBlockDamageProtectionActive
                                                   ? weapon->reducedBlockDamageProtectionAmount
                                                   : weapon->blockDamageProtectionAmount);
}

// True also guarantees that a profile is selected. playBlockAction and updateBlockShieldState rely
// on this when they dereference the profile without a null check, so keep that test here.
bool grabbedObjectMeleeAttackSystem::blockingWithShield() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return shieldActive && profile && profile->weaponCanUseShield;
}

// The block's pose: with a shield, the shield's strafe id while strafing or its action in free
// movement; without, the weapon's block action with the profile's strafe id.
void grabbedObjectMeleeAttackSystem::playBlockAction(bool play) {
    const grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    playerController* controller = playerControllerManager.get();
    if (!weapon || !controller) return;
    if (blockingWithShield()) {
        const grabbedWeaponInfo& profile = *getCurrentGrabbedWeaponInfo();
        if (controller->isStrafeModeActive()) {
            // An id of 0 or less means the profile has no shield strafe pose, and the current
            // strafe id is left alone. Lowering returns to the profile's normal strafe id.
            if (profile.strafeMovementBlockShieldID > 0)
                controller->setCurrentStrafeIDValue(play ? profile.strafeMovementBlockShieldID
                                                         : profile.strafeIDUsed);
        } else if (!profile.regularMovementBlockShieldActionName.empty()) {
            if (play)
                controller->activateCustomAction(profile.regularMovementBlockShieldActionName);
            else
                controller->stopCustomAction(profile.regularMovementBlockShieldActionName);
        }
        return;
    }
    if (play) {
        if (!weapon->blockActionName.empty())
            controller->activateCustomAction(weapon->blockActionName);
        // The strafe id is set on raising even if the weapon has no block action; lowering only
        // has the action to stop, since the id is already the profile's normal one.
        if (const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo())
            controller->setCurrentStrafeIDValue(profile->strafeIDUsed);
    } else if (!weapon->blockActionName.empty()) {
        controller->stopCustomAction(weapon->blockActionName);
    }
}

// The one place that raises the block. Calling it with true while the block is up is allowed: it
// sends all values again and also fires the activate event again, which checkIfBlockActive makes
// use of.
void grabbedObjectMeleeAttackSystem::setBlockActiveState(bool state) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    // For a weapon that can't block, or no weapon, raising and lowering alike only refresh the
    // shield's state on the animator.
    if (!weapon || !weapon->canUseBlock) {
        updateShieldStateOnAnimator();
        return;
    }
    if (!state) {
        disableBlockState();
        updateShieldStateOnAnimator();
        return;
    }
    playBlockAction(true);
    if (health* h = mainHealth.get()) {
        h->setBlockDamageActiveState(true);
        // The protection is worked out at the moment of raising. Later changes reach the health
        // only through another raise or setBlockDamageProtectionValue.
        h->setBlockDamageProtectionAmount(currentBlockProtection());
        if (shieldActive)
            h->setBlockDamageRangleAngleState(shieldUseMaxBlockRangeAngle,
                                              shieldMaxBlockRangeAngle);
        else
            h->setBlockDamageRangleAngleState(weapon->useMaxBlockRangeAngle,
                                              weapon->maxBlockRangeAngle);
        // The weapon's id is the fallback: it stays in use without a shield and also when a shield
        // is active but no profile is selected. Without a controller the shield's free movement id
        // is taken.
        int blockID = weapon->blockID;
        if (shieldActive) {
            const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
            const playerController* controller = playerControllerManager.get();
            if (profile)
                blockID = controller && controller->isStrafeModeActive()
                              ? profile->shieldIDStrafeMovement
                              : profile->shieldIDFreeMovement;
        }
        h->setHitReactionBlockIDValue(blockID);
    }
    blockActive = true;
    checkEventsOnBlockDamage(true);
    checkSetArmorActiveOnBlockState(true);
    updateShieldStateOnAnimator();
    if (showDebugPrint) Debug::log("block raised", this);
}

void grabbedObjectMeleeAttackSystem::disableBlockState() {
    playBlockAction(false);
    if (health* h = mainHealth.get()) {
        h->setBlockDamageActiveState(false);
        // -1 replaces the reaction id that raising had set.
        h->setHitReactionBlockIDValue(-1);
    }
    // The old state is kept so that the deactivate event fires only when a raised block really
    // goes down, and blockActive is cleared first so that listeners already see it lowered. The
    // pose, health and armor are reset in either case.
    const bool wasActive = blockActive;
    blockActive = false;
    if (wasActive) checkEventsOnBlockDamage(false);
    checkSetArmorActiveOnBlockState(false);
}

void grabbedObjectMeleeAttackSystem::disableBlockStateInProcess() {
    if (!blockActive) return;
    // The remembered press is cleared as well, so a timed pause that ends later doesn't bring the
    // block back up.
    blockActivePreviously = false;
    setBlockActiveState(false);
}

// Runs the raise again for a block that is up, so that the health takes its protection, angle and
// reaction id from the shield or weapon in use now.
void grabbedObjectMeleeAttackSystem::checkIfBlockActive() {
    if (blockActive) setBlockActiveState(true);
}

void grabbedObjectMeleeAttackSystem::setBlockDamageProtectionValue(bool state) {
    // The flag is stored even with the block down and takes effect at the next raise. With the
    // block up the new amount goes to the health at once: a multiplier of 1 and a reduced amount
    // of 0.4 turn a protection of 0.9 into 0.4.
    reducedBlockDamageProtectionActive = state;
    const grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (blockActive && weapon && weapon->canUseBlock)
        if (health* h = mainHealth.get())
            h->setBlockDamageProtectionAmount(currentBlockProtection());
}

void grabbedObjectMeleeAttackSystem::checkEventsOnBlockDamage(bool state) {
    if (!useEventsOnBlockDamage) return;
    if (state)
        eventOnBlockActivate.invoke();
    else
        eventOnBlockDeactivate.invoke();
}

void grabbedObjectMeleeAttackSystem::checkOnAttackBlocked() {
    if (!carryingObject) return;
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    health* h = mainHealth.get();
    if (!profile || !h || !profile->getHealthFromBlocks || profile->healthAmountFromBlocks <= 0)
        return;
    // The heal is a flat amount, independent of the damage blocked, and is skipped at full health.
    if (h->healthAmount < h->maxHealthAmount) h->getHealth(profile->healthAmountFromBlocks);
}

// The component's override heals first, else the profile's perfect-block heal; the hook's
// callbacks run whether or not there was a heal.
void grabbedObjectMeleeAttackSystem::checkOnAttackBlockedPerfectly() {
    if (!carryingObject) return;
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    float amount = 0;
    // The override wins even when its value is 0: the amount then stays 0 and the profile's heal
    // isn't consulted.
    if (getHealthFromPerfectBlocksActive)
        amount = healthAmountFromPerfectBlocksValue;
    else if (profile && profile->getHealthFromPerfectBlocks)
        amount = profile->healthAmountFromPerfectBlocks;
    health* h = mainHealth.get();
    if (h && amount > 0 && h->healthAmount < h->maxHealthAmount)
        h->setHealWithHealthManagement(amount);
    if (useEventOnAttackBlockedPerfectly) eventOnAttackBlockedPerfectly.invoke();
}

engine::Task grabbedObjectMeleeAttackSystem::raiseBlockAfterAttack() {
    co_await engine::waitForSeconds(kRaiseBlockAfterAttackDelay);
    // Both conditions are tested after the wait, because the weapon may have been let go or a new
    // attack begun in the meantime.
    if (carryingObject && !attackInProcess) setBlockActiveState(true);
}
