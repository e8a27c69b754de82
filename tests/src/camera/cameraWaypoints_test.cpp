// Scripted camera shots: waypoints flown in order with their events, jumps that keep or take a
// rotation, a look target, the flight back to the rig, a spline driven by outside progress, and
// the camera moved into a holder and back.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/scripted/cameraWaypointSystem.h"
#include "src/camera/scripted/simpleMoveCameraToPosition.h"
#include "src/core/utils/BezierSpline.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The fixture hangs a camera under a rig and hands it to a waypoint system, which then moves it
// frame by frame. A test adds its points and sets their flags, calls listen if it wants the
// events, starts the shot with checkMovementCoroutine and steps the scene until waypointInProcess
// drops. The points have to be in the list before listen, which hooks only the records it finds
// there. The holder test uses the same camera and rig but leaves the waypoint system idle.
class CameraWaypoints : public testing_support::SceneFixture {
  protected:
    SceneObject* rig = nullptr;
    SceneObject* camera = nullptr;
    cameraWaypointSystem* path = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        rig = &object("Rig");
        rig->transform().setPosition({0, 2, 0});
        camera = &object("Camera", &rig->transform());
        // With the rig at (0, 2, 0) this is (0, 2, -3) in the world, and it is the local position
        // the return flight must reach again.
        camera->transform().setLocalPosition({0, 0, -3});
        path = &objectWith<cameraWaypointSystem>("Shot");
        path->setCurrentCameraTransform(camera);
        path->movementSpeed = 10;
        path->rotationSpeed = 10;
    }
    cameraWaypointSystem::cameraWaypointInfo& add(const std::string& name, Vector3 at,
                                                  Quaternion facing = Quaternion::identity()) {
        SceneObject& point = object(name);
        point.transform().setPosition(at);
        point.transform().setRotation(facing);
        cameraWaypointSystem::cameraWaypointInfo info;
        info.Name = name;
        info.waypointTransform = &point.transform();
        path->waypointList.push_back(info);
        // The reference points into the list, so finish setting a record before the next add:
        // growing the list may move its records.
        return path->waypointList.back();
    }
    void listen() {
        for (auto& record : path->waypointList) {
            record.useEventOnPointReached = true;
            const std::string name = record.Name;
            // The name is captured by value because the listener runs long after this loop's
            // reference is gone.
            record.eventOnPointReached.addListener([this, name] { events.push_back(name); });
        }
        path->useEventOnEnd = true;
        path->eventOnEnd.addListener([this] { events.push_back("end"); });
    }
    void runUntilDone(int frames = 600) {
        // The first pass always steps, even if the flag is not up yet; the frame limit ends a shot
        // that never finishes, and the caller's expectations then fail.
        for (int i = 0; i < frames && (path->waypointInProcess || i == 0); ++i) step(1);
    }
};

TEST_F(CameraWaypoints, waypointsAreFlownInOrderAndJumpsKeepOrTakeTheRotation) {
    add("001", {5, 2, 0});
    auto& jumpKeep = add("002", {5, 2, 5}, Quaternion::euler(0, 90, 0));
    jumpKeep.smoothTransitionToNextPoint = false;
    jumpKeep.rotateCameraToNextWaypoint = true;
    auto& jumpTake = add("003", {0, 2, 5}, Quaternion::euler(0, 45, 0));
    jumpTake.smoothTransitionToNextPoint = false;
    listen();
    path->checkMovementCoroutine(true);
    step(1);
    EXPECT_TRUE(path->waypointInProcess);
    runUntilDone();
    // The exact list shows that each point reports once, jumps included, and that the end event
    // comes after the last point.
    EXPECT_EQ(events, (std::vector<std::string>{"001", "002", "003", "end"}));
    EXPECT_LT(Vector3::distance(camera->transform().position(), {0, 2, 5}), 1e-4f);
    // The final yaw is 45 from point 003, with nothing left of the 90 that point 002 faces.
    EXPECT_LT(Quaternion::angle(camera->transform().rotation(), Quaternion::euler(0, 45, 0)),
              0.01f);
}

