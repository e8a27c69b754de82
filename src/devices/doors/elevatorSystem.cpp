/*
 * Runs a lift in three stages: a request, a wait for the doors and a timed journey. A request
 * writes the destination into `currentFloor` at once and keeps the old floor in
 * `previousFloorIndex`, so from then on `currentFloor` names where the cabin is going.
 * `closingDoors` hands over to `update`, which polls the doors each frame and starts the
 * `moveElevator` task once they are at rest. The task moves the cabin, then toggles the doors at
 * the destination. The trigger callbacks maintain `inside` and the lists of riders and objects
 * that travel with the cabin.
 */
#include "src/devices/doors/elevatorSystem.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"
#include "src/devices/doors/doorSystem.h"
#include "src/progression/map/mapObjectInformation.h"

namespace {

// Closed with no motion under way: a door toggled open this frame has not started moving yet,
// but its opening is already requested.
bool closedAtRest(const doorSystem& door) {
    return door.doorState == doorSystem::doorCurrentState::closed && !door.moving && !door.enter &&
           !door.exit;
}

}  // namespace

void elevatorSystem::start() {
    setUp();
}

// Reached from `start` and also from the request and door methods, so a call that comes before
// `start` still finds the components. The flag keeps later calls from repeating the lookups.
void elevatorSystem::setUp() {
    if (setUpDone) return;
    setUpDone = true;
    if (!mapObjectInformationManager)
        mapObjectInformationManager = getComponent<mapObjectInformation>();
    if (insideElevatorDoor) {
        insideElevatorDoorSystem = insideElevatorDoor->getComponent<doorSystem>();
        insideElevatorDoorLocated = static_cast<bool>(insideElevatorDoorSystem);
    }
}

// ---- requests ----

void elevatorSystem::nextFloor() {
    if (elevatorSystemEnabled) getFloorNumberToMove(1);
}

void elevatorSystem::previousFloor() {
    if (elevatorSystemEnabled) getFloorNumberToMove(-1);
}

// Shuttles by flipping the step after each request: with two floors and the cabin at 0, the first
// call asks for 0 + 1 = 1 and the next for 1 - 1 = 0.
void elevatorSystem::moveBetweenTwoPositions() {
    if (!elevatorSystemEnabled) return;
    getFloorNumberToMove(currentDirectionToMove);
    currentDirectionToMove = -currentDirectionToMove;
}

// Steps past either end are refused, not wrapped: with three floors, step 1 from floor 2 gives 3
// and step -1 from floor 0 gives -1, and both return without effect.
void elevatorSystem::getFloorNumberToMove(int step) {
    const int target = currentFloor + step;
    if (!inside || moving || target < 0 || target >= static_cast<int>(floors.size())) return;
    requestFloor(target);
}

// The result tells the caller whether the request was accepted. While the doors are still closing,
// `currentFloor` is already the chosen destination, so asking for that floor again is refused.
bool elevatorSystem::goToNumberFloor(int floorIndex) {
    if (!elevatorSystemEnabled || !inside || moving || floorIndex == currentFloor ||
        floorIndex < 0 || floorIndex >= static_cast<int>(floors.size()))
        return false;
    requestFloor(floorIndex);
    return true;
}

// A request from inside: the doors here close, and the journey starts once they are closed.
void elevatorSystem::requestFloor(int floorIndex) {
    setUp();
    // Must run before `currentFloor` changes: the door call acts on the outside door of
    // `currentFloor`, which is still the floor being left.
    openOrCloseElevatorDoors();
    previousFloorIndex = currentFloor;
    currentFloor = floorIndex;
    // Resolves the destination's outside door, now that `currentFloor` points there.
    checkIfInsideElevatorDoorSystem();
    closingDoors = true;
    // Riders are attached before the cabin starts, so that its movement carries them.
    setAllPlayersParent(&transform());
}

