// Free climbing with the contact sphere: the grab first fits the body onto the wall with input
// blocked, then the sphere climbs under the input and the body follows it; contacts are sorted
// into ground, steep and climbable; losing the wall for 1.2 s walks off, lands or falls.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/collision.h"
#include "engine/physics/sphereCollider.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/ledges/climbDetectionCollisionSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

class ClimbSphere : public MotorScene {
  protected:
    freeClimbSystem* climb = nullptr;
    climbDetectionCollisionSystem* sphere = nullptr;
    engine::SceneObject* wall = nullptr;
    static constexpr int wallLayer = 9;

    // A wall 4 m wide, `height` tall and 1 m thick whose face toward the character is at z 0.5;
    // the character stands `start` in front of it with its contact sphere.
    void build(float height = 8, Vector3 start = {0, 0, 0}) {
        addFloor();
        wall = &object("Wall");
        wall->addComponent<engine::BoxCollider>(Vector3(4, height, 1));
        wall->transform().setPosition({0, height / 2, 1});
        wall->setLayer(wallLayer);
        addCharacter(start, true);
        climb = &character->addComponent<freeClimbSystem>();
        climb->mainPlayerController = motor;
        climb->mainAnimator = character->getComponent<engine::Animator>();
        climb->raycastLayermask.value = 1 << wallLayer | 1;  // walls and the floor
        climb->useRaycastDetectionToClimb = false;

        engine::SceneObject& ball = object("Climb Sphere");
        auto& ballBody = ball.addComponent<engine::Rigidbody>();
        ballBody.setUseGravity(false);
        ballBody.setFreezeRotation(true);
        ballBody.setIsKinematic(true);
        auto& ballCollider = ball.addComponent<engine::SphereCollider>(0.4f);
        ballCollider.setEnabled(false);
        sphere = &ball.addComponent<climbDetectionCollisionSystem>();
        sphere->mainFreeClimbSystem = climb;
        sphere->mainRigidbody = &ballBody;
        sphere->mainCollider = &ballCollider;
        sphere->mainPlayerCollider = character->getComponent<engine::CapsuleCollider>();
        sphere->climbMask.value = 1 << wallLayer;
        climb->mainClimbDetectionCollisionSystem = sphere;
        step(3);
        motor->lastTimeActionActive = -10;
    }
    void grab() {
        motor->setPlayerOnGroundState(false);
        climb->setCheckIfDetectClimbActiveState(true);
        climb->inputGrabSurface();
    }
    void input(Vector2 axis) {
        motor->unroutedMovementAxis = motor->unroutedRawMovementAxis = axis;
    }
    Vector3 position() { return character->transform().position(); }
    // Holds on until the wall has been gone more than 1.2 s; then whether the character stands.
    bool landsAfterLosingTheWall(float startHeight) {
        build(8, {0, startHeight, -0.4f});
        grab();
        EXPECT_TRUE(climb->climbActive);
        step(90);
        EXPECT_FALSE(climb->adjustingPlayerToSurfaceCollisionDetection);
        wall->setActive(false);
        int frames = 0;
        while (climb->climbActive && frames < 120) step(), frames++;
        EXPECT_GE(frames, 72);
        EXPECT_LE(frames, 80);
        return motor->isPlayerOnGround();
    }
};

