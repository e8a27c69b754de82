// Object motion behaviours: the oscillation's phase, the two movers and their ends, the
// followers' first-frame decision and change test, the scaler's events, re-parenting and
// placement at level start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/core/behaviours/motion/followObjectPositionSystem.h"
#include "src/core/behaviours/motion/followObjectPositionUpdateSystem.h"
#include "src/core/behaviours/motion/moveObjectLateUpdate.h"
#include "src/core/behaviours/motion/moveObjectSmoothlySystem.h"
#include "src/core/behaviours/motion/setFixedRotation.h"
#include "src/core/behaviours/motion/setInitialPositionAtGameStart.h"
#include "src/core/behaviours/motion/setObjectParentSystem.h"
#include "src/core/behaviours/motion/setObjectScaleSystem.h"
#include "src/core/behaviours/motion/simpleMoveObjectSystem.h"
#include "src/core/behaviours/motion/simpleSetQuaternionRotation.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Time;

// Adds nothing to the scene fixture. It gives the motion tests a suite of their own.
class MotionTest : public testing_support::SceneFixture {};

TEST_F(MotionTest, OscillationFollowsTheGameClock) {
    moveObjectLateUpdate& m = objectWith<moveObjectLateUpdate>("Buoy");
    // The height is set before the first frame, so the swing is centred on 5 and not on 0.
    m.transform().setPosition({0, 5, 0});
    // A moveAmount of 2 gives a swing of one unit to each side of the rest height.
    m.moveAmount = 2;
    // With a speed of pi, one full swing takes 2 s of game time.
    m.speed = Mathf::pi;
    // Frames of 0.25 s (below the engine's cap on one frame's time).
    for (int i = 0; i < 8; ++i) {
        step(1, 0.25f);
        // The expected height comes from the global clock, so the phase does not depend on when
        // the object started. At a time of 0.5 the cosine is 0 and the height is 5.
        EXPECT_NEAR(m.transform().position().y, 5 + std::cos(Time::time() * Mathf::pi), 1e-4f)
            << "at " << Time::time();
    }
    // The clock at 1: one below the rest position; at 2: one above.
    EXPECT_NEAR(Time::time(), 2, 1e-5f);
    EXPECT_NEAR(m.transform().position().y, 6, 1e-4f);

    // The call toggles, so here it switches the movement off. At 2.25 s the formula would give
    // about 5.71, and the height staying at 6 shows that the object is held.
    m.changeMovementEnabledState();
    step(1, 0.25f);
    EXPECT_NEAR(m.transform().position().y, 6, 1e-4f);
}

TEST_F(MotionTest, SmoothMoverReachesItsNamedTargetAndARepeatedNameOnlyStops) {
    moveObjectSmoothlySystem& m = objectWith<moveObjectSmoothlySystem>("Door");
    m.objectPositionStateInfoList.resize(2);
    m.objectPositionStateInfoList[0] = {"open", {0, 0, 2}, 2, false, 0, false};
    m.objectPositionStateInfoList[1] = {"closed", {0, 0, 0}, 2, false, 0, false};
    step();
    m.moveObjectToPosition("open");
    // The flag is set by the request itself, before any movement. It is what makes a second
    // request for the same name count as a repeat.
    EXPECT_TRUE(m.objectPositionStateInfoList[0].isCurrentPosition);
    step(3, 0.1f);
    const float partWay = m.transform().localPosition().z;
    EXPECT_GT(partWay, 0);
    EXPECT_LT(partWay, 2);

    // Paused, it moves no further.
    Time::setTimeScale(0);
    step(10, 0.1f);
    Time::setTimeScale(1);
    // Ten frames with the time scale at 0 must add nothing, so the move has to advance by game
    // time and not by frame count.
    EXPECT_FLOAT_EQ(m.transform().localPosition().z, partWay);

    // The same name again stops the move where it is.
    m.moveObjectToPosition("open");
    step(10, 0.1f);
    EXPECT_FLOAT_EQ(m.transform().localPosition().z, partWay);

    // The move ends within the arrival distance of the target.
    m.moveObjectToPosition("closed");
    m.moveObjectToPosition("open");
    step(20, 0.1f);
    const float arrived = m.transform().localPosition().z;
    EXPECT_NEAR(arrived, 2, 0.03f);
    // The mover stops inside the arrival distance without creeping on or jumping to exactly 2, so
    // later checks compare with `arrived`.
    step(5, 0.1f);
    EXPECT_FLOAT_EQ(m.transform().localPosition().z, arrived);

    // A speed of 0 moves nothing and never yields a broken position, even at zero distance.
    m.objectPositionStateInfoList[1].movementSpeed = 0;
    m.moveObjectToPosition("closed");
    step(5, 0.1f);
    EXPECT_FLOAT_EQ(m.transform().localPosition().z, arrived);
    // Putting the target where the object already stands gives the zero-distance case.
    m.objectPositionStateInfoList[1].targetPosition = {0, 0, arrived};
    // The flag is still set from the request above. Left that way, the next call would merely stop
    // the mover and the zero-distance move would not be tried.
    m.objectPositionStateInfoList[1].isCurrentPosition = false;
    m.moveObjectToPosition("closed");
    step(2, 0.1f);
    EXPECT_TRUE(std::isfinite(m.transform().localPosition().z));
    EXPECT_FLOAT_EQ(m.transform().localPosition().z, arrived);
}