void elevatorSystem::callElevator(SceneObject* floorButton) {
    setUp();
    if (!elevatorSystemEnabled || moving || !floorButton) return;
    for (int i = 0; i < static_cast<int>(floors.size()); ++i) {
        // Floors are matched by the identity of their button object; an object that belongs to no
        // floor has no effect.
        if (floors[i].floorButton.get() != floorButton) continue;
        lockedElevator = false;
        checkIfInsideElevatorDoorSystem();
        // The lock tested is that of the outside door where the cabin stands, not that of the
        // calling floor.
        const floorInfo& here = floors[currentFloor];
        if (here.hasOutSideElevatorDoor && here.outsideElevatorDoorSystem &&
            here.outsideElevatorDoorSystem->locked) {
            lockedElevator = true;
            return;
        }
        if (i == currentFloor) {
            // Called from the floor it already stands at, the lift only toggles its doors and no
            // journey starts.
            openOrCloseElevatorDoors();
        } else {
            // The door call is a toggle, so making it with the doors already closed would ask them
            // to open just before departure.
            if (!doorsClosed) openOrCloseElevatorDoors();
            previousFloorIndex = currentFloor;
            currentFloor = i;
            checkIfInsideElevatorDoorSystem();
            closingDoors = true;
        }
    }
}

// ---- doors ----

void elevatorSystem::openOrCloseElevatorDoors() {
    setUp();
    if (insideElevatorDoor && insideElevatorDoorSystem) {
        // Read before the toggle below: a door that is open now is about to close, so `opened`
        // gives true and any other state gives false. Without an inside door the flag keeps its
        // value.
        doorsClosed = insideElevatorDoorSystem->doorState == doorSystem::doorCurrentState::opened;
        insideElevatorDoorSystem->changeDoorsStateByButton();
    }
    if (currentFloor < 0 || currentFloor >= static_cast<int>(floors.size())) return;
    if (!floors[currentFloor].hasOutSideElevatorDoor) return;
    checkIfInsideElevatorDoorSystem();
    if (doorSystem* door = floors[currentFloor].outsideElevatorDoorSystem.get())
        door->openOrCloseElevatorDoor();
}

// Looks up the outside door of `currentFloor` and remembers success. A failed lookup is tried
// again on the next call, and `update` waits only for outside doors marked as located.
void elevatorSystem::checkIfInsideElevatorDoorSystem() {
    if (currentFloor < 0 || currentFloor >= static_cast<int>(floors.size())) return;
    floorInfo& floor = floors[currentFloor];
    if (floor.outsideElevatorDoorLocated || !floor.hasOutSideElevatorDoor ||
        !floor.outsideElevatorDoor)
        return;
    floor.outsideElevatorDoorSystem = floor.outsideElevatorDoor->getComponent<doorSystem>();
    floor.outsideElevatorDoorLocated = static_cast<bool>(floor.outsideElevatorDoorSystem);
}

void elevatorSystem::update() {
    if (!closingDoors) return;
    doorSystem* leftDoor = nullptr;
    // `currentFloor` already names the destination, so the outside door to wait for is found
    // through `previousFloorIndex`.
    if (previousFloorIndex >= 0 && previousFloorIndex < static_cast<int>(floors.size()) &&
        floors[previousFloorIndex].outsideElevatorDoorLocated)
        leftDoor = floors[previousFloorIndex].outsideElevatorDoorSystem.get();
    doorSystem* cabinDoor = insideElevatorDoorLocated ? insideElevatorDoorSystem.get() : nullptr;
    // With no door to wait for, the journey starts on the first update after the request.
    if (!cabinDoor && !leftDoor) {
        closingDoors = false;
        checkElevatorMovement();
        return;
    }
    if (cabinDoor && !closedAtRest(*cabinDoor)) return;
    if (leftDoor && !closedAtRest(*leftDoor)) return;
    allDoorsClosed = true;
    // Cleared as the journey starts, otherwise the next frame would start it again.
    closingDoors = false;
    checkElevatorMovement();
}

// ---- journey ----

