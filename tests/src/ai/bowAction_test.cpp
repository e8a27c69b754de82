// The bow action: it aims the bow with arrows outside the inventory, looses arrows as the bow's
// own gates allow, ends after the wanted number of arrows and gives the inventory setting back;
// with a fire rate it asks for an arrow no more than once per rate.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "src/ai/orders/shootBowSimpleAIAction.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

class BowAction : public testing_support::SceneFixture {
  protected:
    bowSystem* bow = nullptr;
    shootBowSimpleAIAction* action = nullptr;
    int ended = 0;

    void SetUp() override {
        engine::SceneObject& archer = object("Archer");
        auto& melee = archer.addComponent<grabbedObjectMeleeAttackSystem>();
        bow = &archer.addComponent<bowSystem>();
        bow->mainGrabbedObjectMeleeAttackSystem = &melee;
        bowSystem::bowWeaponSystemInfo type;
        type.Name = "Arrow";
        bow->bowWeaponSystemInfoList.push_back(type);
        melee.currentMeleeWeapon =
            &object("Bow", &archer.transform()).addComponent<grabPhysicalObjectMeleeAttackSystem>();
        melee.carryingObject = true;
        bow->arrowsManagedByInventory = true;
        bow->originalArrowsManagedByInventory = true;
        action = &archer.addComponent<shootBowSimpleAIAction>();
        action->mainBowSystem = bow;
        action->useUpdateSystemCoroutine = true;
        action->useEventOnEndAction = true;
        action->eventOnEndAction.addListener([this] { ++ended; });
        step(150);  // the bow's shot gate counts from the start of the clock
        bow->setBowActiveState(true);
    }
};

TEST_F(BowAction, EndsAfterTheWantedArrowsAndRestoresTheInventorySetting) {
    action->useAmountOfProjectilesToShoot = true;
    action->amountOfProjectilesToShoot = 1;
    action->startAIAction();
    EXPECT_TRUE(bow->aimingBowActive);
    EXPECT_FALSE(bow->arrowsManagedByInventory) << "arrows are not taken from the inventory";
    bow->setPullBowState(true);
    step(60);
    EXPECT_TRUE(action->actionActive) << "the bow's aim gate holds the first arrow back";
    step(60);
    EXPECT_EQ(bow->getLastAmountOfFiredProjectiles(), 1);
    EXPECT_FALSE(action->actionActive);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(bow->aimingBowActive);
    EXPECT_TRUE(bow->arrowsManagedByInventory);
}

TEST_F(BowAction, AFireRateSpacesTheRequestsAndTheDurationEndsTheAction) {
    action->useFireRate = true;
    action->fireRate = 1;
    action->shootWeaponDuration = 2.5f;
    action->startAIAction();
    step(2);  // up to the first physics step
    const float firstRequest = action->lastTimeShoot;
    EXPECT_TRUE(action->shootingWeapon);
    step(50);
    EXPECT_FLOAT_EQ(action->lastTimeShoot, firstRequest) << "within the rate";
    step(15);
    EXPECT_GT(action->lastTimeShoot, firstRequest + 1);
    step(90);
    EXPECT_FALSE(action->actionActive) << "2.5 s after the aim";
    EXPECT_EQ(ended, 1);
}

// Started again while it runs, an action counts its length from the second start.
TEST_F(BowAction, ASecondStartCountsTheDurationAfresh) {
    action->useUpdateSystemCoroutine = false;
    action->actionDuration = 1;
    action->startAIAction();
    step(30);
    action->startAIAction();
    step(40);  // 1.17 s after the first start, 0.67 s after the second
    EXPECT_TRUE(action->actionActive);
    step(30);
    EXPECT_FALSE(action->actionActive);
    EXPECT_EQ(ended, 1);
}

}  // namespace
