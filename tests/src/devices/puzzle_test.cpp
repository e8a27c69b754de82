// The puzzle station and its slots: a piece grabbed by a child collider and dragged by the
// mouse, a slot that takes it and counts it, the solution, the orbit, resets and respawning.
#include <gtest/gtest.h>

#include "engine/physics/physicMaterial.h"
#include "engine/physics/sphereCollider.h"
#include "src/devices/puzzles/placeObjectSystem.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "src/devices/puzzles/puzzleSystemPlayerManagement.h"
#include "tests/src/devices/devicesScene.h"

namespace {

// Writes each event as a word into a vector shared with the fixture, so a test can check both how
// often events fire and in what order. The pointer must be set before the first event, since the
// methods use it without a check.
class recorderOfPuzzle : public engine::Behaviour {
  public:
    std::vector<std::string>* calls = nullptr;
    void solved() { calls->push_back("solved"); }
    void placed() { calls->push_back("placed"); }
    void reset() { calls->push_back("reset"); }
    void after() { calls->push_back("after delay"); }
};

// Builds a station that is already in use: build() wires the device, the puzzle, the player's
// relay and one piece, lets the test adjust the puzzle, then presses use. Tests start with
// usingPuzzle true on both the puzzle and the relay.
class Puzzles : public DevicesScene {
  protected:
    puzzleSystem* puzzle = nullptr;
    puzzleSystemPlayerManagement* relay = nullptr;
    recorderOfPuzzle* recorder = nullptr;
    SceneObject* piece = nullptr;
    SceneObject* pieceHandle = nullptr;
    engine::Rigidbody* pieceBody = nullptr;
    SceneObject* station = nullptr;

    // A station 1 m ahead with one free-floating piece (no gravity) at (3, 0, 3), off the
    // station's trigger as the camera sees it.
    template <typename F>
    void build(F&& configure) {
        recorder = &object("Recorder").addComponent<recorderOfPuzzle>();
        recorder->calls = &calls;
        relay = &player->addComponent<puzzleSystemPlayerManagement>();
        registry->mainPuzzleSystemPlayerManagement = relay;

        station = &device("Station", Vector3(0, 0, 1));
        auto& adapter = station->addComponent<electronicDevice>();
        piece = &object("Piece");
        piece->transform().setPosition(Vector3(3, 0, 3));
        pieceBody = &piece->addComponent<engine::Rigidbody>();
        // Without gravity the piece stays at (3, 0, 3) while frames pass, so a screen position
        // worked out from that point still hits it.
        pieceBody->setUseGravity(false);
        // The collider sits on a child while the body and the list of draggable elements name the
        // parent. A hit on the handle therefore has to be traced back to the piece.
        pieceHandle = &object("Handle", &piece->transform());
        pieceHandle->addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        puzzle = &station->addComponent<puzzleSystem>();
        puzzle->dragableElements = {piece};
        puzzle->maxRaycastDistance = 100;
        puzzle->numberObjectsToPlace = 1;
        puzzle->mainCamera = camera;
        puzzle->puzzleSolvedEvent.addPersistentListener(*recorder, &recorderOfPuzzle::solved);
        // Using the device runs a toggle: the first use starts the puzzle and a second one would
        // stop it.
        adapter.functionToUseDevice.addPersistentListener(*puzzle,
                                                          &puzzleSystem::startOrStopPuzzle);
        // Runs after the defaults and before the use, so a test can override any of them and have
        // its settings in place when the puzzle starts.
        configure(*puzzle);
        settle();
        pressUse();
        // A failed ASSERT here returns from build() only; the test body that called it still goes
        // on.
        ASSERT_TRUE(puzzle->usingPuzzle);
        ASSERT_TRUE(relay->usingPuzzle);
    }

