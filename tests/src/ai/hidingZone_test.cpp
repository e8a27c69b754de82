// The hiding zone: a character inside is invisible to the AI, with the crouch rule shows itself
// by standing up and hides again by crouching, and is visible again once it leaves.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "src/ai/hiding/hideFromEnemiesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "tests/support/sceneFixture.h"

namespace {

// Drives a hiding zone by handing a character's collider straight to its trigger handlers, so
// nothing has to move through the scene. SetUp puts the collider, controller and components
// manager on one object and the zone on another. Each test then reads visibility from the
// controller and the hidden flag from the zone's list, with steps in between so the zone can react
// to a change of stance.
class HidingZone : public testing_support::SceneFixture {
  protected:
    hideFromEnemiesSystem* zone = nullptr;
    playerController* controller = nullptr;
    engine::BoxCollider* body = nullptr;

    void SetUp() override {
        auto& character = object("Sneaker");
        controller = &character.addComponent<playerController>();
        character.addComponent<playerComponentsManager>().mainPlayerController = controller;
        body = &character.addComponent<engine::BoxCollider>();
        zone = &object("Tall Grass").addComponent<hideFromEnemiesSystem>();
        zone->layerToCharacters = LayerMask(~0);
        step();
    }
};

TEST_F(HidingZone, InsideIsHiddenAndLeavingShowsTheCharacter) {
    zone->onTriggerEnter(*body);
    EXPECT_FALSE(controller->isCharacterVisibleToAI());
    // Stops the test on an empty list, because the next check indexes entry 0.
    ASSERT_EQ(zone->hiddenCharacterInfoList.size(), 1u);
    EXPECT_TRUE(zone->hiddenCharacterInfoList[0].hidden);
    zone->onTriggerEnter(*body);
    EXPECT_EQ(zone->hiddenCharacterInfoList.size(), 1u) << "listed once";
    step(3);
    EXPECT_FALSE(controller->isCharacterVisibleToAI());
    zone->onTriggerExit(*body);
    EXPECT_TRUE(controller->isCharacterVisibleToAI());
    EXPECT_FALSE(zone->charactersOnHiddenList);
}

TEST_F(HidingZone, WithTheCrouchRuleStandingUpShowsAndCrouchingHides) {
    zone->characterNeedToCrouch = true;
    // Set before entry, so the crouch rule is already met when the zone first sees the character.
    controller->crouching = true;
    zone->onTriggerEnter(*body);
    step(2);
    EXPECT_FALSE(controller->isCharacterVisibleToAI());
    controller->crouching = false;
    step(1);
    EXPECT_TRUE(controller->isCharacterVisibleToAI());
    // Standing up flips the flag but keeps the entry, so index 0 stays valid while the character
    // is inside.
    EXPECT_FALSE(zone->hiddenCharacterInfoList[0].hidden);
    controller->crouching = true;
    step(40);  // past the re-hide check
    EXPECT_TRUE(zone->hiddenCharacterInfoList[0].hidden);
    EXPECT_FALSE(controller->isCharacterVisibleToAI());
}

}  // namespace
