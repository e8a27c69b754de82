/*
 * Switches player cameras between fixed views, which are kept as zones of camera records. At start
 * it saves the placement of each view, and after a short wait it puts players and AI characters
 * into the views marked for the start of the game. A switch takes two calls in order:
 * getPlayerGameObject picks the player and stores that player's camera, then setCameraTransform
 * looks up the record that owns the wanted position and hands it to the stored camera. Other
 * methods edit the look-at targets or set one flag across the records, and a message table makes
 * most of them callable by name.
 */
#include "src/camera/lockedCameraSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/camera2_5dZoneLimitSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

// Saves the placement the scene was built with, before anything here switches a view. A missing
// axis or camera position is logged and its values are left as they were, while the rest of the
// record is still read.
void lockedCameraSystem::start() {
    for (cameraElement& zone : lockedCameraList) {
        for (cameraAxis& record : zone.cameraTransformList) {
            const std::string where = zone.name + " " + record.name;
            const std::string axisWarning = "WARNING: camera axis on " + where +
                                            " not found, check the locked camerasystem inspector";
            if (Transform* axis = record.axis.get())
                record.originalPivotRotationY = axis->localEulerAngles().y;
            else
                Debug::log(axisWarning);
            if (Transform* position = record.cameraPosition.get()) {
                record.originalCameraRotationX = position->localEulerAngles().x;
                record.originalCameraLocalPosition = position->localPosition();
                // Held relative to the axis, so the direction can be worked out again after the
                // axis has turned. Without an axis it is the world direction.
                record.originalCameraForward =
                    record.axis ? record.axis->inverseTransformDirection(position->forward())
                                : position->forward();
            } else {
                Debug::log("WARNING: camera position on " + where +
                           " not found, check the locked camerasystem inspector");
            }
            if (Transform* axis = record.axis.get())
                record.originalCameraAxisLocalPosition = axis->localPosition();
            else
                Debug::log(axisWarning);
            // Saved as a world position, unlike the camera and axis positions above, which are
            // local. A missing pivot is not logged.
            if (Transform* pivot = record.lockedCameraPivot.get())
                record.originalLockedCameraPivotPosition = pivot->position();
        }
    }
    // Started after the loop, because the start views hand the saved pivot positions to the AI
    // characters.
    startTask(setStartViews());
}

// One frame after the first, so that the player cameras have set themselves up.
engine::Task lockedCameraSystem::setStartViews() {
    co_await engine::waitForSeconds(0.0001f);
    for (size_t z = 0; z < lockedCameraList.size(); ++z) {
        for (size_t r = 0; r < lockedCameraList[z].cameraTransformList.size(); ++r) {
            // Looked up again each time: a switch may run scene callbacks.
            if (z >= lockedCameraList.size() || r >= lockedCameraList[z].cameraTransformList.size())
                co_return;
            cameraAxis& record = lockedCameraList[z].cameraTransformList[r];
            if (record.startGameWithThisView) {
                // Without a smooth start the view has to jump, so smoothCameraTransition is off
                // during the switch and then gets its old value back. A record set to true reads
                // false in the switch and true again afterwards.
                const bool cut = !record.smoothTransitionAtStart;
                if (cut) {
                    record.previoslyUseSmoohtTransitionState = record.smoothCameraTransition;
                    record.smoothCameraTransition = false;
                }
                // Null when the record has no camera position; setCameraTransform then does
                // nothing.
                SceneObject* positionObject =
                    record.cameraPosition ? &record.cameraPosition->sceneObject() : nullptr;
                if (record.useMultiplePlayers) {
                    // Iterates over a copy, since a switch may run scene callbacks that change the
                    // record's own list.
                    const std::vector<Ref<SceneObject>> players = record.playerForViewList;
                    for (const Ref<SceneObject>& player : players) {
                        if (!player) continue;
                        // Must come before the switch, as setCameraTransform works on whichever
                        // camera was stored last. With several players, each is selected and
                        // switched in turn.
                        getPlayerGameObject(player.get());
                        setCameraTransform(positionObject);
                    }
                } else if (SceneObject* player = record.playerForView.get()) {
                    getPlayerGameObject(player);
                    setCameraTransform(positionObject);
                }
                if (cut) {
                    // Fetched by index again, because the earlier reference may no longer be valid
                    // after the switches.
                    cameraAxis& again = lockedCameraList[z].cameraTransformList[r];
                    again.smoothCameraTransition = again.previoslyUseSmoohtTransitionState;
                }
            }
            cameraAxis& current = lockedCameraList[z].cameraTransformList[r];
            if (current.setAIToStartOn2_5DView) {
                // The characters are gathered before any is changed: either those found in the
                // scene, or the first objectives component under each listed object. Empty refs
                // and objects without the component are passed over.
                std::vector<findObjectivesSystem*> characters;
                if (current.setViewOnAllAIOnScene) {
                    characters = engine::findObjectsOfType<findObjectivesSystem>();
                } else {
                    for (const Ref<SceneObject>& ai : current.AIForViewList)
                        if (ai)
                            if (auto* objectives =
                                    ai->getComponentInChildren<findObjectivesSystem>())
                                characters.push_back(objectives);
                }
                for (findObjectivesSystem* objectives : characters)
                    objectives->enableOrDisable2_5ModeOnAIWithPivotPositionValues(
                        true, current.originalLockedCameraPivotPosition, current.moveInXAxisOn2_5d);
            }
        }
    }
}

