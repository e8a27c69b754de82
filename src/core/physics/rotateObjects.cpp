/*
 * Spins mainTransform about its own axes on each fixed step, while resetTask separately blends the
 * component's own transform back to identity. Switching the spin on or off goes through
 * stopRotation and so also cancels a running reset.
 */
#include "src/core/physics/rotateObjects.h"

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"

void rotateObjects::start() {
    if (!mainTransform) mainTransform = &transform();
}

void rotateObjects::fixedUpdate() {
    if (rotationEnabled && mainTransform)
        mainTransform->rotate(direccion * (speed * Time::deltaTime()), engine::Space::Self);
}

void rotateObjects::enableOrDisableRotation() {
    setRotationEnabledState(!rotationEnabled);
}

void rotateObjects::setRotationEnabledState(bool state) {
    stopRotation();
    rotationEnabled = state;
}

void rotateObjects::setRandomDirectionToCurrent() {
    if (engine::Random::coin()) direccion = direccion * -1.0f;
}

void rotateObjects::resetRotation() {
    // A second request starts the blend afresh with its weight at 0, instead of running two at
    // once.
    stopRotation();
    rotationCoroutine = startTask(resetTask());
}

engine::Task rotateObjects::resetTask() {
    Transform& own = transform();
    float t = 0;
    // A dot product near 1 means the orientations coincide, so a transform already at identity is
    // left untouched.
    while (Quaternion::dot(own.localRotation(), Quaternion::identity()) <= Quaternion::kEqualDot) {
        t += Time::deltaTime() / resetRotationSpeed;
        own.setLocalRotation(
            Quaternion::lerp(own.localRotation(), Quaternion::identity(), Mathf::clamp01(t)));
        co_await engine::nextFrame();
    }
}