void elevatorSystem::checkElevatorMovement() {
    // Only one journey may drive the cabin; two running tasks would both write its position.
    stopTask(elevatorMovement);
    elevatorMovement = startTask(moveElevator());
}

engine::Task elevatorSystem::moveElevator() {
    moving = true;
    journeyFloor = currentFloor;
    // Without a valid floor and marker there is nowhere to go. `moving` is reset so that later
    // requests are not refused.
    if (journeyFloor < 0 || journeyFloor >= static_cast<int>(floors.size()) ||
        !floors[journeyFloor].floorPosition) {
        moving = false;
        co_return;
    }
    Transform& cabin = transform();
    Transform* marker = floors[journeyFloor].floorPosition.get();
    const Vector3 startPosition = cabin.localPosition();
    // The marker's local position becomes the cabin's local target, so both must share a parent
    // frame for the cabin to stop at the marker.
    const Vector3 targetPosition = marker->localPosition();
    const Quaternion targetRotation = marker->localRotation();
    const Quaternion identity = Quaternion::identity();
    // Turning is needed when either the marker or the cabin is away from the identity rotation.
    // Testing the marker alone would leave a cabin that was turned at an earlier floor unturned at
    // a straight one.
    const bool rotate = Quaternion::dot(targetRotation, identity) <= Quaternion::kEqualDot ||
                        Quaternion::dot(cabin.localRotation(), identity) <= Quaternion::kEqualDot;
    // Travel time follows distance: 40 units at the default speed of 20 take 2 seconds.
    const float duration = Vector3::distance(cabin.position(), marker->position()) / elevatorSpeed;
    float t = 0;
    float elapsed = 0;
    checkEventsOnMove(true);
    if (floors[journeyFloor].useEventsOnMoveStartAndEnd)
        floors[journeyFloor].eventOnMoveStart.invoke();
    bool reached = false;
    while (!reached) {
        const float dt = Time::deltaTime();
        t += dt / duration;
        cabin.setLocalPosition(startPosition +
                               (targetPosition - startPosition) * Mathf::clamp01(t));
        // Each step starts from the rotation already reached, so the turn runs ahead of the evenly
        // paced move.
        if (rotate)
            cabin.setLocalRotation(Quaternion::lerp(cabin.localRotation(), targetRotation, t));
        elapsed += dt;
        // Arrival needs both angle and distance within tolerance. The time limit ends the loop
        // even if one of them never gets there: a 2 second trip stops after 2.5 seconds at the
        // latest, give or take a frame.
        reached = (Quaternion::angle(cabin.localRotation(), targetRotation) < 0.02f &&
                   Vector3::distance(cabin.localPosition(), targetPosition) < 0.02f) ||
                  elapsed > duration + 0.5f;
        co_await engine::nextFrame();
    }
    moving = false;
    setAllPlayersParent(nullptr);
    // `currentFloor` is the destination by now, so this toggles the cabin door and the outside
    // door of the floor just reached.
    openOrCloseElevatorDoors();
    if (changeIconFloorWhenMoving && mapObjectInformationManager)
        mapObjectInformationManager->changeMapObjectIconFloorByPosition();
    checkEventsOnMove(false);
    // `floors` is public and can change while the task is suspended, so the index is tested again
    // before use.
    if (journeyFloor >= 0 && journeyFloor < static_cast<int>(floors.size()) &&
        floors[journeyFloor].useEventsOnMoveStartAndEnd)
        floors[journeyFloor].eventOnMoveEnd.invoke();
}

// These events belong to the whole lift and fire on every journey; those in `floorInfo` fire only
// for journeys to their own floor.
void elevatorSystem::checkEventsOnMove(bool state) {
    if (!useEventsOnMoveStartAndEnd) return;
    if (state)
        eventOnMoveStart.invoke();
    else
        eventOnMoveEnd.invoke();
}

// ---- riders ----

void elevatorSystem::setAllPlayersParent(Transform* parent) {
    for (std::size_t i = 0; i < passengersInfoList.size(); ++i)
        setPlayerParent(parent, passengersInfoList[i].playerTransform.get());
}

