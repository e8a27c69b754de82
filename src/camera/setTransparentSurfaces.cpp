/*
 * Decides which surfaces one player needs see-through and leaves the materials to the shared
 * manager. update refreshes the ray ends, reports a change in device use, and runs checkSurfaces
 * when the interval has passed. surfaceGameObjectList holds what the last test saw, while
 * currentSurfaceGameObjectFoundList holds this player's claims. The manager's records carry the
 * IDs of the players holding them, and a record without an ID is turned back. Records are
 * addressed by an index that shifts on removal, so it is looked up just before use.
 */
#include "src/camera/setTransparentSurfaces.h"

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/camera/setTransparentSurfacesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"

void setTransparentSurfaces::start() {
    setTransparentSurfacesSystem* manager = setTransparentSurfacesManager.get();
    if (!manager) manager = findOrCreateMainManager<setTransparentSurfacesSystem>(mainManagerName);
    setTransparentSurfacesManager = manager;
    setTransparentSurfacesManagerLocated = manager != nullptr;
    if (!manager) {
        // Both flags go off, so update returns at once and setCheckSurfaceActiveState can no
        // longer switch checking on.
        checkSurfaceEnabled = false;
        checkSurfaceActive = false;
        return;
    }
    if (playerController* controller = playerControllerManager.get()) {
        playerID = controller->playerID;
        playerLocated = true;
    }
    // Comes last because claims need the manager and the player's ID.
    if (checkSurfaceActiveAtStart) setCheckSurfaceActiveState(true);
}

void setTransparentSurfaces::update() {
    if (!checkSurfaceActive || !checkSurfaceEnabled) return;
    // Picked anew each frame, so a change of lockedCameraActive takes effect at the next update.
    Transform* origin =
        (lockedCameraActive ? rayOriginPositionLockedCamera : rayOriginPositionFreeCamera).get();
    Transform* target =
        (lockedCameraActive ? rayTargetPositionLockedCamera : rayTargetPositionFreeCamera).get();
    if (!origin || !target) return;
    currentRayOriginPosition = origin->position();
    currentRayTargetPosition = target->position();
    distanceToTarget = Vector3::distance(currentRayOriginPosition, currentRayTargetPosition);
    // Points from the target back to the origin. With the origin at z = -5 and the target at z = 0
    // it is (0, 0, -1), which explains the signs used for the capsule's points.
    rayDirection = (currentRayOriginPosition - currentRayTargetPosition).normalized();

    // A device in use turns this player's surfaces back for as long as it lasts.
    if (playerController* controller = playerControllerManager.get()) {
        playerIsUsingDevices = controller->usingDevice;
        // Acts on the change only; a call each frame would restart the manager's blends over and
        // over.
        if (playerIsUsingDevices != playerIsUsingDevicesPreviously) {
            playerIsUsingDevicesPreviously = playerIsUsingDevices;
            changeSurfacesToTransparentOrRegularTemporaly(!playerIsUsingDevices);
        }
    }

    if (engine::Time::time() > lastTimeCheckSurface + checkSurfaceInterval) {
        lastTimeCheckSurface = engine::Time::time();
        checkSurfaces();
    }
}

bool setTransparentSurfaces::claimed(const SceneObject* surface) const {
    return std::any_of(currentSurfaceGameObjectFoundList.begin(),
                       currentSurfaceGameObjectFoundList.end(),
                       [&](const Ref<SceneObject>& s) { return s.get() == surface; });
}

