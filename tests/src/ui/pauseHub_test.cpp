// The pause and menu hub: time scale and physics step around a pause, one menu screen at a time,
// the roster-wide pause, the cursor's hide guard and the restart and home flows through the
// loading-screen hand-off.
#include <gtest/gtest.h>

#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/preferences.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/powers/timeControl/timeBullet.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Time;

class PauseHub : public testing_support::SceneFixture {
  protected:
    gameManager* game = nullptr;
    playerCharactersManager* roster = nullptr;

    void SetUp() override {
        Time::setTimeScale(1);
        Time::setFixedDeltaTime(0.02f);
        roster = &objectWith<playerCharactersManager>("Roster");
        SceneObject& g = object("Game Manager");
        g.setActive(false);
        game = &g.addComponent<gameManager>();
        game->charactersManager = roster;
        g.setActive(true);
    }

    // A hub with a "Pause Menu" and a submenu "Options", on a player of its own.
    menuPause& hub(const std::string& name) {
        SceneObject& player = object(name);
        auto& h = player.addComponent<menuPause>();
        h.menuPauseEnabled = true;
        h.mainGameManager = game;
        for (const char* screen : {"Pause Menu", "Options"}) {
            SceneObject& panel = object(std::string(screen), &player.transform());
            panel.setActive(false);
            menuPause::submenuInfo info;
            info.Name = screen;
            info.menuGameObject = &panel;
            info.isSubMenu = std::string(screen) == "Options";
            h.submeneInfoList.push_back(info);
        }
        playerCharactersManager::playerInfo entry;
        entry.Name = name;
        entry.playerControllerGameObject = &player;
        entry.pauseManager = &h;
        roster->playerList.push_back(entry);
        return h;
    }
};

TEST_F(PauseHub, pauseAndResumeRestoreTimeScaleAndPhysicsStep) {
    struct Case {
        float pausedScale;
        float pausedStep;
    };
    for (const Case c : {Case{0, 0.02f}, Case{0.5f, 0.01f}}) {
        menuPause& h = hub("Player");
        h.timeScaleOnGamePaused = c.pausedScale;
        step(1);
        h.pause();
        EXPECT_TRUE(h.gamePaused);
        EXPECT_TRUE(game->gamePaused);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.pausedScale);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), c.pausedStep);
        EXPECT_FALSE(h.isRegularTimeScaleActive());
        EXPECT_TRUE(h.submeneInfoList[0].menuGameObject->activeSelf());
        h.pauseGame();
        EXPECT_FALSE(h.gamePaused);
        EXPECT_FALSE(game->gamePaused);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
        EXPECT_TRUE(h.isRegularTimeScaleActive());
        EXPECT_FALSE(h.submeneInfoList[0].menuGameObject->activeSelf());
        engine::Object::destroyImmediate(&h.sceneObject());
        roster->playerList.clear();
    }
}

// Pausing in bullet time leaves slow motion for the pause menu and brings it back on resuming.
TEST_F(PauseHub, aPauseSuspendsBulletTimeAndTheResumeBringsItBack) {
    auto& slowMotion = objectWith<timeBullet>("Time Bullet");
    slowMotion.timeBulletEnabled = true;
    menuPause& h = hub("Player");
    step(1);
    slowMotion.activateTime();
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.1f);

    h.pause();
    EXPECT_FALSE(slowMotion.timeBulletActivated);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    step(3);
    h.pauseGame();
    step(3);
    EXPECT_TRUE(slowMotion.timeBulletActivated);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
}

// The hub's first frame puts the time scale back to 1 only when it is not 1: a level's own
// physics step survives, and a scale left slowed is reset with the step that goes with it.
TEST_F(PauseHub, theFirstFrameKeepsALevelsPhysicsStepAtNormalSpeed) {
    struct Case {
        float scale, step;
        float expectedStep;
    };
    for (const Case c : {Case{1, 0.01f, 0.01f}, Case{0.5f, 0.01f, 0.02f}}) {
        Time::setTimeScale(c.scale);
        Time::setFixedDeltaTime(c.step);
        menuPause& h = hub("Player");
        step(1);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), c.expectedStep);
        EXPECT_TRUE(h.isRegularTimeScaleActive());
        engine::Object::destroyImmediate(&h.sceneObject());
        roster->playerList.clear();
    }
}

