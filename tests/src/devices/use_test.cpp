// Device use: the interaction button sends the two messages to the selected device, and the
// generic adapter turns them into its in-use state and callback lists.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "tests/src/devices/devicesScene.h"

namespace {

// Places the player near a device, presses the interaction button and compares the ordered list of
// what reached the device. The button path sends the user first and the use message second; the
// adapter answers these by switching its in-use state and running its callbacks. Recorders write
// into one shared list, so the order between messages and callbacks is checked too. Tests settle
// the scene before pressing, because the device has to be selected first, and clear the list when
// entry alone may have written to it.
class DeviceUse : public DevicesScene {
  protected:
    // A device answered by the adapter, with its callback lists reporting into `calls`.
    electronicDevice& adapter(SceneObject& o) {
        // The recorder sits on the same object as the adapter, so it notes the two messages itself
        // as well as the adapter's callbacks. Expected lists therefore hold both kinds of entry.
        auto& recorder = o.addComponent<recordingDevice>();
        recorder.calls = &calls;
        auto& d = o.addComponent<electronicDevice>();
        d.functionToUseDevice.addPersistentListener(recorder, &recordingDevice::used);
        d.useEventOnStartUsingDevice = true;
        d.useEventOnStopUsingDevice = true;
        d.eventOnStartUsingDevice.addPersistentListener(recorder, &recordingDevice::started);
        d.eventOnStopUsingDevice.addPersistentListener(recorder, &recordingDevice::stopped);
        return d;
    }
};

TEST_F(DeviceUse, ThePressSendsTheUserThenTheUseMessage) {
    SceneObject& lamp = device("Lamp", Vector3(0, 0, 1), 3);
    lamp.addComponent<recordingDevice>().calls = &calls;
    settle();
    // Without this check a failed selection would look like a failed press.
    ASSERT_EQ(selectedName(), "Lamp");
    pressUse();
    EXPECT_EQ(calls, (std::vector<std::string>{"user Player", "activate"}));

    // No selected device: nothing is sent.
    calls.clear();
    // The lamp is at z = 1, so the player is now 19 away from it. The few frames that follow let
    // the selection catch up with the move.
    player->transform().setPosition(Vector3(0, 0, 20));
    step(4);
    pressUse();
    EXPECT_TRUE(calls.empty());

    // Uses switched off send nothing either.
    player->transform().setPosition(Vector3::zero());
    step(4);
    // The player is back beside the lamp, so only this switch can account for the empty list.
    devices->canUseDevices = false;
    pressUse();
    EXPECT_TRUE(calls.empty());
}

TEST_F(DeviceUse, ACameraModeDeviceStartsAndStopsOnEachPress) {
    SceneObject& terminal = device("Terminal", Vector3(0, 0, 1), 3);
    electronicDevice& d = adapter(terminal);
    d.useMoveCameraToDevice = true;
    settle();
    EXPECT_FALSE(d.usingDevice);  // entering does not switch a camera-mode device
    pressUse();
    EXPECT_TRUE(d.usingDevice);
    EXPECT_EQ(d.getCurrentPlayer(), player);
    pressUse();
    EXPECT_FALSE(d.usingDevice);
    // Each press adds four entries: the two messages, the use callback, then the start or the stop
    // event depending on the new state.
    EXPECT_EQ(calls, (std::vector<std::string>{"user Player", "activate", "functionToUseDevice",
                                               "start event", "user Player", "activate",
                                               "functionToUseDevice", "stop event"}));
}

TEST_F(DeviceUse, APlainDeviceSwitchesOnByEntryAndIgnoresPressesWhileOn) {
    SceneObject& lamp = device("Lamp", Vector3(0, 0, 1), 3);
    electronicDevice& d = adapter(lamp);
    d.showDebugPrint = true;
    settle();
    EXPECT_TRUE(d.usingDevice);
    // Entering range has already switched the device on and run its callbacks; dropping those
    // entries leaves only what the press causes.
    calls.clear();
    log.clear();
    pressUse();
    EXPECT_TRUE(d.usingDevice);
    // The messages still arrive, but no use callback or stop event follows them, so the adapter
    // ignored the press.
    EXPECT_EQ(calls, (std::vector<std::string>{"user Player", "activate"}));
    EXPECT_TRUE(log.contains("cancel"));
    // Leaving while on leaves it on.
    player->transform().setPosition(Vector3(0, 0, 20));
    step(4);
    EXPECT_TRUE(d.usingDevice);
}

TEST_F(DeviceUse, AFailedStartConditionOrAnUnusableDeviceRefuses) {
    SceneObject& lamp = device("Lamp", Vector3(0, 0, 1), 3);
    electronicDevice& d = adapter(lamp);
    d.useMoveCameraToDevice = true;
    d.setDeviceCanBeUsedState(false);
    d.activateEventIfUnableToUseDevice = true;
    // A second recorder stands for the refusal. Its "stop event" text comes from the unable-to-use
    // event, as the device never started and so has nothing to stop.
    auto& refusal = lamp.addComponent<recordingDevice>();
    refusal.calls = &calls;
    d.unableToUseDeviceEvent.addPersistentListener(refusal, &recordingDevice::stopped);
    settle();
    calls.clear();
    // Called directly and not through the button, so no message entries join the refusal in the
    // list.
    d.activateDevice();
    EXPECT_FALSE(d.usingDevice);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop event"}));
}

TEST_F(DeviceUse, UnlockingFiresTheCallbacksAndRemovesTheDeviceFromThePlayers) {
    SceneObject& safe = device("Safe", Vector3(0, 0, 1), 3);
    electronicDevice& d = adapter(safe);
    d.useMoveCameraToDevice = true;
    d.disableAndRemoveDeviceWhenUnlock = true;
    auto& recorder = *safe.getComponent<recordingDevice>();
    // The recorder's start method is borrowed for the unlock callback, so "start event" below
    // means that the unlock fired.
    d.unlockFunctionCall.addPersistentListener(recorder, &recordingDevice::started);
    settle();
    // The device must be listed first, or the later checks that it is gone would prove nothing.
    ASSERT_TRUE(devices->existInDeviceList(&safe));
    calls.clear();
    d.unlockObject();
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));
    EXPECT_FALSE(devices->existInDeviceList(&safe));
    EXPECT_EQ(safe.tag(), "Untagged");
    // Untagged, the sweep does not list it again.
    step(40);
    EXPECT_FALSE(devices->existInDeviceList(&safe));
}

