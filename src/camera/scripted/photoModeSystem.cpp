/*
 * Flies the camera on a two-part carrier: mainTransform holds position, yaw and roll,
 * pivotTransform holds pitch, and the camera hangs under the pivot. setPhotoModeActiveState is the
 * switch for both directions; it starts flyTask, which calls flyStep with the input read that
 * step. The move and roll messages only raise flags, and the next flyStep consumes them. Leaving
 * runs returnTask, which first passes the view direction to the player camera and then glides the
 * camera back under its old parent. Until that glide ends, resetingCamera blocks any new switch.
 */
#include "src/camera/scripted/photoModeSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/powers/timeControl/timeBullet.h"
#include "src/ui/pause/menuPause.h"

namespace {

// Turns an angle above 180 into its negative equal: 350 becomes -10, while 180 and less pass
// unchanged. flyStep clamps the pitch between a negative and a positive limit, so a raw 350 would
// jump to the upper one.
float signedPitch(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void photoModeSystem::inputEnableOrDisablePhotoMode() {
    // The conditions guard entry only, so a player who dies in photo mode can still leave it.
    // Without a pauseManager nothing blocks the start.
    if (!photoModeActive)
        if (const menuPause* hub = pauseManager.get()) {
            const playerController* motor = hub->playerControllerManager.get();
            if (hub->dead || (motor && (motor->usingDevice || motor->isDead))) return;
        }
    enableOrDisablePhotoMode();
}

void photoModeSystem::setPhotoModeActiveState(bool state) {
    // A start during the glide back would record a spot halfway as lastCameraPosition, the centre
    // of the distance limit, and returnTask would go on moving the camera at the same time.
    if (state == photoModeActive || resetingCamera) return;
    photoModeActive = state;
    stopUpdateCoroutine();
    // The task waits before its first flyStep and also needs photoModeInputActive, which is set
    // only after the camera has been placed below.
    if (state) updateCoroutine = startTask(flyTask());
    if (setCustomTimeScale) {
        if (state) {
            // Kept so that slow motion already running survives photo mode: entered at 0.3, the
            // game goes back to 0.3 on leaving and not to 1.
            previosScaleTime = engine::Time::timeScale();
            if (mainTimeBullet) mainTimeBullet->setTimeValues(true, customTimeScale);
            if (pauseManager) pauseManager->setTimeScale(customTimeScale);
        } else if (previosScaleTime < 1) {
            if (mainTimeBullet) mainTimeBullet->setTimeValues(true, previosScaleTime);
            if (pauseManager) pauseManager->setTimeScale(previosScaleTime);
        } else {
            if (mainTimeBullet) mainTimeBullet->disableTimeBullet();
            if (pauseManager) pauseManager->setTimeScale(1);
        }
    }
    if (freezeAllCharactersOnScene) QRN_Utils::pauseOrResumeAllCharactersScene(state);
    currentLookAngle = Vector2::zero();
    Transform* camera = mainCameraTransform.get();
    if (state) {
        // Listeners run after time and characters have been dealt with, but while the camera still
        // hangs under its old parent.
        eventOnPhotoModeActive.invoke();
        // Without a playerInput flyStep goes on using these values, so leftovers from the last
        // session would make the camera drift.
        movementAxisValues = mouseAxisValues = Vector2::zero();
        if (camera && mainTransform && pivotTransform) {
            lastCameraPosition = camera->position();
            previousMainCameraParent = camera->parent();
            mainTransform->setPosition(camera->position());
            if (mainPlayerCamera)
                mainTransform->setRotation(mainPlayerCamera->transform().rotation());
            // Of the camera's rotation the body takes only the yaw; the pitch goes to the pivot
            // below, so that each can be turned without disturbing the other.
            Vector3 body = mainTransform->eulerAngles();
            body.y = camera->eulerAngles().y;
            mainTransform->setEulerAngles(body);
            pivotTransform->setRotation(camera->rotation());
            const float pitch = pivotTransform->localEulerAngles().x;
            pivotTransform->setLocalEulerAngles(Vector3(pitch, 0, 0));
            // Carries on from the pitch the camera has now. Left at zero, the first steps would
            // swing the view back to level.
            currentLookAngle.y = signedPitch(pitch);
            camera->setParent(pivotTransform.get(), true);
        }
        photoModeInputActive = true;
    } else {
        photoModeInputActive = false;
        resetCameraPosition();
    }
    turboActive = false;
}

void photoModeSystem::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

engine::Task photoModeSystem::flyTask() {
    while (true) {
        co_await engine::waitForSeconds(0.00001f);
        // Unscaled time keeps the flight speed independent of customTimeScale; at a scale of 0.1
        // the camera would otherwise crawl at a tenth of its speed.
        if (photoModeActive && photoModeInputActive) flyStep(engine::Time::unscaledDeltaTime());
    }
}

void photoModeSystem::flyStep(float dt) {
    if (!mainTransform || !pivotTransform) return;
    if (playerInput) {
        movementAxisValues = playerInput->getPlayerRawMovementAxisWithoutCheckingEnabled();
        mouseAxisValues = playerInput->getPlayerMouseAxis();
    }
    if (cameraRotationActive) {
        // The two parts differ: x is the turn of this step and is overwritten, y is the pitch and
        // adds up. With rotationSpeed 2 and a mouse move of (1, 0.5), x becomes 2 and y drops by
        // 1.
        currentLookAngle.x = mouseAxisValues.x * rotationSpeed;
        currentLookAngle.y -= mouseAxisValues.y * rotationSpeed;
    } else {
        // The yaw is a rate of this step: kept from the last step with rotation on, it would
        // turn the camera on for good after the look input was switched off mid-turn.
        currentLookAngle.x = 0;
    }
    // With clampTiltX at (80, 60) the pitch stays within -80 and 60. std::clamp requires that the
    // lower bound is not above the upper one.
    currentLookAngle.y = std::clamp(currentLookAngle.y, -clampTiltX.x, clampTiltX.y);
    currentPivotRotation = Quaternion::euler(currentLookAngle.y, 0, 0);
    pivotTransform->setLocalRotation(Quaternion::slerp(pivotTransform->localRotation(),
                                                       currentPivotRotation,
                                                       smoothCameraRotationSpeedVertical * dt));
    // Eases the yaw rate towards the input, so a turn fades out after the mouse stops: with a
    // factor of 0.25 a rate of 4 falls to 3, then 2.25. The factor is capped at 1 so that a long
    // frame cannot overshoot.
    currentCameraUpRotation =
        engine::Mathf::lerp(currentCameraUpRotation, currentLookAngle.x,
                            std::clamp(smoothCameraRotationSpeedHorizontal * dt, 0.0f, 1.0f));
    mainTransform->rotate(Vector3::up(), currentCameraUpRotation);
    // One message gives one step of roll. The flag is cleared here, so a held key has to send the
    // message again for each step.
    if (rotatingCameraToRight) {
        mainTransform->rotate(Vector3::forward(), -sidesRotationSpeed);
        rotatingCameraToRight = false;
    }
    if (rotatingCameraToLeft) {
        mainTransform->rotate(Vector3::forward(), sidesRotationSpeed);
        rotatingCameraToLeft = false;
    }
    const float speed = movementSpeed * (turboActive ? turboSpeedMultiplier : 1);
    // Uses the pivot's axes, so flying forward follows the pitch as well as the heading.
    moveInput = (pivotTransform->forward() * movementAxisValues.y +
                 pivotTransform->right() * movementAxisValues.x) *
                speed;
    // Up and down follow the world's axis however the camera is tilted, and cancel out when both
    // are asked for in one step.
    if (movingCameraUp) {
        moveInput += Vector3::up() * speed;
        movingCameraUp = false;
    }
    if (movingCameraDown) {
        moveInput -= Vector3::up() * speed;
        movingCameraDown = false;
    }
    mainTransform->setPosition(mainTransform->position() + moveInput * dt);
    if (clampCameraDistance) {
        // Keeps the camera in a sphere around the place where photo mode began: with a radius of
        // 5, an offset of length 8 is cut to 5 in the same direction.
        const Vector3 offset = mainTransform->position() - lastCameraPosition;
        if (offset.magnitude() > maxCameraRadius)
            mainTransform->setPosition(lastCameraPosition + offset.normalized() * maxCameraRadius);
    }
}

void photoModeSystem::setCameraDirection() {
    playerCamera* rig = mainPlayerCamera.get();
    if (!rig || !mainTransform || !pivotTransform) return;
    Transform& rigTransform = rig->transform();
    // Under regular gravity up is (0, 1, 0), so up times the yaw gives the Euler angles (0, yaw,
    // 0), which leaves out any roll made in photo mode.
    if (rig->isUsingRegularGravity()) {
        rigTransform.setEulerAngles(rigTransform.up() * mainTransform->eulerAngles().y);
    } else {
        // With another up direction a world yaw has no use, so the turn is measured about the
        // rig's own up and applied about that same axis.
        const float angle = Vector3::signedAngle(rigTransform.forward(), mainTransform->forward(),
                                                 rigTransform.up());
        rigTransform.rotate(rigTransform.up(), angle, engine::Space::World);
    }
    if (Transform* pivot = rig->getPivotCameraTransform()) {
        pivot->setLocalRotation(pivotTransform->localRotation());
        rig->setLookAngleValue(Vector2(0, signedPitch(pivot->localEulerAngles().x)));
    }
}

void photoModeSystem::resetCameraPosition() {
    // Two glides at once would both shrink the same local position, so an earlier one ends first.
    stopTask(resetCoroutine);
    resetCoroutine = startTask(returnTask());
}

engine::Task photoModeSystem::returnTask() {
    // Comes before the glide, so that the rig has its final heading and pitch when the camera
    // starts back.
    setCameraDirection();
    Transform* camera = mainCameraTransform.get();
    // With nowhere to return to, the mode ends at once and resetingCamera stays false.
    if (!previousMainCameraParent || !camera) {
        eventOnPhotoModeDeactive.invoke();
        co_return;
    }
    resetingCamera = true;
    camera->setParent(previousMainCameraParent.get(), true);
    const float speed = movementSpeed > 0 ? movementSpeed : 1;
    // Nominal time only: 6 units at speed 3 give 2 seconds.
    const float duration =
        Vector3::distance(camera->position(), previousMainCameraParent->position()) / speed;
    float t = 0;
    while (true) {
        // Equality of rotations is a dot product above 0.999999.
        const bool placed = camera->localPosition().sqrMagnitude() < 1e-10f &&
                            camera->localRotation() == Quaternion::identity();
        if (t >= 1 || placed) {
            resetingCamera = false;
            eventOnPhotoModeDeactive.invoke();
            co_return;
        }
        // With no distance to cover t reaches 1 at once, and this single step also sets the
        // rotation.
        t += duration > 0 ? engine::Time::unscaledDeltaTime() / duration : 1;
        const float k = std::clamp(t, 0.0f, 1.0f);
        // Shrinks what is left and not the starting distance. With a duration of 1 second and
        // steps of 0.25, the remaining share goes 0.75, 0.375, 0.09 and then exactly 0, as the
        // last factor is 0.
        camera->setLocalPosition(camera->localPosition() * (1 - k));
        camera->setLocalRotation(
            Quaternion::lerp(camera->localRotation(), Quaternion::identity(), t));
        co_await engine::nextFrame();
    }
}

const engine::MessageTable* photoModeSystem::messageTable() const {
    using self = photoModeSystem;
    // Built once, on the first call, on top of the base class's entries. Messages are matched by
    // these strings, so they must keep their exact spelling even if a method is renamed.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputEnableOrDisablePhotoMode", &self::inputEnableOrDisablePhotoMode)
            .add("inputTakePhoto", &self::inputTakePhoto)
            .add("inputToogleCameraRotation", &self::inputToogleCameraRotation)
            .add("inputSetTurboMode", &self::inputSetTurboMode)
            .add("inputMoveCameraUp", &self::inputMoveCameraUp)
            .add("inputMoveCameraDown", &self::inputMoveCameraDown)
            .add("inputRotategCameraToRight", &self::inputRotategCameraToRight)
            .add("inputRotateCameraToLeft", &self::inputRotateCameraToLeft)
            .add("takePhoto", &self::takePhoto);
    return &table;
}
