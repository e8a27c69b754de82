// The proving ground's sphere mode, played by the pilot through its keys and the stick: the
// sphere key spawns the ball from its template onto the player and puts him in it, the ball
// climbs the wall while the climb key is held or the climb switch is on, and the key again puts
// him back on his feet with the ball hidden, kept for the next time.
#include <string>

#include "content/levels/proving/northGround/provingSphere.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/groundModes/playerSphereModeSystem.h"
#include "src/vehicles/controllers/sphereController.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingSphere : public ProvingStationFixture {
  protected:
    ProvingSphere() : ProvingStationFixture("sphere mode") {}

    playerSphereModeSystem* mode() const { return player->getComponent<playerSphereModeSystem>(); }
    engine::SceneObject* ball() const {
        playerSphereModeSystem* m = mode();
        playerSphereModeSystem::vehicleInfo* info = m ? m->selectedVehicleInfo() : nullptr;
        return info ? info->currentVehicleObject.get() : nullptr;
    }
    void tapKey(engine::KeyCode key) {
        engine::ScriptedInput& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(30);
    }
};

TEST_F(ProvingSphere, TheKeyRollsThePlayerUpTheWallAndBackOnHisFeet) {
    while (lineOf("sphere mode: rolling as the sphere") < 0 &&
           content::levelTime() < content::kSphereModeEnd)
        step(1);
    // In the ball: the motor's mode is on, the ball carries him as its driver, and his device
    // user holds the ball as the vehicle he is in.
    ASSERT_NE(ball(), nullptr);
    auto* motor = player->getComponent<playerController>();
    EXPECT_TRUE(motor->isSphereModeActive());
    EXPECT_TRUE(ball()->getComponent<IKDrivingSystem>()->isPassengerAboard(player));
    EXPECT_TRUE(ball()->getComponent<sphereController>()->isDrivingActive());

    playStation(content::kSphereModeEnd);
    expectInOrder({
        "press Keypad 7: sphere mode",
        "rolling as the sphere; the motor's sphere mode is on, the ball 0.9 m from him",
        "rolled north to the wall",
        "hold Keypad 8: climb",
        "climbed the wall's face to 1.8 m while the climb key is held",
        "let go of Keypad 8",
        "let go of the wall: the ball is back on the ground",
        "press Keypad 9: the climb switch on",
        "climbed the wall's face to 1.8 m with the climb switch on",
        "press Keypad 9: the climb switch off",
        "the switch off lets go of the wall",
        "press Keypad 7: back on foot",
        "on his feet again; the ball is hidden",
        "back on the strip",
    });
    EXPECT_FALSE(mode()->usingSphereMode);
    EXPECT_FALSE(motor->isSphereModeActive());
    expectOnStrip(player->transform().position());

    // The key again brings out the same ball, onto the player where he now stands.
    engine::SceneObject* first = ball();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    tapKey(content::kSphereModeKey);
    EXPECT_TRUE(mode()->usingSphereMode);
    EXPECT_EQ(ball(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_LT(
        engine::Vector3::distance(first->transform().position(), player->transform().position()),
        2.0f);
}

// Back on his feet, his own camera is his again: the look input turns it, as a station played
// after this one needs for its aim.
TEST_F(ProvingSphere, BackOnHisFeetTheLookInputTurnsHisCameraAgain) {
    playStation(content::kSphereModeEnd);
    expectInOrder({"on his feet again; the ball is hidden", "back on the strip"});
    playerCamera* camera = player->getComponent<playerComponentsManager>()->getPlayerCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->cameraCanBeUsed);
    auto* router = player->getComponent<playerInputManager>();
    const engine::Vector3 before = camera->getCameraTransform()->forward();
    router->manualMouseHorizontalInput = 1;
    step(30);
    router->manualMouseHorizontalInput = 0;
    EXPECT_LT(engine::Vector3::dot(before, camera->getCameraTransform()->forward()), 0.99f);
}

// The climb keys go through the ball's own rules: a ball that may not climb stays at the wall's
// foot whichever key is pressed.
TEST_F(ProvingSphere, ABallThatMayNotClimbStaysAtTheWallsFootUnderBothClimbKeys) {
    while (lineOf("sphere mode: rolling as the sphere") < 0 &&
           content::levelTime() < content::kSphereModeEnd)
        step(1);
    ASSERT_NE(ball(), nullptr);
    ball()->getComponent<sphereController>()->useClimbEnabled = false;
    playStation(content::kSphereModeEnd);
    expectInOrder({
        "hold Keypad 8: climb",
        "the ball did not climb, highest 0.0 m while the climb key is held",
        "press Keypad 9: the climb switch on",
        "the ball did not climb, highest 0.0 m with the climb switch on",
        "on his feet again; the ball is hidden",
        "back on the strip",
    });
    EXPECT_FALSE(ball()->getComponent<sphereController>()->desiresClimbing);
}

TEST_F(ProvingSphere, WithTheModeSwitchedOffTheKeyLeavesThePlayerOnFootAndSpawnsNothing) {
    while (!mode()) step(1);
    mode()->sphereModeEnabled = false;
    playStation(content::kSphereModeEnd);
    expectInOrder({
        "press Keypad 7: sphere mode",
        "the key left the player on foot",
        "back on the strip",
    });
    EXPECT_EQ(ball(), nullptr);
    EXPECT_EQ(lineOf("sphere mode: rolled north"), -1);
    EXPECT_FALSE(player->getComponent<playerController>()->isSphereModeActive());
    expectOnStrip(player->transform().position());
}

}  // namespace
