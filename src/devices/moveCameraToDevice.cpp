/*
 * Moves the player's camera to a device's viewpoint and back, and switches the player between
 * walking and using the device. setCurrentPlayer collects the player's components and has to come
 * first; moveCamera then flips deviceEnabled, which the body, screen and cursor helpers read,
 * reparents the camera and picks the travel target. The pose is set at once or adjustCamera
 * carries it out over several frames, while stopMovement puts the camera home without any travel.
 * A mover marked as second leaves the weapon and input changes to the first one.
 */
#include "src/devices/moveCameraToDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravityObjectManager.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/ui/pause/menuPause.h"

void moveCameraToDevice::start() {
    // These are local values, so the camera ends exactly on the pose of its current parent, be
    // that the viewpoint or its place in the player's rig.
    mainCameraTargetRotation = Quaternion::identity();
    mainCameraTargetPosition = Vector3::zero();
}

// Falls back to the scene's main camera when setCurrentPlayer has not supplied one, and keeps what
// it found for later calls.
Camera* moveCameraToDevice::camera() {
    if (!mainCamera) mainCamera = Camera::main();
    return mainCamera.get();
}

void moveCameraToDevice::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    if (!player) return;
    mainPlayerComponentsManager = player->getComponent<playerComponentsManager>();
    playerComponentsManager* registry = mainPlayerComponentsManager.get();
    // The references below come from this registry; the rest of the class tests each manager
    // before use, so a manager the player lacks just leaves its step out.
    if (!registry) return;
    currentPlayerControllerManager = registry->mainPlayerController;
    playerCameraManager = registry->mainPlayerCamera;
    if (playerCamera* rig = playerCameraManager.get()) mainCamera = rig->getMainCamera();
    usingDevicesManager = registry->mainUsingDevicesSystem;
    headBobManager = registry->mainHeadBob;
    grabObjectsManager = registry->mainGrabObjects;
    weaponsManager = registry->mainPlayerWeaponsManager;
    stepManager = registry->mainFootStepManager;
    pauseManager = registry->mainPauseManager;
}

void moveCameraToDevice::setPlayerUsingDeviceState(bool state) {
    playerController* motor = currentPlayerControllerManager.get();
    playerWeaponsManager* weapons = weaponsManager.get();
    menuPause* pause = pauseManager.get();
    footStepManager* steps = stepManager.get();
    playerCamera* rig = playerCameraManager.get();
    // The pause menu is preferred over the rig; the rig is paused or resumed directly when there
    // is no menu.
    auto setCameraInput = [&](bool on) {
        // The rig takes no camera input while the camera looks at the device.
        if (pause)
            pause->changeCameraState(on);
        else if (rig)
            rig->pauseOrPlayCamera(on);
    };
    auto setWeaponsCameraShown = [&](bool shown) {
        if (!disableWeaponsCamera || !weapons || !weapons->isCarryingWeaponInFirstPerson()) return;
        if (Camera* view = weapons->weaponsCamera.get()) view->sceneObject().setActive(shown);
    };
    // Relies on firstPersonActive as recorded when the use began, so the return decides by the
    // view the player had then.
    auto keepWeaponsInThisView = [&] {
        return keepWeaponsIfCarrying && (!keepOnlyIfPlayerIsOnFirstPerson || firstPersonActive);
    };

    if (state) {
        if (motor && motor->running) motor->stopRun();
        // Running is stopped for a second mover too, but the changes below belong to the first
        // mover; making them twice would, for example, record the weapons as not carried after
        // they were already put away.
        if (secondMoveCameraToDevice) return;
        if (motor) motor->setUsingDeviceState(true);
        // Cleared for each new use; the weapon check below may set it again, and
        // setPlayerBodyState reads it both now and on the way back.
        ignoreDisablePlayerMeshResult = false;
        if (weapons) {
            weapons->setUsingDeviceState(true);
            carryingWeaponsPreviously = weapons->isUsingWeapons();
            if (carryingWeaponsPreviously) {
                // A shot or an animated reload in progress keeps the body on screen.
                const bool busy =
                    weapons->isCharacterShooting() || weapons->isReloadingWithAnimationActive();
                // Must follow the reading of `busy`, because stopping the shot and cancelling the
                // reload would end the very states it asks about.
                weapons->stopShootingFireWeaponIfActiveWithoutChangingAimState();
                weapons->cancelReloadIfActive();
                if (busy) ignoreDisablePlayerMeshResult = true;
            }
            if (keepWeaponsIfCarrying) {
                firstPersonActive = motor && motor->firstPersonActive;
                if ((firstPersonActive || !keepOnlyIfPlayerIsOnFirstPerson) &&
                    carryingWeaponsPreviously) {
                    if (disableWeaponsDirectlyOnStart)
                        weapons->checkIfDisableCurrentWeapon();
                    else
                        weapons->checkIfKeepSingleOrDualWeapon();
                }
            }
            // Remembered so that the return brings the cursor back just when it was showing
            // before.
            weaponCursorActiveSelfState = weapons->getGeneralWeaponCursorActiveSelfState();
            if (weaponCursorActiveSelfState) weapons->enableOrDisableGeneralWeaponCursor(false);
            setWeaponsCameraShown(false);
        }
        if (pause) pause->usingDevice = true;
        if (motor) motor->changeScriptState(false);
        // Comes after the weapon block, which settles firstPersonActive and
        // ignoreDisablePlayerMeshResult, both of which this call reads.
        setPlayerBodyState(true);
        if (steps) steps->enableOrDisableFootStepsComponents(false);
        if (unlockCursor && pause) pause->showOrHideCursor(true);
        setCameraInput(false);
        return;
    }
    if (secondMoveCameraToDevice) return;
    if (motor) motor->setUsingDeviceState(false);
    if (pause) pause->usingDevice = false;
    if (motor) motor->changeScriptState(true);
    setWeaponsCameraShown(true);
    setPlayerBodyState(false);
    if (weapons) {
        weapons->setUsingDeviceState(false);
        // Weapons are drawn again when they were in use at the start, the redraw option is on and
        // the keep rule matches the recorded view.
        if (keepWeaponsInThisView() && drawWeaponsIfPreviouslyCarrying && carryingWeaponsPreviously)
            weapons->checkIfDrawSingleOrDualWeapon();
        if (weaponCursorActiveSelfState) weapons->enableOrDisableGeneralWeaponCursor(true);
    }
    if (steps) steps->enableOrDisableFootStepsWithDelay(true, 0);
    if (unlockCursor && pause) pause->showOrHideCursor(false);
    setCameraInput(true);
}

