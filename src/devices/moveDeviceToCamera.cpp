/*
 * Reparents an object to the player's camera, moves it to a point straight ahead, and later sends
 * it home to its stored parent and local pose. setCurrentPlayer() gathers the managers that
 * moveCamera() drives, and a null one just skips its share of the work. moveCamera() sets
 * deviceEnabled and the two target members, then either snaps the object there or starts
 * adjustCamera(), which moves it frame by frame. Zoom and reset calls write new targets and
 * restart that travel. Colliders and layers change as soon as the object is brought, but are
 * restored only once it has arrived home.
 */
#include "src/devices/moveDeviceToCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravityObjectManager.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/ui/pause/menuPause.h"

void moveDeviceToCamera::start() {
    if (!deviceGameObject) deviceGameObject = &sceneObject();
    deviceTransform = &deviceGameObject->transform();
    originalPosition = deviceTransform->localPosition();
    originalRotation = deviceTransform->localRotation();
    originalDeviceParentTransform = deviceTransform->parent();
    // The layers are recorded before the listed objects are switched off, because setLayerList()
    // skips inactive ones. Afterwards, parts that start hidden would be missing from the list and
    // would never change layer.
    setLayerList();
    if (useListOfDisabledObjects)
        for (const Ref<SceneObject>& o : disabledObjectList)
            if (o) o->setActive(false);
    // Zooming overwrites distanceFromCamera, so the configured value is kept here for the next
    // bring and for resetRotationAndPosition().
    originalDistanceFromCamera = distanceFromCamera;
    if (activateExaminateObjectSystem && !examineObjectManager)
        examineObjectManager = getComponent<examineObjectSystem>();
    if (objectHasActiveRigidbody && !mainRigidbody)
        mainRigidbody = deviceGameObject->getComponent<Rigidbody>();
}

// Falls back to the main camera and caches it when setCurrentPlayer() has not supplied the rig's
// own camera. Can still be null, so callers test the result.
Camera* moveDeviceToCamera::camera() {
    if (!mainCamera) mainCamera = Camera::main();
    return mainCamera.get();
}

// With a null player, or one without a component registry, the manager references of the previous
// player stay as they were; only currentPlayer and, in the second case, the registry reference
// change.
void moveDeviceToCamera::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    if (!player) return;
    mainPlayerComponentsManager = player->getComponent<playerComponentsManager>();
    playerComponentsManager* registry = mainPlayerComponentsManager.get();
    if (!registry) return;
    currentPlayerControllerManager = registry->mainPlayerController;
    usingDevicesManager = registry->mainUsingDevicesSystem;
    weaponsManager = registry->mainPlayerWeaponsManager;
    pauseManager = registry->mainPauseManager;
    headBobManager = registry->mainHeadBob;
    stepManager = registry->mainFootStepManager;
    if (usingDevicesSystem* devices = usingDevicesManager.get()) {
        examineObjectRenderTexturePanel = devices->getExamineObjectRenderTexturePanel();
        examineObjectBlurPanelParent = devices->getExamineObjectBlurPanelParent();
    }
    if (playerController* motor = currentPlayerControllerManager.get())
        playerCollider = motor->mainCollider;
    if (playerCamera* rig = registry->mainPlayerCamera.get()) mainCamera = rig->getMainCamera();
}

// Walks the device's hierarchy with an explicit stack and stores each active object with its
// current layer. An inactive object is dropped together with its whole subtree, and children added
// after this call are not in the list, so setLayerListState() leaves both alone.
void moveDeviceToCamera::setLayerList() {
    layerList.clear();
    if (!deviceGameObject) return;
    std::vector<Transform*> pending{&deviceGameObject->transform()};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        if (!t->sceneObject().activeInHierarchy()) continue;
        layerList.push_back({&t->sceneObject(), t->sceneObject().layer()});
        for (int i = 0; i < t->childCount(); ++i) pending.push_back(t->getChild(i));
    }
}

