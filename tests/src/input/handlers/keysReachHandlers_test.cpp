// Keys bound by name, as scene data binds them, reach the character's motor and camera through
// the router: the walk key switches the motor between walking and running and the view key changes
// the camera's view.
#include "engine/input/keyCode.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "tests/src/input/inputScene.h"

namespace {

// Adds a third group, "Player", to both the input table and the hero's router, then drives the
// character with scripted keys. The handlers are the real controller and camera, not the recording
// component of the base scene.
class KeysReachHandlers : public InputScene {
  protected:
    void SetUp() override {
        InputScene::SetUp();
        buildLevel([](inputManager& m) {
            inputManager::multiAxes player;
            player.axesName = "Player";
            player.axes = {
                action("Walk", engine::KeyCode::C, inputManager::joystickButtons::B),
                action("Change View", engine::KeyCode::V, inputManager::joystickButtons::Back)};
            // Appended after "Movements" and "Camera", so the group lands at index 2, the number
            // the router's copy must carry below.
            m.multiAxesList.push_back(player);
        });
        playerInputManager::multiAxes routed;
        routed.axesName = "Player";
        routed.multiAxesStringIndex = 2;
        routed.axes = {entry("Walk", 0, inputManager::buttonType::getKeyDown),
                       entry("Change View", 1, inputManager::buttonType::getKeyDown)};
        routed.axesCount = 2;
        // The router gets its group before the two bindings, which look it up by name.
        hero.input->multiAxesList.push_back(routed);
        EXPECT_TRUE(hero.input->bindInputHandler("Player", "Walk", *hero.controller,
                                                 "inputToggleWalkAndRun"));
        EXPECT_TRUE(hero.input->bindInputHandler("Player", "Change View", *hero.camera,
                                                 "inputChangeCameraView"));
        step(1);
        passInitialWait();
    }
    // Press and release each get a step of their own, so one tap gives a key-down bound action one
    // press to see.
    void tap(engine::KeyCode key) {
        scripted().pressKey(key);
        step(1);
        scripted().releaseKey(key);
        step(1);
    }
};

TEST_F(KeysReachHandlers, TheWalkKeyReachesTheMotorAndTheViewKeyTheCamera) {
    log.clear();
    ASSERT_FALSE(hero.controller->toggleWalkRunState);
    tap(engine::KeyCode::C);
    EXPECT_TRUE(hero.controller->toggleWalkRunState);
    // Only a change of view is checked, so the test holds whichever view the camera starts in.
    const bool firstPerson = hero.camera->isFirstPersonActive();
    tap(engine::KeyCode::V);
    step(30);
    EXPECT_NE(hero.camera->isFirstPersonActive(), firstPerson);
    // A handler name that the target does not offer would show up in the log as this message.
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("is not a method of"), std::string::npos) << line;
}

}  // namespace
