// Body mount points on the humanoid's bones, and the slow-motion dive whose timers run on the
// unscaled clock.
#include <cmath>

#include "content/scenes/playerBody.h"
#include "engine/core/time.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/body/bodyMountPointsSystem.h"
#include "src/character/body/bulletTimeFiringSystem.h"
#include "src/character/body/headTrack.h"
#include "src/powers/timeControl/timeBullet.h"
#include "tests/src/character/motorScene.h"

using engine::HumanBodyBones;
using engine::Vector3;

// Hangs loose objects on a humanoid's bones and runs a dive that slows the game clock, checking
// both in a scene with a real character. The first fixture binds an avatar to the skeleton and
// hands the animator to the mount component; its tests then fill the mount list and either query
// it or attach from it. The second lets the character settle on a floor; its tests start the dive,
// step frames and read what it wrote to the motor, the clock, the head look and the actions. The
// engine's time scale is shared by everything in the scene, so a running dive shows there too.
class MountPoints : public MotorScene {
  protected:
    bodyMountPointsSystem* mounts = nullptr;
    engine::Animator* animator = nullptr;

    // The order matters: the skeleton must be under the character before rebind can match the
    // avatar's bones to it, and the mount component gets the animator last, once its bones can be
    // found.
    void SetUp() override {
        addCharacter({0, 0, 0}, true);
        content::addPlayerBody(*character, *library.skeleton("humanoid"));
        animator = character->getComponent<engine::Animator>();
        animator->setAvatar(library.avatar("humanoid"));
        animator->rebind();
        mounts = &character->addComponent<bodyMountPointsSystem>();
        mounts->setNewAnimator(animator);
    }

    // Gives a test its own free object. It has no parent, so the position set here is its local
    // position as well, which the attaching test relies on.
    engine::Transform& loose(const char* name, Vector3 position) {
        engine::Transform& t = object(name).transform();
        t.setPosition(position);
        return t;
    }

    // An object point that only names its transform, every option left at its default.
    static bodyMountPointsSystem::objectPointInfo pointFor(engine::Transform& t) {
        bodyMountPointsSystem::objectPointInfo info;
        info.objectTransform = &t;
        return info;
    }
};

// The two lookups answer different questions about one entry: the first returns the attached
// object's transform, the second the bone the entry hangs on.
TEST_F(MountPoints, LookupsTakeTheFirstExactNameAndTheBoneOrder) {
    ASSERT_NE(animator->getBoneTransform(HumanBodyBones::RightHand), nullptr);
    engine::Transform& first = loose("First", {});
    engine::Transform& second = loose("Second", {});
    engine::Transform& custom = loose("Custom", {});
    bodyMountPointsSystem::bodyMountPointInfo hand;
    hand.Name = "Right Hand";
    hand.boneToAttach = HumanBodyBones::RightHand;
    hand.objectPointInfoList.push_back(pointFor(first));
    // Shares its name with the entry before it and differs in the object alone, so the transform
    // returned shows which of the two was found.
    bodyMountPointsSystem::bodyMountPointInfo duplicate = hand;
    duplicate.objectPointInfoList = {pointFor(second)};
    bodyMountPointsSystem::bodyMountPointInfo missingBone;
    missingBone.Name = "Tail";
    // LastBone marks the end of the enumeration and has no transform, so this entry can resolve
    // only through its alternative bone, the spine.
    missingBone.boneToAttach = HumanBodyBones::LastBone;
    missingBone.alternativeBoneToAttach = HumanBodyBones::Spine;
    bodyMountPointsSystem::bodyMountPointInfo customBone;
    customBone.Name = "Back";
    // The custom transform is used in place of a humanoid bone, so the "Back" lookup must return
    // it and not ask the animator.
    customBone.useCustomBoneTransform = true;
    customBone.customBoneTransform = &custom;
    // List order is part of the test: "Right Hand" must give the first object because its entry
    // stands ahead of the duplicate.
    mounts->bodyMountPointInfoList = {hand, duplicate, missingBone, customBone};

    EXPECT_EQ(mounts->getMountPointTransformByName("Right Hand"), &first);
    EXPECT_EQ(mounts->getMountPointTransformByName("right hand"), nullptr) << "exact names only";
    EXPECT_EQ(mounts->getHumanBoneMountPointTransformByName("Right Hand"),
              animator->getBoneTransform(HumanBodyBones::RightHand));
    EXPECT_EQ(mounts->getHumanBoneMountPointTransformByName("Tail"),
              animator->getBoneTransform(HumanBodyBones::Spine));
    EXPECT_EQ(mounts->getHumanBoneMountPointTransformByName("Back"), &custom);
    EXPECT_EQ(mounts->getHumanBoneMountPointTransformByName("Nothing"), nullptr);
}

