// The aiming half of the vehicle weapons: where the driver aims (along the vehicle camera, or
// along the no-input aim transform when the camera does not turn with the look), the turning
// base within its pitch and yaw windows, the firing ray kept ready for the shot, the base's
// return to rest, and the cursor's shown or hidden state.
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/weapons/vehicleLaser.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace {
// Inside [0, low] or [high, 360]: the window of Euler angles the base accepts.
bool insideWindow(float angle, float low, float high) {
    return (angle >= 0 && angle <= low) || (angle >= high && angle <= 360);
}
}  // namespace

void vehicleWeaponSystem::getCameraInfo(Transform* camera, bool useRotationInput) {
    vehicleCameraTransform = camera;
    mainCameraTransform = camera;
    currentCameraUseRotationInput = useRotationInput;
    getWeaponCursorElements();
}

// The HUD's vehicle cursor is bound through the driver's HUD; without a bound HUD cursor there is
// nothing to refresh or re-centre.
void vehicleWeaponSystem::getWeaponCursorElements() {
    playerHUDManager* hud = vehicleHUDInfoManager.get();
    SceneObject* cursor = hud ? hud->getVehicleCursor() : nullptr;
    if (!cursor) return;
    if (!weaponCursor) {
        weaponCursor = dynamic_cast<engine::RectTransform*>(&cursor->transform());
        weaponCursorImage = cursor->getComponent<engine::RawImage>();
        currentHUDElements = hud->getHudElements();
    }
    resetWeaponCursorPosition();
    if (const engine::RectTransform* rect = weaponCursor.get()) {
        currentLockedCameraCursorSize = rect->sizeDelta;
        horizontaLimit = static_cast<float>(engine::Screen::width()) - rect->sizeDelta.x;
        verticalLimit = static_cast<float>(engine::Screen::height()) - rect->sizeDelta.y;
    }
}

void vehicleWeaponSystem::resetWeaponCursorPosition() {
    if (engine::RectTransform* rect = weaponCursor.get()) rect->anchoredPosition = Vector2();
}

// The current weapon's own reticle on the cursor; once one was used, a weapon without one gets
// the HUD's default image, tint and size back.
void vehicleWeaponSystem::checkCurrentWeaponCustomReticle() {
    engine::RawImage* image = weaponCursorImage.get();
    const vehicleWeapons* w = getCurrentWeapon();
    if (!image || !w) return;
    engine::RectTransform* rect = weaponCursor.get();
    if (w->useCustomReticle) {
        image->texture = w->customReticle.get();
        if (w->useCustomReticleColor) image->color = w->customReticleColor;
        if (w->useCustomReticleSize && rect) rect->sizeDelta = w->customReticleSize;
        usingCustomReticle = true;
    } else if (usingCustomReticle) {
        image->texture = currentHUDElements.defaultVehicleCursor.get();
        image->color = currentHUDElements.defaultVehicleCursorColor;
        if (rect) rect->sizeDelta = currentHUDElements.defaultVehicleCursorSize;
    }
}

// `weaponCursorDisabled` is the cursor's hidden state as the weapons last set it: switching the
// weapons on sets it to `hasBaseRotation`, so the next frame's check shows or hides the cursor.
void vehicleWeaponSystem::setWeaponCursorShown(bool state) {
    weaponCursorDisabled = !state;
    engine::RectTransform* rect = weaponCursor.get();
    if (!rect) return;
    SceneObject& cursor = rect->sceneObject();
    if (cursor.activeSelf() != state) cursor.setActive(state);
}

void vehicleWeaponSystem::checkIfEnableWeaponCursor() {
    const vehicleWeapons* w = getCurrentWeapon();
    if (!w || !w->disableWeaponCursorWhileNotShooting) return;
    if (weaponCursorDisabled) setWeaponCursorShown(true);
    lastTimeFired = Time::time();
}

void vehicleWeaponSystem::checkIfDisableWeaponCursor() {
    const vehicleWeapons* w = getCurrentWeapon();
    if (!w) return;
    if (w->disableWeaponCursorWhileNotShooting && (playerMovingOn3dWorld || !hasBaseRotation)) {
        if (!weaponCursorDisabled && Time::time() > lastTimeFired + w->delayToDisableWeaponCursor)
            setWeaponCursorShown(false);
        return;
    }
    if (!hasBaseRotation) {
        if (!weaponCursorDisabled) setWeaponCursorShown(false);
        return;
    }
    if (weaponCursorDisabled) setWeaponCursorShown(true);
}

