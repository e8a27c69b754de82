// The combat camera: named viewpoints the player's camera moves under while a combat runs, and
// the state that sends it home to its rig.
#include <algorithm>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"

// The pointer leads into the list itself, so it must not be kept across a change of the list. Null
// means no state was chosen yet or the list has shrunk below the index.
const turnBasedCombatSystem::turnBasedCombatCameraInfo*
turnBasedCombatSystem::getCurrentCameraInfo() const {
    if (currentTurnBasedCombatCameraInfo < 0 ||
        currentTurnBasedCombatCameraInfo >= static_cast<int>(turnBasedCombatCameraInfoList.size()))
        return nullptr;
    return &turnBasedCombatCameraInfoList[currentTurnBasedCombatCameraInfo];
}

// An exact name wins over the size fallback. The fallback takes the first fit, not the tightest:
// for a team of 3, limits 0, 2, 4 give the third entry, but limits 6, 4 give the 6, so entries
// should go from small to large. With no match, the current state and any running move stay as
// they are.
void turnBasedCombatSystem::setCameraState(const std::string& cameraStateName) {
    int index = -1;
    const int count = static_cast<int>(turnBasedCombatCameraInfoList.size());
    for (int i = 0; i < count && index < 0; ++i)
        if (turnBasedCombatCameraInfoList[i].Name == cameraStateName) index = i;
    // Fallback by size: the first state that serves a larger team of this size.
    for (int i = 0; i < count && index < 0; ++i) {
        const int limit = turnBasedCombatCameraInfoList[i].minTeamAmountToCheck;
        if (limit != 0 && limit >= minTeamAmountToCheck) index = i;
    }
    if (index < 0) return;
    currentTurnBasedCombatCameraInfo = index;
    const turnBasedCombatCameraInfo& info = turnBasedCombatCameraInfoList[index];
    // The target is the parent's own pose: once the camera hangs under the pivot or the rig, local
    // zero and identity mean exactly there.
    mainCameraTargetPosition = Vector3::zero();
    mainCameraTargetRotation = Quaternion::identity();
    Camera* camera = mainCamera.get();
    if (!camera) return;
    Transform& cameraTransform = camera->transform();
    if (info.setCameraBackToPlayer) {
        if (Transform* home = cameraParentTransform.get()) {
            cameraTransform.setParent(home);
            // Forgotten on return, so that the next combat remembers the parent the camera has
            // then.
            cameraParentTransform = nullptr;
        }
    } else {
        // The rig stays remembered when moving from one combat pivot to another.
        if (!cameraParentTransform) cameraParentTransform = cameraTransform.parent();
        cameraTransform.setParent(info.cameraPosition.get());
    }
    if (!info.smoothCameraMovement) {
        stopMovement();
        cameraTransform.setLocalPositionAndRotation(mainCameraTargetPosition,
                                                    mainCameraTargetRotation);
        return;
    }
    // A move still running would write the camera pose in the same frames as the new one.
    stopMovement();
    cameraState = startTask(adjustCamera());
}

void turnBasedCombatSystem::stopMovement() {
    stopTask(cameraState);
}

engine::Task turnBasedCombatSystem::adjustCamera() {
    const turnBasedCombatCameraInfo* info = getCurrentCameraInfo();
    if (!info || !mainCamera) co_return;
    // Copied before the first wait, so the task does not hold a pointer into the list across
    // frames.
    const bool fixedMove = info->useFixedLerpMovement;
    const float fixedSpeed = info->fixedLerpMovementSpeed;
    const float regularSpeed = info->regularMovementSpeed;
    if (fixedMove) {
        Transform* t = &mainCamera->transform();
        const Vector3 startPosition = t->localPosition();
        const Quaternion startRotation = t->localRotation();
        float progress = 0;
        while (progress < 1) {
            // The speed is progress per second, so 2 takes half a second at any distance. Progress
            // grows before the write, so the last step lands exactly on the target.
            progress += Time::deltaTime() * fixedSpeed;
            const float f = std::clamp(progress, 0.0f, 1.0f);
            if (!mainCamera) co_return;
            mainCamera->transform().setLocalPositionAndRotation(
                Vector3::lerp(startPosition, mainCameraTargetPosition, f),
                Quaternion::lerp(startRotation, mainCameraTargetRotation, f));
            co_await engine::nextFrame();
        }
        co_return;
    }
    const float distance =
        Vector3::distance(mainCamera->transform().localPosition(), mainCameraTargetPosition);
    // A speed of 0 gives duration 0, which makes t jump to 1 and places the camera in a single
    // step.
    const float duration = regularSpeed > 0 ? distance / regularSpeed : 0;
    float t = 0;
    float timer = 0;
    for (;;) {
        if (!mainCamera) co_return;
        Transform& ct = mainCamera->transform();
        if (Quaternion::angle(ct.localRotation(), mainCameraTargetRotation) < 0.2f &&
            Vector3::distance(ct.localPosition(), mainCameraTargetPosition) < 0.01f)
            break;
        // Ends the move one second past its planned duration even if the pose never comes within
        // the tolerances.
        if (timer > duration + 1) break;
        const float dt = Time::deltaTime();
        t += duration > 0 ? dt / duration : 1;
        timer += dt;
        const float f = std::clamp(t, 0.0f, 1.0f);
        // Blends from the current pose with a growing factor, so the move closes in faster than
        // the plain duration suggests. For 2 units at speed 2 and frames of 0.1 s, the distance
        // left goes 1.8, 1.44, 1.008.
        ct.setLocalPositionAndRotation(
            Vector3::lerp(ct.localPosition(), mainCameraTargetPosition, f),
            Quaternion::lerp(ct.localRotation(), mainCameraTargetRotation, f));
        co_await engine::nextFrame();
    }
}
