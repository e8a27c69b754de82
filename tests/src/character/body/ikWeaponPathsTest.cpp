// The weapon hands' draw path: drawing walks a hand's waypoints to its grip (a waypoint the hand
// bone never reaches is given up after its planned time plus half a second), putting away walks
// the path back without its last waypoint, a hand the weapon does not use never moves, and a
// quick draw-and-keep weapon's draw hand skips its path.
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;
using IKWeaponInfo = IKWeaponSystem::IKWeaponInfo;
using IKWeaponsPosition = IKWeaponSystem::IKWeaponsPosition;

class IKWeaponPaths : public testing_support::SceneFixture {
  protected:
    IKSystem* ik = nullptr;
    IKWeaponInfo info;
    engine::Transform *bone = nullptr, *grip = nullptr, *follower = nullptr;

    engine::Transform* point(const char* name, Vector3 at) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        return &o.transform();
    }
    void SetUp() override {
        ik = &objectWith<IKSystem>("Character");
        info.weapon = &object("Rifle");
        IKWeaponsPosition hand;
        hand.limb = 3;
        hand.handMovementSpeed = 2;
        bone = point("Right Hand", {0, 1, 0});
        grip = point("Grip", {0.3f, 1.3f, 0.5f});
        follower = point("Follower", {});
        hand.handTransform = bone;
        hand.position = grip;
        hand.waypointFollower = follower;
        hand.wayPoints = {point("Waypoint 1", {1, 1, 0}), point("Waypoint 2", {1, 2, 0})};
        info.handsInfo = {hand};
        step();
    }
    IKWeaponsPosition& hand() { return info.handsInfo[0]; }
};

TEST_F(IKWeaponPaths, DrawingWalksThePathAndGivesUpAnUnreachedWaypointInTime) {
    ik->setIKWeaponState(true, &info, false, "Rifle");
    EXPECT_TRUE(ik->usingWeapons);
    EXPECT_EQ(hand().transformFollowByHand.get(), follower) << "the hand follows the follower";
    EXPECT_EQ(hand().targetValue, 1);
    // Each waypoint: 1 m at 2 m/s planned 0.5 s; the bone never follows, so each is given up
    // after 1 s.
    step(55);
    EXPECT_NEAR((follower->position() - Vector3(1, 1, 0)).magnitude(), 0, 1e-4f);
    EXPECT_FALSE(hand().handInPositionToAim);
    step(70);
    EXPECT_NEAR((follower->position() - Vector3(1, 2, 0)).magnitude(), 0, 1e-4f);
    EXPECT_TRUE(hand().handInPositionToAim);
    EXPECT_EQ(hand().transformFollowByHand.get(), grip) << "then it holds its grip";
}

TEST_F(IKWeaponPaths, PuttingAwayWalksThePathBackWithoutItsLastWaypoint) {
    hand().handInPositionToAim = true;
    ik->setIKWeaponState(false, &info, false, "Rifle");
    step(3);
    // The reversed path starts at waypoint 1 (waypoint 2 is skipped).
    const Vector3 toward = follower->position() - Vector3(0, 1, 0);
    EXPECT_GT(Vector3::dot(toward, Vector3(1, 0, 0)), 0);
    EXPECT_NEAR(toward.y, 0, 1e-4f);
    step(80);
    EXPECT_FALSE(hand().handInPositionToAim);
    EXPECT_EQ(hand().targetValue, 0);
    EXPECT_FALSE(info.handsInPosition);
}

TEST_F(IKWeaponPaths, AnUnusedHandAndAQuickDrawHandDoNotTravel) {
    struct Case {
        const char* what;
        bool used;
        bool quickKeep;
    };
    for (const Case c : {Case{"unused hand", false, false}, Case{"quick draw hand", true, true}}) {
        SCOPED_TRACE(c.what);
        hand().handUsedInWeapon = c.used;
        hand().usedToDrawWeapon = true;
        hand().handInPositionToAim = false;
        info.useQuickDrawKeepWeapon = c.quickKeep;
        follower->setPosition({});
        ik->setIKWeaponState(true, &info, true, "Rifle");
        step(2);
        EXPECT_TRUE(hand().handInPositionToAim);
        EXPECT_NEAR((follower->position() - Vector3(1, 1, 0)).magnitude(), 1.0f, 0.5f)
            << "never walked to the first waypoint";
    }
}
