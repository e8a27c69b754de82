// The shell's scene flow: the loading scene leads into the level named in LoadLevel::levelName,
// Continue picks the stored level (only a scene of the game), the finish trigger moves on, and
// the main menu always runs at normal speed.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/preferences.h"
#include "src/mobile/shell/ContinueGame.h"
#include "src/mobile/shell/GameLoading.h"
#include "src/mobile/shell/GamePauseMenu.h"
#include "src/mobile/shell/LoadLevel.h"
#include "tests/support/sceneFixture.h"

namespace {

class SceneFlow : public testing_support::SceneFixture {
  protected:
    std::filesystem::path folder;
    std::string built;
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        folder =
            std::filesystem::temp_directory_path() / ("sceneFlow_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Preferences::setFolder(folder.string());
        // Must follow setFolder, so that what is wiped is the test's own folder.
        engine::Preferences::deleteAll();
        engine::SceneManager::registerScene("MainMenu", [this] {
            built = "MainMenu";
            object("Menu").addComponent<LoadLevel>();
        });
        engine::SceneManager::registerScene("Loading", [this] {
            built = "Loading";
            object("Loader").addComponent<GameLoading>();
        });
        engine::SceneManager::registerScene("Level 1", [this] { built = "Level 1"; });
    }
    void TearDown() override {
        engine::Preferences::setFolder("");
        std::filesystem::remove_all(folder);
    }
    // Holds the key for one frame and leaves it up for one more, so two calls in a row count as
    // two separate presses.
    void press(engine::KeyCode key) {
        engine::InputSystem::current()->scripted().pressKey(key);
        step(1);
        engine::InputSystem::current()->scripted().releaseKey(key);
        step(1);
    }
};

TEST_F(SceneFlow, TheLoadingSceneWaitsForTheKeyThenShowsTheLevel) {
    LoadLevel& flow = objectWith<LoadLevel>("Flow");
    flow.LoadScene("Level 1");
    // Ten frames without a key: the loading scene must still be the last one built.
    step(10);
    EXPECT_EQ(built, "Loading");
    EXPECT_EQ(LoadLevel::levelName, "Level 1");
    press(engine::KeyCode::Space);
    step(5);
    EXPECT_EQ(built, "Level 1");
}

TEST_F(SceneFlow, ContinueLoadsOnlyAStoredSceneOfTheGame) {
    LoadLevel& flow = objectWith<LoadLevel>("Flow");
    // A stored name that is not registered as a scene must fall back to the main menu and be
    // logged.
    engine::Preferences::setString("lastLevel", "../../etc/passwd");
    flow.ContinueGame();
    EXPECT_EQ(LoadLevel::levelName, "MainMenu");
    EXPECT_TRUE(log.contains(
        "LoadLevel: the last level \"../../etc/passwd\" is not a scene of the game; back to the "
        "main menu"));
    engine::Preferences::setString("lastLevel", "Level 1");
    flow.ContinueGame();
    EXPECT_EQ(LoadLevel::levelName, "Level 1");
}

TEST_F(SceneFlow, PauseTwiceStaysUntilResumedAndTheMenuRunsAtNormalSpeed) {
    engine::SceneObject& menu = object("Pause Menu");
    menu.setActive(false);
    GamePauseMenu& pause = objectWith<GamePauseMenu>("Pause");
    pause.pauseMenuUi = &menu;
    step(1);
    press(engine::KeyCode::Escape);
    // The second Escape must not act as a toggle: time stays stopped and the menu stays open.
    press(engine::KeyCode::Escape);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(menu.activeSelf());

    // Stands for a level in progress; leaving for the menu has to store this name as lastLevel,
    // which Continue reads.
    LoadLevel::levelName = "Level 1";
    objectWith<LoadLevel>("Flow").MainMenu();
    // The speed is back at once, before the menu scene is built in the frames stepped below.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::Preferences::getString("lastLevel"), "Level 1");
    step(2);
    EXPECT_EQ(built, "MainMenu");
}

}  // namespace
