// The camera operations the character motor calls: the crouch view, the run field of view and
// the camera shake state.
#include <algorithm>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"

void playerCamera::crouch(bool isCrouching) {
    crouching = isCrouching;
}

// Eases the main camera's field of view toward the run value (true) or the initial one (false)
// at `fovChangeSpeed` degrees per second of game time, landing exactly on the target.
void playerCamera::changeCameraFov(bool state) {
    if (fovChangesPaused) return;
    Camera* camera = getMainCamera();
    if (!camera) return;
    const float target = state ? maxFovValue : initialFovValue;
    stopTask(fovChangeCoroutine);
    fovChangeCoroutine = startTask([](playerCamera* self, float target) -> engine::Task {
        while (Camera* c = self->getMainCamera()) {
            const float step = self->fovChangeSpeed * engine::Time::deltaTime();
            const float fov = c->fieldOfView;
            c->fieldOfView =
                fov < target ? std::min(target, fov + step) : std::max(target, fov - step);
            if (c->fieldOfView == target) break;
            co_await engine::nextFrame();
        }
    }(this, target));
}

void playerCamera::setShakeCameraState(bool state, const std::string& stateName) {
    shakeCameraActive = state;
    currentShakeStateName = stateName;
}

void playerCamera::stopShakeCamera() {
    shakeCameraActive = false;
    currentShakeStateName.clear();
}
