// A gravity flight that lands on a wall while the camera is in a locked view: at the end of the
// turn the view's frame rolls with the character's new up; a free camera's frame is left alone.
#include "src/camera/playerCamera.h"
#include "tests/src/character/gravityScene.h"

using engine::Vector3;

namespace {

class GravityTurnLockedView : public GravityScene {
  protected:
    // Flies onto the wall to the north and returns the locked frame's roll after the turn.
    float rollAfterLanding(bool locked) {
        addFloor();
        characterWithGravity({0, 0.02f, 0});
        wall({0, 3, 8.5f}, {8, 6, 1});
        engine::SceneObject& rig = object("Camera Rig");
        auto& camera = rig.addComponent<playerCamera>();
        engine::Transform& pivot = object("Locked Pivot").transform();
        engine::Transform& frame = object("Locked Frame", &pivot).transform();
        camera.lockedCameraPivot = &pivot;
        camera.lockedMainCameraTransform = &frame;
        gravity->playerCameraManager = &camera;
        step(30);
        camera.cameraCurrentlyLocked = locked;

        gravity->setGravityPowerState(true);
        stepUntil([&] { return !gravity->searchingSurface; }, 300);
        stepUntil([&] { return !gravity->rotating; }, 300);
        EXPECT_EQ(gravity->currentNormal, Vector3(0, 0, -1));
        return frame.eulerAngles().z;
    }
};

TEST_F(GravityTurnLockedView, TheLockedFrameRollsWithTheWallsUpAtTheEndOfTheTurn) {
    EXPECT_NEAR(rollAfterLanding(true), 270, 0.01f);
}

TEST_F(GravityTurnLockedView, AFreeCamerasFrameIsLeftAlone) {
    EXPECT_NEAR(rollAfterLanding(false), 0, 0.01f);
}

}  // namespace
