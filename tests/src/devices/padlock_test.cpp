// The combination padlock: wheels stepped and wrapped, digit keys that advance the selection,
// the mouse wheel through the player's relay, reset and solve, and the opening.
#include <gtest/gtest.h>

#include "src/devices/terminals/padlockSystem.h"
#include "src/devices/terminals/padlockSystemPlayerManagement.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class Padlocks : public DevicesScene {
  protected:
    padlockSystem* padlock = nullptr;
    electronicDevice* adapter = nullptr;
    padlockSystemPlayerManagement* relay = nullptr;
    recordingDevice* recorder = nullptr;

    // A padlock 1 m ahead of the player with three wheels of `numbers` numbers, opening on
    // `combination`; its adapter ends the use on unlocking.
    void build(const std::string& combination = "307", int numbers = 10) {
        SceneObject& o = device("Padlock", Vector3(0, 0, 1));
        adapter = &o.addComponent<electronicDevice>();
        adapter->stopUsingDeviceWhenUnlock = true;
        padlock = &o.addComponent<padlockSystem>();
        padlock->correctCode = combination;
        padlock->numbersPerWheel = numbers;
        padlock->rotateWheelSpeed = 10;
        padlock->allowToUseKeyboard = true;
        padlock->useEventsOnUnlock = true;
        for (int i = 0; i < 3; ++i) {
            SceneObject& wheel = object("Wheel " + std::to_string(i), &o.transform());
            padlockSystem::wheelInfo info;
            info.name = wheel.name();
            info.wheelTransform = &wheel.transform();
            padlock->wheels.push_back(info);
        }
        relay = &player->addComponent<padlockSystemPlayerManagement>();
        registry->mainPadlockSystemPlayerManagement = relay;
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        padlock->eventOnUnlock.addPersistentListener(*recorder, &recordingDevice::started);
        adapter->unlockFunctionCall.addPersistentListener(*recorder, &recordingDevice::used);
        adapter->functionToUseDevice.addPersistentListener(*padlock,
                                                           &padlockSystem::activatePadlock);
        settle();
        pressUse();
        ASSERT_TRUE(padlock->usingDevice);
        ASSERT_TRUE(relay->usingPadlock);
    }

    void digit(int d) {
        const auto key =
            static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + d);
        scripted().pressKey(key);
        step();
        scripted().releaseKey(key);
        step(10);  // the turn ends
    }
};

TEST_F(Padlocks, WheelsWrapAndTheMouseWheelTurnsTheSelectedOne) {
    build();
    relay->inputRotateWheel(true);  // up lowers: 0 becomes 9
    step(10);
    EXPECT_EQ(padlock->getCurrentCodeOnWheels(), "900");
    relay->inputRotateWheel(false);
    step(10);
    EXPECT_EQ(padlock->getCurrentCodeOnWheels(), "000");
    padlock->setCurrentWheelIndex(-1);  // wraps to the last wheel
    EXPECT_EQ(padlock->currentWheelIndex, 2);
    relay->inputRotateWheel(false);
    relay->inputRotateWheel(false);  // dropped: the wheel still turns
    step(10);
    EXPECT_EQ(padlock->getCurrentCodeOnWheels(), "001");
    // The wheel's pose follows its number: 36 degrees per number about its z axis.
    const Quaternion expected = Quaternion::euler(0, 0, -36);
    EXPECT_GT(
        std::fabs(Quaternion::dot(padlock->wheels[2].wheelTransform->localRotation(), expected)),
        0.99999f);

    relay->usingPadlock = false;  // no padlock in use: the input does nothing
    relay->inputRotateWheel(false);
    step(10);
    EXPECT_EQ(padlock->getCurrentCodeOnWheels(), "001");
}

TEST_F(Padlocks, DigitKeysSetTheWheelsInTurnAndTheCombinationOpens) {
    build();
    digit(3);
    digit(0);
    EXPECT_EQ(padlock->currentWheelIndex, 2);
    digit(8);
    EXPECT_EQ(padlock->getCurrentCodeOnWheels(), "308");
    EXPECT_EQ(padlock->currentWheelIndex, 0);  // wrapped to the first wheel
    EXPECT_FALSE(padlock->unlocked);
    digit(3);
    digit(0);
    digit(7);
    EXPECT_TRUE(padlock->unlocked);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event", "functionToUseDevice"}));
    EXPECT_FALSE(adapter->usingDevice);
    EXPECT_FALSE(padlock->usingDevice);
    EXPECT_FALSE(padlock->sceneObject().getComponent<engine::BoxCollider>()->enabled());
    digit(1);  // an open padlock takes no input
    EXPECT_EQ(padlock->getCurrentCodeOnWheels(), "307");
}

TEST_F(Padlocks, NumbersAboveTheWheelsRangeChangeNothingButAdvance) {
    build("000", 6);
    digit(5);
    digit(9);
    EXPECT_EQ(padlock->getCurrentCodeOnWheels(), "500");
    EXPECT_EQ(padlock->currentWheelIndex, 2);
    padlock->resetPadLock();  // all zeros is the combination
    EXPECT_TRUE(padlock->unlocked);
}

TEST_F(Padlocks, SolveSetsTheCombination) {
    build("418");
    padlock->setCorrectCode();
    EXPECT_EQ(padlock->getCurrentCodeOnWheels(), "418");
    EXPECT_TRUE(padlock->unlocked);
}

}  // namespace