// Switches the player's side of the use on or off. The first half saves what the second half needs
// to restore: whether weapons were carried, the view mode, and the weapon cursor and mouse cursor
// states. A return therefore relies on the values left by the preceding bring.
void moveDeviceToCamera::setPlayerUsingDeviceState(bool state) {
    playerController* motor = currentPlayerControllerManager.get();
    playerWeaponsManager* weapons = weaponsManager.get();
    menuPause* pause = pauseManager.get();
    footStepManager* steps = stepManager.get();
    const bool gamepad = pause && pause->isUsingGamepad();
    if (state) {
        if (motor) {
            if (motor->running) motor->stopRun();
            motor->setUsingDeviceState(true);
        }
        // Cleared at each bring but not at the return, so setPlayerBodyShown() reaches the same
        // decision both times: a body that was left visible is not touched on the way back either.
        ignoreDisablePlayerMeshResult = false;
        if (weapons) {
            weapons->setUsingDeviceState(true);
            carryingWeaponsPreviously = weapons->isUsingWeapons();
            // A shot or an animated reload in progress keeps the body on screen.
            const bool busy =
                weapons->isCharacterShooting() || weapons->isReloadingWithAnimationActive();
            // The busy flag is sampled before these calls, since stopping the shot and cancelling
            // the reload would end the very state it looks for.
            if (carryingWeaponsPreviously) {
                weapons->stopShootingFireWeaponIfActiveWithoutChangingAimState();
                weapons->cancelReloadIfActive();
                if (busy) ignoreDisablePlayerMeshResult = true;
            }
            if (keepWeaponsIfCarrying) {
                // The view mode is stored at the bring and used again at the return, so both ends
                // of the use judge keepOnlyIfPlayerIsOnFirstPerson by the same view.
                firstPersonActive = motor && motor->firstPersonActive;
                if ((firstPersonActive || !keepOnlyIfPlayerIsOnFirstPerson) &&
                    carryingWeaponsPreviously) {
                    if (disableWeaponsDirectlyOnStart)
                        weapons->checkIfDisableCurrentWeapon();
                    else
                        weapons->checkIfKeepSingleOrDualWeapon();
                }
            }
            weaponCursorActiveSelfState = weapons->getGeneralWeaponCursorActiveSelfState();
            if (weaponCursorActiveSelfState) weapons->enableOrDisableGeneralWeaponCursor(false);
        }
        if (pause) pause->usingDevice = true;
        if (motor) motor->changeScriptState(false);
        setPlayerBodyShown(false);
        if (steps) steps->enableOrDisableFootStepsComponents(false);
        if (pause) {
            pause->showOrHideCursor(true);
            // Comes after showOrHideCursor(true), so that for a gamepad the hidden state is the
            // last one set.
            if (hideMouseCursorIfUsingGamepad && gamepad) {
                previousCursorVisibleState = menuPause::isCursorVisible();
                menuPause::setCursorVisibleState(false);
            }
            pause->changeCameraState(false);
        }
        return;
    }
    if (motor) motor->setUsingDeviceState(false);
    if (pause) pause->usingDevice = false;
    if (motor) motor->changeScriptState(true);
    if (weapons) {
        weapons->setUsingDeviceState(false);
        if (keepWeaponsIfCarrying && (!keepOnlyIfPlayerIsOnFirstPerson || firstPersonActive) &&
            drawWeaponsIfPreviouslyCarrying && carryingWeaponsPreviously)
            weapons->checkIfDrawSingleOrDualWeapon();
        if (weaponCursorActiveSelfState) weapons->enableOrDisableGeneralWeaponCursor(true);
    }
    setPlayerBodyShown(true);
    // Footsteps come back half a second after the use ends rather than at once.
    if (steps) steps->enableOrDisableFootStepsWithDelay(true, 0.5f);
    if (pause) {
        if (hideMouseCursorIfUsingGamepad && gamepad)
            menuPause::setCursorVisibleState(previousCursorVisibleState);
        pause->showOrHideCursor(false);
        pause->changeCameraState(true);
    }
}

// Hides or shows the body by toggling the object at the gravity centre. With full body awareness
// active the body stays as it is, unless ignoreFBAActiveIfDisablePlayerMesh is set.
void moveDeviceToCamera::setPlayerBodyShown(bool shown) {
    playerController* motor = currentPlayerControllerManager.get();
    if (!motor || !disablePlayerMeshGameObject || ignoreDisablePlayerMeshResult) return;
    if (motor->fullBodyAwarenessActive && !ignoreFBAActiveIfDisablePlayerMesh) return;
    gravityObjectManager* gravity = motor->gravityManager.get();
    if (Transform* centre = gravity ? gravity->getGravityCenter() : nullptr)
        centre->sceneObject().setActive(shown);
}