TEST_F(DeviceUse, AUserDoesNotChangeWhileTheDeviceIsInUse) {
    SceneObject& terminal = device("Terminal", Vector3(0, 0, 1), 3);
    electronicDevice& d = adapter(terminal);
    d.useMoveCameraToDevice = true;
    settle();
    pressUse();
    ASSERT_TRUE(d.usingDevice);
    SceneObject& other = object("Other");
    // The request is ignored while the device is in use: the player who started it stays its user.
    d.setCurrentUser(&other);
    EXPECT_EQ(d.getCurrentPlayer(), player);
}

TEST_F(DeviceUse, AHeldPressUsesTheDeviceOnlyOnceTheHoldEnds) {
    SceneObject& valve = device("Valve", Vector3(0, 0, 1), 3);
    valve.addComponent<recordingDevice>().calls = &calls;
    auto* prompt = valve.getComponent<deviceStringAction>();
    prompt->useHoldInteractionButton = true;
    prompt->holdInteractionButtonDuration = 0.5f;
    // The hold is set up in two places, on the device's own prompt and on the player's device
    // system.
    devices->holdInteractionButtonEnabled = true;
    settle();
    pressUse();
    EXPECT_TRUE(calls.empty());
    // At 60 frames a second the 0.5 s hold needs about 30 frames: 20 are too few, and the 25 after
    // them go past it.
    step(20);
    EXPECT_TRUE(calls.empty());
    step(25);
    EXPECT_EQ(calls, (std::vector<std::string>{"user Player", "activate"}));
}

}  // namespace
