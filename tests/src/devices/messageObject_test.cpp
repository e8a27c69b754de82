// The readable object: its text in the message panel, reading ended by time or by a second use,
// the callback lists of the first reading only, the reader's trigger, and a retired object.
#include <gtest/gtest.h>

#include "src/devices/puzzles/interactionObjectMessage.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class MessageObjects : public DevicesScene {
  protected:
    interactionObjectMessage* sign = nullptr;
    engine::Text* panelText = nullptr;
    recordingDevice* recorder = nullptr;

    void build() {
        SceneObject& panel = object("Message Panel");
        panelText = &object("Message Text", &panel.transform()).addComponent<engine::Text>();
        devices->interactionMessageGameObject = &panel;
        devices->interactionMessageText = panelText;
        SceneObject& o = device("Notice Board", Vector3(0, 0, 1));
        sign = &o.addComponent<interactionObjectMessage>();
        sign->message = "Keep out";
        sign->tagToDetect = {"Player"};
        sign->mainCollider = o.getComponent<engine::BoxCollider>();
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        sign->eventOnInteraction.addPersistentListener(*recorder, &recordingDevice::started);
        sign->eventOnEndInteraction.addPersistentListener(*recorder, &recordingDevice::stopped);
        settle();
        ASSERT_EQ(selectedName(), "Notice Board");
        ASSERT_EQ(sign->currentPlayer.get(), player);
    }
};

TEST_F(MessageObjects, OnlyTheFirstReadingRaisesTheListsAndTimeEndsIt) {
    build();
    sign->showMessageTime = 1;
    sign->callEventOnInteraction = true;
    pressUse();
    EXPECT_TRUE(sign->usingDevice);
    EXPECT_EQ(panelText->text, "Keep out");
    step(60);
    EXPECT_FALSE(sign->usingDevice);
    pressUse();
    pressUse();  // a second use ends it early
    EXPECT_FALSE(sign->usingDevice);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event", "stop event"}));
}

TEST_F(MessageObjects, LeavingWhileReadingKeepsTheReading) {
    build();
    sign->pressSecondTimeToStopReading = true;
    sign->pausePlayerWhileReading = true;
    pressUse();
    EXPECT_TRUE(motor->usingDevice);
    player->transform().setPosition(Vector3(0, 0, -20));
    step(3);
    EXPECT_EQ(sign->currentPlayer.get(), nullptr);
    EXPECT_TRUE(sign->usingDevice);
    sign->activateDevice();
    EXPECT_FALSE(sign->usingDevice);
    EXPECT_FALSE(motor->usingDevice);
}

// Without a second use and without a time the reading would never end: a second use ends it.
TEST_F(MessageObjects, AReadingWithoutAnEndIsEndedByTheNextUse) {
    build();
    sign->pausePlayerWhileReading = true;
    pressUse();
    step(120);
    EXPECT_TRUE(sign->usingDevice);
    pressUse();
    EXPECT_FALSE(sign->usingDevice);
    EXPECT_FALSE(motor->usingDevice);
}

TEST_F(MessageObjects, ARetiredObjectLeavesTheListAndIgnoresUses) {
    build();
    sign->removeMessage();
    EXPECT_FALSE(sign->mainCollider->enabled());
    step(2);
    EXPECT_EQ(selectedName(), "none");
    sign->activateDevice();
    EXPECT_FALSE(sign->usingDevice);
}

}  // namespace
