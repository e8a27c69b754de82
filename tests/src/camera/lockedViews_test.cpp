// Locked camera views: a zone's trigger hands a view record to the player camera, which switches
// into it and back to the free camera with the record's events in order; the 2.5D zone limits
// clamp a following view's pivot; the character is moved onto the 2.5D plane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/camera2_5dZoneLimitSystem.h"
#include "src/camera/lockedCameraSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "tests/src/camera/cameraScene.h"

using engine::Vector3;
using Record = lockedCameraSystem::cameraAxis;

namespace {

// Records what a record's event lists call, through bindings made by name as scene data does.
class EventProbe : public engine::Behaviour {
  public:
    // Has to be set before an event fires, since both handlers write through it unchecked; SetUp
    // points it at the fixture's list.
    std::vector<std::string>* out = nullptr;
    void entered(std::string name) { out->push_back("enter " + name); }
    void exited(std::string name) { out->push_back("exit " + name); }
    // Listeners are bound by string, so the names here must match the ones addView passes to
    // addPersistentListener. The table is static because callers receive a pointer that has to
    // stay valid after the return.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable()
                                                      .add("entered", &EventProbe::entered)
                                                      .add("exited", &EventProbe::exited);
        return &table;
    }
};

// Fixture with a player, a rig with its locked transforms wired by hand, and an empty zone system.
// Tests add views with addView, switch with enter, and read the result from the camera and from
// the order of the strings in events.
class LockedViews : public CameraScene {
  protected:
    lockedCameraSystem* zones = nullptr;
    EventProbe* probe = nullptr;
    // Holds "enter X" and "exit X" in the order they fired, so one comparison checks both which
    // events ran and their sequence.
    std::vector<std::string> events;
    playerController* controller = nullptr;
    engine::Camera* lens = nullptr;

    void SetUp() override {
        addRig([&](playerCamera& c) {
            controller = &character->addComponent<playerController>();
            auto& registry = character->addComponent<playerComponentsManager>();
            // The registry, the controller and the camera are linked by hand in both directions,
            // because the zone system is given only the character and has to reach the camera from
            // there.
            registry.mainPlayerCamera = &c;
            registry.mainPlayerController = controller;
            c.playerControllerManager = controller;
            // The scene camera on a lens of its own under the holder, as in the game's rig.
            lens = &object("Lens", holder).addComponent<engine::Camera>();
            c.mainCamera = lens;
            // Entering a view makes this the current state by name, so the rig needs a state
            // called exactly "Locked Camera".
            c.playerCameraStates.push_back(state("Locked Camera", {0, 0, 0}));
            auto& elements = object("Locked Elements", &rigObject->transform());
            c.lockedCameraElementsParent = &elements.transform();
            auto& frame = object("Locked Main Camera", &elements.transform());
            auto& pivot = object("Locked Pivot", &elements.transform());
            auto& axis = object("Locked Axis", &pivot.transform());
            auto& position = object("Locked Position", &axis.transform());
            // The look parent is a child of the pivot and a sibling of the axis, so aim points
            // follow the pivot but do not turn when the axis rotates.
            auto& lookParent = object("Look Parent", &pivot.transform());
            c.lockedMainCameraTransform = &frame.transform();
            c.lockedCameraPivot = &pivot.transform();
            c.lockedCameraAxis = &axis.transform();
            c.lockedCameraPosition = &position.transform();
            c.lookCameraParent = &lookParent.transform();
            c.lookCameraPivot = &object("Look Pivot", &lookParent.transform()).transform();
            c.lookCameraDirection = &object("Look Direction", &lookParent.transform()).transform();
        });
        // The probe has to exist before the first addView, which binds each record's events to it.
        probe = &objectWith<EventProbe>("Probe");
        probe->out = &events;
        zones = &objectWith<lockedCameraSystem>("Locked Camera System");
    }

