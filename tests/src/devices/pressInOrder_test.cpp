// Pressing positions in order: a wrong press starts over with its sound, the right sequence
// solves the puzzle once, presses outside the use and on an empty list are ignored, and a
// finger sliding across the objects presses each object it moves onto.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/ui/eventHandlers.h"
#include "src/devices/puzzles/pressObjectsInOrderSystem.h"
#include "tests/src/devices/devicesScene.h"

namespace {

// A pressable object: each pointer-down reports its name to the puzzle.
class pressablePart : public engine::Behaviour, public engine::IPointerDownHandler {
  public:
    pressObjectsInOrderSystem* puzzle = nullptr;
    void onPointerDown(engine::PointerEventData&) override {
        puzzle->checkPressedPosition(sceneObject().name());
    }
};

class PressInOrder : public DevicesScene {
  protected:
    pressObjectsInOrderSystem* puzzle = nullptr;
    engine::AudioSource* speaker = nullptr;
    recordingDevice* recorder = nullptr;

    void build(std::vector<std::string> names) {
        SceneObject& o = object("Panel");
        speaker = &o.addComponent<engine::AudioSource>();
        puzzle = &o.addComponent<pressObjectsInOrderSystem>();
        puzzle->useIncorrectOrderSound = true;
        puzzle->incorrectOrderSound = engine::AudioClip::create("buzz", 48000, 1, 48000);
        for (const std::string& name : names) {
            pressObjectsInOrderSystem::positionInfo position;
            position.positionName = name;
            puzzle->positionInfoList.push_back(position);
        }
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        puzzle->allPositionsPressedEvent.addPersistentListener(*recorder,
                                                               &recordingDevice::started);
        step();
    }
};

TEST_F(PressInOrder, AWrongPressStartsOverAndTheRightOrderSolvesOnce) {
    build({"A", "B", "C"});
    puzzle->checkPressedPosition("A");  // not in use: ignored
    EXPECT_EQ(puzzle->correctPressedIndex, 0);
    puzzle->startOrStopPressedObjectSystem();
    puzzle->checkPressedPosition("A");
    puzzle->checkPressedPosition("B");
    EXPECT_TRUE(puzzle->positionInfoList[1].positionActive);
    puzzle->checkPressedPosition("A");
    EXPECT_EQ(puzzle->correctPressedIndex, 0);
    EXPECT_FALSE(puzzle->positionInfoList[0].positionActive);
    EXPECT_FALSE(puzzle->positionInfoList[1].positionActive);
    EXPECT_EQ(speaker->oneShotCount(), 1);
    for (const char* name : {"A", "B", "C"}) puzzle->checkPressedPosition(name);
    EXPECT_TRUE(puzzle->allPositionsPressed);
    puzzle->checkPressedPosition("x");  // solved: ignored, no reset
    puzzle->resetPressedObjects();
    EXPECT_TRUE(puzzle->allPositionsPressed);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));
}

TEST_F(PressInOrder, AnEmptyListIsNeverSolved) {
    build({});
    puzzle->setUsingPressedObjectSystemState(true);
    puzzle->checkPressedPosition("");
    EXPECT_FALSE(puzzle->allPositionsPressed);
    EXPECT_EQ(speaker->oneShotCount(), 0);
}

// Three tiles on the floor in front of the main camera; a drag from 1 across 2 and back to 1
// presses 2, then 1.
TEST_F(PressInOrder, SlidingAcrossTheObjectsPressesEachNewOne) {
    build({"Tile 2", "Tile 1"});
    puzzle->pressObjectsWhileMousePressed = true;
    player->transform().setPosition(Vector3(0, 0, -20));
    std::vector<SceneObject*> tiles;
    for (int i = 0; i < 3; ++i) {
        SceneObject& tile = object("Tile " + std::to_string(i + 1));
        tile.transform().setPosition(Vector3(2.0f * i, 0, 0));
        tile.addComponent<engine::BoxCollider>(Vector3(1.5f, 0.2f, 1.5f));
        tile.addComponent<pressablePart>().puzzle = puzzle;
        tiles.push_back(&tile);
    }
    puzzle->mainCamera = camera;
    puzzle->mainCameraLocated = true;
    puzzle->setUsingPressedObjectSystemState(true);
    auto at = [&](SceneObject* o) {
        const Vector3 p = camera->worldToScreenPoint(o->transform().position());
        return Vector2(p.x, p.y);
    };
    scripted().moveMouse(at(tiles[0]));
    scripted().pressMouseButton(0);
    step(2);
    EXPECT_EQ(puzzle->correctPressedIndex, 0);  // the first object is not pressed
    scripted().moveMouse(at(tiles[1]));
    step(2);
    EXPECT_EQ(puzzle->correctPressedIndex, 1);
    scripted().moveMouse(at(tiles[0]));
    step(2);
    scripted().releaseMouseButton(0);
    step();
    EXPECT_TRUE(puzzle->allPositionsPressed);
}

}  // namespace
