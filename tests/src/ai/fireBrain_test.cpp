#include <gtest/gtest.h>

#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/weaponsAIBehavior.h"
#include "tests/support/sceneFixture.h"

namespace {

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
    brain->setNextWeapon();
    EXPECT_EQ(brain->currentWeaponIndex, 2);
    EXPECT_TRUE(brain->AIWeaponInfoList[2].isCurrentWeapon);
    brain->setNextWeapon();
    EXPECT_EQ(brain->currentWeaponIndex, 0);
    EXPECT_FALSE(brain->AIWeaponInfoList[2].isCurrentWeapon);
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
    EXPECT_FALSE(brain->checkIfStealWeaponFromCurrentTarget());
}

}  // namespace
