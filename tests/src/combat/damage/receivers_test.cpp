// The entry point and the receivers: targets without a receiver, body parts forwarding with
// their multiplier and running their own pool, kills through a part, neutral defaults, and a
// receiver removed during the call.
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/shieldSystem.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"
#include "tests/src/combat/combatScene.h"

using engine::SceneObject;
using engine::Vector3;

class Receivers : public CombatScene {
  protected:
    // A body part under the target, bound to its health with `multiplier`.
    characterDamageReceiver& part(health& owner, float multiplier,
                                  const std::string& name = "Arm") {
        SceneObject& o = object(name, &owner.transform());
        auto& r = o.addComponent<characterDamageReceiver>();
        r.setCharacter(&owner.sceneObject(), &owner);
        r.damageMultiplier = multiplier;
        return r;
    }
};

TEST_F(Receivers, WallWithoutReceiverIsNoTarget) {
    SceneObject& wall = object("Wall");
    hit(wall, 10);
    EXPECT_FALSE(applyDamage::checkCanBeDamaged(nullptr, &wall, 10, {}, {}, nullptr, true, false,
                                                false, false, true, false, -1, -1));
    EXPECT_FALSE(applyDamage::checkCanBeDamaged(nullptr, nullptr, 10, {}, {}, nullptr, true, false,
                                                false, false, true, false, -1, -1));
    EXPECT_EQ(applyDamage::getCurrentHealthAmount(&wall), 0);
    EXPECT_EQ(applyDamage::getClosestWeakSpotPositionToPosition(&wall, {}, {}, false, 0),
              Vector3(-1, -1, -1));
    EXPECT_EQ(applyDamage::getCharacterHeight(&wall), -1);
    EXPECT_EQ(warnings(), 0);
}

TEST_F(Receivers, BodyPartForwardsWithItsMultiplierAndRunsItsPool) {
    health& h = target(100);
    characterDamageReceiver& arm = part(h, 2);
    arm.useHealthAmountOnSpot = true;
    arm.healhtAmountOnSpot = 50;
    step();
    EXPECT_TRUE(applyDamage::checkCanBeDamaged(nullptr, &arm.sceneObject(), 10, {}, {}, nullptr,
                                               true, false, false, false, true, false, -1, -1));
    EXPECT_FLOAT_EQ(h.healthAmount, 80);
    EXPECT_FLOAT_EQ(arm.healhtAmountOnSpot, 30);
    // The root reaches the health directly, without a multiplier.
    hit(h.sceneObject(), 10);
    EXPECT_FLOAT_EQ(h.healthAmount, 70);
    // Queries forward to the owner; a part itself never counts as dead.
    EXPECT_EQ(applyDamage::getCharacter(&arm.sceneObject()), &h.sceneObject());
    EXPECT_FLOAT_EQ(applyDamage::getCurrentHealthAmount(&arm.sceneObject()), 70);
    applyDamage::killCharacter(&arm.sceneObject());
    EXPECT_TRUE(h.dead);
    EXPECT_FALSE(arm.isDead());
    EXPECT_TRUE(applyDamage::checkIfDead(&arm.sceneObject()));
}

// A hit on a part bypasses the owner's shield exactly when a hit on the owner would; the part's
// pool takes the scaled amount whether or not the owner takes anything.
TEST_F(Receivers, APartHonoursIgnoreShieldAndItsPoolRunsWhateverTheOwnerTakes) {
    struct Case {
        bool ignoreShield;
        float health;
        float shield;
    } cases[] = {{false, 100, 30}, {true, 80, 50}};
    for (const Case& c : cases) {
        health& h = target(100);
        auto& shield = h.sceneObject().addComponent<shieldSystem>();
        shield.shieldAmount = 50;
        h.mainShieldSystem = &shield;
        h.useShield = true;
        characterDamageReceiver& arm = part(h, 2);
        arm.useHealthAmountOnSpot = true;
        arm.healhtAmountOnSpot = 100;
        step();
        applyDamage::checkHealth(nullptr, &arm.sceneObject(), 10, {0, 0, -1}, {0, 1, 1}, nullptr,
                                 true, false, c.ignoreShield, false, true, false, -1, -1);
        EXPECT_FLOAT_EQ(h.healthAmount, c.health) << c.ignoreShield;
        EXPECT_FLOAT_EQ(shield.shieldAmount, c.shield) << c.ignoreShield;
        EXPECT_FLOAT_EQ(arm.healhtAmountOnSpot, 80) << c.ignoreShield;
        // The owner is dead and takes nothing more; the part's pool still does.
        h.killCharacter();
        hit(arm.sceneObject(), 10);
        EXPECT_FLOAT_EQ(arm.healhtAmountOnSpot, 60) << c.ignoreShield;
    }
}

