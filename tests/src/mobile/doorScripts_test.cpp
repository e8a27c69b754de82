// The door scripts: the eye adapting in a doorway (in, out, a second doorway taking over, a
// door switched off mid-effect) and the rotating door that always swings the same way.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/render/postProcessSettings.h"
#include "src/devices/doors/doorSystem.h"
#include "src/mobile/scene/DoorDirectionFixMobile.h"
#include "src/mobile/scene/PostEffectsDoorAdaptation_OneShot.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using Door = PostEffectsDoorAdaptation_OneShot;

// Sets up a tagged camera carrying the post effect and a tagged player with a collider. No test
// hands the camera or its effect to a doorway, so the tests read the result straight from
// look->settings.
class DoorScripts : public testing_support::SceneFixture {
  protected:
    engine::PostProcessEffect* look = nullptr;
    engine::BoxCollider* player = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        // The base look is captured once per run; each test starts a run of its own.
        Door::baseValuesCaptured = false;
        // These static fields are shared by all doorways and outlive a test. Left alone,
        // activeOwner could still point at a doorway of the test before.
        Door::isAwayFromBase = false;
        Door::activeOwner = nullptr;
        Door::activeGlobalRoutine = {};
        SceneObject& camera = object("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
        look = &camera.addComponent<engine::PostProcessEffect>();
        // Brightness 1 and contrast 2 are the base look that each effect must return to; they
        // differ so that one cannot pass for the other.
        look->settings.brightness = 1;
        look->settings.contrast = 2;
        SceneObject& body = object("Player");
        body.setTag("Player");
        player = &body.addComponent<engine::BoxCollider>();
    }
    // Rounds to the nearest whole frame, since a plain cast could lose one when the division lands
    // just under. At 60 frames a second, 0.4 s is 24 frames.
    void seconds(float s) { step(static_cast<int>(std::lround(s / frame))); }
    // A doorway at the origin whose forward (+z) points inside.
    Door& doorway(const char* name) { return object(name).addComponent<Door>(); }
    // Calls the trigger handler by hand instead of relying on physics. The player is moved first
    // because the direction is worked out from its position: with the door at the origin, a
    // negative z is outside and a positive z inside.
    void walkThrough(Door& door, float z) {
        player->transform().setPosition(Vector3(0, 0, z));
        door.onTriggerEnter(*player);
    }
};

TEST_F(DoorScripts, WalkingInDarkensWithAVignetteThenEasesBackAndWalkingOutFlashes) {
    Door& door = doorway("Doorway");
    step(1);
    walkThrough(door, -1);  // from the outside
    // After 0.4 s the look stands at its full effect. Contrast started at 2, so 1.84 is 0.92 times
    // the base, and the 2.1 on the way out is 1.05 times.
    seconds(0.4f);
    EXPECT_FLOAT_EQ(look->settings.brightness, 0.85f);
    EXPECT_FLOAT_EQ(look->settings.contrast, 1.84f);
    EXPECT_FLOAT_EQ(look->settings.vignetteFade, 0.35f);
    EXPECT_TRUE(look->settings.vignetteEnabled);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(look->settings.brightness, 1);
    EXPECT_FLOAT_EQ(look->settings.contrast, 2);
    EXPECT_FALSE(look->settings.vignetteEnabled);
    EXPECT_FALSE(Door::isAwayFromBase);

    // The look is back at base by now, so the values below belong to the way out alone.
    walkThrough(door, 1);  // from the inside
    seconds(0.4f);
    EXPECT_FLOAT_EQ(look->settings.brightness, 2.18f);
    EXPECT_FLOAT_EQ(look->settings.contrast, 2.1f);
    EXPECT_FLOAT_EQ(look->settings.vignetteFade, 0.12f);
}

TEST_F(DoorScripts, ASecondDoorwayTakesOverFromTheCurrentLookAndSwitchingOffSnapsBack) {
    Door& first = doorway("First Doorway");
    Door& second = doorway("Second Doorway");
    step(1);
    walkThrough(first, -1);
    // Stops inside the fade: the strict bounds 1 and 0.85 show that the look has left the base but
    // not yet reached the full effect.
    seconds(0.15f);
    const float midway = look->settings.brightness;
    EXPECT_LT(midway, 1);
    EXPECT_GT(midway, 0.85f);
    walkThrough(second, 1);  // out through the second: it starts from where the look is
    // Ownership passes inside the trigger call, before another frame runs.
    EXPECT_EQ(Door::activeOwner, &second);
    step(1);
    EXPECT_GT(look->settings.brightness, midway);
    // midway is below 1, so this bound is below 1.2 and rules out a jump to the way out's full
    // 2.18 in a single frame.
    EXPECT_LT(look->settings.brightness, midway + 0.2f);
    // No frame is stepped afterwards, so the base look and the empty owner must be restored within
    // this call.
    second.setEnabled(false);
    EXPECT_FLOAT_EQ(look->settings.brightness, 1);
    EXPECT_FLOAT_EQ(look->settings.vignetteFade, 0);
    EXPECT_EQ(Door::activeOwner, nullptr);
}

TEST_F(DoorScripts, WithoutSideDetectionEveryPassageGoesInAndAnOffEffectDoesNothingAtBase) {
    Door& door = doorway("Doorway");
    door.useSideDetection = false;
    // The player still stands at the origin, on neither side; with detection off the answer is
    // true, which means going in.
    EXPECT_TRUE(door.CalculateDirection(player->transform()));
    Door& quiet = doorway("Quiet Doorway");
    quiet.enableEnterEffect = quiet.enableExitEffect = false;
    step(1);
    walkThrough(quiet, -1);
    EXPECT_EQ(Door::activeOwner, nullptr);
    EXPECT_FLOAT_EQ(look->settings.brightness, 1);
}

TEST_F(DoorScripts, ARotatingDoorAlwaysSeesThePlayerInFrontAndOtherDoorsSwitchTheFixOff) {
    SceneObject& swing = object("Swing Door");
    // Kept inactive while it is put together, so the movement type and the flag are set before the
    // components start.
    swing.setActive(false);
    auto& door = swing.addComponent<doorSystem>();
    door.movementType = doorSystem::doorMovementType::rotate;
    auto& fix = swing.addComponent<DoorDirectionFixMobile>();
    fix.alwaysBackward = true;  // both set: forward wins
    swing.setActive(true);
    step(1);
    EXPECT_FALSE(fix.alwaysBackward);
    ASSERT_TRUE(fix.fakePlayerForward);
    EXPECT_EQ(fix.fakePlayerForward->position(), Vector3(0, 0, 3));
    EXPECT_EQ(fix.fakePlayerBackward->position(), Vector3(0, 0, -3));
    door.currentPlayerTransform = &player->transform();
    step(1);
    EXPECT_EQ(door.currentPlayerTransform.get(), fix.fakePlayerForward.get());

    SceneObject& slide = object("Sliding Door");
    slide.setActive(false);
    // The movement type is left at its default here, and the fix is off as soon as the object is
    // activated, without a frame.
    slide.addComponent<doorSystem>();
    auto& off = slide.addComponent<DoorDirectionFixMobile>();
    slide.setActive(true);
    EXPECT_FALSE(off.enabled());
}

}  // namespace
