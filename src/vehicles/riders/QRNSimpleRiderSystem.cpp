// The simple rider's seats and its public operations: which seat a rider takes, where it gets
// off, mounting and dismounting the current rider, seating from outside, the start-mounted check,
// and getting the driver off, ejected or killed.
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"

#include <optional>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/healthManagement.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"

namespace {
// Marks "no place or no seat" in the get-off searches. It differs from the zero vector, which
// getPassengerGetOffPosition returns when it has just seated someone.
const Vector3 nothingToDo(-1, -1, -1);

// A vector of length 1e-5 or less becomes zero instead of being divided by a tiny or zero length.
Vector3 normalizedOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length <= 1e-5f ? Vector3() : v / length;
}
}  // namespace

const engine::MessageTable* QRNSimpleRiderSystem::messageTable() const {
    using R = QRNSimpleRiderSystem;
    // Built on the first call and shared by all instances. The strings are the names senders use,
    // so renaming a method does not rename its message.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("activateDevice", &R::activateDevice)
            .add("setCurrentUser", &R::setCurrentUser)
            .add("setRiderState", &R::setRiderState)
            .add("getOffFromVehicle", &R::getOffFromVehicle)
            .add("inputGetOffFromVehicle", &QRNSimpleRiderSystem::inputGetOffFromVehicle);
    return &table;
}

void QRNSimpleRiderSystem::start() {
    if (useEventOnStartGame) {
        // A delay of zero or less fires the event at once, inside start.
        if (delayToActivateEventsOnStart > 0)
            startTask([](QRNSimpleRiderSystem* self, float delay) -> engine::Task {
                co_await engine::waitForSeconds(delay);
                self->eventOnStartGame.invoke();
            }(this, delayToActivateEventsOnStart));
        else
            eventOnStartGame.invoke();
    }
    // The start check runs 0.01 seconds later, not within start. The lambda takes the rider system
    // as a parameter and captures nothing: the coroutine outlives the temporary lambda, and a
    // capture would be gone after the first wait.
    startTask([](QRNSimpleRiderSystem* self) -> engine::Task {
        co_await engine::waitForSeconds(0.01f);
        self->runStartCheck();
    }(this));
}

void QRNSimpleRiderSystem::runStartCheck() {
    // The check is done once: the flag is set at the end, even when no player was found, and
    // setPlayerToStartGameOnThisVehicle clears it again.
    if (checkIfPlayerStartInVehicle || !startGameInThisVehicle) return;
    // With a manual player, or none set, the current rider is used, and the scene is searched only
    // if there is no rider and none was assigned before. The result replaces playerForVehicle,
    // even when it is empty.
    if (setCurrentPlayerManually || !playerForVehicle) {
        if (!currentRiderGameObject && !playerAssignedProperly)
            if (SceneObject* player = QRN_Utils::findMainPlayerOnScene()) {
                currentRiderGameObject = player;
                playerAssignedProperly = true;
            }
        playerForVehicle = currentRiderGameObject;
    }
    if (SceneObject* player = playerForVehicle.get()) {
        // A mount for one rider ignores the device message that seating from outside sends:
        // it seats its rider directly, so a game saved while riding starts mounted again.
        if (vehicleOnlyForOnePlayer) {
            // The rider must be set first: setRiderState with no rider would at most look one up
            // and return without mounting.
            currentRiderGameObject = player;
            setRiderState(true);
        } else {
            setDriverExternally(player);
        }
    } else {
        engine::Debug::log(
            "Warning: assign the player to drive this car in the field Player For Vehicle in IK "
            "Driving System inspector",
            this);
    }
    checkIfPlayerStartInVehicle = true;
}

