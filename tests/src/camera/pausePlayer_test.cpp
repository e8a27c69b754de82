// A scripted sequence's freeze of the demo player: input, the camera rig and head bob stop, the
// HUD goes, a repeated pause is refused, a detached camera comes back to its place before control
// returns, and the time scale is put back.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/headBob.h"
#include "src/camera/pauseOrResumePlayerControllerAndCameraSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

// Adds one pausing component to the demo level. Its player, camera and input references are filled
// in by the first pause, so tests read them only after calling pauseOrPlayPlayerComponents(true).
class PausePlayer : public testing_support::DemoLevelFixture {
  protected:
    pauseOrResumePlayerControllerAndCameraSystem* freeze = nullptr;
    void SetUp() override {
        // The base set-up has to come first, as the cutscene object is added to the level it
        // prepares.
        DemoLevelFixture::SetUp();
        freeze = &objectWith<pauseOrResumePlayerControllerAndCameraSystem>("Cutscene");
        step(1);
    }
};

TEST_F(PausePlayer, pausingStopsThePlayerAndResumingGivesControlBack) {
    freeze->pauseOrPlayPlayerComponents(true);
    // No test assigned a player: the component found the one in the level by itself. The pointers
    // used below depend on that, hence ASSERT.
    ASSERT_TRUE(freeze->playerAssignedProperly);
    playerInputManager* router = freeze->playerInput.get();
    ASSERT_NE(router, nullptr);
    EXPECT_TRUE(router->avoidInputActive);
    EXPECT_TRUE(router->inputPausedForExternalComponents);
    EXPECT_TRUE(freeze->playerControllerManager->isUsingDevice());
    EXPECT_FALSE(freeze->playerControllerManager->headTrackCanBeUsed);
    // The head bob is the one part treated as optional here, so it is checked only if the player
    // has it.
    if (headBob* bob = freeze->headBobManager.get()) {
        EXPECT_FALSE(bob->headBobCanBeUsed);
    }
    EXPECT_FALSE(freeze->playerCameraManager->cameraCanBeUsedActive());

    freeze->pauseOrPlayPlayerComponents(true);
    EXPECT_TRUE(
        log.contains("Trying to pause the player when it is already paused, avoiding "
                     "function call to keep the player in same state"));

    // Resuming without a delay or a moved camera takes effect within the call, so the checks
    // follow without a step.
    freeze->pauseOrPlayPlayerComponents(false);
    EXPECT_FALSE(router->avoidInputActive);
    EXPECT_FALSE(router->inputPausedForExternalComponents);
    EXPECT_FALSE(freeze->playerControllerManager->isUsingDevice());
    EXPECT_TRUE(freeze->playerControllerManager->headTrackCanBeUsed);
    EXPECT_TRUE(freeze->playerCameraManager->cameraCanBeUsedActive());
    freeze->pauseOrPlayPlayerComponents(false);
    EXPECT_TRUE(
        log.contains("Trying to resume the player when it is already resumed, avoiding "
                     "function call to keep the player in same state"));
}

TEST_F(PausePlayer, aMovedCameraReturnsBeforeControlComesBack) {
    // Makes the pause detach the camera, after noting its parent and local position for the way
    // back.
    freeze->cameraIsMoved = true;
    freeze->resetCameraPositionSpeed = 10;
    freeze->setCustomTimeScale = true;
    freeze->customTimeScale = 0.5f;
    freeze->pauseOrPlayPlayerComponents(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Transform* camera = freeze->mainCamera.get();
    ASSERT_NE(camera, nullptr);
    engine::Transform* parent = freeze->previousCameraParent.get();
    const engine::Vector3 local = freeze->previousCameraPosition;
    EXPECT_EQ(camera->parent(), nullptr);
    // A scene script flies the camera away.
    camera->setPosition(camera->position() + engine::Vector3(4, 3, 0));
    freeze->resetCameraPosition();
    // Nothing resumes the player explicitly: the end of the camera's return does. The loop stops
    // as soon as that happens, and the 300 steps only keep a failure from hanging.
    for (int i = 0; i < 300 && freeze->playerComponentsPaused; ++i) step(1);
    EXPECT_FALSE(freeze->playerComponentsPaused);
    EXPECT_EQ(camera->parent(), parent);
    EXPECT_LT(engine::Vector3::distance(camera->localPosition(), local), 0.01f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// With time stopped by the pause itself, the delayed resume and the camera's return count
// unscaled time, so control comes back and time runs again.
TEST_F(PausePlayer, atTimeScaleZeroTheResumeStillComes) {
    freeze->setCustomTimeScale = true;
    freeze->customTimeScale = 0;
    freeze->resumePlayerAfterDelay = true;
    freeze->delayToResumePlayer = 1;
    freeze->pauseOrPlayPlayerComponents(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    step(50);
    // The delay is one second: 50 steps must fall short of it and 70 must pass it.
    EXPECT_TRUE(freeze->playerComponentsPaused) << "not before the second has passed";
    step(20);
    EXPECT_FALSE(freeze->playerComponentsPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // The same component is paused a second time with the delay off, so only the camera's return
    // can bring control back.
    freeze->resumePlayerAfterDelay = false;
    freeze->cameraIsMoved = true;
    freeze->resetCameraPositionSpeed = 10;
    freeze->pauseOrPlayPlayerComponents(true);
    engine::Transform* camera = freeze->mainCamera.get();
    ASSERT_NE(camera, nullptr);
    camera->setPosition(camera->position() + engine::Vector3(4, 3, 0));
    freeze->resetCameraPosition();
    step(180);
    EXPECT_FALSE(freeze->playerComponentsPaused);
    EXPECT_EQ(camera->parent(), freeze->previousCameraParent.get());
    EXPECT_LT(engine::Vector3::distance(camera->localPosition(), freeze->previousCameraPosition),
              0.01f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PausePlayer, withoutAPlayerItWarns) {
    auto& lone = objectWith<pauseOrResumePlayerControllerAndCameraSystem>("Lone Cutscene");
    // Without this it would find the demo level's player and pause normally.
    lone.searchPlayerOnSceneIfNotAssigned = false;
    lone.pauseOrPlayPlayerComponents(true);
    EXPECT_TRUE(
        log.contains("WARNING: no player controller has been assigned to the mission. Make "
                     "sure to use a trigger to activate the mission or assign the player "
                     "manually"));
    // The refused call must not leave the component marked as paused, or a later pause with a
    // player would be turned away as a repeat.
    EXPECT_FALSE(lone.playerComponentsPaused);
}

}  // namespace
