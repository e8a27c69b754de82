// Explosions through the damage entry point: who is hurt (never the owner unless allowed, each
// receiver once), the push scaled by mass and falling off with distance, kills in the radius,
// and which body an impact moves.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/vehicles/manager/vehicleDamageReceiver.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class Explosions : public CombatScene {
  protected:
    // At the origin, radius 10, damage 40, force 10 as an impulse.
    void explode(SceneObject* owner = nullptr, bool canDamageOwner = false, bool kill = false) {
        applyDamage::setExplosion({0, 0, 0}, 10, false, LayerMask(), owner, canDamageOwner, nullptr,
                                  kill, true, false, 40, false, false, 1, 10,
                                  engine::ForceMode::Impulse, false, nullptr, false, false, "", -1,
                                  false, 0, 0, 0, 0, false, false, false, false);
    }
    engine::Rigidbody& crate(const char* name, Vector3 at, int colliders) {
        SceneObject& o = object(name);
        o.transform().setPosition(at);
        for (int i = 0; i < colliders; ++i) o.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        auto& body = o.addComponent<engine::Rigidbody>();
        body.setMass(2);
        body.setUseGravity(false);
        return body;
    }
};

TEST_F(Explosions, BodiesArePushedByMassAndFalloffOncePerCollider) {
    engine::Rigidbody& one = crate("One Collider", {3, 0, 0}, 1);
    engine::Rigidbody& two = crate("Two Colliders", {-3, 0, 0}, 2);
    engine::Rigidbody& far = crate("Out Of Range", {0, 0, 30}, 1);
    step();
    explode();
    step();
    // The nearest point of each crate is 2.5 m out of 10: three quarters of the force, as a
    // change of velocity whatever the mass; the force's centre lies 3 m below the explosion.
    EXPECT_NEAR(one.velocity().magnitude(), 7.5f, 0.3f);
    EXPECT_NEAR(two.velocity().magnitude(), 15.0f, 0.6f);
    EXPECT_GT(one.velocity().x, 0);
    EXPECT_GT(one.velocity().y, 0);
    EXPECT_LT(two.velocity().x, 0);
    EXPECT_EQ(far.velocity(), Vector3::zero());
}

TEST_F(Explosions, TheOwnerIsSparedAndEachReceiverIsHitOnce) {
    health& owner = target(100, {1, 0, 0}, "Owner");
    owner.sceneObject().addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    health& bandit = target(100, {-2, 0, 0}, "Bandit");
    bandit.sceneObject().addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
    // A second collider of the bandit: a body part that forwards to its health.
    SceneObject& arm = object("Arm", &bandit.transform());
    arm.addComponent<engine::BoxCollider>(Vector3(0.3f, 0.3f, 0.3f));
    arm.addComponent<characterDamageReceiver>().setCharacter(&bandit.sceneObject(), &bandit);
    step();
    explode(&owner.sceneObject());
    EXPECT_EQ(owner.healthAmount, 100);
    EXPECT_EQ(bandit.healthAmount, 60);
    explode(&owner.sceneObject(), true);
    EXPECT_EQ(owner.healthAmount, 60);

    // A kill in the radius kills every receiver, blocking or not.
    bandit.blockDamageActive = true;
    explode(nullptr, false, true);
    EXPECT_TRUE(bandit.dead);
    EXPECT_TRUE(owner.dead);
}

TEST_F(Explosions, ImpactsNeverPushALivingPlayersLimbs) {
    struct Case {
        const char* tag;
        bool dead;
        bool partBody;  // the part's own body is pushed; else its character's or none
        bool characterBody;
    };
    for (const Case c :
         {Case{"Player", false, false, false}, Case{"Player", true, true, false},
          Case{"enemy", false, false, false}, Case{"Untagged", false, false, true}}) {
        SCOPED_TRACE(std::string(c.tag) + (c.dead ? " dead" : ""));
        health& h = target(100, {0, 0, 5}, c.tag);
        h.sceneObject().setTag(c.tag);
        auto& characterBody = h.sceneObject().addComponent<engine::Rigidbody>();
        SceneObject& leg = object("Leg", &h.transform());
        auto& legBody = leg.addComponent<engine::Rigidbody>();
        leg.addComponent<characterDamageReceiver>().setCharacter(&h.sceneObject(), &h);
        step();
        if (c.dead) h.killCharacter();
        engine::Rigidbody* pushed = applyDamage::applyForce(&leg);
        EXPECT_EQ(pushed == &legBody, c.partBody);
        EXPECT_EQ(pushed == &characterBody, c.characterBody);
        EXPECT_EQ(pushed == nullptr, !c.partBody && !c.characterBody);
    }
}

TEST_F(Explosions, AnArrowStaysInAWallAndSticksToTheNearestPartOfABody) {
    SceneObject& wall = object("Wall");
    wall.addComponent<engine::BoxCollider>(Vector3(4, 4, 0.2f));
    SceneObject& arrow = object("Arrow");
    EXPECT_FALSE(applyDamage::attachObjectToSurfaceFound(&wall.transform(), &arrow.transform(),
                                                         Vector3::zero(), false, Vector3::zero()));
    EXPECT_EQ(arrow.transform().parent(), nullptr);

    // A crate with a body: the arrow rides along with it.
    engine::Rigidbody& box = crate("Crate", {0, 0, 3}, 1);
    EXPECT_FALSE(applyDamage::attachObjectToSurfaceFound(&box.transform(), &arrow.transform(),
                                                         Vector3::zero(), false, Vector3::zero()));
    EXPECT_EQ(arrow.transform().parent(), &box.transform());
}

TEST_F(Explosions, ASpearStuckInAVehicleStopsCollidingWithItsSolidColliders) {
    SceneObject& car = object("Car");
    car.setActive(false);
    auto& hub = car.addComponent<vehicleHUDManager>();
    SceneObject& door = object("Door", &car.transform());
    engine::BoxCollider& doorCollider = door.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    hub.colliderParts = {&doorCollider};
    SceneObject& panel = object("Panel");
    panel.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    panel.addComponent<vehicleDamageReceiver>().hudManager = &hub;
    SceneObject& spear = object("Spear");
    engine::BoxCollider& spearCollider = spear.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    // Asked to keep its collisions, the spear still collides with the car.
    EXPECT_TRUE(applyDamage::setObjectParentOnDetectedSurface(&spear.transform(), false,
                                                              &panel.transform(), false));
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(spearCollider, doorCollider));
    EXPECT_TRUE(applyDamage::setObjectParentOnDetectedSurface(&spear.transform(), false,
                                                              &panel.transform(), true));
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(spearCollider, doorCollider));
}

}  // namespace
