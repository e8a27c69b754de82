// Ladders: found only in first person for the climb, the climb along the ladder's up axis, the
// reversed input when looking away, the exits at the top and the bottom, third person, and the
// jump off.
#include <gtest/gtest.h>

#include "src/character/playerComponentsManager.h"
#include "src/locomotion/ropesAndLadders/ladderSystem.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Each test calls build first, since the pointers stay null until then. It then feeds the ladder
// through touch, sets the input with climb and lets step run the frames.
class Ladder : public MotorScene {
  protected:
    playerLadderSystem* climber = nullptr;
    ladderSystem* ladder = nullptr;
    engine::SceneObject* wall = nullptr;

    // A ladder wall 3 m high whose face is 0.5 m ahead of the character (facing +z).
    void build(bool firstPerson = true) {
        addFloor();
        wall = &object("Ladder Wall");
        wall->addComponent<engine::BoxCollider>(Vector3(2, 3, 0.4f));
        // The box is 0.4 m deep around z 0.7, so it spans 0.5 to 0.9. Being 3 m high around y 1.5,
        // it ends at y 3, the height the climb has to pass.
        wall->transform().setPosition({0, 1.5f, 0.7f});
        addCharacter({0, 0, 0}, false);
        character->setTag("Player");
        motor->firstPersonActive = firstPerson;
        climber = &character->addComponent<playerLadderSystem>();
        climber->playerControllerManager = motor;
        // Every layer but the character's own, so the search for the ladder's end cannot be
        // answered by the character's own collider.
        climber->layerToCheckLadderEnd = ~(1 << characterLayer);
        climber->jumpOnFirstPersonEnabled = true;
        climber->impulseOnJump = Vector3(0, 4, -3);
        auto& registry = character->addComponent<playerComponentsManager>();
        // The ladder is handed only a collider in touch, so the character carries this registry to
        // name its climber.
        registry.mainPlayerLadderSystem = climber;
        engine::SceneObject& ladderObject = object("Ladder");
        ladderObject.transform().setPosition({0, 1.5f, 0.4f});
        ladder = &ladderObject.addComponent<ladderSystem>();
        ladder->tagToCheck = "Player";
        step(3);
    }
    void touch(bool isEnter) {
        // Calls the trigger handler directly, so a test picks the frame of contact and needs no
        // trigger volume on the ladder.
        ladder->checkTriggerInfo(*character->getComponent<engine::Collider>(), isEnter);
    }
    void climb(float vertical) {
        // Both the smoothed and the raw axis are written, and the value holds over later steps
        // until the next call.
        motor->unroutedMovementAxis = motor->unroutedRawMovementAxis = Vector2(0, vertical);
    }
};

TEST_F(Ladder, FoundInFirstPersonTheInputClimbsAndTheTopWalksOntoTheLanding) {
    build();
    touch(true);
    ASSERT_TRUE(climber->isLadderFound());
    EXPECT_TRUE(motor->isLadderFound());
    climb(1);
    step(30);
    EXPECT_GT(character->transform().position().y, 1.0f);
    // Still at z 0 after half a second of forward input: the input has become height, not a walk
    // into the wall.
    EXPECT_NEAR(character->transform().position().z, 0, 0.05f);
    step(90);
    // Above the wall the forward ray finds nothing: climbing on walks onto the top.
    EXPECT_TRUE(climber->ladderEndDetected);
    EXPECT_GT(character->transform().position().z, 0.3f);
}

TEST_F(Ladder, OnTheGroundClimbingDownStepsBack) {
    build();
    touch(true);
    climb(-1);
    step(30);
    EXPECT_TRUE(climber->ladderStartDetected);
    EXPECT_LT(character->transform().position().z, -0.5f);
}

TEST_F(Ladder, LookingAwayReversesTheInput) {
    build();
    motor->mainCameraTransform = &object("View").transform();
    climber->playerCameraTransform = motor->mainCameraTransform;
    motor->mainCameraTransform->setRotation(engine::Quaternion::lookRotation(Vector3::back()));
    touch(true);
    step(1);
    climb(-1);
    step(20);
    // The view faces -z while the character faces +z, so the direction is -1. With input -1 the
    // product is +1, and pulling back climbs.
    EXPECT_EQ(climber->movementDirection, -1);
    EXPECT_GT(character->transform().position().y, 0.3f);
}

TEST_F(Ladder, ThirdPersonOnlyRecordsAndLosingRestores) {
    build(false);
    touch(true);
    EXPECT_TRUE(climber->ladderLocated);
    EXPECT_TRUE(climber->ladderFoundThirdPerson);
    EXPECT_FALSE(climber->isLadderFound());
    EXPECT_FALSE(motor->isPauseAllPlayerDownForcesActive());
    touch(false);
    EXPECT_FALSE(climber->ladderLocated);
    EXPECT_FALSE(motor->isIgnoreExternalActionsActiveState());
}

TEST_F(Ladder, IgnoredExternalActionsRefuseTheLadder) {
    build();
    // The refusal is decided on contact, so the state has to be set before touch.
    motor->setIgnoreExternalActionsActiveState(true);
    touch(true);
    EXPECT_FALSE(climber->ladderLocated);
}

TEST_F(Ladder, JumpOffLeavesTheLadderWithTheImpulseAndTurnsRound) {
    build();
    touch(true);
    climb(1);
    step(20);
    // The input is released first, so that the backward speed checked below comes from the jump's
    // impulse of -3 along z.
    climb(0);
    climber->inputJumpFromLadder();
    EXPECT_FALSE(climber->ladderLocated);
    EXPECT_FALSE(motor->isPauseAllPlayerDownForcesActive());
    step(2);
    EXPECT_LT(body->velocity().z, -1);
    step(60);
    EXPECT_NEAR(character->transform().forward().z, -1, 0.01f);
}

}  // namespace
