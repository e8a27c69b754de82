// The pause menu's controls, used by hand through the input layer: the pause key, Options,
// Controls, the pages paged to the menus' group, a click on the pause action and a new key
// pressed; leaving the controls writes the key-binding file, and the level built again reads it,
// so the new key pauses the game and the old one no longer does.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "content/scenes/levelActions.h"
#include "content/scenes/levelTravel.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/sceneManager.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/text.h"
#include "src/input/editButtonInput.h"
#include "src/input/inputManager.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

// A key no action of the levels holds.
constexpr KeyCode kNewPauseKey = KeyCode::Help;

class PauseControlsMenu : public testing_support::DemoLevelFixture {
  protected:
    std::string folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/pause_controls_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        // One small area: the menus are the player's, built in every level.
        content::setLevelAreasOnly({"damage"});
        DemoLevelFixture::SetUp();
        // The router reads no action in its first moments.
        step(40);
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        std::filesystem::remove_all(folder);
    }

    menuPause& hub() { return *player->getComponent<menuPause>(); }

    // A click as the pilot makes it: pressed on one frame, landing with the release.
    void click(const char* name) {
        SceneObject* target = SceneObject::find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(content::pressMouseOn(*target)) << name;
        step(1);
        content::releaseMouse();
        step(2);
    }
    void click(SceneObject& target) {
        ASSERT_TRUE(content::pressMouseOn(target)) << target.name();
        step(1);
        content::releaseMouse();
        step(2);
    }
    void press(KeyCode key) {
        auto& script = engine::InputSystem::current()->scripted();
        script.pressKey(key);
        step(1);
        script.releaseKey(key);
        step(2);
    }
    static bool shown(const char* name) {
        const SceneObject* o = SceneObject::find(name);
        return o && o->activeInHierarchy();
    }
    // The rebind button shown for the action `action`.
    static editButtonInput* rebindButton(const std::string& action) {
        SceneObject* menu = SceneObject::find("Controls Menu");
        if (!menu) return nullptr;
        for (editButtonInput* b : menu->getComponentsInChildren<editButtonInput>(false))
            if (b->sceneObject().name() == action && b->editButtonInputActive) return b;
        return nullptr;
    }
};

TEST_F(PauseControlsMenu, AKeyReboundInTheControlsIsTheKeyOfTheNextBuild) {
    press(KeyCode::Escape);
    ASSERT_TRUE(hub().gamePaused);
    click("Pause Options Button");
    ASSERT_TRUE(shown("Options Menu"));
    click("Options Controls Button");
    ASSERT_TRUE(shown("Controls Menu"));
    EXPECT_FALSE(shown("Options Menu"));

    // The title names the shown page's group; the arrows page through the groups.
    const engine::Text* title = hub().input->currentInputPanelListText.get();
    ASSERT_NE(title, nullptr);
    const std::string first = title->text;
    EXPECT_FALSE(first.empty());
    for (int i = 0; i < 60 && title->text != "Menus"; ++i) click("Controls Next Button");
    ASSERT_EQ(title->text, "Menus");
    click("Controls Previous Button");
    EXPECT_NE(title->text, "Menus");
    click("Controls Next Button");
    ASSERT_EQ(title->text, "Menus");

    editButtonInput* pause = rebindButton("Pause");
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->actionKeyText.get(), nullptr);
    EXPECT_EQ(pause->actionKeyText->text, "Escape");
    click(pause->sceneObject());
    EXPECT_EQ(pause->actionKeyText->text, "...");
    // The skills menu's key is refused: one press would pause and open the menu.
    press(KeyCode::P);
    EXPECT_EQ(pause->actionKeyText->text, "...");
    EXPECT_TRUE(log.contains("Key P already assigned on the action Open Skills Menu"));
    press(kNewPauseKey);
    EXPECT_EQ(pause->actionKeyText->text, "Help");
    EXPECT_FALSE(hub().input->isEditingInput());

    // Back to the options: the capture is applied and saved.
    click("Controls Back Button");
    EXPECT_TRUE(shown("Options Menu"));
    EXPECT_TRUE(log.contains("Input Saved in Input File 3-01.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Input/Input File 3-01.txt"));
    click("Options Back Button");
    EXPECT_TRUE(shown("Pause Menu"));
    press(kNewPauseKey);
    EXPECT_FALSE(hub().gamePaused);

    // Through a level door, the next level reads the key from the file.
    content::buildLevelDoor(player->transform().position(), content::kHarbourLevel, 4)
        .setCurrentPlayerAndActivateChangeOfLevel(player);
    for (int i = 0; i < 240 && engine::SceneManager::activeScene().name() != content::kHarbourLevel;
         ++i)
        step(1);
    ASSERT_EQ(engine::SceneManager::activeScene().name(), content::kHarbourLevel);
    step(40);
    press(KeyCode::Escape);
    EXPECT_FALSE(hub().gamePaused) << "the old key still pauses past the door";
    press(kNewPauseKey);
    EXPECT_TRUE(hub().gamePaused) << "the new key does not pause past the door";
    press(kNewPauseKey);

    // The level built again, as the next run builds it: the file gives the pause action its key.
    engine::SceneManager::loadScene(content::kCourseLevel);
    step(1);
    player = SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    step(40);
    press(KeyCode::Escape);
    EXPECT_FALSE(hub().gamePaused) << "the old key still pauses";
    press(kNewPauseKey);
    EXPECT_TRUE(hub().gamePaused) << "the new key does not pause";
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("key-binding file"), std::string::npos) << line;
}