// Until the character IK keeps riders on their seats, the rider system does, after the frame's
// physics and updates.
void QRNSimpleRiderSystem::lateUpdate() {
    // A seat is followed only while it is taken, has a transform, still asks for adjusting and its
    // passenger is aboard. A passenger still in the enter action has a seat but is not yet
    // physically on the vehicle, so the record is asked too.
    for (IKDrivingInformation& seat : IKVehiclePassengersList) {
        SceneObject* passenger = seat.vehicleSeatInfo.currentPassenger.get();
        const Transform* at = seat.vehicleSeatInfo.seatTransform.get();
        if (!passenger || !at || seat.vehicleSeatInfo.seatIsFree ||
            !seat.adjustPassengerPositionActive || !isPassengerAboard(passenger))
            continue;
        // The record is looked up by passenger, not by seat index: records stand in boarding
        // order, so the rider of seat 2 may own record 0.
        const passengerComponents* record = recordOf(passenger);
        if (record && record->passengerPhysicallyOnVehicle && !objectUseOverrideSystem)
            passenger->transform().setPositionAndRotation(at->position(), at->rotation());
    }
}

Transform* QRNSimpleRiderSystem::getCustomVehicleTransform() {
    // The fallback is stored, so once it has been used, a later change of vehicleGameObject is not
    // followed here.
    if (!customVehicleGameObject) customVehicleGameObject = vehicleGameObject;
    SceneObject* custom = customVehicleGameObject.get();
    return custom ? &custom->transform() : nullptr;
}

// The same message gets a rider on and off; the direction comes from the state of the rider's
// seat.
void QRNSimpleRiderSystem::activateDevice() {
    if (!vehicleOnlyForOnePlayer) addOrRemovePassengerToVehicle();
}

void QRNSimpleRiderSystem::setCurrentUser(SceneObject* user) {
    if (!vehicleOnlyForOnePlayer) currentRiderGameObject = user;
}

void QRNSimpleRiderSystem::addOrRemovePassengerToVehicle() {
    // A full vehicle turns newcomers away, but a rider already aboard must pass, or nobody could
    // leave a full vehicle.
    if (isVehicleFull() && !isPassengerAboard(currentRiderGameObject.get())) return;
    startOrStopVehicle();
    // Follows the driver seat, not the rider who just moved: when a passenger boards a vehicle
    // without a driver, riderActive stays false.
    riderActive = isBeingDriven;
}

// The state is compared with riderActive to drop repeats, but it is not handed on.
// startOrStopVehicle works out the direction from the seat, so riderActive and the seat must stay
// in step.
void QRNSimpleRiderSystem::setRiderState(bool state) {
    if (state == riderActive) return;
    if (!currentRiderGameObject) {
        if (playerAssignedProperly) return;
        SceneObject* player =
            searchPlayerOnSceneIfNotAssigned ? QRN_Utils::findMainPlayerOnScene() : nullptr;
        if (player) {
            // riderActive is left alone here, so a second call with the same state still counts as
            // a change and does the mounting.
            currentRiderGameObject = player;
            playerAssignedProperly = true;
        } else {
            engine::Debug::log(
                "WARNING: no player controller has been assigned to the mission. Make sure to "
                "use a trigger to activate the mission or assign the player manually",
                this);
        }
        // The rider mounts on the next call.
        return;
    }
    riderActive = state;
    if (showDebugPrint)
        engine::Debug::log(std::string("setting rider active state ") + (state ? "True" : "False"),
                           this);
    // A mount set up without a seat list gets one seat, copied from IKRiderInfo. It must exist
    // before the toggle, since the seat search goes through this list.
    if (IKVehiclePassengersList.empty()) IKVehiclePassengersList.push_back(IKRiderInfo);
    if (objectUseOverrideSystem)
        startOrStopObjectToOverride();
    else
        startOrStopVehicle();
}

// ---- seats ----

QRNSimpleRiderSystem::IKDrivingInformation* QRNSimpleRiderSystem::getIKVehiclePassengerInfo(
    SceneObject* passenger) {
    // The test for a null passenger matters: without it, a null would match the first empty seat.
    for (IKDrivingInformation& seat : IKVehiclePassengersList)
        if (passenger && seat.vehicleSeatInfo.currentPassenger.get() == passenger) return &seat;
    return nullptr;
}

