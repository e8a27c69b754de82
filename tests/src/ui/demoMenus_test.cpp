// The demo's menus: in the level the pilot pauses with the pause key of the action table, the
// game stands still while the pause menu is open, and a click on Resume carries on; the home
// scene opens on its main screen and starts the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoSave.h"
#include "content/scenes/demoMenus.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/sceneLoading/QRNLoadingScreenSystem.h"
#include "src/ui/sceneLoading/homeMenu.h"
#include "src/ui/sceneLoading/sceneSlot.h"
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
    engine::SceneManager::loadScene(content::kCourseLevel);
    step(1);
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    menuPause* hub = player->getComponent<menuPause>();
    ASSERT_NE(hub, nullptr);
    // pause, death, options, controls, the touch layout's editor, save and load
    EXPECT_EQ(hub->submeneInfoList.size(), 7u);

    // The save area's quick load builds the course again before the pause window: the hub is
    // looked up on the player of the level standing then.
    while (content::levelTime() < content::kSaveEnd) step(1);
    player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    hub = player->getComponent<menuPause>();
    ASSERT_NE(hub, nullptr);
    // Earlier areas may run a little late: wait for the pause itself.
    while (!hub->gamePaused && content::levelTime() < content::kPauseMenuTime + 30) step(1);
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
    EXPECT_TRUE(seen("MainMenu built: start, scenes, options, quit"));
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
    EXPECT_EQ(engine::SceneManager::activeScene().name(), "Loading Screen Scene");
}

TEST_F(DemoMenus, theHomeScenesListHoldsTheLevelsAndTheProvingGroundAndAClickedSlotLoadsItsLevel) {
    engine::SceneManager::loadScene("MainMenu");
    step(2);
    auto* menu = engine::SceneObject::find("Home Menu")->getComponent<homeMenu>();
    menu->openPauseMenuByName("Scene List");
    step(1);
    const std::vector<std::string> levels = content::demoSceneLevels();
    ASSERT_EQ(levels.back(), content::kProvingLevel);
    for (size_t i = 0; i < levels.size(); ++i) {
        engine::SceneObject* slot =
            engine::SceneObject::find("Scene Slot " + std::to_string(i + 1));
        ASSERT_NE(slot, nullptr) << levels[i];
        EXPECT_TRUE(slot->activeInHierarchy()) << levels[i];
        EXPECT_EQ(slot->getComponent<sceneSlot>()->sceneSlotInfo.sceneNameText->text,
                  std::to_string(i + 1) + " - " + levels[i]);
    }
    EXPECT_FALSE(engine::SceneObject::find("Scene Slot 7"));
    EXPECT_FALSE(engine::SceneObject::find("Scene Slot Template"));  // the template is hidden

    // A click on the third slot: the loading screen, then the outskirts, not the first level.
    ASSERT_TRUE(content::pressMouseOn(*engine::SceneObject::find("Scene Slot 3")));
    step(1);
    content::releaseMouse();
    std::vector<std::string> scenes;
    engine::SceneManager::subscribeSceneLoaded(
        [&](engine::Scene& scene, engine::LoadSceneMode) { scenes.push_back(scene.name()); });
    for (int frame = 0; frame < 900 && scenes.size() < 2; ++frame) step(1);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Loading Screen Scene", content::kOutskirtsLevel}));
}

// The headless run's start: the home menu, Start clicked by the pilot's scripted mouse, the
// loading screen counting up to 100 %, a key, then the level, whose clock starts with it.
TEST_F(DemoMenus, theHeadlessRunGoesFromTheHomeMenuThroughTheLoadingScreenIntoTheLevel) {
    std::vector<std::string> scenes;
    engine::SceneManager::subscribeSceneLoaded(
        [&](engine::Scene& scene, engine::LoadSceneMode) { scenes.push_back(scene.name()); });
    engine::SceneManager::loadScene("MainMenu");
    std::vector<float> shown;
    float levelClockAtStart = -1;
    for (int frame = 0; frame < 600 && levelClockAtStart < 0; ++frame) {
        step(1);
        if (auto* screen = engine::SceneObject::find("Loading Screen"))
            if (auto* loading = screen->getComponent<QRNLoadingScreenSystem>())
                shown.push_back(loading->shownPercentage);
        if (engine::SceneManager::activeScene().name() == content::kCourseLevel)
            levelClockAtStart = content::levelTime();
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "Loading Screen Scene",
                                                content::kCourseLevel}));
    // The level's first frame reads as it does when the level starts the run.
    EXPECT_NEAR(levelClockAtStart, 1 / 60.0f, 1e-6f);
    EXPECT_GT(engine::Time::time(), 1.0f);

    // The displays ran from 0 to 100, never past it, without going back.
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_FLOAT_EQ(shown.back(), 100);
    std::vector<std::string> front;
    for (const std::string& l : lines)
        if (l.rfind("home menu", 0) == 0 || l.rfind("loading screen", 0) == 0) front.push_back(l);
    EXPECT_EQ(front, (std::vector<std::string>{"home menu: click Start", "loading screen: 0 %",
                                               "loading screen: 25 %", "loading screen: 50 %",
                                               "loading screen: 75 %", "loading screen: 100 %",
                                               "loading screen: loaded; press Return to start"}));
    EXPECT_TRUE(seen("course level built"));
}

}  // namespace
