// The car's damage receivers: a part scales the damage that reaches the hub, its own hit points
// can destroy the car or stop the part passing damage on, and it answers the hub's state.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "src/combat/damage/applyDamage.h"
#include "src/vehicles/manager/vehicleDamageReceiver.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class DamageReceiversTest : public VehicleScene {
  protected:
    vehicleDamageReceiver* turret = nullptr;
    SceneObject* turretPart = nullptr;

    void SetUp() override {
        buildCar();
        SceneObject& part = object("Turret", &parts.root->transform());
        part.transform().setLocalPosition(Vector3(0, 1.2f, 0));
        part.addComponent<engine::BoxCollider>(Vector3(0.6f, 0.4f, 0.6f));
        turretPart = &part;
        turret = &part.addComponent<vehicleDamageReceiver>();
        turret->damageMultiplier = 2;
        parts.hub->setVehicleDamageReceivers();
        steps(1);
    }
    // A hit on the turret as the damage entry point deals it, each by a projectile of its own.
    void hit(float amount) {
        SceneObject& shot = object("Shot");
        applyDamage::checkHealth(&shot, turretPart, amount, Vector3(0, 0, 1),
                                 turretPart->transform().position(), nullptr, false, false, false,
                                 false, true, false, -1, -1);
    }
};

TEST_F(DamageReceiversTest, APartScalesDamageButNotHealsAndAnswersForTheVehicle) {
    ASSERT_EQ(parts.hub->vehicleDamageReceiverList.size(), 1u);
    EXPECT_EQ(turret->getHUDManager(), parts.hub);
    hit(10);
    EXPECT_FLOAT_EQ(parts.hub->healthAmount, 80);
    turret->setHealWithHealthManagement(5);
    EXPECT_FLOAT_EQ(parts.hub->healthAmount, 85) << "heals are not multiplied";
    EXPECT_EQ(turret->getCharacterOrVehicleWithHealthManagement(), parts.root);
    EXPECT_TRUE(turret->isVehicleWithHealthManagement());
    turret->destroyVehicle();
    EXPECT_TRUE(turret->checkIfDeadWithHealthManagement());
    EXPECT_FALSE(turret->isDead()) << "a part is never dead itself";
    EXPECT_FALSE(turret->isVehicleWithHealthManagement());
}

TEST_F(DamageReceiversTest, AnEmptiedPartDestroysTheCarOrStopsPassingDamageOn) {
    turret->useHealthAmountOnSpot = true;
    turret->healhtAmountOnSpot = 30;
    turret->removeComponentOnEmptyHealth = true;
    hit(10);  // 20 off the car and off the part
    hit(10);  // the part is emptied and removed
    EXPECT_FLOAT_EQ(parts.hub->healthAmount, 60);
    steps(1);
    hit(10);
    EXPECT_FLOAT_EQ(parts.hub->healthAmount, 60) << "the removed part passes nothing on";

    content::CarParts other =
        content::buildCar(Vector3(8, 0.8f, 0), engine::Quaternion::identity(), nullptr, false);
    SceneObject& part = object("Weak Spot", &other.root->transform());
    part.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
    auto& weak = part.addComponent<vehicleDamageReceiver>();
    weak.useHealthAmountOnSpot = true;
    weak.healhtAmountOnSpot = 30;
    weak.killCharacterOnEmtpyHealthAmountOnSpot = true;
    other.hub->setVehicleDamageReceivers();
    steps(1);
    weak.setDamage(30, Vector3(), Vector3(), nullptr, nullptr, false, false, true);
    EXPECT_TRUE(other.hub->vehicleIsDestroyed()) << "whatever the car's health";
}

}  // namespace

namespace {

// Damage over time through a part reaches the car unscaled, a hit every rate for the duration;
// stopped, it deals no more.
TEST_F(DamageReceiversTest, DamageOverTimeThroughAPartIsNotScaledAndCanBeStopped) {
    turret->setDamageTargetOverTimeStateWithHealthManagement(0.1f, 1, 5, 0.3f, false, -1);
    steps(75);  // 1.5 s: hits 0.3 s apart within the second after the delay
    EXPECT_FLOAT_EQ(parts.hub->healthAmount, 85) << "three hits of 5, not of 10";
    turret->setDamageTargetOverTimeStateWithHealthManagement(0, 10, 5, 0.1f, false, -1);
    steps(12);
    turret->removeDamagetTargetOverTimeStateWithHealthManagement();
    const float stopped = parts.hub->healthAmount;
    EXPECT_LT(stopped, 85);
    steps(30);
    EXPECT_FLOAT_EQ(parts.hub->healthAmount, stopped);
}

}  // namespace

namespace {
TEST_F(DamageReceiversTest, AStuckObjectIgnoresTheVehiclesSolidCollidersThroughAPart) {
    SceneObject& arrow = object("Stuck Arrow");
    auto& tip = arrow.addComponent<engine::BoxCollider>(Vector3(0.05f, 0.05f, 0.5f));
    ASSERT_FALSE(parts.hub->colliderParts.empty());
    turret->ignoreCollisionWithSolidVehicleColliderList(&tip, true);
    for (const auto& part : parts.hub->colliderParts)
        EXPECT_TRUE(engine::Physics::getIgnoreCollision(*part, tip));
    turret->ignoreCollisionWithSolidVehicleColliderList(&tip, false);
    for (const auto& part : parts.hub->colliderParts)
        EXPECT_FALSE(engine::Physics::getIgnoreCollision(*part, tip));
    turret->ignoreCollisionWithSolidVehicleColliderList(nullptr, true);  // nothing to ignore
}
}  // namespace
