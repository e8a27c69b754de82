// Free climbing: the grab distances from the ground and the air, the grab's action ids, the
// lean limits, holding on and moving over the surface, letting go where the wall ends, a ceiling
// that blocks climbing up, round an outer corner, and jumping off.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

class FreeClimb : public MotorScene {
  protected:
    freeClimbSystem* climb = nullptr;
    engine::SceneObject* wall = nullptr;
    static constexpr int wallLayer = 9;

    // A wall 4 m wide, `height` tall and 1 m thick whose face toward the character is at z.
    engine::SceneObject& addWall(float z, float height, float x = 0) {
        auto& w = object("Wall");
        w.addComponent<engine::BoxCollider>(Vector3(4, height, 1));
        w.transform().setPosition({x, height / 2, z + 0.5f});
        w.setLayer(wallLayer);
        return w;
    }
    void build(float wallDistance, float height = 8, Vector3 start = {0, 0, 0}) {
        addFloor();
        wall = &addWall(wallDistance, height);
        addCharacter(start, true);
        climb = &character->addComponent<freeClimbSystem>();
        climb->mainPlayerController = motor;
        climb->mainAnimator = character->getComponent<engine::Animator>();
        climb->raycastLayermask.value = 1 << wallLayer;
        step(3);
        motor->lastTimeActionActive = -10;
    }
    void input(Vector2 axis) {
        motor->unroutedMovementAxis = motor->unroutedRawMovementAxis = axis;
    }
    int actionID() { return character->getComponent<engine::Animator>()->getInteger("Action ID"); }
};

TEST_F(FreeClimb, GrabReachFromTheGroundAndFromTheAir) {
    build(0.85f);
    climb->setCheckIfDetectClimbActiveState(true);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), climb);
    ASSERT_TRUE(motor->isPlayerOnGround());
    climb->inputGrabSurface();
    EXPECT_FALSE(climb->climbActive);  // 0.85 m: beyond the 0.8 m ground limit
    motor->setPlayerOnGroundState(false);
    climb->inputGrabSurface();
    EXPECT_TRUE(climb->climbActive);  // within the 1 m air limit
    EXPECT_EQ(actionID(), 5654232);
}

TEST_F(FreeClimb, GrabFromTheGroundUsesItsActionIdAndWaitsAfterAnAction) {
    build(0.5f);
    climb->setCheckIfDetectClimbActiveState(true);
    motor->lastTimeActionActive = engine::Time::time();
    climb->inputGrabSurface();
    EXPECT_FALSE(climb->climbActive);
    step(40);
    climb->inputGrabSurface();
    ASSERT_TRUE(climb->climbActive);
    EXPECT_EQ(actionID(), 5654233);
    step(30);
    EXPECT_EQ(actionID(), 0);  // reset after 0.3 s
}

TEST_F(FreeClimb, ASurfaceLeaningTooFarIsRefused) {
    build(0.5f);
    wall->transform().setRotation(Quaternion::euler(60, 0, 0));
    step();
    climb->setCheckIfDetectClimbActiveState(true);
    EXPECT_FALSE(climb->checkIfCanActivateClimbState());
    wall->transform().setRotation(Quaternion::euler(-60, 0, 0));
    step();
    EXPECT_FALSE(climb->checkIfCanActivateClimbState());
    wall->transform().setRotation(Quaternion::identity());
    step();
    EXPECT_TRUE(climb->checkIfCanActivateClimbState());
}

TEST_F(FreeClimb, HoldsOnClimbsUpAndLetsGoWhereTheWallEnds) {
    build(0.5f, 4);
    climb->setCheckIfDetectClimbActiveState(true);
    climb->inputGrabSurface();
    ASSERT_TRUE(climb->climbActive);
    step(40);  // the grab settles; input is ignored for half a second
    const Vector3 held = character->transform().position();
    EXPECT_GT(held.z, 0.15f);  // against the face at 0.5 m, the capsule's radius between
    step(30);
    EXPECT_NEAR(character->transform().position().y, held.y, 0.05f);  // no sliding down
    input({0, 1});
    step(30);
    EXPECT_GT(character->transform().position().y, held.y + 1.0f);
    input({0, 0});
    const float stopped = character->transform().position().y;
    step(10);
    EXPECT_NEAR(character->transform().position().y, stopped, 0.05f);  // releasing stops at once
    input({0, 1});
    step(120);  // past the top: no surface in front for 0.3 s
    EXPECT_FALSE(climb->climbActive);
    EXPECT_TRUE(climb->checkIfDetectClimbActive);  // not started by input: the check stays
}

