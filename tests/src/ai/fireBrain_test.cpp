/*
 * Checks what an AI shooter decides: when to fire, which weapon comes next, when to search for or
 * steal one, and when a stop resets it. The brain holds the state, and the behaviour component
 * stands in front of it, passing calls on through a pointer that the fixture sets. The tests set
 * fields directly, call one of the two components, and read the outcome from return values,
 * fields, event counters or the log. Frames are stepped by hand at 60 per second, so timings
 * follow from frame counts.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/weaponsAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/support/sceneFixture.h"

namespace {

// Brain and behaviour sit on the same object, and the pointer between them is set before the first
// frame runs. No weapons manager or target finder is linked here, so a test that needs one adds it
// itself.
class FireBrain : public testing_support::SceneFixture {
  protected:
    AIFireWeaponsSystemBrain* brain = nullptr;
    weaponsAIBehavior* behaviour = nullptr;
    void SetUp() override {
        auto& body = object("Shooter");
        brain = &body.addComponent<AIFireWeaponsSystemBrain>();
        behaviour = &body.addComponent<weaponsAIBehavior>();
        behaviour->mainAIFireWeaponsSystemBrain = brain;
        step();
    }
};

TEST_F(FireBrain, BurstPatternFiresForTheBurstThenWaits) {
    brain->setWaitTimeOnFireWeaponBlast = true;
    // Both ends of each range are equal, so the burst lasts 0.5 s and the wait 1 s whatever is
    // drawn, and the pattern can be compared exactly.
    brain->fireTimeRangeBeforeWaitForNextWeaponBlast = Vector2(0.5f, 0.5f);
    brain->waitTimeRangeOnFireWeaponBlast = Vector2(1, 1);
    std::string pattern;
    for (int i = 0; i < 120; ++i) {  // 2 s, checked every 0.1 s
        if (i % 6 == 0) pattern += brain->getCanShootResult() ? 'F' : '.';
        step();
    }
    // Fires through the 0.5 s burst, the check that ends it included, waits 1 s from there and
    // fires again.
    EXPECT_EQ(pattern, "FFFFFF.........FFFFF");
}

TEST_F(FireBrain, WeaponChoiceInOrderSkipsDisabledAndRandomGivesUp) {
    brain->AIWeaponInfoList = {{"Pistol", true}, {"Knife", false}, {"Rifle", true}};
    brain->currentWeaponIndex = 0;
    // From index 0 the choice passes the disabled Knife at 1 and lands on Rifle at 2; the next
    // call wraps round to Pistol at 0 and takes the isCurrentWeapon mark off Rifle.
    brain->setNextWeapon();
    EXPECT_EQ(brain->currentWeaponIndex, 2);
    EXPECT_TRUE(brain->AIWeaponInfoList[2].isCurrentWeapon);
    brain->setNextWeapon();
    EXPECT_EQ(brain->currentWeaponIndex, 0);
    EXPECT_FALSE(brain->AIWeaponInfoList[2].isCurrentWeapon);
    // Pistol is now the sole enabled entry and already the current one, so a random draw has no
    // other weapon to find and still has to end.
    brain->AIWeaponInfoList[2].weaponEnabled = false;
    brain->changeWeaponRandomly = true;
    brain->currentWeaponIndex = 0;
    brain->setNextWeapon();
    EXPECT_EQ(brain->currentWeaponIndex, 0) << "after 100 draws the first entry";
    brain->setNewWeaponByName("rifle");
    EXPECT_EQ(brain->currentWeaponIndex, 0) << "names are exact";
}

TEST_F(FireBrain, WaitForTurnCounterAndAttackPause) {
    brain->useWaitToActivateAttackActiveCounter = true;
    // Requests are counted, not just stored: two starts make 2, the first end leaves 1 and the
    // pause holds, the second brings it to 0 and lifts it.
    behaviour->setWaitToActivateAttackActiveState(true);
    behaviour->setWaitToActivateAttackActiveState(true);
    behaviour->setWaitToActivateAttackActiveState(false);
    EXPECT_TRUE(brain->waitToActivateAttackActive);
    behaviour->setWaitToActivateAttackActiveState(false);
    EXPECT_FALSE(brain->waitToActivateAttackActive);
}

TEST_F(FireBrain, DisabledBehaviourDropsStarredCallsButKeepsTheOthers) {
    brain->weaponEquiped = true;
    EXPECT_TRUE(behaviour->carryingWeapon());
    behaviour->behaviorEnabled = false;
    // The brain still has weaponEquiped set, so this false comes from the disabled behaviour and
    // not from the brain's state.
    EXPECT_FALSE(behaviour->carryingWeapon());
    behaviour->updateAIAttackState(true);
    EXPECT_FALSE(brain->canUseAttackActive);
    behaviour->setBehaviorStatesPausedState(true);
    EXPECT_TRUE(brain->behaviorStatesPaused);
    EXPECT_FALSE(brain->weaponEquiped);
    EXPECT_FALSE(behaviour->isAIBehaviorAttackInProcess());
}

TEST_F(FireBrain, AnUnarmedCharacterSearchesTheLevelOncePerUnarmedSpell) {
    // No weapon and no pickup in the level: one search, and its callbacks once, until a weapon
    // is picked up.
    brain->setWeaponsSystemActiveState(true);
    brain->searchWeaponsPickupsOnLevelIfNoWeaponsAvailable = true;
    brain->useEventOnNoWeaponToPickFromScene = true;
    brain->useEventsOnNoWeaponsAvailable = true;
    int nothingToPick = 0, noWeapons = 0;
    // The listeners count into locals by reference, so these events must not be raised after the
    // test body returns.
    brain->eventOnNoWeaponToPickFromScene.addListener([&] { ++nothingToPick; });
    brain->eventOnNoWeaponsAvailable.addListener([&] { ++noWeapons; });
    for (int i = 0; i < 5; ++i) behaviour->checkNoWeaponsAvailableState();
    EXPECT_FALSE(brain->characterHasWeapons);
    EXPECT_TRUE(brain->checkIfSearchWeapon);
    EXPECT_FALSE(brain->searchingWeapon);
    EXPECT_EQ(nothingToPick, 1);
    EXPECT_EQ(noWeapons, 1);
    // Stealing needs the chance: at 0 % it never happens, and it needs a target.
    brain->stealWeaponFromCurrentTarget = true;
    brain->probabilityToStealWeapon = 100;
    // A chance of 100 rules out an unlucky draw, and no target finder is linked, so the refusal
    // comes from the missing target.
    EXPECT_FALSE(brain->checkIfStealWeaponFromCurrentTarget());
}

// A target whose weapons manager forbids theft is not robbed: the thief does not even look at
// the weapon in its hands. Allowed, the weapon is looked at (and here cannot be used).
TEST_F(FireBrain, StealingAsksTheTargetsPermissionFirst) {
    auto& victim = object("Victim");
    auto& controller = victim.addComponent<playerController>();
    auto& theirs = victim.addComponent<playerWeaponsManager>();
    theirs.setEnabled(false);
    controller.weaponsManager = &theirs;
    controller.setPlayerUsingWeaponsState(true);
    theirs.currentWeaponName = "Pistol";
    auto& registry = victim.addComponent<playerComponentsManager>();
    registry.mainPlayerController = &controller;
    registry.mainPlayerWeaponsManager = &theirs;
    auto& own = object("Thief Weapons").addComponent<playerWeaponsManager>();
    own.setEnabled(false);
    auto& core = object("Thief Core").addComponent<findObjectivesSystem>();
    core.setEnabled(false);
    core.targetToAttack = &victim;
    brain->mainFindObjectivesSystem = &core;
    brain->mainPlayerWeaponsManager = &own;
    brain->stealWeaponFromCurrentTarget = true;
    brain->probabilityToStealWeapon = 100;
    // Both attempts below return false, so the printed lines are what tells a refusal at the
    // permission from one at the weapon itself.
    brain->showDebugPrint = true;
    int stolen = 0;
    theirs.useEventOnWeaponStolen = true;
    theirs.eventOnWeaponStolen.addListener([&] { ++stolen; });

    theirs.setCanWeaponsBeStolenFromCharacter(false);
    EXPECT_FALSE(brain->checkIfStealWeaponFromCurrentTarget());
    EXPECT_FALSE(log.contains("Pistol is the weapon detected, checking if can be picked"));
    theirs.setCanWeaponsBeStolenFromCharacter(true);
    EXPECT_FALSE(brain->checkIfStealWeaponFromCurrentTarget());
    EXPECT_TRUE(log.contains("Pistol is the weapon detected, checking if can be picked"));
    EXPECT_TRUE(log.contains("AI can't use weapon from target"));
    EXPECT_EQ(stolen, 0);
}

// The stop leaves a drawn, settled weapon in the hands; a reload stamped by the weapons manager
// less than 0.8 s ago counts as settled, one further back does not.
TEST_F(FireBrain, StopAttackStateKeepsTheWeaponOnlyRightAfterAReload) {
    auto& weapons = object("Shooter Weapons").addComponent<playerWeaponsManager>();
    weapons.setEnabled(false);
    weapons.carryingWeapon = true;
    brain->mainPlayerWeaponsManager = &weapons;
    brain->weaponsSystemActive = true;
    brain->insideMinDistanceToAttack = true;

    weapons.lastTimeReload = engine::Time::time();
    step(6);  // 0.1 s
    // The flag set above is the probe for both stops: this one, 6 frames or 0.1 s after the stamp,
    // must leave it true, or the second would have nothing left to reset.
    brain->stopAttackState();
    EXPECT_TRUE(brain->insideMinDistanceToAttack) << "a reload 0.1 s ago: left alone";

    step(60);  // 1 s later
    // 66 frames have now passed since the stamp, 1.1 s in all and beyond the 0.8 s limit.
    brain->stopAttackState();
    EXPECT_FALSE(brain->insideMinDistanceToAttack) << "no reload in the last 0.8 s: reset";
}

}  // namespace
