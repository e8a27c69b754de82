// The home menu's scene list: one numbered slot per listed scene, and a slot's button loading
// its scene through the loading-screen hand-off.
#include <gtest/gtest.h>

#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/io/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/ui/sceneLoading/sceneLoadSystem.h"
#include "src/ui/sceneLoading/sceneSlot.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneManager;
using engine::SceneObject;

// Builds a three-entry scene list around a slot template and checks it in two ways. SetUp runs no
// frames, so tests that need slots step first, then look them up by object name or through the
// list's own entries. The renumbering test never steps and works on the entry data alone.
class SceneList : public testing_support::SceneFixture {
  protected:
    sceneLoadSystem* list = nullptr;
    SceneObject* content = nullptr;

    void SetUp() override {
        // Clears stored values first, so an index read after a click can only come from that
        // click.
        engine::Preferences::deleteAll();
        SceneManager::registerScene("Home", [] {});
        // Registration order matters: Home takes index 0 and Harbour index 1, which matches
        // Harbour's scene number and the index the button test expects to be stored.
        SceneManager::registerScene("Harbour", [] { SceneObject::create("Harbour Ground"); });
        SceneManager::registerScene("Loading Screen Scene", [] {});

        SceneObject& slotTemplate = object("Slot Template");
        auto& slot = slotTemplate.addComponent<sceneSlot>();
        // Both texts are children of the template, so each slot made from it has its own pair to
        // fill.
        slot.sceneSlotInfo.sceneNameText =
            &object("Name", &slotTemplate.transform()).addComponent<engine::Text>();
        slot.sceneSlotInfo.sceneDescriptionText =
            &object("Description", &slotTemplate.transform()).addComponent<engine::Text>();
        slot.sceneSlotInfo.sceneButton = &slotTemplate.addComponent<engine::Button>();

        content = &object("Main Menu Content");
        list = &objectWith<sceneLoadSystem>("Scene List");
        list->mainMenuContent = content;
        list->sceneSlotPrefab = &slotTemplate;
        list->sceneSlotsParent = &object("Slots").transform();
        list->sceneLoadMenu = &object("Scene Load Menu");
        list->useLoadScreen = true;
        for (const char* name : {"Harbour", "Caves", "Summit"}) {
            sceneLoadSystem::sceneInfo info;
            info.Name = name;
            info.sceneDescription = std::string("The ") + name;
            info.fontSize = 18;
            list->sceneInfoList.push_back(info);
        }
        // Caves gets no slot but still takes number 2 in the numbering below, leaving Summit with
        // 3.
        list->sceneInfoList[1].addSceneToList = false;
        list->setSceneNumberInOrder();  // 1, 2, 3
    }
    SceneObject* slotNamed(const std::string& name) { return SceneObject::find(name); }
    std::string nameText(SceneObject& slot) {
        return slot.getComponent<sceneSlot>()->sceneSlotInfo.sceneNameText->text;
    }
};

TEST_F(SceneList, slotsSkipUnlistedScenesAndNumberTheListedOnes) {
    step(2);
    SceneObject* first = slotNamed("Scene Slot 1");
    SceneObject* third = slotNamed("Scene Slot 3");
    ASSERT_TRUE(first && third);
    EXPECT_EQ(slotNamed("Scene Slot 2"), nullptr);
    EXPECT_EQ(nameText(*first), "1 - Harbour");
    // The object name follows the scene number while the label counts listed entries, so Summit is
    // "Scene Slot 3" but reads "2 - Summit".
    EXPECT_EQ(nameText(*third), "2 - Summit");
    const auto& description = *third->getComponent<sceneSlot>()->sceneSlotInfo.sceneDescriptionText;
    EXPECT_EQ(description.text, "The Summit");
    EXPECT_EQ(description.fontSize, 18);
    EXPECT_EQ(first->transform().parent(), list->sceneSlotsParent.get());
    EXPECT_FALSE(list->sceneSlotPrefab->activeSelf());
    EXPECT_FALSE(list->sceneLoadMenu->activeSelf());  // shown for a frame to reset its scroll
}

TEST_F(SceneList, aSlotsButtonLoadsItsSceneThroughTheLoadingScreen) {
    step(2);
    // SetUp leaves this field unset; it is filled while the slots are built, hence the frames
    // stepped before it.
    engine::Button* button = list->sceneInfoList[0].sceneButton.get();
    ASSERT_NE(button, nullptr);
    button->onClick.invoke();
    // The click hides the menu and stores the index at once, but the active scene is checked only
    // after a further frame.
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(engine::Preferences::getInt("SceneToLoadAsync"), 1);
    step(1);
    EXPECT_EQ(SceneManager::activeScene().name(), "Loading Screen Scene");
}

TEST_F(SceneList, renumberingFromAnIndexStartsAgainAtTheStartingIndex) {
    list->startingSceneIndex = 4;
    // Entry 0 lies before the given index and keeps 1; entries 1 and 2 count up from 4, giving 4
    // and 5.
    list->setSceneNumberInOrderByIndex(1);
    EXPECT_EQ(list->sceneInfoList[0].sceneNumber, 1);
    EXPECT_EQ(list->sceneInfoList[1].sceneNumber, 4);
    EXPECT_EQ(list->sceneInfoList[2].sceneNumber, 5);
    // The index is a starting point, not a single entry: passing 0 also switches on Caves at index
    // 1.
    list->enableAddSceneToListByIndex(0);
    EXPECT_TRUE(list->sceneInfoList[1].addSceneToList);
}

}  // namespace
