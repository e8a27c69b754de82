/*
 * Runs a character's trip to a vehicle as a small state machine stepped by a repeating task. With
 * neither characterOnVehicle nor searchingVehicle set, a step looks for a vehicle; with
 * searchingVehicle set, it waits for the character to come close and then seats it; with
 * characterOnVehicle set, it watches the vehicle's own driver and gets the character off when that
 * driver stops following its target. The decision core is told of the search and released from it
 * at the end. The steps stop the task themselves, so activateAIBehavior has to be called for
 * another round.
 */
#include "src/ai/behaviors/handleVehicleAIBehavior.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"
#include "src/vehicles/routes/vehicleAINavMesh.h"

void handleVehicleAIBehavior::log(const std::string& line) {
    if (showDebugPrint) engine::Debug::log(line, this);
}

// AITransform, when set, gives the character's place; this object's own position is the fallback.
Vector3 handleVehicleAIBehavior::characterPosition() const {
    if (const Transform* t = AITransform.get()) return t->position();
    return transform().position();
}

// Vehicles that appear later are not considered.
void handleVehicleAIBehavior::start() {
    for (vehicleHUDManager* v : engine::findObjectsOfType<vehicleHUDManager>())
        vehicleHUDManagerList.push_back(v);
    for (QRNSimpleRiderSystem* r : engine::findObjectsOfType<QRNSimpleRiderSystem>())
        simpleRiderSystemList.push_back(r);
    // Started after both lists are filled, since the search reads nothing else to find vehicles.
    if (searchVehicleEnabled && startGameSearchingForVehicle) startTask(startSearchTask());
}

engine::Task handleVehicleAIBehavior::startSearchTask() {
    co_await engine::waitForSeconds(0.3f);
    activateAIBehavior();
}

// A second call restarts the update task rather than running a second one beside it, which
// could no longer be stopped.
void handleVehicleAIBehavior::activateAIBehavior() {
    if (!searchVehicleEnabled) return;
    // Taken from the core so that a character already riding goes to the ride check and not to a
    // new search. searchingVehicle is left alone, so a restart in the middle of a walk carries on
    // towards the same vehicle.
    if (const findObjectivesSystem* core = mainFindObjectivesSystem.get())
        characterOnVehicle = core->characterOnVehicle;
    stopUpdateCoroutine();
    updateCoroutine = startTask(updateTask());
}

void handleVehicleAIBehavior::deactivateAIBehavior() {
    if (searchVehicleEnabled) stopUpdateCoroutine();
}

void handleVehicleAIBehavior::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

void handleVehicleAIBehavior::getOffFromVehicle() {
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get()) core->getOffFromVehicle();
}

engine::Task handleVehicleAIBehavior::updateTask() {
    while (true) {
        updateSystem();
        // Hands control back between steps; without a wait the endless loop would never let go.
        co_await engine::waitForSecondsRealtime(0.0001f);
    }
}

void handleVehicleAIBehavior::updateSystem() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    AINavMesh* nav = mainAINavmeshManager.get();
    if (!characterOnVehicle && !searchingVehicle) {
        checkToFindVehicle();
        return;
    }
    if (!characterOnVehicle) {
        Transform* vehicle = currentVehicleToGet.get();
        bool boarded = false;
        if (vehicle) {
            // Measured from the navigation agent when there is one. With the default limit of 3.5,
            // a character at 3.5 m keeps walking and one at 3.4 m boards.
            const Vector3 from = nav ? nav->transform().position() : characterPosition();
            if (Vector3::distance(from, vehicle->position()) >= minDistanceToGetOnCurrentVehicle)
                return;
            log("picking vehicle " + vehicle->sceneObject().name());
            // The core's object is the one seated as driver; this object stands in only without a
            // core.
            SceneObject* character = core ? &core->sceneObject() : &sceneObject();
            auto* manager = vehicle->sceneObject().getComponent<vehicleHUDManager>();
            IKDrivingSystem* seats = manager ? manager->IKDrivingManager.get() : nullptr;
            if (manager && seats) {
                seats->setDriverExternally(character);
                if (nav) nav->removeTarget();
            } else if (auto* mount = vehicle->sceneObject().getComponent<QRNSimpleRiderSystem>()) {
                mount->setDriverExternally(character);
            }
            log("sending character to vehicle");
            boarded = true;
        } else if (nav) {
            // The vehicle is gone: the walk towards it ends too.
            nav->removeTarget();
        }
        // Reached, or the vehicle is gone: the search ends either way, but only a boarded
        // character counts as on a vehicle.
        if (core) {
            core->searchingObject = false;
            // Raised just for this reset, so that targets are looked for whatever the vision
            // range, and lowered straight after, or the range would go on being ignored.
            core->ignoreVisionRangeActive = true;
            core->resetAITargets();
            core->ignoreVisionRangeActive = false;
            core->setOriginalWanderEnabled();
        }
        searchingVehicle = false;
        currentVehicleToGet = nullptr;
        characterOnVehicle = boarded;
        // After boarding, the vehicle's driver is kept, because the ride check below reads it on
        // later steps.
        if (!boarded) {
            currentVehicleAINavMesh = nullptr;
            currentVehicleAINavmeshLocated = false;
        }
        log("vehicle picked, resuming state on AI");
        // Once stopped here, the task does not come to the ride check below until
        // activateAIBehavior starts it again.
        if (stopBehaviorUpdateOnVehicleReached) stopUpdateCoroutine();
        return;
    }
    // Set only for a vehicle with a vehicleHUDManager and a driver of its own, so on other mounts
    // this check never gets the character off.
    if (!currentVehicleAINavmeshLocated) return;
    const vehicleAINavMesh* vehicleNav = currentVehicleAINavMesh.get();
    if (!vehicleNav) return;
    // Reacts to the change from following to not following. For steps reading false, true, true,
    // false the character gets off at the fourth; the first false does nothing, so a vehicle that
    // has not set out yet keeps its rider.
    if (vehicleNav->followingTarget) {
        followingTargetPreviously = true;
    } else if (followingTargetPreviously) {
        followingTargetPreviously = false;
        getOffFromVehicle();
        if (stopBehaviorUpdateOnGetOffFromVehicle) stopUpdateCoroutine();
        characterOnVehicle = false;
    }
}

