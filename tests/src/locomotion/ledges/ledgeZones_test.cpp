// Ledge zones (volumes and surface markers that change the ledge rules), moving ledges that
// carry the hanging character, and climbing out of the water onto an edge found by the swimmer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/parentAssignedSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/ledges/ledgeZoneSystem.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "tests/src/locomotion/ledgeScene.h"

namespace {

using engine::Vector3;

class LedgeZones : public LedgeScene {
  protected:
    // A trigger volume around the character's start, carrying a zone for tagged characters.
    ledgeZoneSystem& addZone(float x = 0) {
        engine::SceneObject& volume = object("Ledge Zone");
        volume.addComponent<engine::BoxCollider>(Vector3(3, 6, 3)).setIsTrigger(true);
        volume.transform().setPosition({x, 2, 0});
        auto& zone = volume.addComponent<ledgeZoneSystem>();
        zone.tagToCheck = "Player";
        zone.climbLedgeForwardRayDistance = 1;
        zone.climbLedgeDownRayDistance = 1;
        return zone;
    }
    void registerClimber() {
        character->setTag("Player");
        character->addComponent<playerComponentsManager>().mainClimbLedgeSystem = climber;
    }
    engine::Collider& capsule() { return *character->getComponent<engine::Collider>(); }
};

TEST_F(LedgeZones, ZoneVolumesForbidGrabbingOrClimbingUntilLeft) {
    // Forbidding the grab: the character falls past the ledge inside the zone.
    build(3.0f, 1.45f);
    climbLedgeSystem* first = climber;
    registerClimber();
    ledgeZoneSystem& noGrab = addZone();
    noGrab.avoidPlayerGrabLedge = true;
    // Forbidding the climb: the character hangs and stays, auto climb or not.
    build(3.0f, 1.45f, 10);
    climbLedgeSystem* hanging = climber;
    hanging->autoClimbInThirdPerson = true;
    registerClimber();
    addZone(10).ledgeZoneCanBeClimbed = false;
    // The probes start once the zones have been entered (at the first physics step).
    first->climbLedgeActive = hanging->climbLedgeActive = false;
    step(3);
    first->climbLedgeActive = hanging->climbLedgeActive = true;
    step(90);
    EXPECT_TRUE(first->avoidPlayerGrabLedge);
    EXPECT_FALSE(first->climbingLedge);
    EXPECT_TRUE(hanging->ledgeZoneFound);
    EXPECT_FALSE(hanging->canClimbCurrentLedgeZone);
    EXPECT_TRUE(hanging->climbingLedge);  // 1.5 s after the grab: no climb
    EXPECT_FALSE(hanging->activateClimbAction);
    // Leaving restores the rules, whatever the zone said.
    noGrab.checkTriggerInfo(*first->MainCollider, false);
    EXPECT_FALSE(first->avoidPlayerGrabLedge);
}

TEST_F(LedgeZones, ZoneProbeLengthsAndOffsetApplyInsideAndAreRestoredOnLeaving) {
    // A 2.2 m wall at chest height, whose top the usual top probe cannot find: it starts in
    // front of the wall's face and 1.45 m above its top. Only the zone's longer probe, moved
    // 0.4 m forward over the top, reaches it.
    build(2.2f, 0.65f);
    climber->climbLedgeRayDownPosition->setLocalPosition({0, 3.0f, 0.3f});
    registerClimber();
    ledgeZoneSystem& zone = addZone();
    zone.climbLedgeDownRayDistance = 2;
    zone.checkDownRaycastOffset = Vector3(0, 0, 0.4f);
    step(3);
    EXPECT_TRUE(climber->ledgeZoneFound);
    EXPECT_FLOAT_EQ(climber->climbLedgeRayDownDistance, 2);
    step(10);
    EXPECT_TRUE(climber->climbingLedge);
    zone.checkTriggerInfo(capsule(), false);
    EXPECT_FALSE(climber->ledgeZoneFound);
    EXPECT_FLOAT_EQ(climber->climbLedgeRayDownDistance, 1);
    EXPECT_FLOAT_EQ(climber->climbLedgeRayForwardDistance, 1);
    EXPECT_EQ(climber->checkDownRaycastOffset, Vector3::zero());
    EXPECT_TRUE(climber->canClimbCurrentLedgeZone);
}

TEST_F(LedgeZones, WithoutZoneChecksTheVolumeChangesNothing) {
    build(2.2f, 0.65f);
    climber->climbLedgeRayDownPosition->setLocalPosition({0, 3.0f, 0.3f});
    climber->checkForLedgeZonesActive = false;
    registerClimber();
    ledgeZoneSystem& zone = addZone();
    zone.climbLedgeDownRayDistance = 2;
    zone.checkDownRaycastOffset = Vector3(0, 0, 0.4f);
    step(20);
    EXPECT_FALSE(climber->ledgeZoneFound);
    EXPECT_FLOAT_EQ(climber->climbLedgeRayDownDistance, 1);
    EXPECT_FALSE(climber->climbingLedge);
}

TEST_F(LedgeZones, SurfaceZonesAreReadByTheWallProbe) {
    struct Case {
        bool marked;
        bool grabbed;
    };
    // A surface whose zone forbids grabbing is never caught; an unmarked one is.
    const Case cases[] = {{true, false}, {false, true}};
    std::vector<climbLedgeSystem*> climbers;
    for (int i = 0; i < 2; ++i) {
        build(3.0f, 1.45f, i * 10.0f);
        climber->checkLedgeZoneDetectedByRaycast = true;
        if (cases[i].marked) wall->addComponent<ledgeZoneSystem>().avoidPlayerGrabLedge = true;
        climbers.push_back(climber);
    }
    step(30);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(climbers[i]->climbingLedge, cases[i].grabbed);
        EXPECT_EQ(climbers[i]->stopGrabLedge, cases[i].marked);
    }
}

