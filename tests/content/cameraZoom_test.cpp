// The camera's zoom on the middle mouse button: in third person the narrowed view looks past
// the player's shoulder instead of at the back of his head, and the zoom undone puts the
// camera behind him again; in first person the zoom only narrows the view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::Vector3;

class CameraZoom : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        camera = player->getComponent<playerComponentsManager>()->getPlayerCamera();
        ASSERT_NE(camera, nullptr);
        step(30);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    playerCamera* camera = nullptr;

    static engine::ScriptedInput& input() { return engine::InputSystem::current()->scripted(); }
    void tap(engine::KeyCode key, int after) {
        input().pressKey(key);
        step(1);
        input().releaseKey(key);
        step(after);
    }
    void clickZoom() {
        input().pressMouseButton(2);
        step(1);
        input().releaseMouseButton(2);
        step(90);
    }
    // Whether a point of the player's body lies in the camera's picture.
    bool inView(float height) const {
        const Vector3 point = player->transform().position() + Vector3(0, height, 0);
        const Vector3 v = camera->getMainCamera()->worldToViewportPoint(point);
        return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
    }
};

// The head, the neck and the chest: what a narrowed view from behind is filled with.
constexpr float kBody[] = {1.75f, 1.6f, 1.35f};

TEST_F(CameraZoom, ZoomedInThirdPersonTheBodyIsOutOfTheViewAndComesBackUnzoomed) {
    ASSERT_EQ(content::kCameraZoomKey, engine::KeyCode::Mouse2);
    ASSERT_FALSE(camera->isFirstPersonActive());
    const float fov = camera->getMainCamera()->fieldOfView;
    const std::string behind = camera->getCurrentStateName();
    EXPECT_TRUE(inView(1.6f)) << "from behind, the player is in the picture";

    clickZoom();
    ASSERT_TRUE(camera->isUsingZoom());
    EXPECT_LT(camera->getMainCamera()->fieldOfView, fov - 20);
    for (const float height : kBody) EXPECT_FALSE(inView(height)) << "at " << height << " m";

    clickZoom();
    EXPECT_FALSE(camera->isUsingZoom());
    EXPECT_EQ(camera->getCurrentStateName(), behind);
    EXPECT_NEAR(camera->getMainCamera()->fieldOfView, fov, 0.5f);
    EXPECT_TRUE(inView(1.6f));
}

// An aim taken while zoomed ends the zoom and keeps its own shoulder view; the aim ended, the
// camera is behind the player again.
TEST_F(CameraZoom, AnAimTakenWhileZoomedLeavesTheCameraBehindThePlayerWhenItEnds) {
    const std::string behind = camera->getCurrentStateName();
    const float fov = camera->getMainCamera()->fieldOfView;
    tap(engine::KeyCode::G, 60);
    clickZoom();
    ASSERT_TRUE(camera->isUsingZoom());
    const auto aim = [&] {
        input().pressMouseButton(1);
        step(1);
        input().releaseMouseButton(1);
        step(90);
    };
    aim();
    EXPECT_FALSE(camera->isUsingZoom());
    EXPECT_NE(camera->getCurrentStateName(), behind);
    aim();
    EXPECT_EQ(camera->getCurrentStateName(), behind);
    EXPECT_NEAR(camera->getMainCamera()->fieldOfView, fov, 0.5f);
}

// The view narrows and widens again at the zoom's speed, both ways, and stays over the shoulder
// while zoomed: the way back behind the player keeps the widening the zoom started.
TEST_F(CameraZoom, TheViewNarrowsAndWidensAtTheZoomsSpeed) {
    const float fov = camera->getMainCamera()->fieldOfView;
    const std::string behind = camera->getCurrentStateName();
    const auto framesToSettle = [&](float target) {
        int frames = 0;
        while (std::fabs(camera->getMainCamera()->fieldOfView - target) > 0.01f && frames < 600) {
            step(1);
            ++frames;
        }
        return frames;
    };
    input().pressMouseButton(2);
    step(1);
    input().releaseMouseButton(2);
    ASSERT_TRUE(camera->isUsingZoom());
    const std::string shoulder = camera->getCurrentStateName();
    EXPECT_NE(shoulder, behind);
    const float narrow = camera->currentState.minFovValue;
    // The change goes at the zoom's speed: its time is the way over that speed.
    const int wayIn = static_cast<int>(std::ceil((fov - narrow) / camera->zoomSpeed * 60)) + 2;
    const int in = framesToSettle(narrow);
    EXPECT_LE(in, wayIn);
    step(30);
    EXPECT_EQ(camera->getCurrentStateName(), shoulder) << "the zoomed view left the shoulder";

    input().pressMouseButton(2);
    step(1);
    input().releaseMouseButton(2);
    EXPECT_FALSE(camera->isUsingZoom());
    EXPECT_EQ(camera->getCurrentStateName(), behind);
    const int out = framesToSettle(fov);
    EXPECT_LE(out, wayIn) << "the view widens slower than it narrowed";
    EXPECT_NEAR(camera->getMainCamera()->fieldOfView, fov, 0.01f);
}

TEST_F(CameraZoom, InFirstPersonTheZoomKeepsTheViewAndNarrowsIt) {
    tap(content::kChangeViewKey, 30);
    ASSERT_TRUE(camera->isFirstPersonActive());
    const std::string view = camera->getCurrentStateName();
    const float fov = camera->getMainCamera()->fieldOfView;
    clickZoom();
    ASSERT_TRUE(camera->isUsingZoom());
    EXPECT_EQ(camera->getCurrentStateName(), view);
    EXPECT_LT(camera->getMainCamera()->fieldOfView, fov - 20);
    clickZoom();
    EXPECT_EQ(camera->getCurrentStateName(), view);
    EXPECT_NEAR(camera->getMainCamera()->fieldOfView, fov, 0.5f);
}

}  // namespace
