/*
 * Moves a platform through its waypoints in a task, one pass over the path at a time, and carries
 * the riders its trigger detects by parenting them to it. Every pass is started by
 * checkMovementCoroutine, which first stops the one under way; movePlatform calls it again at its
 * end when the waypoints repeat. currentPlatformIndex and movingForward live outside the task, so
 * a stopped pass can be taken up again. With mirroring on, one platform drives and the other
 * copies its distance travelled.
 */
#include "src/devices/platforms/waypointPlatform.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/devices/deviceStringAction.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

void waypointPlatform::start() {
    if (!platformTransform) platformTransform = &transform();
    // Both orders are fixed here: waypoints A, B, C give A, B, C and C, B, A. Later edits to
    // wayPoints do not reach these copies, yet its size still decides in movePlatform when a pass
    // is complete.
    forwardPath = wayPoints;
    inversePath.assign(wayPoints.rbegin(), wayPoints.rend());
    // A platform that waits for a player, or that is moved only on command, stays still until a
    // trigger or a message starts it.
    if (!stopIfPlayerOutside && !useJustToMovePlatform && platformActive)
        checkMovementCoroutine(true);
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
}

void waypointPlatform::update() {
    // Mirroring only: the driver measures how far it is from where it started, the follower
    // moves as far along its own direction.
    if (!mirrorPlatformMovement || !platformTransform) return;
    // The driver and the follower run this same code under different flags, and
    // currentPlatformPosition is each one's own starting point. If the driver is 3 units from its
    // start and the follower's direction is (0, -1, 0), the follower stands 3 units below its own
    // start. The distance has no sign, and a direction that is not of unit length scales it.
    if (settingPositionOnMirrorPlatflorm)
        distanceToMirror =
            Vector3::distance(currentPlatformPosition, platformTransform->position());
    if (mirroringPlatformActive)
        if (const waypointPlatform* driver = platformToMirror.get())
            platformTransform->setPosition(currentPlatformPosition +
                                           mirrorMovementDirection * driver->distanceToMirror);
}

// ---- starting and stopping ----

void waypointPlatform::checkMovementCoroutine(bool play) {
    // The old task is stopped before the active check, so the call halts a platform even when it
    // may not start a new pass.
    stopTask(movement);
    if (!platformActive) return;
    if (mirrorPlatformMovement) {
        // The follower ignores this unless its own mirrorPlatformMovement is set. Both platforms
        // take their present positions as new origins, so the mirrored distance counts from the
        // latest call.
        if (waypointPlatform* follower = platformToMirror.get())
            follower->setMirroringPlatformActiveState(play);
        settingPositionOnMirrorPlatflorm = play;
        if (platformTransform) currentPlatformPosition = platformTransform->position();
    }
    if (play) movement = startTask(movePlatform());
}

// Appends without clearing, so callers wanting a fresh list must empty it first. With index 1, the
// path A, B, C adds B and C; an index at or past the end adds nothing.
void waypointPlatform::fillPathFrom(const std::vector<Ref<Transform>>& path) {
    const std::size_t from = static_cast<std::size_t>(std::max(currentPlatformIndex, 0));
    for (std::size_t i = from; i < path.size(); ++i) currentPath.push_back(path[i]);
}

void waypointPlatform::activatePlatformMovement() {
    // A list that is already filled is kept, so with useJustToMovePlatform a further call runs the
    // same points again. In the other mode movePlatform rebuilds the list anyway.
    if (currentPath.empty()) fillPathFrom(forwardPath);
    checkMovementCoroutine(true);
}

void waypointPlatform::stopPlatformMovement() {
    // Only the task ends. The index and the mirroring flags keep their values, so a later start
    // goes on towards the point that was not yet reached.
    stopTask(movement);
}

