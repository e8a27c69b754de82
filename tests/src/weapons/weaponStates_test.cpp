// The held weapon's small states: the animator settings it hands the character while drawn in
// third person (never from the left weapon of a pair), the first-person arms and the dual
// hands, the minor states a movement clears, and the end of an explicit pause when the weapon
// stops being current.
#include <gtest/gtest.h>

#include "src/character/body/upperBodyRotationSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class WeaponStates : public WeaponScene {};

TEST_F(WeaponStates, ADrawnWeaponHandsTheCharacterItsAnimatorSettings) {
    build();
    pistol->setNewAnimatorWeaponID = true;
    pistol->newAnimatorWeaponID = 4;
    pistol->setNewAnimatorCrouchID = true;
    pistol->newAnimatorCrouchID = 2;
    pistol->useNewMaxAngleDifference = true;
    pistol->horizontalMaxAngleDifference = 45;
    weapons->originalHorizontalMaxAngleDifference = 80;
    pistol->quickDrawWeaponThirdPerson();
    EXPECT_EQ(weapons->currentWeaponID, 4);
    EXPECT_TRUE(weapons->usingNewWeaponID);
    EXPECT_EQ(weapons->currentCrouchID, 2);
    EXPECT_EQ(weapons->horizontalMaxAngleDifference, 45);
    EXPECT_TRUE(weapons->ignoreCrouchWhileWeaponActive);
    pistol->quickKeepWeaponThirdPerson();
    EXPECT_EQ(weapons->currentWeaponID, 0);
    EXPECT_FALSE(weapons->usingNewWeaponID);
    EXPECT_EQ(weapons->currentCrouchID, 0);
    EXPECT_EQ(weapons->horizontalMaxAngleDifference, 80);

    // The left weapon of a pair leaves the settings alone.
    pistol->usingDualWeapon = true;
    pistol->usingRightHandDualWeapon = false;
    pistol->carrying = true;
    pistol->checkIfSetNewAnimatorWeaponID();
    EXPECT_EQ(weapons->currentWeaponID, 0);
    pistol->usingDualWeapon = false;
}

TEST_F(WeaponStates, TheArmsOrTheDualHandOfTheWeaponsSideShow) {
    build();
    engine::SceneObject& arms = object("Arms");
    engine::SceneObject& rightHand = object("Right Hand");
    engine::SceneObject& leftHand = object("Left Hand");
    pistol->firstPersonArms = &arms;
    pistol->firstPersonWeaponInfo.rightHandDualWeaopnInfo.firstPersonHandMesh = &rightHand;
    pistol->firstPersonWeaponInfo.leftHandDualWeaponInfo.firstPersonHandMesh = &leftHand;
    pistol->enableOrDisableFirstPersonArms(true);
    EXPECT_TRUE(arms.activeSelf());
    EXPECT_FALSE(rightHand.activeSelf() || leftHand.activeSelf());
    pistol->usingDualWeapon = true;
    pistol->usingRightHandDualWeapon = false;
    pistol->enableOrDisableFirstPersonArms(true);
    EXPECT_FALSE(arms.activeSelf());
    EXPECT_TRUE(leftHand.activeSelf());
    EXPECT_FALSE(rightHand.activeSelf());
    pistol->usingDualWeapon = false;
}

TEST_F(WeaponStates, MinorStatesClearAndLeavingTheCurrentStateEndsAPause) {
    build();
    pistol->surfaceDetected = pistol->weaponInRunPosition = pistol->meleeAtacking = true;
    pistol->setCursorHiddenState(true);
    pistol->disableOtherWeaponsStates();
    EXPECT_FALSE(pistol->surfaceDetected || pistol->weaponInRunPosition || pistol->meleeAtacking ||
                 pistol->isCursorHidden());
    pistol->setIKPausedOnHandsActiveState(true);
    pistol->setCurrentWeaponState(false);
    EXPECT_FALSE(pistol->IKPausedOnHandsActive);
    pistolGun->weaponSettings.autoShootOnTag = true;
    EXPECT_TRUE(pistol->canWeaponAutoShootOnTag());
    EXPECT_FALSE(pistol->canWeaponAvoidShootAtTag());
}