    // Turns a world position into the point to aim the mouse at, dropping the depth. It depends on
    // where the camera is now, so call it just before the move.
    Vector2 screenOf(Vector3 world) {
        const Vector3 p = camera->worldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
};

TEST_F(Puzzles, AChildColliderGrabsThePieceTheMouseDragsItAndReleaseDropsIt) {
    build([](puzzleSystem&) {});
    // The pointer is moved before the button goes down, so the press already finds the piece under
    // it.
    scripted().moveMouse(screenOf(Vector3(3, 0, 3)));
    scripted().pressMouseButton(0);
    step();
    EXPECT_TRUE(puzzle->touching);
    // The grabbed object is the listed piece, not the child whose collider was hit.
    EXPECT_EQ(puzzle->currentGrabbedObject.get(), piece);
    // One metre sideways at the same depth. The piece follows over several frames, hence the half
    // second of steps and the 0.1 tolerance.
    scripted().moveMouse(screenOf(Vector3(4, 0, 3)));
    step(30);
    EXPECT_TRUE(puzzle->movingObject);
    EXPECT_LT(Vector3::distance(piece->transform().position(), Vector3(4, 0, 3)), 0.1f);
    scripted().releaseMouseButton(0);
    step();
    EXPECT_FALSE(puzzle->touching);
    EXPECT_EQ(puzzle->currentGrabbedObject.get(), nullptr);

    // The hold-distance buttons only work while a piece is dragged.
    relay->puzzleObjectInputIncreaseObjectHolDistanceByButton(true);
    EXPECT_FALSE(puzzle->increaseHoldObjectDistance);
}

TEST_F(Puzzles, ASlotTakesItsPieceGlidesItInAndThePuzzleIsSolved) {
    build([](puzzleSystem& p) { p.disableObjectActionAfterResolve = true; });
    SceneObject& slotObject = object("Slot");
    slotObject.transform().setPosition(Vector3(5, 0, 3));
    slotObject.addComponent<engine::BoxCollider>(Vector3(1, 1, 1)).setIsTrigger(true);
    auto& slot = slotObject.addComponent<placeObjectSystem>();
    slot.objectToPlace = piece;
    slot.puzzleManager = puzzle;
    slot.placeObjectPositionSpeed = 2;
    // The recorder is added ahead of the puzzle's counter, and the list expected below is
    // "placed", then "solved". With numberObjectsToPlace at 1, this single count is enough to
    // solve the puzzle.
    slot.objectPlacedEvent.addPersistentListener(*recorder, &recorderOfPuzzle::placed);
    slot.objectPlacedEvent.addPersistentListener(*puzzle,
                                                 &puzzleSystem::increaseNumberObjectsPlaced);
    // Gives the new slot a frame of its own before the piece is brought to it.
    step();

    scripted().moveMouse(screenOf(Vector3(3, 0, 3)));
    scripted().pressMouseButton(0);
    step();
    // Aimed 0.2 beside the slot's centre on purpose: a piece that ends at exactly x = 5 was
    // brought there by the slot's glide and not by the mouse.
    scripted().moveMouse(screenOf(Vector3(5.2f, 0, 3)));
    // Stops at the frame the slot takes the piece, or after one second; the ASSERT then tells the
    // two apart.
    for (int i = 0; i < 60 && !slot.objectPlaced; ++i) step();
    ASSERT_TRUE(slot.objectPlaced);
    EXPECT_EQ(puzzle->currentGrabbedObject.get(), nullptr);  // the slot took it from the hand
    EXPECT_TRUE(pieceBody->isKinematic());
    // Two seconds for the glide to end. The mouse button is still down, so the slot has to keep
    // the piece although the drag was never released.
    step(120);
    EXPECT_LT(Vector3::distance(piece->transform().position(), Vector3(5, 0, 3)), 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"placed", "solved"}));
    EXPECT_TRUE(puzzle->puzzleSolved);
    EXPECT_FALSE(station->getComponent<deviceStringAction>()->showIcon);
    scripted().releaseMouseButton(0);
    // A second count passes the target without solving again.
    puzzle->increaseNumberObjectsPlaced();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Puzzles, ResetsRecordedPiecesAndRefusesOnceSolved) {
    build([&](puzzleSystem& p) {
        p.resetObjectsWhenStopUse = true;
        p.canResetObjectsWhileUsing = true;
        p.useEventOnResetPuzzle = true;
        p.resetPuzzleEvent.addPersistentListener(*recorder, &recorderOfPuzzle::reset);
    });
    // Moved by hand to a place no drag would reach, so only a reset can bring it back to where
    // build() put it.
    piece->transform().setPosition(Vector3(5, 5, 5));
    puzzle->currentNumberObjectsPlaced = 0;
    relay->puzzleObjectInputResetPuzzle();
    EXPECT_EQ(piece->transform().position(), Vector3(3, 0, 3));
    EXPECT_EQ(calls, std::vector<std::string>{"reset"});
    piece->transform().setPosition(Vector3(5, 5, 5));
    // The same toggle that started the puzzle. Here resetObjectsWhenStopUse does the work, where
    // the reset above went through the relay and needed canResetObjectsWhileUsing.
    puzzle->startOrStopPuzzle();  // stopping unsolved puts the pieces back
    EXPECT_FALSE(puzzle->usingPuzzle);
    EXPECT_FALSE(relay->usingPuzzle);
    EXPECT_EQ(piece->transform().position(), Vector3(3, 0, 3));
    puzzle->startOrStopPuzzle();
    // One count of one solves the puzzle, and from then on a reset is refused.
    puzzle->increaseNumberObjectsPlaced();
    // Displaced again to make the refusal visible: a reset would give (3, 0, 3), a refusal leaves
    // (5, 5, 5).
    piece->transform().setPosition(Vector3(5, 5, 5));
    relay->puzzleObjectInputResetPuzzle();
    EXPECT_EQ(piece->transform().position(), Vector3(5, 5, 5));
}

