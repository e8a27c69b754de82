// The IK hub's weapon hands, seat shake and body-state limbs: hands taking hold of a weapon's
// grips with their elbow hints, fading out together, the dual pair's two hands, the order
// against the power arm and the driving goals, the seat shake fading, and the floating limbs'
// bob and the centre of mass tilting with the movement input.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/support/sceneFixture.h"

using engine::AvatarIKGoal;
using engine::AvatarIKHint;
using engine::Quaternion;
using engine::Vector3;
using IKWeaponInfo = IKWeaponSystem::IKWeaponInfo;
using IKWeaponsPosition = IKWeaponSystem::IKWeaponsPosition;

class IKWeaponHands : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* character = nullptr;
    engine::Animator* anim = nullptr;
    IKSystem* ik = nullptr;

    void SetUp() override {
        character = &object("Character");
        anim = &character->addComponent<engine::Animator>();
        ik = &character->addComponent<IKSystem>();
        step(2);
    }

    Transform* point(const char* name, Vector3 at) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        return &o.transform();
    }

    // One hand on a weapon: its goal and elbow hint numbers, grip and elbow places.
    IKWeaponsPosition hand(int limb, Vector3 grip, Vector3 elbow, float speed = 3) {
        IKWeaponsPosition h;
        h.limb = h.elbowInfo.elbow = limb;
        h.position = point("Grip", grip);
        h.elbowInfo.position = point("Elbow", elbow);
        h.IKSpeed = speed;
        return h;
    }

    static void release(IKWeaponInfo& info) {
        for (IKWeaponsPosition& h : info.handsInfo) h.targetValue = h.elbowInfo.targetValue = 0;
    }

    // One pass after one frame of 1/60 s.
    void pass() {
        step();
        ik->onAnimatorIK(0);
    }
};

TEST_F(IKWeaponHands, HandsTakeTheGripsWithTheirElbowsAndFadeOutTogether) {
    IKWeaponInfo rifle;
    rifle.handsInfo = {hand(3, {0.2f, 1.2f, 0.3f}, {0.4f, 0.9f, 0}),
                       hand(2, {0.1f, 1.1f, 0.6f}, {-0.3f, 0.9f, 0.1f}, 6)};
    rifle.handsInfo[0].usedToDrawWeapon = true;
    ik->quickDrawWeaponState(&rifle);
    EXPECT_TRUE(ik->isUsingWeapons());
    EXPECT_TRUE(rifle.handsInPosition) << "both hands are on their grips";
    pass();
    EXPECT_TRUE(ik->getUsingHands());
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::RightHand), Vector3(0.2f, 1.2f, 0.3f));
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::LeftHand), Vector3(0.1f, 1.1f, 0.6f));
    EXPECT_EQ(anim->getIKPositionWeight(AvatarIKGoal::LeftHand), 1);
    EXPECT_EQ(anim->getIKHintPosition(AvatarIKHint::RightElbow), Vector3(0.4f, 0.9f, 0));
    EXPECT_EQ(anim->getIKHintPositionWeight(AvatarIKHint::LeftElbow), 1);

    // Released, each hand steps down at its own rate; the flags clear in the pass in which the
    // second hand reaches 0, not before.
    release(rifle);
    ik->quickKeepWeaponState();
    pass();
    const float dt = engine::Time::deltaTime();
    EXPECT_FLOAT_EQ(rifle.handsInfo[0].HandIKWeight, 1 - 3 * dt);
    EXPECT_FLOAT_EQ(rifle.handsInfo[1].HandIKWeight, 1 - 6 * dt);
    EXPECT_FLOAT_EQ(anim->getIKPositionWeight(AvatarIKGoal::RightHand), 1 - 3 * dt);
    int passes = 1;
    while (ik->isUsingWeapons() && passes < 100) {
        pass();
        ++passes;
        if (rifle.handsInfo[1].HandIKWeight == 0 && rifle.handsInfo[0].HandIKWeight > 0) {
            EXPECT_TRUE(ik->isUsingWeapons()) << "one hand at 0 keeps the weapon on";
        }
    }
    EXPECT_EQ(passes, int(std::ceil(1 / (3 * dt))));
    EXPECT_FALSE(ik->disableWeapons);
    EXPECT_EQ(rifle.handsInfo[1].elbowInfo.elbowIKWeight, 0);
}