// Acts only on listed riders, so a character must be added before being attached and detached
// before being removed. A null parent detaches and also clears the controller's moving-platform
// state.
void elevatorSystem::setPlayerParent(Transform* parent, Transform* playerTransform) {
    if (!playerTransform) return;
    for (passengersInfo& rider : passengersInfoList) {
        if (rider.playerTransform.get() != playerTransform) continue;
        if (playerController* controller = rider.playerControllerManager.get()) {
            controller->setPlayerAndCameraParent(parent);
            controller->setMovingOnPlatformActiveState(parent != nullptr);
        }
        return;
    }
}

void elevatorSystem::addPassenger(Transform* playerTransform) {
    if (!playerTransform) return;
    // A character already listed is not added twice, so one removal is enough to take it off.
    const bool listed = std::any_of(
        passengersInfoList.begin(), passengersInfoList.end(),
        [&](const passengersInfo& p) { return p.playerTransform.get() == playerTransform; });
    if (listed) return;
    passengersInfo rider;
    rider.playerTransform = playerTransform;
    rider.playerControllerManager = playerTransform->sceneObject().getComponent<playerController>();
    passengersInfoList.push_back(rider);
}

void elevatorSystem::removePassenger(Transform* playerTransform) {
    // Also drops entries whose character no longer exists; left in the list, they would keep
    // `inside` true with nobody in the cabin.
    std::erase_if(passengersInfoList, [&](const passengersInfo& p) {
        return !p.playerTransform || p.playerTransform.get() == playerTransform;
    });
}

void elevatorSystem::onTriggerEnter(Collider& other) {
    SceneObject& o = other.sceneObject();
    if (o.compareTag("Player")) {
        // Listing comes first because `setPlayerParent` ignores characters that are not in the
        // list.
        addPassenger(&o.transform());
        inside = !passengersInfoList.empty();
        setPlayerParent(&transform(), &o.transform());
        return;
    }
    // Other objects ride only if their tag is listed; with an empty list none are carried.
    if (std::find(tagToCheckToMove.begin(), tagToCheckToMove.end(), o.tag()) ==
        tagToCheckToMove.end())
        return;
    const bool listed = std::any_of(regularObjectsList.begin(), regularObjectsList.end(),
                                    [&](const Ref<SceneObject>& e) { return e.get() == &o; });
    if (listed) return;
    o.transform().setParent(&transform());
    regularObjectsList.push_back(&o);
}

void elevatorSystem::onTriggerExit(Collider& other) {
    SceneObject& o = other.sceneObject();
    if (o.compareTag("Player")) {
        // Detached while still listed; after the removal the lookup would find nothing and the
        // character would stay parented to the cabin.
        setPlayerParent(nullptr, &o.transform());
        removePassenger(&o.transform());
        if (passengersInfoList.empty()) inside = false;
        // The doors close behind the last one to leave.
        if (!doorsClosed) openOrCloseElevatorDoors();
        return;
    }
    const auto found = std::find_if(regularObjectsList.begin(), regularObjectsList.end(),
                                    [&](const Ref<SceneObject>& e) { return e.get() == &o; });
    if (found == regularObjectsList.end()) return;
    // The object goes to no parent at all; a parent it had before entering is not restored.
    o.transform().setParent(nullptr);
    regularObjectsList.erase(found);
}

const engine::MessageTable* elevatorSystem::messageTable() const {
    using self = elevatorSystem;
    // Built on the first call and shared by all lifts. The names are plain strings, so renaming a
    // method does not rename its message.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("nextFloor", &self::nextFloor)
            .add("previousFloor", &self::previousFloor)
            .add("moveBetweenTwoPositions", &self::moveBetweenTwoPositions)
            .add("callElevator", &self::callElevator)
            .add("openOrCloseElevatorDoors", &self::openOrCloseElevatorDoors)
            .add("setElevatorSystemEnabledState", &self::setElevatorSystemEnabledState);
    return &table;
}
