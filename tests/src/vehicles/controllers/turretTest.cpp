// The manned turret: the stick turns its chassis within its limits by a fixed amount a frame,
// nothing turns it when it cannot rotate, and getting off returns it to rest.
#include <gtest/gtest.h>

#include "src/vehicles/controllers/turretController.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;

namespace {

// Builds a bare turret with one chassis child and drives it by feeding the router a stick value
// and calling the controller's update by hand. The stick moves lookAngle, and the chassis yaw then
// follows it with the opposite sign. The first state change starts driving and the second ends it.
class TurretTest : public VehicleScene {
  protected:
    turretController* turret = nullptr;
    SceneObject* chassis = nullptr;
    inputActionManager* router = nullptr;

    void SetUp() override {
        SceneObject& root = object("Turret");
        router = &root.addComponent<inputActionManager>();
        turret = &root.addComponent<turretController>();
        turret->mainInputActionManager = router;
        chassis = &object("Chassis", &root.transform());
        turret->vehicleParts.chassis = chassis;
        turret->settings.turretCanRotate = true;
        turret->settings.rotationSpeed = 2;
        turret->settings.rotationLimited = true;
        turret->settings.clampTiltXTurret = Vector2(30, 60);
        steps(1);
    }
    // Folds the 0 to 360 Euler yaw into a signed angle, so a chassis at 300 reads -60.
    float chassisYaw() const {
        const float y = chassis->transform().localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    // Renews the input before every update; each pass moves lookAngle by rotationSpeed, so 5
    // passes at 2 give 10 degrees.
    void hold(float x, int frames) {
        for (int i = 0; i < frames; ++i) {
            router->overrideInputValues(Vector2(x, 0), 0, 0, true);
            turret->vehicleUpdate();
            steps(1);
        }
    }
};

TEST_F(TurretTest, TheStickTurnsTheChassisWithinItsLimitsAndGettingOffReturnsIt) {
    turret->changeVehicleState();
    ASSERT_TRUE(turret->driving);
    hold(1, 5);
    EXPECT_FLOAT_EQ(turret->lookAngle, -10) << "2 degrees a frame";
    hold(1, 60);
    EXPECT_FLOAT_EQ(turret->lookAngle, -30);
    // From -30 to 60 takes 45 frames at 2 degrees each; the other 75 push against the limit.
    hold(-1, 120);
    EXPECT_FLOAT_EQ(turret->lookAngle, 60);
    steps(120);
    EXPECT_NEAR(chassisYaw(), -60, 1);
    turret->changeVehicleState();
    // The angle clears at once, while the chassis gets 30 frames to turn back.
    EXPECT_EQ(turret->lookAngle, 0);
    steps(30);
    EXPECT_NEAR(Quaternion::angle(chassis->transform().localRotation(), Quaternion::identity()), 0,
                0.01f);
}

TEST_F(TurretTest, ATurretThatCannotRotateNeverTurns) {
    turret->settings.turretCanRotate = false;
    turret->changeVehicleState();
    hold(1, 30);
    EXPECT_EQ(turret->lookAngle, 0);
    EXPECT_NEAR(chassisYaw(), 0, 1e-3f);
}

}  // namespace
