// Detection and selection: devices are listed by trigger contact, the nearest one that passes its
// use rules is selected each physics step, and the sweep drops what can no longer be used.
#include <gtest/gtest.h>

#include "tests/src/devices/devicesScene.h"

namespace {

class DeviceDetection : public DevicesScene {};

TEST_F(DeviceDetection, TheNearestUsableDeviceWinsAndTheRulesFallBackToTheNext) {
    // Three devices whose large triggers all hold the player, at 1, 2 and 3 m.
    SceneObject& near = device("Near", Vector3(1, 0, 0), 8);
    device("Middle", Vector3(-2, 0, 0), 8);
    device("Far", Vector3(0, 0, 3), 8);
    step(4);
    ASSERT_EQ(devices->getDeviceGameObjectList().size(), 3u);
    EXPECT_EQ(selectedName(), "Near");
    EXPECT_TRUE(iconButton->activeSelf());
    EXPECT_EQ(nameLabel->text, "Near");

    // The nearest asks to be faced: the player looks along +z and the device lies along +x.
    auto* prompt = near.getComponent<deviceStringAction>();
    prompt->useCustomMinAngleToUse = true;
    prompt->customMinAngleToUseDevice = 45;
    prompt->useRelativeDirectionBetweenPlayerAndObject = true;
    devices->removeDeviceFromList(&near);
    devices->addDeviceToList(&near);
    step(4);
    EXPECT_EQ(selectedName(), "Middle");

    // A use distance of 1.5 m leaves no valid device: the prompt goes, the list stays.
    devices->useMinDistanceToUseDevices = true;
    devices->minDistanceToUseDevices = 1.5f;
    step(4);
    EXPECT_EQ(selectedName(), "none");
    EXPECT_EQ(devices->getclosestDevice(false), -1);
    EXPECT_EQ(devices->getDeviceGameObjectList().size(), 3u);
    EXPECT_FALSE(iconButton->activeSelf());
}

TEST_F(DeviceDetection, EqualDistancesPickTheLaterEntryThenTheFallBackTheEarliest) {
    devices->canUseDevices = false;  // no trigger adds; the list is built by hand
    SceneObject& a = device("A", Vector3(2, 0, 0));
    SceneObject& b = device("B", Vector3(-2, 0, 0));
    SceneObject& c = device("C", Vector3(0, 0, 2));
    step();
    devices->addDeviceToList(&a);
    devices->addDeviceToList(&b);
    devices->addDeviceToList(&c);
    EXPECT_EQ(devices->getclosestDevice(false), 2);
    EXPECT_EQ(selectedName(), "C");

    auto* prompt = c.getComponent<deviceStringAction>();
    prompt->useCustomMinAngleToUse = true;
    prompt->customMinAngleToUseDevice = 10;
    prompt->useRelativeDirectionBetweenPlayerAndObject = true;
    // Facing +x now: C (ahead before) lies 90 degrees off.
    player->transform().setRotation(Quaternion::euler(0, 90, 0));
    devices->removeDeviceFromList(&c);
    devices->addDeviceToList(&c);
    EXPECT_EQ(devices->getclosestDevice(false), 0);
    EXPECT_EQ(selectedName(), "A");
}

TEST_F(DeviceDetection, LeavingTheTriggerUnlistsAndTheSweepDropsDevicesThatCannotBeUsed) {
    SceneObject& terminal = device("Terminal", Vector3(0, 0, 1), 3);
    SceneObject& panel = device("Panel", Vector3(0, 0, -1), 3);
    step(4);
    ASSERT_EQ(devices->getDeviceGameObjectList().size(), 2u);

    // Colliders switched off report no exit; the sweep drops the device within 0.5 s.
    panel.getComponent<engine::BoxCollider>()->setEnabled(false);
    step(32);
    ASSERT_EQ(devices->getDeviceGameObjectList().size(), 1u);
    EXPECT_EQ(selectedName(), "Terminal");

    // A destroyed device is dropped by the next selection without an exit.
    engine::Object::destroy(&terminal);
    step(4);
    EXPECT_TRUE(devices->getDeviceGameObjectList().empty());
    EXPECT_FALSE(devices->isDeviceListContainsElements());
    EXPECT_EQ(selectedName(), "none");

    // Walking away from a device unlists it.
    SceneObject& door = device("Door", Vector3(0, 0, 1), 3);
    step(4);
    ASSERT_EQ(selectedName(), "Door");
    player->transform().setPosition(Vector3(0, 0, 10));
    step(4);
    EXPECT_EQ(selectedName(), "none");
    EXPECT_FALSE(devices->existInDeviceList(&door));
}

TEST_F(DeviceDetection, TheSweepListsDevicesWhoseTriggerAlreadyHoldsThePlayer) {
    // Trigger entries are ignored while the player uses a device; the sweep lists the device
    // whose trigger holds the player within 0.5 s.
    step();
    motor->usingDevice = true;
    SceneObject& terminal = device("Terminal", Vector3(0, 0, 1), 3);
    step(4);
    EXPECT_FALSE(devices->existInDeviceList(&terminal));
    motor->usingDevice = false;
    step(32);
    EXPECT_TRUE(devices->existInDeviceList(&terminal));
    EXPECT_EQ(selectedName(), "Terminal");
}

}  // namespace