// Accepts a character or a vehicle. A character carries the components manager that leads to its
// camera. For a vehicle the driver becomes the current player and supplies the camera, provided
// that someone is driving. A null object changes nothing.
void lockedCameraSystem::getPlayerGameObject(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    currentPlayer = objectToCheck;
    if (auto* registry = objectToCheck->getComponent<playerComponentsManager>()) {
        playerCameraManager = registry->getPlayerCamera();
        return;
    }
    vehicleHUDManager* vehicle = applyDamage::getVehicleHUDManager(objectToCheck);
    if (!vehicle || !vehicle->isVehicleBeingDriven()) return;
    SceneObject* driver = vehicle->getCurrentDriver();
    if (!driver) return;
    currentPlayer = driver;
    if (auto* registry = driver->getComponent<playerComponentsManager>())
        playerCameraManager = registry->getPlayerCamera();
}

// Finds the record by comparing its camera position with the given object's transform. If no
// record matches, the camera is left alone, but the zones are still marked as not current.
void lockedCameraSystem::setCameraTransform(SceneObject* cameraTransform) {
    playerCamera* camera = playerCameraManager.get();
    if (!camera || !cameraTransform) return;
    // The camera already uses this view, so the switch is not repeated and the zone flags stay as
    // they are.
    if (camera->lockedCameraPosition.get() == &cameraTransform->transform()) return;
    const Transform* wanted = &cameraTransform->transform();
    for (cameraElement& zone : lockedCameraList) {
        bool holdsMatch = false;
        for (cameraAxis& record : zone.cameraTransformList) {
            if (record.cameraPosition.get() != wanted) continue;
            holdsMatch = true;
            // The zone, not the record, decides between a free and a locked camera. The record is
            // passed in both cases, as a pointer into lockedCameraList.
            if (zone.setCameraToFree) {
                camera->setCameraToFreeOrLocked(playerCamera::typeOfCamera::free, &record);
            } else {
                camera->setCameraToFreeOrLocked(playerCamera::typeOfCamera::locked, &record);
                // The movement limit is applied only on entering a locked view whose record asks
                // for it and has a limit system assigned.
                if (record.useCameraLimitSystem)
                    if (camera2_5dZoneLimitSystem* limit =
                            record.mainCamera2_5dZoneLimitSystem.get())
                        limit->setCameraLimitOnPlayer(camera->playerControllerGameObject.get());
            }
        }
        // Written for each zone, matching or not, which clears the mark on the one being left. If
        // the wanted view is the second record of zone B, then B becomes true and a previously
        // marked zone A false.
        zone.isCurrentCameraTransform = holdsMatch;
    }
}

// Selects the main player without switching a view. If there is none, getPlayerGameObject returns
// at once and the earlier selection stays.
void lockedCameraSystem::findPlayerOnScene() {
    getPlayerGameObject(QRN_Utils::findMainPlayerOnScene());
}

// Works on the first record of the first zone only. Adding a target twice keeps one entry,
// removing an absent one does nothing, and a removal keeps the others in order.
void lockedCameraSystem::addOrRemoveLookAtCustomMultipleTargetsList(Transform* target, bool state) {
    if (!target || lockedCameraList.empty() || lockedCameraList[0].cameraTransformList.empty())
        return;
    std::vector<Ref<Transform>>& targets =
        lockedCameraList[0].cameraTransformList[0].lookAtCustomMultipleTargetsList;
    // Compares the objects behind the refs. An empty ref never matches, because target is known
    // not to be null here.
    auto it = std::find_if(targets.begin(), targets.end(),
                           [&](const Ref<Transform>& t) { return t.get() == target; });
    if (state) {
        if (it == targets.end()) targets.push_back(target);
    } else if (it != targets.end()) {
        targets.erase(it);
    }
}

