// Carrying in the hands: the hands on their targets through the IK hub, the settle time before a
// carried object can be let go, the stand-in box that stops the carrier at walls, the velocity a
// dropped object keeps, and the re-placement on a view change.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjectGenericModeMountPointSystem.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;

class Carrying : public MeleeScene {
  protected:
    IKSystem* ik = nullptr;
    grabPhysicalObjectSystem* box = nullptr;
    engine::Rigidbody* boxBody = nullptr;
    engine::Transform *rightTarget = nullptr, *leftTarget = nullptr;

    void SetUp() override {
        makeHero();
        ik = &hero->addComponent<IKSystem>();
        grab->mainIKSystem = ik;
        IKSystem::handInfo left, right;
        left.IKGoal = engine::AvatarIKGoal::LeftHand;
        left.IKHint = engine::AvatarIKHint::LeftElbow;
        right.IKGoal = engine::AvatarIKGoal::RightHand;
        grab->handInfoList = {left, right};
    }

    // A 0.5 m, 4 kg box with hand targets on its sides, 1 m in front of the hero.
    void makeBox(Vector3 at = {0, 0.25f, 1}) {
        engine::SceneObject& o = object("Box");
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        boxBody = &o.addComponent<engine::Rigidbody>();
        boxBody->setMass(4);
        box = &o.addComponent<grabPhysicalObjectSystem>();
        box->colliderScale = Vector3(0.5f, 0.5f, 0.5f);
        engine::SceneObject& r = object("Right Hand Target", &o.transform());
        r.transform().setLocalPosition({0.25f, 0, 0});
        engine::SceneObject& l = object("Left Hand Target", &o.transform());
        l.transform().setLocalPosition({-0.25f, 0, 0});
        box->rightHandPosition = rightTarget = &r.transform();
        box->lefHandPosition = leftTarget = &l.transform();
    }
};

TEST_F(Carrying, TheBoxRidesTheCarryPointWithBothHandsOnItsTargets) {
    makeBox();
    engine::SceneObject& point = object("Carry Point", &hero->transform());
    point.transform().setLocalPosition({0, 1.1f, 0.6f});
    grab->placeToCarryPhysicalObjectsThirdPerson = &point.transform();
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&box->sceneObject()));

    EXPECT_TRUE(grab->isCarryingPhysicalObject());
    EXPECT_TRUE(grab->isIKSystemEnabledOnCurrentGrabbedObject());
    EXPECT_TRUE(boxBody->isKinematic());
    EXPECT_EQ(box->sceneObject().transform().parent(), &point.transform());
    EXPECT_EQ(box->getCurrentObjectParent(), &point.transform());
    EXPECT_TRUE(box->sceneObject().transform().position() == Vector3(0, 1.1f, 0.6f));
    // Each hand record got its side's target, and the IK hub holds them.
    ASSERT_EQ(ik->handInfoList.size(), 2u);
    EXPECT_TRUE(ik->objectGrabbed);
    EXPECT_TRUE(ik->IKSystemEnabledToGrab);
    EXPECT_EQ(ik->handInfoList[0].handTransform.get(), leftTarget);
    EXPECT_EQ(ik->handInfoList[1].handTransform.get(), rightTarget);
    EXPECT_TRUE(ik->handInfoList[1].useHand);

    // The hero turns: the box and the hand targets turn with him.
    hero->transform().rotate(Vector3::up(), 90, engine::Space::World);
    step(2);
    EXPECT_NEAR(box->sceneObject().transform().position().x, 0.6f, 1e-4f);
    EXPECT_NEAR(rightTarget->position().z, -0.25f, 1e-4f);

    step(20);
    grab->dropObject();
    EXPECT_FALSE(grab->isCarryingPhysicalObject());
    EXPECT_FALSE(ik->objectGrabbed);
    EXPECT_FALSE(boxBody->isKinematic());
    EXPECT_EQ(box->sceneObject().transform().parent(), nullptr);
    EXPECT_FALSE(box->isObjectGrabbed());
}

TEST_F(Carrying, ACarriedBoxCannotBeLetGoBeforeItSettlesAndItsCollisionsComeBackLater) {
    makeBox();
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&box->sceneObject()));
    auto* boxCollider = box->sceneObject().getComponent<engine::BoxCollider>();
    ASSERT_TRUE(engine::Physics::getIgnoreCollision(*grab->mainCollider, *boxCollider));
    step(6);  // 0.1 s
    grab->inputGrabObject();
    EXPECT_TRUE(grab->isGrabbedObject());
    EXPECT_FALSE(grab->checkIfObjectCanBePlaced(&box->sceneObject()));
    step(9);  // past 0.2 s
    EXPECT_TRUE(grab->checkIfObjectCanBePlaced(&box->sceneObject()));
    grab->inputGrabObject();
    EXPECT_FALSE(grab->isGrabbedObject());
    // The dropped box passes through its carrier for half a second more.
    step(27);
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(*grab->mainCollider, *boxCollider));
    step(6);
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(*grab->mainCollider, *boxCollider));
}

