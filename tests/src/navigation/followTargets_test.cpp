// What is followed and how: the speed by target kind, presses on vehicles, and targets that
// become unreachable or lie off the mesh.
#include "engine/physics/rigidbody.h"
#include "engine/render/lineRenderer.h"
#include "src/combat/health/healthManagement.h"
#include "src/input/navigation/pointAndClickElement.h"
#include "tests/src/navigation/navScene.h"

using namespace nav_scene;

namespace {

// Not part of the layers addPlayer lets a press hit, so a test that presses a vehicle has to add
// it to the mask.
constexpr int vehicleLayer = 11;

// A vehicle's damage receiver: it reports its object as a vehicle.
class vehicleReceiver : public healthManagement {
  public:
    bool isVehicle() override { return true; }
    SceneObject* getVehicle() override { return &sceneObject(); }
};

// The tests press by handing the scheme a point above the thing meant, then step frames and read
// the state it reached. The floor is baked before a test begins, so a box added later is missing
// from the mesh until the test bakes again.
class FollowTargets : public NavScene {
  protected:
    void SetUp() override {
        addFloor();
        bake();
    }
};

TEST_F(FollowTargets, AFriendIsApproachedSlowerWhenCloseWhileGroundIsFollowedAtFullSpeed) {
    addPlayer({-5, 0, 0});
    // Added after the bake, so the mesh runs on unbroken beneath the friend and a path can lead
    // right up to it.
    SceneObject& friendObject = box("Friend", {5, 1, 0}, {0.6f, 2, 0.6f}, elementLayer);
    friendObject.addComponent<pointAndClickElement>().elementType =
        pointAndClickElement::typeOfObject::friend_;
    nav->setCharacterStates(true, true, false, false);
    nav->checkRaycastPositionWithVector3({5, 3, 0});
    ASSERT_TRUE(nav->targetIsFriendly);
    EXPECT_FALSE(nav->isCharacterAttacking());
    EXPECT_FALSE(nav->isCharacterFollowing());
    step(2);
    ASSERT_TRUE(nav->followingTarget);
    // The speed towards a friend is the distance left divided by 20: 10 metres away gives 0.5, and
    // it falls further on the way.
    EXPECT_NEAR(nav->navSpeed, nav->currentDistanceToTarget / 20, 1e-4f);
    EXPECT_NEAR(nav->navSpeed, 0.5f, 0.02f);

    // At half a metre the friend's rule would give 0.5 / 20 = 0.025. Ground must give the full 1
    // however near it is.
    nav->checkRaycastPositionWithVector3({-4.5f, 1, 0});  // ground half a metre away
    step(2);
    EXPECT_TRUE(nav->targetIsSurface);
    EXPECT_FLOAT_EQ(nav->navSpeed, 1);
}

TEST_F(FollowTargets, APressOnAVehicleWalksToAPointOnItKeepingTheTargetKind) {
    addPlayer({-5, 0, 0});
    nav->layerToPress = nav->layerToPress | (1 << vehicleLayer);
    // Centre height 0.75 plus half of 1.5 puts the roof at y = 1.5, and the press at x = 3, z = 1
    // falls within it. The point to reach is therefore at y = 1.6.
    SceneObject& car = box("Car", {3, 0.75f, 0}, {2, 1.5f, 4}, vehicleLayer);
    car.addComponent<engine::Rigidbody>().setIsKinematic(true);
    car.addComponent<vehicleReceiver>();
    nav->checkRaycastPositionWithVector3({0, 1, 0});  // ground first: a surface target
    ASSERT_TRUE(nav->targetIsSurface);
    nav->checkRaycastPositionWithVector3({3, 4, 1});
    EXPECT_EQ(nav->currentObjectPressed.get(), &car);
    EXPECT_NEAR(nav->positionToReach.y, 1.5f + 0.1f, 1e-3f);  // its top, raised along its normal
    EXPECT_TRUE(nav->targetIsSurface);
}

TEST_F(FollowTargets, ATargetThatBecomesUnreachableStopsThePlayerAndTurnsTheLineRed) {
    // The island spans x 27 to 33 while the floor ends at 10, and no link joins them. The second
    // bake gives it a mesh of its own, so the target is on the mesh but out of reach.
    box("Island", {30, -0.5f, 0}, {6, 1, 6});
    bake();
    addPlayer({-5, 0, 0});
    nav->checkRaycastPositionWithVector3({5, 1, 0});
    step(40);
    ASSERT_TRUE(nav->followingTarget);
    // Moves the target itself without a new press, so the scheme has to notice the change by
    // planning again.
    nav->targetToReach->setPosition({30, 0, 0});
    step(3);
    EXPECT_EQ(nav->currentNavMeshPathStatus, 2);
    EXPECT_EQ(nav->lineRenderer->startColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(nav->getCurrentMovementDirection(), Vector3::zero());
    // The direction drops to zero at once, but the body needs time to lose its speed. The resting
    // place is taken only after these frames.
    step(40);
    const Vector3 stopped = position();
    step(30);
    EXPECT_LT(across(position(), stopped), 0.05f);
}

TEST_F(FollowTargets, APartialPathIsWalkedUntilTwoMetresFromItsEndAndThenThePlayerStands) {
    addPlayer({-5, 0, 0});
    nav->checkRaycastPositionWithVector3({5, 1, 0});
    step(5);
    // Here the path comes out partial, status 1 with a yellow line, unlike the island's status 2
    // with a red one. It ends near the floor's edge, beyond x = 9.
    nav->targetToReach->setPosition({16, 0, 0});  // beyond the floor's edge at x = 10
    step(3);
    EXPECT_EQ(nav->currentNavMeshPathStatus, 1);
    EXPECT_EQ(nav->lineRenderer->startColor, engine::Color(1, 0.92156863f, 0.015686275f, 1));
    ASSERT_FALSE(nav->pathCorners.empty());
    // Copied, since the corners may be planned anew while the player walks.
    const Vector3 end = nav->pathCorners.back();
    EXPECT_GT(end.x, 9);
    ASSERT_TRUE(
        runUntil([&] { return nav->getCurrentMovementDirection() == Vector3::zero(); }, 20));
    // Lets the player come to rest before the gap is measured. For an end at x = 9.7 he would
    // stand near 7.7.
    step(60);
    EXPECT_NEAR(Vector3::distance(position(), end), 2, 0.5f);
    EXPECT_LT(position().x, end.x - 1);
}

}  // namespace