    // A record at `at` looking along +Z, in a zone of its own.
    Record& addView(const std::string& name, Vector3 at, bool setFree = false) {
        lockedCameraSystem::cameraElement zone;
        zone.name = name + " zone";
        // With this set, entering the zone's record releases the camera to its free state instead
        // of locking it to the record.
        zone.setCameraToFree = setFree;
        Record record;
        record.name = name;
        auto& root = object(name + " root");
        auto& pivot = object(name + " pivot", &root.transform());
        // Only the pivot is moved. The axis and the position below it add no offset, so the
        // camera's place in the view is exactly `at`; a test that needs an arm length sets the
        // axis itself.
        pivot.transform().setPosition(at);
        auto& axis = object(name + " axis", &pivot.transform());
        auto& position = object(name + " position", &axis.transform());
        record.cameraParentTransform = &root.transform();
        record.lockedCameraPivot = &pivot.transform();
        record.axis = &axis.transform();
        record.cameraPosition = &position.transform();
        // The general switch and the one for each direction are all turned on, so that both
        // entering and leaving a view leave a trace in events.
        record.useCameraEvents = record.useCameraEventOnEnter = record.useCameraEventOnExit = true;
        // The view's name travels as the listener's argument, which lets a single probe tell the
        // records apart.
        record.cameraEventOnEnter.addPersistentListener(*probe, "entered", name);
        record.cameraEventOnExit.addPersistentListener(*probe, "exited", name);
        zone.cameraTransformList.push_back(std::move(record));
        zones->lockedCameraList.push_back(std::move(zone));
        // Refers to the record inside the list, not to the local one that was moved from, so what
        // a test changes through it is what the zone system sees.
        return zones->lockedCameraList.back().cameraTransformList.back();
    }

    // Does what a zone's trigger does, in the order it needs: first the character is handed over,
    // which selects the camera to switch, then the record is named by the scene object of its
    // camera position. Without the first call the second is ignored.
    void enter(Record& record) {
        zones->getPlayerGameObject(character);
        zones->setCameraTransform(&record.cameraPosition->sceneObject());
    }
};

}  // namespace