TEST_F(Carrying, TheStandInBoxStopsTheCarrierAtAWallSoTheBoxNeverEntersIt) {
    // The hero walks as a free body (no gravity) toward a wall whose near face is at z 3.
    auto* heroBody = hero->getComponent<engine::Rigidbody>();
    heroBody->setIsKinematic(false);
    heroBody->setUseGravity(false);
    heroBody->setFreezeRotation(true);
    hero->transform().setPosition({0, 0.1f, 0});
    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 1.5f, 3.1f});
    wall.addComponent<engine::BoxCollider>(Vector3(4, 3, 0.2f));
    makeBox({0, 0.35f, 0.9f});
    box->colliderOffset = Vector3::zero();
    engine::SceneObject& point = object("Carry Point", &hero->transform());
    point.transform().setLocalPosition({0, 1.0f, 0.7f});
    grab->placeToCarryPhysicalObjectsThirdPerson = &point.transform();
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&box->sceneObject()));
    // The stand-in box switches on 0.6 s after the grab.
    step(30);
    EXPECT_FALSE(grab->grabbedObjectClonnedCollider->enabled());
    step(10);
    EXPECT_TRUE(grab->grabbedObjectClonnedCollider->enabled());
    for (int i = 0; i < 150; ++i) {
        heroBody->setVelocity({0, 0, 2});
        step(1);
    }
    const float boxFront = box->sceneObject().transform().position().z + 0.25f;
    EXPECT_LT(boxFront, 3.0f + 0.05f);
    EXPECT_GT(boxFront, 2.7f);  // it did reach the wall
    EXPECT_LT(hero->transform().position().z, 3.0f - 0.7f);

    // Dropped, the box is free again and the stand-in is gone.
    grab->dropObject();
    EXPECT_FALSE(grab->grabbedObjectClonnedCollider->enabled());
    EXPECT_FALSE(grab->grabbedObjectClonnedCollider->sceneObject().activeSelf());
}

TEST_F(Carrying, ABoxDroppedOnTheMoveKeepsTheCarrysVelocity) {
    makeBox();
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&box->sceneObject()));
    step(15);
    // The (kinematic) hero slides sideways at 3 m/s.
    for (int i = 0; i < 30; ++i) {
        hero->transform().setPosition(hero->transform().position() + Vector3(3.0f / 60, 0, 0));
        step(1);
    }
    grab->dropObject();
    step(1);
    EXPECT_NEAR(boxBody->velocity().x, 3.0f, 0.3f);
    step(40);
    EXPECT_LT(box->sceneObject().transform().position().y, 0.6f);  // it fell
}

TEST_F(Carrying, AViewChangeMovesTheBoxToTheCarryPointAndReferenceOfThatView) {
    makeBox();
    engine::SceneObject& third = object("Third Person Carry Point", &hero->transform());
    third.transform().setLocalPosition({0, 1.1f, 0.6f});
    engine::SceneObject& first = object("First Person Carry Point", &hero->transform());
    first.transform().setLocalPosition({0, 1.4f, 0.5f});
    grab->placeToCarryPhysicalObjectsThirdPerson = &third.transform();
    grab->placeToCarryPhysicalObjectsFirstPerson = &first.transform();
    engine::SceneObject& thirdRef = object("Third Person Reference");
    thirdRef.transform().setLocalPosition({0, -0.1f, 0});
    engine::SceneObject& firstRef = object("First Person Reference");
    firstRef.transform().setLocalPosition({0.2f, -0.3f, 0.1f});
    box->useReferencePositionForEveryView = true;
    box->referencePositionThirdPerson = &thirdRef.transform();
    box->referencePositionFirstPerson = &firstRef.transform();
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&box->sceneObject()));
    engine::Transform& t = box->sceneObject().transform();
    EXPECT_TRUE(t.position() == Vector3(0, 1.0f, 0.6f));

    grab->checkPhysicalObjectGrabbedPosition(true);
    EXPECT_EQ(t.parent(), &first.transform());
    EXPECT_TRUE(t.position() == Vector3(0.2f, 1.1f, 0.6f));
    EXPECT_FALSE(ik->isThirdPersonView);

    grab->checkPhysicalObjectGrabbedPosition(false);
    EXPECT_EQ(t.parent(), &third.transform());
    EXPECT_TRUE(t.position() == Vector3(0, 1.0f, 0.6f));

    // Not carrying, the call changes nothing.
    step(15);
    grab->dropObject();
    const Vector3 where = t.position();
    grab->checkPhysicalObjectGrabbedPosition(true);
    EXPECT_TRUE(t.position() == where);
}

