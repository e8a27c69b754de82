// The motorbike: ridden on flat ground it gathers speed through its gears and stays upright; the
// gearbox, the drive torque and brake rules; the foot that goes down at low speed.
#include <gtest/gtest.h>

#include <cmath>

#include "content/vehicles/motorbikeTemplate.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/wheelCollider.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/motorBikeController.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class MotorbikeTest : public VehicleScene {
  protected:
    content::BikeParts bike;
    void SetUp() override {
        buildGround();
        skids = &content::buildSkidMarks(false);
        bike = content::buildMotorbike(Vector3(0, 0.6f, 0), engine::Quaternion::identity(), skids,
                                       false);
        steps(50);
    }
    void ride(Vector2 axes) {
        if (!bike.hub->isBeingDriven) bike.hub->setUsedByAIState(true);
        bike.router->overrideInputValues(axes, 0, 0, true);
    }
    motorBikeController& b() { return *bike.bike; }
    float roll() const { return Vector3::angle(bike.root->transform().up(), Vector3(0, 1, 0)); }
    engine::WheelCollider& wheel(int i) { return *b().wheelsList[i].wheelCollider; }
};

TEST_F(MotorbikeTest, RiddenItShiftsUpToItsTopSpeedAndStaysUpright) {
    EXPECT_EQ(b().frontWheel, &b().wheelsList[0]);
    EXPECT_EQ(b().rearWheel, &b().wheelsList[1]);
    ride(Vector2(0, 1));
    float worstRoll = 0;
    for (int i = 0; i < 500; ++i) {
        steps(1);
        worstRoll = std::max(worstRoll, roll());
    }
    EXPECT_NEAR(b().currentSpeed, content::kBikeTopSpeed, 5.0f);
    EXPECT_EQ(b().currentGear, 2);
    EXPECT_LT(worstRoll, 10.0f);
    EXPECT_GT(bike.root->transform().position().z, 40.0f);
    EXPECT_NEAR(bike.root->transform().position().x, 0, 1.0f);
    // The engine speed stays inside its range.
    EXPECT_GE(b().currentRPM, b().settings.minRPM);
    EXPECT_LE(b().currentRPM, b().settings.maxRPM);
    // Less lock at speed.
    EXPECT_LT(b().settings.steerAngleLimit, 25.0f);
}

TEST_F(MotorbikeTest, SteersRightLeansTheChassisAndComesBackUpright) {
    ride(Vector2(0, 1));
    steps(150);
    ride(Vector2(1, 1));
    float worstRoll = 0, mostLean = 0;
    for (int i = 0; i < 60; ++i) {
        steps(1);
        worstRoll = std::max(worstRoll, roll());
        mostLean = std::max(mostLean, std::abs(b().horizontalLean));
    }
    const Vector3 f = bike.root->transform().forward();
    EXPECT_GT(std::atan2(f.x, f.z) * engine::Mathf::rad2Deg, 10.0f);
    EXPECT_GT(mostLean, 1.0f);
    EXPECT_LE(mostLean, b().settings.chassisLeanLimit.x);
    EXPECT_LT(worstRoll, 25.0f);
    // Straight again: the stabiliser rolls the bike back upright.
    ride(Vector2(0, 1));
    steps(60);
    EXPECT_LT(roll(), 3.0f);
}

TEST_F(MotorbikeTest, GearboxDropsStraightToFirstBelowFiveAndShiftsAfterHalfASecond) {
    // Standing still in third: the next frame starts the change to gear 0.
    b().currentGear = 2;
    steps(1);
    EXPECT_TRUE(b().changingGear);
    EXPECT_EQ(b().currentGear, 2);
    steps(24);  // 0.48 s
    EXPECT_EQ(b().currentGear, 2);
    steps(2);
    EXPECT_FALSE(b().changingGear);
    EXPECT_EQ(b().currentGear, 0);
    // A gravity power start forces gear 0 too.
    b().currentGear = 1;
    b().changeGravityControlUse(true);
    EXPECT_TRUE(b().changingGear);
    steps(30);
    EXPECT_EQ(b().currentGear, 0);
}

// Without a speed above 0 for the reduced lock the full lock stays, at rest and moving: never
// a division by zero that would steer the front wheel by NaN.
TEST_F(MotorbikeTest, AZeroLockSpeedKeepsTheFullLock) {
    b().settings.highSpeedSteerAngleAtSpeed = 0;
    ride(Vector2(1, 0));
    steps(2);
    EXPECT_FLOAT_EQ(b().settings.steerAngleLimit, b().defSteerAngle);
    ride(Vector2(1, 1));
    steps(50);
    EXPECT_FLOAT_EQ(b().settings.steerAngleLimit, b().defSteerAngle);
    EXPECT_FALSE(std::isnan(wheel(0).steerAngle));
}