// The first seat marked as driver seat counts; with none marked the result is -1, which callers
// must test before indexing.
int QRNSimpleRiderSystem::getDriverSeatPassengerIndex() const {
    for (std::size_t i = 0; i < IKVehiclePassengersList.size(); ++i)
        if (IKVehiclePassengersList[i].vehicleSeatInfo.isDriverSeat) return static_cast<int>(i);
    return -1;
}

// Returns the index of the nearest free seat, or -1 when none fits. The driver seat is offered
// only to a character whose controller can drive, and not during a passenger-only request. With a
// free driver seat 1 away and a passenger seat 2 away, a character who can't drive gets the
// passenger seat.
int QRNSimpleRiderSystem::getClosestSeatToPassengerIndex(SceneObject* passenger) {
    if (!passenger) return -1;
    const playerController* controller = passenger->getComponent<playerController>();
    const bool driverAllowed = controller && controller->canDrive && !getOnlyPassengerSeatActive;
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < IKVehiclePassengersList.size(); ++i) {
        const IKDrivingSystem::seatInfo& seat = IKVehiclePassengersList[i].vehicleSeatInfo;
        if (!seat.seatIsFree || (seat.isDriverSeat && !driverAllowed)) continue;
        const Transform* at = seat.seatTransform.get();
        // A seat without a transform gets a huge distance, so it is taken only when no seat with a
        // normal distance is free.
        const float d =
            at ? Vector3::distance(at->position(), passenger->transform().position()) : 1e30f;
        // The strict comparison keeps the earlier seat when two are equally far.
        if (best < 0 || d < bestDistance) best = static_cast<int>(i), bestDistance = d;
    }
    return best;
}

bool QRNSimpleRiderSystem::isPassengerAboard(SceneObject* passenger) const {
    for (const Ref<SceneObject>& p : passengerGameObjectList)
        if (passenger && p.get() == passenger) return true;
    return false;
}

// True means the passenger was added just now; null or someone already aboard gives false and
// changes nothing. The object and its record are appended in the same call, which keeps both lists
// on the same index. The seat is not marked as taken here: startOrStopVehicle does that, after
// reading the direction from it.
bool QRNSimpleRiderSystem::setPassengerInfo(IKDrivingInformation& seat, SceneObject* passenger) {
    if (!passenger || isPassengerAboard(passenger)) return false;
    if (showDebugPrint) engine::Debug::log("ADD PASSENGER " + passenger->name(), this);
    passengerGameObjectList.push_back(passenger);
    seat.vehicleSeatInfo.currentPassenger = passenger;
    setPassengerComponents(passenger);
    return true;
}

// The passenger must not be null; setPassengerInfo has checked it. Components a character lacks
// stay empty in the record, and users of the record test for that.
void QRNSimpleRiderSystem::setPassengerComponents(SceneObject* passenger) {
    passengerComponents record;
    record.currentPassenger = passenger;
    record.playerControllerManager = passenger->getComponent<playerController>();
    record.usingDevicesManager = passenger->getComponent<usingDevicesSystem>();
    record.playerCameraManager = passenger->getComponentInChildren<playerCamera>();
    record.mainRigidbody = passenger->getComponent<Rigidbody>();
    // A camera that is not a child of the character is taken from its controller instead.
    if (playerController* controller = record.playerControllerManager.get();
        controller && !record.playerCameraManager)
        record.playerCameraManager = controller->playerCameraManager;
    // The IDs go into the record before the air and ground calls below, and removePassengerInfo
    // restores them from that same record.
    IKDrivingSystem::keepAnimatorIDs(record);
    keepWeaponsCarried(passenger);
    // A rider mounts from wherever it was, mid-jump too: it sits with the ground animations.
    if (playerController* controller = record.playerControllerManager.get()) {
        controller->setOriginalAirIDValue();
        controller->updateAirIDOnAnimator();
        controller->setOnGroundAnimatorIDValue(true);
    }
    // Appending may move the whole list in memory, so pointers from recordOf or driverRecord taken
    // before a boarding are no longer valid after it.
    passengerComponentsList.push_back(record);
}