TEST_F(Carrying, InFirstPersonTheBoxGlidesToItsPointAndTheCarrySlowsTheWalk) {
    // The controller only answers here: the view and the movement limits.
    auto& controller = hero->addComponent<playerController>();
    controller.setEnabled(false);
    controller.firstPersonActive = true;
    controller.walkSpeed = 1;
    grab->playerControllerManager = &controller;
    makeBox({0, 0.25f, 1});
    box->changeAnimationSpeed = true;
    box->animationSpeed = 0.5f;
    box->disableJumpOnGrabbedObject = true;
    box->disableRunOnGrabbedObject = true;
    engine::SceneObject& first = object("First Person Carry Point", &hero->transform());
    first.transform().setLocalPosition({0, 1.4f, 0.5f});
    grab->placeToCarryPhysicalObjectsFirstPerson = &first.transform();
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&box->sceneObject()));
    engine::Transform& t = box->sceneObject().transform();
    EXPECT_EQ(t.parent(), &first.transform());
    EXPECT_TRUE(controller.isCarryingPhysicalObject());
    EXPECT_FLOAT_EQ(controller.walkSpeed, 0.5f);
    EXPECT_TRUE(controller.jumpInputPaused);
    EXPECT_TRUE(controller.runInputPaused);
    // 1.25 m at 5 m/s: a quarter of a second, on its way after 0.1 s.
    step(6);
    const float halfway = Vector3::distance(t.position(), first.transform().position());
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, 1.2f);
    step(12);
    EXPECT_TRUE(t.position() == first.transform().position());

    grab->dropObject();
    EXPECT_FALSE(controller.isCarryingPhysicalObject());
    EXPECT_FALSE(controller.jumpInputPaused);
    EXPECT_FALSE(controller.runInputPaused);
    EXPECT_FLOAT_EQ(controller.walkSpeed, 1);
}

TEST_F(Carrying, AnObjectRefusedInThePresentViewIsNotGrabbed) {
    makeBox();
    box->checkViewToGrabObject = true;
    box->canBeGrabbedOnThirdPerson = false;
    step(1);
    EXPECT_FALSE(grab->grabThisObject(&box->sceneObject()));
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_FALSE(grab->isCarryingPhysicalObject());
    EXPECT_FALSE(box->isObjectGrabbed());
    EXPECT_FALSE(boxBody->isKinematic());
}

}  // namespace

namespace {

// A model that is not humanoid carries the box on its named mount point, posed by the reference
// given there for the box, shown at its generic scale times the mount points' multiplier while
// the stand-in box keeps the plain scale; the IK hub is not told. A mount point name it does
// not have falls back to the default point.
TEST_F(Carrying, AGenericModelCarriesOnItsMountPointAtItsOwnScale) {
    auto& controller = hero->addComponent<playerController>();
    grab->playerControllerManager = &controller;
    controller.setUsingGenericModelActiveState(true);
    auto& points = hero->addComponent<grabObjectGenericModeMountPointSystem>();
    engine::SceneObject& mouth = object("Mouth", &hero->transform());
    mouth.transform().setLocalPosition({0, 0.8f, 0.9f});
    engine::SceneObject& pose = object("Box In Mouth", &mouth.transform());
    pose.transform().setLocalPosition({0, -0.1f, 0.2f});
    engine::SceneObject& back = object("Back", &hero->transform());
    grabObjectGenericModeMountPointSystem::objectPointInfo mouthPoint;
    mouthPoint.Name = "Mouth";
    mouthPoint.objectTransform = &mouth.transform();
    mouthPoint.referencePositionInfoList = {{"Box", &pose.transform()}};
    grabObjectGenericModeMountPointSystem::objectPointInfo backPoint;
    backPoint.Name = "Back";
    backPoint.objectTransform = &back.transform();
    backPoint.usePointAsDefault = true;
    points.objectPointInfoList = {backPoint, mouthPoint};
    points.useCustomGrabbedObjectScaleMultiplier = true;
    points.customGrabbedObjectScaleMultiplier = 2;
    grab->setCurrentGrabObjectGenericModeMountPointSystem(&points);
    makeBox();
    box->canBeGrabbedOnGenericMode = true;
    box->setCustomObjectScaleOnGenericMode = true;
    box->customObjectScaleOnGenericMode = Vector3(1, 1, 1);
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&box->sceneObject()));
    engine::Transform& t = box->sceneObject().transform();
    EXPECT_EQ(t.parent(), &mouth.transform());
    EXPECT_NEAR((t.localPosition() - Vector3(0, -0.1f, 0.2f)).magnitude(), 0, 1e-5f);
    EXPECT_TRUE(t.localScale() == Vector3(2, 2, 2));
    EXPECT_TRUE(grab->grabbedObjectClonnedColliderTransform->localScale() == Vector3(1, 1, 1));
    EXPECT_FALSE(ik->objectGrabbed);
    step(20);
    grab->dropObject();
    EXPECT_TRUE(t.localScale() == Vector3(1, 1, 1));

    box->mountPointNameToCarryOnGenericMode = "Tail";
    step(40);
    ASSERT_TRUE(grab->grabThisObject(&box->sceneObject()));
    EXPECT_EQ(t.parent(), &back.transform());
    EXPECT_NEAR(t.localPosition().magnitude(), 0, 1e-5f);
}

}  // namespace