TEST_F(PauseHub, gameTimeAndPhysicsStandStillWhilePaused) {
    menuPause& h = hub("Player");
    step(5);
    h.pause();
    const float pausedAt = Time::time(), fixedAt = Time::fixedTime();
    step(60);
    EXPECT_EQ(Time::time(), pausedAt);
    EXPECT_EQ(Time::fixedTime(), fixedAt);
    // The hub's own clock keeps running on real time, so its fades and timers do not freeze.
    EXPECT_GT(h.getTimeTime(), pausedAt);
    h.pause();
    step(6);
    EXPECT_NEAR(Time::time(), pausedAt + 0.1f, 1e-4);
}

TEST_F(PauseHub, oneMenuScreenIsOpenAtATime) {
    menuPause& h = hub("Player");
    step(1);
    int closes = 0;
    h.submeneInfoList[1].eventOnClose.addListener([&] { ++closes; });
    h.openOrClosePauseMenuByName("Options", true);
    EXPECT_TRUE(h.subMenuActive);
    h.openOrClosePauseMenuByName("Pause Menu", true);
    EXPECT_TRUE(h.submeneInfoList[0].menuOpened);
    EXPECT_FALSE(h.submeneInfoList[1].menuOpened);
    EXPECT_FALSE(h.submeneInfoList[1].menuGameObject->activeSelf());
    EXPECT_FALSE(h.subMenuActive);
    // Code listeners are not bound callbacks, so the closing of the other screen fired nothing.
    EXPECT_EQ(closes, 0);
    // Closing a screen that is not open still fires its own close list.
    h.openOrClosePauseMenuByName("Options", false);
    EXPECT_EQ(closes, 1);
    // An unknown name changes nothing.
    h.openOrClosePauseMenuByName("Inventory", true);
    EXPECT_TRUE(h.submeneInfoList[0].menuOpened);
}

TEST_F(PauseHub, backFromASubmenuReturnsToThePauseScreen) {
    menuPause& h = hub("Player");
    step(1);
    h.pause();
    h.openOrClosePauseMenuByName("Options", true);
    h.pauseGame();
    EXPECT_TRUE(h.gamePaused);
    EXPECT_TRUE(h.submeneInfoList[0].menuOpened);
    EXPECT_FALSE(h.submeneInfoList[1].menuOpened);
    h.pauseGame();
    EXPECT_FALSE(h.gamePaused);
}

