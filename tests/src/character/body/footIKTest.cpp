// Foot IK: a foot over a step or a slope gets its goal lifted onto the surface (the ankle's
// rest height above it, less the clearance), flat ground removes foot IK, the hips offset is
// clamped, and weights and the offset jump to their targets until the first after-frame step.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "src/character/body/IKFootSystem.h"
#include "tests/src/character/motorScene.h"

using engine::AvatarIKGoal;
using engine::Quaternion;
using engine::Vector3;

class FootIK : public MotorScene {
  protected:
    IKFootSystem* feet = nullptr;
    engine::Animator* anim = nullptr;
    engine::Transform *leftFoot = nullptr, *rightFoot = nullptr, *hips = nullptr;

    engine::Transform* bone(const char* name, engine::Transform* parent, Vector3 at) {
        engine::SceneObject& o = object(name, parent);
        o.transform().setPosition(at);
        return &o.transform();
    }
    // Without the floor when the test brings its own ground (the body is kinematic).
    void build(bool withFloor = true) {
        if (withFloor) addFloor();
        addCharacter({0, 0, 0}, false);
        body->setIsKinematic(true);
        anim = &character->addComponent<engine::Animator>();
        hips = bone("Hips", &character->transform(), {0, 1, 0});
        IKFootSystem::legInfo left, right;
        left.IKGoal = AvatarIKGoal::LeftFoot;
        right.IKGoal = AvatarIKGoal::RightFoot;
        left.lowerLeg = bone("Left Knee", hips, {-0.1f, 0.5f, 0});
        leftFoot = bone("Left Foot", left.lowerLeg.get(), {-0.1f, 0.1f, 0});
        left.foot = leftFoot;
        left.toes = bone("Left Toes", leftFoot, {-0.1f, 0.02f, 0.12f});
        right.lowerLeg = bone("Right Knee", hips, {0.1f, 0.5f, 0});
        rightFoot = bone("Right Foot", right.lowerLeg.get(), {0.1f, 0.1f, 0});
        right.foot = rightFoot;
        right.toes = bone("Right Toes", rightFoot, {0.1f, 0.02f, 0.12f});
        feet = &character->addComponent<IKFootSystem>();
        feet->legInfoList = {left, right};
        feet->hips = hips;
        feet->layerMask = ~(1 << characterLayer);
        step();
    }
    engine::SceneObject& box(Vector3 centre, Vector3 size, Quaternion rotation = {}) {
        engine::SceneObject& b = object("Ground Piece");
        b.addComponent<engine::BoxCollider>(size);
        b.transform().setPosition(centre);
        b.transform().setRotation(rotation);
        return b;
    }
    // One IK pass on the rest pose, as the animator starts it, then the after-frame step.
    void pass(float groundAngle) {
        hips->setLocalPosition({0, 1, 0});  // the animator rewrites the pose every frame
        anim->setIKPosition(AvatarIKGoal::LeftFoot, leftFoot->position());
        anim->setIKPosition(AvatarIKGoal::RightFoot, rightFoot->position());
        anim->setIKRotation(AvatarIKGoal::LeftFoot, leftFoot->rotation());
        anim->setIKRotation(AvatarIKGoal::RightFoot, rightFoot->rotation());
        motor->playerOnGround = true;
        motor->hitAngle = groundAngle;
        feet->updateOnAnimatorIKState();
    }
};

TEST_F(FootIK, AFootOverAStepIsLiftedOntoIt) {
    build();
    box({-0.1f, 0.075f, 0}, {0.15f, 0.15f, 0.6f});  // a 15 cm step under the left foot
    step(3);
    pass(5);
    const float goal = anim->getIKPosition(AvatarIKGoal::LeftFoot).y;
    // The ankle sits its rest height (0.1) above the step top, less the 5 mm clearance.
    EXPECT_NEAR(goal - 0.1f, 0.15f, 0.01f);
    EXPECT_NEAR(goal, 0.15f + 0.1f - 0.005f, 1e-4f);
    EXPECT_NEAR(feet->legInfoList[0].IKWeight, 0.2f, 1e-6f) << "10 per second over one 0.02 s step";
    step(2);
    pass(5);
    EXPECT_NEAR(feet->legInfoList[0].IKWeight, 0.4f, 1e-6f);
    EXPECT_NEAR(anim->getIKPosition(AvatarIKGoal::RightFoot).y, 0.095f, 1e-4f);
}