void handleVehicleAIBehavior::checkToFindVehicle() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (core && core->characterOnVehicle) {
        characterOnVehicle = true;
        return;
    }
    // Only puts the search off: the task keeps running and asks again at the next step.
    if (ignoreCheckVehicleIfTargetToAttackFound && core && core->onSpotted) return;

    struct candidate {
        Transform* vehicle;
        float distance;
    };
    std::vector<candidate> candidates;
    const Vector3 here = characterPosition();
    // Keeps free vehicles within the limit, by straight-line distance: with a limit of 20, one at
    // 20 m stays and one at 21 m is dropped.
    const auto consider = [&](Transform* vehicle, bool hasDriver) {
        if (!vehicle || hasDriver) return;
        const float d = Vector3::distance(here, vehicle->position());
        if (useMaxDistanceToGetVehicle && d > maxDistanceToGetVehicle) return;
        candidates.push_back({vehicle, d});
    };
    // A vehicle gone since the lists were filled gives null here and is passed over.
    for (const Ref<vehicleHUDManager>& r : vehicleHUDManagerList)
        if (vehicleHUDManager* v = r.get()) consider(&v->transform(), v->getCurrentDriver());
    for (const Ref<QRNSimpleRiderSystem>& r : simpleRiderSystemList)
        if (QRNSimpleRiderSystem* v = r.get()) consider(&v->transform(), v->getCurrentDriver());

    if (candidates.empty()) {
        log("no vehicles detected");
        stopUpdateCoroutine();
    } else {
        // Vehicles at 12, 5 and 8 m are tried as 5, 8, 12; if no path leads to the one at 5 m, the
        // one at 8 m is taken. Equal distances keep the order of gathering, managed vehicles
        // before riders' mounts.
        std::stable_sort(
            candidates.begin(), candidates.end(),
            [](const candidate& a, const candidate& b) { return a.distance < b.distance; });
        log("vehicles found on scene " + std::to_string(candidates.size()));
        AINavMesh* nav = mainAINavmeshManager.get();
        for (const candidate& c : candidates) {
            log("checking if vehicle with name " + c.vehicle->sceneObject().name() +
                " can be used");
            // Without a navigation agent every candidate is skipped, and the search ends as if
            // none could be reached.
            if (!nav || !nav->updateCurrentNavMeshPath(c.vehicle->position())) continue;
            // The core is changed only once a reachable vehicle is found, so a failed search
            // leaves its weapon, search and wander states as they were.
            if (core) {
                core->setDrawOrHolsterWeaponState(false);
                core->searchingObject = true;
                core->wanderEnabled = false;
            }
            currentVehicleToGet = c.vehicle;
            // Cleared first, as a mount without a vehicleHUDManager would otherwise keep the
            // driver of the vehicle chosen before.
            currentVehicleAINavMesh = nullptr;
            currentVehicleAINavmeshLocated = false;
            if (c.vehicle->sceneObject().getComponent<vehicleHUDManager>()) {
                // The vehicle's own computer driver, on the vehicle or below it.
                currentVehicleAINavMesh =
                    c.vehicle->sceneObject().getComponentInChildren<vehicleAINavMesh>();
                currentVehicleAINavmeshLocated = currentVehicleAINavMesh.get() != nullptr;
            }
            nav->setTarget(c.vehicle);
            nav->setTargetType(false, true);
            // Forgets the last ride; a leftover true would get the character off as soon as the
            // new vehicle is seen not following.
            followingTargetPreviously = false;
            nav->lookAtTaget(false);
            log("vehicle to use located, setting searching vehicle state on AI");
            searchingVehicle = true;
            return;
        }
    }
    if (candidates.empty()) log("no vehicles found");
    log("vehicles found can't be reached, cancelling search");
    // Reached both with no candidates and with none reachable, so the event covers both. The task
    // is stopped before the event: a listener that calls activateAIBehavior then starts a task
    // that stays running, which a later stop would end.
    stopUpdateCoroutine();
    if (useEventOnNoVehicleToPickFromScene) eventOnNoVehicleToPickFromScene.invoke();
}
