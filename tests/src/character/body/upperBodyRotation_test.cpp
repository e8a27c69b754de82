// The upper-body turn: the spine and chest bend toward the aim target within their limits, ease
// back to the animated pose when switched off, kick the chest twist as recoil, and turn a
// weapon's rotation point with the aim pitch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Stands in for the animator: rewrites the bones' pose every frame before the late updates.
class AnimatedPose : public engine::Behaviour {
  public:
    std::vector<Transform*> bones;
    void update() override {
        for (Transform* bone : bones) bone->setLocalRotation(Quaternion::identity());
    }
};

// Degrees in -180..180.
float signedDegrees(float degrees) {
    return engine::Mathf::deltaAngle(0, degrees);
}

class UpperBody : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* character = nullptr;
    Transform* spine = nullptr;
    Transform* chest = nullptr;
    Transform* target = nullptr;
    upperBodyRotationSystem* body = nullptr;

    template <typename Configure>
    void build(Configure configure) {
        character = &object("Character");
        character->addComponent<AnimatedPose>();
        spine = &object("Spine", &character->transform()).transform();
        spine->setLocalPosition({0, 1, 0});
        chest = &object("Chest", spine).transform();
        chest->setLocalPosition({0, 0.3f, 0});
        character->getComponent<AnimatedPose>()->bones = {spine, chest};
        target = &object("Aim Target").transform();
        body = &character->addComponent<upperBodyRotationSystem>();
        body->spineTransform = spine;
        body->chestTransform = chest;
        body->objectToFollow = target;
        configure(*body);
        step();
    }
    void build() {
        build([](upperBodyRotationSystem&) {});
    }
    // The target `degrees` to the right of the body, level with the chest, 10 m away.
    void aimSideways(float degrees) {
        const float r = degrees * engine::Mathf::deg2Rad;
        target->setPosition(chest->position() + Vector3(std::sin(r), 0, std::cos(r)) * 10);
    }
    float chestYaw() const { return signedDegrees(chest->eulerAngles().y); }
    float spineYaw() const { return signedDegrees(spine->eulerAngles().y); }
};

TEST_F(UpperBody, bendsTowardTheAimWithTheChestTakingAllOfItAndTheSpineHalf) {
    build();
    aimSideways(60);
    body->enableOrDisableIKUpperBody(true);
    step(180);
    // 60 degrees less the 5 degree dead angle.
    EXPECT_NEAR(body->angleH, 55, 0.01f);
    EXPECT_NEAR(chestYaw(), 55, 0.5f);
    EXPECT_NEAR(spineYaw(), 27.5f, 0.5f);

    // Aiming up bends the chest up (a negative pitch) by the angle beyond the dead angle.
    target->setPosition(chest->position() + Vector3(0, 10, 10));
    step(180);
    EXPECT_NEAR(body->angleH, 0, 0.01f);
    // The chest itself rises and leans back a little as it bends, so the aim is a little lower.
    EXPECT_NEAR(body->angleV, -40, 0.5f);
    EXPECT_NEAR(signedDegrees(chest->eulerAngles().x), -40, 1.0f);
}

TEST_F(UpperBody, theBendAnglePassesTheDeadAngleTheMultiplierTheLeadAndTheClamp) {
    struct Case {
        float aim, multiplier, maxDifference, expected;
    };
    const Case cases[] = {
        {4, 1, 90, 0},      // inside the dead angle
        {-30, 1, 90, -25},  // to the left
        {120, 0, 90, 30},   // no multiplier: only what leads beyond the maximum difference
        {120, 1, 90, 90},   // the hard clamp
        {60, -1, 90, -55},  // a negative multiplier bends away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aim);
        build([&](upperBodyRotationSystem& b) {
            b.horizontalBendingMultiplier = c.multiplier;
            b.horizontalMaxAngleDifference = c.maxDifference;
        });
        aimSideways(c.aim);
        body->enableOrDisableIKUpperBody(true);
        step(240);
        EXPECT_NEAR(body->angleH, c.expected, 0.05f);
        engine::Object::destroy(*character);
        step();
    }
}

TEST_F(UpperBody, switchingOffEasesTheLimitToZeroThenStopsApplying) {
    build();
    aimSideways(60);
    body->enableOrDisableIKUpperBody(true);
    step(120);
    ASSERT_GT(chestYaw(), 50);

    body->enableOrDisableIKUpperBody(false);
    EXPECT_TRUE(body->isIKUpperBodyActive());  // still easing out
    step(6);
    EXPECT_LT(body->maxBendingAngle, 90);
    step(12);
    EXPECT_FALSE(body->isIKUpperBodyActive());
    EXPECT_FLOAT_EQ(body->maxBendingAngle, 0);
    EXPECT_NEAR(chestYaw(), 0, 1e-3f);
    EXPECT_NEAR(spineYaw(), 0, 1e-3f);

    // Back on, the limit returns to its start value.
    body->enableOrDisableIKUpperBody(true);
    step(30);
    EXPECT_NEAR(body->maxBendingAngle, 90, 1e-3f);
}

TEST_F(UpperBody, onAnInactiveObjectTheLimitSnapsWithoutEasing) {
    build();
    body->enableOrDisableIKUpperBody(true);
    step(30);
    character->setActive(false);
    body->enableOrDisableIKUpperBody(false);
    EXPECT_FLOAT_EQ(body->maxBendingAngle, 0);
    EXPECT_FALSE(body->isIKUpperBodyActive());
    body->enableOrDisableIKUpperBody(true);
    EXPECT_FLOAT_EQ(body->maxBendingAngle, 90);
}

