/*
 * Changes a lens's field of view through camera(), which searches on each call until it holds a
 * camera and then stops searching. Only the stepping methods obey cameraFOVChangeEnabled; a direct
 * set ignores it.
 */
#include "src/vehicles/cameras/setCameraFOVValue.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/core/utils/QRN_Utils.h"

Camera* setCameraFOVValue::camera() {
    if (!mainCameraLocated) {
        if (!mainCamera && getMainPlayerCameraOnScene) {
            if (playerCamera* rig = QRN_Utils::findMainPlayerCameraOnScene())
                mainCamera = rig->getMainCamera();
            if (!mainCamera) mainCamera = engine::Camera::main();
        }
        mainCameraLocated = static_cast<bool>(mainCamera);
    }
    return mainCamera.get();
}

void setCameraFOVValue::step(float sign) {
    if (!cameraFOVChangeEnabled) return;
    Camera* lens = camera();
    if (!lens) return;
    const float value = lens->fieldOfView + sign * changeFOVAmount;
    // The log shows the value before the clamp: at 178.8, a step up of the default 0.4 prints
    // about 179.2, while the default limits store 179.
    if (showDebugPrint) engine::Debug::log("setting FOV value to " + std::to_string(value), this);
    lens->fieldOfView = engine::Mathf::clamp(value, FOVClampValue.x, FOVClampValue.y);
}

void setCameraFOVValue::increaseFov() {
    step(1);
}

void setCameraFOVValue::decreaseFOV() {
    step(-1);
}

void setCameraFOVValue::setCameraFOV(float value) {
    if (Camera* lens = camera())
        lens->fieldOfView = engine::Mathf::clamp(value, FOVClampValue.x, FOVClampValue.y);
}
