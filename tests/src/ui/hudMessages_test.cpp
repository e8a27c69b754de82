// HUD lookups by group and element name, and timed message panels.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/ui/hud/showGameInfoHud.h"
#include "src/ui/hud/showMessageOnHUDSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

// Tests fill the message list by hand and then drive the system by entry name, while simulated
// steps run the clock behind the durations.
class HudMessages : public testing_support::SceneFixture {
  protected:
    showMessageOnHUDSystem* messages = nullptr;
    void SetUp() override {
        // The time scale is global, and message durations count scaled time.
        engine::Time::setTimeScale(1);
        messages = &objectWith<showMessageOnHUDSystem>("HUD Messages");
    }
    // The returned reference points into the vector, so the next call may leave it dangling when
    // the list grows. Use it at once, or index the list after the last entry is added.
    showMessageOnHUDSystem::messageInfo& entry(const std::string& name, float duration) {
        SceneObject& panel = object(name + " Panel");
        // Starts hidden, so a panel found active was opened by the system.
        panel.setActive(false);
        showMessageOnHUDSystem::messageInfo info;
        info.Name = name;
        info.messageContent = name + " text";
        info.messageDuration = duration;
        info.messagePanel = &panel;
        info.messageText = &object(name + " Text").addComponent<engine::Text>();
        messages->messageInfoList.push_back(info);
        return messages->messageInfoList.back();
    }
};

TEST_F(HudMessages, aMessageShowsForItsDurationOfGameTime) {
    entry("Hint", 0.5f);
    messages->showMessagePanel("Hint");
    auto& hint = messages->messageInfoList[0];
    EXPECT_TRUE(hint.messagePanel->activeSelf());
    EXPECT_EQ(hint.messageText->text, "Hint text");
    // A pause stops the clock the message waits on.
    engine::Time::setTimeScale(0);
    // 120 steps are 2 s of frames, four times the message's duration, yet at scale 0 none of it
    // counts.
    step(120);
    EXPECT_TRUE(hint.showingMessage);
    engine::Time::setTimeScale(1);
    // 20 / 60 = 0.33 s of running time, still short of 0.5 s.
    step(20);
    EXPECT_TRUE(hint.messagePanel->activeSelf());
    // Now 35 / 60 = 0.58 s have run, so the message has ended.
    step(15);
    EXPECT_FALSE(hint.messagePanel->activeSelf());
    EXPECT_FALSE(hint.showingMessage);
}

TEST_F(HudMessages, usableEntriesCustomTextsAndHiding) {
    // Two entries share the name, and the flag on the first makes a second request move on to the
    // next entry while the first is still showing, instead of overwriting its text.
    entry("Custom Message", 1).dontActivateMessageIfShowing = true;
    entry("Custom Message", 1);
    entry("Other", 1).useMessageDuration = false;
    messages->showCustomMessagePanel("first");
    messages->showCustomMessagePanel("second");  // the first entry is showing and passes
    messages->showMessagePanel("Other");
    EXPECT_EQ(messages->messageInfoList[0].messageText->text, "first");
    EXPECT_EQ(messages->messageInfoList[1].messageText->text, "second");
    EXPECT_EQ(messages->messageInfoList[2].messageText->text, "Other text");
    messages->showCustomMessagePanel("");  // an empty text shows nothing
    // 90 steps are 1.5 s, past the 1 s of the timed entries.
    step(90);
    EXPECT_FALSE(messages->messageInfoList[0].showingMessage);
    // Without a duration the panel stays until it is hidden.
    EXPECT_TRUE(messages->messageInfoList[2].messagePanel->activeSelf());
    messages->hideMessagePanel("Other");
    EXPECT_FALSE(messages->messageInfoList[2].messagePanel->activeSelf());
    EXPECT_FALSE(messages->messageInfoList[2].showingMessage);
}

TEST_F(HudMessages, groupsFindTheirElementsAndSpawnTheirParentOnce) {
    auto& hud = objectWith<showGameInfoHud>("HUD");
    SceneObject& ammo = object("Ammo");
    auto& rect = ammo.addComponent<engine::RectTransform>();
    SceneObject& panelTemplate = SceneObject::createTemplate("Weapons Panel Template");
    showGameInfoHud::hudElementInfo group;
    group.name = "Weapons";
    group.spawnPanelPrefab = true;
    group.panelPrefabToSpawn = &panelTemplate;
    // The group lists rect transforms, but a lookup answers with the scene object that carries
    // them.
    group.rectTransformList = {{"Ammo", &rect, showGameInfoHud::elementType::Text}};
    // The list keeps a copy, so the group must be complete before this line.
    hud.hudElements.push_back(group);

    EXPECT_EQ(hud.getHudElement("Weapons", "Ammo"), &ammo);
    EXPECT_EQ(hud.getHudElement("Weapons", "Clip"), nullptr);
    EXPECT_EQ(hud.getHudElement("Vehicles", "Ammo"), nullptr);
    // A name without an element is left out of the result, not returned as a null entry.
    EXPECT_EQ(hud.getHudElements("Weapons", {"Clip", "Ammo"}), std::vector<SceneObject*>{&ammo});
    SceneObject* parent = hud.getHudElementParent("Weapons");
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name(), "Weapons");
    // The same pointer on a second request shows that the spawned parent is kept and reused.
    EXPECT_EQ(hud.getHudElementParent("Weapons"), parent);
    EXPECT_EQ(hud.getHudElementParent("Vehicles"), nullptr);
}

}  // namespace
