// The player of every level, through the input layer: the mouse wheel changes the drawn weapon
// (and shows it on the weapons HUD), the power in the powers mode, and a held object's distance,
// one of them a notch; the walk key keeps the player to a walk, the run key held, until pressed
// again.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/levelActions.h"
#include "content/scenes/levelNames.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;

class PlayerWheelAndPace : public testing_support::PlayedByHand {
  protected:
    PlayerWheelAndPace() : PlayedByHand(content::kCourseLevel, {"no area"}) {}
    void SetUp() override {
        PlayedByHand::SetUp();
        weapons = player->getComponent<playerWeaponsManager>();
        auto* registry = player->getComponent<playerComponentsManager>();
        powers = registry ? registry->getOtherPowers() : nullptr;
        motor = player->getComponent<playerController>();
        ASSERT_NE(weapons, nullptr);
        ASSERT_NE(powers, nullptr);
        ASSERT_NE(motor, nullptr);
    }
    engine::ScriptedInput& script() { return engine::InputSystem::current()->scripted(); }
    void press(KeyCode key) { tap(key); }
    void notch(float dy) {
        script().scroll(engine::Vector2(0, dy));
        step(1);
        script().scroll(engine::Vector2(0, 0));
        step(60);
    }
    std::string hudWeapon() const {
        const engine::Text* name = weapons->currentWeaponNameText.get();
        return name ? name->text : std::string();
    }

    playerWeaponsManager* weapons = nullptr;
    otherPowers* powers = nullptr;
    playerController* motor = nullptr;
};

TEST_F(PlayerWheelAndPace, TheWheelChangesTheDrawnWeaponAndInThePowersModeThePower) {
    // The second power learnt, as the outskirts' powers area teaches it.
    for (auto& power : powers->shootsettings.powersList) power.powerEnabled = true;
    powers->updateAmountPowersEnabled();
    // Powers mode: a notch up is the next power, as the next-power key picks it; down goes back.
    ASSERT_TRUE(powers->isPowersModeActive());
    ASSERT_FALSE(weapons->isPlayerCarringWeapon());
    const std::string firstPower = powers->currentPowerName;
    const std::string holstered = weapons->getCurrentWeaponName();
    notch(1);
    EXPECT_EQ(weapons->getCurrentWeaponName(), holstered);
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
    const std::string secondPower = powers->currentPowerName;
    EXPECT_NE(secondPower, firstPower);
    notch(-1);
    EXPECT_EQ(powers->currentPowerName, firstPower);
    press(KeyCode::N);
    step(30);
    EXPECT_EQ(powers->currentPowerName, secondPower);

    // A weapon drawn: a notch changes the weapon, shown on the HUD, and leaves the power.
    press(KeyCode::G);
    step(90);
    ASSERT_TRUE(weapons->isPlayerCarringWeapon());
    const std::string firstWeapon = weapons->getCurrentWeaponName();
    EXPECT_EQ(hudWeapon(), firstWeapon);
    const std::string power = powers->currentPowerName;
    notch(1);
    step(60);
    const std::string secondWeapon = weapons->getCurrentWeaponName();
    EXPECT_NE(secondWeapon, firstWeapon);
    EXPECT_EQ(hudWeapon(), secondWeapon);
    EXPECT_EQ(powers->currentPowerName, power);
    notch(-1);
    step(60);
    EXPECT_EQ(weapons->getCurrentWeaponName(), firstWeapon);
}

TEST_F(PlayerWheelAndPace, TheWheelMovesAHeldBoxNearerAndFartherAndLeavesThePower) {
    for (auto& power : powers->shootsettings.powersList) power.powerEnabled = true;
    powers->updateAmountPowersEnabled();
    auto* registry = player->getComponent<playerComponentsManager>();
    grabObjects& hands = *registry->getGrabObjects();
    hands.ableToGrabTags.push_back("box");
    // In first person, as the grab lifts what the view is on.
    press(KeyCode::F2);
    step(10);
    ASSERT_TRUE(registry->getPlayerCamera()->isFirstPersonActive());
    const engine::Transform& lens = *registry->getPlayerCamera()->getCameraTransform();
    engine::SceneObject& box = engine::SceneObject::create("Light Box");
    box.setTag("box");
    box.transform().setPosition(lens.position() + lens.forward() * 2.5f);
    box.addComponent<engine::BoxCollider>(engine::Vector3(0.4f, 0.4f, 0.4f));
    box.addComponent<engine::Rigidbody>().setUseGravity(false);
    step(2);
    press(KeyCode::F);
    step(60);
    ASSERT_EQ(hands.getGrabbedObject(), &box) << "the grab key lifted nothing";
    const auto distance = [&] {
        return (box.transform().position() - lens.position()).magnitude();
    };
    const float held = distance();
    const std::string power = powers->currentPowerName;

    // Down: nearer, a notch at a time, down to a metre or so before the eyes.
    notch(-1);
    const float oneNearer = distance();
    EXPECT_LT(oneNearer, held - 0.3f);
    for (int i = 0; i < 8; ++i) notch(-1);
    const float nearest = distance();
    EXPECT_LT(nearest, oneNearer - 0.3f);
    EXPECT_GT(nearest, 0.9f);
    // Up: farther, out beyond the usual hold and still in the hands.
    for (int i = 0; i < 12; ++i) notch(1);
    EXPECT_GT(distance(), held + 0.5f);
    EXPECT_EQ(hands.getGrabbedObject(), &box) << "the box slipped out of the grip";
    EXPECT_EQ(powers->currentPowerName, power) << "the notches changed the power too";
}

TEST_F(PlayerWheelAndPace, TheWalkKeyWalksUntilPressedAgain) {
    // The distance covered in a second with the run key held.
    auto runForward = [&] {
        const engine::Vector3 from = player->transform().position();
        script().pressKey(content::kRunKey);
        script().holdKey(KeyCode::W, engine::ScriptedInput::nextFrame, 60);
        step(62);
        script().releaseKey(content::kRunKey);
        step(30);
        return (player->transform().position() - from).magnitude();
    };
    const float ran = runForward();
    press(content::kWalkKey);
    const float walked = runForward();
    EXPECT_LT(walked, ran * 0.8f) << "the run key still runs";
    EXPECT_GT(walked, 0.5f);
    press(content::kWalkKey);
    EXPECT_GT(runForward(), walked * 1.2f) << "the run key no longer runs";
}

}  // namespace
