// The view change reaches the player's body: the change-view input puts the player in first
// person, where the body's animator stops, the motor walks without it and the feet's steps go
// quiet and switch to the ray; back in third person the animator runs and the steps sound again.
// The ground state is measured at the switch, so a player standing on the floor stays grounded.
// The powers and the gravity hear of the switch at once: the powers take the view for their
// shooting point, and the gravity shows its arrow only in third person. The grab aims with the
// first-person view, and leaving it lets go of an object held floating, not of one carried in
// the hands.
#include <gtest/gtest.h>

#include "content/player/playerCameraRig.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/senses/footStep.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// The fixture stands a templated player on a floor, adds the camera rig and wires two feet to a
// step manager, then lets the scene run before a test begins. The tests flip the view with
// inputChangeCameraView and read what changed on the motor, animator, feet, powers, gravity and
// grab. Many checks follow the flip with no frame in between, so they hold only if the change is
// passed on within that call. The input toggles, so each test counts on starting in third person.
class FirstPersonBody : public testing_support::SceneFixture {
  protected:
    SceneObject* player = nullptr;
    playerController* motor = nullptr;
    playerCamera* camera = nullptr;
    engine::Animator* animator = nullptr;
    footStep* feet[2] = {nullptr, nullptr};

    void SetUp() override {
        SceneObject& f = object("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        // A box 1 high centred at -0.5 has its top at 0, and the player starts just above it at
        // 0.02.
        f.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        player = &engine::instantiate(content::createPlayerTemplate(), Vector3(0, 0.02f, 0),
                                      engine::Quaternion::identity());
        motor = player->getComponent<playerController>();
        animator = player->getComponent<engine::Animator>();
        ASSERT_TRUE(motor && animator);
        camera = &content::addPlayerCamera(*player);
        SceneObject& stepsObject = object("Foot Steps", &player->transform());
        auto& steps = stepsObject.addComponent<footStepManager>();
        for (int i = 0; i < 2; ++i) {
            SceneObject& foot = object(i == 0 ? "Left Foot" : "Right Foot", &player->transform());
            feet[i] = &foot.addComponent<footStep>();
        }
        steps.leftFootStep = feet[0];
        steps.rightFootStep = feet[1];
        steps.leftFoot = &feet[0]->sceneObject();
        steps.rightFoot = &feet[1]->sceneObject();
        // The feet are built here by hand, so the motor has to be given their manager for a view
        // change to reach them.
        motor->stepManager = &steps;
        // Manual control lets walkForward drive the player by writing the input value directly.
        player->getComponent<playerInputManager>()->manualControlActive = true;
        // Thirty frames let the player settle on the floor, so the ground state is steady before
        // the first view change.
        step(30);
    }
    float walkForward(int frames) {
        auto* input = player->getComponent<playerInputManager>();
        const float from = player->transform().position().z;
        input->manualMovementVerticalInput = 1;
        step(frames);
        input->manualMovementVerticalInput = 0;
        // The player slows down during these frames, and that distance counts in the result; both
        // views are measured the same way, so their walks can be compared.
        step(10);
        return player->transform().position().z - from;
    }
};

TEST_F(FirstPersonBody, TheFirstPersonViewWalksWithoutTheAnimatorAndWithoutSteps) {
    ASSERT_FALSE(camera->isFirstPersonActive());
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(motor->usingAnimator);
    // This walk is the yardstick for the first-person one, so it has to be taken before the view
    // changes.
    const float thirdPersonWalk = walkForward(60);
    EXPECT_GT(thirdPersonWalk, 0.5f);

    camera->inputChangeCameraView();
    ASSERT_TRUE(camera->isFirstPersonActive());
    EXPECT_FALSE(animator->enabled()) << "the body's animator stops in first person";
    EXPECT_FALSE(motor->usingAnimator);
    EXPECT_TRUE(motor->playerOnGround) << "measured by the ground ray at the switch";
    for (footStep* foot : feet) {
        EXPECT_FALSE(foot->footStepEnabled);
        EXPECT_FALSE(foot->sceneObject().activeSelf()) << "the steps go by ray";
    }
    // The margin is 30 percent of the third-person walk: if that was 2 units, anything from 1.4 to
    // 2.6 passes.
    EXPECT_NEAR(walkForward(60), thirdPersonWalk, 0.3f * thirdPersonWalk)
        << "first person walks without the animator, about as fast";
    EXPECT_TRUE(motor->playerOnGround);

    camera->inputChangeCameraView();
    ASSERT_FALSE(camera->isFirstPersonActive());
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(motor->usingAnimator);
    // The animator is back within the call, while the feet are read only after two frames.
    step(2);
    for (footStep* foot : feet) {
        EXPECT_TRUE(foot->footStepEnabled) << "back on with no delay";
        EXPECT_TRUE(foot->sceneObject().activeSelf());
    }
    EXPECT_GT(walkForward(60), 0.5f);
}

TEST_F(FirstPersonBody, TheViewChangeTellsThePowersAndTheGravityAtOnce) {
    auto& powers = player->addComponent<otherPowers>();
    auto* gravity = player->getComponent<gravitySystem>();
    ASSERT_NE(gravity, nullptr);
    SceneObject& arrow = object("Gravity Arrow");
    gravity->setGravityArrow(&arrow);
    // The powers and the arrow are added after the fixture's setup, so they get two frames before
    // the view changes.
    step(2);

    camera->inputChangeCameraView();
    ASSERT_TRUE(camera->isFirstPersonActive());
    EXPECT_TRUE(powers.isFirstPersonActive());
    // No frame has run since the input, so the arrow must have been hidden by the view change
    // itself.
    EXPECT_FALSE(arrow.activeSelf());
    camera->inputChangeCameraView();
    ASSERT_FALSE(camera->isFirstPersonActive());
    EXPECT_FALSE(powers.isFirstPersonActive());
    EXPECT_TRUE(arrow.activeSelf());
}

TEST_F(FirstPersonBody, LeavingFirstPersonLetsGoOfAFloatingObjectOnly) {
    grabObjects* grab = player->getComponent<grabObjects>();
    ASSERT_NE(grab, nullptr);
    // The grab is given the rig's camera transform by hand before anything is grabbed.
    grab->mainCameraTransform = camera->getCameraTransform();
    struct Case {
        const char* held;
        bool carriedInTheHands, keptInThirdPerson;
    };
    // Both cases run on the same player, so each one must end in third person with nothing held,
    // or the next toggle and grab would start from the wrong state.
    for (const Case c : {Case{"a box held floating", false, false},
                         Case{"a crate carried in the hands", true, true}}) {
        SCOPED_TRACE(c.held);
        camera->inputChangeCameraView();
        ASSERT_TRUE(camera->isFirstPersonActive());
        EXPECT_TRUE(grab->aiming) << "the grab does not aim with the first-person view";
        SceneObject& thing = object(c.held);
        thing.transform().setPosition(player->transform().position() + Vector3(0, 1.5f, 1.5f));
        thing.addComponent<engine::BoxCollider>(Vector3(0.4f, 0.4f, 0.4f));
        // Without gravity the object stays where it was placed, 1.5 up and 1.5 ahead along +z,
        // during the frame before the grab.
        thing.addComponent<engine::Rigidbody>().setUseGravity(false);
        // This component is what sets the cases apart: with it the object counts as carried in the
        // hands, without it the object is held floating.
        if (c.carriedInTheHands)
            thing.addComponent<grabPhysicalObjectSystem>().IKSystemEnabled = false;
        step(1);
        ASSERT_TRUE(grab->grabThisObject(&thing));
        // The kind of hold is confirmed first, so that the result after the view change can be put
        // down to it.
        ASSERT_EQ(grab->isCarryingPhysicalObject(), c.carriedInTheHands);
        step(20);
        camera->inputChangeCameraView();
        ASSERT_FALSE(camera->isFirstPersonActive());
        // The box must be gone from the grab, so the comparison is false as expected; the crate
        // must still be the held object, so it is true.
        EXPECT_EQ(grab->getGrabbedObject() == &thing, c.keptInThirdPerson);
        EXPECT_FALSE(grab->aiming);
        // Only the crate is still held at this point, and it is dropped so the grab ends empty.
        if (grab->isGrabbedObject()) grab->checkIfDropObject();
        step(5);
    }
}

}  // namespace