TEST_F(CameraWaypoints, aLookTargetTurnsTheCameraAndTheReturnPutsItBack) {
    auto& point = add("001", {4, 2, 0});
    point.usePointToLook = true;
    point.smoothTransitionToNextPoint = false;
    SceneObject& statue = object("Statue");
    // The statue stands 10 units along +z from the point, so a camera at the point must look along
    // (0, 0, 1).
    statue.transform().setPosition({4, 2, 10});
    path->setCustomGameObjectToLook(&statue);
    path->resetCameraPositionOnEnd = true;
    path->resetCameraPositionSpeed = 50;
    path->checkMovementCoroutine(true);
    // One frame is enough because the point is a jump; seen from the start at (0, 2, -3), the
    // statue would still be about 17 degrees off +z.
    step(1);
    EXPECT_LT(Vector3::angle(camera->transform().forward(), {0, 0, 1}), 0.5f);
    runUntilDone();
    // The extra frames leave time for the flight back; the distance is then measured in the rig's
    // space, which is why the parent is checked too.
    step(30);
    EXPECT_LT(Vector3::distance(camera->transform().localPosition(), {0, 0, -3}), 0.01f);
    EXPECT_EQ(camera->transform().parent(), &rig->transform());
}

TEST_F(CameraWaypoints, aSplineDrivenFromOutsideEndsOnlyPastOne) {
    auto& curve = objectWith<BezierSpline>("Spline");
    curve.Reset();
    path->spline = &curve;
    path->useBezierCurve = true;
    path->snapCameraToFirstSplinePoint = true;
    // The curve is reset first, because the waypoint is placed at the curve's end.
    add("001", curve.GetPoint(1));
    float progress = 0.5f;
    path->useExternalProgress = true;
    // The callback reads the local by reference, so assigning progress later steers the shot
    // without another call.
    path->externalProgress = [&] { return progress; };
    path->checkMovementCoroutine(true);
    // Twenty frames at a constant 0.5 must leave the camera at the middle of the curve: its place
    // comes from the progress and not from elapsed time.
    step(20);
    EXPECT_TRUE(path->waypointInProcess);
    EXPECT_LT(Vector3::distance(camera->transform().position(), curve.GetPoint(0.5f)), 1e-4f);
    progress = 1.01f;
    step(3);
    EXPECT_FALSE(path->waypointInProcess);
}

TEST_F(CameraWaypoints, withoutACameraItWarns) {
    auto& lone = objectWith<cameraWaypointSystem>("Lone Shot");
    // With the search off, the system cannot find a camera by itself, so the start has to report
    // the missing one.
    lone.searchPlayerOnSceneIfNotAssigned = false;
    lone.checkMovementCoroutine(true);
    EXPECT_TRUE(
        log.contains("WARNING: no current camera transform has been assigned on the camera "
                     "waypoint system. Make sure to use a trigger to activate the element "
                     "or assign the player manually"));
}

TEST_F(CameraWaypoints, theCameraMovesIntoAHolderAndBack) {
    auto& view = camera->addComponent<engine::Camera>();
    SceneObject& holder = object("Window Seat");
    holder.transform().setPosition({10, 1, 0});
    auto& mover = holder.addComponent<simpleMoveCameraToPosition>();
    mover.mainCamera = &view;
    mover.moveCamera(true);
    // The parent changes within the call, before any frame runs; the flight then brings the local
    // position down to zero.
    EXPECT_EQ(camera->transform().parent(), &holder.transform());
    step(40);  // half a second at rate 2
    EXPECT_LT(camera->transform().localPosition().magnitude(), 1e-4f);
    EXPECT_FALSE(mover.movingCamera);
    mover.moveCamera(false);
    EXPECT_EQ(camera->transform().parent(), &rig->transform());
}

}  // namespace