// Undoes setPassengerInfo: animator IDs, both list entries and the seat's passenger. It leaves
// seatIsFree alone, which startOrStopVehicle has already flipped.
void QRNSimpleRiderSystem::removePassengerInfo(IKDrivingInformation& seat) {
    SceneObject* passenger = seat.vehicleSeatInfo.currentPassenger.get();
    for (std::size_t i = 0; i < passengerGameObjectList.size(); ++i) {
        if (passengerGameObjectList[i].get() != passenger) continue;
        // Taken before the record is erased, because the ground check below still needs it.
        playerController* controller = passengerComponentsList[i].playerControllerManager.get();
        IKDrivingSystem::restoreAnimatorIDs(passengerComponentsList[i]);
        // Off the mount the rider counts as falling from now, so its fall damage and landing
        // start here and not at its last fall before it mounted.
        if (controller) controller->setLastTimeFalling();
        // Both lists lose the same index; erasing from one alone would give every later passenger
        // a neighbour's record.
        passengerGameObjectList.erase(passengerGameObjectList.begin() + static_cast<long>(i));
        passengerComponentsList.erase(passengerComponentsList.begin() + static_cast<long>(i));
        if (controller && checkIfDriverIsOnGroundOnGetOff && passenger) {
            // Off the mount: the controller finds the ground under it at once.
            engine::RaycastHit hit;
            // The ray starts 0.5 above the body's position, so ground level with the feet is not
            // missed, and is 0.5 longer to make up for it. With a rayDistance of 0.3 it is 0.8
            // long and ends 0.3 below the body.
            const Transform& body = passenger->transform();
            const bool ground =
                engine::Physics::raycast(body.position() + body.up() * 0.5f, -body.up(), hit,
                                         controller->rayDistance + 0.5f, obstacleLayer);
            controller->setcheckOnGroundStatePausedState(false);
            controller->setPlayerOnGroundState(ground);
            controller->setPauseResetAnimatorStateFOrGroundAnimatorState(true);
            controller->setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(true);
            controller->disableOverrideOnGroundAnimatorValue();
            controller->setOnGroundAnimatorIDValue(ground);
        }
        // The erase has shifted the later entries, so the search must end here.
        break;
    }
    // Done even when no list entry matched, so the seat does not keep a passenger who has no
    // record.
    seat.vehicleSeatInfo.currentPassenger = nullptr;
}

SceneObject* QRNSimpleRiderSystem::getCurrentDriver() {
    passengerComponents* record = driverRecord();
    return record ? record->currentPassenger.get() : nullptr;
}

// Relies on passengerGameObjectList and passengerComponentsList sharing their index. The pointer
// is good until a passenger is added or removed.
QRNSimpleRiderSystem::passengerComponents* QRNSimpleRiderSystem::recordOf(SceneObject* passenger) {
    if (!passenger) return nullptr;
    for (std::size_t i = 0; i < passengerGameObjectList.size(); ++i)
        if (passengerGameObjectList[i].get() == passenger) return &passengerComponentsList[i];
    return nullptr;
}

// Gives the preferred side as it is, with no test for obstacles and no search for ground; a
// missing side gives the zero vector.
Vector3 QRNSimpleRiderSystem::getGetOffPosition(const IKDrivingInformation& seat) const {
    const IKDrivingSystem::seatInfo& s = seat.vehicleSeatInfo;
    const Transform* side = s.getOffPlace == IKDrivingSystem::seatInfo::getOffSide::right
                                ? s.rightGetOffPosition.get()
                                : s.leftGetOffPosition.get();
    return side ? side->position() : Vector3();
}

