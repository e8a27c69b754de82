// Hanging from the ledge underfoot (the hang point searched while standing, stepping off the
// edge, the time-out) and grabbing surfaces in the air (by input, with its wait and limit, and
// at prepared grab points).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/ledges/autoGrabLedgeTriggerSystem.h"
#include "tests/src/locomotion/ledgeScene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class LedgeUnderfoot : public LedgeScene {
  protected:
    playerInputManager* router = nullptr;

    // A platform whose top is at height 0 and whose edge is 0.5 m ahead of the character, over
    // a lower floor `drop` metres down.
    void buildEdge(float drop, bool groundAhead = false, float x = 0) {
        engine::SceneObject& platform = object("Platform");
        platform.addComponent<engine::BoxCollider>(Vector3(6, 1, 6));
        platform.transform().setPosition({x, -0.5f, groundAhead ? 0.0f : -2.0f});
        engine::SceneObject& lower = object("Lower Floor");
        lower.addComponent<engine::BoxCollider>(Vector3(6, 1, 40));
        lower.transform().setPosition({x, -drop - 0.5f, 0});
        floor = &lower;
        addCharacter({x, 0, 0.5f}, false);
        climber = &character->addComponent<climbLedgeSystem>();
        climber->climbLedgeActive = true;
        climber->layerMaskToCheck = ~(1 << characterLayer);
        climber->playerControllerManager = motor;
        climber->mainRigidbody = body;
        climber->MainCollider = character->getComponent<engine::Collider>();
        router = &character->addComponent<playerInputManager>();
        climber->playerInput = router;
        const auto marker = [&](const char* name, Vector3 local) {
            engine::SceneObject& m = object(name, &character->transform());
            m.transform().setLocalPosition(local);
            return &m.transform();
        };
        climber->climbLedgeRayPosition = marker("Wall Probe", {0, 1.4f, 0});
        climber->climbLedgeRayDownPosition = marker("Top Probe", {0, 2.3f, 0.7f});
        climber->holdLedgeZone = marker("Hold Point", {0, 0, 0});
        climber->climbLedgZone = marker("Climb Point", {0, 0, 0});
        // The hang probe, 1 m ahead and half a metre up, looks straight down; its up points
        // ahead, so its search steps back toward the character.
        engine::Transform* probe = marker("Hang Probe", {0, 0.5f, 1.0f});
        probe->setLocalRotation(Quaternion::euler(90, 0, 0));
        climber->hangFromLedgeOnGroundRaycastPosition = probe;
        climber->checkForHangFromLedgeOnGround = true;
        climber->checkForHangFromLedgeOnGroundRaycastDistance = 2;
        climber->lastTimeLedgeChecked = -1;
        climber->lastTimeLedgeToHangFound = -10;
    }
};

TEST_F(LedgeUnderfoot, AHangPointIsOfferedOnlyOverADropOfMoreThanTwoMetres) {
    struct Case {
        float drop;
        bool groundAhead;
        bool offered;
    };
    // A real drop; ground within 2 m under the edge; no edge at all ahead.
    const Case cases[] = {{5, false, true}, {1.8f, false, false}, {5, true, false}};
    std::vector<climbLedgeSystem*> climbers;
    for (int i = 0; i < 3; ++i) {
        buildEdge(cases[i].drop, cases[i].groundAhead, i * 10.0f);
        climbers.push_back(climber);
    }
    step(3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        climbLedgeSystem* c = climbers[i];
        EXPECT_EQ(c->surfaceToHangOnGroundFound, cases[i].offered);
        if (!cases[i].offered) continue;
        // Half a metre out over the drop from the edge at z = 1, looking back at the wall.
        const Vector3 hold = c->holdLedgeZone->position();
        EXPECT_NEAR(hold.z, 1.5f, 0.06f);
        EXPECT_NEAR(hold.y, 0.04f, 1e-3f);
        EXPECT_NEAR(c->surfaceToHangNormal.z, 1, 1e-4f);
        EXPECT_NEAR(c->holdLedgeZone->forward().z, -1, 1e-4f);
    }
}

TEST_F(LedgeUnderfoot, InTapModeAStandingCharacterIsOfferedNothing) {
    buildEdge(5);
    climber->onlyHangFromLedgeIfPlayerIsNotMoving = true;
    step(30);
    EXPECT_FALSE(climber->surfaceToHangOnGroundFound);
}

TEST_F(LedgeUnderfoot, SteppingOffStartsAtOnceAndIsAbandonedWithoutACatch) {
    buildEdge(5);
    step(3);
    ASSERT_TRUE(climber->surfaceToHangOnGroundFound);
    EXPECT_TRUE(climber->movingTowardSurfaceToHang);
    EXPECT_TRUE(climber->previouslyMovingTowardSurfaceToHang);
    // On the ground the router walks backward from the hold point, off the edge.
    EXPECT_TRUE(router->overrideInputValuesActive);
    EXPECT_EQ(router->overrideInputAxisValue, engine::Vector2(0, -1));
    // Out over the drop (the character is held up there): toward the wall.
    body->setIsKinematic(true);
    character->transform().setPosition({0, -1.5f, 1.6f});
    step(3);
    EXPECT_TRUE(climber->onAirWhileSearchingLedgeToHang);
    EXPECT_EQ(router->overrideInputAxisValue, engine::Vector2(0, 1));
    // No catch within 3 s: everything is abandoned.
    step(180);
    EXPECT_FALSE(climber->movingTowardSurfaceToHang);
    EXPECT_FALSE(climber->surfaceToHangOnGroundFound);
    EXPECT_FALSE(router->overrideInputValuesActive);
}