TEST_F(FootIK, OnASlopeTheHipsComeDownAndBothFeetEndOnTheSurface) {
    build(false);
    // A 20 degree ramp through the character's origin.
    const Quaternion tilt = Quaternion::euler(0, 0, 20);
    box(tilt * Vector3(0, -0.5f, 0), {4, 1, 4}, tilt);
    const Vector3 n = tilt * Vector3::up();
    auto surface = [&](engine::Transform* foot) {
        return -(n.x * foot->position().x + n.z * foot->position().z) / n.y;
    };
    step(3);
    for (int i = 0; i < 400; ++i) {
        pass(20);
        step();
    }
    const float depth = std::max(-surface(leftFoot), -surface(rightFoot));
    EXPECT_NEAR(feet->newHipsOffset, depth, 1e-4f) << "the lower foot's surface below the root";
    EXPECT_NEAR(feet->currentHipsOffset, depth, 1e-3f);
    EXPECT_NEAR(hips->position().y, 1 - feet->currentHipsOffset, 1e-5f) << "moved after the frame";
    pass(20);
    for (engine::Transform* foot : {leftFoot, rightFoot}) {
        const AvatarIKGoal g = foot == leftFoot ? AvatarIKGoal::LeftFoot : AvatarIKGoal::RightFoot;
        // Where the goal ends once the hips have come down by the offset.
        const float ankle = anim->getIKPosition(g).y - feet->currentHipsOffset;
        EXPECT_NEAR(ankle - (0.1f - 0.005f), surface(foot), 0.01f);
        const Vector3 sole = anim->getIKRotation(g) * Vector3::up();
        EXPECT_NEAR(Vector3::angle(sole, Vector3::up()), 0, 1e-3f)
            << "the look rotation keeps the character's up";
        EXPECT_GT(feet->legInfoList[g == AvatarIKGoal::LeftFoot ? 0 : 1].IKWeight, 0.99f);
    }
}

TEST_F(FootIK, TheHipsOffsetIsClampedAndAPauseReturnsItToZero) {
    build(false);
    box({-0.1f, -0.45f, 0}, {0.15f, 0.1f, 0.6f});  // the left foot's ground 40 cm down: a pit
    box({0.1f, -0.05f, 0}, {0.15f, 0.1f, 0.6f});   // the right foot's at the character's level
    step(3);
    pass(5);
    EXPECT_EQ(feet->newHipsOffset, 0.2f) << "clamped at 0.2 down";
    EXPECT_NEAR(feet->currentHipsOffset, 0.2f * 1.2f * 0.02f, 1e-6f) << "eases at 1.2 per second";
    step();  // the after-frame step lowers the hips bone
    EXPECT_NEAR(hips->position().y, 1 - feet->currentHipsOffset, 1e-5f);

    feet->setIKFootPausedState(true);
    for (int i = 0; i < 3; ++i) {
        step(2);
        pass(5);
    }
    EXPECT_EQ(feet->newHipsOffset, 0) << "paused: the hips target returns to 0";
    EXPECT_LT(feet->currentHipsOffset, 0.02f);
}

// Flat ground (ground angle 0) removes foot IK when both feet stand level; on flat stair treads
// with one foot a step above the other the feet stay adjusted.
TEST_F(FootIK, FlatGroundRemovesTheFeetOnlyWhenTheyStandLevel) {
    build();
    engine::SceneObject& stepBox = box({-0.1f, 0.075f, 0}, {0.15f, 0.15f, 0.6f});
    for (bool onStep : {true, false}) {
        SCOPED_TRACE(onStep ? "a step under the left foot" : "level ground");
        stepBox.setActive(onStep);
        step(3);
        for (auto& leg : feet->legInfoList) leg.IKWeight = 1;
        for (int i = 0; i < 10; ++i) {
            pass(0);
            step(2);
        }
        if (onStep)
            EXPECT_EQ(feet->legInfoList[1].IKWeight, 1);
        else
            EXPECT_LT(feet->legInfoList[1].IKWeight, 0.7f) << "decays toward 0";
        EXPECT_EQ(feet->removeIKValue, !onStep);
    }
}

TEST_F(FootIK, FullBodyAwarenessStopsOnlyTheHipsMove) {
    build();
    motor->fullBodyAwarenessActive = true;
    step();
    EXPECT_FALSE(feet->canAdjustHipsPosition);
    motor->fullBodyAwarenessActive = false;
    step();
    EXPECT_TRUE(feet->canAdjustHipsPosition);
    motor->isDead = true;
    step();
    EXPECT_FALSE(feet->canUseIkFoot);
}