TEST_F(LedgeZones, MovingLedgeCarriesTheHangingCharacterAndLetsGoOnRelease) {
    build(3.0f, 1.45f);
    registerClimber();
    addZone();
    wall->addComponent<parentAssignedSystem>();
    climber->autoClimbInThirdPerson = true;
    climber->climbLedgeActive = false;
    step(3);  // in the zone first
    climber->climbLedgeActive = true;
    step(20);
    ASSERT_TRUE(climber->climbingLedge);
    ASSERT_EQ(character->transform().parent(), &wall->transform());
    const Vector3 hangAt = character->transform().position();
    const Vector3 holdAt = climber->holdLedgeZone->position();
    const auto slide = [&](int frames, float perFrame) {
        for (int i = 0; i < frames; ++i) {
            wall->transform().setPosition(wall->transform().position() + Vector3(perFrame, 0, 0));
            step(1);
        }
    };
    // The wall slides 1.5 m sideways while the character hangs.
    slide(15, 0.1f);
    EXPECT_NEAR(character->transform().position().x, hangAt.x + 1.5f, 1e-3f);
    EXPECT_NEAR(climber->holdLedgeZone->position().x, holdAt.x + 1.5f, 1e-3f);
    // And 0.5 m more once the climb is under way: the climb ends on the moved top.
    while (!climber->activateClimbAction) step(1);
    slide(10, 0.05f);
    step(150);
    EXPECT_FALSE(climber->climbingLedge);
    EXPECT_EQ(character->transform().parent(), nullptr);
    EXPECT_EQ(climber->holdLedgeZone->parent(), nullptr);
    EXPECT_FALSE(motor->isPlayerSetAsChildOfParent());
    step(30);
    EXPECT_NEAR(character->transform().position().y, 3.0f, 0.1f);
    EXPECT_NEAR(character->transform().position().x, 2.0f, 0.05f);
}

TEST_F(LedgeZones, WithoutAZoneAMovingLedgeDoesNotParent) {
    build(3.0f, 1.45f);
    wall->addComponent<parentAssignedSystem>();
    step(20);
    ASSERT_TRUE(climber->climbingLedge);
    EXPECT_EQ(character->transform().parent(), nullptr);
}

// A swimmer floating on the surface in front of a wall; no water is needed for the edge probe.
class ClimbOut : public LedgeScene {
  protected:
    swimSystem* swimmer = nullptr;
    engine::SceneObject* edgeMarker = nullptr;
    std::vector<engine::SceneObject*> raised;

