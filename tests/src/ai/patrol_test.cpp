/*
 * Checks how a patrolling character picks its waypoints and hands them to its AINavMesh. The
 * order, closest-point and random tests call the choosing methods directly and read the two
 * indices, so they run no frames; one test does run frames, to follow arrival, waiting and
 * departure. The indices count from zero and carry over between calls: the next choice starts from
 * where they stand, and closestWaypoint moves the patrol index too.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/navigation/AIWayPointPatrol.h"
#include "tests/support/sceneFixture.h"

namespace {

class Patrols : public testing_support::SceneFixture {
  protected:
    AIWayPointPatrol* path = nullptr;
    AIPatrolSystem* patrol = nullptr;
    AINavMesh* nav = nullptr;

    // Two patrols of 3 and 2 waypoints, along x.
    void SetUp() override {
        path = &objectWith<AIWayPointPatrol>("Path");
        const int sizes[2] = {3, 2};
        for (int p = 0; p < 2; ++p) {
            AIWayPointPatrol::patrolElementInfo info;
            info.name = "Patrol " + std::to_string(p + 1);
            for (int w = 0; w < sizes[p]; ++w) {
                auto& point = object(std::to_string(w + 1));
                // Patrol 1 gets x 1, 3 and 5, patrol 2 gets x 11 and 13; for example p = 1, w = 1
                // gives 10 + 2 + 1 = 13.
                point.transform().setPosition(Vector3(10.0f * p + 2.0f * w + 1, 0, 0));
                info.wayPoints.push_back(&point.transform());
            }
            path->patrolList.push_back(info);
        }
        auto& character = object("Guard");
        nav = &character.addComponent<AINavMesh>();
        patrol = &character.addComponent<AIPatrolSystem>();
        patrol->patrolPath = path;
        patrol->changeBetweenPointRandomly = false;
    }

    // Records the (patrol, waypoint) pair after each choice, so the starting pair isn't in the
    // result.
    std::vector<std::pair<int, int>> walk(int steps) {
        std::vector<std::pair<int, int>> order;
        for (int i = 0; i < steps; ++i) {
            patrol->chooseNextInOrder();
            order.emplace_back(patrol->currentPatrolIndex, patrol->currentWaypointIndex);
        }
        return order;
    }
};

TEST_F(Patrols, InOrderAndReverseOrderCrossPatrols) {
    patrol->currentPatrolIndex = 0;
    patrol->currentWaypointIndex = 0;
    const std::vector<std::pair<int, int>> forward{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {0, 0}};
    EXPECT_EQ(walk(5), forward);
    patrol->moveOnReversePatrolDirectionEnabled = true;
    patrol->currentPatrolIndex = 0;
    patrol->currentWaypointIndex = 2;
    // Leaving a patrol backwards enters the other at its last waypoint: {0, 0} is followed by {1,
    // 1}, and {1, 0} by {0, 2}.
    const std::vector<std::pair<int, int>> reverse{{0, 1}, {0, 0}, {1, 1}, {1, 0}, {0, 2}};
    EXPECT_EQ(walk(5), reverse);
}

TEST_F(Patrols, ClosestWaypointKeepsTheFirstOfEquals) {
    // (4,0,0) is 1 m from waypoint 3 of patrol 1 (x 5) and from nothing closer; (2,0,0) lies
    // between waypoints 1 and 2 of patrol 1 (x 1 and 3): the first one wins.
    EXPECT_EQ(patrol->closestWaypoint(Vector3(2, 0, 0)), path->patrolList[0].wayPoints[0].get());
    // x 12 is 1 m from both x 11 and x 13, another tie; the search also leaves the found patrol as
    // the current one.
    EXPECT_EQ(patrol->closestWaypoint(Vector3(12, 0, 0)), path->patrolList[1].wayPoints[0].get());
    EXPECT_EQ(patrol->currentPatrolIndex, 1);
}

TEST_F(Patrols, ReachingAWaypointWaitsThenTargetsTheNextAndRestoresSpeed) {
    patrol->generalWaitTimeBetweenPoints = 0.5f;
    step();  // start: heads for the closest waypoint (x 1)
    EXPECT_TRUE(nav->isPatrolling());
    EXPECT_EQ(nav->getCurrentTarget(), path->patrolList[0].wayPoints[0].get());
    patrol->setReturningToPatrolState(true);
    EXPECT_FLOAT_EQ(nav->patrolSpeed, patrol->returnToPatrolSpeed);
    // 0.2 m off the waypoint still counts as reached, and arriving ends the return state.
    patrol->transform().setPosition(Vector3(1, 0, 0.2f));
    step();
    EXPECT_FALSE(patrol->returningToPatrol);
    EXPECT_FLOAT_EQ(nav->patrolSpeed, patrol->patrolSpeed);
    EXPECT_EQ(nav->getCurrentTarget(), nullptr) << "stops at the waypoint while it waits";
    step(20);  // 0.33 s
    EXPECT_EQ(nav->getCurrentTarget(), nullptr);
    // 0.67 s in all, past the 0.5 s wait.
    step(20);
    EXPECT_EQ(nav->getCurrentTarget(), path->patrolList[0].wayPoints[1].get());
}

TEST_F(Patrols, RandomChoiceWithOnePatrolKeepsThePatrol) {
    path->patrolList.pop_back();
    patrol->currentPatrolIndex = 0;
    patrol->currentWaypointIndex = 1;
    for (int i = 0; i < 20; ++i) {
        // Three waypoints remain. If a choice could repeat the current one a third of the time, 20
        // draws would miss it with odds of only (2/3)^20, about 0.0003.
        const int before = patrol->currentWaypointIndex;
        patrol->chooseNextAtRandom();
        EXPECT_EQ(patrol->currentPatrolIndex, 0);
        EXPECT_NE(patrol->currentWaypointIndex, before);
    }
}

}  // namespace