// At the top of a vertical wall with a flat top the climb-over action's holder is placed at the
// edge, facing the wall, switched on and announced with the character.
TEST_F(FreeClimb, AtTheTopEdgeTheClimbOverTakesOver) {
    build(0.5f, 4);
    engine::SceneObject& holder = object("Climb Over Action");
    holder.setActive(false);
    climb->climbSurfaceActionSystemTransform = &holder.transform();
    engine::SceneObject* announced = nullptr;
    climb->eventToActivateClimbSurfaceActionSystem.addListener(
        [&](engine::SceneObject* who) { announced = who; });
    climb->setCheckIfDetectClimbActiveState(true);
    climb->inputGrabSurface();
    ASSERT_TRUE(climb->climbActive);
    step(40);
    input({0, 1});
    int frames = 0;
    while (climb->climbActive && frames < 300) step(1), frames++;
    EXPECT_FALSE(climb->climbActive);
    ASSERT_EQ(announced, character);
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_NEAR(holder.transform().position().y, 4, 0.06f);
    EXPECT_NEAR(holder.transform().position().z, 0.5f, 0.01f);
    EXPECT_NEAR(holder.transform().forward().z, 1, 1e-3f);
}

// A top sloping more than the tolerance is not climbed over.
TEST_F(FreeClimb, ATooSteepTopIsNotClimbedOver) {
    build(0.5f, 4);
    wall->transform().setPosition({0, 2, 1});
    auto& roof = object("Steep Top");
    roof.addComponent<engine::BoxCollider>(Vector3(4, 0.2f, 3));
    roof.transform().setPosition({0, 4.3f, 1.6f});
    roof.transform().setRotation(engine::Quaternion::euler(-25, 0, 0));
    roof.setLayer(wallLayer);
    engine::SceneObject& holder = object("Climb Over Action");
    holder.setActive(false);
    climb->climbSurfaceActionSystemTransform = &holder.transform();
    climb->setCheckIfDetectClimbActiveState(true);
    climb->inputGrabSurface();
    ASSERT_TRUE(climb->climbActive);
    step(40);
    input({0, 1});
    step(150);
    EXPECT_FALSE(holder.activeSelf());
}

TEST_F(FreeClimb, ACeilingBlocksClimbingUpButNotDown) {
    build(0.5f);
    auto& ceiling = object("Ceiling");
    ceiling.addComponent<engine::BoxCollider>(Vector3(4, 0.2f, 3));
    ceiling.setLayer(wallLayer);
    climb->setCheckIfDetectClimbActiveState(true);
    motor->setPlayerOnGroundState(false);
    character->transform().setPosition({0, 2, 0});
    ceiling.transform().setPosition({0, 3.6f, 0});
    step();
    climb->inputGrabSurface();
    ASSERT_TRUE(climb->climbActive);
    step(40);
    const float y = character->transform().position().y;
    input({0, 1});
    step(30);
    EXPECT_NEAR(character->transform().position().y, y, 0.1f);
    input({0, -1});
    step(30);
    EXPECT_LT(character->transform().position().y, y - 0.5f);
}

TEST_F(FreeClimb, MovesRightAndRoundTheOuterCorner) {
    build(0.5f, 8, {1.2f, 1, 0});
    climb->setCheckIfDetectClimbActiveState(true);
    motor->setPlayerOnGroundState(false);
    climb->inputGrabSurface();
    ASSERT_TRUE(climb->climbActive);
    step(40);
    input({1, 0});
    step(20);
    // Round the wall's right edge at x = 2: the body now faces along -x onto the side face.
    EXPECT_GT(character->transform().position().x, 2.0f);
    EXPECT_LT(character->transform().forward().x, -0.7f);
    EXPECT_TRUE(climb->climbActive);
}

TEST_F(FreeClimb, JumpingOffAClimbStartedByInputEndsTheCheckToo) {
    build(0.5f);
    climb->activateClimbStateDirectlyOnPressInput = true;
    climb->impulseOnJump = Vector3(0, 5, -3);
    climb->inputGrabSurface();
    ASSERT_TRUE(climb->climbActive);
    EXPECT_TRUE(climb->climbStateActivatedByInput);
    step(40);
    climb->setJumpActiveForExternalForce();
    EXPECT_FALSE(climb->climbActive);
    EXPECT_FALSE(climb->checkIfDetectClimbActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), nullptr);
    step(5);
    EXPECT_GT(body->velocity().y, 1.0f);
}

}  // namespace
