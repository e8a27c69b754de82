// The waypoint platform: the wait before each point and the travel at its speed, passes back and
// forth with the waypoint events by pass position, riders carried and released, a button pass
// started midway, the empty route, and objects reported below.
#include <gtest/gtest.h>

#include "src/devices/platforms/waypointPlatform.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class reachRecorder : public engine::Behaviour {
  public:
    std::vector<std::string>* calls = nullptr;
    void first() { calls->push_back("1"); }
    void second() { calls->push_back("2"); }
};

class WaypointPlatforms : public DevicesScene {
  protected:
    waypointPlatform* platform = nullptr;
    SceneObject* deck = nullptr;
    std::vector<Transform*> points;

    // A deck at (10, 0, 0) with a 2 m trigger, and `count` waypoints 4 m apart along x from
    // (14, 0, 0); `configure` sets the platform before its first frame.
    template <typename F>
    void build(int count, F&& configure) {
        deck = &object("Deck");
        deck->transform().setPosition(Vector3(10, 0, 0));
        deck->addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
        deck->addComponent<engine::Rigidbody>().setIsKinematic(true);
        platform = &deck->addComponent<waypointPlatform>();
        for (int i = 0; i < count; ++i) {
            SceneObject& p = object("Point " + std::to_string(i + 1));
            p.transform().setPosition(Vector3(14 + 4.0f * i, 0, 0));
            points.push_back(&p.transform());
            platform->wayPoints.push_back(&p.transform());
        }
        platform->movementSpeed = 2;
        platform->waitTimeBetweenPoints = 0.5f;
        configure(*platform);
        step();
    }
    float x() const { return deck->transform().position().x; }
};

TEST_F(WaypointPlatforms, WaitsBeforeEachPointTravelsAtItsSpeedAndGoesBackAndForth) {
    reachRecorder* recorder = &object("Recorder").addComponent<reachRecorder>();
    recorder->calls = &calls;
    build(2, [&](waypointPlatform& p) {
        p.repeatWaypoints = true;
        p.useEventOnWaypointReached = true;
        waypointPlatform::eventOnWaypointInfo one, two;
        one.waypointToReach = 1;
        one.eventOnWaypoint.addPersistentListener(*recorder, &reachRecorder::first);
        two.waypointToReach = 2;
        two.eventOnWaypoint.addPersistentListener(*recorder, &reachRecorder::second);
        p.eventOnWaypointReachedList = {one, two};
    });
    step(25);
    EXPECT_FLOAT_EQ(x(), 10);    // still waiting before the first point
    step(60);                    // 1 s of travel at 2 m/s
    EXPECT_NEAR(x(), 12, 0.2f);  // within a few frames of the wait's end
    step(90);                    // at point 1, waited, then on to point 2
    EXPECT_EQ(calls, std::vector<std::string>{"1"});
    EXPECT_EQ(platform->currentPlatformIndex, 1);
    step(130);
    EXPECT_NEAR(x(), 18, 1e-3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2"}));
    // The end of the route wrapped the index and turned the direction: the next pass runs back,
    // and its first point (point 2, where the platform is) fires 1 again.
    EXPECT_EQ(platform->currentPlatformIndex, 0);
    EXPECT_FALSE(platform->movingForward);
    step(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "1"}));
    step(150);
    EXPECT_NEAR(x(), 14, 1e-3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "1", "2"}));
    EXPECT_TRUE(platform->isMoving());  // repeating
}

TEST_F(WaypointPlatforms, ARiderIsCarriedAndReleasedListedOnce) {
    build(1, [](waypointPlatform& p) { p.stopIfPlayerOutside = true; });
    step(60);
    EXPECT_FALSE(platform->isMoving());  // nobody on board: it waits for a player
    player->transform().setPosition(Vector3(10, 0, 0));
    step(2);
    ASSERT_EQ(platform->passengersInfoList.size(), 1u);
    EXPECT_EQ(player->transform().parent(), &deck->transform());
    EXPECT_TRUE(motor->isMovingOnPlatformActive());
    EXPECT_TRUE(platform->isMoving());
    platform->addPassenger(&player->transform());  // a second entry lists it once
    EXPECT_EQ(platform->passengersInfoList.size(), 1u);
    step(60);
    EXPECT_GT(x(), 11);
    EXPECT_NEAR(player->transform().position().x, x(), 1e-3f);  // carried

    player->transform().setParent(nullptr);
    player->transform().setPosition(Vector3(0, 0, 0));
    step(2);
    EXPECT_TRUE(platform->passengersInfoList.empty());
    EXPECT_FALSE(motor->isMovingOnPlatformActive());
    EXPECT_FALSE(platform->isMoving());  // stopped with the player outside
    const float stoppedAt = x();
    step(30);
    EXPECT_FLOAT_EQ(x(), stoppedAt);
}