TEST_F(WeaponStates, PosesThatTurnAboutTheRotationPointHangFromItsHolder) {
    engine::Transform* holder = nullptr;
    engine::Vector3 walkLocal, keepLocal;
    build([&](playerWeaponSystem&, playerWeaponSystem&) {
        IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
        third.useWeaponRotationPoint = true;
        holder = &object("Rotation Holder", pistol->transform().parent()).transform();
        holder->setLocalPosition({0.4f, 0.2f, 0.1f});
        third.weaponRotationPointHolder = holder;
        walkLocal = third.walkPosition->localPosition();
        keepLocal = third.keepPosition->localPosition();
    });
    const IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    // The holder takes the weapon's own pose; the walk pose hangs from it with its local pose.
    EXPECT_LT(engine::Vector3::distance(holder->position(), pistol->transform().position()), 1e-4f);
    EXPECT_EQ(third.walkPosition->parent(), holder);
    EXPECT_EQ(third.aimPosition->parent(), holder);
    EXPECT_LT(engine::Vector3::distance(third.walkPosition->localPosition(), walkLocal), 1e-5f);
    // The keep pose is not one of them.
    EXPECT_NE(third.keepPosition->parent(), holder);
    EXPECT_EQ(third.keepPosition->localPosition(), keepLocal);
}

// The first frame copies the view records' run switches to the weapon and picks the head look
// target of the rotation point when the poses turn about it.
TEST_F(WeaponStates, TheFirstFrameTakesTheRunSwitchesAndHeadLookTargetFromTheRecords) {
    engine::Transform* pointLook = nullptr;
    build([&](playerWeaponSystem&, playerWeaponSystem&) {
        IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
        third.useRunPosition = true;
        third.useNewFovOnRun = true;
        pistol->firstPersonWeaponInfo.useRunPosition = true;
        third.useWeaponRotationPoint = true;
        third.weaponRotationPointHolder =
            &object("Rotation Holder", pistol->transform().parent()).transform();
        pointLook = &object("Point Look", pistol->transform().parent()).transform();
        third.weaponRotationPointHeadLookTarget = pointLook;
        pistol->headLookTarget = &object("Head Look", pistol->transform().parent()).transform();
    });
    EXPECT_TRUE(pistol->componentsInitialized);
    EXPECT_TRUE(pistol->useRunPositionThirdPerson && pistol->useRunPositionFirstPerson);
    EXPECT_FALSE(pistol->useRunPositionFBA);
    EXPECT_TRUE(pistol->useNewFovOnRunThirdPerson);
    EXPECT_FALSE(pistol->useNewFovOnRunFirstPerson);
    EXPECT_TRUE(pistol->usingWeaponRotationPoint);
    EXPECT_EQ(pistol->currentHeadLookTarget.get(), pointLook);
    // A second run changes nothing.
    pistol->thirdPersonWeaponInfo.useRunPosition = false;
    pistol->initializeComponents();
    EXPECT_TRUE(pistol->useRunPositionThirdPerson);
}

// A weapon's own turn limits reach the upper body, which turns toward the aim within them, and
// holstering gives the body back its authored limits.
TEST_F(WeaponStates, AWeaponsTurnLimitsReachTheUpperBody) {
    build();
    auto& body = hero->addComponent<upperBodyRotationSystem>();
    step(1);
    body.originalHorizontalMaxAngleDifference = 70;
    body.originalVerticalMaxAngleDifference = 60;
    pistol->useNewMaxAngleDifference = true;
    pistol->horizontalMaxAngleDifference = 45;
    pistol->verticalMaxAngleDifference = 30;
    pistol->quickDrawWeaponThirdPerson();
    EXPECT_EQ(body.horizontalMaxAngleDifference, 45);
    EXPECT_EQ(body.verticalMaxAngleDifference, 30);
    pistol->quickKeepWeaponThirdPerson();
    EXPECT_EQ(body.horizontalMaxAngleDifference, 70);
    EXPECT_EQ(body.verticalMaxAngleDifference, 60);
}

}  // namespace
