// The vehicle laser: a target held under the beam takes a hit at once and then one every damage
// rate; in open sky the beam ends 1000 units ahead and its hit effects are hidden; switched off
// and on, the next hit lands at once.
#include <gtest/gtest.h>

#include "engine/render/lineRenderer.h"
#include "src/vehicles/weapons/vehicleLaser.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class VehicleLaserTest : public VehicleScene {
  protected:
    vehicleLaser* laser = nullptr;
    SceneObject* sparks = nullptr;
    content::CarParts target;

    void SetUp() override {
        buildGround();
        target =
            content::buildCar(Vector3(0, 0.8f, 12), engine::Quaternion::identity(), nullptr, false);
        SceneObject& beam = object("Laser");
        beam.transform().setPosition(Vector3(0, 0.8f, 0));
        beam.addComponent<engine::LineRenderer>();
        laser = &beam.addComponent<vehicleLaser>();
        laser->lRenderer = beam.getComponent<engine::LineRenderer>();
        laser->layer = ~(1 << 2);
        sparks = &object("Sparks");
        laser->hitSparks = sparks;
        steps(20);
    }
};

TEST_F(VehicleLaserTest, AHeldTargetTakesAHitAtOnceAndOneEveryDamageRate) {
    EXPECT_FALSE(laser->laserActive) << "off from the first frame";
    laser->laserDamage = 10;
    laser->changeLaserState(true);
    // 1.2 s under the beam: hits at 0, 0.5 and 1.0 s.
    for (int i = 0; i < 72; ++i) {
        laser->updateCustomRayPosition(Vector3(0, 0.9f, 0), Vector3(0, 0, 1));
        steps(1);
    }
    EXPECT_FLOAT_EQ(target.hub->healthAmount, 70);
    EXPECT_TRUE(sparks->activeSelf());
    laser->changeLaserState(false);
    EXPECT_FALSE(sparks->activeSelf());
    laser->changeLaserState(true);
    laser->updateCustomRayPosition(Vector3(0, 0.9f, 0), Vector3(0, 0, 1));
    steps(1);
    EXPECT_FLOAT_EQ(target.hub->healthAmount, 60) << "the next hit lands at once";
}

TEST_F(VehicleLaserTest, InOpenSkyTheBeamEnds1000UnitsAheadWithItsEffectsHidden) {
    laser->changeLaserState(true);
    laser->updateCustomRayPosition(Vector3(0, 0.9f, 0), Vector3(0, 1, 0));
    steps(1);
    EXPECT_FLOAT_EQ(laser->laserDistance, 1000);
    EXPECT_NEAR((laser->laserPosition - Vector3(0, 1000.8f, 0)).magnitude(), 0, 0.01f);
    EXPECT_FALSE(sparks->activeSelf());
}

}  // namespace