// A fire weapon with a head look: aimed in third person the head weight ramps up at the weapon's
// speed and comes down when the aim ends; a weapon without one, or full-body awareness, leaves
// the head alone.
TEST_F(IKWeaponHands, AnAimedFireWeaponTurnsTheHeadAtItsOwnSpeed) {
    auto& weapons = character->addComponent<playerWeaponsManager>();
    weapons.setEnabled(false);
    engine::SceneObject& pistolObject = object("Pistol");
    auto& pistol = pistolObject.addComponent<IKWeaponSystem>();
    pistol.setEnabled(false);
    pistol.headLookWhenAiming = true;
    pistol.headLookSpeed = 4;
    pistol.headLookTarget = point("Look", {0, 1.6f, 5});
    weapons.currentIKWeapon = &pistol;
    ik->weaponsManager = &weapons;
    EXPECT_EQ(weapons.getCurrentHeadLookTargetPosition(), Vector3(0, 1.6f, 5));
    EXPECT_FLOAT_EQ(weapons.getCurrentWeaponHeadLookSpeed(), 4);

    IKWeaponInfo info;
    info.handsInfo = {hand(3, {0.2f, 1.2f, 0.3f}, {0.4f, 0.9f, 0})};
    ik->quickDrawWeaponState(&info);
    weapons.aimingInThirdPerson = true;
    pass();
    const float dt = engine::Time::deltaTime();
    EXPECT_FLOAT_EQ(ik->getHeadWeight(), 4 * dt);
    int passes = 1;
    while (ik->getHeadWeight() < 1 && passes < 100) {
        pass();
        ++passes;
    }
    EXPECT_EQ(passes, int(std::ceil(1 / (4 * dt))));
    weapons.aimingInThirdPerson = false;
    pass();
    EXPECT_FLOAT_EQ(ik->getHeadWeight(), 1 - 4 * dt);

    ik->fullBodyAwarenessActive = true;
    weapons.aimingInThirdPerson = true;
    pass();
    EXPECT_FLOAT_EQ(ik->getHeadWeight(), 1 - 4 * dt) << "full-body awareness: untouched";
    ik->fullBodyAwarenessActive = false;
    pistol.headLookWhenAiming = false;
    pass();
    EXPECT_FLOAT_EQ(ik->getHeadWeight(), 1 - 4 * dt) << "no head look on this weapon";
    weapons.currentIKWeapon = nullptr;
    EXPECT_FALSE(weapons.currentWeaponUsesHeadLookWhenAiming());
    EXPECT_EQ(weapons.getCurrentHeadLookTargetPosition(), Vector3::zero());
}

// Which hands take hold at a quick draw: off while not aiming (or crouched), the free hand of a
// one-hand grip off, everything on in full-body awareness.
TEST_F(IKWeaponHands, AQuickDrawWeighsTheHandsByTheWeaponsSettings) {
    struct Case {
        const char* name;
        bool deactivateIfNotAiming, oneHand, fba;
        float drawHand, freeHand;
    } cases[] = {
        {"two hands", false, false, false, 1, 1},
        {"IK only while aiming", true, false, false, 0, 0},
        {"one-hand grip", false, true, false, 1, 0},
        {"full-body awareness", true, false, true, 1, 1},
    };
    for (const Case& c : cases) {
        IKWeaponInfo weapon;
        weapon.handsInfo = {hand(3, {0, 1, 0}, {0, 0, 0}), hand(2, {0, 1, 0}, {0, 0, 0})};
        weapon.handsInfo[0].usedToDrawWeapon = true;
        weapon.deactivateIKIfNotAiming = c.deactivateIfNotAiming;
        weapon.usingWeaponAsOneHandWield = c.oneHand;
        ik->setFullBodyAwarenessActiveState(c.fba);
        ik->quickDrawWeaponState(&weapon);
        EXPECT_EQ(weapon.handsInfo[0].HandIKWeight, c.drawHand) << c.name;
        EXPECT_EQ(weapon.handsInfo[1].targetValue, c.freeHand) << c.name;
        EXPECT_EQ(weapon.handsInfo[1].elbowInfo.targetValue, c.freeHand) << c.name;
        ik->stopIKWeaponsActions();
    }
}

