// A level loaded through the pause menu goes on from the load's moment: what its areas' scripts
// did before the save (a key pressed, a screen opened, food eaten) is in the slot and is not
// done again by the level built from it. The course's map and survival areas are played by the
// pilot, then the pause menu's Save and Load are clicked as a player clicks them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoProgression.h"
#include "content/levels/course/demoSurvival.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/image.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;

constexpr int kSlot = 3;

class LoadGoesOnFromItsMoment : public testing_support::DemoLevelFixture {
  protected:
    std::string folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/load_goes_on_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        content::setLevelAreasOnly({"map", "survival"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        std::filesystem::remove_all(folder);
    }

    menuPause* hub() const { return player->getComponent<menuPause>(); }
    saveGameSystem* saves() const { return player->getComponent<saveGameSystem>(); }
    int food() const {
        return player->getComponent<inventoryManager>()->getInventoryObjectAmountByName(
            content::kCannedFood);
    }
    // Journal lines from `from` on that hold `text`.
    static int linesWith(const std::string& text, size_t from = 0) {
        int count = 0;
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) ++count;
        return count;
    }

    // A click as a player's mouse makes it: pressed on one frame, landing with the release.
    void click(SceneObject* target, const char* what) {
        ASSERT_TRUE(target && content::pressMouseOn(*target)) << what;
        step(1);
        content::releaseMouse();
        step(2);
    }
    SceneObject* row(const char* name) const {
        engine::Transform* found = hub()->pauseMenu->transform().find(name);
        return found ? &found->sceneObject() : nullptr;
    }
    SceneObject* entry() const {
        return saves()->saveGameListElements.at(static_cast<size_t>(kSlot)).slotGameObject.get();
    }
    SceneObject* panelClose() const {
        engine::Transform* found = saves()->saveMenu->transform().find("Close Button");
        return found ? &found->sceneObject() : nullptr;
    }

    // Escape, Save, the slot, Save, Close; Load, the slot, Load; then the level built again.
    void saveAndLoad() {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(engine::KeyCode::Escape);
        step(1);
        keys.releaseKey(engine::KeyCode::Escape);
        step(2);
        ASSERT_TRUE(hub()->gamePaused);
        click(row("Pause Save Button"), "Save row");
        click(entry(), "slot");
        click(&saves()->saveButton->sceneObject(), "Save button");
        click(panelClose(), "Close");
        click(row("Pause Load Button"), "Load row");
        click(entry(), "slot");
        const size_t before = lines.size();
        click(&saves()->loadButton->sceneObject(), "Load button");
        for (int i = 0; i < 10 && linesWith("course level built: ", before) == 0; ++i) step(1);
        ASSERT_EQ(linesWith("course level built: ", before), 1) << "the slot did not load";
    }
};

TEST_F(LoadGoesOnFromItsMoment, TheMapIsNotOpenedAgainNorTheFoodEaten) {
    runUntil(content::kSurvivalEatTime + 0.5f);
    ASSERT_EQ(linesWith("press the map key to open the map"), 1);
    ASSERT_EQ(linesWith("press the map key to close the map"), 1);
    ASSERT_EQ(linesWith("survival: press the quick-use key 2"), 1);
    const int foodAtSave = food();

    const size_t before = lines.size();
    saveAndLoad();
    ASSERT_GT(content::LevelClock::resumedAt(), content::kSurvivalEatTime);
    step(180);

    EXPECT_EQ(linesWith("press the map key", before), 0);
    EXPECT_EQ(linesWith("press the quick-use key", before), 0);
    EXPECT_EQ(food(), foodAtSave);
    EXPECT_FALSE(hub()->playerMenuActive) << "no screen opened after the load";
}

}  // namespace
