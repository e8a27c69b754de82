// The prompt of the selected device: its texts, and the key of the use action as the active
// input scheme shows it.
#include <gtest/gtest.h>

#include "tests/src/devices/devicesScene.h"

namespace {

class DevicePrompt : public DevicesScene {};

// The device is selected once, then the same prompt is refreshed under each input scheme in turn.
// Only the flags on the input table change between cases, so a difference in the label comes from
// them alone.
TEST_F(DevicePrompt, TheKeyLabelFollowsTheActiveScheme) {
    SceneObject& terminal = device("Terminal", Vector3(0, 0, 1), 3);
    terminal.getComponent<deviceStringAction>()->deviceAction = "Log in";
    settle();
    ASSERT_EQ(selectedName(), "Terminal");
    EXPECT_EQ(actionLabel->text, "Log in");
    EXPECT_EQ(nameLabel->text, "Terminal");

    struct Case {
        const char* scheme;
        bool gamepad;
        bool touch;
        const char* key;
        bool keyShown;
        bool touchIconShown;
    };
    const Case cases[] = {
        {"keyboard", false, false, "[E]", true, false},
        {"gamepad", true, false, "[X]", true, false},
        {"touch", false, true, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        // Both gamepad flags move together, and all three flags are written in each case, so no
        // scheme leaks into the next one.
        table->usingGamepad = c.gamepad;
        table->lastButtonPressedOnGamepad = c.gamepad;
        table->usingTouchControls = c.touch;
        // Emptied first, so a text left by the case before cannot pass for one that setKeyText
        // wrote.
        keyLabel->text = "";
        devices->setKeyText(true);
        // Under touch the text is not compared: only the label's hidden state and the icon count
        // there.
        if (c.keyShown) {
            EXPECT_EQ(keyLabel->text, c.key);
        }
        EXPECT_EQ(keyLabel->sceneObject().activeSelf(), c.keyShown);
        EXPECT_EQ(touchIcon->activeSelf(), c.touchIconShown);
    }
}

TEST_F(DevicePrompt, SecondaryTextsAndHiddenPromptsStillSelect) {
    SceneObject& door = device("Door", Vector3(0, 0, 1), 3);
    auto* prompt = door.getComponent<deviceStringAction>();
    prompt->deviceAction = "Open";
    prompt->secondaryDeviceAction = "Close";
    step(4);
    // The flag is set on the device, and the label is refreshed by hand because it is read with no
    // frame in between.
    prompt->changeActionName(true);
    devices->checkDeviceName();
    EXPECT_EQ(actionLabel->text, "Close");
    // Without a secondary text the main text stays, though the flag is set.
    prompt->secondaryDeviceAction.clear();
    prompt->changeActionName(true);
    EXPECT_TRUE(prompt->showingSecondaryAction);
    EXPECT_EQ(prompt->getDeviceAction(), "Open");

    // A prompt that may not show keeps the device usable.
    SceneObject& lever = device("Lever", Vector3(0, 0, -0.5f), 3);
    lever.getComponent<deviceStringAction>()->showIcon = false;
    step(4);
    EXPECT_EQ(selectedName(), "Lever");
    EXPECT_FALSE(iconButton->activeSelf());
}

TEST_F(DevicePrompt, TimedMessagesShowAndHide) {
    SceneObject& panel = object("Message Panel");
    auto& text = object("Message", &panel.transform()).addComponent<engine::Text>();
    devices->interactionMessageGameObject = &panel;
    devices->interactionMessageText = &text;
    devices->checkShowObjectMessage("The door is locked", 1);
    EXPECT_EQ(text.text, "The door is locked");
    EXPECT_TRUE(panel.activeSelf());
    // 66 frames at 60 a second are 1.1 s, just past the 1 s the message was given.
    step(66);
    EXPECT_FALSE(panel.activeSelf());
    // A duration of 0 means no time limit: the panel is still up after 2 s and goes only when it
    // is stopped.
    devices->checkShowObjectMessage("Stays", 0);
    step(120);
    EXPECT_TRUE(panel.activeSelf());
    devices->stopShowObjectMessage();
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