TEST_F(Puzzles, TheOrbitWrapsWithoutLimitsAndStopsAtThem) {
    SceneObject* pivot = nullptr;
    build([&](puzzleSystem& p) {
        // Created inside the configure step so that the pivot and its camera point exist before
        // the puzzle starts. The outer variable is captured by reference and build() runs the
        // lambda before it returns.
        pivot = &object("Pivot");
        p.rotationPointPivot = &pivot->transform();
        p.rotationPointCamera = &object("Camera Point", &pivot->transform()).transform();
        p.rotateAroundPointEnabled = true;
        p.rotateAroundPointSpeed = 100;
    });
    struct Case {
        bool limit;
        float expectedYaw;
    };
    for (const Case c : {Case{false, 0}, Case{true, -90}}) {
        // Back to zero for each case; otherwise the second would start from the angle the first
        // one ended on.
        puzzle->lookAngle = Vector2(0, 0);
        puzzle->useHorizontalRotationLimit = c.limit;
        // Four frames of full right input: -400 degrees, wrapped to 0 or stopped at -90.
        router->overrideInputValues(Vector2(1, 0), true);
        step(4);
        // Each frame adds 100 degrees, whatever its length. Without the limit the angle ends at 0
        // and not at the -40 that would remain after a full turn, so do not expect a remainder
        // here.
        EXPECT_FLOAT_EQ(puzzle->lookAngle.x, c.expectedYaw) << c.limit;
    }
    router->overrideInputValues(Vector2(0, 0), false);
}

TEST_F(Puzzles, APieceLeavingTheVolumeComesBackAtTheRespawnPoint) {
    SceneObject* respawn = nullptr;
    build([&](puzzleSystem& p) {
        respawn = &object("Respawn");
        respawn->transform().setPosition(Vector3(0, 1, 2));
        p.respawnDragableElements = true;
        p.respawnPosition = &respawn->transform();
    });
    // The exit is reported by hand with the child's collider, so the piece need not really leave
    // the volume. The puzzle has to find the listed piece from its handle.
    puzzle->onTriggerExit(*pieceHandle->getComponent<engine::BoxCollider>());
    EXPECT_EQ(piece->transform().position(), Vector3(0, 1, 2));
    // The piece comes back as a body that physics moves, not one frozen in place.
    EXPECT_FALSE(pieceBody->isKinematic());
    EXPECT_EQ(puzzle->currentDragableElement.get(), piece);
}

}  // namespace