TEST_F(LedgeUnderfoot, LandingAgainWithoutACatchAbandonsTheHang) {
    buildEdge(5);
    step(3);
    ASSERT_TRUE(climber->movingTowardSurfaceToHang);
    climber->onAirWhileSearchingLedgeToHang = true;  // as after a hop in the air
    step(2);
    EXPECT_FALSE(climber->movingTowardSurfaceToHang);
    EXPECT_FALSE(router->overrideInputValuesActive);
}

class SurfaceGrab : public LedgeScene {
  protected:
    // A 6 m wall with no ledge in reach, the character 1.5 m up in front of it, held there.
    void buildWall() {
        build(6.0f, 1.5f);
        body->setIsKinematic(true);
        climber->canGrabAnySurfaceOnAir = true;
        climber->canGrabToSurfaceOnAirInputEnabled = true;
        step(2);
        motor->lastTimeFalling = -10;
    }
};

TEST_F(SurfaceGrab, TheGrabInputHoldsTheWallAndTheSameInputLetsGo) {
    buildWall();
    ASSERT_FALSE(climber->playerOnGround);
    climber->inputGrabSurface();
    EXPECT_TRUE(climber->grabbingSurface);
    EXPECT_FALSE(climber->climbingLedge);
    EXPECT_TRUE(motor->isGrabbingToSurfaceActive());
    EXPECT_NEAR(climber->surfaceFoundNormal.z, -1, 1e-4f);
    step(1);
    climber->inputGrabSurface();
    EXPECT_FALSE(climber->grabbingSurface);
    EXPECT_FALSE(motor->isGrabbingToSurfaceActive());
}

TEST_F(SurfaceGrab, AGrabRightAfterStartingToFallIsIgnoredAndDoesNotCount) {
    buildWall();
    climber->useGrabSurfaceAmountLimit = true;
    climber->grabSurfaceAmountLimit = 2;
    motor->lastTimeFalling = engine::Time::time();
    climber->inputGrabSurface();
    EXPECT_FALSE(climber->grabbingSurface);
    EXPECT_EQ(climber->currentGrabSurfaceAmount, 0);
    motor->lastTimeFalling = -10;
    // Two attempts are allowed in one stay in the air, a missed one included.
    climber->climbLedgeRayForwardDistance = 0.1f;
    climber->inputGrabSurface();
    EXPECT_FALSE(climber->grabbingSurface);
    climber->climbLedgeRayForwardDistance = 1;
    climber->inputGrabSurface();
    EXPECT_TRUE(climber->grabbingSurface);
    climber->inputGrabSurface();  // lets go, and the character starts falling again
    climber->inputGrabSurface();  // too soon after: ignored, not counted
    EXPECT_EQ(climber->currentGrabSurfaceAmount, 2);
    motor->lastTimeFalling = -10;
    climber->inputGrabSurface();  // the third attempt in this stay in the air
    EXPECT_FALSE(climber->grabbingSurface);
    EXPECT_EQ(climber->currentGrabSurfaceAmount, 3);
}

TEST_F(SurfaceGrab, GrabPointsSnapTheCharacterOnlyInTheAirAndOnlyOnce) {
    buildWall();
    character->setTag("Player");
    character->addComponent<playerComponentsManager>().mainClimbLedgeSystem = climber;
    engine::SceneObject& volume = object("Grab Volume");
    auto& trigger = volume.addComponent<autoGrabLedgeTriggerSystem>();
    trigger.tagToCheck = "Player";
    engine::SceneObject& point = object("Grab Point");
    point.transform().setPosition({0, 2.5f, 0.4f});
    trigger.ledgeTransform = &point.transform();
    engine::Collider& capsule = *character->getComponent<engine::Collider>();

    trigger.checkTriggerInfo(capsule, true);
    EXPECT_TRUE(climber->grabbingSurface);
    EXPECT_EQ(climber->newLedgeTransformToGrabAutomatically.get(), &point.transform());
    EXPECT_NEAR(climber->surfaceFoundNormal.z, -1, 1e-4f);
    // The grab point already in use is not taken again.
    trigger.checkTriggerInfo(capsule, true);
    EXPECT_TRUE(climber->grabbingSurface);
    // A release, then a grab point within 0.2 s: ignored.
    climber->loseAnyGrabbedSurface();
    trigger.checkTriggerInfo(capsule, true);
    EXPECT_FALSE(climber->grabbingSurface);
    // Standing on the ground a grab point does nothing.
    step(20);
    climber->playerOnGround = true;
    character->transform().setPosition({0, 0, 0});
    body->setIsKinematic(false);
    step(30);
    ASSERT_TRUE(motor->isPlayerOnGround());
    trigger.checkTriggerInfo(capsule, true);
    EXPECT_FALSE(climber->grabbingSurface);
}

TEST_F(SurfaceGrab, HoldingAWallSilencesTheStepsAndLocksTheCameraWheelUntilLetGo) {
    buildWall();
    auto& camera = object("Camera").addComponent<playerCamera>();
    camera.moveCameraPositionWithMouseWheelActive = true;
    camera.originalMoveCameraPositionWithMouseWheelActive = true;
    climber->mainPlayerCamera = &camera;
    climber->inputGrabSurface();
    ASSERT_TRUE(climber->grabbingSurface);
    EXPECT_TRUE(motor->footStepManagerPaused);
    EXPECT_FALSE(camera.moveCameraPositionWithMouseWheelActive);
    step(1);
    climber->inputGrabSurface();
    ASSERT_FALSE(climber->grabbingSurface);
    EXPECT_FALSE(motor->footStepManagerPaused);
    EXPECT_TRUE(camera.moveCameraPositionWithMouseWheelActive);
}

}  // namespace