// Entry point for both directions. deviceEnabled has to be set before the rest runs, because
// setColliderListState() and adjustCamera() read it instead of taking a parameter.
void moveDeviceToCamera::moveCamera(bool state) {
    // Without a device transform there is no home pose and no layer list yet, so start() fills
    // them in first.
    if (!deviceTransform) start();
    Camera* cam = camera();
    menuPause* pause = pauseManager.get();
    usingDevicesSystem* devices = usingDevicesManager.get();
    deviceEnabled = state;
    if (headBob* bob = headBobManager.get()) {
        if (state) bob->stopAllHeadbobMovements();
        bob->headBobCanBeUsed = !state;
    }

    if (state) {
        setPlayerUsingDeviceState(true);
        if (devices) {
            previouslyIconButtonActive = devices->iconButtonActive;
            if (disableInteractionTouchButtonOnUsingDevice) devices->iconButtonCanBeShown = false;
        }
        distanceFromCamera = originalDistanceFromCamera;
        // A body driven by physics may have moved since start(), so its home is taken afresh at
        // each bring. It is detached first: at the scene root the local pose equals the world
        // pose, and the return will leave it there without a parent.
        if (objectHasActiveRigidbody) {
            deviceTransform->setParent(nullptr);
            originalPosition = deviceTransform->localPosition();
            originalRotation = deviceTransform->localRotation();
            originalDeviceParentTransform = nullptr;
        }
        if (cam) deviceTransform->setParent(&cam->transform());
        // The target is local to the camera, so a distance of 0.5 means (0, 0, 0.5), half a unit
        // along the camera's forward axis, and the object follows the camera while held.
        devicePositionTarget = Vector3(0, 0, distanceFromCamera);
        deviceRotationTarget = Quaternion::identity();
        setColliderListState(false);
        setLayerListState(false);
        if (devices) devices->setExamineteDevicesCameraState(true, useBlurUIPanel);
        previouslyActivated = true;
        if (useBlurUIPanel) {
            if (SceneObject* panel = examineObjectRenderTexturePanel.get()) panel->setActive(true);
            if (pause)
                pause->changeBlurUIPanelValue(true, examineObjectBlurPanelParent.get(), true);
        }
    } else {
        setPlayerUsingDeviceState(false);
        // Until a bring has saved the icon state, a return leaves iconButtonCanBeShown alone.
        if (previouslyActivated && devices)
            devices->iconButtonCanBeShown = previouslyIconButtonActive;
        // The stored pose is local to the original parent. The object must hang there again before
        // the travel or the snap below, or the same numbers would be applied relative to the
        // camera.
        devicePositionTarget = originalPosition;
        deviceRotationTarget = originalRotation;
        deviceTransform->setParent(originalDeviceParentTransform.get());
        if (devices) devices->checkIfRemoveDeviceFromList();
        if (useBlurUIPanel && pause)
            pause->changeBlurUIPanelValue(false, examineObjectBlurPanelParent.get(), true);
    }

    if (pause) {
        pause->enableOrDisableDynamicElementsOnScreen(!deviceEnabled);
        if (disableAllPlayerHUD)
            pause->enableOrDisablePlayerHUD(!deviceEnabled);
        else if (disableSecondaryPlayerHUD)
            pause->enableOrDisableSecondaryPlayerHUD(!deviceEnabled);
    }
    // Can be true only while the object is brought. On the way back rotation is always applied, so
    // the object regains its original orientation even if it was never turned to the camera.
    ignoreObjectRotation = deviceEnabled && !rotateObjectOnCameraDirectionEnabled;
    if (smoothCameraMovement) {
        checkCameraPosition();
    } else {
        deviceTransform->setLocalRotation(deviceRotationTarget);
        deviceTransform->setLocalPosition(devicePositionTarget);
        // Without a travel the object is already home, so the restoring that adjustCamera() does
        // on arrival happens here.
        if (!state) {
            setColliderListState(true);
            setLayerListState(true);
            if (devices) devices->setExamineteDevicesCameraState(false, useBlurUIPanel);
        }
    }
    if (activateExaminateObjectSystem && examineObjectManager)
        examineObjectManager->examineDevice();
    if (pause) {
        pause->showOrHideMouseCursorController(deviceEnabled);
        if (setNewMouseCursorControllerSpeed) {
            if (deviceEnabled)
                pause->setMouseCursorControllerSpeedOnGameValue(newMouseCursroControllerSpeed);
            else
                pause->setOriginalMouseCursorControllerSpeedOnGameValue();
        }
        pause->checkEnableOrDisableTouchZoneList(!deviceEnabled);
    }
}