TEST_F(LockedViews, EnteringAnotherViewFiresTheOldExitThenTheNewEnterAndRepeatsNothing) {
    addView("A", Vector3(0, 2, -5));
    addView("B", Vector3(5, 2, -5));
    stepPhysics(2);
    // Both records are looked up once the two zones are in the list, so neither reference is held
    // across an addView.
    Record& a = zones->lockedCameraList[0].cameraTransformList[0];
    Record& b = zones->lockedCameraList[1].cameraTransformList[0];
    enter(a);
    EXPECT_EQ(camera->cameraType, playerCamera::typeOfCamera::locked);
    EXPECT_EQ(camera->currentStateName, "Locked Camera");
    EXPECT_EQ(camera->previousFreeCameraStateName, "Third Person");
    // Entering moves the scene camera from the holder to under the locked position, which is why
    // later tests can read its local position as its distance from the view.
    EXPECT_EQ(&lens->transform().parent()->sceneObject(),
              &camera->lockedCameraPosition->sceneObject());
    enter(b);
    // Entering the current view again must add no event: the expected list has three entries for
    // three calls, where a restart of B would have added more.
    enter(b);
    EXPECT_EQ(events, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
    EXPECT_TRUE(zones->lockedCameraList[1].isCurrentCameraTransform);
    EXPECT_FALSE(zones->lockedCameraList[0].isCurrentCameraTransform);
    // The camera points at the record in the zone's list itself, so the addresses are compared; a
    // copy with equal values would fail.
    EXPECT_EQ(camera->currentLockedCameraAxisInfo, &b);
}

TEST_F(LockedViews, AFreeZoneFiresItsOwnEnterThenTheLeftViewsExitAndRestoresTheFreeState) {
    addView("A", Vector3(0, 2, -5));
    addView("Out", Vector3(0, 0, 0), true);
    stepPhysics(2);
    enter(zones->lockedCameraList[0].cameraTransformList[0]);
    // Between two locked views the old exit comes first; on the way to a free zone the order is
    // reversed, and "enter Out" precedes "exit A".
    enter(zones->lockedCameraList[1].cameraTransformList[0]);
    EXPECT_EQ(events, (std::vector<std::string>{"enter A", "enter Out", "exit A"}));
    EXPECT_EQ(camera->cameraType, playerCamera::typeOfCamera::free);
    EXPECT_FALSE(camera->cameraCurrentlyLocked);
    EXPECT_EQ(camera->currentStateName, "Third Person");
    // The remembered state name is used up by the return. It is empty again once "Third Person" is
    // restored, and the camera hangs under the holder as before.
    EXPECT_TRUE(camera->previousFreeCameraStateName.empty());
    EXPECT_EQ(lens->transform().parent(), holder);
}

TEST_F(LockedViews, ALockedViewEnteredInFirstPersonReturnsToFirstPerson) {
    addView("A", Vector3(0, 2, -5));
    addView("Out", Vector3(0, 0, 0), true);
    stepPhysics(2);
    // First person is taken before the lock, so the lock has to switch it off, remember "First
    // Person" and not the third-person default, and switch it on again when the free zone is
    // entered.
    camera->changeCameraToThirdOrFirstView(true);
    ASSERT_TRUE(camera->firstPersonActive);
    enter(zones->lockedCameraList[0].cameraTransformList[0]);
    EXPECT_FALSE(camera->firstPersonActive);
    EXPECT_EQ(camera->previousFreeCameraStateName, "First Person");
    enter(zones->lockedCameraList[1].cameraTransformList[0]);
    EXPECT_TRUE(camera->firstPersonActive);
}

TEST_F(LockedViews, ATriggerNamingNoRecordSwitchesNothingAndClearsEveryZonesMark) {
    addView("A", Vector3(0, 2, -5));
    stepPhysics(2);
    enter(zones->lockedCameraList[0].cameraTransformList[0]);
    auto& stray = object("Stray camera position");
    // The marks are cleared although no record matches, while the camera stays on A. After such a
    // call the zones' marks and the camera's current record therefore disagree.
    zones->setCameraTransform(&stray);
    EXPECT_FALSE(zones->lockedCameraList[0].isCurrentCameraTransform);
    EXPECT_EQ(camera->currentLockedCameraAxisInfo,
              &zones->lockedCameraList[0].cameraTransformList[0]);
    // Without a selected camera a switch is ignored.
    lockedCameraSystem& other = objectWith<lockedCameraSystem>("Other zones");
    // This system was never given a player through getPlayerGameObject, so it has no camera to
    // switch and the call leaves it that way.
    other.setCameraTransform(&stray);
    EXPECT_FALSE(other.playerCameraManager);
}

TEST_F(LockedViews, SmoothTransitionMovesTheCameraIntoTheViewAtTheRecordsSpeed) {
    Record& a = addView("A", Vector3(0, 2, -5));
    a.smoothCameraTransition = true;
    a.cameraTransitionSpeed = 2;  // half a second
    stepPhysics(2);
    enter(a);
    EXPECT_TRUE(camera->lockedCameraMoving);
    // The camera is put under the locked position at once but has not travelled yet, so its local
    // position is the way still to go. It is over 1 here and reaches zero when the move ends.
    EXPECT_GT(lens->transform().localPosition().magnitude(), 1.0f);
    // At speed 2 the move takes 1 / 2 = 0.5 seconds, which these 30 steps have to cover.
    stepPhysics(30);
    EXPECT_FALSE(camera->lockedCameraMoving);
    EXPECT_TRUE(camera->lockedCameraChanged || camera->lockedCameraCanFollow);
    EXPECT_LT(lens->transform().localPosition().magnitude(), 1e-4f);
    EXPECT_LT((lens->transform().position() - Vector3(0, 2, -5)).magnitude(), 1e-4f);
}

TEST_F(LockedViews, StartViewCutsAtStartAndKeepsItsSmoothTransitionForLater) {
    Record& a = addView("A", Vector3(0, 2, -5));
    a.smoothCameraTransition = true;
    // A smooth move at this speed would last a whole second and still be running after the three
    // steps below, so a camera that is not moving proves the cut.
    a.cameraTransitionSpeed = 1;
    a.startGameWithThisView = true;
    // No test code enters the view: the start flag together with this player makes the system do
    // it by itself. The smooth flag must read true afterwards, so that later entries glide.
    a.playerForView = character;
    stepPhysics(3);
    EXPECT_EQ(camera->cameraType, playerCamera::typeOfCamera::locked);
    EXPECT_FALSE(camera->lockedCameraMoving);
    EXPECT_TRUE(a.smoothCameraTransition);
}

TEST_F(LockedViews, ZoneLimitClampsTheFollowingPivotOnThe2_5dPlane) {
    Record& side = addView("Side", Vector3(0, 1, -6));
    side.use2_5dView = true;
    side.moveInXAxisOn2_5d = true;
    side.followPlayerPosition = true;
    side.useCameraLimitSystem = true;
    auto& limit = objectWith<camera2_5dZoneLimitSystem>("Limit");
    limit.transform().setPosition(Vector3(0, 0, 0));
    // Widths and heights are distances from the limit's own position. With the limit at the
    // origin, left 2 and right 3 allow x from -2 to 3, and lower 0 and upper 1 allow y from 0 to
    // 1.
    limit.widthLimitLeft = 2;
    limit.widthLimitRight = 3;
    limit.heightLimitLower = 0;
    limit.heightLimitUpper = 1;
    side.mainCamera2_5dZoneLimitSystem = &limit;
    stepPhysics(2);
    enter(side);
    ASSERT_TRUE(camera->useCameraLimit);
    EXPECT_TRUE(camera->using2_5ViewActive);
    EXPECT_TRUE(controller->isMoveInXAxisOn2_5d());

    struct Case {
        Vector3 character;
        Vector3 pivot;
    };
    // One position inside the limits and three outside: x 10 stops at 3, (-10, 5) stops at the
    // corner (-2, 1), and y -3 stops at 0. Each axis is clamped on its own.
    for (const Case& c : {Case{{1, 0.5f, 0}, {1, 0.5f, 0}}, Case{{10, 0, 0}, {3, 0, 0}},
                          Case{{-10, 5, 0}, {-2, 1, 0}}, Case{{0, -3, 0}, {0, 0, 0}}}) {
        character->transform().setPosition(c.character);
        stepPhysics(2);  // the rig moves in the frame, the pivot follows in the next physics step
        const Vector3 pivot = camera->lockedCameraPivot->position();
        EXPECT_NEAR(pivot.x, c.pivot.x, 1e-4f) << c.character.x;
        EXPECT_NEAR(pivot.y, c.pivot.y, 1e-4f) << c.character.y;
    }
    // Crossed bounds: below the lower bound gives the lower bound, anything else the upper one.
    camera->setCameraLimit(true, true, -4, 4, false, 0, 0, Vector3::zero(), false, 0, 0);
    // getPositionToLimit works from the character's present position, so no physics step is needed
    // between a move and the query.
    character->transform().setPosition(Vector3(-5, 0, 0));
    EXPECT_FLOAT_EQ(camera->getPositionToLimit(false).x, -4);
    character->transform().setPosition(Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(camera->getPositionToLimit(false).x, -4);
    character->transform().setPosition(Vector3(-3, 0, 0));
    EXPECT_FLOAT_EQ(camera->getPositionToLimit(false).x, -4);
}

TEST_F(LockedViews, Entering2_5dMovesTheCharacterOntoThePlaneAndLetsItMoveAgain) {
    Record& side = addView("Side", Vector3(0, 1, -6));
    side.use2_5dView = true;
    side.moveInXAxisOn2_5d = true;
    side.useDefaultZValue2_5d = true;
    // The speed of the shift onto the plane. From z 0 to the pivot's z 2 it takes 2 / 5 = 0.4
    // seconds, which the first 25 steps cover.
    side.adjustPlayerPositionToFixed2_5dPosition = 5;
    side.lockedCameraPivot->setPosition(Vector3(0, 1, 2));
    stepPhysics(2);
    zones->start();  // records the pivot's position as the plane
    character->transform().setPosition(Vector3(1, 0, 0));
    enter(side);
    // Control is taken in the same call that enters the view, before a step has run, so the player
    // cannot work against the shift.
    EXPECT_FALSE(controller->canMove);
    stepPhysics(25);  // 2 m at 5 m/s
    EXPECT_NEAR(character->transform().position().z, 2, 0.011f);
    // Only the depth is corrected; the x the character entered with is kept.
    EXPECT_NEAR(character->transform().position().x, 1, 1e-4f);
    stepPhysics(35);  // and 0.6 s later it moves again
    EXPECT_TRUE(controller->canMove);
}

TEST_F(LockedViews, LookAtTargetListChangesOnlyTheFirstRecordWithoutDuplicates) {
    addView("A", Vector3(0, 2, -5));
    addView("B", Vector3(0, 2, -5));
    auto& t = object("Target").transform();
    zones->addLookAtCustomMultipleTargetsList(&t);
    // Asking to add a target that is already listed changes nothing, so the size stays 1. Removing
    // it twice further down is likewise harmless.
    zones->addOrRemoveLookAtCustomMultipleTargetsList(&t, true);
    EXPECT_EQ(
        zones->lockedCameraList[0].cameraTransformList[0].lookAtCustomMultipleTargetsList.size(),
        1u);
    EXPECT_TRUE(
        zones->lockedCameraList[1].cameraTransformList[0].lookAtCustomMultipleTargetsList.empty());
    zones->removeLookAtCustomMultipleTargetsList(&t);
    zones->removeLookAtCustomMultipleTargetsList(&t);
    EXPECT_TRUE(
        zones->lockedCameraList[0].cameraTransformList[0].lookAtCustomMultipleTargetsList.empty());
    // Unlike the target calls, which stop at the first record, this one reaches the second zone as
    // well.
    zones->setAllCamerasAsTankControlsOrRegular(true);
    EXPECT_TRUE(zones->lockedCameraList[1].cameraTransformList[0].useTankControls);
}

namespace {

using Directions = lockedCameraSystem::cameraAxis::numberOfAimDirection;

// A 2.5D view along X with an aim point, its clamped twin and the facing reference, and a cursor.
class LockedAim : public LockedViews {
  protected:
    Record* side = nullptr;
    engine::Transform* clamp = nullptr;

    // Enters the view and starts aiming. Tests call it first, because clampedFor reads the
    // transform made here. A failed ASSERT leaves only this helper, not the calling test.
    void enterSideView(Directions directions) {
        side = &addView("Side", Vector3(0, 1, -6));
        side->use2_5dView = true;
        side->moveInXAxisOn2_5d = true;
        side->clampAimDirections = true;
        side->numberOfAimDirections = directions;
        // These limits are the source of the 4s and 3s expected below: a clamped aim lands on the
        // edge of this box, at x 4 or y 3 or both, however far out the aim point was.
        side->moveCameraLimitsX2_5d = Vector2(-4, 4);
        side->moveCameraLimitsY2_5d = Vector2(-3, 3);
        engine::Transform* lookPivot = camera->lookCameraPivot.get();
        clamp = &object("Clamp Aim Direction", lookPivot).transform();
        camera->clampAimDirectionTransform = clamp;
        camera->lookDirectionTransform = &object("Look Direction Reference", lookPivot).transform();
        auto& cursor = object("Cursor");
        camera->setCurrentLockedCameraCursor(&cursor.addComponent<engine::RectTransform>());
        stepPhysics(2);
        enter(*side);
        // Aiming is switched on only after the view is entered, and it takes the following steps
        // for the camera to begin steering the aim point.
        controller->aimingInThirdPerson = true;
        stepPhysics(2);
        ASSERT_TRUE(camera->setLookDirection);
    }
    // Puts the aim point at `local` (x along the view, y up) and reads the clamped direction.
    Vector3 clampedFor(Vector3 local) {
        // The aim point is placed directly instead of through look input; one step then lets the
        // camera work out the clamped twin from it.
        camera->lookCameraDirection->setLocalPosition(local);
        stepPhysics(1);
        return clamp->localPosition();
    }
};

// Compares x and y only: the aim lies in the plane of the view, and depth is not part of what is
// tested.
void expectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

}  // namespace

TEST_F(LockedAim, AimingStartsOnTheFacingSideAtTheViewsLimit) {
    enterSideView(Directions::eight);
    // The character faces +Z, across the view: not toward +X, so the aim starts at the low limit.
    EXPECT_NEAR(camera->lookCameraDirection->localPosition().x, -4, 1e-3f);
    // Nothing here gives the cursor a size, so this is the one a new RectTransform has, picked up
    // when the cursor was assigned.
    EXPECT_EQ(camera->currentLockedCameraCursorSize, Vector2(100, 100));
}

TEST_F(LockedAim, EightDirectionsGiveDiagonalsAndVerticalsAwayFromTheCentre) {
    enterSideView(Directions::eight);
    expectNear(clampedFor({3, 0, 0}), {4, 0, 0}, "level");
    expectNear(clampedFor({2, 2, 0}), {4, 3, 0}, "up the diagonal");
    expectNear(clampedFor({0, 3, 0}), {0, 3, 0}, "straight up");
    // About 63 degrees below level. An even split into 45-degree sectors would still call this a
    // diagonal, up to 67.5, so the vertical sector is wider than that.
    expectNear(clampedFor({1, -2, 0}), {0, -3, 0}, "steeply down");
    // The same 45 degrees as the diagonal case, but only about 0.7 from the centre. Below a
    // minimum distance the angle is ignored and the aim falls back to level.
    expectNear(clampedFor({0.5f, 0.5f, 0}), {4, 0, 0}, "too near the centre");
}

TEST_F(LockedAim, FourAndTwoDirections) {
    enterSideView(Directions::four);
    // With four directions there are no diagonals, and 45 degrees counts as vertical: (2, 2) goes
    // up, while (3, 1), at about 18 degrees, stays level.
    expectNear(clampedFor({2, 2, 0}), {0, 3, 0}, "four: up");
    expectNear(clampedFor({3, 1, 0}), {4, 0, 0}, "four: level");
    expectNear(clampedFor({2, -2, 0}), {0, -3, 0}, "four: down");
    // Changed on the camera and not on the record: the view is already entered, and the camera
    // works from its own setting.
    camera->numberOfAimDirections = Directions::two;
    expectNear(clampedFor({0, 3, 0}), {4, 0, 0}, "two: always level");
    // The point the character aims at is the clamped twin in world space, not the raw aim point.
    EXPECT_EQ(camera->pointTargetPosition, clamp->position());
}

// Successive presses cycle: the locked view, the free third-person view, first person, and back
// to the locked view through third person in the same press.
TEST_F(LockedViews, TheViewChangeInputTakesTheFreeViewsAndGoesBack) {
    Record& a = addView("A", Vector3(0, 2, -5));
    Record& b = addView("B", Vector3(5, 2, -5));
    a.canChangeCameraToFreeViewByInput = true;
    stepPhysics(2);
    enter(a);
    camera->inputChangeCameraView();
    EXPECT_EQ(camera->cameraType, playerCamera::typeOfCamera::free);
    EXPECT_FALSE(camera->isFirstPersonActive());
    // The flag marks the free view as a detour from a locked one. It is what makes zone B below
    // wait instead of taking over the camera, and it is cleared on the way back.
    EXPECT_TRUE(camera->isTemporalCameraViewToLockedCameraActive());
    // A zone entered meanwhile only becomes the view to go back to.
    enter(b);
    EXPECT_EQ(camera->cameraType, playerCamera::typeOfCamera::free);
    EXPECT_EQ(camera->currentLockedCameraAxisInfo, &b);
    // Set after B was entered and still effective, because the camera holds a pointer to this very
    // record.
    b.canChangeCameraToFreeViewByInput = true;
    camera->inputChangeCameraView();
    EXPECT_EQ(camera->cameraType, playerCamera::typeOfCamera::free);
    EXPECT_TRUE(camera->isFirstPersonActive()) << "the other free view";
    // The third press has no free view left to offer, so it goes back to the locked view, now B
    // and no longer A.
    camera->inputChangeCameraView();
    EXPECT_FALSE(camera->isFirstPersonActive());
    EXPECT_EQ(camera->cameraType, playerCamera::typeOfCamera::locked);
    EXPECT_FALSE(camera->isTemporalCameraViewToLockedCameraActive());
    EXPECT_FALSE(camera->activatingLockedCameraByInputActive);
    EXPECT_EQ(events.back(), "enter B");
}

TEST_F(LockedViews, AZoneLimitMovesTheViewForwardAndTheRecordKeepsIt) {
    Record& side = addView("Side", Vector3(0, 1, -6));
    side.use2_5dView = true;
    side.moveInXAxisOn2_5d = true;
    side.axis->setLocalPosition(Vector3(0, 1.5f, -7));
    side.useCameraLimitSystem = true;
    auto& limit = objectWith<camera2_5dZoneLimitSystem>("Limit");
    limit.setCameraForwardPosition = true;
    limit.cameraForwardPosition = -9;
    side.mainCamera2_5dZoneLimitSystem = &limit;
    stepPhysics(2);
    zones->start();
    enter(side);
    // Only z is replaced: the axis goes from -7 to -9 and the record's stored position follows,
    // while y keeps its 1.5.
    EXPECT_FLOAT_EQ(camera->lockedCameraAxis->localPosition().z, -9);
    EXPECT_FLOAT_EQ(side.originalCameraAxisLocalPosition.z, -9);
    EXPECT_FLOAT_EQ(side.originalCameraAxisLocalPosition.y, 1.5f);
    EXPECT_TRUE(camera->lockedCameraMoving);  // the camera eases to its new place
    // Without a player the limit warns and applies nothing.
    limit.setCameraLimitOnPlayer(nullptr);
    EXPECT_TRUE(
        log.contains("WARNING: the zone limit system is trying to assign an empty player, "
                     "make sure the system is properly configured"));
}

TEST_F(LockedViews, LookInputTurnsARotatableViewWithinItsRanges) {
    Record& a = addView("A", Vector3(0, 2, -5));
    a.cameraCanRotate = true;
    a.rangeAngleY = Vector2(-20, 30);
    a.rangeAngleX = Vector2(-10, 10);
    stepPhysics(2);
    zones->start();
    enter(a);
    // The input is far beyond the ranges on purpose. Horizontal 100 stops at 30, the top of
    // rangeAngleY; vertical input counts inverted, so -100 stops at +10, the top of rangeAngleX.
    camera->axisValues = Vector2(100, -100);
    stepPhysics(3);
    EXPECT_FLOAT_EQ(camera->currentLockedLoonAngle.x, 30);
    EXPECT_FLOAT_EQ(camera->currentLockedLoonAngle.y, 10);
    // The two angles sit on different transforms: the turn on the axis and the tilt on the camera
    // position below it.
    EXPECT_NEAR(camera->lockedCameraAxis->localEulerAngles().y, 30, 1e-3f);
    EXPECT_NEAR(camera->lockedCameraPosition->localEulerAngles().x, 10, 1e-3f);
}