void moveCameraToDevice::setPlayerBodyState(bool showMeshes) {
    playerController* motor = currentPlayerControllerManager.get();
    if (!motor) return;
    const bool bodyKeptForFullBody =
        motor->fullBodyAwarenessActive && !ignoreFBAActiveIfDisablePlayerMesh;
    // Switches the whole object at the gravity centre: off while deviceEnabled is true, on again
    // afterwards. When a shot or reload kept the body visible, the flag skips both directions, so
    // nothing is switched on that was not switched off.
    if (disablePlayerMeshGameObject && !bodyKeptForFullBody && !ignoreDisablePlayerMeshResult) {
        gravityObjectManager* gravity = motor->gravityManager.get();
        if (Transform* centre = gravity ? gravity->getGravityCenter() : nullptr)
            centre->sceneObject().setActive(!deviceEnabled);
    }
    // Works the other way round from the block above: the mesh is shown during the use and hidden
    // again on return, for a player in first person who needs to see the body at the device.
    if (enablePlayerMeshGameObjectIfFirstPersonActive && firstPersonActive && !bodyKeptForFullBody)
        motor->setCharacterMeshGameObjectState(showMeshes);
}

void moveCameraToDevice::setScreenElementsState() {
    const bool on = !deviceEnabled;
    menuPause* pause = pauseManager.get();
    if (!pause) return;
    if (disableAllDynamicUIElements) pause->enableOrDisableDynamicElementsOnScreen(on);
    // Hiding the whole HUD takes precedence; the secondary part is handled on its own just when
    // the full option is off.
    if (disableAllPlayerHUD)
        pause->enableOrDisablePlayerHUD(on);
    else if (disableSecondaryPlayerHUD)
        pause->enableOrDisableSecondaryPlayerHUD(on);
    if (disableTouchControls && pause->isUsingTouchControls())
        pause->enableOrDisableTouchControlsExternally(on);
}

// The cursor part of the screen: the gamepad cursor follows the use, at its own speed when asked.
void moveCameraToDevice::setCursorElementsState() {
    menuPause* pause = pauseManager.get();
    if (!pause) return;
    if (unlockCursor) {
        pause->showOrHideMouseCursorController(deviceEnabled);
        // The custom speed lasts as long as the use; leaving the device puts the original speed
        // back.
        if (setNewMouseCursorControllerSpeed) {
            if (deviceEnabled)
                pause->setMouseCursorControllerSpeedOnGameValue(newMouseCursroControllerSpeed);
            else
                pause->setOriginalMouseCursorControllerSpeedOnGameValue();
        }
        if (ignoreHideCursorOnClick) pause->ignoreHideCursorOnClickActive = deviceEnabled;
    }
    pause->checkEnableOrDisableTouchZoneList(!deviceEnabled);
}