// Three objects go to the same hand, each with different options, so one attach call covers the
// default, the kept local pose and the offsets.
TEST_F(MountPoints, AttachingKeepsTheWorldPoseOrTheOldLocalPoseAndAppliesOffsets) {
    engine::Transform* hand = animator->getBoneTransform(HumanBodyBones::RightHand);
    ASSERT_NE(hand, nullptr);
    engine::Transform& kept = loose("Kept", {3, 2, 1});
    // As the object has no parent yet, 0.25 is both its world and its local x. With
    // setPreviousLocalValues that number must survive as the local x under the hand, so its world
    // position moves.
    engine::Transform& local = loose("Local", {0.25f, 0, 0});
    local.setLocalEulerAngles({0, 90, 0});
    engine::Transform& offset = loose("Offset", {5, 5, 5});
    bodyMountPointsSystem::bodyMountPointInfo point;
    point.Name = "Right Hand";
    point.boneToAttach = HumanBodyBones::RightHand;
    point.objectPointInfoList = {pointFor(kept), pointFor(local), pointFor(offset)};
    point.objectPointInfoList[1].setPreviousLocalValues = true;
    point.objectPointInfoList[2].usePositionOffset = true;
    point.objectPointInfoList[2].positionOffset = Vector3(0, 0.1f, 0);
    point.objectPointInfoList[2].useEulerOffset = true;
    point.objectPointInfoList[2].eulerOffset = Vector3(0, 0, 30);
    mounts->bodyMountPointInfoList = {point};
    // Attaching happens in this call, not when the list is assigned, so the options have to be in
    // the list by now. The list holds a copy of the point, and later edits to the local variable
    // would not reach it.
    mounts->setCharacterBodyMountPointsInfoList();

    for (engine::Transform* t : {&kept, &local, &offset}) EXPECT_EQ(t->parent(), hand);
    // With no option set the object keeps its world position, so its local one has to change to
    // make up for the hand's pose.
    EXPECT_LT((kept.position() - Vector3(3, 2, 1)).magnitude(), 1e-4f);
    EXPECT_LT((local.localPosition() - Vector3(0.25f, 0, 0)).magnitude(), 1e-4f);
    EXPECT_LT((local.localEulerAngles() - Vector3(0, 90, 0)).magnitude(), 1e-2f);
    // The offset replaces the old position: (5, 5, 5) leaves no trace, and the local position is
    // the offset alone.
    EXPECT_LT((offset.localPosition() - Vector3(0, 0.1f, 0)).magnitude(), 1e-5f);
    EXPECT_LT((offset.localEulerAngles() - Vector3(0, 0, 30)).magnitude(), 1e-2f);
}

class BulletTimeDive : public MotorScene {
  protected:
    bulletTimeFiringSystem* dive = nullptr;
    timeBullet* clock = nullptr;
    int getUps = 0, ends = 0;