void waypointPlatform::activetMovementByButton() {
    activateMovementForward = !activateMovementForward;
    currentPath.clear();
    // The index counts points reached, whichever way the path runs. If A of A, B, C has been
    // reached, the index is 1 and the inverse path C, B, A yields B, A. This choice of direction
    // counts with useJustToMovePlatform; otherwise movePlatform clears the list and goes by
    // movingForward.
    fillPathFrom(activateMovementForward ? forwardPath : inversePath);
    setDeviceStringActionState(activateMovementForward);
    checkMovementCoroutine(true);
}

void waypointPlatform::setDeviceStringActionState(bool state) {
    if (deviceStringAction* prompt = deviceStringActionManager.get())
        prompt->changeActionName(state);
}

void waypointPlatform::disablePlatform() {
    stopTask(movement);
    platformActive = false;
    // Riders are detached here while they are still listed, instead of leaving it to
    // onTriggerExit. The lists themselves are not emptied.
    setAllPlayersParent(nullptr);
    setAllVehiclesParent(nullptr);
    if (Collider* own = getComponent<Collider>()) own->setEnabled(false);
    setEnabled(false);
}

void waypointPlatform::setMirroringPlatformActiveState(bool state) {
    if (!mirrorPlatformMovement) return;
    mirroringPlatformActive = state;
    if (platformTransform) currentPlatformPosition = platformTransform->position();
}

// ---- one pass ----

engine::Task waypointPlatform::movePlatform() {
    if (!useJustToMovePlatform) {
        // From the reached position on: a stopped pass resumes where it was.
        currentPath.clear();
        fillPathFrom(moveInCircles || movingForward ? forwardPath : inversePath);
    }
    // Nothing to travel: the call also switches off the mirroring that the start of this pass
    // switched on.
    if (currentPath.empty()) {
        checkMovementCoroutine(false);
        co_return;
    }
    // The pass's points are copied: a call during the pass may rebuild the list.
    const std::vector<Ref<Transform>> pass = currentPath;
    for (const Ref<Transform>& point : pass) {
        // The wait comes before every point, the first included. The index has not moved yet, so a
        // stop during the wait or the travel resumes towards this same point.
        co_await engine::waitForSeconds(waitTimeBetweenPoints);
        Transform* target = point.get();
        Transform* moved = platformTransform.get();
        // A missing point is not travelled to, but it still costs its wait and still counts as
        // reached, which keeps the index in line with the path.
        if (target && moved) {
            // The goal is read once per point, so a waypoint that moves during the approach is not
            // followed.
            const Vector3 targetPosition = target->position();
            const Quaternion targetRotation = target->rotation();
            currentWaypoint = target;
            while (Vector3::distance(moved->position(), targetPosition) > 0.01f) {
                // One number serves twice: as the distance moved and as the fraction of the
                // remaining rotation blended in. At speed 2 and a frame of 0.02 seconds, that is
                // 0.04 units and 4 percent.
                const float step = movementSpeed * Time::deltaTime();
                moved->setPosition(Vector3::moveTowards(moved->position(), targetPosition, step));
                moved->setRotation(Quaternion::slerp(moved->rotation(), targetRotation, step));
                co_await engine::nextFrame();
                // The platform may have gone during the frame's wait, and moved is a plain pointer
                // taken before it, so the reference is checked before the loop uses the pointer
                // again.
                if (!platformTransform) co_return;
            }
        }
        ++currentPlatformIndex;
        // Kept before the wrap so that the last point can be told from a fresh start. With three
        // waypoints the values run 1, 2, 3, and at 3 the index returns to 0 and the direction
        // flips. An event for waypoint 1 therefore belongs to the first point of the pass, which
        // is the last waypoint when the path runs backwards.
        const int reached = currentPlatformIndex;
        if (currentPlatformIndex > static_cast<int>(wayPoints.size()) - 1) {
            currentPlatformIndex = 0;
            movingForward = !movingForward;
        }
        if (useEventOnWaypointReached)
            for (eventOnWaypointInfo& entry : eventOnWaypointReachedList)
                if (entry.waypointToReach == reached) entry.eventOnWaypoint.invoke();
    }
    // Has to be the final step, since the call stops the held task, this one, before starting the
    // next. Without repetition the platform rests here; a later start runs back along the inverse
    // path, or forward again under moveInCircles.
    if (repeatWaypoints) checkMovementCoroutine(true);
}