namespace {

// A slot at the origin with its piece already inside its volume; the piece is moved by hand.
class Slots : public DevicesScene {
  protected:
    placeObjectSystem* slot = nullptr;
    SceneObject* piece = nullptr;
    recorderOfPuzzle* recorder = nullptr;

    void build(Vector3 piecePosition, Quaternion pieceRotation) {
        SceneObject& s = object("Slot");
        // The slot's centre is at x = 10 and piece positions are given in world space, so (10, 0,
        // 0.5) is half a metre from the centre.
        s.transform().setPosition(Vector3(10, 0, 0));
        s.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
        slot = &s.addComponent<placeObjectSystem>();
        piece = &object("Piece");
        piece->transform().setPosition(piecePosition);
        piece->transform().setRotation(pieceRotation);
        // Kinematic, so neither gravity nor contacts move the piece: it is where the test or the
        // slot puts it.
        piece->addComponent<engine::Rigidbody>().setIsKinematic(true);
        piece->addComponent<engine::BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
        slot->objectToPlace = piece;
        slot->placeObjectPositionSpeed = 1;
        recorder = &object("Recorder").addComponent<recorderOfPuzzle>();
        recorder->calls = &calls;
        // No puzzle is attached: the slot is tested on its own and reports to the recorder only.
        slot->objectPlacedEvent.addPersistentListener(*recorder, &recorderOfPuzzle::placed);
    }
};

TEST_F(Slots, ARotationLimitHoldsThePieceUntilItIsTurnedWithin30Degrees) {
    // One degree over the limit here and one degree under it below, which pins the border from
    // both sides.
    build(Vector3(10, 0, 0.5f), Quaternion::euler(0, 31, 0));
    slot->useRotationLimit = true;
    step(5);
    EXPECT_TRUE(slot->objectInsideTrigger);
    EXPECT_FALSE(slot->objectPlaced);
    piece->transform().setRotation(Quaternion::euler(0, 29, 0));
    // A single frame after the turn is enough, so the limit is checked again while the piece stays
    // inside and not only when it enters.
    step();
    EXPECT_TRUE(slot->objectPlaced);
}

TEST_F(Slots, EarlierPlacementsMustMatchExactly) {
    build(Vector3(10, 0, 0.5f), Quaternion::identity());
    // The piece is 0.5 from the centre and 1 is allowed, so the position limit is already met and
    // only the count of earlier placements holds it back.
    slot->usePositionLimit = true;
    slot->maxPositionDistance = 1;
    slot->needsOtherObjectPlacedBefore = true;
    slot->numberOfObjectsToPlaceBefore = 2;
    step(3);
    EXPECT_FALSE(slot->objectPlaced);
    slot->increaseNumberObjectsPlaced();
    step(3);
    EXPECT_FALSE(slot->objectPlaced);
    slot->increaseNumberObjectsPlaced();
    // Refused at counts 0 and 1, taken in the frame after the count reaches 2. The piece has not
    // moved meanwhile.
    step();
    EXPECT_TRUE(slot->objectPlaced);
}

TEST_F(Slots, TheGlideGivesUpAfterThreeSecondsAndStillFires) {
    // Without limits the piece is taken as it enters. At this speed the glide's fraction stays
    // far below 1, so the glide cannot end by arriving and waits out its 3 s.
    build(Vector3(10, 0, 0.5f), Quaternion::identity());
    slot->placeObjectPositionSpeed = 0.001f;
    step(3);
    // objectPlaced turns true when the slot takes the piece; the event waits for the end of the
    // glide. Code that needs the piece at rest should listen to the event.
    ASSERT_TRUE(slot->objectPlaced);
    // 153 frames in all are 2.55 s, before the time limit; the 60 that follow make 3.55 s, past
    // it.
    step(150);
    EXPECT_TRUE(calls.empty());
    step(60);
    EXPECT_EQ(calls, std::vector<std::string>{"placed"});
    // Both flags are cleared although the piece still lies inside the volume; they are read before
    // another frame can detect it again.
    slot->resetNumberObjectsPlaced();
    EXPECT_FALSE(slot->objectPlaced);
    EXPECT_FALSE(slot->objectInsideTrigger);
}

}  // namespace
