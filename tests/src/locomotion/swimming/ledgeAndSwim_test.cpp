// Ledges found in the air by the three probes, the hang, the climb and the jump off; swim zones
// that switch the character to swimming, dive on slow deep entry and count overlapping zones.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "src/locomotion/swimming/swimTriggerSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "tests/src/locomotion/ledgeScene.h"

namespace {

using engine::Vector3;

using Ledge = LedgeScene;

TEST_F(Ledge, GrabsOnlyWhereTheWallEndsWithinReach) {
    struct Case {
        float height;
        bool grabbed;
    };
    // The top must lie between the clearance probe (0.3 m above the wall probe) and the reach of
    // the top probe: a wall that goes on above it is never grabbed.
    const Case cases[] = {{3.0f, true}, {6.0f, false}};
    std::vector<climbLedgeSystem*> climbers;
    for (int i = 0; i < 2; ++i) {
        build(cases[i].height, 1.45f, i * 10.0f);
        climbers.push_back(climber);
    }
    step(30);
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        climbLedgeSystem* l = climbers[i];
        SCOPED_TRACE(c.height);
        EXPECT_EQ(l->climbingLedge, c.grabbed);
        if (!c.grabbed) continue;
        EXPECT_TRUE(l->mainRigidbody->isKinematic());
        EXPECT_TRUE(l->MainCollider->isTrigger());
        // The hold point is on the wall face within 0.05 m (plus its 0.08 m lift) of the edge.
        const float hold = l->holdLedgeZone->position().y;
        EXPECT_GT(hold, c.height + 0.08f - 0.06f);
        EXPECT_LE(hold, c.height + 0.08f + 1e-3f);
        EXPECT_NEAR(l->climbLedgZone->position().y, c.height, 1e-3f);
    }
}

// Free climbing (its own mode) and the gravity power's search for a surface keep the air probes
// from grabbing a ledge the character would otherwise catch.
TEST_F(Ledge, NoLedgeIsGrabbedWhileFreeClimbingOrSearchingAGravitySurface) {
    build(3.0f, 1.45f);
    climber->freeClimbActive = true;
    motor->freeClimbActive = true;
    step(30);
    EXPECT_FALSE(climber->climbingLedge);

    build(3.0f, 1.45f, 10);
    auto& gravity = character->addComponent<gravitySystem>();
    gravity.powerActivated = true;
    climber->gravityManager = &gravity;
    step(30);
    EXPECT_FALSE(climber->climbingLedge);
    EXPECT_FALSE(climber->canUseClimbLedge);
}

TEST_F(Ledge, AutoClimbEndsOnTopAndHandsTheMotorBack) {
    build(3.0f, 1.45f);
    climber->autoClimbInThirdPerson = true;
    step(10);
    ASSERT_TRUE(climber->climbingLedge);
    step(20);  // before the 0.6 s wait nothing is read
    EXPECT_FALSE(climber->activateClimbAction);
    step(10);
    EXPECT_TRUE(climber->activateClimbAction);
    step(160);
    EXPECT_FALSE(climber->climbingLedge);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(climber->MainCollider->isTrigger());
    step(30);
    EXPECT_NEAR(character->transform().position().y, 3.0f, 0.1f);  // standing on the top
    EXPECT_GT(character->transform().position().z, 0.5f);
}

TEST_F(Ledge, JumpOffReleasesAndLaunches) {
    build(3.0f, 1.45f);
    climber->canJumpWhenHoldLedge = true;
    climber->jumpForceMode = engine::ForceMode::VelocityChange;
    std::vector<std::string> events;
    climber->useEvents = true;
    climber->eventOnLedgeClimbed.addListener([&] { events.push_back("released"); });
    climber->eventOnLedgeJump.addListener([&] { events.push_back("jump"); });
    step(20);
    ASSERT_TRUE(climber->climbingLedge);
    const float y = character->transform().position().y;
    climber->inputJumpOnHoldLedge();
    EXPECT_FALSE(climber->climbingLedge);
    step(6);
    EXPECT_GT(character->transform().position().y, y + 0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"released", "jump"}));
    step(12);  // no new grab within 0.6 s of the release
    EXPECT_FALSE(climber->climbingLedge);
}

