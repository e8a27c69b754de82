// The demo player's body carries the humanoid bone map, so the IK hub's goals move its drawn
// limbs: a hand on a carried object reaches it, and lets go when the object is dropped.
#include <gtest/gtest.h>

#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/body/IKSystem.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/support/sceneFixture.h"

using engine::HumanBodyBones;
using engine::Vector3;

class PlayerBoneMap : public testing_support::SceneFixture {};

TEST_F(PlayerBoneMap, AHandGoalMovesThePlayersDrawnArm) {
    engine::SceneObject& floor = object("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
    engine::SceneObject& player = engine::instantiate(
        content::createPlayerTemplate(), Vector3(0, 0.02f, 0), engine::Quaternion::identity());
    player.getComponent<playerInputManager>()->manualControlActive = true;
    auto& ik = player.addComponent<IKSystem>();
    auto* anim = player.getComponent<engine::Animator>();
    ASSERT_TRUE(anim->isHuman());
    Transform* hand = anim->getBoneTransform(HumanBodyBones::RightHand);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->name(), "RightHand");
    step(10);
    const Vector3 rest = hand->position();

    // A point in front of the chest, within the arm's reach.
    engine::SceneObject& grip = object("Grip", &player.transform());
    grip.transform().setLocalPosition({0.25f, 1.2f, 0.35f});
    IKSystem::handInfo right;
    right.handTransform = &grip.transform();
    right.useElbow = true;
    engine::SceneObject& elbow = object("Elbow Hint", &player.transform());
    elbow.transform().setLocalPosition({0.5f, 1.0f, -0.2f});
    right.elbowTransform = &elbow.transform();
    ik.setGrabedObjectState(true, true, {right});
    step(2);
    EXPECT_LT(Vector3::distance(hand->position(), grip.transform().position()), 0.01f);
    EXPECT_GT(Vector3::distance(rest, grip.transform().position()), 0.2f);

    ik.setGrabedObjectState(false, false, {});
    step(2);
    EXPECT_GT(Vector3::distance(hand->position(), grip.transform().position()), 0.1f)
        << "the animated pose again";
}

// A seated driver's head turns along the vehicle's look direction, found through the bone map on
// the first frame and turned from the next one.
TEST_F(PlayerBoneMap, TheDriversHeadTurnsAlongTheLookDirection) {
    engine::SceneObject& floor = object("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
    engine::SceneObject& player = engine::instantiate(
        content::createPlayerTemplate(), Vector3(0, 0.02f, 0), engine::Quaternion::identity());
    player.getComponent<playerInputManager>()->manualControlActive = true;
    auto& ik = player.addComponent<IKSystem>();
    Transform* head =
        player.getComponent<engine::Animator>()->getBoneTransform(HumanBodyBones::Head);
    ASSERT_NE(head, nullptr);
    step(5);
    engine::SceneObject& look = object("Look Direction", &player.transform());
    look.transform().setLocalRotation(engine::Quaternion::euler(0, 40, 0));
    const float before = Vector3::angle(head->forward(), look.transform().forward());
    EXPECT_GT(before, 30);

    IKDrivingSystem::IKDrivingInformation seat;
    seat.adjustPassengerPositionActive = false;
    seat.useHeadLookDirection = true;
    seat.headLookDirection = &look.transform();
    ik.setDrivingState(true, &seat);
    step();
    EXPECT_TRUE(ik.playerHeadLocated);
    step();
    EXPECT_LT(Vector3::angle(head->forward(), look.transform().forward()), 10);
}
