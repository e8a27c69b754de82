// Mira's conversations go with the player's saves: the conversation she has come to when the
// game is saved is the one she starts with in the level built again from the slot, whatever
// happened to her since.
#include <gtest/gtest.h>

#include "content/levels/course/courseLevel.h"
#include "content/levels/course/demoVillager.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/io/preferences.h"
#include "src/progression/dialog/dialogContentSystem.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::SceneObject;

class DialogSaves : public testing_support::DemoLevelFixture {
  protected:
    const testing_support::TestSaveFolder data{"dialog_saves"};

    void SetUp() override {
        content::setLevelAreasOnly({"villager"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
    }
    static dialogContentSystem* mira() {
        const auto contents = engine::findObjectsOfType<dialogContentSystem>(true);
        return contents.size() == 1 ? contents[0] : nullptr;
    }
    saveGameSystem& saves() const { return *player->getComponent<saveGameSystem>(); }
};

// The pilot plays the area: Mira's first talk declined, the second accepted, which leaves her
// at her waiting conversation. Saved then, and loaded after she is set back to her first.
TEST_F(DialogSaves, TheConversationMiraHasComeToAtTheSaveComesBackWithTheLoad) {
    runUntil(content::kVillagerStart + 10);
    ASSERT_GE(lineOf("Mira's next conversation is 1", "dialog"), 0);
    ASSERT_NE(mira(), nullptr);
    ASSERT_EQ(mira()->getCurrentDialogIndex(), 1);

    if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    saves().setSaveGameTransformInfo(&player->transform(), true);
    saves().selectSaveSlot(0);
    saves().saveGame();
    ASSERT_TRUE(saves().lastSaveSucceeded());
    mira()->setCompleteDialogIndex(0);

    saves().selectSaveSlot(0);
    ASSERT_TRUE(saves().canLoad);
    saves().loadGame();
    for (int i = 0; i < 10; ++i) step(1);
    ASSERT_EQ(engine::SceneManager::activeScene().name(), content::kCourseLevel);
    ASSERT_NE(mira(), nullptr);
    EXPECT_EQ(mira()->getCurrentDialogIndex(), 1);
}

}  // namespace
