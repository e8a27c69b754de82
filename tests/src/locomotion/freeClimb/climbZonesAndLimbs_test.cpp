// Climb zones and the limbs on the surface: a zone switches the climb check on and grabs only in
// the air when told to, and a held-still climber's limbs fade onto the surface and off it.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/freeClimb/freeClimbSystemIK.h"
#include "src/locomotion/freeClimb/freeClimbZoneSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector3;

class ClimbZone : public MotorScene {
  protected:
    freeClimbSystem* climb = nullptr;
    freeClimbZoneSystem* zone = nullptr;
    static constexpr int wallLayer = 9;

    void build(float height) {
        addFloor();
        auto& wall = object("Wall");
        wall.addComponent<engine::BoxCollider>(Vector3(4, 8, 1));
        wall.transform().setPosition({0, 4, 1});
        wall.setLayer(wallLayer);
        addCharacter({0, height, 0}, true);
        character->setTag("Player");
        climb = &character->addComponent<freeClimbSystem>();
        climb->mainPlayerController = motor;
        climb->mainAnimator = character->getComponent<engine::Animator>();
        climb->raycastLayermask.value = 1 << wallLayer;
        auto& registry = character->addComponent<playerComponentsManager>();
        registry.freeClimbSystemBehavior = climb;
        zone = &object("Climb Zone").addComponent<freeClimbZoneSystem>();
        zone->tagToCheck = "Player";
        zone->activateClimbStateAutomaticallyOnEnter = true;
        zone->climbAutomaticallyOnlyIfPlayerOnAir = true;
        zone->stopClimbOnTriggerExit = true;
        step(3);
        motor->lastTimeActionActive = -10;
    }
    void touch(bool isEnter) {
        zone->checkTriggerInfo(*character->getComponent<engine::Collider>(), isEnter);
    }
};

TEST_F(ClimbZone, WalkingInOnlySwitchesTheCheckOn) {
    build(0);
    ASSERT_TRUE(motor->isPlayerOnGround());
    touch(true);
    EXPECT_TRUE(climb->checkIfDetectClimbActive);
    EXPECT_FALSE(climb->climbActive);
    touch(false);
    EXPECT_FALSE(climb->checkIfDetectClimbActive);
}

TEST_F(ClimbZone, JumpingInAlsoGrabs) {
    build(0);
    motor->setPlayerOnGroundState(false);
    touch(true);
    EXPECT_TRUE(climb->climbActive);
}

// A surface marked never to be grabbed is refused even inside an active zone.
TEST_F(ClimbZone, ASurfaceMarkedToIgnoreIsNotGrabbed) {
    build(0);
    auto& marker = engine::SceneObject::find("Wall")->addComponent<freeClimbZoneSystem>();
    marker.ignoreSurfaceToClimbEnabled = true;
    motor->setPlayerOnGroundState(false);
    touch(true);
    EXPECT_TRUE(climb->checkIfDetectClimbActive);
    EXPECT_FALSE(climb->climbActive);
}

TEST_F(ClimbZone, AHeldStillClimbersLimbsFadeOntoTheSurfaceAndOff) {
    build(0);
    auto& limbs = character->addComponent<freeClimbSystemIK>();
    limbs.mainFreeClimbSystem = climb;
    limbs.mainAnimator = character->getComponent<engine::Animator>();
    limbs.layerMask = 1 << wallLayer;
    freeClimbSystemIK::bodyPartIKInfo hand;
    hand.Name = "Right Hand";
    hand.IKGoal = engine::AvatarIKGoal::RightHand;
    hand.IKGoalTransform = &object("Hand", &character->transform()).transform();
    hand.IKGoalTransform->setLocalPosition({0.2f, 1.5f, 0.3f});  // 0.2 m short of the wall
    limbs.bodyPartIKInfoList.push_back(hand);
    limbs.updateOnAnimatorIKState();  // not yet activated: nothing is processed
    EXPECT_EQ(limbs.bodyPartIKInfoList[0].IKWeight, 0);
    limbs.setActiveState(true);
    climb->climbActive = true;
    climb->moving = false;
    for (int i = 0; i < 10; i++) limbs.updateOnAnimatorIKState();
    const auto& placed = limbs.bodyPartIKInfoList[0];
    EXPECT_GT(placed.IKWeight, 0.85f);  // 0.2 of the rest per step
    EXPECT_NEAR(placed.newBodyPartPosition.z, 0.5f - 0.1f, 1e-3f);
    climb->moving = true;
    for (int i = 0; i < 10; i++) limbs.updateOnAnimatorIKState();
    EXPECT_LT(placed.IKWeight, 0.85f * 0.9f);  // 0.04 of the rest per step
    EXPECT_GT(placed.IKWeight, 0.5f);
}

}  // namespace