TEST_F(Receivers, KillThroughAPartTakesTheWholeHealthWhateverTheMultiplier) {
    health& h = target(100);
    characterDamageReceiver& leg = part(h, 0.5f, "Leg");
    step();
    applyDamage::killCharacter(nullptr, &leg.sceneObject(), {0, 0, -1}, {}, nullptr, true);
    EXPECT_EQ(h.healthAmount, 0);
    EXPECT_TRUE(h.dead);
}

TEST_F(Receivers, ExhaustedPoolKillsAndRemovesThePartDuringTheCall) {
    health& h = target(100);
    characterDamageReceiver& tail = part(h, 1, "Tail");
    tail.useHealthAmountOnSpot = true;
    tail.healhtAmountOnSpot = 15;
    tail.removeComponentOnEmptyHealth = true;
    step();
    SceneObject& tailObject = tail.sceneObject();
    int emptied = 0;
    tail.eventOnEmtpyHealthAmountOnSpot.addListener([&] { ++emptied; });
    hit(tailObject, 10);
    hit(tailObject, 10);
    EXPECT_EQ(emptied, 1);
    EXPECT_FLOAT_EQ(h.healthAmount, 80);
    // From here on the collider has no receiver: hits do nothing, in this frame and later.
    EXPECT_FALSE(applyDamage::objectCanBeDamaged(&tailObject));
    hit(tailObject, 10);
    step();
    EXPECT_EQ(tailObject.getComponent<characterDamageReceiver>(), nullptr);
    hit(tailObject, 10);
    EXPECT_FLOAT_EQ(h.healthAmount, 80);
    EXPECT_EQ(emptied, 1);
}

TEST_F(Receivers, PoolWithKillKillsTheOwner) {
    health& h = target(100);
    characterDamageReceiver& head = part(h, 1, "Head");
    head.useHealthAmountOnSpot = true;
    head.healhtAmountOnSpot = 5;
    head.killCharacterOnEmtpyHealthAmountOnSpot = true;
    step();
    hit(head.sceneObject(), 10);
    EXPECT_TRUE(h.dead);
}

TEST_F(Receivers, NeutralDefaultsOfAReceiverThatImplementsNothing) {
    SceneObject& o = object("Plain");
    auto& r = o.addComponent<healthManagement>();
    EXPECT_EQ(r.getCurrentHealthAmount(), -1);
    EXPECT_EQ(r.getDecalImpactIndexWithHealthManagement(), -1);
    EXPECT_EQ(r.getCurrentHealthAmountWithHealthManagement(), 0);
    EXPECT_EQ(r.getClosestWeakSpotPositionToPositionWithHealthManagement({}, {}, false, 0),
              Vector3(-1, -1, -1));
    EXPECT_TRUE(applyDamage::objectCanBeDamaged(&o));
    EXPECT_FALSE(applyDamage::isCharacter(&o));
}

TEST_F(Receivers, PartDestroyedByTheOwnersCallbackDuringTheHit) {
    health& h = target(100);
    characterDamageReceiver& arm = part(h, 1);
    arm.useHealthAmountOnSpot = true;
    arm.healhtAmountOnSpot = 100;
    step();
    SceneObject& armObject = arm.sceneObject();
    h.eventOnDamage.addListener([&] { engine::Object::destroyImmediate(&armObject); });
    hit(armObject, 10);
    EXPECT_FLOAT_EQ(h.healthAmount, 90);
    step();
    EXPECT_EQ(warnings(), 0);
}

TEST_F(Receivers, PlaceToShootAndCharacterLookups) {
    health& h = target(100);
    step();
    Transform* aim = applyDamage::getPlaceToShoot(&h.sceneObject());
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->sceneObject().name(), "Place To Shoot");
    EXPECT_EQ(applyDamage::getPlaceToShootGameObject(&h.sceneObject()), &aim->sceneObject());
    EXPECT_TRUE(applyDamage::isCharacter(&h.sceneObject()));
    EXPECT_EQ(applyDamage::getCharacterOrVehicle(&h.sceneObject()), &h.sceneObject());
}

namespace {

// The owner's body parts are gathered once and bound to it; only parts with a collider count.
TEST_F(Receivers, TheOwnerGathersItsBodyPartsCollidersOnce) {
    health& h = target(100);
    EXPECT_EQ(h.getDamageReceiverColliderList(), nullptr);
    SceneObject& arm = object("Arm", &h.transform());
    arm.addComponent<engine::BoxCollider>(Vector3(0.2f, 0.6f, 0.2f));
    auto& armPart = arm.addComponent<characterDamageReceiver>();
    SceneObject& charm = object("Charm", &h.transform());
    charm.addComponent<characterDamageReceiver>();
    const std::vector<engine::Collider*>* colliders = h.getDamageReceiverColliderList();
    ASSERT_NE(colliders, nullptr);
    ASSERT_EQ(colliders->size(), 1u);
    EXPECT_EQ((*colliders)[0], arm.getComponent<engine::Collider>());
    EXPECT_EQ(h.damageReceiverList.size(), 2u);
    EXPECT_EQ(applyDamage::getCharacter(&armPart.sceneObject()), &h.sceneObject());

    // A part on the object itself is made once and bound.
    h.addDamageReceiverToObject();
    h.addDamageReceiverToObject();
    EXPECT_EQ(h.sceneObject().getComponents<characterDamageReceiver>().size(), 1u);
}

}  // namespace

