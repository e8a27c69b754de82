// The lift: journeys requested from inside and called from floors, the doors closed before and
// opened after each journey, riders carried and let go, and the floor panel.
#include <gtest/gtest.h>

#include "src/devices/doors/doorSystem.h"
#include "src/devices/doors/elevatorFloorsPanel.h"
#include "src/devices/doors/elevatorSystem.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class Lifts : public DevicesScene {
  protected:
    elevatorSystem* lift = nullptr;
    SceneObject* cabin = nullptr;
    std::vector<SceneObject*> switches;
    recordingDevice* recorder = nullptr;

    // A cabin at the origin with a 3 m trigger and floors every 10 m up, each with a call
    // switch object; 20 m per second.
    void build(int floorCount = 3) {
        SceneObject& shaft = object("Shaft");
        cabin = &object("Cabin", &shaft.transform());
        cabin->addComponent<engine::BoxCollider>(Vector3(3, 3, 3)).setIsTrigger(true);
        lift = &cabin->addComponent<elevatorSystem>();
        for (int i = 0; i < floorCount; ++i) {
            SceneObject& marker = object("Floor " + std::to_string(i), &shaft.transform());
            marker.transform().setLocalPosition(Vector3(0, 10.0f * i, 0));
            elevatorSystem::floorInfo floor;
            floor.name = "Floor " + std::to_string(i);
            floor.floorNumber = i;
            floor.floorPosition = &marker.transform();
            floor.hasFloorButton = true;
            switches.push_back(&object("Call " + std::to_string(i)));
            floor.floorButton = switches.back();
            lift->floors.push_back(floor);
        }
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        lift->useEventsOnMoveStartAndEnd = true;
        lift->eventOnMoveStart.addPersistentListener(*recorder, &recordingDevice::started);
        lift->eventOnMoveEnd.addPersistentListener(*recorder, &recordingDevice::stopped);
    }

    // A button door that closes itself 0.5 s after opening, 2 m per second.
    doorSystem& door(const std::string& name, Transform* parent, bool closeAfterTime = false) {
        SceneObject& frame = object(name, parent);
        SceneObject& leaf = object(name + " Leaf", &frame.transform());
        SceneObject& open = object(name + " Open", &frame.transform());
        open.transform().setLocalPosition(Vector3(1, 0, 0));
        auto& d = frame.addComponent<doorSystem>();
        d.doorTypeInfo = doorSystem::doorType::button;
        d.openSpeed = 4;
        d.closeAfterTime = closeAfterTime;
        d.timeToClose = 0.5f;
        doorSystem::singleDoorInfo part;
        part.doorMesh = &leaf;
        part.openedPosition = &open;
        d.doorsInfo = {part};
        return d;
    }

    void board() {
        player->transform().setPosition(Vector3(0, 0, 0));
        step(2);
        ASSERT_TRUE(lift->inside);
    }
};

TEST_F(Lifts, ALiftWithoutDoorsCarriesItsRiderAndLetsHimGoOnArrival) {
    build();
    player->transform().setPosition(Vector3(0, 0, -20));
    step();
    lift->nextFloor();  // refused: nobody inside
    EXPECT_EQ(lift->currentFloor, 0);
    board();
    EXPECT_TRUE(motor->isMovingOnPlatformActive());
    EXPECT_EQ(player->transform().parent(), &cabin->transform());

    lift->nextFloor();
    EXPECT_EQ(lift->currentFloor, 1);
    EXPECT_FALSE(lift->moving);  // the journey starts at the next update
    step();
    EXPECT_TRUE(lift->moving);
    lift->nextFloor();  // refused during the journey
    EXPECT_EQ(lift->currentFloor, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));
    step(33);  // 10 m at 20 per second
    EXPECT_FALSE(lift->moving);
    EXPECT_NEAR(cabin->transform().position().y, 10, 0.02f);
    EXPECT_NEAR(player->transform().position().y, 10, 0.02f);
    EXPECT_EQ(player->transform().parent(), nullptr);
    EXPECT_FALSE(motor->isMovingOnPlatformActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"start event", "stop event"}));

    // The top floor has no floor above it.
    lift->nextFloor();
    step();
    lift->nextFloor();
    EXPECT_EQ(lift->currentFloor, 2);
    step(40);
    lift->nextFloor();
    EXPECT_EQ(lift->currentFloor, 2);
    EXPECT_FALSE(lift->closingDoors);
}

TEST_F(Lifts, TheTwoFloorToggleFlipsEvenWhenRefused) {
    build(2);
    step();
    lift->moveBetweenTwoPositions();  // nobody inside: refused, yet flipped
    EXPECT_EQ(lift->currentDirectionToMove, -1);
    board();
    lift->moveBetweenTwoPositions();  // -1 from the ground floor: refused
    EXPECT_EQ(lift->currentFloor, 0);
    lift->moveBetweenTwoPositions();
    EXPECT_EQ(lift->currentFloor, 1);
}

