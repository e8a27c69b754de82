// Hearing: a calm guard walks to the ground below a noise it hears, looks around, and goes back
// to its patrol; loudness, distance, the spotted state and per-id reactions decide whether and
// how it reacts.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/navigation/AIWayPointPatrol.h"
#include "src/ai/senses/noiseReactionData.h"
#include "src/combat/damage/applyDamage.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// A guard at the origin on a 40 x 40 m floor (top at y 0), patrolling two waypoints.
class Hearing : public testing_support::SceneFixture {
  protected:
    findObjectivesSystem* guard = nullptr;
    AINavMesh* nav = nullptr;
    AIPatrolSystem* patrol = nullptr;
    noiseReactionData reactions;

    void SetUp() override {
        auto& floor = object("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>(Vector3(40, 1, 40));
        auto& path = objectWith<AIWayPointPatrol>("Path");
        AIWayPointPatrol::patrolElementInfo info;
        for (float x : {-3.0f, -6.0f}) {
            auto& point = object("Point");
            point.transform().setPosition({x, 0, -2});
            info.wayPoints.push_back(&point.transform());
        }
        path.patrolList.push_back(info);

        auto& body = object("Guard");
        body.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
        nav = &body.addComponent<AINavMesh>();
        patrol = &body.addComponent<AIPatrolSystem>();
        patrol->patrolPath = &path;
        patrol->changeBetweenPointRandomly = false;
        guard = &body.addComponent<findObjectivesSystem>();
        guard->AINavMeshManager = nav;
        guard->AIPatrolManager = patrol;
        guard->fovRadius = 0.5f;
        step(2);
    }

    void noise(Vector3 at, float decibels = 1, bool force = false, int id = -1, float radius = 20) {
        applyDamage::sendNoiseSignal(radius, at, ~0, decibels, force, false, id);
    }
};

// The guard walks to the ground below the noise (0.3 m above it), its patrol paused; once there
// it looks around for `timeToCheckNoise` seconds and then heads back to the closest waypoint at
// the return speed.
TEST_F(Hearing, WalksToTheNoiseThenReturnsToThePatrol) {
    guard->timeToCheckNoise = 1;
    noise({5, 0.5f, 4});
    ASSERT_TRUE(guard->isCheckingNoise());
    ASSERT_NE(nav->getCurrentTarget(), nullptr);
    EXPECT_EQ(nav->getCurrentTarget()->position(), Vector3(5, 0.3f, 4));
    EXPECT_FALSE(nav->isPatrolling());
    EXPECT_TRUE(nav->isPatrolPaused());

    step(120);  // still walking: the look-around time does not run
    EXPECT_TRUE(guard->isCheckingNoise());
    nav->removeTarget();  // the spot is reached
    step(50);
    EXPECT_TRUE(guard->isCheckingNoise());
    step(15);
    EXPECT_FALSE(guard->isCheckingNoise());
    EXPECT_FALSE(nav->isPatrolPaused());
    EXPECT_TRUE(nav->isPatrolling());
    EXPECT_TRUE(patrol->returningToPatrol);
    EXPECT_EQ(nav->getCurrentTarget(), patrol->patrolPath->patrolList[0].wayPoints[0].get());

    // A second noise moves the walk target and restarts the timer.
    noise({2, 0.2f, 2});
    noise({-4, 0.2f, 6});
    EXPECT_EQ(nav->getCurrentTarget()->position(), Vector3(-4, 0.3f, 6));
    EXPECT_EQ(guard->currentTimeCheckingNoise, 0);
}

// Which noises are heard: loudness against the threshold (unless forced), the hearing distance,
// the ground within reach of the ray below the noise, the spotted state, and never asleep.
TEST_F(Hearing, WhichNoisesAreHeard) {
    struct Case {
        const char* what;
        Vector3 at;
        float decibels;
        bool force;
        bool heard;
    } cases[] = {
        {"loud enough", {3, 0.5f, 0}, 0.5f, false, true},
        {"too quiet", {3, 0.5f, 0}, 0.2f, false, false},
        {"too quiet but forced", {3, 0.5f, 0}, 0.2f, true, true},
        {"beyond the hearing distance", {9, 0.5f, 0}, 1, false, false},
        {"1.5 m above the floor: the ray ends above it", {3, 1.5f, 0}, 1, false, false},
    };
    guard->checkNoiseDecibels = true;
    guard->decibelsDetectionAmount = 0.3f;
    guard->useMaxHearDistance = true;
    guard->maxHearDistance = 6;
    for (const Case& c : cases) {
        guard->checkingNoiseActive = false;
        noise(c.at, c.decibels, c.force);
        EXPECT_EQ(guard->isCheckingNoise(), c.heard) << c.what;
    }
    guard->checkingNoiseActive = false;
    guard->canHearNoises = false;
    noise({3, 0.5f, 0});
    EXPECT_FALSE(guard->isCheckingNoise()) << "deaf";
    guard->canHearNoises = true;
    // Asleep, his core switched off, he neither hears nor walks: not even to a forced noise.
    guard->setEnabled(false);
    const engine::Transform* walkingTo = nav->getCurrentTarget();
    noise({3, 0.5f, 0}, 1, true);
    EXPECT_FALSE(guard->isCheckingNoise()) << "asleep";
    EXPECT_EQ(nav->getCurrentTarget(), walkingTo) << "asleep";
    guard->setEnabled(true);
    guard->lastTimeSpotted = engine::Time::time() - 1;
    noise({3, 0.5f, 0});
    EXPECT_FALSE(guard->isCheckingNoise()) << "within 2 s of being spotted";
    step(70);
    noise({3, 0.5f, 0});
    EXPECT_TRUE(guard->isCheckingNoise()) << "2 s after being spotted";
}

// Per-id reactions: an enabled entry may make the guard run from the noise and, unless it checks
// the origin, ends there; an unknown id falls back to the walk; a negative id only walks with
// `checkRegularNoiseStateIfReactionInfoNotFound`.
TEST_F(Hearing, NoiseReactionsById) {
    reactions.noiseReactionInfoList = {{"Grenade", 3, true, false, true, false, "", false, 0},
                                       {"Bell", 4, true, true, false, false, "", false, 0},
                                       {"Off", 5, false, false, true, false, "", false, 0}};
    guard->useNoiseReactionInfo = true;
    guard->setMainNoiseReactionData(&reactions);

    noise({4, 0.5f, 0}, 1, false, 3);
    EXPECT_TRUE(guard->runningAwayFromPosition);
    EXPECT_TRUE(nav->runFromTarget);
    EXPECT_FALSE(guard->isCheckingNoise());
    EXPECT_NEAR(guard->distanceFromRunningAwayPosition, 4 + nav->minDistanceToRunFromTarget, 0.05f);

    guard->runningAwayFromPosition = false;
    noise({4, 0.5f, 0}, 1, false, 4);
    EXPECT_FALSE(guard->runningAwayFromPosition);
    EXPECT_TRUE(guard->isCheckingNoise());

    for (int id : {5, 9}) {
        guard->checkingNoiseActive = false;
        noise({4, 0.5f, 0}, 1, false, id);
        EXPECT_TRUE(guard->isCheckingNoise()) << id;
        EXPECT_FALSE(guard->runningAwayFromPosition) << id;
    }
    guard->checkingNoiseActive = false;
    guard->checkRegularNoiseStateIfReactionInfoNotFound = false;
    noise({4, 0.5f, 0}, 1, false, -1);
    EXPECT_FALSE(guard->isCheckingNoise());
}

// A noise on a loose crate sends the guard to the floor below it, within the ray's reach.
TEST_F(Hearing, LooseBodiesAreNoPlaceToStand) {
    auto& crate = object("Crate");
    crate.transform().setPosition({4, 0.25f, 0});
    crate.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
    crate.addComponent<engine::Rigidbody>();
    step(1);
    const Vector3 point = guard->getPositionFromRaycastAll(
        crate.transform().position() + Vector3(0, 0.3f, 0), false, 0);
    EXPECT_NEAR(point.y, 0.3f, 1e-3f);
}

}  // namespace