// ---- objects below ----

void waypointPlatform::addObjectDetectedBelow(SceneObject* object) {
    if (!object) return;
    const bool listed =
        std::any_of(objectsDetectedBelowList.begin(), objectsDetectedBelowList.end(),
                    [&](const Ref<SceneObject>& o) { return o.get() == object; });
    // An object already listed does not restart the movement, so repeated reports of it do not
    // hold the platform at the beginning of its path.
    if (listed) return;
    const bool tagged = std::find(tagToCheckBelow.begin(), tagToCheckBelow.end(), object->tag()) !=
                        tagToCheckBelow.end();
    if (!tagged && !object->getComponent<Rigidbody>()) return;
    objectsDetectedBelowList.push_back(object);
    // Starts the path for the current direction from its first point instead of resuming;
    // movingForward itself is left as it is.
    currentPlatformIndex = 0;
    checkMovementCoroutine(true);
}

// Only forgets the object, so that it can trigger a restart again; the movement in progress is not
// touched.
void waypointPlatform::removeObjectDetectedBelow(SceneObject* object) {
    const auto found =
        std::find_if(objectsDetectedBelowList.begin(), objectsDetectedBelowList.end(),
                     [&](const Ref<SceneObject>& o) { return o.get() == object; });
    if (found != objectsDetectedBelowList.end()) objectsDetectedBelowList.erase(found);
}

// ---- riders ----

void waypointPlatform::onTriggerEnter(Collider& other) {
    if (useJustToMovePlatform) return;
    SceneObject& o = other.sceneObject();
    Transform* rider = &o.transform();
    if (o.tag() == playerTag) {
        // Listing comes first because setPlayerParent acts on listed riders only. The exit handler
        // goes the other way round, detaching before removal, for the same reason.
        addPassenger(rider);
        setPlayerParent(platformTransform.get(), rider);
        if (stopIfPlayerOutside) checkMovementCoroutine(true);
    } else if (o.tag() == vehicleTag) {
        addVehicle(rider);
        setVehicleParent(platformTransform.get(), rider);
    } else if (std::find(tagToCheckToMove.begin(), tagToCheckToMove.end(), o.tag()) !=
               tagToCheckToMove.end()) {
        rider->setParent(platformTransform.get());
    }
}

void waypointPlatform::onTriggerExit(Collider& other) {
    if (useJustToMovePlatform) return;
    SceneObject& o = other.sceneObject();
    Transform* rider = &o.transform();
    if (o.tag() == playerTag) {
        setPlayerParent(nullptr, rider);
        removePassenger(rider);
        // The index survives this stop, so the next player to enter sets the platform going from
        // where it halted.
        if (stopIfPlayerOutside) checkMovementCoroutine(false);
    } else if (o.tag() == vehicleTag) {
        setVehicleParent(nullptr, rider);
        removeVehicle(rider);
    } else if (std::find(tagToCheckToMove.begin(), tagToCheckToMove.end(), o.tag()) !=
               tagToCheckToMove.end()) {
        // The object ends up without a parent; one it had before boarding is not restored.
        rider->setParent(nullptr);
    }
}

void waypointPlatform::addPassenger(Transform* playerTransform) {
    if (!playerTransform) return;
    const bool listed = std::any_of(
        passengersInfoList.begin(), passengersInfoList.end(),
        [&](const passengersInfo& p) { return p.playerTransform.get() == playerTransform; });
    if (listed) return;
    passengersInfo rider;
    rider.playerTransform = playerTransform;
    // A player without a controller is listed all the same, but setPlayerParent then has nothing
    // to act through and leaves it unparented.
    rider.playerControllerManager = playerTransform->sceneObject().getComponent<playerController>();
    passengersInfoList.push_back(rider);
}