TEST_F(IKWeaponHands, ADualPairHoldsOneHandOnEachWeaponAndFadesAsAPair) {
    IKWeaponInfo right, left;
    right.dualWeaponActive = left.dualWeaponActive = true;
    right.usedOnRightHand = true;
    right.rightHandDualWeaopnInfo.handsInfo = {hand(3, {0.3f, 1.2f, 0.4f}, {0.5f, 1, 0})};
    left.leftHandDualWeaponInfo.handsInfo = {hand(2, {-0.3f, 1.2f, 0.4f}, {-0.5f, 1, 0})};
    ik->setIKWeaponsRightHandSettings(&right);
    ik->setIKWeaponsLeftHandSettings(&left);
    ik->setUsingDualWeaponState(true);
    ik->quickDrawWeaponStateDualWeapon(&right, true);
    ik->quickDrawWeaponStateDualWeapon(&left, false);
    EXPECT_TRUE(right.rightHandDualWeaopnInfo.handsInPosition);
    EXPECT_TRUE(left.leftHandDualWeaponInfo.handsInPosition);
    pass();
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::RightHand), Vector3(0.3f, 1.2f, 0.4f));
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::LeftHand), Vector3(-0.3f, 1.2f, 0.4f));
    EXPECT_EQ(anim->getIKHintPosition(AvatarIKHint::LeftElbow), Vector3(-0.5f, 1, 0));

    // In full-body awareness the elbows let go when the current weapon asks for it.
    left.ignoreIKElbowsOnFBA = true;
    ik->setFullBodyAwarenessActiveState(true);
    pass();
    EXPECT_LT(left.leftHandDualWeaponInfo.handsInfo[0].elbowInfo.elbowIKWeight, 1);
    EXPECT_EQ(left.leftHandDualWeaponInfo.handsInfo[0].HandIKWeight, 1);
    ik->setFullBodyAwarenessActiveState(false);

    // Putting the pair away: the dual flags clear once both hands are at 0.
    release(right);
    release(left);
    right.rightHandDualWeaopnInfo.handsInfo[0].targetValue = 0;
    left.leftHandDualWeaponInfo.handsInfo[0].targetValue = 0;
    ik->setUsingDualWeaponState(false);
    for (int i = 0; i < 60 && ik->usingDualWeapon; ++i) pass();
    EXPECT_FALSE(ik->usingDualWeapon);
    EXPECT_FALSE(ik->isUsingWeapons());
    EXPECT_FALSE(ik->disablingDualWeapons);
}

// Weapon hands come after the power arm and before the body states, and while driving their
// weights keep moving but the seat's goals hold the hands.
TEST_F(IKWeaponHands, WeaponHandsTakeOverFromThePowerArmAndYieldToTheSeat) {
    engine::SceneObject& powerHand = object("Power Hand", &ik->transform());
    powerHand.transform().setLocalPosition({0.3f, 1.4f, 0.5f});
    ik->rightHandIKPos = &powerHand.transform();
    ik->currentHandIKPos = &object("Current Power Hand", &ik->transform()).transform();
    ik->changeArmSide(true);
    ik->IKSpeed = 1000;
    ik->changeArmState(1);
    pass();
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::RightHand), Vector3(0.3f, 1.4f, 0.5f));

    IKWeaponInfo pistol;
    pistol.handsInfo = {hand(3, {0.2f, 1.2f, 0.3f}, {0.4f, 0.9f, 0})};
    ik->quickDrawWeaponState(&pistol);
    pass();
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::RightHand), Vector3(0.2f, 1.2f, 0.3f))
        << "the weapon hand, not the power arm";

    engine::SceneObject& car = object("Car");
    IKDrivingSystem::IKDrivingInformation seat;
    seat.adjustPassengerPositionActive = false;
    seat.IKDrivingPos.push_back({"Right Hand", AvatarIKGoal::RightHand, point("Wheel", {0, 1, 1})});
    ik->setDrivingState(true, &seat, &car.addComponent<IKDrivingSystem>());
    pistol.handsInfo[0].targetValue = 0;
    pass();
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::RightHand), Vector3(0, 1, 1));
    EXPECT_LT(pistol.handsInfo[0].HandIKWeight, 1) << "the weight still steps while driving";
}

TEST_F(IKWeaponHands, AWeaponWhoseObjectIsGoneLetsGoOfTheHands) {
    engine::SceneObject& weapon = object("Weapon");
    IKWeaponInfo info;
    info.weapon = &weapon;
    info.handsInfo = {hand(3, {0, 1, 0}, {0, 0, 0}), hand(2, {0, 1, 0}, {0, 0, 0})};
    ik->quickDrawWeaponState(&info);
    engine::Object::destroyImmediate(&weapon);
    pass();
    EXPECT_FALSE(ik->isUsingWeapons());
    pass();
    EXPECT_FALSE(ik->getUsingHands());
}

