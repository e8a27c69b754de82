// The teleportation pads: arrival on the destination's surface with the velocity kept, no trip
// straight back (whether or not the arrival ray finds the surface), the turn to the reference
// direction, button mode, and a pad without a destination.
#include <gtest/gtest.h>

#include "src/devices/platforms/teleportationPlatform.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class Teleports : public DevicesScene {
  protected:
    teleportationPlatform* here = nullptr;
    teleportationPlatform* there = nullptr;
    SceneObject* crate = nullptr;

    teleportationPlatform& pad(const char* name, Vector3 at) {
        SceneObject& o = object(name);
        o.transform().setPosition(at);
        o.setLayer(2);  // the arrival ray looks past the pads' own triggers
        o.addComponent<engine::BoxCollider>(Vector3(1.5f, 1, 1.5f)).setIsTrigger(true);
        auto& p = o.addComponent<teleportationPlatform>();
        p.layermask = 1;
        return p;
    }
    void build(bool floorThere = true) {
        here = &pad("Pad A", Vector3(0, 0, 10));
        there = &pad("Pad B", Vector3(20, 0, 10));
        here->platformToMove = &there->transform();
        there->platformToMove = &here->transform();
        if (floorThere) {
            SceneObject& floor = object("Floor B");
            floor.transform().setPosition(Vector3(20, -0.1f, 10));
            floor.addComponent<engine::BoxCollider>(Vector3(3, 0.2f, 3));
        }
        crate = &object("Crate");
        crate->transform().setPosition(
            Vector3(0, 0.5f, 4));  // off the pads: the tests report its entries
        crate->addComponent<engine::BoxCollider>(Vector3(0.4f, 0.4f, 0.4f));
        auto& body = crate->addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        body.setVelocity(Vector3(0, -3, 0));
        step();
    }
    Collider& crateCollider() { return *crate->getComponent<Collider>(); }
};

TEST_F(Teleports, ATravellerArrivesOnTheSurfaceKeepsItsVelocityAndIsNotSentBack) {
    build();
    here->onTriggerEnter(crateCollider());
    EXPECT_NEAR(Vector3::distance(crate->transform().position(), Vector3(20, 0, 10)), 0, 1e-3f);
    EXPECT_EQ(here->objectInside.get(), nullptr);
    EXPECT_EQ(there->objectInside.get(), crate);
    there->onTriggerEnter(crateCollider());  // its entry at the destination registers
    EXPECT_NEAR(crate->transform().position().x, 20, 1e-3f);
    EXPECT_NEAR(crate->getComponent<engine::Rigidbody>()->velocity().y, -3, 1e-4f);
    // Stepping off and on again sends it back.
    there->onTriggerExit(crateCollider());
    EXPECT_EQ(there->objectInside.get(), nullptr);
    there->onTriggerEnter(crateCollider());
    EXPECT_NEAR(crate->transform().position().x, 0, 1e-3f);
}

TEST_F(Teleports, WithoutASurfaceTheTravellerLandsAboveThePadAndStillStaysThere) {
    build(false);
    here->onTriggerEnter(crateCollider());
    EXPECT_NEAR(Vector3::distance(crate->transform().position(), Vector3(20, 0.3f, 10)), 0, 1e-3f);
    there->onTriggerEnter(crateCollider());
    EXPECT_NEAR(crate->transform().position().x, 20, 1e-3f);
}

TEST_F(Teleports, TheDestinationTurnsTheTravellerAboutItsUpAxis) {
    build();
    Transform& facing = object("Facing").transform();
    facing.setRotation(Quaternion::euler(0, 90, 0));
    there->setObjectRotation = true;
    there->objectRotationTransform = &facing;
    crate->transform().setRotation(Quaternion::euler(0, -30, 0));
    here->onTriggerEnter(crateCollider());
    EXPECT_NEAR(crate->transform().forward().x, 1, 1e-3f);
    EXPECT_NEAR(crate->transform().up().y, 1, 1e-3f);
}

TEST_F(Teleports, AButtonPadWaitsForTheUseAndSteppingOffCancels) {
    build();
    here->useButtonToActivate = true;
    here->onTriggerEnter(crateCollider());
    EXPECT_EQ(here->objectInside.get(), crate);
    EXPECT_NEAR(crate->transform().position().x, 0, 1e-3f);
    here->onTriggerExit(crateCollider());
    here->activateDevice();
    EXPECT_NEAR(crate->transform().position().x, 0, 1e-3f);
    here->onTriggerEnter(crateCollider());
    here->activateDevice();
    EXPECT_NEAR(crate->transform().position().x, 20, 1e-3f);

    // A pad without a destination keeps its traveller.
    there->platformToMove = nullptr;
    there->objectInside = nullptr;
    there->onTriggerEnter(crateCollider());
    EXPECT_EQ(there->objectInside.get(), crate);
    EXPECT_NEAR(crate->transform().position().x, 20, 1e-3f);
}

}  // namespace