namespace {

// The main camera hangs under the viewpoint `view`.
bool hangsUnder(const Camera* cam, const SceneObject& view) {
    // Just the direct parent counts: a camera deeper below the viewpoint is not seen as held by
    // it.
    return cam && cam->transform().parent() == &view.transform();
}

}  // namespace

void moveCameraToDevice::moveCamera(bool state) {
    if (ignoreMoveCameraFunctionEnabled) return;
    // Repeating the current state does nothing for a first mover, which keeps the saved weapon and
    // cursor states from being overwritten in the middle of a use. A second mover passes and may
    // be told the same state again.
    if (state == deviceEnabled && !secondMoveCameraToDevice) return;
    // A second mover whose device use has already ended (the first mover took the camera back
    // to the player) no longer holds the camera: its late return would put the camera back at
    // the first device's viewpoint while the player walks on.
    if (!state && secondMoveCameraToDevice && (cameraParentTransform || cameraAtSceneRoot) &&
        !hangsUnder(camera(), cameraPosition ? *cameraPosition : sceneObject())) {
        // Drops this mover's own travel and its saved home without touching the camera or the
        // player.
        stopTask(cameraState);
        movingCamera = false;
        deviceEnabled = false;
        cameraParentTransform = nullptr;
        cameraAtSceneRoot = false;
        return;
    }
    // Set before the helpers run, since setPlayerBodyState, setScreenElementsState,
    // setCursorElementsState and adjustCamera all take their direction from it.
    deviceEnabled = state;
    if (headBob* bob = headBobManager.get()) {
        if (state) bob->stopAllHeadbobMovements();
        bob->headBobCanBeUsed = !state;
    }
    // Without a separate viewpoint this object serves as one; the choice is stored, so the code
    // below can use cameraPosition without a null test.
    if (!cameraPosition) cameraPosition = &sceneObject();
    Camera* cam = camera();
    usingDevicesSystem* devices = usingDevicesManager.get();

    if (state) {
        // The lean is taken out while the camera still belongs to the rig, before it is hung under
        // the viewpoint.
        if (playerCamera* rig = playerCameraManager.get(); rig && rig->isLeanActive()) {
            rig->checkResetLeanState(true);
            rig->removeLeanRotationFromPivotCameraTransform();
            rig->updateFBAPivotCameraTransformValuesToMainPivotCameraTransform();
        }
        setPlayerUsingDeviceState(true);
        // A grabbed object is dropped; a grabbed melee weapon is kept.
        if (!ignoreMeleeWeaponCheck)
            if (grabObjects* grab = grabObjectsManager.get())
                grab->checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();
        if (devices) {
            previouslyIconButtonActive = devices->iconButtonActive;
            if (disableInteractionTouchButtonOnUsingDevice) devices->iconButtonCanBeShown = false;
        }
        // The home is recorded just when none is held. A repeated start by a second mover would
        // otherwise save the viewpoint itself as home, and the camera could not find its way back.
        if (cameraMovementActive && !cameraParentTransform && !cameraAtSceneRoot && cam) {
            cameraParentTransform = cam->transform().parent();
            if (!cameraParentTransform) {
                // A camera without a parent has a null home, which would look the same as no home
                // saved. The flag tells the two apart, and the world pose is kept because there is
                // no parent to return to.
                cameraAtSceneRoot = true;
                cameraHomePosition = cam->transform().position();
                cameraHomeRotation = cam->transform().rotation();
            }
            cam->transform().setParent(&cameraPosition->transform());
        }
        // Set afresh on each start, because an earlier return to the scene root leaves the saved
        // home pose in these two.
        travelTargetPosition = mainCameraTargetPosition;
        travelTargetRotation = mainCameraTargetRotation;
        Transform* align = customAlignPlayerTransform ? customAlignPlayerTransform.get()
                                                      : &cameraPosition->transform();
        if (SceneObject* player = currentPlayer.get()) {
            Transform& body = player->transform();
            if (alignPlayerWithCameraPositionOnStartUseDevice) {
                const Vector3 target = align->position();
                // Only x and z are taken, so the player's height stays: a target at (3, 1.6, 5)
                // puts a body standing at y 0 on (3, 0, 5).
                body.setPosition(Vector3(target.x, body.position().y, target.z));
            }
            if (alignPlayerWithCameraRotationOnStartUseDevice) {
                const Vector3 own = body.eulerAngles();
                // Takes over the yaw alone; the body keeps its own pitch and roll.
                body.setRotation(Quaternion::euler(own.x, align->eulerAngles().y, own.z));
            }
        }
        if (resetPlayerCameraDirection) {
            if (playerCamera* rig = playerCameraManager.get()) {
                rig->lookAngle = Vector2::zero();
                rig->resetCurrentCameraStateAtOnce();
                if (Transform* pivot = rig->getPivotCameraTransform())
                    pivot->setLocalRotation(Quaternion::identity());
            }
        }
    } else {
        setPlayerUsingDeviceState(false);
        if (cameraMovementActive) {
            SceneObject* player = currentPlayer.get();
            if (player && alignPlayerWithCameraPositionOnStopUseDevice) {
                Transform& body = player->transform();
                if (Transform* align = customAlignPlayerTransform.get()) {
                    body.setPosition(
                        Vector3(align->position().x, body.position().y, align->position().z));
                } else if (cam) {
                    // Finds where the device view lies relative to the body and drops the part
                    // along the body's up. A camera 0.5 to the right, 1.6 up and 2 behind moves an
                    // unscaled body 0.5 right and 2 back, leaving it under the camera.
                    Vector3 local = body.inverseTransformPoint(cam->transform().position());
                    body.setPosition(body.position() + body.right() * local.x +
                                     body.forward() * local.z);
                }
            }
            if (player && alignPlayerWithCameraRotationOnStopUseDevice) {
                Transform* align = customAlignPlayerTransform ? customAlignPlayerTransform.get()
                                                              : &cameraPosition->transform();
                Transform& body = player->transform();
                const Vector3 own = body.eulerAngles();
                body.setRotation(Quaternion::euler(own.x, align->eulerAngles().y, own.z));
            }
            travelTargetPosition = mainCameraTargetPosition;
            travelTargetRotation = mainCameraTargetRotation;
            // The saved home is cleared once used, so the next start records it again.
            if (Transform* home = cameraParentTransform.get(); home && cam) {
                cam->transform().setParent(home);
                cameraParentTransform = nullptr;
            } else if (cameraAtSceneRoot && cam) {
                // At the scene root local and world pose are the same, so the saved world pose can
                // serve as the local travel target.
                cam->transform().setParent(nullptr);
                cameraAtSceneRoot = false;
                travelTargetPosition = cameraHomePosition;
                travelTargetRotation = cameraHomeRotation;
            }
        }
        if (devices) {
            devices->iconButtonCanBeShown = previouslyIconButtonActive;
            devices->checkIfRemoveDeviceFromList();
        }
    }

    setScreenElementsState();
    if (cameraMovementActive && cam) {
        if (smoothCameraMovement) {
            // A travel still under way is stopped first, or two tasks would pull the camera to
            // different places. The new one starts from wherever the camera is now.
            stopTask(cameraState);
            cameraState = startTask(adjustCamera());
        } else {
            cam->transform().setLocalRotation(travelTargetRotation);
            cam->transform().setLocalPosition(travelTargetPosition);
        }
    }
    setCursorElementsState();
}