// After a collision the seated body shakes with a fading bob, within the seat's clamps, and
// settles back upright.
TEST_F(IKWeaponHands, TheSeatShakeFadesAndTheBodyComesBackUpright) {
    engine::SceneObject& car = object("Car");
    engine::SceneObject& bodyParent = object("Body Parent");
    IKDrivingSystem::IKDrivingInformation seat;
    seat.adjustPassengerPositionActive = false;
    seat.shakePlayerBodyOnCollision = true;
    seat.playerBodyParent = &bodyParent.transform();
    seat.shakeFadeSpeed = 3;
    seat.stabilitySpeed = 1000;
    seat.shakeForceDirectionMinClamp = Vector3(-5, -8, -4);
    seat.shakeForceDirectionMaxClamp = Vector3(5, 8, 4);
    seat.currentSeatShake = Vector3(40, 40, 40);
    seat.currentAngularDirection = Vector3(30, 0, 0);
    ik->setDrivingState(true, &seat, &car.addComponent<IKDrivingSystem>());
    pass();
    const float dt = engine::Time::deltaTime();
    EXPECT_FLOAT_EQ(seat.currentSeatShake.x, 40 * (1 - 3 * dt));
    // Roll is clamped by the clamps' z, yaw by their y, pitch by their x.
    EXPECT_EQ(seat.currentSeatUpRotation.x, 4);
    EXPECT_LE(std::fabs(seat.currentSeatUpRotation.y), 8);
    EXPECT_LE(std::fabs(seat.currentSeatUpRotation.z), 5);
    EXPECT_EQ(ik->drivingBodyRotation, seat.currentSeatUpRotation);
    EXPECT_GT(Quaternion::angle(bodyParent.transform().localRotation(), Quaternion::identity()), 3);

    seat.currentAngularDirection = Vector3::zero();
    for (int i = 0; i < 600; ++i) pass();
    EXPECT_LT(seat.currentSeatShake.magnitude(), 1e-3f);
    EXPECT_LT(Quaternion::angle(bodyParent.transform().localRotation(), Quaternion::identity()),
              0.01f);

    // A seat that grabs the wheel with hand poses sets them on and clears them off.
    engine::AnimatorController poses("Poses");
    poses.addInt("Right Hand Grabbing ID");
    poses.addInt("Left Hand Grabbing ID");
    anim->setController(&poses);
    seat.vehicleSeatInfo.useGrabbingHandID = true;
    seat.vehicleSeatInfo.rightGrabbingHandID = 4;
    ik->setDrivingState(false, &seat);
    EXPECT_EQ(anim->getInteger("Right Hand Grabbing ID"), 0);
    ik->setDrivingState(true, &seat, car.getComponent<IKDrivingSystem>());
    EXPECT_EQ(anim->getInteger("Right Hand Grabbing ID"), 4);
}

// A floating limb bobs with a sine at its own speed once the start delay has passed, slower
// with movement input, and the centre of mass tilts with the input.
TEST_F(IKWeaponHands, FloatingLimbsBobAndTheBodyTiltsWithTheInput) {
    auto& controller = character->addComponent<playerController>();
    controller.playerOnGround = false;
    ik->playerControllerManager = &controller;
    engine::SceneObject& com = object("COM", &ik->transform());
    ik->IKBodyCOM = &com.transform();
    engine::SceneObject& target = object("Right Foot Target", &com.transform());
    IKSystem::IKBodyInfoState state;
    state.Name = "Zero Gravity Mode";
    state.delayForVerticalMovement = 0.5f;
    IKSystem::IKBodyInfo limb;
    limb.targetToFollow = &target.transform();
    limb.IKGoal = AvatarIKGoal::RightFoot;
    limb.weightLerpSpeed = 1000;
    limb.limbMovementAmount = 0.2f;
    limb.limbVerticalMovementSpeed = 3;
    limb.useSin = false;
    limb.maxClampPosition = engine::Vector2(1, 1);
    limb.minClampPosition = engine::Vector2(-1, -1);
    state.IKBodyInfoList = {limb};
    ik->IKBodyInfoStateList = {state};
    // The controller's zero-gravity mode switches the state of that name.
    controller.setZeroGravityModeOnState(true);
    controller.playerOnGround = false;
    const IKSystem::IKBodyInfo& l = ik->IKBodyInfoStateList[0].IKBodyInfoList[0];
    EXPECT_TRUE(ik->IKBodyInfoActive);
    EXPECT_EQ(l.posTargetY, 0.5f) << "the start offset";

    pass();
    EXPECT_LT(l.posTargetY, 0.5f) << "settling toward 0 before the delay";
    EXPECT_GT(l.posTargetY, 0);
    for (int i = 0; i < 40; ++i) pass();
    EXPECT_FLOAT_EQ(l.posTargetY, 0.2f * std::cos(engine::Time::time() * 3));
    EXPECT_EQ(anim->getIKPositionWeight(AvatarIKGoal::RightFoot), 1);
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::RightFoot), target.transform().position());

    controller.axisValues = engine::Vector2(0, 1);
    pass();
    EXPECT_EQ(l.currentLimbVerticalMovementSpeed, 0.2f) << "the slow bob with input";
    EXPECT_EQ(ik->targetRotation, Vector3(20, 0, 0)) << "forward input pitches the body";
    for (int i = 0; i < 300; ++i) pass();
    EXPECT_NEAR(com.transform().localEulerAngles().x, 20, 0.01f);

    // Switching the state off tilts the body back upright and fades the limb out.
    controller.setZeroGravityModeOnState(false);
    for (int i = 0; i < 120; ++i) pass();
    EXPECT_FALSE(ik->IKBodyInfoActive);
    EXPECT_LT(Quaternion::angle(com.transform().localRotation(), Quaternion::identity()), 0.01f);
}
