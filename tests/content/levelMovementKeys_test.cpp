// Every level's action table holds the player's movement: the jump, the run, the crouch, the
// change of view and the zoom, each with a key and a gamepad button that no other action of the
// level shares, and on a touch platform the first four with a touch button. Pressed as a player
// presses them, the keys reach what they move: the jump leaves the ground, the run raises the
// speed, the crouch lowers the capsule, the view key changes the view, the zoom key narrows it;
// a finger on the touch buttons does the same. The open map zooms with the wheel and the keypad.
// No other action of a level shares a key with the movement or with the player's menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/compound/compoundLevel.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "content/player/playerAppearance.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/progression/map/mapSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using pad = inputManager::joystickButtons;

constexpr const char* kMovementActions[] = {content::kJumpAction, content::kRunAction,
                                            content::kCrouchAction, content::kChangeViewAction,
                                            content::kCameraZoomAction};

// A level whose player the test plays by hand.
class PlayedByHand : public testing_support::DemoLevelFixture {
  protected:
    explicit PlayedByHand(std::string level) : DemoLevelFixture(std::move(level)) {}

    playerController* motor = nullptr;
    playerCamera* camera = nullptr;

    // The player stands still on his own: the pilot and its stick let go, the keyboard moves
    // him. Past the router's first wait and the landing at the arrival point.
    void takeOver() {
        player->getComponent<content::DemoPilot>()->setEnabled(false);
        player->getComponent<playerInputManager>()->manualControlActive = false;
        motor = player->getComponent<playerController>();
        camera = player->getComponent<playerComponentsManager>()->getPlayerCamera();
        ASSERT_TRUE(motor && camera);
        step(60);
        ASSERT_TRUE(motor->isPlayerOnGround());
    }
    static engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
    void tap(KeyCode key) {
        keys().pressKey(key);
        step(1);
        keys().releaseKey(key);
        step(1);
    }
    // The body's speed over the ground, over a quarter second.
    float groundSpeed() {
        const engine::Vector3 from = player->transform().position();
        step(15);
        engine::Vector3 d = player->transform().position() - from;
        d.y = 0;
        return d.magnitude() / (15 * frame);
    }
};

class LevelMovementKeys : public PlayedByHand, public testing::WithParamInterface<const char*> {
  protected:
    LevelMovementKeys() : PlayedByHand(GetParam()) {}
};

TEST_P(LevelMovementKeys, EachMovementActionHasAKeyAndAGamepadButtonOfItsOwn) {
    const inputManager& table = content::levelActionTable();
    for (const char* name : kMovementActions) {
        SCOPED_TRACE(name);
        const inputManager::Axes* action = content::levelAction(content::kMovementGroup, name);
        ASSERT_NE(action, nullptr);
        EXPECT_NE(action->key, KeyCode::None);
        EXPECT_NE(action->joystickButton, pad::None);
        for (const inputManager::multiAxes& group : table.multiAxesList)
            for (const inputManager::Axes& other : group.axes) {
                if (&other == action) continue;
                EXPECT_NE(other.key, action->key)
                    << group.axesName << " / " << other.Name << " has the same key";
                EXPECT_NE(other.joystickButton, action->joystickButton)
                    << group.axesName << " / " << other.Name << " has the same gamepad button";
            }
    }
}

// The keys of the menus the player has in every level: no other action of the level shares one.
TEST_P(LevelMovementKeys, EachMenuKeyIsTheOnlyActionOnItsKey) {
    const inputManager& table = content::levelActionTable();
    const std::pair<const char*, const char*> menus[] = {
        {"Skills", "Open Skills Menu"},
        {content::kWardrobeGroup, content::kAspectMenuAction},
        {"Map", "Open Map"},
        {"Experience", "Open Experience Menu"}};
    for (const auto& [groupName, actionName] : menus) {
        SCOPED_TRACE(actionName);
        const inputManager::Axes* menu = content::levelAction(groupName, actionName);
        ASSERT_NE(menu, nullptr);
        for (const inputManager::multiAxes& group : table.multiAxesList)
            for (const inputManager::Axes& other : group.axes)
                if (&other != menu) {
                    EXPECT_NE(other.key, menu->key)
                        << group.axesName << " / " << other.Name << " has the same key, "
                        << engine::keyCodeName(menu->key);
                }
    }
}