// Replaces any running travel, so two tasks never write the same transform. The new one starts
// from the pose reached so far, which lets a return begin halfway through a bring.
void moveDeviceToCamera::checkCameraPosition() {
    stopTask(cameraState);
    cameraState = startTask(adjustCamera());
}

// Moves the object to the target members over several frames. The clean-up after the loops runs
// only if the travel reaches its end; one stopped by checkCameraPosition() leaves it to its
// successor.
engine::Task moveDeviceToCamera::adjustCamera() {
    travelling = true;
    if (deviceEnabled) setRigidbodyState(true);
    // This reference is tested after every wait, since the object may be destroyed between frames.
    Ref<Transform> device = deviceTransform;
    const bool rotate = !ignoreObjectRotation;
    if (useFixedLerpMovement) {
        const Quaternion startRotation = device->localRotation();
        const Vector3 startPosition = device->localPosition();
        float p = 0;
        while (p < 1) {
            // Progress depends on time alone: at speed 2 each travel lasts about half a second,
            // whatever the distance. The last step may pass 1, and the clamp then puts the object
            // exactly on its target.
            p += Time::deltaTime() * fixedLerpMovementSpeed;
            if (rotate)
                device->setLocalRotation(
                    Quaternion::lerp(startRotation, deviceRotationTarget, Mathf::clamp01(p)));
            device->setLocalPosition(
                Vector3::lerp(startPosition, devicePositionTarget, Mathf::clamp01(p)));
            co_await engine::nextFrame();
            if (!device) co_return;
        }
    } else {
        playerController* motor = currentPlayerControllerManager.get();
        const float speed = motor && motor->firstPersonActive ? cameraMovementSpeedFirstPerson
                                                              : cameraMovementSpeedThirdPerson;
        // Here the speed is in units per second: 3 units at speed 2 give 1.5 seconds.
        const float duration =
            Vector3::distance(device->localPosition(), devicePositionTarget) / speed;
        float t = 0, timer = 0;
        while (true) {
            // t grows steadily, but each slerp starts from the current pose, so the motion closes
            // in faster than linearly. With steps of 0.1, the first frame leaves 0.9 of the turn
            // and the second 0.9 * 0.8 = 0.72. A zero distance sets t to 1 at once and avoids
            // dividing by zero.
            t += duration > 0 ? Time::deltaTime() / duration : 1.0f;
            device->setLocalPosition(
                Vector3::slerp(device->localPosition(), devicePositionTarget, Mathf::clamp01(t)));
            bool rotationDone = true;
            if (rotate) {
                device->setLocalRotation(Quaternion::slerp(
                    device->localRotation(), deviceRotationTarget, Mathf::clamp01(t)));
                // A quaternion and its negative describe the same rotation, hence the absolute
                // value. The angle is twice the arc cosine: a dot of 0.5 gives 120 degrees. Above
                // 0.999999 it would be below about 0.17 degrees, under the 0.2 limit anyway, so it
                // counts as zero.
                const float dot =
                    std::fabs(Quaternion::dot(device->localRotation(), deviceRotationTarget));
                const float angle =
                    dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * Mathf::rad2Deg;
                rotationDone = angle < 0.2f;
            }
            timer += Time::deltaTime();
            // Ends when position and rotation are both close enough, or one second past the
            // planned duration, so the loop cannot run on if the tolerances are not met.
            const bool finished =
                (Vector3::distance(device->localPosition(), devicePositionTarget) < 0.01f &&
                 rotationDone) ||
                timer > duration + 1;
            co_await engine::nextFrame();
            if (!device) co_return;
            if (finished) break;
        }
    }
    travelling = false;
    if (!deviceEnabled) {
        setColliderListState(true);
        setLayerListState(true);
        if (usingDevicesSystem* devices = usingDevicesManager.get())
            devices->setExamineteDevicesCameraState(false, useBlurUIPanel);
        // The body is released last, when its colliders are enabled and its layers restored.
        // Released earlier, it could fall through the ground.
        setRigidbodyState(false);
    }
}

