// A device with several interactions: the pressed input's names pick the first enabled
// interaction, delays replace each other, a retiring interaction takes the device off the
// player's list, and a device disabled for good ignores everything after.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "src/devices/multipleInteractionSystem.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class MultipleInteractions : public DevicesScene {
  protected:
    multipleInteractionSystem* interactions = nullptr;
    recordingDevice* recorder = nullptr;
    std::vector<std::string> fired;

    // A crate offering "Open" and "Kick"; the first input sends both names, the second "Kick".
    void build() {
        SceneObject& o = device("Crate", Vector3(0, 0, 1));
        auto* prompt = o.getComponent<deviceStringAction>();
        prompt->useMultipleInteraction = true;
        prompt->multipleInteractionNameList = {"Open", "Kick"};
        recorder = &o.addComponent<recordingDevice>();
        recorder->calls = &calls;
        interactions = &o.addComponent<multipleInteractionSystem>();
        interactions->mainInteractionObject = &o;
        interactions->mainCollider = o.getComponent<engine::BoxCollider>();
        for (const char* name : {"Kick", "Open"}) {
            multipleInteractionSystem::interactionInfo info;
            info.Name = name;
            interactions->interactionInfoList.push_back(info);
        }
        // Run-time listeners stay with the list's own entries (a copy keeps scene bindings only).
        for (auto& info : interactions->interactionInfoList)
            info.eventOnInteraction.addListener(
                [this, name = info.Name] { fired.push_back(name); });
        devices->multipleInteractionInfoList = {{"Interaction 1", {"Open", "Kick"}},
                                                {"Interaction 2", {"Kick"}}};
        settle();
        ASSERT_EQ(selectedName(), "Crate");
    }
};

TEST_F(MultipleInteractions, TheFirstEnabledInteractionOfTheListFiresThenTheUse) {
    build();
    devices->inputActivateDeviceByName("Interaction 1");
    EXPECT_EQ(fired, (std::vector<std::string>{"Kick"}));  // first in the component's order
    EXPECT_EQ(calls, (std::vector<std::string>{"user Player", "activate"}));
    interactions->interactionInfoList[0].interactionEnabled = false;
    devices->inputActivateDeviceByName("Interaction 1");
    devices->inputActivateDeviceByName("Interaction 2");  // only "Kick", now disabled
    EXPECT_EQ(fired, (std::vector<std::string>{"Kick", "Open"}));
}

// A pressed label of the prompt's panel runs the interaction whose names include its text; a
// label of no current panel does nothing.
TEST_F(MultipleInteractions, APressedLabelRunsTheInteractionItShows) {
    build();
    SceneObject& first = SceneObject::create("Label 1");
    SceneObject& second = SceneObject::create("Label 2");
    SceneObject& stray = SceneObject::create("Stray Label");
    auto& open = first.addComponent<engine::Text>();
    open.text = "Open";
    auto& kick = second.addComponent<engine::Text>();
    kick.text = "Kick";
    auto& other = stray.addComponent<engine::Text>();
    other.text = "Open";
    usingDevicesSystem::iconButtonInfo panel;
    panel.Name = "Several";
    panel.actionTextList = {&open, &kick};
    devices->useIconButtonInfoList = true;
    devices->iconButtonInfoList = {panel};
    devices->currentIconButtonInfoIndex = 0;
    devices->inputActivateDeviceByInteractionNameText(&other);
    EXPECT_TRUE(fired.empty());
    // The first input whose names include the label's text decides: "Interaction 1" for both
    // labels, which fires the first enabled interaction of the component's list.
    devices->inputActivateDeviceByInteractionNameText(&kick);
    EXPECT_EQ(fired, (std::vector<std::string>{"Kick"}));
    interactions->interactionInfoList[0].interactionEnabled = false;
    devices->inputActivateDeviceByInteractionNameText(&open);
    EXPECT_EQ(fired, (std::vector<std::string>{"Kick", "Open"}));
}

TEST_F(MultipleInteractions, ALaterDelayedInteractionReplacesAPendingOne) {
    build();
    for (auto& info : interactions->interactionInfoList) {
        info.useDelayOnInteraction = true;
        info.delayToActivateInteraction = 0.5f;
    }
    interactions->interactionInfoList[0].interactionEnabled = false;
    interactions->activateInteraction({"Open"}, player);
    step(10);
    interactions->interactionInfoList[0].interactionEnabled = true;
    interactions->activateInteraction({"Kick"}, player);
    step(40);
    EXPECT_EQ(fired, (std::vector<std::string>{"Kick"}));
}

TEST_F(MultipleInteractions, ARetiringInteractionTakesTheDeviceOffTheList) {
    build();
    interactions->interactionInfoList[0].disableDeviceTrigger = true;
    interactions->activateInteraction({"Kick"}, player);
    EXPECT_EQ(interactions->sceneObject().tag(), "Untagged");
    EXPECT_FALSE(interactions->mainCollider->enabled());
    EXPECT_EQ(selectedName(), "none");
}

TEST_F(MultipleInteractions, ADeviceDisabledForGoodIgnoresRequests) {
    build();
    interactions->disableEntireMultipleInteraction();
    EXPECT_FALSE(interactions->mainCollider->enabled());
    interactions->enableOrDisableInteraction(true);
    EXPECT_FALSE(interactions->mainCollider->enabled());
    interactions->activateInteraction({"Kick"}, player);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