    // The dive is fully configured before the frames run, and the assertion stops the test early
    // if the character has not landed, since a start from the air would make the later timings
    // meaningless.
    void SetUp() override {
        addFloor();
        addCharacter({0, 0, 0}, false);
        clock = &objectWith<timeBullet>("Bullet Time");
        clock->timeBulletEnabled = true;
        dive = &character->addComponent<bulletTimeFiringSystem>();
        dive->mainTimeBullet = clock;
        dive->useTimeBullet = true;
        // Half speed doubles any wait measured on the game clock: the 4 second delay below would
        // last 8 real seconds.
        dive->timeBulletScale = 0.5f;
        dive->getUpAfterDelayOnGround = true;
        dive->delayToGetUpOnGround = 4;
        dive->delayToResumeAfterGetUp = 1;
        dive->jumpForce = 3;
        dive->eventOnGetUpForward.addListener([this] { ++getUps; });
        dive->eventOnEnd.addListener([this] { ++ends; });
        step(30);
        ASSERT_TRUE(motor->playerOnGround);
    }
};

TEST_F(BulletTimeDive, TheDiveSlowsTimeAndItsTimersRunOnRealSeconds) {
    dive->checkIfSetBulletTimeFiringState();
    EXPECT_TRUE(dive->movementActive);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The fixed step shrinks with the time scale, 0.02 * 0.5 = 0.01, so physics still runs as
    // often per real second.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(clock->timeBulletTimeSpeed, 0.5f);
    EXPECT_FALSE(motor->playerActionsInputEnabled);

    // The dive lands within about two and a half real seconds; the get-up starts four real
    // seconds after the start (eight at the slowed game clock would be the fault).
    step(234);
    EXPECT_TRUE(dive->groundDetectedAfterJump);
    EXPECT_FALSE(dive->activateGetUp);
    step(12);
    EXPECT_TRUE(dive->activateGetUp);
    EXPECT_EQ(getUps, 1) << "no input, camera ahead: a forward get-up";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "slow motion ends with the get-up";
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(clock->timeBulletTimeSpeed, 0.1f) << "the clock's own speed is restored";

    // The dive ends a real second after the get-up began.
    step(54);
    EXPECT_TRUE(dive->movementActive);
    step(12);
    EXPECT_FALSE(dive->movementActive);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(motor->playerActionsInputEnabled);
}

// While the dive runs the head look eases out, the footsteps pause and the dive's action
// category is the controller's; the end hands all of it back.
TEST_F(BulletTimeDive, TheDivePausesTheHeadLookAndTheFootstepsAndSetsItsCategory) {
    auto& head = character->addComponent<headTrack>();
    head.setEnabled(false);
    dive->mainHeadTrack = &head;
    dive->customActionCategoryID = 3;
    dive->regularActionCategoryID = 0;
    auto& actions = character->addComponent<playerActionSystem>();
    motor->mainPlayerActionSystem = &actions;
    int starts = 0;
    dive->eventOnStart.addListener([&] { ++starts; });
    // The head look and the action system must be wired in before this call, because the flags and
    // the category are expected straight after it, with no frame stepped.
    dive->checkIfSetBulletTimeFiringState();
    ASSERT_TRUE(dive->movementActive);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(head.useSmoothHeadTrackDisable);
    EXPECT_TRUE(head.externalHeadTrackPauseActive);
    EXPECT_TRUE(motor->footStepManagerPaused);
    EXPECT_EQ(actions.currentCustomActionCategoryID, 3);

    // Ends the dive by hand, without waiting for the get-up. The end event must still fire once
    // and the category must go back from 3 to 0.
    dive->disableMovement();
    EXPECT_FALSE(dive->movementActive);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(head.useSmoothHeadTrackDisable);
    EXPECT_FALSE(motor->footStepManagerPaused);
    EXPECT_EQ(actions.currentCustomActionCategoryID, 0);
}

// Each refusal is tried alone: canMove is set back to true before movementEnabled is cleared, so
// the second attempt can fail for one reason only. The time scale of exactly 1 shows that a
// refused dive leaves the clock untouched.
TEST_F(BulletTimeDive, TheDiveIsRefusedInTheAirAndWhileTheCharacterCannotMove) {
    motor->canMove = false;
    dive->checkIfSetBulletTimeFiringState();
    EXPECT_FALSE(dive->movementActive);
    motor->canMove = true;
    dive->movementEnabled = false;
    dive->checkIfSetBulletTimeFiringState();
    EXPECT_FALSE(dive->movementActive);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}