TEST_F(MotionTest, SimpleMoverEndsOnTheTargetPose) {
    Transform& target = object("Target").transform();
    target.setPositionAndRotation({10, 0, 0}, Quaternion::euler(0, 90, 0));
    simpleMoveObjectSystem& m = objectWith<simpleMoveObjectSystem>("Lift");
    m.targetPositionTransform = &target;
    m.objectToMove = &m.transform();
    step();
    m.activateMovement();  // 10 m at 5 m/s: 2 s
    // After 1 s of the 2 s journey the object must be strictly between its start and the target.
    step(10, 0.1f);
    EXPECT_GT(m.transform().position().x, 0);
    EXPECT_LT(m.transform().position().x, 10);
    // Paused, it stands where it is, and goes on once the game does.
    const float paused = m.transform().position().x;
    Time::setTimeScale(0);
    // Twenty frames of 0.1 s would be enough to finish the whole move if paused time counted.
    step(20, 0.1f);
    Time::setTimeScale(1);
    EXPECT_EQ(m.transform().position().x, paused);
    // Together with the first ten frames this makes 2.1 s, just past the 2 s the move needs.
    step(11, 0.1f);
    EXPECT_NEAR(m.transform().position().x, 10, 0.01f);
    // The rotation is blended along with the position, and the angle between the two must end
    // below 0.2 degrees.
    EXPECT_LT(Quaternion::angle(m.transform().rotation(), Quaternion::euler(0, 90, 0)), 0.2f);
}