// Sweeps a sphere of radius 0.1 sideways at the height of the get-off point, over the distance
// between seat and point, ending at the point. With the seat at (0, 0, 0), the point at (2, 0, 0)
// and direction (1, 0, 0), it runs from the seat to x = 2.
bool QRNSimpleRiderSystem::sideIsFree(const Transform& seat, Vector3 point,
                                      Vector3 direction) const {
    const float length = Vector3::distance(seat.position(), point);
    const Vector3 d = normalizedOrZero(direction);
    const SceneObject* mount = vehicleGameObject ? vehicleGameObject.get() : &sceneObject();
    for (const engine::RaycastHit& hit :
         engine::Physics::sphereCastAll(point - d * length, 0.1f, d, length, obstacleLayer,
                                        engine::QueryTriggerInteraction::Ignore)) {
        const Collider* other = hit.collider.get();
        // The mount's own body and its riders are not obstacles to leaving it.
        if (!other || other->transform().isChildOf(mount->transform())) continue;
        bool rider = false;
        // Riders are tested one by one because they need not be children of the mount in the
        // hierarchy.
        for (const Ref<SceneObject>& p : passengerGameObjectList)
            if (p && other->transform().isChildOf(p->transform())) rider = true;
        if (rider) continue;
        if (hit.distance <= length) return false;
    }
    return true;
}

// Tries the preferred side, then the other, then drops the free point to the ground. With no seat
// transform or both sides blocked it returns nothingToDo, and startOrStopVehicle picks a fallback.
Vector3 QRNSimpleRiderSystem::searchGetOffPlace(IKDrivingInformation& seat) {
    const IKDrivingSystem::seatInfo& s = seat.vehicleSeatInfo;
    const Transform* at = s.seatTransform.get();
    if (!at) return nothingToDo;
    // Only the two sides, in the 3D and the 2.5D world alike.
    auto trySide = [&](bool right) -> std::optional<Vector3> {
        const Transform* side = right ? s.rightGetOffPosition.get() : s.leftGetOffPosition.get();
        if (!side) return std::nullopt;
        if (!sideIsFree(*at, side->position(), right ? at->right() : -at->right()))
            return std::nullopt;
        return side->position();
    };
    const bool preferRight = s.getOffPlace == IKDrivingSystem::seatInfo::getOffSide::right;
    std::optional<Vector3> place = trySide(preferRight);
    if (!place) place = trySide(!preferRight);
    if (!place) return nothingToDo;
    // Down is taken from the vehicle, so on a tilted one the ray leans with it; the world's down
    // serves when no vehicle is set.
    const Vector3 down = vehicleGameObject ? -vehicleGameObject->transform().up() : Vector3::down();
    engine::RaycastHit hit;
    // Ground within getOffDistance puts the rider on it, otherwise the side point itself is used.
    // With a getOffDistance of 3, ground 1.2 below gives a point 1.2 lower, while ground 5 below
    // leaves the rider at the side point.
    if (engine::Physics::raycast(*place, down, hit, s.getOffDistance, obstacleLayer,
                                 engine::QueryTriggerInteraction::Ignore))
        return hit.point;
    return *place;
}

