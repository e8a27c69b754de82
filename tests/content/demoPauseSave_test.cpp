// The pause menu's Save and Load rows, used by hand through the input layer at the level's
// start: the slot panel opens as a submenu of the pause screen, a picked slot is saved with
// its screenshot, Close and the pause key go back to the pause screen, and a load builds the
// level again from the slot, with the player where the save was made, and plays on.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "content/levels/outskirts/demoPauseSave.h"
#include "content/scenes/menuPilot.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;

class DemoPauseSave : public testing_support::DemoLevelFixture {
  protected:
    DemoPauseSave() : DemoLevelFixture(content::kOutskirtsLevel) {}
    std::string folder;
    menuPause* hub = nullptr;
    saveGameSystem* saves = nullptr;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/demo_pause_save_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        DemoLevelFixture::SetUp();
        hub = player->getComponent<menuPause>();
        saves = player->getComponent<saveGameSystem>();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(saves, nullptr);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A click as the pilot makes it: pressed on one frame, landing with the release.
    void click(SceneObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(content::pressMouseOn(*target)) << target->name();
        step(1);
        content::releaseMouse();
        step(2);
    }
    void pressPause() {
        auto& script = engine::InputSystem::current()->scripted();
        script.pressKey(engine::KeyCode::Escape);
        step(1);
        script.releaseKey(engine::KeyCode::Escape);
        step(2);
    }
    SceneObject* row(const char* name) const {
        engine::Transform* found = hub->pauseMenu->transform().find(name);
        return found ? &found->sceneObject() : nullptr;
    }
    SceneObject* panelButton(const char* name) const {
        engine::Transform* found = saves->saveMenu->transform().find(name);
        return found ? &found->sceneObject() : nullptr;
    }
    SceneObject* entry(int slot) const {
        return saves->saveGameListElements.at(static_cast<size_t>(slot)).slotGameObject.get();
    }
    bool panelShown() const { return saves->saveMenu->activeInHierarchy(); }
    bool pauseScreenShown() const { return hub->pauseMenu->activeInHierarchy(); }
};

TEST_F(DemoPauseSave, theSaveAndLoadRowsSaveASlotAndLoadItBackIntoTheLevel) {
    constexpr int slot = content::kPauseSaveSlot;
    step(30);  // the course has begun: the player walks
    pressPause();
    ASSERT_TRUE(hub->gamePaused);

    // Save opens the slot panel in place of the pause screen, as its submenu; the pause key
    // goes back from it to the pause screen, leaving nothing selected.
    click(row("Pause Save Button"));
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(pauseScreenShown());
    EXPECT_TRUE(hub->subMenuActive);
    EXPECT_TRUE(saves->saveButton->sceneObject().activeSelf());
    EXPECT_FALSE(saves->loadButton->sceneObject().activeSelf());
    click(entry(slot));
    EXPECT_TRUE(saves->currentButtonSelected);
    pressPause();
    EXPECT_TRUE(hub->gamePaused);
    EXPECT_TRUE(pauseScreenShown());
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(saves->currentButtonSelected);

    // An empty slot picked: saving allowed, loading not; Save writes it with its screenshot,
    // at the place the player stood when the panel opened.
    click(row("Pause Save Button"));
    click(entry(slot));
    EXPECT_TRUE(saves->canSave);
    EXPECT_FALSE(saves->canLoad);
    const engine::Vector3 savedAt = player->transform().position();
    click(&saves->saveButton->sceneObject());
    ASSERT_GE(lineOf("saved to slot 3", "pause save"), 0);
    EXPECT_TRUE(engine::Files::exists(saves->screenshotPath(slot)));
    const auto list = saves->loadFile();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].saveNumber, slot);
    EXPECT_NEAR(list[0].saveStationPositionX, savedAt.x, 1e-4f);
    EXPECT_NEAR(list[0].saveStationPositionZ, savedAt.z, 1e-4f);
    EXPECT_EQ(saves->saveGameListElements[slot].saveNumber->text, "Save 3");

    // Close goes back to the pause screen; Resume plays on and the player walks away.
    click(panelButton("Close Button"));
    EXPECT_TRUE(pauseScreenShown());
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(hub->subMenuActive);
    EXPECT_TRUE(saves->loadButton->sceneObject().activeSelf());  // for the save point's menu
    click(row("Resume Button"));
    EXPECT_FALSE(hub->gamePaused);
    step(120);
    ASSERT_GT((player->transform().position() - savedAt).magnitude(), 0.5f);

    // Load, the slot and the panel's Load button: the level is built again from the slot and
    // the game plays on at the saved place.
    pressPause();
    click(row("Pause Load Button"));
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(saves->saveButton->sceneObject().activeSelf());
    click(entry(slot));
    EXPECT_TRUE(saves->canLoad);
    const SceneObject* load = &saves->loadButton->sceneObject();
    ASSERT_TRUE(content::pressMouseOn(*load));
    step(1);
    content::releaseMouse();
    const size_t before = lines.size();
    step(1);  // the click lands: the load is handed over, the level built again
    ASSERT_GE(lineOf("outskirts level built: ", {}, static_cast<int>(before)), 0);
    step(1);
    // The level built again has a player of its own.
    hub = player->getComponent<menuPause>();
    saves = player->getComponent<saveGameSystem>();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(saves, nullptr);
    EXPECT_FALSE(hub->gamePaused);
    EXPECT_FALSE(hub->subMenuActive);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(pauseScreenShown());
    EXPECT_TRUE(saves->saveButton->sceneObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_LT((player->transform().position() - savedAt).magnitude(), 0.2f);
    EXPECT_GE(lineOf("slot 3 loaded: position", "pause save"), 0);
}

}  // namespace
