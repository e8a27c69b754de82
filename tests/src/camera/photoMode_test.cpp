// Photo mode: the camera leaves its parent for the photo rig, flies within its radius, comes back
// to its place before the leaving event, and refuses toggles while it returns.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/camera/scripted/photoModeSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Moves the photo camera through a small scene and checks where it ends up. The camera starts as a
// child of a holder, while a separate body carries the pivot it is handed to, so the tests read
// the body's transform as the camera's pose. Each test switches the mode on and gives its input
// ahead of the steps that should use it, and two listeners record the events in order.
class PhotoMode : public testing_support::SceneFixture {
  protected:
    SceneObject* holder = nullptr;
    SceneObject* camera = nullptr;
    photoModeSystem* photo = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        holder = &object("Camera Holder");
        holder->transform().setPosition({0, 2, -3});
        camera = &object("Main Camera", &holder->transform());
        SceneObject& body = object("Photo Body");
        SceneObject& pivot = object("Photo Pivot", &body.transform());
        photo = &objectWith<photoModeSystem>("Photo Mode");
        photo->mainTransform = &body.transform();
        photo->pivotTransform = &pivot.transform();
        photo->mainCameraTransform = &camera->transform();
        photo->movementSpeed = 4;
        photo->clampCameraDistance = true;
        photo->maxCameraRadius = 2;
        photo->eventOnPhotoModeActive.addListener([this] { events.push_back("on"); });
        photo->eventOnPhotoModeDeactive.addListener([this] { events.push_back("off"); });
        step(1);
    }
};

TEST_F(PhotoMode, theCameraFliesWithinItsRadiusAndGlidesBack) {
    photo->setPhotoModeActiveState(true);
    EXPECT_EQ(camera->transform().parent(), photo->pivotTransform.get());
    for (int i = 0; i < 120; ++i) {
        photo->inputMoveCameraUp();  // a held button
        step(1);
    }
    // The distance is measured from the holder's place, where the camera was when the mode began.
    // It must equal the radius, not just stay below it, so the body has to reach the limit and be
    // held there.
    EXPECT_NEAR(Vector3::distance(photo->mainTransform->position(), {0, 2, -3}), 2, 1e-3f);
    photo->setPhotoModeActiveState(false);
    EXPECT_TRUE(photo->resetingCamera);
    photo->setPhotoModeActiveState(true);  // refused while returning
    EXPECT_FALSE(photo->photoModeActive);
    // The cap of 120 frames makes a return that never ends fail at the next check instead of
    // hanging the run.
    for (int i = 0; i < 120 && photo->resetingCamera; ++i) step(1);
    EXPECT_FALSE(photo->resetingCamera);
    EXPECT_EQ(camera->transform().parent(), &holder->transform());
    EXPECT_LT(camera->transform().localPosition().magnitude(), 1e-3f);
    // Exactly two entries also prove that the refused toggle raised no second "on".
    EXPECT_EQ(events, (std::vector<std::string>{"on", "off"}));
}

TEST_F(PhotoMode, aHeldRollButtonRollsEachFrame) {
    photo->sidesRotationSpeed = 2;
    photo->setPhotoModeActiveState(true);
    // The input counts for one frame, so it is repeated before each step: 5 frames at speed 2 give
    // 10 degrees, with no scaling by frame time.
    for (int i = 0; i < 5; ++i) {
        photo->inputRotateCameraToLeft();
        step(1);
    }
    EXPECT_NEAR(photo->mainTransform->eulerAngles().z, 10, 0.1f);
}

// Switching the look input off while the camera turns stops the turning: the body keeps the
// heading it had, however long the look input stays at rest.
TEST_F(PhotoMode, theCameraStopsTurningWhenItsRotationIsSwitchedOffMidTurn) {
    photo->rotationSpeed = 2;
    photo->smoothCameraRotationSpeedHorizontal = 1000;
    photo->setPhotoModeActiveState(true);
    photo->mouseAxisValues = engine::Vector2(1, 0);
    step(5);
    const float turning = photo->mainTransform->eulerAngles().y;
    EXPECT_GT(turning, 5);
    photo->inputToogleCameraRotation();
    step(1);
    photo->mouseAxisValues = engine::Vector2(0, 0);
    // The baseline is read after one step with the look off and the axis still at 1, so the 30
    // frames that follow must add no leftover turning.
    const float stopped = photo->mainTransform->eulerAngles().y;
    step(30);
    EXPECT_NEAR(photo->mainTransform->eulerAngles().y, stopped, 1e-3f);
    photo->inputToogleCameraRotation();
    photo->mouseAxisValues = engine::Vector2(1, 0);
    step(5);
    EXPECT_GT(photo->mainTransform->eulerAngles().y, stopped + 5);
}

}  // namespace