// Does more than its name says: for someone aboard it finds the place to get off, for anyone else
// it picks a seat and enters them in the lists. The zero vector then means "seated just now" and
// nothingToDo means no seat or no place.
Vector3 QRNSimpleRiderSystem::getPassengerGetOffPosition(SceneObject* passenger) {
    if (!passenger) return nothingToDo;
    if (isPassengerAboard(passenger))
        if (IKDrivingInformation* seat = getIKVehiclePassengerInfo(passenger))
            return searchGetOffPlace(*seat);
    bool toDrive = false;
    const playerController* controller = passenger->getComponent<playerController>();
    if (!controller) {
        engine::Debug::log("WARNING: player not found", this);
    } else if (!controller->usedByAI && playerIsAlwaysDriver && !isBeingDriven) {
        if (!controller->canGetOnVehicles) return nothingToDo;
        toDrive = true;
    }
    int index = -1;
    if (toDrive || getDriverPosition) {
        index = getDriverSeatPassengerIndex();
        // A taken driver seat sends the character to the closest free one. A vehicle with no
        // driver seat keeps -1 and refuses.
        if (index >= 0 && !IKVehiclePassengersList[index].vehicleSeatInfo.seatIsFree)
            index = getClosestSeatToPassengerIndex(passenger);
    } else {
        index = getClosestSeatToPassengerIndex(passenger);
    }
    if (index < 0) return nothingToDo;
    IKDrivingInformation& seat = IKVehiclePassengersList[index];
    if (setPassengerInfo(seat, passenger)) return Vector3();
    return searchGetOffPlace(seat);
}

// ---- mounting and dismounting ----

void QRNSimpleRiderSystem::startOrStopVehicle(bool) {
    // Toggles the current rider: off when its seat is taken, on when it was free.
    SceneObject* rider = currentRiderGameObject.get();
    if (!rider) return;
    // Must run before the two lookups below: for a newcomer this call creates the seat entry and
    // the record they find.
    Vector3 place = getPassengerGetOffPosition(rider);
    IKDrivingInformation* seat = getIKVehiclePassengerInfo(rider);
    passengerComponents* record = recordOf(rider);
    // No seat or record means the rider was refused, for instance because no seat was free.
    // Nothing has been flipped yet, so leaving here is harmless to the seats.
    if (!seat || !record) {
        if (showDebugPrint)
            engine::Debug::log(
                "Warning: the passenger wasn't found on the vehicle when trying to enter and get "
                "its index info",
                this);
        return;
    }
    // A rider can always get off: on the preferred side when no side is free.
    if (place == nothingToDo || place == Vector3()) {
        const IKDrivingSystem::seatInfo& s = seat->vehicleSeatInfo;
        const Transform* preferred = s.getOffPlace == IKDrivingSystem::seatInfo::getOffSide::right
                                         ? s.rightGetOffPosition.get()
                                         : s.leftGetOffPosition.get();
        if (!preferred)
            preferred =
                s.leftGetOffPosition ? s.leftGetOffPosition.get() : s.rightGetOffPosition.get();
        place = preferred ? preferred->position() : rider->transform().position();
    }
    // A place set from outside, as ejectCharacterFromVehicle does, beats the search. It is cleared
    // at once so that the next dismount uses the sides again.
    if (customPassengerPosition != Vector3()) {
        place = customPassengerPosition;
        customPassengerPosition = Vector3();
    }
    // The direction must be read before the flip. On the first call the seat is free, so the rider
    // is getting on and the seat becomes taken; on the second it is taken, so the rider is getting
    // off and it becomes free.
    passengerIsGettingOn = seat->vehicleSeatInfo.seatIsFree;
    seat->vehicleSeatInfo.seatIsFree = !seat->vehicleSeatInfo.seatIsFree;
    seat->adjustPassengerPositionActive = true;
    seat->disableIKOnPassengerSmoothly = false;
    seat->currentDriveIkWeightValue = 1;
    playerController* controller = record->playerControllerManager.get();
    if (controller) {
        controller->setActionToGetOnVehicleActiveState(false);
        controller->setActionToGetOffFromVehicleActiveState(false);
    }
    const bool driverSeat = seat->vehicleSeatInfo.isDriverSeat;
    if (showDebugPrint) {
        engine::Debug::log(
            std::string("passenger is getting on ") + (passengerIsGettingOn ? "True" : "False"),
            this);
        engine::Debug::log(std::string("is driver seat ") + (driverSeat ? "True" : "False"), this);
    }
    // A passenger coming or going leaves isBeingDriven and the current driver untouched.
    if (driverSeat) {
        currentPassengerDriverComponents = rider;
        isBeingDriven = passengerIsGettingOn;
    }
    record->passengerOnDriverSeat = driverSeat;
    if (showDebugPrint) {
        const auto text = [](bool b) { return b ? "True" : "False"; };
        engine::Debug::log(std::string(text(passengerIsGettingOn)) + " " + text(driverSeat) + " " +
                               text(isBeingDriven),
                           this);
    }
    // Entering from a distance (remote control) never uses the enter action, nor does a rider
    // who looks in first person getting on.
    bool useAction = seat->vehicleSeatInfo.useActionSystemToEnterExitSeat;
    // The flag counts for one entry and is used up here.
    if (enteringOnVehicleFromDistance) {
        enteringOnVehicleFromDistance = false;
        useAction = false;
    }
    if (passengerIsGettingOn)
        if (const playerCamera* camera = record->playerCameraManager.get();
            camera && camera->isFirstPersonActive())
            useAction = false;
    // A rider may turn round during the enter or exit action; the old task must end before another
    // moves the same rider.
    stopTask(record->actionSystemCoroutine);
    // A character without a controller is treated as a player, not as AI.
    const bool isPlayer = !controller || !controller->usedByAI;
    if (useAction) {
        // The task gets an index instead of the seat's address, since it can run on after this
        // call, when the seat list may have moved in memory.
        const int seatIndex = static_cast<int>(seat - IKVehiclePassengersList.data());
        engine::TaskHandle task = startTask(enterExitActionTask(
            rider, place, seatIndex, passengerIsGettingOn, isPlayer, driverSeat));
        // The task's first run may already have taken the rider out of the lists.
        if (passengerComponents* still = recordOf(rider)) still->actionSystemCoroutine = task;
        return;
    }
    // Getting off removes the record from the list: the state works on a copy then.
    passengerComponents copy = *record;
    setPassengerOnVehicleState(rider, place, passengerIsGettingOn ? *record : copy, *seat,
                               passengerIsGettingOn, isPlayer, driverSeat);
    // Cleared after the state call, so the driver is still known while it runs.
    if (!passengerIsGettingOn && driverSeat) currentPassengerDriverComponents = nullptr;
}