// Carries the camera to the travel target in one of two ways: at a fixed rate from the starting
// pose, or easing in from the current pose each frame until it is close enough or time runs out.
engine::Task moveCameraToDevice::adjustCamera() {
    Camera* cam = camera();
    if (!cam) co_return;
    // Held as a Ref so that the tests after each wait can notice that the camera has gone in the
    // meantime and end the task.
    Ref<Transform> view = &cam->transform();
    movingCamera = true;
    playerController* motor = currentPlayerControllerManager.get();
    // With full body awareness the position can be left alone and just the rotation travels. On
    // the way in that rotation is then steered in world space towards the viewpoint's forward
    // direction; on the way back it is local again.
    const bool positionFrozen =
        ignoreCameraPositionAdjusmentOnFBA && motor && motor->fullBodyAwarenessActive;
    const bool worldRotation = positionFrozen && deviceEnabled && cameraPosition;
    const Quaternion target =
        worldRotation
            ? Quaternion::lookRotation(cameraPosition->transform().forward(), Vector3::up())
            : travelTargetRotation;
    auto rotationNow = [&] { return worldRotation ? view->rotation() : view->localRotation(); };
    auto setRotation = [&](const Quaternion& q) {
        if (worldRotation)
            view->setRotation(q);
        else
            view->setLocalRotation(q);
    };

    if (useFixedLerpMovement) {
        const Quaternion startRotation = rotationNow();
        const Vector3 startPosition = view->localPosition();
        float i = 0;
        while (i < 1) {
            // The speed is a rate per second, not a distance: 2 means the travel takes half a
            // second however far it goes. The last step may pass 1, hence the clamps below.
            i += Time::deltaTime() * fixedLerpMovementSpeed;
            setRotation(Quaternion::lerp(startRotation, target, Mathf::clamp01(i)));
            if (!positionFrozen)
                view->setLocalPosition(
                    Vector3::lerp(startPosition, travelTargetPosition, Mathf::clamp01(i)));
            co_await engine::nextFrame();
            if (!view) co_return;
        }
    } else {
        playerCamera* rig = playerCameraManager.get();
        const float speed = rig && rig->isFirstPersonActive() ? cameraMovementSpeedFirstPerson
                                                              : cameraMovementSpeedThirdPerson;
        // Three units at a speed of 2 give 1.5 seconds. It sets the pace of t and, further down,
        // the time limit.
        const float duration =
            Vector3::distance(view->localPosition(), travelTargetPosition) / speed;
        float t = 0, timer = 0;
        bool reached = false;
        while (!reached) {
            // A camera already at the target position has a duration of 0; t then jumps to 1
            // instead of dividing by zero, and the rotation is completed in the same step.
            t += duration > 0 ? Time::deltaTime() / duration : 1.0f;
            // Interpolates from the present position with a growing t, so the approach speeds up:
            // after steps of t 0.1 and 0.2 the distance left is 0.9 * 0.8 = 0.72 of the start,
            // where a plain lerp would leave 0.8.
            if (!positionFrozen)
                view->setLocalPosition(
                    Vector3::lerp(view->localPosition(), travelTargetPosition, Mathf::clamp01(t)));
            setRotation(Quaternion::lerp(rotationNow(), target, Mathf::clamp01(t)));
            // A quaternion and its negative are the same rotation, hence the absolute value.
            // Rounding can push the dot past 1, where acos is undefined, so it is capped, and a
            // value very close to 1 counts as no angle at all.
            const float dot = std::fabs(Quaternion::dot(view->localRotation(), target));
            const float angle =
                dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * Mathf::rad2Deg;
            timer += Time::deltaTime();
            reached = angle < 0.2f &&
                      (positionFrozen ||
                       Vector3::distance(view->localPosition(), travelTargetPosition) < 0.01f);
            // Ends the loop one second after the planned time even if the thresholds are not met,
            // so a 1.5 second travel stops after at most about 2.5 and movingCamera does not stay
            // set.
            if (timer > duration + 1) reached = true;
            co_await engine::nextFrame();
            if (!view) co_return;
        }
    }
    movingCamera = false;
}

