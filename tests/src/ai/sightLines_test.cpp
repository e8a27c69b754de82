// With its gizmo switch the decision core draws its sight rays for the developer: the aiming
// check a green line to what it met or a black ray when it met nothing (one frame); the
// line-of-sight test green to the target, red to what blocks it, black past everything (2 s);
// the view pivot's turns a 2 m ray where it now aims, yellow towards an objective, green along
// a direction (one frame).
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/debugLines.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Color;
using engine::DebugLines;
using engine::Vector3;

class SightLines : public testing_support::SceneFixture {
  protected:
    findObjectivesSystem* core = nullptr;
    engine::SceneObject* target = nullptr;
    engine::SceneObject* wall = nullptr;

    void SetUp() override {
        DebugLines::setEnabled(true);
        auto& body = object("Guard");
        core = &body.addComponent<findObjectivesSystem>();
        core->AITransform = &body.transform();
        auto& eyes = object("Eyes", &body.transform());
        eyes.transform().setLocalPosition(Vector3(0, 1, 0));
        core->rayCastPosition = &eyes.transform();
        core->showGizmo = true;
        // The target 6 m ahead; its box's near face is at z 5.5 (aimed at 1 m above its
        // origin, so at eye height).
        target = &object("Target");
        target->transform().setPosition(Vector3(0, 0, 6));
        target->addComponent<engine::BoxCollider>(Vector3(1, 4, 1));
        core->targetToAttack = target;
        wall = &object("Wall");
        wall->transform().setPosition(Vector3(0, 1, 20));
        wall->addComponent<engine::BoxCollider>(Vector3(4, 4, 0.5f));
        step();
        DebugLines::clear();
    }
    const engine::DebugLine& onlyLine() {
        EXPECT_EQ(DebugLines::lines().size(), 1u);
        return DebugLines::lines().back();
    }
};

TEST_F(SightLines, TheAimingCheckDrawsAGreenLineToItsHitOrABlackRayForOneFrame) {
    EXPECT_TRUE(core->checkIfTargetVisible(0));
    {
        const engine::DebugLine& line = onlyLine();
        EXPECT_EQ(line.start, Vector3(0, 1, 0));
        EXPECT_EQ(line.end, Vector3(0, 1, 5.5f));
        EXPECT_EQ(line.color, Color::green());
        EXPECT_FLOAT_EQ(line.duration, 0);
    }
    DebugLines::clear();
    EXPECT_FALSE(core->checkIfTargetVisible(2));  // 2 m reach: nothing met
    {
        const engine::DebugLine& line = onlyLine();
        EXPECT_EQ(line.end, Vector3(0, 1, 2));
        EXPECT_EQ(line.color, Color::black());
    }
    DebugLines::clear();
    core->showGizmo = false;
    core->checkIfTargetVisible(0);
    EXPECT_TRUE(DebugLines::lines().empty());
}

TEST_F(SightLines, TheLineOfSightTestIsGreenToTheTargetRedWhenBlockedBlackOnAMiss) {
    EXPECT_TRUE(core->checkIfTargetIsPhysicallyVisible(target, false));
    EXPECT_EQ(onlyLine().end, Vector3(0, 1, 5.5f));
    EXPECT_EQ(onlyLine().color, Color::green());
    EXPECT_FLOAT_EQ(onlyLine().duration, 2);
    // Something else in the way: the line ends on it, red.
    DebugLines::clear();
    auto& crate = object("Crate");
    crate.transform().setPosition(Vector3(0, 1, 3));
    crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    step();
    DebugLines::clear();
    EXPECT_FALSE(core->checkIfTargetIsPhysicallyVisible(target, false));
    EXPECT_EQ(onlyLine().end, Vector3(0, 1, 2.5f));
    EXPECT_EQ(onlyLine().color, Color::red());
    // Looking away at nothing: a black ray of the test's whole reach.
    DebugLines::clear();
    auto& nowhere = object("Nowhere");
    nowhere.transform().setPosition(Vector3(0, 0, -10));
    EXPECT_FALSE(core->checkIfTargetIsPhysicallyVisible(&nowhere, false));
    EXPECT_EQ(onlyLine().end, Vector3(0, 1, -100000));
    EXPECT_EQ(onlyLine().color, Color::black());
    EXPECT_FLOAT_EQ(onlyLine().duration, 2);
}

TEST_F(SightLines, TheViewPivotsTurnsDrawTwoMetresWhereItNowAims) {
    core->lookAtTargetSpeed = 1000;  // turns all the way in one call
    engine::SceneObject& side = object("Side");
    side.transform().setPosition(Vector3(5, 1, 0));
    core->lookAtTarget(&side.transform());
    EXPECT_EQ(onlyLine().start, Vector3(0, 1, 0));
    EXPECT_EQ(onlyLine().end, Vector3(2, 1, 0));
    EXPECT_EQ(onlyLine().color, Color::yellow());
    EXPECT_FLOAT_EQ(onlyLine().duration, 0);
    DebugLines::clear();
    core->lookAtDirection(Vector3(-1, 0, 0));
    EXPECT_EQ(onlyLine().end, Vector3(-2, 1, 0));
    EXPECT_EQ(onlyLine().color, Color::green());
    DebugLines::clear();
    core->showGizmo = false;
    core->lookAtDirection(Vector3(0, 0, 1));
    core->lookAtTarget(&side.transform());
    EXPECT_TRUE(DebugLines::lines().empty());
}

}  // namespace
