// The demo level's player camera: the rig follows the player through the course looking along
// +z, and in the camera area the wall presses the camera in, which then eases back out.
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoCamera.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::Vector3;

class DemoCameraArea : public testing_support::DemoLevelFixture {
  protected:
    playerCamera* camera = nullptr;

    void SetUp() override {
        DemoLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        camera = player->getComponent<playerController>()->playerCameraManager.get();
        ASSERT_NE(camera, nullptr);
    }
    // How far the camera sits from its pivot.
    float cameraDistance() const {
        return camera->mainCameraTransform->localPosition().magnitude();
    }
    float rigYaw() const {
        const float y = camera->playerCameraTransform->eulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(DemoCameraArea, theRigFollowsThePlayerAndPressesInAtTheWall) {
    EXPECT_EQ(engine::SceneObject::findWithTag("MainCamera"), &camera->mainCamera->sceneObject());
    runUntil(10);
    EXPECT_NEAR(rigYaw(), 0, 1e-3);  // the course reads a camera looking along +z
    const Vector3 rig = camera->playerCameraTransform->position();
    EXPECT_LT((rig - player->transform().position()).magnitude(), 0.01f);
    runUntil(content::kCameraAreaStart);
    const float open = cameraDistance();
    EXPECT_NEAR(open, Vector3(0, 0.3f, -3).magnitude(), 0.01f);

    // Earlier areas may run a little late: follow the whole window rather than fixed frames.
    bool pressedIn = false;
    float pressed = open;
    while (content::levelTime() < content::kCameraAreaEnd + 2.0f) {
        step(1);
        pressedIn = pressedIn || camera->collisionSurfaceFound;
        pressed = std::min(pressed, cameraDistance());
    }
    EXPECT_TRUE(pressedIn);
    EXPECT_LT(pressed, 1.5f);
    // Eased back out once the wall is behind.
    EXPECT_FALSE(camera->collisionSurfaceFound);
    EXPECT_NEAR(cameraDistance(), open, 0.05f);

    // Back on the strip south of the course, the camera looking along +z again.
    const Vector3 p = player->transform().position();
    EXPECT_LE(p.z, -1);
    EXPECT_GE(p.z, -4);
    EXPECT_LT(std::abs(rigYaw()), 10);
}

}  // namespace