// Seats a character through its own devices system, as if it had used the mount itself, so the
// usual device messages do the seating. A character without that system is left alone.
void QRNSimpleRiderSystem::useMountAsDevice(SceneObject* character, bool asDriver) {
    usingDevicesSystem* devices =
        character ? character->getComponent<usingDevicesSystem>() : nullptr;
    if (!devices) return;
    const playerController* controller = character->getComponent<playerController>();
    SceneObject* mount = vehicleGameObject.get();
    if (controller && controller->usedByAI) {
        // These two flags reach the seat search through the call below, which takes no seat
        // argument, so they must be set before it.
        getDriverPosition = asDriver;
        getOnlyPassengerSeatActive = !asDriver;
        QRN_Utils::setAICharacterOnVehicle(mount, character);
    } else {
        // The list is emptied first, leaving the mount as its one device, so a nearby door or item
        // can't be used in its place.
        devices->clearDeviceList();
        devices->addDeviceToList(mount);
        devices->updateClosestDeviceList();
        devices->setCurrentVehicle(mount);
        getDriverPosition = asDriver;
        getOnlyPassengerSeatActive = !asDriver;
        // With playerIsAlwaysDriver on, the seat search would send a player to an undriven
        // vehicle's driver seat despite the passenger request. It is switched off for this one
        // call and then put back.
        const bool alwaysDriver = playerIsAlwaysDriver;
        if (!asDriver) playerIsAlwaysDriver = false;
        devices->useCurrentDevice(mount);
        playerIsAlwaysDriver = alwaysDriver;
    }
    // Cleared on both paths, or the next character to mount normally would inherit this request.
    getDriverPosition = false;
    getOnlyPassengerSeatActive = false;
}