void waypointPlatform::removePassenger(Transform* playerTransform) {
    std::erase_if(passengersInfoList, [&](const passengersInfo& p) {
        return p.playerTransform.get() == playerTransform;
    });
}

void waypointPlatform::addVehicle(Transform* vehicleTransform) {
    if (!vehicleTransform) return;
    const bool listed = std::any_of(
        vehiclesInfoList.begin(), vehiclesInfoList.end(),
        [&](const vehiclesInfo& v) { return v.vehicleTransform.get() == vehicleTransform; });
    if (listed) return;
    vehiclesInfo vehicle;
    vehicle.vehicleTransform = vehicleTransform;
    vehicle.HUDManager = vehicleTransform->sceneObject().getComponent<vehicleHUDManager>();
    vehiclesInfoList.push_back(vehicle);
}

void waypointPlatform::removeVehicle(Transform* vehicleTransform) {
    std::erase_if(vehiclesInfoList, [&](const vehiclesInfo& v) {
        return v.vehicleTransform.get() == vehicleTransform;
    });
}

void waypointPlatform::setPlayerParent(Transform* father, Transform* passenger) {
    for (passengersInfo& rider : passengersInfoList) {
        if (rider.playerTransform.get() != passenger) continue;
        // Through the controller, so that the player's camera rig rides along too.
        if (playerController* controller = rider.playerControllerManager.get()) {
            controller->setPlayerAndCameraParent(father);
            controller->setMovingOnPlatformActiveState(father != nullptr);
        }
        return;
    }
}

void waypointPlatform::setVehicleParent(Transform* father, Transform* vehicle) {
    for (vehiclesInfo& entry : vehiclesInfoList) {
        if (entry.vehicleTransform.get() != vehicle) continue;
        // Through the vehicle's hub, so that its camera rig rides along too; a vehicle without
        // a hub or a camera rig is parented alone.
        if (vehicleHUDManager* hub = entry.HUDManager.get()) hub->setVehicleAndCameraParent(father);
        // The vehicle is parented here only if the hub has not already given it this parent.
        if (Transform* moved = entry.vehicleTransform.get(); moved && moved->parent() != father)
            moved->setParent(father);
        return;
    }
}

// The helper searches the same list again for each rider but does not change it, so the iteration
// stays valid.
void waypointPlatform::setAllPlayersParent(Transform* father) {
    for (passengersInfo& rider : passengersInfoList)
        setPlayerParent(father, rider.playerTransform.get());
}

void waypointPlatform::setAllVehiclesParent(Transform* father) {
    for (vehiclesInfo& entry : vehiclesInfoList)
        setVehicleParent(father, entry.vehicleTransform.get());
}

const engine::MessageTable* waypointPlatform::messageTable() const {
    using self = waypointPlatform;
    // Built on the first call and shared by all instances; it holds member pointers, not objects.
    // The strings are the names messages are matched by, so renaming a method does not rename its
    // message.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activatePlatformMovement", &self::activatePlatformMovement)
            .add("deactivatePlatformMovement", &self::deactivatePlatformMovement)
            .add("stopPlatformMovement", &self::stopPlatformMovement)
            .add("activetMovementByButton", &self::activetMovementByButton)
            .add("setDeviceStringActionState", &self::setDeviceStringActionState)
            .add("disablePlatform", &self::disablePlatform)
            .add("setMirroringPlatformActiveState", &self::setMirroringPlatformActiveState)
            .add("checkMovementCoroutine", &self::checkMovementCoroutine)
            .add("addObjectDetectedBelow", &self::addObjectDetectedBelow)
            .add("removeObjectDetectedBelow", &self::removeObjectDetectedBelow);
    return &table;
}
