// The camera lookups the rider's getting-on, getting-off and camera hand-over share.
#pragma once

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace ikDrivingCameras {

// A passenger's player camera: its record's, else its controller's; none without either.
inline playerCamera* cameraOf(const IKDrivingSystem::passengerComponents& record) {
    if (playerCamera* c = record.playerCameraManager.get()) return c;
    if (playerController* motor = record.playerControllerManager.get())
        return motor->playerCameraManager.get();
    return nullptr;
}

// The transform of that camera's main lens, or none.
inline engine::Transform* mainCameraOf(playerCamera* camera) {
    engine::Camera* lens = camera ? camera->getMainCamera() : nullptr;
    return lens ? &lens->transform() : nullptr;
}

}  // namespace ikDrivingCameras