// The form with one argument, which the message table can offer by name; the shared method with
// its extra flag is not registered.
void lockedCameraSystem::addLookAtCustomMultipleTargetsList(Transform* newTarget) {
    addOrRemoveLookAtCustomMultipleTargetsList(newTarget, true);
}

void lockedCameraSystem::removeLookAtCustomMultipleTargetsList(Transform* targetToRemove) {
    addOrRemoveLookAtCustomMultipleTargetsList(targetToRemove, false);
}

// This setter and those after it write a single flag in the records and call no camera themselves,
// so none of them switches a view.
void lockedCameraSystem::setAllCamerasAsPointAndClickOrFree(bool state) {
    forEveryRecord([&](cameraAxis& r) { r.usePointAndClickSystem = state; });
}
void lockedCameraSystem::setCanChangeCameraToFreeViewByInputInAllCameras(bool state) {
    forEveryRecord([&](cameraAxis& r) { r.canChangeCameraToFreeViewByInput = state; });
}
void lockedCameraSystem::setAllCamerasAsTankControlsOrRegular(bool state) {
    forEveryRecord([&](cameraAxis& r) { r.useTankControls = state; });
}
void lockedCameraSystem::setAllCamerasAsRelativeMovementsOrRegular(bool state) {
    forEveryRecord([&](cameraAxis& r) { r.useRelativeMovementToLockedCamera = state; });
}
// A separate flag from useRootMotionActive, which the next method sets; neither call touches the
// other.
void lockedCameraSystem::setAllCamerasAsChangeRootMotionEnabledOrDisabled(bool state) {
    forEveryRecord([&](cameraAxis& r) { r.changeRootMotionActive = state; });
}
void lockedCameraSystem::setAllCamerasAsUseRootMotionEnabledOrDisabled(bool state) {
    forEveryRecord([&](cameraAxis& r) { r.useRootMotionActive = state; });
}
void lockedCameraSystem::setAllCamerasAsUseClampAimDirectionEnabledOrDisabled(bool state) {
    forEveryRecord([&](cameraAxis& r) { r.clampAimDirections = state; });
}

const engine::MessageTable* lockedCameraSystem::messageTable() const {
    // Built on the first call and then shared by all instances, which works because it holds
    // member pointers and no object state. The compiler checks the pointers but not the strings,
    // so a renamed method keeps its old message name until the string is changed too. A new method
    // can be called by name only after it has been added here.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("getPlayerGameObject", &lockedCameraSystem::getPlayerGameObject)
            .add("setCameraTransform", &lockedCameraSystem::setCameraTransform)
            .add("findPlayerOnScene", &lockedCameraSystem::findPlayerOnScene)
            .add("addLookAtCustomMultipleTargetsList",
                 &lockedCameraSystem::addLookAtCustomMultipleTargetsList)
            .add("removeLookAtCustomMultipleTargetsList",
                 &lockedCameraSystem::removeLookAtCustomMultipleTargetsList)
            .add("setAllCamerasAsPointAndClickOrFree",
                 &lockedCameraSystem::setAllCamerasAsPointAndClickOrFree)
            .add("setCanChangeCameraToFreeViewByInputInAllCameras",
                 &lockedCameraSystem::setCanChangeCameraToFreeViewByInputInAllCameras)
            .add("setAllCamerasAsTankControlsOrRegular",
                 &lockedCameraSystem::setAllCamerasAsTankControlsOrRegular)
            .add("setAllCamerasAsRelativeMovementsOrRegular",
                 &lockedCameraSystem::setAllCamerasAsRelativeMovementsOrRegular)
            .add("setAllCamerasAsChangeRootMotionEnabledOrDisabled",
                 &lockedCameraSystem::setAllCamerasAsChangeRootMotionEnabledOrDisabled)
            .add("setAllCamerasAsUseRootMotionEnabledOrDisabled",
                 &lockedCameraSystem::setAllCamerasAsUseRootMotionEnabledOrDisabled)
            .add("setAllCamerasAsUseClampAimDirectionEnabledOrDisabled",
                 &lockedCameraSystem::setAllCamerasAsUseClampAimDirectionEnabledOrDisabled);
    // The table has static storage, so the pointer stays valid after the call and the caller must
    // not delete it.
    return &table;
}
