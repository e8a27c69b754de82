// The demo's hovering craft: it floats at its hover height over the ground and will not sink
// below it, holds its height in the air past the ground's edge (its own gravity paused), rises on
// the height input, turns by a computer driver's steering without sliding sideways, and rights
// itself after lying on its side.
#include <gtest/gtest.h>

#include <cmath>

#include "content/vehicles/flyerTemplate.h"
#include "src/vehicles/controllers/flyingController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

class FlyingVehicleTest : public VehicleScene {
  protected:
    content::FlyerParts flyer;

    // A 40 m square of ground round the origin, and the craft just above it, running under a
    // computer driver's requests.
    void SetUp() override {
        engine::SceneObject& ground = object("Ground");
        ground.transform().setPosition(Vector3(0, -0.5f, 0));
        ground.addComponent<engine::BoxCollider>(Vector3(40, 1, 40));
        flyer = content::buildFlyer(Vector3(0, 1, 0), Quaternion::identity(), false);
        steps(1);
        flyer.hub->setUsedByAIState(true);
        request(Vector2());
    }
    void request(Vector2 axes) { flyer.router->overrideInputValues(axes, 0, 0, true); }
    float height() const { return flyer.root->transform().position().y; }
    Rigidbody& body() { return *flyer.flyer->mainRigidbody; }
};

TEST_F(FlyingVehicleTest, ItFloatsAtItsHoverHeightAndWillNotSinkBelowIt) {
    ASSERT_TRUE(flyer.flyer->driving);
    ASSERT_TRUE(flyer.flyer->isTurnedOn);
    steps(250);
    EXPECT_TRUE(flyer.flyer->groundFound);
    // Hover push and gravity balance a little under the ray's length, with the bobbing.
    EXPECT_GT(height(), 1.5f);
    EXPECT_LT(height(), content::kFlyerHoverRay + 0.5f);
    const float hovering = height();
    flyer.flyer->inputDecreaseHeightState(true);
    steps(100);
    EXPECT_EQ(flyer.flyer->heightInput, 0) << "a descent is dropped over ground";
    EXPECT_NEAR(height(), hovering, 0.6f);
}

TEST_F(FlyingVehicleTest, PastTheGroundsEdgeItHoldsItsHeightAndTheHeightInputLiftsIt) {
    steps(250);
    // Out over the edge (the ground ends 20 m out), then let go.
    request(Vector2(0, 1));
    while (flyer.root->transform().position().z < 26) steps(1);
    request(Vector2());
    steps(100);
    EXPECT_FALSE(flyer.flyer->groundFound);
    EXPECT_TRUE(flyer.gravity->gravityForcePaused);
    const float held = height();
    steps(150);
    // Idle in the air it only bobs, by half of its air factor at most.
    EXPECT_NEAR(height(), held, 0.6f);
    flyer.flyer->inputIncreaseHeightState(true);
    steps(100);
    flyer.flyer->inputIncreaseHeightState(false);
    EXPECT_GT(height(), held + 4);
}

TEST_F(FlyingVehicleTest, AComputerDriversSteeringTurnsTheCraftWithoutSlidingSideways) {
    steps(100);
    request(Vector2(1, 0));
    steps(20);
    EXPECT_EQ(flyer.flyer->horizontalAxis, 0);
    EXPECT_EQ(flyer.flyer->rollDirection, 1);
    const Vector3 f = flyer.root->transform().forward();
    // A positive roll direction turns the craft to its left, 2 degrees a step.
    EXPECT_NEAR(std::atan2(f.x, f.z) * engine::Mathf::rad2Deg, -40, 4);
    const Vector3 flat(body().velocity().x, 0, body().velocity().z);
    EXPECT_LT(flat.magnitude(), 0.5f);
}

TEST_F(FlyingVehicleTest, LyingOnItsSideItRightsItselfAfterTheFlipTime) {
    steps(50);
    flyer.flyer->setTurnOffState(true);
    flyer.flyer->isTurnedOn = false;
    flyer.root->transform().setRotation(Quaternion::euler(0, 0, 90));
    body().setAngularVelocity(Vector3());
    steps(60);  // one second on its side: not yet
    EXPECT_GT(Vector3::angle(flyer.root->transform().up(), Vector3::up()), 60);
    steps(120);
    EXPECT_LT(Vector3::angle(flyer.root->transform().up(), Vector3::up()), 10);
}

}  // namespace
