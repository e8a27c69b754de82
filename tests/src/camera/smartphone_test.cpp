// The phone camera and photo spots: a spot solved only from its place facing its point, its
// effects fired once; the zoom sweep swinging between its bounds and stopped by a picture;
// objects in the picture told of it.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "src/camera/captures/cameraPerspectiveSystem.h"
#include "src/camera/captures/smartphoneDevice.h"
#include "src/core/events/eventObjectFoundOnCaptureSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Checks photo spots and the phone camera on objects that each test builds for itself. The spot is
// asked directly and answers within the call, with no frame stepped. The phone gets a step after
// it is wired and before its first call, and its zoom then advances with the frames. Results are
// read from the spot's flag, the lens's field of view, active states and a listener's counter.
class Smartphone : public testing_support::SceneFixture {};

TEST_F(Smartphone, aPhotoSpotIsSolvedFromItsPlaceFacingItsPoint) {
    auto& spot = objectWith<cameraPerspectiveSystem>("Photo Spot");
    SceneObject& stand = object("Stand Here");
    SceneObject& look = object("Look Here");
    look.transform().setPosition({0, 0, 10});
    SceneObject& reward = object("Reward");
    reward.setActive(false);
    spot.positionToStay = &stand.transform();
    spot.positionToLook = &look.transform();
    // Each check below breaks at most one limit: 3 m exceeds the 1 m distance, then 0.5 m passes
    // but a 90 degree yaw exceeds 10, then both pass. Seen from the player's place, the point is
    // only about 3 degrees off straight ahead, so the sideways 0.5 m does not spoil the last
    // check.
    spot.maxDistance = 1;
    spot.maxAngle = 10;
    spot.activateObjectOnCapture = true;
    spot.objectToActiveList = {&reward};
    SceneObject& player = object("Player");
    SceneObject& eye = object("Eye");
    player.transform().setPosition({3, 0, 0});
    spot.checkCurrentPlayerPosition(&player.transform(), &eye.transform(), nullptr);
    EXPECT_FALSE(spot.captureTakenCorrectly);  // too far
    player.transform().setPosition({0.5f, 0, 0});
    eye.transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    spot.checkCurrentPlayerPosition(&player.transform(), &eye.transform(), nullptr);
    EXPECT_FALSE(spot.captureTakenCorrectly);  // facing away
    eye.transform().setRotation(engine::Quaternion::identity());
    spot.checkCurrentPlayerPosition(&player.transform(), &eye.transform(), nullptr);
    EXPECT_TRUE(spot.captureTakenCorrectly);
    EXPECT_TRUE(reward.activeSelf());
}

TEST_F(Smartphone, theZoomSwingsBetweenItsBoundsUntilAPictureStopsIt) {
    SceneObject& phoneObject = object("Phone");
    auto& phone = phoneObject.addComponent<smartphoneDevice>();
    auto& lens = object("Phone Camera", &phoneObject.transform()).addComponent<engine::Camera>();
    lens.fieldOfView = 60;
    phone.smartphoneMainCamera = &lens;
    phone.smartphoneCamera = &lens.sceneObject();
    phone.canUseZoom = true;
    phone.canMakePhotos = true;
    phone.minZoomAmount = 20;
    phone.maxZoomAmout = 60;
    // At 100 degrees a second a 0.02 s frame is worth 2 degrees, so 120 frames cover the 40 degree
    // range about six times. The sweep may pass the minimum by about one frame's worth, hence the
    // window from 17 to 20.
    phone.zoomSpeed = 100;
    step(1);
    phone.turnOn();
    phone.changeZoom();
    float lowest = 60, highest = 0;
    for (int i = 0; i < 120; ++i) {
        step(1, 0.02f);
        lowest = std::min(lowest, lens.fieldOfView);
        highest = std::max(highest, lens.fieldOfView);
    }
    EXPECT_LT(lowest, 20);
    EXPECT_GT(lowest, 17);
    EXPECT_GT(highest, 59);
    phone.takePhoto();
    // The value is read right after the picture and must stay equal for 10 frames; a single
    // further zoom frame would shift it by about 2 degrees.
    const float held = lens.fieldOfView;
    step(10, 0.02f);
    EXPECT_FLOAT_EQ(lens.fieldOfView, held);
    phone.turnOff();
    EXPECT_FALSE(lens.sceneObject().activeSelf());
}

TEST_F(Smartphone, anObjectInThePictureIsTold) {
    SceneObject& phoneObject = object("Phone");
    auto& phone = phoneObject.addComponent<smartphoneDevice>();
    SceneObject& aim = object("Aim");
    // This phone has no lens and is never turned on, so finding the poster rests on the ray from
    // the aim object. The poster stands 5 m ahead, inside the 20 m reach, and needs its collider
    // to be hit.
    phone.raycastTransform = &aim.transform();
    phone.canMakePhotos = true;
    phone.storeCapturesEnabled = false;
    phone.checkObjectFoundOnCapture = true;
    phone.rayDistanceToCheckObjectFound = 20;
    phone.layerToCheckObjectFound = ~0;
    SceneObject& poster = object("Wanted Poster");
    poster.transform().setPosition({0, 0, 5});
    poster.addComponent<engine::BoxCollider>();
    auto& events = poster.addComponent<eventObjectFoundOnCaptureSystem>();
    int told = 0;
    events.eventToCallOnCapture.addListener([&] { ++told; });
    step(1);
    phone.takePhoto();
    // The count must be exactly 1: a listener called twice for one picture fails too.
    EXPECT_EQ(told, 1);
}

}  // namespace