TEST_F(UpperBody, aTargetAtTheChestGivesNoBend) {
    build();
    target->setPosition(chest->position() + Vector3(0, 0, 1e-6f));
    body->enableOrDisableIKUpperBody(true);
    step(30);
    EXPECT_FLOAT_EQ(body->angleH, 0);
    EXPECT_FLOAT_EQ(body->angleV, 0);
    EXPECT_NEAR(chestYaw(), 0, 1e-3f);
}

TEST_F(UpperBody, aRecoilKickTwistsTheChestOutAndBackToItsBase) {
    build();
    aimSideways(0);
    body->checkShakeUpperBodyRotationCoroutine(20, 5);  // refused: the bend is off
    EXPECT_FLOAT_EQ(body->currentExtraRotation, 0);

    body->enableOrDisableIKUpperBody(true);
    body->setCurrentBodyRotation(10);
    body->checkShakeUpperBodyRotationCoroutine(20, 5);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        peak = std::max(peak, body->currentExtraRotation);
    }
    EXPECT_NEAR(peak, 30, 1e-3f);
    EXPECT_NEAR(body->currentExtraRotation, 10, 1e-3f);
    // The twist is applied about the chest's local z on top of the bend.
    EXPECT_NEAR(signedDegrees(chest->localEulerAngles().z), 10, 0.01f);

    // A second kick starts from the twist it finds and aims at the base plus its own angle
    // (15), not at the first kick's target (40) nor past the twist it started from.
    body->checkShakeUpperBodyRotationCoroutine(30, 5);
    step(3);
    const float start = body->currentExtraRotation;
    ASSERT_GT(start, 15);
    body->checkShakeUpperBodyRotationCoroutine(5, 5);
    float highest = 0;
    bool landedOnKickTarget = false;
    for (int i = 0; i < 30; ++i) {
        step();
        highest = std::max(highest, body->currentExtraRotation);
        landedOnKickTarget |= std::fabs(body->currentExtraRotation - 15) < 1e-3f;
    }
    EXPECT_LE(highest, start + 1e-3f);
    EXPECT_TRUE(landedOnKickTarget);
    EXPECT_NEAR(body->currentExtraRotation, 10, 1e-3f);
}

TEST_F(UpperBody, theRotationPointFollowsTheAimPitchThenReturnsToRest) {
    Transform* follow = nullptr;
    build([&](upperBodyRotationSystem& b) {
        follow = &object("Camera Pivot").transform();
        b.weaponRotationPointToFollow = follow;
    });
    Transform& point = object("Rotation Point", chest).transform();
    body->setCurrentWeaponRotationPoint(&point, weaponRotationPointInfo{}, 1);
    body->setUsingWeaponRotationPointState(true);
    body->enableOrDisableIKUpperBody(true);

    struct Case {
        float pitch, expected;
    };
    // Up 30: 30 / 1.5 = 20 up (the point's sign flipped). Down 60: 40 capped at 31 down.
    for (const Case c : {Case{330, -20}, Case{60, 31}}) {
        follow->setLocalEulerAngles({c.pitch, 0, 0});
        step(120);
        EXPECT_NEAR(signedDegrees(point.localEulerAngles().x), c.expected, 0.05f);
    }

    body->enableOrDisableIKUpperBody(false);
    step(120);
    EXPECT_GT(Quaternion::dot(point.localRotation(), Quaternion::identity()), 0.999999f);
    EXPECT_FALSE(body->usingWeaponRotationPoint);
}

TEST_F(UpperBody, twoRotationPointsClearTheFlagOnlyOnceBothAreAtRest) {
    build();
    Transform& right = object("Right Point", chest).transform();
    Transform& left = object("Left Point", chest).transform();
    weaponRotationPointInfo slow;
    slow.rotationPointSpeed = 2;
    body->setCurrentRightWeaponRotationPoint(&right, weaponRotationPointInfo{}, 1);
    body->setCurrentLeftWeaponRotationPoint(&left, slow, 1);
    body->setUsingDualWeaponState(true);
    body->setUsingWeaponRotationPointState(true);
    right.setLocalEulerAngles({20, 0, 0});
    left.setLocalEulerAngles({20, 0, 0});
    step(30);
    // The fast point is home, the slow one is not: the points are still in use.
    EXPECT_GT(Quaternion::dot(right.localRotation(), Quaternion::identity()), 0.999999f);
    EXPECT_LT(Quaternion::dot(left.localRotation(), Quaternion::identity()), 0.999999f);
    EXPECT_TRUE(body->usingWeaponRotationPoint);
    step(600);
    EXPECT_FALSE(body->usingWeaponRotationPoint);
}

TEST(UpperBodyAngle, aroundAnAxisIsSignedAndZeroForDegenerateDirections) {
    const Vector3 up(0, 1, 0);
    EXPECT_NEAR(upperBodyRotationSystem::AngleAroundAxis({0, 0, 1}, {1, 5, 1}, up), 45, 1e-3f);
    EXPECT_NEAR(upperBodyRotationSystem::AngleAroundAxis({0, 0, 1}, {-1, 0, 1}, up), -45, 1e-3f);
    EXPECT_FLOAT_EQ(upperBodyRotationSystem::AngleAroundAxis({0, 0, 1}, {0, 1, 0}, up), 0);
    // No axis: the directions are compared as they are.
    EXPECT_NEAR(upperBodyRotationSystem::AngleAroundAxis({0, 0, 1}, {0, 1, 0}, Vector3()), 90,
                1e-3f);
}

}  // namespace