TEST_F(MotionTest, PhysicsFollowerDecidesOnItsFirstFrame) {
    Transform& leader = object("Leader").transform();
    leader.setPositionAndRotation({1, 2, 3}, Quaternion::euler(0, 45, 0));

    followObjectPositionSystem& early = objectWith<followObjectPositionSystem>("Early");
    early.objectToFollow = &leader;
    // The leader is turned by 45 degrees, so the follower keeping the identity rotation shows that
    // position and rotation are followed separately.
    early.followRotation = false;
    followObjectPositionSystem& late = objectWith<followObjectPositionSystem>("Late");
    // This is the first frame for both followers: "Early" has an object to follow by then, "Late"
    // has none.
    step(1, 0.02f);
    // Handing over the object after that first frame does not start the following, so "Late" stays
    // at the origin.
    late.setObjectToFollow(&leader);
    step(2, 0.02f);
    EXPECT_EQ(early.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(early.transform().rotation(), Quaternion::identity());
    EXPECT_EQ(late.transform().position(), Vector3::zero());

    // A followed object that goes switches following off when asked to check.
    early.checkIfObjectToFollowNull = true;
    engine::Object::destroy(&leader.sceneObject());
    // The leader goes at the end of a frame, so a second frame is needed for the follower to
    // notice.
    step(2, 0.02f);
    EXPECT_FALSE(early.followObjectActive);
}

TEST_F(MotionTest, FrameFollowerCopiesOnlyWhenTheFollowedPoseChanges) {
    Transform& leader = object("Leader").transform();
    leader.setPosition({1, 0, 0});
    followObjectPositionUpdateSystem& f = objectWith<followObjectPositionUpdateSystem>("Follower");
    f.objectToFollow = &leader;
    step();
    EXPECT_EQ(f.transform().position(), Vector3(1, 0, 0));

    // Moved by someone else while the leader stands still: left alone.
    f.transform().setPosition({5, 5, 5});
    step(3);
    EXPECT_EQ(f.transform().position(), Vector3(5, 5, 5));

    // A change of rotation alone counts as a change of pose and copies both parts, which brings
    // the position back from (5, 5, 5) too.
    leader.setRotation(Quaternion::euler(0, 30, 0));
    step();
    EXPECT_EQ(f.transform().position(), Vector3(1, 0, 0));
    EXPECT_EQ(f.transform().rotation(), Quaternion::euler(0, 30, 0));
}

TEST_F(MotionTest, ScalerBlendsAndRaisesItsEntrysEvents) {
    setObjectScaleSystem& s = objectWith<setObjectScaleSystem>("Balloon");
    s.objectToScale = &s.transform();
    s.changeScaleSpeed = 1;
    s.scaleStateInfoList.resize(1);
    s.scaleStateInfoList[0].Name = "big";
    s.scaleStateInfoList[0].objectScale = {3, 3, 3};
    std::vector<std::string> events;
    s.scaleStateInfoList[0].eventOnStartChangeScale.addListener([&] { events.push_back("start"); });
    s.scaleStateInfoList[0].eventOnStopChangeScale.addListener([&] { events.push_back("stop"); });
    step();
    s.setScaleState("big");
    // The start event is raised inside the call, before any frame has run.
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    // Paused part way, it grows no further until the game goes on.
    step(2, 0.1f);
    const float paused = s.transform().localScale().x;
    // At this point 0.2 s have passed, so the scale is still well short of 3 and the pause falls
    // within the blend.
    EXPECT_LT(paused, 2.5f);
    Time::setTimeScale(0);
    step(20, 0.1f);
    Time::setTimeScale(1);
    EXPECT_EQ(s.transform().localScale().x, paused);
    // This brings the total to 0.9 s of unpaused time. With a speed of 1 the blend takes about 1
    // s, so it must still be running.
    step(7, 0.1f);
    EXPECT_GT(s.transform().localScale().x, 1);
    EXPECT_LT(s.transform().localScale().x, 3);
    // At 1.2 s the blend is over, and the stop event has followed the start event exactly once.
    step(3, 0.1f);
    EXPECT_NEAR(Vector3::distance(s.transform().localScale(), {3, 3, 3}), 0, 0.01f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));

    // An unknown name changes nothing.
    s.setScaleState("small");
    step(3, 0.1f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(MotionTest, ReparentingNeedsAParentOrTheDetachSwitch) {
    Transform& oldParent = object("Old").transform();
    oldParent.setPosition({0, 1, 0});
    Transform& child = object("Child", &oldParent).transform();
    // The local (1, 0, 0) under a parent at (0, 1, 0) puts the child at (1, 1, 0) in the world.
    child.setLocalPosition({1, 0, 0});
    Transform& newParent = object("New").transform();
    newParent.setPosition({5, 0, 0});
    setObjectParentSystem& p = objectWith<setObjectParentSystem>("Parenting");
    p.childList = {&child};

    // With no new parent and no detach switch the call does nothing, so a forgotten parent does
    // not detach the children.
    p.setObjectsParent();
    EXPECT_EQ(child.parent(), &oldParent);

    p.setParentTransform(&newParent);
    // Keeping the world position means that the local one is worked out anew: (1, 1, 0) seen from
    // a parent at (5, 0, 0) is (-4, 1, 0).
    p.setObjectsParent();
    EXPECT_EQ(child.parent(), &newParent);
    EXPECT_EQ(child.position(), Vector3(1, 1, 0));  // world pose kept

    p.resetChildLocalPosition = true;
    // The child already has this parent, yet the call still resets its local position to zero,
    // which puts it on the parent at (5, 0, 0).
    p.setObjectsParent();
    EXPECT_EQ(child.position(), Vector3(5, 0, 0));

    p.setParentTransform(nullptr);
    // A null parent is not enough by itself, as the first call showed. This switch turns it into a
    // request to detach.
    p.setNullParent = true;
    p.setObjectsParent();
    EXPECT_EQ(child.parent(), nullptr);
    // The reset is still switched on but does not apply when detaching, or the child would end at
    // the world origin.
    EXPECT_EQ(child.position(), Vector3(5, 0, 0));
}

TEST_F(MotionTest, PlacementAtStartDropsOntoTheSurfaceBelow) {
    SceneObject& ground = object("Ground");
    ground.addComponent<engine::BoxCollider>(Vector3(10, 1, 10));
    // The box is 1 high and centred at -0.5, so its upper face lies at height 0.
    ground.transform().setPosition({0, -0.5f, 0});
    Transform& a = object("A").transform();
    Transform& b = object("B").transform();
    setInitialPositionAtGameStart& s = objectWith<setInitialPositionAtGameStart>("Placer");
    s.setInitialPositionEnabled = true;
    // The offset lifts the objects to height 5, above the ground, so that a search downwards can
    // meet the surface.
    s.positionOffset = {1, 5, 1};
    s.rotationOffset = {0, 90, 0};
    s.adjustObjectToSurface = true;
    // All bits set means that every layer counts as a surface, including the one the ground is on.
    s.layerToPlaceElements = ~0;
    s.objectsToMoveList = {&a, &b};
    step();
    // x and z come from the offset. The height is the surface at 0 plus a gap of 0.1, not the 5 of
    // the offset.
    EXPECT_EQ(a.position(), Vector3(1, 0.1f, 1));
    EXPECT_EQ(b.rotation(), Quaternion::euler(0, 90, 0));
}

TEST_F(MotionTest, FixedAndResetRotations) {
    setFixedRotation& f = objectWith<setFixedRotation>("Sign");
    f.rotationValue = {0, 180, 0};
    // The 10 degree tilt must vanish completely: the fixed value replaces the whole rotation and
    // is not added to it.
    f.transform().setRotation(Quaternion::euler(10, 0, 0));
    step();
    EXPECT_EQ(f.transform().rotation(), Quaternion::euler(0, 180, 0));

    simpleSetQuaternionRotation& r = objectWith<simpleSetQuaternionRotation>("Crate");
    r.transform().setRotation(Quaternion::euler(0, 45, 0));
    // This takes effect within the call, so no step() is needed before the check.
    r.resetRotation();
    EXPECT_EQ(r.transform().rotation(), Quaternion::identity());
}

}  // namespace
