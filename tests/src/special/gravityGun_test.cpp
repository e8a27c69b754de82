// The gravity gun: aiming at grabbable objects, the catch and its settling, holding in front of
// the camera, and the charged throw's force.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/special/gravityGun.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

namespace {

// Plays a gravity gun through aiming, catching, holding and throwing by calling its input methods
// and stepping the scene between them. The gun aims along the camera, which SetUp places 6 m from
// a crate that it may grab. A catch takes half a second to settle, and a release before that does
// not let go, so the tests of the throw start from grabAndSettle(). Gravity is off, so a change in
// the crate's speed comes from the gun.
class GravityGunScene : public testing_support::SceneFixture {
  protected:
    gravityGun* gun = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::Rigidbody* crate = nullptr;
    int grabbedEvents = 0, droppedEvents = 0;

    void SetUp() override {
        engine::Physics::setGravity(Vector3::zero());
        camera = &object("Camera");
        camera->transform().setPosition(Vector3(0, 1.5f, 0));
        engine::SceneObject& weapon = object("Gravity Gun");
        gun = &weapon.addComponent<gravityGun>();
        gun->mainCameraTransform = &camera->transform();
        gun->ableToGrabTags = {"box"};
        // All bits of the mask are set, so the aim can meet objects on every layer.
        gun->layer.value = ~0;
        gun->useThrowObjectsLayer = false;
        gun->useEventOnObjectGrabbedDropped = true;
        gun->eventOnObjectGrabbed.addListener([this] { grabbedEvents++; });
        gun->eventOnObjectDropped.addListener([this] { droppedEvents++; });
        crate = &box("Crate", Vector3(0, 1.5f, 6), "box");
        step();
        gun->setWeaponActiveState(true);
        // The gun needs a frame after it is made active to look at the crate. The focus that the
        // tests count on from their first line is found in this step.
        step();
    }
    // Gravity belongs to the physics as a whole and not to this scene, so without this later tests
    // would run weightless.
    void TearDown() override { engine::Physics::setGravity(Vector3(0, -9.81f, 0)); }

    // The tag decides whether the gun may catch the box: it has to be among ableToGrabTags, which
    // here holds just "box".
    engine::Rigidbody& box(const std::string& name, Vector3 position, const std::string& tag) {
        engine::SceneObject& o = object(name);
        o.setTag(tag);
        o.transform().setPosition(position);
        o.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        auto& body = o.addComponent<engine::Rigidbody>();
        // With a mass of 2 a throw force that left the mass out would show, as it would give 4.6
        // m/s instead of 9.2.
        body.setMass(2);
        return body;
    }
    void grabAndSettle() {
        gun->inputGrabObject();
        ASSERT_TRUE(gun->isGrabbedObject());
        // At 60 frames a second 40 steps are about 0.67 s, past the half second of settling.
        step(40);
        ASSERT_TRUE(gun->isCarryingObject());
    }
};

TEST_F(GravityGunScene, OnlyAFocusedGrabbableObjectIsCaught) {
    EXPECT_TRUE(gun->objectFocus);
    EXPECT_TRUE(gun->isCurrentObjectToGrabFound(&crate->sceneObject()));
    crate->sceneObject().setTag("Untagged");
    camera->transform().setPosition(Vector3(0, 1.5f, -1));  // a new look at the same object
    // Cleared so that the next step judges the crate afresh, with its changed tag.
    gun->currentObjectToGrabFound = nullptr;
    step();
    EXPECT_FALSE(gun->objectFocus);
    gun->inputGrabObject();
    EXPECT_FALSE(gun->isGrabbedObject());
}

TEST_F(GravityGunScene, TheCatchSettlesAfterHalfASecondAndHoldsBeforeTheCamera) {
    gun->inputGrabObject();
    ASSERT_TRUE(gun->isGrabbedObject());
    EXPECT_FALSE(crate->useGravity());
    EXPECT_TRUE(crate->freezeRotation());
    // About 0.33 s, still short of the half second. The 20 steps further down bring it to 0.67 s.
    step(20);
    EXPECT_FALSE(gun->isCarryingObject());
    gun->inputReleaseToLaunchObject();  // before the catch settles: only the grabbed event
    EXPECT_TRUE(gun->isGrabbedObject());
    EXPECT_EQ(grabbedEvents, 1);
    step(20);
    EXPECT_TRUE(gun->isCarryingObject());
    step(60);
    // Held at hold distance plus the object's scale ahead of the camera: 3 + 1 m.
    EXPECT_NEAR(crate->sceneObject().transform().position().z, 4, 0.1f);
    EXPECT_EQ(crate->sceneObject().tag(), "box");
}

TEST_F(GravityGunScene, AChargedThrowPushesWithChargePlusExtraForce) {
    grabAndSettle();
    step(60);
    // The held crate may still be moving a little, so the throw is measured as a change in speed.
    const float before = crate->velocity().z;
    gun->holdTimer = 450;
    gun->chargingThrowObject = true;
    gun->inputReleaseToLaunchObject();
    EXPECT_FALSE(gun->isGrabbedObject());
    EXPECT_EQ(droppedEvents, 1);
    EXPECT_TRUE(crate->useGravity());
    EXPECT_FALSE(crate->freezeRotation());
    step(2);  // the force applies at the next physics step
    // Force mode: (450 + 10) x mass for one 0.02 s step gives 9.2 m/s.
    EXPECT_NEAR(crate->velocity().z - before, 9.2f, 0.3f);
}

TEST_F(GravityGunScene, AChargeOfExactlyTheThresholdOnlyDrops) {
    grabAndSettle();
    step(60);
    // A throw needs more than 300. If 300 counted as a charge, (300 + 10) x 0.02 s would add 6.2
    // m/s, far outside the 0.3 allowed below.
    gun->holdTimer = 300;
    const float before = crate->velocity().z;
    gun->inputReleaseToLaunchObject();
    step(2);
    EXPECT_NEAR(crate->velocity().z, before, 0.3f);
}

TEST_F(GravityGunScene, HoldingTheFireActionChargesAtItsRate) {
    grabAndSettle();
    for (int i = 0; i < 12; ++i) {
        gun->inputHoldToLaunchObject();
        step();
    }
    EXPECT_TRUE(gun->chargingThrowObject);
    // A rate of 1500 a second is 25 a frame, so 12 frames give 300. The margin of 1 is less than
    // one frame's share, so a frame missed or counted twice would fail.
    EXPECT_NEAR(gun->holdTimer, 12 * (1500.0f / 60), 1);
}

TEST_F(GravityGunScene, AnObjectPulledAwayBreaksFree) {
    grabAndSettle();
    crate->sceneObject().transform().setPosition(Vector3(0, 1.5f, 20));
    // A kinematic body does not answer to forces, so the gun cannot draw the crate back from 20 m
    // before it notices the distance.
    crate->setIsKinematic(true);
    step();
    EXPECT_FALSE(gun->isGrabbedObject());
}

}  // namespace
