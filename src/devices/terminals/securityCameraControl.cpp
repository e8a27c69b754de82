/*
 * Runs a camera console: switching it on gathers the player's camera and input references and
 * starts the watched view, switching it off stops the view and lets the joystick model swing back.
 * Each frame, touches are cast into the scene to find the joystick or a zoom button. A joystick
 * drag sets the shared axis, and without a drag the player's movement axis takes its place. That
 * axis tilts the joystick model here and is handed to the watched camera, which turns itself in
 * its own update. Zoom flags stay raised between frames until a touch ends.
 */
#include "src/devices/terminals/securityCameraControl.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/terminals/deviceScreenTouches.h"
#include "src/devices/terminals/securityCamera.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"

void securityCameraControl::setSecurityCameraControlState(bool state) {
    // A camera reference set beforehand wins; otherwise it is looked up on the given object and
    // kept for later calls.
    if (!securityCameraManager && securityCameraGameObject)
        securityCameraManager = securityCameraGameObject->getComponent<securityCamera>();
    securityCameraManagerLocated = static_cast<bool>(securityCameraManager);
    touchPlatform = touchJoystick::checkTouchPlatform();
    controlEnabled = state;
    if (state) {
        // The user is asked for anew at each switch-on, since another character may be at the
        // console. The references below are refreshed only when one is found.
        currentPlayer = deviceManager ? deviceManager->getCurrentPlayer() : nullptr;
        if (currentPlayer) {
            mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
            if (playerComponentsManager* registry = mainPlayerComponentsManager.get()) {
                if (registry->mainPlayerCamera)
                    mainCamera = registry->mainPlayerCamera->getMainCamera();
                playerInput = registry->mainPlayerInputManager.get();
                mainUsingDevicesSystem = registry->mainUsingDevicesSystem.get();
                mainPlayerController = registry->mainPlayerController.get();
            }
        }
    } else if (sceneObject().activeInHierarchy()) {
        // A swing already under way is stopped first, so that two tasks do not write the
        // joystick's rotation at once. None is started when the object is inactive in the scene.
        stopTask(resetCoroutine);
        resetCoroutine = startTask(resetJoystick());
    }
    // Starts the 0.3 s period in which update does not yet check whether the player is still at
    // the console.
    lastTimeDeviceUsed = Time::time();
    if (securityCamera* watched = securityCameraManager.get()) watched->changeCameraState(state);
}

void securityCameraControl::activateSecurityControl() {
    // Enabling runs onEnable, which switches the console on. An already enabled component would
    // get no such call, so it is switched on directly.
    if (!enabled())
        setEnabled(true);
    else
        setSecurityCameraControlState(true);
}

void securityCameraControl::deactivateSecurityCameraControl() {
    if (enabled())
        setEnabled(false);
    else
        setSecurityCameraControlState(false);
}

void securityCameraControl::update() {
    securityCamera* watched = securityCameraManager.get();
    if (controlEnabled) {
        for (const engine::Touch& touch : deviceScreenTouches::current(touchPlatform)) {
            // A second finger put down during a joystick drag is ignored, so it cannot move the
            // drag's starting point or press a zoom button.
            if (touch.phase == engine::TouchPhase::Began && !touching) {
                // The player's own camera is preferred; the scene's main camera serves when none
                // was found.
                Camera* view = mainCamera ? mainCamera.get() : Camera::main();
                engine::RaycastHit hit;
                if (view &&
                    engine::Physics::raycast(
                        view->screenPointToRay(Vector3(touch.position.x, touch.position.y, 0)), hit,
                        engine::Physics::infinity, layer.value) &&
                    hit.collider) {
                    // The object holding the collider is compared, not its parents, so the
                    // joystick and both buttons need their colliders on exactly the referenced
                    // objects.
                    SceneObject* found = &hit.collider->sceneObject();
                    if (found == joystick.get()) {
                        touching = true;
                        beginTouchPosition = Vector3(touch.position.x, touch.position.y, 0);
                    } else if (found == zoomInButton.get()) {
                        zoomIn = true;
                        pressButton(found, true);
                    } else if (found == zoomOutButton.get()) {
                        zoomOut = true;
                        pressButton(found, true);
                    }
                }
            } else if ((touch.phase == engine::TouchPhase::Moved ||
                        touch.phase == engine::TouchPhase::Stationary) &&
                       touching) {
                const Vector2 drag =
                    touch.position - Vector2(beginTouchPosition.x, beginTouchPosition.y);
                // Short drags keep their length and longer ones become a unit direction. With
                // dragDistance 1, a drag of (3, 4) has length 5 and gives (0.6, 0.8), while (0.5,
                // 0) passes unchanged.
                currentAxisValue = drag.magnitude() > dragDistance ? drag.normalized() : drag;
                rotateCamera(currentAxisValue.x, currentAxisValue.y);
            } else if (touch.phase == engine::TouchPhase::Ended ||
                       touch.phase == engine::TouchPhase::Canceled) {
                releaseTouch();
            }
        }
        if (!touching && playerInput) {
            bool stillUsing = true;
            // After the first 0.3 s either sign that the player has left, a cleared usingDevice or
            // an empty device list, stops the movement axis from being read.
            if (Time::time() > lastTimeDeviceUsed + 0.3f) {
                if (mainPlayerController && !mainPlayerController->usingDevice) stillUsing = false;
                if (mainUsingDevicesSystem && !mainUsingDevicesSystem->anyDeviceDetected())
                    stillUsing = false;
            }
            if (stillUsing) {
                currentAxisValue = playerInput->getPlayerMovementAxis();
                rotateCamera(currentAxisValue.x, currentAxisValue.y);
            }
        }
        // The raw axis is passed on, not the joystick's angles: the camera applies its own
        // sensitivity and limits to it.
        if (watched) watched->axisValues = currentAxisValue;
    }
    if (watched) {
        // Zooming in means a smaller field of view, hence the negative factor. This block depends
        // on the flags alone, not on controlEnabled.
        if (zoomIn) watched->setZoom(-1);
        if (zoomOut) watched->setZoom(1);
    }
}