void vehicleWeaponSystem::aimStep() {
    if (!hasBaseRotation) return;
    playerCamera* rig = playerCameraManager.get();
    playerCameraIsLocked = rig && !rig->isCameraTypeFree();
    if (const vehicleCameraController* camera = vehicleCameraManager.get())
        playerMovingOn3dWorld = camera->playerMovingOn3dWorld;

    if (!playerCameraIsLocked && currentCameraUseRotationInput) {
        currentWeaponDirection = vehicleCameraTransform;
        if (const Transform* camera = vehicleCameraTransform.get())
            currentMainCameraPosition = camera->position();
        if (usingCameraWithNoInput) {
            resetWeaponCursorPosition();
            usingCameraWithNoInput = false;
        }
    } else {
        usingCameraWithNoInput = true;
        currentWeaponDirection = noInputWeaponDirection;
        if (playerCameraIsLocked && rig) {
            Transform* locked = rig->getLockedCameraTransform();
            vehicleCameraTransform = locked;
            mainCameraTransform = locked;
            currentCameraUseRotationInput = false;
        }
        // The cursor-driven aim needs the HUD's cursor: without one the aim keeps its values.
        steerCursorAim();
    }

    // Base targets from the aim, limited by the windows.
    Transform* look = weaponLookDirection.get();
    const Transform* aim = currentWeaponDirection.get();
    if (!look || !aim) return;
    look->setRotation(Quaternion::lookRotation(aim->forward(), Vector3::up()));
    const Vector3 local = look->localEulerAngles();
    if (insideWindow(local.x, minimumX, maximumX)) {
        rotationX = local.x;
        aimingCorrectly = true;
    } else {
        aimingCorrectly = false;
    }
    if (insideWindow(local.y, minimumY, maximumY)) rotationY = local.y;
    baseXTargetRotation = Vector3(0, rotationY, 0);
    baseYTargetRotation = Vector3(rotationX, 0, 0);
}

void vehicleWeaponSystem::firingDirectionStep() {
    if (const Transform* camera = mainCameraTransform.get())
        projectileDirectionToLook = camera->forward();
    if (!currentCameraUseRotationInput && weaponLookDirection) {
        projectileDirectionToLook = currentMainCameraPosition - weaponLookDirection->position();
        if (!playerMovingOn3dWorld)
            projectileDirectionToLook = projectileDirectionToLook.normalized();
    }
}

void vehicleWeaponSystem::baseTurnStep(float dt) {
    if (SceneObject* yaw = baseY.get())
        yaw->transform().setLocalRotation(Quaternion::lerp(yaw->transform().localRotation(),
                                                           Quaternion::euler(baseXTargetRotation),
                                                           dt * baseYRotationSpeed));
    if (SceneObject* pitch = baseX.get())
        pitch->transform().setLocalRotation(Quaternion::lerp(pitch->transform().localRotation(),
                                                             Quaternion::euler(baseYTargetRotation),
                                                             dt * baseXRotationSpeed));
}

void vehicleWeaponSystem::rotateWeapon() {
    // Not stopped by the weapons switching on again: each switch-off returns the base once.
    restCoroutine_ = startTask(returnToRestTask());
}

engine::Task vehicleWeaponSystem::returnToRestTask() {
    const Quaternion pitchFrom =
        baseX ? baseX->transform().localRotation() : Quaternion::identity();
    const Quaternion yawFrom = baseY ? baseY->transform().localRotation() : Quaternion::identity();
    float t = 0;
    while (t < 1) {
        t += Time::deltaTime() * 3;
        if (SceneObject* pitch = baseX.get())
            pitch->transform().setLocalRotation(
                Quaternion::slerp(pitchFrom, Quaternion::identity(), t));
        if (SceneObject* yaw = baseY.get())
            yaw->transform().setLocalRotation(
                Quaternion::slerp(yawFrom, Quaternion::identity(), t));
        if (t < 1) co_await engine::nextFrame();
    }
}