void moveCameraToDevice::stopMovement() {
    stopTask(cameraState);
    movingCamera = false;
    // Remembered before the flag is cleared: the helpers at the end need deviceEnabled to be false
    // to restore things, but they should run just when a use was really in progress.
    const bool wasEnabled = deviceEnabled;
    deviceEnabled = false;
    if (Transform* home = cameraParentTransform.get()) {
        if (Camera* cam = camera()) {
            cam->transform().setParent(home);
            // Under the old parent the local targets put the camera straight back on its place in
            // the rig.
            cam->transform().setLocalPosition(mainCameraTargetPosition);
            cam->transform().setLocalRotation(mainCameraTargetRotation);
        }
        cameraParentTransform = nullptr;
    } else if (cameraAtSceneRoot) {
        if (Camera* cam = camera()) {
            cam->transform().setParent(nullptr);
            // Without a parent the saved world pose is applied instead.
            cam->transform().setPosition(cameraHomePosition);
            cam->transform().setRotation(cameraHomeRotation);
        }
        cameraAtSceneRoot = false;
    }
    if (wasEnabled) {
        setPlayerUsingDeviceState(false);
        setScreenElementsState();
        setCursorElementsState();
    }
}

void moveCameraToDevice::setCurrentPlayerUseDeviceButtonEnabledState(bool state) {
    if (usingDevicesSystem* devices = usingDevicesManager.get())
        devices->setUseDeviceButtonEnabledState(state);
}

const engine::MessageTable* moveCameraToDevice::messageTable() const {
    using self = moveCameraToDevice;
    // Built once and shared by all instances; these entries let the device's other components
    // reach the functions by name.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentPlayer", &self::setCurrentPlayer)
            .add("moveCamera", &self::moveCamera)
            .add("hasSecondMoveCameraToDevice", &self::hasSecondMoveCameraToDevice)
            .add("stopMovement", &self::stopMovement)
            .add("setCurrentPlayerUseDeviceButtonEnabledState",
                 &self::setCurrentPlayerUseDeviceButtonEnabledState);
    return &table;
}