void securityCameraControl::releaseTouch() {
    touching = false;
    // Clearing the axis stops the camera, and clearing lookAngle makes the next drag tilt the
    // joystick from its upright position.
    currentAxisValue = Vector2::zero();
    lookAngle = Vector2::zero();
    stopTask(resetCoroutine);
    resetCoroutine = startTask(resetJoystick());
    // Only a button that was pressed is raised. The animation moves it by an offset from its
    // current place, so an unmatched release would lift it above its rest height.
    if (zoomIn) {
        zoomIn = false;
        pressButton(zoomInButton.get(), false);
    }
    if (zoomOut) {
        zoomOut = false;
        pressButton(zoomOutButton.get(), false);
    }
}

void securityCameraControl::rotateCamera(float x, float y) {
    securityCamera* watched = securityCameraManager.get();
    if (!watched) return;
    // Despite the name, this turns only the joystick model. The tilt adds up from call to call,
    // scaled by the watched camera's sensitivity, and without a camera nothing moves.
    lookAngle += Vector2(x, y) * watched->sensitivity;
    lookAngle.y = std::clamp(lookAngle.y, -clampTiltX.x, clampTiltX.y);
    // The sideways tilt has its own limits: at (20, 20) a sum of 25 is held at 20, giving a turn
    // of -20 degrees about Z.
    lookAngle.x = std::clamp(lookAngle.x, -clampTiltZ.x, clampTiltZ.y);
    if (joystickAxisX) joystickAxisX->setLocalRotation(Quaternion::euler(0, 0, -lookAngle.x));
    if (joystickAxisZ) joystickAxisZ->setLocalRotation(Quaternion::euler(lookAngle.y, 0, 0));
}

engine::Task securityCameraControl::resetJoystick() {
    float t = 0;
    while (t < 1) {
        // The factor 3 makes the swing last about a third of a second. Each step blends from the
        // present rotation, not from a stored start, so no starting pose has to be kept.
        t += Time::deltaTime() * 3;
        if (joystickAxisX)
            joystickAxisX->setLocalRotation(
                Quaternion::slerp(joystickAxisX->localRotation(), Quaternion::identity(), t));
        if (joystickAxisZ)
            joystickAxisZ->setLocalRotation(
                Quaternion::slerp(joystickAxisZ->localRotation(), Quaternion::identity(), t));
        co_await engine::nextFrame();
    }
}

void securityCameraControl::pressButton(SceneObject* button, bool pressed) {
    if (!button) return;
    // Each button has its own task handle, so pressing one does not cut short the other's
    // movement, while a new press or release replaces that button's previous one.
    engine::TaskHandle& handle = button == zoomInButton.get() ? inCoroutine : outCoroutine;
    stopTask(handle);
    handle = startTask(buttonAnimation(button, pressed));
}

engine::Task securityCameraControl::buttonAnimation(Ref<SceneObject> button, bool pressed) {
    if (!button) co_return;
    const Vector3 start = button->transform().localPosition();
    // The target is relative to the present position: 0.03 down for a press, the same distance up
    // for a release.
    const Vector3 target = start + Vector3(0, pressed ? -0.03f : 0.03f, 0);
    float t = 0;
    while (t < 1) {
        t += Time::deltaTime() * 3;
        // The button is checked again because the task sleeps between frames and the object may be
        // gone when it resumes.
        if (!button) co_return;
        button->transform().setLocalPosition(Vector3::moveTowards(start, target, t));
        co_await engine::nextFrame();
    }
}

const engine::MessageTable* securityCameraControl::messageTable() const {
    using self = securityCameraControl;
    // Built once on the first call and shared by all consoles. It starts from the base table, so
    // inherited messages stay available.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setSecurityCameraControlState", &self::setSecurityCameraControlState)
            .add("activateSecurityControl", &self::activateSecurityControl)
            .add("deactivateSecurityCameraControl", &self::deactivateSecurityCameraControl);
    return &table;
}