    void floating(float wallHeight, float x = 0) {
        build(wallHeight, 0.52f, x);
        // Swum up against the wall: the edge probe reaches 0.5 m ahead.
        character->transform().setPosition({x, 0.52f, 0.2f});
        swimmer = &character->addComponent<swimSystem>();
        swimmer->mainPlayerController = motor;
        swimmer->mainRigidbody = body;
        swimmer->layerForGroundDetection = ~(1 << characterLayer);
        swimmer->moveUpAndDownEnabled = true;
        swimmer->canJumpWhenSwimmingOnSurface = true;
        swimmer->onlyClimbOnCloseSurfaces = true;
        swimmer->swimSystemActive = true;
        swimmer->currentlyOnSurface = true;
        edgeMarker = &object("Climb Out Edge");
        edgeMarker->setActive(false);
        swimmer->climbSurfaceActionSystemTransform = &edgeMarker->transform();
        swimmer->eventToActivateClimbSurfaceActionSystem.addListener(
            [this](engine::SceneObject* who) { raised.push_back(who); });
        // Held in place as the water would hold it.
        body->setIsKinematic(true);
        climber->climbLedgeActive = false;
    }
};

TEST_F(ClimbOut, EdgeWithinReachIsMarkedAndRaisesTheClimbOut) {
    struct Case {
        float wallHeight;
        bool found;
    };
    // The rows rise 0.04 m at a time from 1.5 m above the feet (at 0.52): an edge at 2.2 is
    // found; a wall that goes on past the last of the 100 rows is not.
    const Case cases[] = {{2.2f, true}, {8.0f, false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallHeight);
        raised.clear();
        floating(c.wallHeight, x);
        x += 10;
        step(1);
        swimmer->inputMoveUp(true);
        ASSERT_EQ(raised.size(), c.found ? 1u : 0u);
        EXPECT_EQ(edgeMarker->activeSelf(), c.found);
        if (c.found) {
            EXPECT_EQ(raised[0], character);
            const Vector3 edge = edgeMarker->transform().position();
            EXPECT_GT(edge.y, c.wallHeight);
            EXPECT_LE(edge.y, c.wallHeight + 0.0801f);
            EXPECT_NEAR(edge.z, 0.5f, 1e-3f);                            // on the wall's face
            EXPECT_NEAR(edgeMarker->transform().forward().z, 1, 1e-3f);  // into the wall
        }
        EXPECT_TRUE(swimmer->movingUp);  // the input still rises
        swimmer->inputMoveUp(false);
    }
}

TEST_F(ClimbOut, TooHighOrMissingWallFallsBackToTheJump) {
    floating(8.0f);
    swimmer->allowJumpOnSwimIfNoCloseSurfaceToClimbFound = true;
    swimmer->jumpForceOnSurface = 5;
    step(1);
    swimmer->inputMoveUp(true);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(swimmer->movingUp);  // jumped instead of rising
}

TEST_F(ClimbOut, TheEdgeFoundIsGrabbedAndClimbed) {
    floating(2.2f);
    climber->autoClimbInThirdPerson = true;
    swimmer->eventToActivateClimbSurfaceActionSystem.addListener([this](engine::SceneObject*) {
        swimmer->swimSystemActive = false;
        body->setIsKinematic(false);
        climber->activateGrabLedgeAtEdge(&edgeMarker->transform());
    });
    step(1);
    // Switched on only now, so the air probes have not caught the wall by themselves.
    climber->climbLedgeActive = true;
    swimmer->inputMoveUp(true);
    ASSERT_TRUE(climber->climbingLedge);
    EXPECT_NEAR(climber->holdLedgeZone->position().y, 2.2f + 0.08f, 0.05f);
    EXPECT_NEAR(climber->climbLedgZone->position().y, 2.2f, 1e-3f);
    EXPECT_GT(climber->climbLedgZone->position().z, 0.5f);  // on the top, behind the edge
    step(240);
    EXPECT_FALSE(climber->climbingLedge);
    EXPECT_NEAR(character->transform().position().y, 2.2f, 0.1f);
    EXPECT_GT(character->transform().position().z, 0.5f);
}

TEST_F(ClimbOut, AnEdgeWithoutATopBehindItIsNotGrabbed) {
    floating(2.2f);
    step(1);
    climber->climbLedgeActive = true;
    // A marker in the open: nothing below it to stand on within reach.
    engine::SceneObject& open = object("Open Edge");
    open.transform().setPosition({0, 6, -3});
    EXPECT_FALSE(climber->activateGrabLedgeAtEdge(&open.transform()));
    EXPECT_FALSE(climber->climbingLedge);
    EXPECT_FALSE(climber->MainCollider->isTrigger());
}

}  // namespace
