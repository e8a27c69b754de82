// Gravity boots and the gravity wall run: with the boots on, a wall ahead turns the character's
// gravity to the wall at the boots' speed; with nothing below it turns back to the first up
// direction at speed 2 and the boots wait a second before adhering again. The wall run waits
// for the run held more than half a second, and a zone switches it on.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/render/trailRenderer.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/gravityBoots/gravityBootsSystem.h"
#include "src/powers/gravityBoots/gravityWallRunSystem.h"
#include "src/powers/gravityBoots/gravityWallRunTriggerSystem.h"
#include "tests/src/character/gravityScene.h"

namespace {

using engine::Vector3;

class GravityBoots : public GravityScene {
  protected:
    gravityBootsSystem* boots = nullptr;

    void build(Vector3 at) {
        addFloor();
        characterWithGravity(at);
        boots = &character->addComponent<gravityBootsSystem>();
        boots->layer = ~(1 << characterLayer);
        step(1);
    }
    static bool same(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-6f; }
};

TEST_F(GravityBoots, AWallAheadTurnsTheGravityToTheWall) {
    build(Vector3(0, 0, 0));
    // The wall's face 1.5 m ahead, facing the character.
    wall(Vector3(0, 3, 2), Vector3(6, 6, 1));
    step(2);
    EXPECT_FALSE(boots->areGravityBootsActive());
    boots->setGravityBootsEnabledState(true);
    EXPECT_TRUE(same(boots->originalNormal, Vector3::up()));
    step(3);
    EXPECT_TRUE(boots->areGravityBootsActive());
    EXPECT_TRUE(same(gravity->getCurrentRotatingNormal(), Vector3(0, 0, -1)));
    EXPECT_TRUE(same(motor->getCurrentNormal(), Vector3(0, 0, -1)));
    // At speed 10 the turn takes a tenth of a second.
    stepUntil([&] { return !gravity->isCharacterRotatingToSurface(); }, 30);
    EXPECT_TRUE(same(character->transform().up(), Vector3(0, 0, -1)));

    // Switched off, the gravity turns back to the first up direction.
    boots->setGravityBootsEnabledState(false);
    EXPECT_FALSE(boots->areGravityBootsActive());
    EXPECT_TRUE(same(motor->getCurrentNormal(), Vector3::up()));
    stepUntil([&] { return !gravity->isCharacterRotatingToSurface(); }, 120);
    EXPECT_TRUE(same(character->transform().up(), Vector3::up()));
}

TEST_F(GravityBoots, NothingBelowTurnsBackAndTheBootsWaitASecond) {
    build(Vector3(0, 0, 0));
    boots->setGravityBootsEnabledState(true);
    // As if stuck to a wall, then jumped off into the open: nothing within 5 m below.
    gravity->checkRotateToSurfaceWithoutParent(Vector3(1, 0, 0), 100);
    motor->setCurrentNormalCharacter(Vector3(1, 0, 0));
    stepUntil([&] { return !gravity->isCharacterRotatingToSurface(); }, 30);
    character->transform().setPosition(Vector3(0, 30, 0));
    body->setVelocity(Vector3::zero());
    step(2);
    EXPECT_TRUE(boots->resetingSurfaceRotationAfterGravityBootsActive);
    EXPECT_TRUE(same(gravity->getCurrentRotatingNormal(), Vector3::up()));
    stepUntil([&] { return !gravity->isCharacterRotatingToSurface(); }, 120);
    EXPECT_TRUE(boots->resetingSurfaceRotationAfterGravityBootsActive);
    step(40);
    EXPECT_TRUE(boots->resetingSurfaceRotationAfterGravityBootsActive);
    step(30);
    EXPECT_FALSE(boots->resetingSurfaceRotationAfterGravityBootsActive);
}

TEST_F(GravityBoots, TheWallRunWaitsForAHeldRunAndAZoneSwitchesItOn) {
    build(Vector3(0, 0, 0));
    auto& wallRun = character->addComponent<gravityWallRunSystem>();
    wallRun.layer = ~(1 << characterLayer);
    wallRun.trailsActive = false;
    auto& registry = character->addComponent<playerComponentsManager>();
    registry.mainGravityWallRunSystem = &wallRun;
    step(1);

    auto& zone = object("Wall Run Zone");
    zone.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    auto& trigger = zone.addComponent<gravityWallRunTriggerSystem>();
    trigger.tagToCheck = "Player";
    character->setTag("Player");
    trigger.checkTriggerInfo(*character->getComponent<engine::Collider>(), true);
    trigger.checkTriggerInfo(*character->getComponent<engine::Collider>(), true);
    EXPECT_TRUE(wallRun.wallWalkEnabled);
    EXPECT_FALSE(wallRun.isWallWalkActive());

    // Without an animator the motor runs only when allowed to.
    motor->noAnimatorCanRun = true;
    motor->unroutedMovementAxis = engine::Vector2(0, 1);
    motor->unroutedRawMovementAxis = engine::Vector2(0, 1);
    step(2);
    motor->inputStartToRun();
    ASSERT_TRUE(motor->isPlayerRunning());
    // Held under half a second: not yet.
    for (int i = 0; i < 20; ++i) {
        motor->inputStartToRun();
        step(1);
    }
    EXPECT_FALSE(wallRun.isWallWalkActive());
    for (int i = 0; i < 20; ++i) {
        motor->inputStartToRun();
        step(1);
    }
    EXPECT_TRUE(wallRun.isWallWalkActive());
    motor->forceStopRun();
    step(2);
    EXPECT_FALSE(wallRun.isWallWalkActive());

    trigger.stopWallRunningOnExit = true;
    trigger.checkTriggerInfo(*character->getComponent<engine::Collider>(), false);
    EXPECT_FALSE(wallRun.wallWalkEnabled);
}

TEST_F(GravityBoots, AStoppedWallRunFadesItsTrailsForTwoSecondsThenItsTaskEnds) {
    build(Vector3(0, 0, 0));
    auto& wallRun = character->addComponent<gravityWallRunSystem>();
    wallRun.layer = ~(1 << characterLayer);
    auto& trail =
        object("Run Power Trail 1", &character->transform()).addComponent<engine::TrailRenderer>();
    trail.setEnabled(false);
    wallRun.trails.push_back(&trail);
    motor->noAnimatorCanRun = true;
    motor->unroutedMovementAxis = engine::Vector2(0, 1);
    motor->unroutedRawMovementAxis = engine::Vector2(0, 1);
    step(2);
    wallRun.enableOrDisableWalkWallExternally(true, true);
    ASSERT_TRUE(wallRun.isWallWalkActive());
    EXPECT_TRUE(trail.enabled());
    EXPECT_FLOAT_EQ(trail.time, 1);
    // Switched off: the trails fade over two seconds and the task outlives the switch meanwhile.
    wallRun.setWalkWallEnabledState(false);
    EXPECT_FALSE(wallRun.isWallWalkActive());
    EXPECT_FLOAT_EQ(wallRun.trailTimer, 2);
    step(60);
    EXPECT_TRUE(wallRun.mainCoroutineActive);
    EXPECT_TRUE(trail.enabled());
    EXPECT_LT(trail.time, 0.1f);
    step(70);
    EXPECT_FALSE(trail.enabled());
    EXPECT_FLOAT_EQ(wallRun.trailTimer, -1);
    EXPECT_FALSE(wallRun.mainCoroutineActive);
}

}  // namespace
