// A pair's hands: each pistol of the demo's pair has a grip for its own hand, so once the pair is
// drawn the body IK holds the right hand on the right pistol's handle and the left hand on the
// left pistol's, lets both go when the pair is put away, and during an action that pauses hand
// IK each pistol waits in its own hand's mount point.
#include <gtest/gtest.h>

#include "content/weapons/fireWeapons.h"
#include "engine/animation/animator.h"
#include "src/character/body/IKSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::AvatarIKGoal;
using engine::AvatarIKHint;
using engine::Vector3;

class PairGrips : public WeaponScene {
  protected:
    engine::Animator* anim = nullptr;
    IKSystem* ik = nullptr;
    IKWeaponSystem* twin = nullptr;

    void SetUp() override {
        build();
        anim = &hero->addComponent<engine::Animator>();
        ik = &hero->addComponent<IKSystem>();
        twin =
            &content::addFireWeapon(*weapons, *weapons->weaponsParent, *pistol->holsterParent,
                                    {"Twin Pistol", 3, 12, 30, false, 20, 0.25f, false, 1.2f, 0});
        weapons->awake();
        weapons->weaponsSlotsAmount = 4;
        engine::Transform* parent = weapons->weaponsParent.get();
        auto place = [&](const char* name, Vector3 at) {
            engine::Transform& t = object(name, parent).transform();
            t.setLocalPosition(at);
            return &t;
        };
        pistol->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.walkPosition =
            place("Right Hand Walk", {0.32f, -0.05f, 0.4f});
        twin->thirdPersonWeaponInfo.leftHandDualWeaponInfo.walkPosition =
            place("Left Hand Walk", {-0.32f, -0.05f, 0.4f});
        content::addPairHandGrip(*pistol, true);
        content::addPairHandGrip(*twin, false);
        step(2);
    }
    // Frames with the body's IK pass after each.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            step(1);
            ik->onAnimatorIK(0);
        }
    }
    bool busy() const { return weapons->changingWeapon || pistol->moving || twin->moving; }
    void settle() {
        for (int i = 0; i < 900 && busy(); ++i) run(1);
        run(30);  // the hand weights reach their targets
    }
    static const engine::Transform& grip(IKWeaponSystem& weapon, bool right) {
        const auto& side = right ? weapon.thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                                 : weapon.thirdPersonWeaponInfo.leftHandDualWeaponInfo;
        return *side.handsInfo.at(0).position;
    }
};

TEST_F(PairGrips, EachHandHoldsItsOwnPistolOfTheDrawnPairAndLetsGoWhenItIsPutAway) {
    // The grips are the hand's own: right hand, limb 3, on the right pistol; left, limb 2.
    ASSERT_EQ(pistol->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo.size(), 1u);
    EXPECT_EQ(pistol->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo[0].limb, 3);
    EXPECT_EQ(twin->thirdPersonWeaponInfo.leftHandDualWeaponInfo.handsInfo[0].limb, 2);
    // Given twice, a side keeps its one grip.
    content::addPairHandGrip(*pistol, true);
    EXPECT_EQ(pistol->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo.size(), 1u);

    weapons->changeDualWeapons("Pistol", "Twin Pistol");
    settle();
    ASSERT_TRUE(weapons->usingDualWeapon);
    ASSERT_TRUE(pistol->carryingWeapon && twin->carryingWeapon);

    const Vector3 rightGrip = grip(*pistol, true).position();
    const Vector3 leftGrip = grip(*twin, false).position();
    EXPECT_EQ(anim->getIKPositionWeight(AvatarIKGoal::RightHand), 1);
    EXPECT_EQ(anim->getIKPositionWeight(AvatarIKGoal::LeftHand), 1);
    EXPECT_LT(Vector3::distance(anim->getIKPosition(AvatarIKGoal::RightHand), rightGrip), 1e-4f);
    EXPECT_LT(Vector3::distance(anim->getIKPosition(AvatarIKGoal::LeftHand), leftGrip), 1e-4f);
    // Out in front of the chest, one on each side of the body.
    const engine::Transform& body = hero->transform();
    EXPECT_GT(body.inverseTransformPoint(rightGrip).x, 0.2f);
    EXPECT_LT(body.inverseTransformPoint(leftGrip).x, -0.2f);
    EXPECT_GT(body.inverseTransformPoint(rightGrip).z, 0.2f);
    EXPECT_GT(body.inverseTransformPoint(leftGrip).z, 0.2f);
    // Elbows hinted out to their own sides.
    EXPECT_GT(body.inverseTransformPoint(anim->getIKHintPosition(AvatarIKHint::RightElbow)).x, 0);
    EXPECT_LT(body.inverseTransformPoint(anim->getIKHintPosition(AvatarIKHint::LeftElbow)).x, 0);

    weapons->keepDualWeapons();
    settle();
    EXPECT_FALSE(pistol->carryingWeapon || twin->carryingWeapon);
    EXPECT_FALSE(ik->isUsingWeapons());
    EXPECT_EQ(pistol->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo[0].targetValue, 0);
    EXPECT_EQ(twin->thirdPersonWeaponInfo.leftHandDualWeaponInfo.handsInfo[0].targetValue, 0);
}