TEST_F(Receivers, TimedStatesAndPickupRoomGoThroughAPartToItsOwner) {
    health& h = target(100);
    characterDamageReceiver& arm = part(h, 3);
    step();
    h.healthAmount = 60;
    h.auxHealthAmount = 60;
    // Damage over time started and stopped on the part runs on the owner.
    applyDamage::setDamageTargetOverTimeState(&arm.sceneObject(), 0, 5, 1, 0.5f, false, -1);
    EXPECT_TRUE(h.isReceivingDamageOverTimeActive());
    applyDamage::removeDamagetTargetOverTimeState(&arm.sceneObject());
    EXPECT_FALSE(h.isReceivingDamageOverTimeActive());
    // The room a pickup may fill is the owner's, reserved at once; the multiplier plays no part.
    EXPECT_FLOAT_EQ(applyDamage::getHealthAmountToPick(&arm.sceneObject(), 25), 25);
    EXPECT_FLOAT_EQ(applyDamage::getHealthAmountToPick(&h.sceneObject(), 25), 15);
    EXPECT_FLOAT_EQ(applyDamage::getHealthAmountToPick(&arm.sceneObject(), 25), 0);
    EXPECT_FLOAT_EQ(h.auxHealthAmount, 100);
    EXPECT_FLOAT_EQ(h.healthAmount, 60);
}

TEST_F(Receivers, AContactOnAPartHurtsAnOwnerThatTakesCollisionDamage) {
    health& h = target(100);
    characterDamageReceiver& leg = part(h, 1, "Leg");
    step(2);
    engine::Collision contact;
    contact.relativeVelocity = Vector3(0, -12, 0);
    // Off by default: the contact does nothing.
    leg.onCollisionEnter(contact);
    EXPECT_FLOAT_EQ(h.healthAmount, 100);
    h.receiveDamageFromCollisionsEnabled = true;
    h.minVelocityToReceiveDamageOnImpact = 5;
    h.receiveDamageOnImpactMultiplier = 1;
    leg.onCollisionEnter(contact);
    EXPECT_FLOAT_EQ(h.healthAmount, 88);
    // A dead owner takes no more.
    applyDamage::killCharacter(&h.sceneObject());
    step(60);
    leg.onCollisionEnter(contact);
    EXPECT_EQ(h.healthAmount, 0);
}

namespace {

// A vehicle's receiver that only counts the kills it is given.
struct countingVehicleReceiver : healthManagement {
    int kills = 0;
    bool isVehicle() override { return true; }
    void killCharacterWithHealthManagement() override { ++kills; }
};

}  // namespace

// A mount without a receiver is a vehicle with a driver only while it is ridden.
TEST_F(Receivers, AMountWithoutAReceiverAnswersThroughItsRider) {
    SceneObject& mount = object("Horse");
    SceneObject& saddle = object("Saddle", &mount.transform());
    auto& rider = saddle.addComponent<QRNSimpleRiderSystem>();
    SceneObject& driver = object("Rider");
    EXPECT_FALSE(applyDamage::isVehicle(&mount));
    EXPECT_EQ(applyDamage::getVehicleDriver(&mount), nullptr);
    rider.passengerGameObjectList.emplace_back(&driver);
    rider.passengerComponentsList.emplace_back().currentPassenger = &driver;
    rider.currentPassengerDriverComponents = &driver;
    rider.isBeingDriven = true;
    EXPECT_TRUE(applyDamage::isVehicle(&mount));
    EXPECT_EQ(applyDamage::getVehicleDriver(&mount), &driver);
    rider.isBeingDriven = false;
    EXPECT_EQ(applyDamage::getVehicleDriver(&mount), nullptr);
}

// Blowing up the driven vehicle keeps the driver in it and kills the vehicle once; a character
// on foot blows up nothing.
TEST_F(Receivers, ExplodingTheDrivenVehicleKeepsTheDriverInside) {
    SceneObject& car = object("Car");
    auto& carReceiver = car.addComponent<countingVehicleReceiver>();
    SceneObject& seats = object("Seats", &car.transform());
    auto& driving = seats.addComponent<IKDrivingSystem>();
    driving.ejectPlayerWhenDestroyed = true;
    SceneObject& man = object("Driver");
    auto& controller = man.addComponent<playerController>();
    applyDamage::explodeVehicleIfCharacterCurrentlyDriving(&man);
    EXPECT_EQ(carReceiver.kills, 0);
    controller.driving = true;
    controller.currentVehicle = &car;
    applyDamage::explodeVehicleIfCharacterCurrentlyDriving(&man);
    EXPECT_EQ(carReceiver.kills, 1);
    EXPECT_FALSE(driving.ejectPlayerWhenDestroyed);
}