TEST_F(PauseHub, pausingOnePlayerPausesEveryPlayerAndOnlyThatPlayerResumes) {
    menuPause& first = hub("First");
    menuPause& second = hub("Second");
    step(1);
    first.inputPauseGame();
    EXPECT_TRUE(first.gamePaused);
    EXPECT_TRUE(second.gamePaused);
    // The second player's pause input is held until the first resumes.
    second.inputPauseGame();
    EXPECT_TRUE(second.gamePaused);
    EXPECT_TRUE(first.gamePaused);
    first.inputPauseGame();
    EXPECT_FALSE(first.gamePaused);
    EXPECT_FALSE(second.gamePaused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    second.inputPauseGame();
    EXPECT_TRUE(second.gamePaused);
    EXPECT_TRUE(first.gamePaused);
}

TEST_F(PauseHub, noPauseWhileDeadOrDisabled) {
    menuPause& h = hub("Player");
    step(1);
    h.menuPauseEnabled = false;
    h.pause();
    EXPECT_FALSE(h.gamePaused);
    h.menuPauseEnabled = true;
    h.death();
    h.pause();
    EXPECT_FALSE(h.gamePaused);
    h.getUp();
    h.pause();
    EXPECT_TRUE(h.gamePaused);
}

TEST_F(PauseHub, aHideRightAfterARepeatedShowLeavesTheCursorVisible) {
    menuPause& h = hub("Player");
    step(1);
    h.showOrHideCursor(true);
    h.showOrHideCursor(true);
    h.showOrHideCursor(false);
    EXPECT_TRUE(menuPause::isCursorVisible());
    h.showOrHideCursor(false);
    EXPECT_FALSE(menuPause::isCursorVisible());
    EXPECT_TRUE(menuPause::isCursorLocked());
}

// A click on the game view hides the shown cursor, unless the hide is held or the game is paused.
TEST_F(PauseHub, aClickHidesTheCursorUnlessHeld) {
    menuPause& h = hub("Player");
    step(1);
    engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
    const auto click = [&] {
        input.pressMouseButton(0);
        step(1);
        input.releaseMouseButton(0);
        step(1);
    };
    h.showOrHideMouseCursorAndPauseHideCheckOnClickExternally(true);
    EXPECT_TRUE(menuPause::isCursorVisible());
    click();
    EXPECT_TRUE(menuPause::isCursorVisible());  // held while shown from outside
    h.setIgnoreHideCursorOnClickActiveState(false);
    click();
    EXPECT_FALSE(menuPause::isCursorVisible());
    h.showOrHideCursor(true);
    h.pause();
    click();
    EXPECT_TRUE(menuPause::isCursorVisible());  // the pause screen keeps it
}

// Vehicle screens put touch controls away and bring back only what was on.
TEST_F(PauseHub, touchControlsComeBackOnlyIfTheyWereOn) {
    menuPause& h = hub("Player");
    step(1);
    h.enableOrDisableTouchControlsOutOfPauseMenu(true);
    EXPECT_TRUE(game->useTouchControls);
    h.checkTouchControls(false);
    EXPECT_FALSE(h.isUsingTouchControls());
    EXPECT_FALSE(game->useTouchControls);
    h.checkTouchControls(true);
    EXPECT_TRUE(h.isUsingTouchControls());
    EXPECT_FALSE(h.gamePaused);
    h.enableOrDisableTouchControlsOutOfPauseMenu(false);
    h.checkTouchControls(false);
    h.checkTouchControls(true);
    EXPECT_FALSE(h.isUsingTouchControls());
}

TEST_F(PauseHub, touchZonesStayOnWhileTheirDisableIsIgnored) {
    menuPause& h = hub("Player");
    SceneObject& zone = object("Touch Zone");
    h.touchZoneList.push_back(&zone);
    step(1);
    h.setIgnoreDisableTouchZoneListState(true);
    h.checkEnableOrDisableTouchZoneList(false);
    EXPECT_TRUE(zone.activeSelf());
    h.setIgnoreDisableTouchZoneListState(false);
    h.checkEnableOrDisableTouchZoneList(false);
    EXPECT_FALSE(zone.activeSelf());
    h.setIgnoreDisableTouchZoneListState(true);
    h.checkEnableOrDisableTouchZoneList(true);
    EXPECT_TRUE(zone.activeSelf());
}

// Restart and return home go through the scene hand-off: with the loading screen configured the
// target index is stored for it; otherwise the target loads directly.
class PauseHubScenes : public PauseHub {
  protected:
    menuPause* current = nullptr;
    void SetUp() override {
        engine::Preferences::deleteAll();
        engine::SceneManager::registerScene("Home", [] {});
        engine::SceneManager::registerScene("Level", [this] {
            PauseHub::SetUp();
            current = &hub("Player");
            current->useLoadScreen = useLoadScreen;
        });
        engine::SceneManager::registerScene(loadingName, [] {});
        engine::SceneManager::loadScene("Level");
        step(2);
    }
    bool useLoadScreen = true;
    std::string loadingName = "Loading Screen Scene";
};

TEST_F(PauseHubScenes, restartFromThePauseScreenGoesThroughTheLoadingScreen) {
    current->pause();
    current->restart();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    step(1);
    EXPECT_EQ(engine::SceneManager::activeScene().name(), "Loading Screen Scene");
    EXPECT_EQ(engine::Preferences::getInt("SceneToLoadAsync", -1), 1);
}

TEST_F(PauseHubScenes, homeLoadsTheHomeSceneThroughTheHandOff) {
    current->confirmGoToHomeMenu();
    step(1);
    EXPECT_EQ(engine::SceneManager::activeScene().name(), "Loading Screen Scene");
    EXPECT_EQ(engine::Preferences::getInt("SceneToLoadAsync", -1), 0);
}

class PauseHubScenesUnconfigured : public PauseHubScenes {
  protected:
    void SetUp() override {
        loadingName = "Credits";
        PauseHubScenes::SetUp();
    }
};

TEST_F(PauseHubScenesUnconfigured, restartLoadsTheLevelDirectlyWhenTheLastSceneIsNoLoadingScreen) {
    current->pause();
    current->restart();
    step(1);
    EXPECT_EQ(engine::SceneManager::activeScene().name(), "Level");
    EXPECT_FALSE(engine::Preferences::hasKey("SceneToLoadAsync"));
}

}  // namespace