// Leaving a row that waits for its key, by the pause key or by Back, keeps its old key and
// writes nothing; a click on the waiting row itself is the left mouse button.
TEST_F(PauseControlsMenu, LeavingAWaitingRowKeepsItsKey) {
    press(KeyCode::Escape);
    click("Pause Options Button");
    click("Options Controls Button");
    const engine::Text* title = hub().input->currentInputPanelListText.get();
    ASSERT_NE(title, nullptr);
    for (int i = 0; i < 60 && title->text != "Menus"; ++i) click("Controls Next Button");
    ASSERT_EQ(title->text, "Menus");
    editButtonInput* pause = rebindButton("Pause");
    ASSERT_NE(pause, nullptr);

    // The pause key leaves the controls for the pause screen.
    click(pause->sceneObject());
    ASSERT_EQ(pause->actionKeyText->text, "...");
    press(KeyCode::Escape);
    EXPECT_FALSE(shown("Controls Menu"));
    EXPECT_TRUE(shown("Pause Menu"));
    EXPECT_FALSE(hub().input->isEditingInput());
    EXPECT_EQ(pause->actionKeyText->text, "Escape");

    // Back leaves them for the options.
    click("Pause Options Button");
    click("Options Controls Button");
    for (int i = 0; i < 60 && title->text != "Menus"; ++i) click("Controls Next Button");
    pause = rebindButton("Pause");
    ASSERT_NE(pause, nullptr);
    click(pause->sceneObject());
    ASSERT_EQ(pause->actionKeyText->text, "...");
    click("Controls Back Button");
    EXPECT_TRUE(shown("Options Menu"));
    EXPECT_FALSE(hub().input->isEditingInput());
    EXPECT_EQ(pause->actionKeyText->text, "Escape");
    EXPECT_FALSE(log.contains("Input Saved in"));
    EXPECT_EQ(content::levelAction("Menus", "Pause")->key, KeyCode::Escape);

    // The pause key still leaves the options and resumes the game.
    press(KeyCode::Escape);
    press(KeyCode::Escape);
    EXPECT_FALSE(hub().gamePaused);

    // A click on the waiting row itself is the left mouse button as its key, which the fire
    // holds: refused, the row still waits.
    press(KeyCode::Escape);
    click("Pause Options Button");
    click("Options Controls Button");
    for (int i = 0; i < 60 && title->text != "Menus"; ++i) click("Controls Next Button");
    editButtonInput* row = rebindButton("Pause");
    ASSERT_NE(row, nullptr);
    click(row->sceneObject());
    click(row->sceneObject());
    EXPECT_TRUE(log.contains("Key Mouse0 already assigned on the action Fire"));
    EXPECT_EQ(row->actionKeyText->text, "...");
    EXPECT_TRUE(hub().input->isEditingInput());
}

}  // namespace
