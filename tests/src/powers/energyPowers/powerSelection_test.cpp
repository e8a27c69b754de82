// Selecting powers outside the keys: the power wheel's list elements follow powers enabled and
// disabled by name, the slot editor's change of a record, the mouse wheel (which a held object's
// zoom takes over) and a swipe on the touch controls.
#include <gtest/gtest.h>

#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/texture2D.h"
#include "engine/ui/rawImage.h"
#include "src/combat/grab/grabObjects.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/energyPowers/powersListManager.h"
#include "tests/support/sceneFixture.h"

namespace {

class PowerSelection : public testing_support::SceneFixture {
  protected:
    otherPowers* powers = nullptr;
    engine::RawImage* hud = nullptr;
    engine::Texture2D icon{4, 4};

    void build(std::vector<int> keys) {
        powers = &objectWith<otherPowers>("Character");
        hud = &objectWith<engine::RawImage>("Power Hud");
        powers->shootsettings.selectedPowerHud = hud;
        powers->shootsettings.powersSlotsAmount = 5;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            otherPowers::Powers p;
            p.Name = "Power " + std::to_string(i + 1);
            p.numberKey = keys[i];
            p.texture = &icon;
            powers->shootsettings.powersList.push_back(std::move(p));
        }
        powers->powersModeActive = true;
        step();
    }
    otherPowers::Powers& record(int i) { return powers->shootsettings.powersList[i]; }
};

TEST_F(PowerSelection, TheWheelsListFollowsPowersEnabledAndDisabledByName) {
    build({1, 2});
    auto& wheel = objectWith<powersListManager>("Powers List Manager");
    powers->powersManager = &wheel;
    for (const char* name : {"Power 1", "Power 2", "Power 2"}) {
        powersListManager::powerSlotInfo element;
        element.slot = &object(name);
        wheel.powersListElements.push_back(element);
    }
    record(1).powerEnabled = false;
    powers->updateAmountPowersEnabled();
    powers->enableRegularPowerListElement("Power 2");
    EXPECT_EQ(wheel.numberOfEnabledPowers, 2);  // one for each element of that name
    powers->disableRegularPowerListElement("Power 2");
    EXPECT_EQ(wheel.numberOfEnabledPowers, 0);
    EXPECT_FALSE(wheel.powersListElements[1].slot->activeSelf());
    EXPECT_TRUE(wheel.powersListElements[0].slot->activeSelf());
    powers->disableRegularPowerListElement("Power 2");  // already off: nothing
    EXPECT_EQ(wheel.numberOfEnabledPowers, 0);
}

TEST_F(PowerSelection, TheSlotEditorTakingTheCurrentPowerOffSelectsThePreviousKey) {
    build({1, 2, 4});
    powers->setCurrentPowerByName("Power 3");
    ASSERT_EQ(powers->amountPowersEnabled, 3);
    // Off the wheel: it keeps its record, loses its key, the one before it by key takes over.
    powers->changePowerState(record(2), -1, false, -1);
    EXPECT_EQ(powers->amountPowersEnabled, 2);
    EXPECT_EQ(record(2).numberKey, -1);
    EXPECT_FALSE(record(2).powerAssigned);
    EXPECT_EQ(powers->currentPowerName, "Power 2");
    // Another record is not the current one: the selection stays.
    powers->changePowerState(record(0), 3, true, 0);
    EXPECT_EQ(record(0).numberKey, 3);
    EXPECT_EQ(powers->currentPowerName, "Power 2");
}

TEST_F(PowerSelection, TheSlotEditorsCountOfOneOrNoneSetsTheHud) {
    build({1, 2});
    record(1).powerEnabled = false;
    powers->changePowerState(record(1), -1, false, -1);
    EXPECT_EQ(powers->currentPowerName, "Power 1");  // the only enabled one
    EXPECT_TRUE(hud->sceneObject().activeSelf());
    EXPECT_EQ(hud->texture.get(), &icon);
    powers->changePowerState(record(0), -1, false, -1);
    EXPECT_EQ(powers->amountPowersEnabled, 0);
    EXPECT_FALSE(hud->sceneObject().activeSelf());
    EXPECT_EQ(hud->texture.get(), nullptr);
}

TEST_F(PowerSelection, TheMouseWheelCyclesUnlessAHeldObjectZoomsWithIt) {
    build({1, 2, 3});
    powers->inputNextOrPreviousPowerByMouse(true);
    EXPECT_EQ(powers->currentPowerName, "Power 2");
    powers->inputNextOrPreviousPowerByMouse(false);
    EXPECT_EQ(powers->currentPowerName, "Power 1");

    auto& grab = objectWith<grabObjects>("Grab");
    powers->grabObjectsManager = &grab;
    grab.objectHeld = &object("Crate");
    grab.canUseZoomWhileGrabbed = true;
    powers->inputNextOrPreviousPowerByMouse(true);
    EXPECT_EQ(powers->currentPowerName, "Power 1");
    grab.canUseZoomWhileGrabbed = false;  // the wheel is the powers' again
    powers->inputNextOrPreviousPowerByMouse(true);
    EXPECT_EQ(powers->currentPowerName, "Power 2");

    grab.objectHeld = nullptr;
    powers->changePowersWithMouseWheelActive = false;
    powers->inputNextOrPreviousPowerByMouse(true);
    EXPECT_EQ(powers->currentPowerName, "Power 2");
    powers->changePowersWithMouseWheelActive = true;
    powers->powersModeActive = false;
    powers->inputNextOrPreviousPowerByMouse(true);
    EXPECT_EQ(powers->currentPowerName, "Power 2");
}

// A swipe starts where the finger is once the touch panel reports a press; its end selects by
// the horizontal length: left the next power, right the previous one, short ones nothing.
TEST_F(PowerSelection, ASwipeOnTheTouchPanelSelectsByItsDirection) {
    build({1, 2, 3});
    powers->touchPlatform = true;
    engine::ScriptedInput& fingers = engine::InputSystem::current()->scripted();
    const auto swipe = [&](float fromX, float toX) {
        powers->setTouchingMenuPanelState(true);
        fingers.touchDown(1, {fromX, 300});
        step();
        powers->checkSwipeToChangePower();
        fingers.touchUp(1, {toX, 300});
        step();
        powers->checkSwipeToChangePower();
    };
    swipe(500, 440);
    EXPECT_EQ(powers->currentPowerName, "Power 2");
    swipe(500, 515);  // 15 pixels: under the 20 needed
    EXPECT_EQ(powers->currentPowerName, "Power 2");
    swipe(500, 600);
    EXPECT_EQ(powers->currentPowerName, "Power 1");
    EXPECT_FALSE(powers->fingerPressingTouchPanel);
    EXPECT_FALSE(powers->touching);
}

}  // namespace