TEST_F(Ledge, LettingGoDropsAtTheLetGoSpeed) {
    build(3.0f, 1.45f);
    std::vector<std::string> events;
    climber->useEvents = true;
    climber->eventOnLedgeLose.addListener([&] { events.push_back("lost"); });
    step(20);
    ASSERT_TRUE(climber->climbingLedge);
    const float y = character->transform().position().y;
    climber->startLoseLedgeAction();
    EXPECT_FALSE(climber->climbingLedge);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(events, (std::vector<std::string>{"lost"}));
    // The drop is the body's own velocity: the first frames fall at 10 m/s, not the motor's
    // working value lost on the way.
    step(1);
    EXPECT_LT(body->velocity().y, -9.5f);
    step(1);
    EXPECT_LT(character->transform().position().y, y - 0.15f);
    EXPECT_FALSE(climber->climbingLedge);
}

class Swim : public MotorScene {
  protected:
    swimSystem* swimmer = nullptr;
    swimTriggerSystem* zones[2] = {};

    void SetUp() override {
        engine::SceneObject& bottom = object("Pool Bottom");
        bottom.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
        bottom.transform().setPosition({0, -6.0f, 0});
        // The surface mark lies 1 m below the top of the volumes, so a swimmer that rises to
        // the surface stays inside them.
        engine::SceneObject& mark = object("Water Surface");
        mark.transform().setPosition({0, -1.0f, 0});
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& water = object("Water");
            auto& box = water.addComponent<engine::BoxCollider>(Vector3(10, 5.5f, 10));
            box.setIsTrigger(true);
            water.transform().setPosition({i * 2.0f, -2.75f, 0});
            zones[i] = &water.addComponent<swimTriggerSystem>();
            zones[i]->tagToCheck = "Player";
            zones[i]->swimZoneTransform = &mark.transform();
        }
        addCharacter({0, -3.5f, 0}, false);
        character->setTag("Player");
        swimmer = &character->addComponent<swimSystem>();
        swimmer->mainPlayerController = motor;
        swimmer->mainRigidbody = body;
        swimmer->layerForGroundDetection = ~(1 << characterLayer);
        auto& registry = character->addComponent<playerComponentsManager>();
        registry.swimExternalControllerBehavior = swimmer;
    }
};

TEST_F(Swim, DeepSlowEntryDivesAndOverlappingZonesAreCounted) {
    step(3);
    ASSERT_TRUE(swimmer->swimSystemActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), swimmer);
    EXPECT_TRUE(motor->swimModeActive);
    EXPECT_TRUE(swimmer->currentlyDiving);  // 2.5 m deep, at rest
    EXPECT_EQ(swimmer->swimTriggerList.size(), 2u);
    EXPECT_TRUE(motor->footStepManagerPaused);  // no steps in the water
    zones[0]->checkTriggerInfo(*character->getComponent<engine::Collider>(), false);
    EXPECT_TRUE(swimmer->swimSystemActive);
    zones[1]->checkTriggerInfo(*character->getComponent<engine::Collider>(), false);
    EXPECT_FALSE(swimmer->swimSystemActive);
    EXPECT_FALSE(motor->swimModeActive);
    EXPECT_FALSE(motor->footStepManagerPaused);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), nullptr);
}

TEST_F(Swim, RisingToTheSurfaceEndsTheDive) {
    swimmer->moveUpAndDownEnabled = true;
    swimmer->swimMoveUpSpeed = 4;
    swimmer->maxSwimVelocity = 4;
    swimmer->waterFriction = 3;
    step(3);
    ASSERT_TRUE(swimmer->currentlyDiving);
    swimmer->inputMoveUp(true);
    step(240);
    EXPECT_TRUE(swimmer->currentlyOnSurface);
    EXPECT_FALSE(swimmer->movingUp);
}

