// Threats in view and running away: a suspect reported by the view cone becomes an enemy only
// after the guard's view has rested on it long enough; cover, leaving the cone or a turn-based
// fight drop or refuse the check. A guard that avoids enemies runs from its target; a flight from
// a noise ends once it is far enough from where it started.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIViewTriggerSystem.h"
#include "src/ai/senses/noiseReactionData.h"
#include "src/combat/damage/applyDamage.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using relation = factionSystem::relationInfo::relationType;

// A bandit at the origin looking along +z with a detection sphere too small to list anybody, and
// a player-faction intruder 6 m ahead.
class Threats : public testing_support::SceneFixture {
  protected:
    findObjectivesSystem* guard = nullptr;
    AINavMesh* nav = nullptr;
    engine::Transform* eyes = nullptr;
    engine::SceneObject* intruder = nullptr;

    void SetUp() override {
        auto& factions = objectWith<factionSystem>("Faction System");
        factions.factionList = {{"Player", false, false, false, {{"Bandits", 1, relation::enemy}}},
                                {"Bandits", false, false, false, {{"Player", 0, relation::enemy}}}};
        auto& floor = object("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        auto& body = object("Guard");
        body.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
        auto& own = body.addComponent<characterFactionManager>();
        own.factionName = "Bandits";
        own.factionIndex = 1;
        eyes = &object("Eyes", &body.transform()).transform();
        eyes->setLocalPosition(Vector3(0, 1.5f, 0));
        nav = &body.addComponent<AINavMesh>();
        guard = &body.addComponent<findObjectivesSystem>();
        guard->factionManager = &own;
        guard->AINavMeshManager = nav;
        guard->rayCastPosition = eyes;
        guard->fovRadius = 0.5f;
        guard->attackType = findObjectivesSystem::AIAttackType::weapons;
        guard->timeToCheckSuspect = 0.5f;
        intruder = &character("Intruder", Vector3(0, 0, 6));
        step();
    }

    engine::SceneObject& character(const char* name, Vector3 at) {
        auto& c = object(name);
        c.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
        auto& faction = c.addComponent<characterFactionManager>();
        faction.factionName = "Player";
        faction.factionIndex = 0;
        c.transform().setPosition(at);
        return c;
    }
};

// Watched for 0.5 s (30 frames of 1/60 s) the suspect is listed as an enemy and then acquired;
// before that it is only a suspect.
TEST_F(Threats, AWatchedSuspectBecomesAnEnemy) {
    guard->checkSuspect(intruder);
    EXPECT_TRUE(guard->possibleThreatDetected);
    EXPECT_TRUE(guard->checkingThreatVisible);
    EXPECT_EQ(guard->posibleThreat.get(), intruder);
    step(25);
    EXPECT_TRUE(guard->enemies.empty());
    EXPECT_NEAR(guard->timeToCheckThreat, 25.0f / 60, 1e-4f);
    // A second suspect meanwhile is ignored.
    auto& other = character("Other", Vector3(3, 0, 6));
    guard->checkSuspect(&other);
    EXPECT_EQ(guard->posibleThreat.get(), intruder);
    step(8);
    ASSERT_EQ(guard->enemies.size(), 1u);
    EXPECT_EQ(guard->enemies[0].get(), intruder);
    EXPECT_FALSE(guard->possibleThreatDetected);
    EXPECT_EQ(guard->posibleThreat.get(), nullptr);
    EXPECT_TRUE(nav->isPatrolPaused());
    step(2);
    EXPECT_TRUE(guard->onSpotted);
    EXPECT_EQ(guard->getCurrentTargetToAttack(), intruder);
}

// Behind cover the view hits the wall: after 0.5 s of looking elsewhere the check ends. A view
// that hits nothing at all changes neither timer and never ends it.
TEST_F(Threats, CoverEndsTheCheckButEmptySpaceDoesNot) {
    auto& wall = object("Wall");
    wall.transform().setPosition(Vector3(0, 1, 3));
    wall.addComponent<engine::BoxCollider>(Vector3(4, 3, 0.2f));
    guard->checkRaycastToViewTarget = false;
    guard->checkSuspect(intruder);
    ASSERT_TRUE(guard->checkingThreatVisible);
    step(25);
    EXPECT_TRUE(guard->possibleThreatDetected);
    step(8);
    EXPECT_FALSE(guard->possibleThreatDetected);
    EXPECT_FALSE(guard->checkingThreatVisible);
    EXPECT_EQ(guard->timeWithoutThreatFound, 0);
    EXPECT_TRUE(guard->enemies.empty());

    guard->layerMask = 0;  // the view ray finds nothing
    guard->checkSuspect(intruder);
    step(120);
    EXPECT_TRUE(guard->possibleThreatDetected);
    EXPECT_EQ(guard->timeToCheckThreat, 0);
    EXPECT_EQ(guard->timeWithoutThreatFound, 0);
}

// A suspect behind cover at the start is an unseen check; one that the view finds becomes seen.
// Any enemy leaving the cone ends the check, even one that is not the suspect; non-enemies do not.
TEST_F(Threats, UnseenChecksAndLeavingTheCone) {
    auto& wall = object("Wall");
    wall.transform().setPosition(Vector3(0, 1, 3));
    wall.addComponent<engine::BoxCollider>(Vector3(4, 3, 0.2f));
    guard->checkSuspect(intruder);
    EXPECT_TRUE(guard->checkingThreatNotVisible);
    EXPECT_FALSE(guard->checkingThreatVisible);
    wall.setActive(false);
    step(2);
    EXPECT_TRUE(guard->checkingThreatVisible);

    auto& bystander = object("Crate");
    bystander.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    guard->cancelCheckSuspect(&bystander);
    EXPECT_TRUE(guard->possibleThreatDetected);
    auto& other = character("Other", Vector3(-4, 0, 6));
    guard->cancelCheckSuspect(&other);
    EXPECT_FALSE(guard->possibleThreatDetected);
    EXPECT_FALSE(guard->isCheckingThreat());
}

// Suspects are refused during a turn-based fight, while threat checks are off, on a layer that
// is not watched, and for friends.
TEST_F(Threats, SuspectsThatAreNotChecked) {
    struct Case {
        const char* what;
        bool turnBased, enabled;
        int watched;
    } cases[] = {{"turn-based fight", true, true, ~0},
                 {"threat checks off", false, false, ~0},
                 {"layer not watched", false, true, ~1}};
    for (const Case& c : cases) {
        guard->turnBasedCombatActionActive = c.turnBased;
        guard->checkThreatsEnabled = c.enabled;
        guard->layerToCheckTargets = c.watched;
        guard->checkSuspect(intruder);
        EXPECT_FALSE(guard->possibleThreatDetected) << c.what;
    }
    guard->turnBasedCombatActionActive = false;
    guard->checkThreatsEnabled = true;
    guard->layerToCheckTargets = ~0;
    auto& friendOfTheGuard = object("Friend");
    auto& faction = friendOfTheGuard.addComponent<characterFactionManager>();
    faction.factionName = "Bandits";
    faction.factionIndex = 1;
    guard->checkSuspect(&friendOfTheGuard);
    EXPECT_FALSE(guard->possibleThreatDetected) << "a friend";
}

// The view-cone trigger reports what enters it as a suspect and what leaves it as gone; while a
// target is fought its object is off, and it is on again 1 s after the target is lost.
TEST_F(Threats, TheViewConeReportsSuspects) {
    auto& cone = object("View Cone", &guard->sceneObject().transform());
    auto& trigger = cone.addComponent<engine::BoxCollider>(Vector3(6, 3, 10));
    trigger.setIsTrigger(true);
    cone.addComponent<engine::Rigidbody>().setIsKinematic(true);
    cone.transform().setLocalPosition(Vector3(0, 1, 5));
    auto& view = cone.addComponent<AIViewTriggerSystem>();
    view.mainFindObjectivesSystem = guard;
    guard->mainAIViewTriggerSystem = &view;
    int entered = 0;
    view.onTriggerEnter = view.onTriggerExit = true;
    view.useEvents = view.useOnTriggerEnterEventWithObject = true;
    view.onTriggerEnterEventWithObject.addListener(
        [&entered, this](engine::SceneObject* o) { entered += o == intruder; });
    intruder->transform().setPosition(Vector3(0, 0, 30));
    step(3);
    intruder->transform().setPosition(Vector3(0, 0, 6));
    step(3);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(guard->possibleThreatDetected);
    step(40);
    ASSERT_TRUE(guard->onSpotted);
    EXPECT_FALSE(cone.activeSelf());
    guard->removeEnemy(intruder);
    step(2);
    EXPECT_FALSE(guard->onSpotted);
    EXPECT_FALSE(cone.activeSelf());
    step(62);
    EXPECT_TRUE(cone.activeSelf());
}

// The view pivot turns by a slerp factor of `lookAtTargetSpeed` x frame time, not at a fixed
// angular speed; a zero direction brings it back towards straight ahead unless the guard attacks
// from where it stands.
TEST_F(Threats, ThePivotTurnsByTheFrameTime) {
    auto& mark = object("Mark");
    mark.transform().setPosition(eyes->position() + Vector3(10, 0, 0));
    step();
    guard->lookAtTarget(&mark.transform());
    const Quaternion wanted =
        Quaternion::slerp(Quaternion::identity(), Quaternion::lookRotation(Vector3(1, 0, 0)),
                          guard->lookAtTargetSpeed / 60);
    EXPECT_NEAR(Quaternion::angle(eyes->rotation(), wanted), 0, 0.05f);
    const Quaternion turned = eyes->localRotation();
    guard->attackTargetDirectly = true;
    guard->lookAtDirection(Vector3::zero());
    EXPECT_NEAR(Quaternion::angle(eyes->localRotation(), turned), 0, 1e-3f);
    guard->attackTargetDirectly = false;
    guard->lookAtDirection(Vector3::zero());
    EXPECT_LT(Quaternion::angle(eyes->localRotation(), Quaternion::identity()),
              Quaternion::angle(turned, Quaternion::identity()));
}

// With attack type none and `avoidEnemies` the guard runs from its target; losing the target
// ends the run, and `disableAvoidEnemiesOnTargetLost` switches avoiding off.
TEST_F(Threats, AGuardThatAvoidsEnemiesRunsFromItsTarget) {
    guard->attackType = findObjectivesSystem::AIAttackType::none;
    guard->avoidEnemies = true;
    guard->disableAvoidEnemiesOnTargetLost = true;
    guard->fovRadius = guard->currentFovRadius = guard->originalFOVRadius = 10;
    guard->forceFovTriggerToDetectAnythingAround();
    step(30);
    ASSERT_TRUE(guard->onSpotted);
    EXPECT_TRUE(guard->runningAway);
    EXPECT_TRUE(nav->runFromTarget);
    EXPECT_EQ(nav->getCurrentTarget(), &intruder->transform());
    EXPECT_NEAR(guard->currentFovRadius, 6 + nav->minDistanceToRunFromTarget, 0.05f);
    guard->removeEnemy(intruder);
    step();
    EXPECT_FALSE(guard->onSpotted);
    EXPECT_FALSE(guard->runningAway);
    EXPECT_FALSE(nav->runFromTarget);
    EXPECT_FALSE(guard->avoidEnemies);
}

// A grenade's noise with a flee reaction: the guard runs from the spot and the flight ends once it
// stands farther from its start than the spot's distance plus the driver's flee distance.
TEST_F(Threats, AFlightFromANoiseEndsFarEnough) {
    noiseReactionData reactions;
    reactions.noiseReactionInfoList = {{"Grenade", 3, true, false, true, false, "", false, 0}};
    guard->useNoiseReactionInfo = true;
    guard->setMainNoiseReactionData(&reactions);
    nav->minDistanceToRunFromTarget = 4;
    applyDamage::sendNoiseSignal(20, Vector3(0, 0.2f, 2), ~0, 1, false, false, 3);
    ASSERT_TRUE(guard->runningAwayFromPosition);
    EXPECT_TRUE(nav->runFromTarget);
    EXPECT_NEAR(guard->distanceFromRunningAwayPosition, 6.0f, 0.05f);
    guard->sceneObject().transform().setPosition(Vector3(0, 0, -5));
    step(2);
    EXPECT_TRUE(guard->runningAwayFromPosition);
    guard->sceneObject().transform().setPosition(Vector3(0, 0, -6.5f));
    step(2);
    EXPECT_FALSE(guard->runningAwayFromPosition);
    EXPECT_FALSE(nav->runFromTarget);
    EXPECT_EQ(nav->getCurrentTarget(), nullptr);
}

// After a noise check the guard walks to its return position; on arrival (nothing left to reach)
// the return ends when it is to turn there.
TEST_F(Threats, ArrivingAtTheReturnPosition) {
    auto& back = object("Post");
    back.transform().setPosition(Vector3(-3, 0, 0));
    guard->returnToPositionWhenNoiseChecked = true;
    guard->positionToReturnAfterNoiseChecked = &back.transform();
    guard->adjustPlayerRotationAfterNoiseChecked = true;
    guard->timeToCheckNoise = 0.1f;
    applyDamage::sendNoiseSignal(20, Vector3(2, 0.2f, 0), ~0, 1, false, false, -1);
    ASSERT_TRUE(guard->isCheckingNoise());
    nav->removeTarget();
    step(10);
    EXPECT_FALSE(guard->isCheckingNoise());
    EXPECT_TRUE(guard->returningToPositionActive);
    EXPECT_EQ(nav->getCurrentTarget(), &back.transform());
    step(3);
    EXPECT_TRUE(guard->returningToPositionActive);
    nav->removeTarget();
    step();
    EXPECT_FALSE(guard->returningToPositionActive);
}

// A noise behind a wall is heard as one in the open: hearing goes by distance and loudness only.
TEST_F(Threats, NoisesAreHeardThroughWalls) {
    auto& wall = object("Wall");
    wall.transform().setPosition(Vector3(0, 1, 3));
    wall.addComponent<engine::BoxCollider>(Vector3(4, 3, 0.2f));
    guard->useMaxHearDistance = true;
    guard->maxHearDistance = 8;
    applyDamage::sendNoiseSignal(20, Vector3(0, 0.2f, 6), ~0, 1, false, false, -1);
    EXPECT_TRUE(guard->isCheckingNoise());
    guard->checkingNoiseActive = false;
    applyDamage::sendNoiseSignal(20, Vector3(0, 0.2f, 12), ~0, 1, false, false, -1);
    EXPECT_FALSE(guard->isCheckingNoise()) << "beyond the hearing distance";
}

}  // namespace
