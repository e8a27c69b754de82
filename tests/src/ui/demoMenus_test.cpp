// The demo's menus: in the level the pilot pauses with the pause key of the action table, the
// game stands still while the pause menu is open, and a click on Resume carries on; the home
// scene opens on its main screen and starts the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/demoLevel.h"
#include "content/scenes/demoMenus.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/text.h"
#include "src/ui/homeMenu.h"
#include "src/ui/menuPause.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoMenus : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;
    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
    }
    bool seen(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

TEST_F(DemoMenus, thePilotPausesWithThePauseKeyAndResumesWithTheResumeButton) {
    engine::SceneManager::loadScene("DemoLevel");
    step(1);
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    menuPause* hub = player->getComponent<menuPause>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->submeneInfoList.size(), 2u);

    // Earlier areas may run a little late: wait for the pause itself.
    while (!hub->gamePaused && engine::Time::time() < content::kPauseMenuTime + 30) step(1);
    ASSERT_TRUE(hub->gamePaused);
    EXPECT_TRUE(seen("menus: press the pause key (Escape)"));
    EXPECT_TRUE(hub->submeneInfoList[0].menuGameObject->activeInHierarchy());
    const float pausedAt = engine::Time::time();
    const engine::Vector3 where = player->transform().position();
    int pausedFrames = 0;
    while (hub->gamePaused && pausedFrames < content::kPausedFrames + 30) {
        step(1);
        ++pausedFrames;
        if (hub->gamePaused) {
            EXPECT_EQ(engine::Time::time(), pausedAt);
            EXPECT_EQ(player->transform().position(), where);
        }
    }
    EXPECT_FALSE(hub->gamePaused);
    EXPECT_GE(pausedFrames, content::kPausedFrames);
    EXPECT_TRUE(seen("menus: resumed (time scale 1, physics step 0.02 s)"));
    EXPECT_FALSE(hub->submeneInfoList[0].menuGameObject->activeInHierarchy());
    step(30);
    EXPECT_NEAR(engine::Time::time(), pausedAt + 30 / 60.0f, 0.02f);
}

TEST_F(DemoMenus, theHomeSceneStartsTheLevel) {
    engine::SceneManager::loadScene("MainMenu");
    step(2);
    EXPECT_TRUE(seen("MainMenu built: start, options, quit"));
    auto* menu = engine::SceneObject::find("Home Menu")->getComponent<homeMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(engine::SceneObject::find("Main Menu")->activeInHierarchy());
    // The options placeholder opens alone, and Escape brings the main screen back.
    menu->openPauseMenuByName("Options");
    EXPECT_FALSE(engine::SceneObject::find("Main Menu"));
    engine::InputSystem::current()->scripted().pressKey(engine::KeyCode::Escape);
    step(2);
    EXPECT_TRUE(engine::SceneObject::find("Main Menu")->activeInHierarchy());
    // The start button is selected for key and gamepad navigation; submit presses it.
    engine::InputSystem::current()->scripted().pressKey(engine::KeyCode::Return);
    step(3);
    EXPECT_EQ(engine::SceneManager::activeScene().name(), "DemoLevel");
}

}  // namespace