// A gamepad button fires every action of the level's table it is given, whatever group the
// action is in: no two actions of a level share one.
TEST_P(LevelMovementKeys, NoTwoActionsOfTheLevelShareAGamepadButton) {
    const inputManager& table = content::levelActionTable();
    std::vector<std::string> owners(16);
    int buttons = 0;
    for (const inputManager::multiAxes& group : table.multiAxesList)
        for (const inputManager::Axes& action : group.axes) {
            if (action.joystickButton == pad::None) continue;
            const auto button = static_cast<std::size_t>(action.joystickButton);
            ASSERT_LT(button, owners.size());
            const std::string name = group.axesName + " / " + action.Name;
            EXPECT_TRUE(owners[button].empty())
                << name << " has the gamepad button of " << owners[button];
            if (owners[button].empty()) owners[button] = name;
            ++buttons;
        }
    EXPECT_GE(buttons, 5) << "the movement group's buttons are missing";
}

TEST_P(LevelMovementKeys, EachKeyReachesWhatItMoves) {
    takeOver();
    const inputManager::Axes* jump = content::levelAction(content::kMovementGroup, "Jump");
    ASSERT_NE(jump, nullptr);
    ASSERT_EQ(jump->key, KeyCode::Space);

    // The jump leaves the ground.
    const float groundY = player->transform().position().y;
    tap(KeyCode::Space);
    float highest = groundY;
    bool left = false;
    for (int i = 0; i < 40; ++i) {
        step(1);
        left = left || !motor->isPlayerOnGround();
        highest = std::max(highest, player->transform().position().y);
    }
    EXPECT_TRUE(left);
    EXPECT_GT(highest, groundY + 0.3f);
    step(90);
    ASSERT_TRUE(motor->isPlayerOnGround());

    // The run, held beside a walk east along the open strip, raises the speed; let go, the walk
    // goes on slower.
    keys().pressKey(KeyCode::D);
    step(40);
    const float walking = groundSpeed();
    keys().pressKey(KeyCode::LeftShift);
    step(40);
    EXPECT_TRUE(motor->isPlayerRunning());
    const float running = groundSpeed();
    EXPECT_GT(running, walking * 1.3f) << "walking " << walking << " m/s";
    keys().releaseKey(KeyCode::LeftShift);
    step(40);
    EXPECT_FALSE(motor->isPlayerRunning());
    keys().releaseKey(KeyCode::D);
    step(60);

    // The crouch lowers the capsule, a second press stands the player up again.
    auto* capsule = player->getComponent<engine::CapsuleCollider>();
    const float standing = capsule->height();
    tap(KeyCode::LeftControl);
    step(2);
    EXPECT_TRUE(motor->isCrouching());
    EXPECT_LT(capsule->height(), standing - 0.5f);
    tap(KeyCode::LeftControl);
    step(2);
    EXPECT_FALSE(motor->isCrouching());
    EXPECT_FLOAT_EQ(capsule->height(), standing);

    // The view key switches to first person and back.
    ASSERT_FALSE(camera->isFirstPersonActive());
    tap(KeyCode::F2);
    EXPECT_TRUE(camera->isFirstPersonActive());
    tap(KeyCode::F2);
    EXPECT_FALSE(camera->isFirstPersonActive());

    // The zoom key narrows the view, a second press widens it again.
    const float wide = camera->getMainCamera()->fieldOfView;
    tap(KeyCode::Mouse2);
    step(30);
    EXPECT_TRUE(camera->isUsingZoom());
    EXPECT_LT(camera->getMainCamera()->fieldOfView, wide - 10);
    tap(KeyCode::Mouse2);
    // The view widens as the camera comes back from over the shoulder to behind him.
    step(90);
    EXPECT_FALSE(camera->isUsingZoom());
    EXPECT_NEAR(camera->getMainCamera()->fieldOfView, wide, 0.5f);
}

// The course's map (the level with the map's panel), opened with its key, zooms in with the
// mouse wheel turned away and out with the keypad's minus held; closed, it takes neither.
class CourseMap : public PlayedByHand {
  protected:
    CourseMap() : PlayedByHand(content::kCourseLevel) {}
};

TEST_F(CourseMap, TheOpenMapZoomsWithTheWheelAndTheKeypad) {
    takeOver();
    mapSystem* map = player->getComponent<playerComponentsManager>()->getMapSystem();
    ASSERT_NE(map, nullptr);
    const float closedSize = map->currentCameraSize;
    keys().scroll({0, 1});
    keys().pressKey(content::kMapZoomOutKey);
    step(20);
    keys().releaseKey(content::kMapZoomOutKey);
    step(2);
    EXPECT_FLOAT_EQ(map->currentCameraSize, closedSize);

    tap(KeyCode::M);
    step(30);
    ASSERT_TRUE(map->mapOpened);
    const float opened = map->currentCameraSize;
    for (int i = 0; i < 10; ++i) {
        keys().scroll({0, 1});
        step(1);
    }
    step(2);
    const float zoomedIn = map->currentCameraSize;
    EXPECT_LT(zoomedIn, opened);
    keys().pressKey(content::kMapZoomOutKey);
    step(30);
    keys().releaseKey(content::kMapZoomOutKey);
    step(2);
    EXPECT_GT(map->currentCameraSize, zoomedIn);
    tap(KeyCode::M);
}