TEST_F(MotorbikeTest, TorqueAndBrakeRules) {
    ride(Vector2(0, 1));
    steps(5);
    EXPECT_GT(wheel(1).motorTorque, 0.0f);
    EXPECT_EQ(wheel(0).motorTorque, 0.0f);  // only the rear wheel drives
    EXPECT_EQ(wheel(1).brakeTorque, 0.0f);
    // Over the top speed: no torque.
    b().vehicleControllerSettings.maxForwardSpeed = 0.01f;
    steps(30);
    EXPECT_EQ(wheel(1).motorTorque, 0.0f);
    b().vehicleControllerSettings.maxForwardSpeed = content::kBikeTopSpeed;
    // Throttle released: the engine brake, brake / 25 on both wheels.
    ride(Vector2(0, 0));
    steps(2);
    EXPECT_FLOAT_EQ(wheel(0).brakeTorque, b().settings.brake / 25);
    EXPECT_FLOAT_EQ(wheel(1).brakeTorque, b().settings.brake / 25);
    // A gear change suspends it.
    b().changeGear(1);
    steps(1);
    EXPECT_EQ(wheel(1).brakeTorque, 0.0f);
    steps(30);
    // The brake: the front wheel brake x 5, the rear brake x 25.
    b().inputHoldOrReleaseBrake(true);
    steps(1);
    EXPECT_FLOAT_EQ(wheel(0).brakeTorque, b().settings.brake * 5);
    EXPECT_FLOAT_EQ(wheel(1).brakeTorque, b().settings.brake * 25);
    b().inputHoldOrReleaseBrake(false);
    // Reverse: torque until the backward top speed.
    ride(Vector2(0, -1));
    steps(5);
    EXPECT_LT(wheel(1).motorTorque, 0.0f);
    EXPECT_TRUE(b().reversing);
    b().settings.maxBackwardSpeed = 0;
    steps(2);
    EXPECT_EQ(wheel(1).motorTorque, 0.0f);
}

TEST_F(MotorbikeTest, AFootGoesDownAtLowSpeedAndComesBackWhenMovingOff) {
    motorBikeController& m = b();
    engine::Transform& root = bike.root->transform();
    auto make = [&](const char* name, Vector3 local) {
        engine::SceneObject& o = object(name);
        o.transform().setParent(&root, false);
        o.transform().setLocalPosition(local);
        return &o.transform();
    };
    m.rightRaycastPositionToFeet = make("Right Foot Ray", Vector3(0.3f, 0.3f, 0));
    m.leftRaycastPositionToFeet = make("Left Foot Ray", Vector3(-0.3f, 0.3f, 0));
    m.rightFootTransform = make("Right Foot", Vector3(0.2f, 0.1f, 0.1f));
    m.lefFootTransform = make("Left Foot", Vector3(-0.2f, 0.1f, 0.1f));
    m.originalRightFootPosition = make("Right Peg", Vector3(0.2f, 0.1f, 0.1f));
    m.originalLeftFootPosition = make("Left Peg", Vector3(-0.2f, 0.1f, 0.1f));
    m.footPositionOnGroundParent = &root;
    m.footPositionOnGround = &object("Foot Marker").transform();
    m.placeDriverFeetOnGroundOnLowSpeed = true;
    ride(Vector2(0, 0));
    steps(5);
    ASSERT_TRUE(m.lowSpeedDetected);
    EXPECT_FALSE(m.adjustChassisLean);
    // Upright: the right foot goes down, onto the ground, the chassis tilts the other way.
    EXPECT_TRUE(m.useRightFootForGround);
    EXPECT_NEAR(m.raycastPositionFoundForFeet.y, 0.0f, 0.05f);
    steps(150);
    EXPECT_NEAR(m.rightFootTransform->position().y, 0.0f, 0.05f);
    EXPECT_NEAR(m.otherCarParts.chassis->localEulerAngles().z,
                360 - m.lowSpeedChassisRotationAmount, 0.5f);
    // Moving off: the foot back on its peg, the chassis upright, the lean follows again.
    ride(Vector2(0, 1));
    steps(150);
    EXPECT_FALSE(m.lowSpeedDetected);
    EXPECT_TRUE(m.adjustChassisLean);
    EXPECT_LT(Vector3::distance(m.rightFootTransform->localPosition(), Vector3(0.2f, 0.1f, 0.1f)),
              0.02f);
}

}  // namespace

namespace {
TEST_F(MotorbikeTest, ARiderGetsOnAndOffAndWalksAgain) {
    engine::SceneObject& hero = character("Hero", Vector3(-1.2f, 0.9f, 0));
    auto* motor = hero.getComponent<playerController>();
    bike.hub->setCurrentPassenger(&hero);
    bike.root->sendMessage("activateDevice");
    steps(5);
    ASSERT_TRUE(bike.rider->isPassengerAboard(&hero));
    EXPECT_FALSE(motor->enabled());
    bike.hub->setCurrentPassenger(&hero);
    bike.root->sendMessage("activateDevice");
    steps(5);
    EXPECT_FALSE(bike.rider->isPassengerAboard(&hero));
    EXPECT_TRUE(motor->enabled());
    // Then a car, then the bike again.
    parts = content::buildCar(Vector3(6, 0.8f, 0), engine::Quaternion::identity(), nullptr, false);
    steps(20);
    hero.transform().setPosition(Vector3(6 - 1.6f, 0.9f, 0.1f));
    steps(2);
    use(hero);
    steps(5);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&hero));
    use(hero);
    steps(5);
    ASSERT_FALSE(parts.rider->isPassengerAboard(&hero));
    EXPECT_TRUE(motor->enabled());
    hero.transform().setPosition(Vector3(-1.2f, 0.9f, 0));
    steps(2);
    bike.hub->setCurrentPassenger(&hero);
    bike.root->sendMessage("activateDevice");
    steps(5);
    ASSERT_TRUE(bike.rider->isPassengerAboard(&hero));
    bike.hub->setCurrentPassenger(&hero);
    bike.root->sendMessage("activateDevice");
    steps(5);
    EXPECT_FALSE(bike.rider->isPassengerAboard(&hero));
    EXPECT_TRUE(motor->enabled());
}
}  // namespace