void setTransparentSurfaces::checkSurfaces() {
    setTransparentSurfacesSystem* manager = setTransparentSurfacesManager.get();
    if (!manager) return;
    // The capsule's rounded ends reach exactly from the origin to the target.
    point1 = currentRayOriginPosition - rayDirection * capsuleCastRadius;
    // With the ends at z = -5 and 0 and a radius of 0.3, the two centres lie at -4.7 and -0.3.
    point2 = currentRayTargetPosition + rayDirection * capsuleCastRadius;
    const std::vector<Collider*> hits =
        engine::Physics::overlapCapsule(point1, point2, capsuleCastRadius, layer);

    surfaceFound = !hits.empty();
    // The events fire only when the answer changes. Both flags start as false, so a first test
    // that finds nothing raises no event.
    if (surfaceFound != surfaceFoundPreviously) {
        surfaceFoundPreviously = surfaceFound;
        if (surfaceFound) {
            if (useEventOnSurfaceFound) eventOnSurfaceFound.invoke();
        } else if (useEventOnNoSurfaceFound) {
            eventOnNoSurfaceFound.invoke();
        }
    }

    surfaceGameObjectList.clear();
    for (Collider* hit : hits) {
        SceneObject* surface = &hit->sceneObject();
        // An object with several colliders appears several times among the hits but is handled
        // once.
        if (std::any_of(surfaceGameObjectList.begin(), surfaceGameObjectList.end(),
                        [&](const Ref<SceneObject>& s) { return s.get() == surface; }))
            continue;
        // A known surface that is on its final way back is made see-through again; one turned back
        // for a device is left alone by that call.
        if (manager->listContainsSurface(surface))
            manager->checkSurfaceToSetTransparentAgain(surface);
        else
            manager->addNewSurface(surface, useCustomShader ? customShader.get() : nullptr);
        if (!claimed(surface)) currentSurfaceGameObjectFoundList.push_back(surface);
        // Claimed again after checking was switched off and on: the claim lost its ID then.
        manager->addPlayerIDToSurface(playerID, surface);
        surfaceGameObjectList.push_back(surface);
    }
    releaseSurfacesNotSeen();
}

void setTransparentSurfaces::releaseSurfacesNotSeen() {
    // Not checked for null, since checkSurfaces, the only caller, has already done so.
    setTransparentSurfacesSystem* manager = setTransparentSurfacesManager.get();
    // Walked from a copy: a turn-back that ends at once removes its record.
    const std::vector<Ref<SceneObject>> recorded = manager->surfaceGameObjectList;
    // Goes through the records of all players. For a surface this player does not hold, removing
    // the ID changes nothing.
    for (const Ref<SceneObject>& surface : recorded) {
        if (std::any_of(surfaceGameObjectList.begin(), surfaceGameObjectList.end(),
                        [&](const Ref<SceneObject>& s) { return s.get() == surface.get(); }))
            continue;
        // An earlier pass may have removed a record and shifted the rest, so the position in the
        // copy cannot serve as the index.
        const int index = manager->surfaceIndex(surface.get());
        if (index < 0) continue;
        manager->removePlayerIDToSurface(playerID, index);
        std::erase_if(currentSurfaceGameObjectFoundList,
                      [&](const Ref<SceneObject>& s) { return s.get() == surface.get(); });
        const setTransparentSurfacesSystem::surfaceInfo& record =
            manager->surfaceInfoList[size_t(index)];
        // A turn-back under way is not started again; otherwise each test would reset its count of
        // finished materials.
        if (record.numberOfPlayersFound <= 0 && !record.changingToOriginalActive)
            manager->setSurfaceToRegular(index, true);
    }
}

void setTransparentSurfaces::setCheckSurfaceActiveState(bool state) {
    if (!checkSurfaceEnabled) return;
    checkSurfaceActive = state;
    // Starting only sets the flag; the next update makes the first test.
    if (state) {
        if (useEventsOnStartCheckSurface) eventOnStartCheckSurface.invoke();
        return;
    }
    if (setTransparentSurfacesSystem* manager = setTransparentSurfacesManager.get()) {
        // The claims stay listed here while their IDs are withdrawn. A surface without a record
        // gives index -1, which the manager ignores.
        for (const Ref<SceneObject>& surface : currentSurfaceGameObjectFoundList)
            manager->removePlayerIDToSurface(playerID, manager->surfaceIndex(surface.get()));
        // Must follow the loop above, since it turns back only records whose last ID is gone. A
        // surface that another player holds stays see-through.
        manager->checkSurfacesToRemove();
    }
    if (useEventsOnStopCheckSurface) eventOnStopCheckSurface.invoke();
}

void setTransparentSurfaces::changeSurfacesToTransparentOrRegularTemporaly(bool state) {
    setTransparentSurfacesSystem* manager = setTransparentSurfacesManager.get();
    if (!manager) return;
    // Covers this player's claims only, and the manager checks again that the ID is on the record.
    for (const Ref<SceneObject>& surface : currentSurfaceGameObjectFoundList)
        manager->changeSurfacesToTransparentOrRegularTemporaly(
            playerID, manager->surfaceIndex(surface.get()), state);
}

void setTransparentSurfaces::checkSurfacesToRemove() {
    if (setTransparentSurfacesSystem* manager = setTransparentSurfacesManager.get())
        manager->checkSurfacesToRemove();
}
