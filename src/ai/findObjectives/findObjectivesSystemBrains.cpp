// findObjectivesSystem: the named forwards to each attack type's brain, the attack-on-place
// switches, the melee-at-distance switch, the abilities switch and the turn-based hand-offs.
// Each forward does nothing when the brain it needs is missing.
#include "engine/core/sceneObject.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIBehaviorInfo.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"

// These entry points either store a switch for later decisions or pass a state straight on to a
// helper object. The three macros generate one behaviour, one attack and one range forward for
// each attack type, and the flags they hand over are read at the moment of the call. The
// turn-based hand-offs are dropped unless a turn-based action is running, while the possible
// turn-based target is kept regardless. Nothing is queued: a forward made while its brain is
// missing is not repeated later.
void findObjectivesSystem::setAttackAlwaysOnPlace(bool state) {
    attackAlwaysOnPlace = state;
}
void findObjectivesSystem::toggleAttackAlwaysOnPlace() {
    attackAlwaysOnPlace = !attackAlwaysOnPlace;
}

// Only switching the state off resets the AI targets; switching it on leaves the current target
// alone.
void findObjectivesSystem::setIgnoreAttackTargetsIfFollowingPartnerState(bool state) {
    ignoreAttackTargetsIfFollowingPartner = state;
    if (!state) resetAITargets();
}

void findObjectivesSystem::setMeleeAttackModeAtDistanceState(bool state) {
    currentMeleeWeaponAtDistance = state;
    AINavMesh* nav = AINavMeshManager.get();
    if (state) {
        // Navigation and melee reach change together. Both branches overwrite minDistanceToMelee,
        // so a larger reach set by setExtraMinDistanceForTarget for a vehicle is lost here. It is
        // written even without a navigation component.
        if (nav) nav->setDistanceToEnemy(minDistanceToEnemyUsingMeleeAtDistance);
        minDistanceToMelee = minDistanceToMeleeAtDistance;
    } else {
        if (nav) nav->setDistanceToEnemy(minDistanceToEnemyUsingMelee);
        minDistanceToMelee = originalMinDistanceToMelee;
    }
}

#define FORWARD_BEHAVIOR(NAME, FIELD)                                    \
    void findObjectivesSystem::NAME() {                                  \
        if (AIBehaviorInfo* b = FIELD.get()) b->updateAIBehaviorState(); \
    }
#define FORWARD_ATTACK(NAME, FIELD)                                                      \
    void findObjectivesSystem::NAME() {                                                  \
        if (AIBehaviorInfo* b = FIELD.get()) b->updateAIAttackState(canUseAttackActive); \
    }
#define FORWARD_RANGE(NAME, FIELD)                                   \
    void findObjectivesSystem::NAME() {                              \
        if (AIBehaviorInfo* b = FIELD.get())                         \
            b->updateInsideRangeDistance(insideMinDistanceToAttack); \
    }

// Each row pairs a public method with the brain it reaches: updateMeleeAttack, for instance,
// passes canUseAttackActive to mainMeleAIBehavior if that reference is still set. A new attack
// type needs a row in all three groups.
FORWARD_BEHAVIOR(updateFireWeaponsBehavior, mainWeaponAIBehavior)
FORWARD_BEHAVIOR(updatePowersBehavior, mainPowerAIBehavior)
FORWARD_BEHAVIOR(updateCloseCombatBehavior, mainCloseCombatAIBehavior)
FORWARD_BEHAVIOR(updateMeleeBehavior, mainMeleAIBehavior)
FORWARD_ATTACK(updateFireWeaponsAttack, mainWeaponAIBehavior)
FORWARD_ATTACK(updatePowersAttack, mainPowerAIBehavior)
FORWARD_ATTACK(updateCloseCombatAttack, mainCloseCombatAIBehavior)
FORWARD_ATTACK(updateMeleeAttack, mainMeleAIBehavior)
FORWARD_RANGE(updateFireWeaponsInsideMinRange, mainWeaponAIBehavior)
FORWARD_RANGE(updatePowersInsideMinRange, mainPowerAIBehavior)
FORWARD_RANGE(updateCloseCombatInsideMinRange, mainCloseCombatAIBehavior)
FORWARD_RANGE(updateMeleeInsideMinRange, mainMeleAIBehavior)

#undef FORWARD_BEHAVIOR
#undef FORWARD_ATTACK
#undef FORWARD_RANGE

void findObjectivesSystem::setUseAbilitiesBehaviorState(bool state) {
    // The flag is kept even when there is no abilities brain to tell.
    useAbilitiesBehavior = state;
    if (AIBehaviorInfo* a = abilitiesAIBehavior.get()) a->setSystemActiveState(state);
}

// The turn-based hand-offs reach the turn-based brain only while a turn-based action runs.
void findObjectivesSystem::setIsCurrentCharacterTurn(bool state) {
    if (!turnBasedCombatActionActive) return;
    if (AIBehaviorInfo* t = turnBasedCombatAIBehavior.get()) t->setIsCurrentCharacterTurn(state);
}
void findObjectivesSystem::setAIOnPlayerTeamState(bool state) {
    if (!turnBasedCombatActionActive) return;
    if (AIBehaviorInfo* t = turnBasedCombatAIBehavior.get()) t->setAIOnPlayerTeamState(state);
}
void findObjectivesSystem::setCurrentCharacterTurnTarget(SceneObject* newTarget) {
    if (!turnBasedCombatActionActive) return;
    if (AIBehaviorInfo* t = turnBasedCombatAIBehavior.get())
        t->setCurrentCharacterTurnTarget(newTarget);
}
void findObjectivesSystem::setPossibleTargetForTurnBasedCombatSystem(SceneObject* newTarget) {
    // Stored without the turn-based check, so that
    // setPossibleTargetForTurnBasedCombatSystemAsCustomTargetToLook can aim at it at any time.
    possibleTargetForTurnBasedCombatSystem = newTarget;
}

void findObjectivesSystem::takeObject(SceneObject* newObject) {
    usingDevicesSystem* devices = devicesSystem();
    if (!devices || !newObject) return;
    // The object joins the device list first, and the closest device is worked out again before
    // the object is used.
    devices->addDeviceToList(newObject);
    devices->getclosestDevice(false, false);
    devices->useCurrentDevice(newObject);
}