// The body is carried onto the wall at 4 m/s with input ignored until it is there and a second
// has passed; then the sphere climbs under the stick and the body follows it up.
TEST_F(ClimbSphere, TheGrabFitsTheBodyThenTheSphereLeadsTheClimb) {
    build(8, {0, 0.5f, -0.4f});
    grab();
    ASSERT_TRUE(climb->climbActive);
    EXPECT_TRUE(climb->adjustingPlayerToSurfaceCollisionDetection);
    EXPECT_TRUE(sphere->climbDetectionActive);
    EXPECT_TRUE(character->getComponent<engine::CapsuleCollider>()->isTrigger());
    input({0, 1});
    step(3);
    // Hit at 1.5 m on the face at 0.5: the target is 0.3 m out and one metre down.
    EXPECT_NEAR(climb->positionToAdjustPlayerToSurfaceCollision.z, 0.2f, 1e-3f);
    const Vector3 target = climb->positionToAdjustPlayerToSurfaceCollision;
    EXPECT_NEAR(target.y, 0.5f, 0.05f);
    step(45);  // 0.8 s: at the target, but not a second yet
    EXPECT_NEAR(position().z, 0.2f, 0.01f);
    EXPECT_TRUE(climb->adjustingPlayerToSurfaceCollisionDetection);
    EXPECT_NEAR(position().y, target.y, 0.01f);  // the stick is ignored while fitting
    step(30);
    ASSERT_FALSE(climb->adjustingPlayerToSurfaceCollisionDetection);
    step(60);
    EXPECT_GE(climb->climbContactCount, 1);
    EXPECT_NEAR(climb->lastClimbNormal.z, -1, 1e-3f);
    EXPECT_GT(position().y, 2.0f);  // about 4 m/s for a second, the body trailing the sphere
    EXPECT_LT(sphere->getMainRigidbodyVelocity().y, 4.01f);
    EXPECT_TRUE(climb->climbActive);
    input({0, 0});
    climb->setCheckIfDetectClimbActiveState(false);
    EXPECT_FALSE(sphere->climbDetectionActive);
    EXPECT_FALSE(character->getComponent<engine::CapsuleCollider>()->isTrigger());
}

// Once the wall is gone for more than 1.2 s the climb ends: with ground within a metre under the
// sphere the character walks on, otherwise it falls.
TEST_F(ClimbSphere, LosingTheWallNearTheGroundWalksOn) {
    EXPECT_TRUE(landsAfterLosingTheWall(0.3f));
}

TEST_F(ClimbSphere, LosingTheWallHighUpFalls) {
    EXPECT_FALSE(landsAfterLosingTheWall(3.0f));
}

// Contacts are sorted by their angle to the character's up: a wall or an overhang up to 140
// degrees is climbable, a V-shaped crevice averaging into ground keeps the last single wall.
TEST_F(ClimbSphere, ContactsAreSortedByTheirAngleToUp) {
    build(8, {0, 3, -0.4f});  // in the air, clear of the wall: no real contacts
    grab();
    ASSERT_TRUE(sphere->climbDetectionActive);
    step();
    const auto touch = [&](std::vector<Vector3> normals) {
        engine::Collision hit;
        hit.collider = wall->getComponent<engine::BoxCollider>();
        for (Vector3 n : normals) {
            engine::ContactPoint contact;
            contact.normal = n.normalized();
            hit.contacts.push_back(contact);
        }
        sphere->EvaluateCollision(hit);
    };
    const Vector3 overhang = Quaternion::angleAxis(-120, Vector3::right()) * Vector3::up();
    touch({overhang});
    EXPECT_TRUE(sphere->climbSurfaceDetected());
    EXPECT_FALSE(sphere->isOnSteep());  // facing down: not steep, yet within the climb limit
    sphere->fixedUpdate();
    EXPECT_EQ(climb->climbContactCount, 1);

    const Vector3 left(0.8f, 0.6f, 0), right(-0.8f, 0.6f, 0);  // 53 degrees each: steep walls
    touch({left, right});
    EXPECT_EQ(sphere->climbContactCount, 2);
    EXPECT_TRUE(sphere->isOnSteep());
    sphere->fixedUpdate();
    EXPECT_NEAR(climb->contactNormal.x, right.normalized().x, 1e-4f);  // not the ground-like mean

    touch({Vector3::up()});
    EXPECT_TRUE(sphere->isOnGround());
    EXPECT_FALSE(sphere->climbSurfaceDetected());
    EXPECT_EQ(climbDetectionCollisionSystem::projectDirectionOnPlane(Vector3::up(), Vector3::up()),
              Vector3::zero());
}

}  // namespace
