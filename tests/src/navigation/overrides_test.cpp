// Scripted walks: the player's override switches the scheme and sends the player somewhere; the
// scene-side switch walks it along waypoints, starting at the nearest, and stops it again.
#include <vector>

#include "src/input/navigation/remotePlayerNavmeshOverride.h"
#include "src/input/navigation/remotePlayerNavmeshOverrideSystem.h"
#include "tests/src/navigation/navScene.h"

using namespace nav_scene;

namespace {

// A scripted walk passes through three layers: the scene-side switch finds the player's override,
// the override drives the navigation scheme, and the scheme steers the controller. The tests start
// a walk at one of the upper layers and check that the lower ones follow, and that a finished or
// stopped walk leaves none of them switched on.
class Overrides : public NavScene {
  protected:
    remotePlayerNavmeshOverride* remote = nullptr;
    remotePlayerNavmeshOverrideSystem* sceneSwitch = nullptr;

    void build(Vector3 start) {
        addFloor();
        bake();
        // The scheme starts switched off, so that turning it on is the work of the override under
        // test.
        addPlayer(start, false);
        remote = &player->addComponent<remotePlayerNavmeshOverride>();
        remote->mainPlayerNavMeshSystem = nav;
        // Sets how near counts as arrived. The checks on the final place allow 0.6, this 0.5 and a
        // little slack.
        nav->minDistanceToSurface = 0.5f;
        sceneSwitch = &objectWith<remotePlayerNavmeshOverrideSystem>("Scripted Walk");
    }

    Ref<engine::Transform> point(const char* name, Vector3 at) {
        SceneObject& o = object(name);
        o.transform().setPosition(at);
        return &o.transform();
    }
};

TEST_F(Overrides, AWaypointWalkStartsAtTheNearestPointAndSwitchesItselfOffAfterTheLast) {
    build({4, 0, -4});
    // From the start at (4, -4) on the ground plane, W1 is about 1.4 metres away, and W0 and W2
    // about 9.1 each. The walk must therefore begin at index 1 and not at the head of the list.
    const std::vector<Ref<engine::Transform>> points = {
        point("W0", {5, 1, 5}), point("W1", {5, 1, -5}), point("W2", {-5, 1, -5})};
    sceneSwitch->useWaypointList = true;
    sceneSwitch->waypointList = points;
    sceneSwitch->activateNavmesh = true;
    sceneSwitch->setRemoteNavmeshState();  // finds the override in the scene
    EXPECT_EQ(sceneSwitch->mainRemotePlayerNavmeshOverride.get(), remote);
    EXPECT_TRUE(nav->isPlayerNavMeshEnabled());
    EXPECT_TRUE(nav->isUsingPlayerNavmeshExternallyActive());
    EXPECT_EQ(nav->currentWayPoint.get(), points[1].get());
    EXPECT_EQ(nav->currentPointIndex, 1);

    std::vector<engine::Transform*> visited;
    ASSERT_TRUE(runUntil(
        [&] {
            // Sampled every frame but recorded only when it changes, so each stretch of the walk
            // gives one entry. The wait ends when the scheme switches itself off, with no call
            // from the test.
            engine::Transform* now = nav->currentWayPoint.get();
            if (now && (visited.empty() || visited.back() != now)) visited.push_back(now);
            return !nav->isPlayerNavMeshEnabled();
        },
        30));
    // W0 comes before the nearest point in the list, so it is never visited: the walk runs on to
    // the end and does not wrap round.
    EXPECT_EQ(visited, (std::vector<engine::Transform*>{points[1].get(), points[2].get()}));
    EXPECT_LT(across(position(), {-5, 0, -5}), 0.6f);
    EXPECT_FALSE(nav->isUsingPlayerNavmeshExternallyActive());
    EXPECT_FALSE(nav->waypointListActive);
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
    EXPECT_FALSE(motor->isPlayerNavMeshEnabled());
}

TEST_F(Overrides, DisablingTheScriptedWalkStopsItAtOnce) {
    build({-5, 0, 0});
    sceneSwitch->navmeshTargetTransform = point("Goal", {5, 1, 0});
    // The waypoint option is left alone here, so the walk goes to the single target transform.
    sceneSwitch->setRemoteNavmeshStateExternally(true);
    EXPECT_TRUE(remote->playerNavMeshActive);
    // Long enough to be under way, yet short of the goal, so that there is a walk to interrupt.
    step(60);
    ASSERT_TRUE(nav->followingTarget);
    // No frame is stepped before the checks below, so the target, the scheme, the controller and
    // the agent must all be released within this call.
    sceneSwitch->disableRemoteNavmesh();
    EXPECT_FALSE(remote->playerNavMeshActive);
    EXPECT_FALSE(nav->isPlayerNavMeshEnabled());
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
    // The goal is at x = 5, so a player short of 4 was stopped on the way and did not simply
    // arrive.
    EXPECT_LT(position().x, 4);
    // The controller is handed back to the input router, with no override left.
    EXPECT_FALSE(motor->isPlayerNavMeshEnabled());
    EXPECT_FALSE(motor->unroutedOverrideActive);
    EXPECT_FALSE(agent->enabled());
}

TEST_F(Overrides, ATargetAtTheOverridesOwnPlaceOnTheGroundIsWalkedTo) {
    build({-5, 0, 0});
    // The scheme has to be on before a target is given. The second override below sits on the
    // marker and supplies only the place, through the same navigation scheme.
    remote->enablePlayerNavMeshState();
    SceneObject& marker = object("Spot");
    marker.transform().setPosition({3, 0, 3});  // exactly on the floor
    auto& spot = marker.addComponent<remotePlayerNavmeshOverride>();
    spot.mainPlayerNavMeshSystem = nav;
    spot.setPlayerNavMeshTargetPosition();
    ASSERT_NE(nav->targetToReach.get(), nullptr);
    // Driven from outside: no marker effect, and the touch scan is off.
    EXPECT_TRUE(nav->usingPlayerNavmeshExternally);
    // The scheme drops its target on arrival, so a null target marks the end of the walk.
    ASSERT_TRUE(runUntil([&] { return nav->targetToReach.get() == nullptr; }, 20));
    EXPECT_LT(across(position(), {3, 0, 3}), 0.6f);
}

TEST_F(Overrides, AWaypointListThatIsEmptyOrMissingStartsNothing) {
    build({0, 0, 0});
    // Switched on first, so that the list alone can be the reason why nothing starts.
    remote->enablePlayerNavMeshState();
    const std::vector<Ref<engine::Transform>> none;
    remote->setPlayerNavMeshWaypointTargetPosition(none);
    EXPECT_FALSE(nav->waypointListActive);
    EXPECT_EQ(nav->currentWayPoint.get(), nullptr);
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
    // A missing list is a case apart from an empty one, and must be turned down the same way.
    nav->setNewWaypointList(nullptr);
    EXPECT_FALSE(nav->waypointListActive);
    // With no waypoints the search gives null and leaves the index at -1, so the index must not be
    // used on a list without checking it first.
    EXPECT_EQ(nav->closestWaypoint({0, 0, 0}), nullptr);
    EXPECT_EQ(nav->currentPointIndex, -1);
}

}  // namespace