// A swimmer who starts on the surface below the depth the surface hold keeps is pushed up to it
// once the entry's brake has stopped him, not left to hang below it for seconds.
TEST_F(Swim, ASwimmerStartingBelowTheHeldDepthIsPushedUpFromTheStart) {
    swimmer->useMaxSpeedToMoveToSurfaceOnSwimEnabled = true;
    character->transform().setPosition({0, -2.9f, 0});  // 1.9 m under the mark, at rest
    step(3);
    ASSERT_TRUE(swimmer->swimSystemActive);
    ASSERT_TRUE(swimmer->currentlyOnSurface);
    const float held = swimmer->autoAdjustDistanceToSwimSurface;
    ASSERT_GT(swimmer->currentDistanceToSurface, held + 0.2f);
    step(90);  // past the second the entry is braked
    const float afterBrake = swimmer->currentDistanceToSurface;
    step(30);
    EXPECT_LT(swimmer->currentDistanceToSurface, afterBrake - 0.05f)
        << "the surface hold leaves the swimmer below its depth";
}

// Entering water while moving inside a vehicle waits for the character to be out of it; without
// the wait setting the entry is simply refused.
TEST_F(Swim, EnteringInsideAVehicleWaitsUntilTheCharacterIsOut) {
    swimmer->checkIfPlayerIsOnWaterInsideVehicles = true;
    motor->setMovingInsideVehicleState(true);
    step(3);
    EXPECT_FALSE(swimmer->swimSystemActive);
    EXPECT_TRUE(swimmer->checkingIfPlayerNotMovingInsideVehicleActive);
    step(10);
    EXPECT_FALSE(swimmer->swimSystemActive);
    motor->setMovingInsideVehicleState(false);
    step(2);
    EXPECT_TRUE(swimmer->swimSystemActive);
    EXPECT_FALSE(swimmer->checkingIfPlayerNotMovingInsideVehicleActive);
}

TEST_F(Swim, WithoutTheVehicleWaitTheEntryInsideAVehicleIsRefused) {
    motor->setMovingInsideVehicleState(true);
    step(3);
    motor->setMovingInsideVehicleState(false);
    step(10);
    EXPECT_FALSE(swimmer->swimSystemActive);
    EXPECT_FALSE(swimmer->checkingIfPlayerNotMovingInsideVehicleActive);
}

// A vehicle driving into the water is counted once however many of its colliders enter: its
// speed is reduced once, and it is set off after the delay.
TEST_F(Swim, AVehicleEnteringTheWaterIsSlowedOnceAndSetOff) {
    constexpr int vehicleLayer = 12;
    engine::SceneObject& car = object("Car");
    car.setLayer(vehicleLayer);
    car.transform().setPosition({30, 5, 0});
    auto& chassis = car.addComponent<engine::BoxCollider>(Vector3(2, 1, 4));
    auto& carBody = car.addComponent<engine::Rigidbody>();
    carBody.setUseGravity(false);
    auto& hud = car.addComponent<vehicleHUDManager>();
    hud.mainRigidbody = &carBody;
    hud.healthAmount = hud.maxHealthAmount = 50;
    for (swimTriggerSystem* zone : zones) {
        zone->checkVehiclesOnEnteringWater = zone->reduceVehicleSpeedOnEnterWater = true;
        zone->reducedVehicleSpeedMultiplier = 0.5f;
        zone->vehicleLayerToCheck.value = 1 << vehicleLayer;
    }
    zones[0]->explodeVehiclesAfterXTime = true;
    zones[0]->timeToExplodeVehiclesAfterXTime = 1;
    step();
    carBody.setVelocity({8, 0, 0});
    zones[0]->checkTriggerInfo(chassis, true);
    zones[0]->checkTriggerInfo(chassis, true);  // a second collider of the same car
    EXPECT_EQ(zones[0]->vehicleDetectedList.size(), 1u);
    EXPECT_NEAR(carBody.velocity().x, 4, 1e-3f);
    step(30);
    EXPECT_FALSE(hud.vehicleIsDestroyed());
    step(40);
    EXPECT_TRUE(hud.vehicleIsDestroyed());
    zones[1]->vehicleLayerToCheck.value = 0;  // not a layer this zone acts on
    zones[1]->checkTriggerInfo(chassis, true);
    EXPECT_TRUE(zones[1]->vehicleDetectedList.empty());
}

}  // namespace
