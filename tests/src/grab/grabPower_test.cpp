// The grab power: lifting every tagged body close by (or the one under the camera's centre),
// carrying them on carry points, and the release that drops or launches them all.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "src/combat/grab/grabObjectsPowerSystem.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/powers/powerEffects/launchedObjects.h"
#include "tests/src/grab/grabScene.h"

namespace {

class GrabPower : public GrabScene {
  protected:
    grabObjectsPowerSystem* power = nullptr;
    engine::Transform* carryPoint = nullptr;

    // The hero comes first, because the power is added to it and takes its camera, body and grab
    // from the scene that `makeHero` sets up.
    void SetUp() override {
        makeHero();
        power = &hero->addComponent<grabObjectsPowerSystem>();
        power->grabObjectsEnabled = true;
        power->ableToGrabTags = {"box"};
        power->layerToDetectObjects = ~0;
        power->layerToDamage = ~0;
        power->grabRadius = 4;
        power->mainCameraTransform = camera;
        power->mainPlayerCollider = heroBody;
        power->grabObjectsManager = grab;
        carryPoint = &object("Carry Point", &hero->transform()).transform();
        // A child of the hero, so the point the bodies are carried to moves along with it.
        carryPoint->setLocalPosition({0, 2.5f, 1});
        power->carryObjectsTransformThirdPersonList = {carryPoint};
    }

    // Holds the launch action for `frames` frames (after the wait) and lets go.
    void holdAndRelease(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The input is repeated each frame, as for a key held down, so the launch force has
            // game time to build up before the release.
            power->inputHoldToLaunchObjects();
            step(1);
        }
        power->inputReleaseToLaunchObjects();
    }
};

TEST_F(GrabPower, LiftsEveryTaggedBodyCloseByAndCarriesIt) {
    engine::Rigidbody& near = crate({1, 0.5f, 1}, "Near");
    engine::Rigidbody& untagged = crate({-1, 0.5f, 1}, "Plain");
    untagged.sceneObject().setTag("Untagged");
    crate({0, 0.5f, 9}, "Far");
    step(2);
    power->inputGrabObjects();
    // Only one of the three crates qualifies: "Plain" lacks the tag, and "Far" stands 9 units out
    // against a radius of 4.
    ASSERT_EQ(power->grabbedObjectList.size(), 1u);
    EXPECT_TRUE(power->carryingObjects);
    // While lifted, a body gives up its tag, layer and gravity, and a state component records who
    // holds it. The release has to give these back.
    EXPECT_EQ(near.sceneObject().tag(), "Untagged");
    EXPECT_EQ(near.sceneObject().layer(), engine::LayerMask::nameToLayer("Ignore Raycast"));
    EXPECT_FALSE(near.useGravity());
    auto* state = near.sceneObject().getComponent<grabbedObjectState>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getCurrentHolder(), hero);
    step(90);
    EXPECT_LT(engine::Vector3::distance(near.position(), carryPoint->position()), 0.85f);

    // A second grab input while objects are lifted does nothing.
    power->inputGrabObjects();
    EXPECT_EQ(power->grabbedObjectList.size(), 1u);
}

TEST_F(GrabPower, AReleaseWithinTheWaitDoesNothing) {
    crate({1, 0.5f, 1});
    step(2);
    power->inputGrabObjects();
    // 30 frames are still inside the wait; the tests that do release step 70 frames first.
    step(30);
    power->inputReleaseToLaunchObjects();
    EXPECT_TRUE(power->carryingObjects);
}

TEST_F(GrabPower, AReleaseAtExactlyTheMinimumDropsAndGivesTheCollisionBack) {
    engine::Rigidbody& body = crate({1, 0.5f, 1});
    step(2);
    power->inputGrabObjects();
    step(70);
    // Set by hand to hit the limit exactly: a force equal to the minimum counts as a drop, and
    // only more than that launches.
    power->currentForceToLaunchObjects = power->minForceToLaunchObjects;
    power->inputReleaseToLaunchObjects();
    EXPECT_FALSE(power->carryingObjects);
    EXPECT_EQ(body.sceneObject().tag(), "box");
    EXPECT_EQ(body.sceneObject().getComponent<launchedObjects>(), nullptr);
    // The pair's collision must not stay ignored after the drop, or the crate would pass through
    // the hero.
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(
        *body.sceneObject().getComponent<engine::Collider>(), *heroBody));
    EXPECT_TRUE(body.useGravity());
    // The state component is removed by the next frame, not within the release call, so its
    // absence is checked after a step.
    step(1);
    EXPECT_EQ(body.sceneObject().getComponent<grabbedObjectState>(), nullptr);
}

TEST_F(GrabPower, ALaunchGivesEveryMassTheSameSpeedAlongTheCamera) {
    engine::Rigidbody& light = crate({1, 0.5f, 1}, "Light", 1);
    engine::Rigidbody& heavy = crate({-1, 0.5f, 1}, "Heavy", 4);
    step(2);
    power->inputGrabObjects();
    step(70);
    holdAndRelease(30);
    EXPECT_GT(power->currentForceToLaunchObjects, power->minForceToLaunchObjects);
    EXPECT_NE(light.sceneObject().getComponent<launchedObjects>(), nullptr);
    step(2);
    // Nothing is hit by the camera ray: both fly along the camera's forward axis.
    EXPECT_GT(light.velocity().z, 5);
    // With masses 1 and 4, one equal impulse would leave the heavy crate at a quarter of the light
    // one's speed; nearly equal speeds show that mass is allowed for.
    EXPECT_NEAR(light.velocity().z, heavy.velocity().z, 0.5f);
}

TEST_F(GrabPower, NothingIsLiftedWhileTheHandsCarrySomething) {
    crate({1, 0.5f, 1});
    step(2);
    // The power asks the hand grab before it lifts. A crate in this same place is lifted in the
    // tests above, so this flag alone makes the difference.
    grab->carryingPhysicalObject = true;
    power->inputGrabObjects();
    EXPECT_TRUE(power->grabbedObjectList.empty());
}

TEST_F(GrabPower, TheSingleGrabTakesWhatTheCameraLooksAt) {
    power->grabSingleObjectOnCameraView = true;
    engine::Rigidbody& ahead = crate({0, 1.6f, 3}, "Ahead");
    // Tagged and within the radius, so the area grab would take it; the single grab must leave it
    // alone.
    crate({1, 0.5f, 1}, "Aside");
    step(2);
    power->inputGrabObjects();
    ASSERT_EQ(power->grabbedObjectList.size(), 1u);
    EXPECT_EQ(power->grabbedObjectList[0].objectToMove.get(), &ahead.sceneObject());
    // Dropping one named object takes it off the list and gives its tag back, without the release
    // input.
    power->checkIfDropObject(&ahead.sceneObject());
    step(1);
    EXPECT_TRUE(power->grabbedObjectList.empty());
    EXPECT_EQ(ahead.sceneObject().tag(), "box");
}

}  // namespace