// Choosing a floor with the cabin door closed opens it; the journey waits until it has closed
// again by itself, and on arrival the cabin door and the new floor's door open.
TEST_F(Lifts, TheJourneyWaitsForTheDoorsToClose) {
    build(2);
    doorSystem& inner = door("Cabin Door", &cabin->transform(), /*closeAfterTime=*/true);
    lift->insideElevatorDoor = &inner.sceneObject();
    doorSystem& upper = door("Upper Door", nullptr);
    lift->floors[1].hasOutSideElevatorDoor = true;
    lift->floors[1].outsideElevatorDoor = &upper.sceneObject();
    board();
    lift->nextFloor();
    EXPECT_FALSE(lift->doorsClosed);  // the closed door was toggled open
    int waited = 0;
    while (!lift->moving && waited < 300) {
        step();
        ++waited;
    }
    ASSERT_TRUE(lift->moving);
    EXPECT_GT(waited, 30);  // the door stayed open its 0.5 s
    EXPECT_TRUE(inner.isDoorClosed());
    EXPECT_FALSE(lift->closingDoors);
    inner.closeAfterTime = false;
    step(40);
    EXPECT_FALSE(lift->moving);
    EXPECT_NEAR(cabin->transform().position().y, 10, 0.02f);
    step(20);
    EXPECT_TRUE(upper.isDoorOpened());
    EXPECT_TRUE(inner.isDoorOpened());

    // Leaving the cabin while its doors are open closes them.
    player->transform().setPosition(Vector3(0, 50, -20));
    step(30);
    EXPECT_FALSE(lift->inside);
    EXPECT_TRUE(inner.isDoorClosed());
    EXPECT_TRUE(upper.isDoorClosed());
}

TEST_F(Lifts, CallsBringTheCabinToggleTheDoorsHereAndAreRefusedAtALockedDoor) {
    build(2);
    doorSystem& ground = door("Ground Door", nullptr);
    lift->floors[0].hasOutSideElevatorDoor = true;
    lift->floors[0].outsideElevatorDoor = &ground.sceneObject();
    player->transform().setPosition(Vector3(0, 0, -20));
    step();

    lift->callElevator(switches[0]);  // the cabin is here: the door opens
    step(20);
    EXPECT_TRUE(ground.isDoorOpened());
    lift->callElevator(switches[0]);  // and closes
    step(20);
    EXPECT_TRUE(ground.isDoorClosed());

    ground.lockDoor();
    step(2);
    lift->callElevator(switches[1]);
    EXPECT_TRUE(lift->lockedElevator);
    EXPECT_EQ(lift->currentFloor, 0);

    ground.unlockDoor();
    step(20);  // the unlock opens the button door
    ground.closeDoors();
    step(20);
    lift->callElevator(switches[1]);
    EXPECT_FALSE(lift->lockedElevator);
    EXPECT_EQ(lift->currentFloor, 1);
    step(40);
    EXPECT_NEAR(cabin->transform().position().y, 10, 0.02f);
    lift->callElevator(&object("Stranger"));  // not a floor's switch
    EXPECT_EQ(lift->currentFloor, 1);
}

TEST_F(Lifts, TheFloorPanelListsTheFloorsAndStaysInUseOnARefusedButton) {
    build(3);
    SceneObject& station = device("Floor Panel", Vector3(0, 0, 1));
    auto& adapter = station.addComponent<electronicDevice>();
    SceneObject& list = object("Floor List", &station.transform());
    SceneObject& templateButton = object("Floor Button", &station.transform());
    object("Number", &templateButton.transform()).addComponent<engine::Text>();
    auto& panel = station.addComponent<elevatorFloorsPanel>();
    panel.elevator = cabin;
    panel.floorButton = &templateButton;
    panel.floorListContent = &list.transform();
    board();
    ASSERT_EQ(panel.floorButtonList.size(), 3u);
    EXPECT_EQ(panel.floorButtonList[2]->name(), "Floor - 3");
    EXPECT_EQ(panel.floorButtonList[2]->transform().parent(), &list.transform());
    EXPECT_EQ(panel.floorButtonList[2]->getComponentInChildren<engine::Text>()->text, "2");
    EXPECT_FALSE(templateButton.activeSelf());

    settle();
    ASSERT_EQ(selectedName(), "Floor Panel");
    pressUse();
    ASSERT_TRUE(adapter.usingDevice);
    panel.goToFloor(panel.floorButtonList[0].get());  // the current floor
    EXPECT_TRUE(adapter.usingDevice);
    panel.goToFloor(panel.floorButtonList[2].get());
    EXPECT_FALSE(adapter.usingDevice);
    EXPECT_EQ(lift->currentFloor, 2);
}

}  // namespace