// The zoom key follows the camera's zoom switch: with zoom switched off (as a level's state
// trigger does) the key leaves the view as it is; switched on again, the key zooms.
class CourseZoom : public PlayedByHand {
  protected:
    CourseZoom() : PlayedByHand(content::kCourseLevel) {}
};

TEST_F(CourseZoom, TheZoomKeyZoomsOnlyWhileTheCameraAllowsZoom) {
    takeOver();
    const float wide = camera->getMainCamera()->fieldOfView;
    camera->setZoomEnabledState(false);
    tap(KeyCode::Mouse2);
    step(30);
    EXPECT_FALSE(camera->isUsingZoom()) << "the zoom key zooms with zoom switched off";
    EXPECT_FLOAT_EQ(camera->getMainCamera()->fieldOfView, wide);

    camera->setZoomEnabledState(true);
    tap(KeyCode::Mouse2);
    step(30);
    EXPECT_TRUE(camera->isUsingZoom());
    EXPECT_LT(camera->getMainCamera()->fieldOfView, wide - 10);
    tap(KeyCode::Mouse2);
    step(30);
}

// The same levels on a touch platform, where the keys do not reach the actions: the player's
// finger on the touch buttons moves him. The stick is the router's manual value, as a touch
// stick's.
class TouchLevelMovementKeys : public LevelMovementKeys {
  protected:
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        LevelMovementKeys::SetUp();
    }
    void TearDown() override {
        LevelMovementKeys::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }

    // The touch button the table reads the movement action from.
    static touchButtonListener* buttonOf(const char* name) {
        const inputManager::Axes* action = content::levelAction(content::kMovementGroup, name);
        const inputManager& table = content::levelActionTable();
        if (!action || action->touchButtonPanelIndex < 1 || action->currentTouchButtonIndex < 0 ||
            action->currentTouchButtonIndex >= static_cast<int>(table.touchButtonList.size()))
            return nullptr;
        return table.touchButtonList[static_cast<std::size_t>(action->currentTouchButtonIndex)]
            .get();
    }
    static engine::Vector2 middleOf(touchButtonListener& button) {
        const auto c = button.sceneObject().getComponent<engine::RectTransform>()->worldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void fingerDown(touchButtonListener& button, int finger) {
        keys().touchDown(finger, middleOf(button));
        step(2);
    }
    void fingerUp(touchButtonListener& button, int finger) {
        keys().touchUp(finger, middleOf(button));
        step(2);
    }
    void touch(touchButtonListener& button, int finger) {
        fingerDown(button, finger);
        fingerUp(button, finger);
    }
};

TEST_P(TouchLevelMovementKeys, EachMovementButtonReachesWhatItMoves) {
    takeOver();
    ASSERT_TRUE(content::levelActionTable().usingTouchControls);
    touchButtonListener *jump = buttonOf(content::kJumpAction),
                        *run = buttonOf(content::kRunAction),
                        *crouch = buttonOf(content::kCrouchAction),
                        *view = buttonOf(content::kChangeViewAction);
    ASSERT_TRUE(jump && run && crouch && view);
    for (touchButtonListener* b : {jump, run, crouch, view})
        EXPECT_TRUE(b->sceneObject().activeInHierarchy()) << b->sceneObject().name();

    const float groundY = player->transform().position().y;
    touch(*jump, 1);
    float highest = groundY;
    for (int i = 0; i < 40; ++i) {
        step(1);
        highest = std::max(highest, player->transform().position().y);
    }
    EXPECT_GT(highest, groundY + 0.3f);
    step(90);

    auto* router = player->getComponent<playerInputManager>();
    router->manualControlActive = true;
    router->manualMovementHorizontalInput = 1;
    step(40);
    const float walking = groundSpeed();
    fingerDown(*run, 2);
    step(40);
    EXPECT_TRUE(motor->isPlayerRunning());
    EXPECT_GT(groundSpeed(), walking * 1.3f);
    fingerUp(*run, 2);
    router->manualMovementHorizontalInput = 0;
    step(60);

    touch(*crouch, 3);
    EXPECT_TRUE(motor->isCrouching());
    touch(*crouch, 3);
    EXPECT_FALSE(motor->isCrouching());

    touch(*view, 4);
    EXPECT_TRUE(camera->isFirstPersonActive());
    touch(*view, 4);
    EXPECT_FALSE(camera->isFirstPersonActive());
}

INSTANTIATE_TEST_SUITE_P(Levels, TouchLevelMovementKeys,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel));

INSTANTIATE_TEST_SUITE_P(Levels, LevelMovementKeys,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel, content::kProvingLevel));

}  // namespace