void moveDeviceToCamera::setRigidbodyState(bool state) {
    Rigidbody* body = mainRigidbody.get();
    if (!objectHasActiveRigidbody || !body) return;
    if (state) {
        // The flags are saved once per bring: a zoom or a reset restarts the travel while the
        // body is already frozen, and saving then would restore the frozen flags at the return.
        if (rigidbodyFrozen) return;
        originalKinematicValue = body->isKinematic();
        originalUseGravityValue = body->useGravity();
        body->setUseGravity(false);
        body->setIsKinematic(true);
        rigidbodyFrozen = true;
        return;
    }
    // Without a preceding freeze the saved flags are only defaults or leftovers, and must not be
    // written to the body.
    if (!rigidbodyFrozen) return;
    body->setIsKinematic(originalKinematicValue);
    body->setUseGravity(originalUseGravityValue);
    rigidbodyFrozen = false;
}

// The state parameter switches the listed colliders, while ignoring the player follows
// deviceEnabled. The button colliders stay enabled so that they keep working, and only stop
// colliding with the player during the use.
void moveDeviceToCamera::setColliderListState(bool state) {
    Collider* player = playerCollider.get();
    for (const Ref<Collider>& col : colliderListToDisable) {
        if (!col) continue;
        col->setEnabled(state);
        if (player) engine::Physics::ignoreCollision(*col, *player, deviceEnabled);
    }
    for (const Ref<Collider>& col : colliderListButtons)
        if (col && player) engine::Physics::ignoreCollision(*col, *player, deviceEnabled);
    // With ignoreDeviceTriggerEnabled set, the trigger stays off even after the object has
    // returned.
    if (Collider* trigger = deviceTrigger.get())
        trigger->setEnabled(ignoreDeviceTriggerEnabled ? false : state);
}

// Each object gets back its own recorded layer, so a hierarchy with mixed layers is restored
// correctly. An unknown layer name yields a negative index, and the objects then keep their
// layers.
void moveDeviceToCamera::setLayerListState(bool state) {
    const int examineLayer = LayerMask::nameToLayer(layerToExaminateDevices);
    for (const layerInfo& info : layerList) {
        SceneObject* o = info.gameObject.get();
        if (!o) continue;
        if (state)
            o->setLayer(info.layerNumber);
        else if (examineLayer >= 0)
            o->setLayer(examineLayer);
    }
}

void moveDeviceToCamera::changeDeviceZoom(bool zoomIn) {
    // Scaled by frame time, so calling this every frame for a second changes the distance by
    // zoomSpeed. The minimum is applied last and wins if the two limits cross.
    distanceFromCamera += (zoomIn ? 1.0f : -1.0f) * Time::deltaTime() * zoomSpeed;
    distanceFromCamera = std::min(distanceFromCamera, maxZoomDistance);
    distanceFromCamera = std::max(distanceFromCamera, minZoomDistance);
    checkCameraPosition();
    devicePositionTarget = Vector3(0, 0, distanceFromCamera);
    deviceRotationTarget = transform().localRotation();
}

// The position target is this component's own current local position, so when it sits on the
// device itself, only the rotation travels.
void moveDeviceToCamera::resetRotation() {
    devicePositionTarget = transform().localPosition();
    deviceRotationTarget = Quaternion::identity();
    checkCameraPosition();
}

// Travels back to the distance recorded by start(), facing straight along the camera's axes.
void moveDeviceToCamera::resetRotationAndPosition() {
    devicePositionTarget = Vector3(0, 0, originalDistanceFromCamera);
    deviceRotationTarget = Quaternion::identity();
    checkCameraPosition();
}

// The table is built once, on the first call, and extends the base class's table, so messages
// handled by Behaviour still resolve.
const engine::MessageTable* moveDeviceToCamera::messageTable() const {
    using self = moveDeviceToCamera;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentPlayer", &self::setCurrentPlayer)
            .add("moveCamera", &self::moveCamera)
            .add("changeDeviceZoom", &self::changeDeviceZoom)
            .add("resetRotation", &self::resetRotation)
            .add("resetRotationAndPosition", &self::resetRotationAndPosition)
            .add("setIgnoreDeviceTriggerEnabledState", &self::setIgnoreDeviceTriggerEnabledState);
    return &table;
}