TEST_F(PairGrips, AnActionPutsEachPistolInItsOwnHandAndItsEndBringsBothBackToTheirPoses) {
    engine::Transform& rightMount = object("Right Hand Mount", &hero->transform()).transform();
    rightMount.setLocalPosition({0.4f, 1.0f, 0.2f});
    engine::Transform& leftMount = object("Left Hand Mount", &hero->transform()).transform();
    leftMount.setLocalPosition({-0.4f, 1.0f, 0.2f});
    for (IKWeaponSystem* w : {pistol, twin}) {
        w->rightHandMountPoint = &rightMount;
        w->leftHandMountPoint = &leftMount;
    }
    weapons->changeDualWeapons("Pistol", "Twin Pistol");
    settle();
    ASSERT_TRUE(weapons->usingDualWeapon);
    engine::Transform& right = pistol->weaponTransformRef();
    engine::Transform& left = twin->weaponTransformRef();
    engine::Transform* rightParent = right.parent();
    engine::Transform* leftParent = left.parent();
    const Vector3 leftWorld = left.position();

    // The action starts: each pistol goes into its own hand, where it is, and the hands let go.
    weapons->enableOrDisableIKOnWeaponsDuringAction(false);
    EXPECT_TRUE(pistol->actionActive && twin->actionActive);
    EXPECT_EQ(right.parent(), &rightMount);
    EXPECT_EQ(left.parent(), &leftMount);
    EXPECT_LT(Vector3::distance(left.position(), leftWorld), 1e-4f);
    run(30);
    EXPECT_EQ(anim->getIKPositionWeight(AvatarIKGoal::RightHand), 0);
    EXPECT_EQ(anim->getIKPositionWeight(AvatarIKGoal::LeftHand), 0);
    EXPECT_TRUE(weapons->usingDualWeapon);

    // It ends: both come back under their parents to their own walk poses, hands on the grips.
    weapons->enableOrDisableIKOnWeaponsDuringAction(true);
    EXPECT_FALSE(pistol->actionActive || twin->actionActive);
    EXPECT_EQ(right.parent(), rightParent);
    EXPECT_EQ(left.parent(), leftParent);
    settle();
    const auto* rightWalk =
        pistol->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.walkPosition.get();
    const auto* leftWalk = twin->thirdPersonWeaponInfo.leftHandDualWeaponInfo.walkPosition.get();
    EXPECT_LT(Vector3::distance(right.localPosition(), rightWalk->localPosition()), 0.0011f);
    EXPECT_LT(Vector3::distance(left.localPosition(), leftWalk->localPosition()), 0.0011f);
    EXPECT_EQ(anim->getIKPositionWeight(AvatarIKGoal::RightHand), 1);
    EXPECT_EQ(anim->getIKPositionWeight(AvatarIKGoal::LeftHand), 1);
    EXPECT_LT(Vector3::distance(anim->getIKPosition(AvatarIKGoal::LeftHand),
                                grip(*twin, false).position()),
              1e-4f);
}

// Putting the pair away, by holstering it or by taking it out of the hands at once, lets both
// hands go of it: their weights are back at 0, so the next draw of the pair does not start
// with the hands pinned where they let go, and they take hold again once it is drawn.
TEST_F(PairGrips, BothHandsLetGoOfThePairWhenItIsPutAway) {
    struct Way {
        const char* name;
        bool atOnce;
    };
    const Way ways[] = {{"holstered", false}, {"taken out at once", true}};
    auto hand = [](IKWeaponSystem& w, bool right) -> IKWeaponSystem::IKWeaponsPosition& {
        return (right ? w.thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                      : w.thirdPersonWeaponInfo.leftHandDualWeaponInfo)
            .handsInfo.at(0);
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        weapons->changeDualWeapons("Pistol", "Twin Pistol");
        settle();
        ASSERT_TRUE(weapons->usingDualWeapon);
        ASSERT_EQ(hand(*pistol, true).HandIKWeight, 1);
        ASSERT_EQ(hand(*twin, false).HandIKWeight, 1);

        if (way.atOnce)
            weapons->checkIfDisableCurrentWeapon();
        else
            weapons->keepDualWeapons();
        settle();
        EXPECT_FALSE(weapons->usingDualWeapon);
        EXPECT_FALSE(pistol->carryingWeapon || twin->carryingWeapon);
        for (auto* h : {&hand(*pistol, true), &hand(*twin, false)}) {
            EXPECT_EQ(h->HandIKWeight, 0);
            EXPECT_EQ(h->elbowInfo.elbowIKWeight, 0);
        }

        // Drawn again: the hands blend in from free as the pistols come, then hold them.
        weapons->changeDualWeapons("Pistol", "Twin Pistol");
        run(2);
        ASSERT_TRUE(pistol->moving);
        EXPECT_LT(anim->getIKPositionWeight(AvatarIKGoal::RightHand), 0.5f);
        EXPECT_LT(anim->getIKPositionWeight(AvatarIKGoal::LeftHand), 0.5f);
        settle();
        EXPECT_EQ(hand(*pistol, true).HandIKWeight, 1);
        EXPECT_EQ(hand(*twin, false).HandIKWeight, 1);
        weapons->keepDualWeapons();
        settle();
    }
}

}  // namespace
