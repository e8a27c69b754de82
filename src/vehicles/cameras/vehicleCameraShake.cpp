/*
 * Rotates a camera transform by sine waves of the game time while one entry of bobStatesList is
 * current, and eases it back to identity afterwards. startShake marks the entry and starts the
 * stepping task, which looks the entry up again on each physics step. setExternalShakeState writes
 * a record into a reserved entry and starts a timer that ends in stopShake. Nothing turns until
 * getCurrentCameraTransform has supplied a transform, and the ease back needs vehicleActive to be
 * true.
 */
#include "src/vehicles/cameras/vehicleCameraShake.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

using engine::Time;

vehicleCameraShake::bobStates* vehicleCameraShake::current() {
    for (bobStates& state : bobStatesList)
        if (state.isCurrentState) return &state;
    return nullptr;
}

void vehicleCameraShake::startShake(const std::string& name) {
    // Asking again for the shake that is already playing must not restart its task.
    if (!currentBobStateName.empty() && currentBobStateName == name) return;
    bool found = false;
    for (bobStates& state : bobStatesList) {
        // With duplicate names only the first entry becomes current, and all others are cleared.
        state.isCurrentState = !found && state.Name == name;
        if (state.isCurrentState) {
            found = true;
            playerBobState = state;
            currentBobStateName = state.Name;
        }
    }
    shakingActive = true;
    stopUpdateCoroutine();
    stepTask_ = startTask(stepShake());
}

engine::Task vehicleCameraShake::stepShake() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        Transform* lens = mainCamera.get();
        bobStates* state = current();
        if (!lens || !headBobEnabled || !shakingActive || !state || !state->stateEnabled) continue;
        const float t = Time::time();
        // Sine on x and z, cosine on y: a roll that leads the pitch.
        const Vector3 target(state->eulAmount.x * std::sin(t * state->eulSpeed.x),
                             state->eulAmount.y * std::cos(t * state->eulSpeed.y),
                             state->eulAmount.z * std::sin(t * state->eulSpeed.z));
        // The share of the gap closed per step: 0.02 s times a smoothness of 10 gives 0.2.
        const float k = engine::Mathf::clamp01(Time::fixedDeltaTime() * state->eulSmooth);
        lens->setLocalRotation(
            Quaternion::slerp(lens->localRotation(), Quaternion::euler(target), k));
    }
}

void vehicleCameraShake::stopShake() {
    shakingActive = false;
    if (mainCamera && sceneObject().activeInHierarchy()) {
        stopTask(resetTask_);
        resetTask_ = startTask(returnToRest());
    }
    currentBobStateName = "";
    for (bobStates& state : bobStatesList) state.isCurrentState = false;
    stopUpdateCoroutine();
}

engine::Task vehicleCameraShake::returnToRest() {
    // With no active vehicle the transform is left to whoever uses it next.
    if (!vehicleActive) co_return;
    Transform* lens = mainCamera.get();
    if (!lens) co_return;
    const Quaternion from = lens->localRotation();
    float i = 0;
    while (i < 1) {
        co_await engine::nextFrame();
        lens = mainCamera.get();
        if (!lens) co_return;
        // Capped at 1, so the last step lands exactly on identity.
        i = std::min(1.0f, i + Time::deltaTime() * ResetSpeed);
        lens->setLocalRotation(Quaternion::slerp(from, Quaternion::identity(), i));
    }
}

void vehicleCameraShake::setExternalShakeState(const externalShakeInfo& shake) {
    startShake(externalForceStateName);
    // Written after startShake, which copied the entry's previous values into playerBobState.
    for (bobStates& state : bobStatesList)
        if (state.Name == externalForceStateName) {
            state.eulAmount = shake.shakeRotation;
            state.eulSmooth = shake.shakeRotationSmooth;
            state.eulSpeed = shake.shakeRotationSpeed;
            playerBobState = state;
        }
    externalShakeDuration = shake.shakeDuration;
    externalShake = true;
    // Without this, an earlier hit's timer would cut the new shake short.
    stopTask(durationTask_);
    durationTask_ = startTask(shakeDuration(externalShakeDuration));
}

engine::Task vehicleCameraShake::shakeDuration(float seconds) {
    co_await engine::waitForSeconds(seconds);
    externalShake = false;
    stopShake();
}

void vehicleCameraShake::getCurrentCameraTransform(Transform* cameraTransform) {
    mainCamera = cameraTransform;
    mainCameraAssigned = cameraTransform != nullptr;
}

void vehicleCameraShake::stopUpdateCoroutine() {
    stopTask(stepTask_);
}