// Moved only by calls: a button press in the middle of a forward pass at index k builds the
// backward list from k, whose first point is waypoint n - 1 - k.
TEST_F(WaypointPlatforms, AButtonPassMidwayHeadsForTheMirroredPoint) {
    build(4, [](waypointPlatform& p) {
        p.useJustToMovePlatform = true;
        p.waitTimeBetweenPoints = 0;
        p.movementSpeed = 8;
    });
    EXPECT_FALSE(platform->isMoving());
    platform->activetMovementByButton();  // forward from index 0
    EXPECT_TRUE(platform->activateMovementForward);
    while (platform->currentPlatformIndex < 1) step();
    EXPECT_NEAR(x(), 14, 1e-3f);
    platform->activetMovementByButton();  // backward, from index 1 of the reversed route
    EXPECT_FALSE(platform->activateMovementForward);
    ASSERT_EQ(platform->currentPath.size(), 3u);
    EXPECT_EQ(platform->currentPath[0].get(), points[2]);
    step(3);
    EXPECT_EQ(platform->currentWaypoint.get(), points[2]);
    EXPECT_GT(x(), 14);
}

TEST_F(WaypointPlatforms, AnEmptyRouteNeverMovesAndObjectsBelowRestartOnce) {
    build(0, [](waypointPlatform&) {});
    step(30);
    EXPECT_FALSE(platform->isMoving());
    EXPECT_FLOAT_EQ(x(), 10);

    waypointPlatform* second = nullptr;
    SceneObject& other = object("Second Deck");
    other.transform().setPosition(Vector3(0, 5, 0));
    second = &other.addComponent<waypointPlatform>();
    SceneObject& target = object("Second Point");
    target.transform().setPosition(Vector3(0, 5, 4));
    second->wayPoints = {&target.transform()};
    second->movementSpeed = 1;
    second->tagToCheckBelow = {"Crate"};
    step();
    step(300);  // one pass by itself: at its point and resting
    EXPECT_FALSE(second->isMoving());
    EXPECT_EQ(second->currentPlatformIndex, 0);

    SceneObject& loose = object("Loose Thing");  // neither tagged nor a rigid body
    second->addObjectDetectedBelow(&loose);
    EXPECT_TRUE(second->objectsDetectedBelowList.empty());
    SceneObject& crate = object("Crate");
    crate.setTag("Crate");
    second->addObjectDetectedBelow(&crate);
    EXPECT_TRUE(second->isMoving());
    EXPECT_EQ(second->objectsDetectedBelowList.size(), 1u);
    second->stopPlatformMovement();
    second->addObjectDetectedBelow(&crate);  // listed already: no restart
    EXPECT_FALSE(second->isMoving());
    second->removeObjectDetectedBelow(&crate);
    EXPECT_TRUE(second->objectsDetectedBelowList.empty());

    second->disablePlatform();
    EXPECT_FALSE(second->platformActive);
    EXPECT_FALSE(second->enabled());
    second->checkMovementCoroutine(true);
    EXPECT_FALSE(second->isMoving());
}

// Mirroring: a counterweight that goes down by as much as the cabin has travelled since it
// started, and stops following when the cabin stops.
TEST_F(WaypointPlatforms, AFollowerMirrorsTheDriversTravelAlongItsOwnDirection) {
    build(1, [](waypointPlatform& p) {
        p.mirrorPlatformMovement = true;
        p.waitTimeBetweenPoints = 0;
    });
    SceneObject& weight = object("Counterweight");
    weight.transform().setPosition(Vector3(0, 10, 0));
    auto& follower = weight.addComponent<waypointPlatform>();
    follower.platformActive = false;
    follower.mirrorPlatformMovement = true;
    follower.mirrorMovementDirection = Vector3(0, -1, 0);
    follower.platformToMirror = platform;
    platform->platformToMirror = &follower;
    step();
    platform->checkMovementCoroutine(true);  // the driver starts: both take their base
    EXPECT_TRUE(follower.mirroringPlatformActive);
    EXPECT_TRUE(platform->settingPositionOnMirrorPlatflorm);
    step(60);
    // The driver measures its distance in its frame update, before its task moves it, and the
    // follower reads that figure: at most two frames' travel behind.
    EXPECT_NEAR(weight.transform().position().y, 10 - (x() - 10), 4.0f / 60 + 1e-3f);
    EXPECT_LT(weight.transform().position().y, 8.5f);
    platform->deactivatePlatformMovement();
    EXPECT_FALSE(follower.mirroringPlatformActive);
    const float restY = weight.transform().position().y;
    step(10);
    EXPECT_FLOAT_EQ(weight.transform().position().y, restY);
}

}  // namespace