void QRNSimpleRiderSystem::setDriverExternally(SceneObject* character) {
    if (!character) return;
    // Set before the mount is used, because the toggle works on the current rider.
    currentRiderGameObject = character;
    useMountAsDevice(character, true);
}

void QRNSimpleRiderSystem::setPassengerExternally(SceneObject* character) {
    useMountAsDevice(character, false);
}

// Prepares the start check without seating anyone: it names the player and clears the done flag,
// and the mounting happens in runStartCheck.
void QRNSimpleRiderSystem::setPlayerToStartGameOnThisVehicle(SceneObject* newPlayer) {
    playerForVehicle = newPlayer;
    startGameInThisVehicle = true;
    checkIfPlayerStartInVehicle = false;
}

// Using the mount is a toggle, so the driver gets off by using it again. The driver's device list
// is rebuilt around the mount first, unlike in getOffFromVehicle, which uses it as it stands.
void QRNSimpleRiderSystem::stopDriveVehicleExternally() {
    passengerComponents* record = driverRecord();
    usingDevicesSystem* devices = record ? record->usingDevicesManager.get() : nullptr;
    if (!isBeingDriven || !devices) return;
    devices->clearDeviceList();
    devices->addDeviceToList(vehicleGameObject.get());
    devices->setCurrentVehicle(vehicleGameObject.get());
    devices->useCurrentDevice(vehicleGameObject.get());
}

void QRNSimpleRiderSystem::getOffFromVehicle() {
    passengerComponents* record = driverRecord();
    usingDevicesSystem* devices = record ? record->usingDevicesManager.get() : nullptr;
    // Without a driver there is nobody to get off, and the request is dropped.
    if (!isBeingDriven || !devices) return;
    if (showDebugPrint) engine::Debug::log("activating get off input action", this);
    devices->useCurrentDevice(vehicleGameObject.get());
}

void QRNSimpleRiderSystem::ejectCharacterFromVehicle() {
    passengerComponents* record = driverRecord();
    usingDevicesSystem* devices = record ? record->usingDevicesManager.get() : nullptr;
    if (!isBeingDriven || !devices) return;
    const Transform* parent = passengerParent ? passengerParent.get() : &transform();
    // Must be set before the mount is used, since startOrStopVehicle reads it during the dismount.
    // The place is 3 units along the parent's up: an upright parent at (10, 2, 5) gives (10, 5,
    // 5).
    customPassengerPosition = parent->position() + parent->up() * 3;
    devices->useCurrentDevice(vehicleGameObject.get());
}

void QRNSimpleRiderSystem::killCharacterOnVehicle() {
    passengerComponents* record = driverRecord();
    // The devices system is checked here as well, so a driver who can't be ejected is not killed
    // in the seat.
    if (!isBeingDriven || !record || !record->usingDevicesManager) return;
    // The driver is kept apart from the record, because ejecting can erase that record and leave
    // the pointer dangling.
    Ref<SceneObject> driver = record->currentPassenger;
    ejectCharacterFromVehicle();
    // Read again after the ejection, so the position given to the health component is where the
    // driver is now.
    if (SceneObject* d = driver.get())
        if (healthManagement* health = d->getComponentInChildren<healthManagement>())
            health->killCharacterWithHealthManagement(vehicleGameObject.get(), Vector3::up(),
                                                      d->transform().position(),
                                                      vehicleGameObject.get(), false);
}

void QRNSimpleRiderSystem::checkDriverHeadMeshOnCameraViewChange(bool isFirstPersonCamera) {
    passengerComponents* record = driverRecord();
    playerController* controller = record ? record->playerControllerManager.get() : nullptr;
    // Without a driver, or with one that has no controller, a view change does nothing.
    if (isBeingDriven && controller) controller->changeHeadScale(isFirstPersonCamera);
}
