// A lift cabin moving between floor markers. A journey closes the doors at the floor being left,
// waits until they are closed, carries the riding characters (parented to the cabin with their
// cameras) and other tagged objects to the new floor's marker and opens the doors there. Floors
// are requested from inside (next, previous, the two-floor toggle, by number through the floor
// panel) or called from a floor's switch (`callElevator` with the switch's object).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class doorSystem;
class playerController;
class mapObjectInformation;

class elevatorSystem : public engine::Behaviour {
  public:
    struct floorInfo {
        std::string name;
        int floorNumber = 0;
        Ref<Transform> floorPosition;
        bool hasFloorButton = false;
        Ref<SceneObject> floorButton;
        bool hasOutSideElevatorDoor = false;
        Ref<SceneObject> outsideElevatorDoor;
        Ref<doorSystem> outsideElevatorDoorSystem;
        bool outsideElevatorDoorLocated = false;
        bool useEventsOnMoveStartAndEnd = false;
        Event<> eventOnMoveStart;
        Event<> eventOnMoveEnd;
    };

    struct passengersInfo {
        Ref<Transform> playerTransform;
        Ref<playerController> playerControllerManager;
    };

    bool elevatorSystemEnabled = true;
    std::vector<floorInfo> floors;
    int currentFloor = 0;
    float elevatorSpeed = 20;
    std::vector<std::string> tagToCheckToMove;
    Ref<SceneObject> insideElevatorDoor;
    bool moving = false;
    bool doorsClosed = true;
    bool changeIconFloorWhenMoving = false;
    bool useEventsOnMoveStartAndEnd = false;
    Event<> eventOnMoveStart;
    Event<> eventOnMoveEnd;
    int currentDirectionToMove = 1;
    bool inside = false;
    bool lockedElevator = false;
    bool closingDoors = false;
    Ref<mapObjectInformation> mapObjectInformationManager;
    std::vector<passengersInfo> passengersInfoList;
    std::vector<Ref<SceneObject>> regularObjectsList;
    int previousFloorIndex = 0;
    Ref<doorSystem> insideElevatorDoorSystem;
    bool insideElevatorDoorLocated = false;
    bool allDoorsClosed = false;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void nextFloor();
    void previousFloor();
    void moveBetweenTwoPositions();
    void getFloorNumberToMove(int step);
    bool goToNumberFloor(int floorIndex);
    void callElevator(SceneObject* floorButton);
    void openOrCloseElevatorDoors();
    void checkIfInsideElevatorDoorSystem();
    void checkElevatorMovement();
    void setAllPlayersParent(Transform* parent);
    void setPlayerParent(Transform* parent, Transform* playerTransform);
    void addPassenger(Transform* playerTransform);
    void removePassenger(Transform* playerTransform);
    void checkEventsOnMove(bool state);
    void setElevatorSystemEnabledState(bool state) { elevatorSystemEnabled = state; }
    bool isMoving() const { return moving; }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle elevatorMovement;
    int journeyFloor = -1;  // the floor of the running journey (`currentFloorInfo`)
    bool setUpDone = false;
    void setUp();
    void requestFloor(int floorIndex);
    engine::Task moveElevator();
};
