/*
 * Changes the camera's parent and then brings its local position and rotation to zero, so the same
 * glide serves the way into the holder and the way back. setCurrentPlayer finds the camera through
 * the player's components; without a camera moveCamera only notes the requested state and the
 * holder. A set cameraParentTransform means that the camera is away from its own parent. Smooth
 * moves run as one task, held in cameraState, so a new one replaces the last.
 */
#include "src/camera/scripted/simpleMoveCameraToPosition.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"

void simpleMoveCameraToPosition::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    // Each failed lookup returns early and leaves the later references as they were; a null player
    // thus clears currentPlayer but keeps the camera found before.
    if (!player) return;
    mainPlayerComponentsManager = player->getComponent<playerComponentsManager>();
    if (!mainPlayerComponentsManager) return;
    playerCameraManager = mainPlayerComponentsManager->getPlayerCamera();
    if (playerCamera* rig = playerCameraManager.get()) mainCamera = rig->getMainCamera();
}

void simpleMoveCameraToPosition::moveCamera(bool state) {
    moveCameraActive = state;
    if (!cameraPosition) cameraPosition = &sceneObject();
    Camera* camera = mainCamera.get();
    if (!camera) return;
    Transform& view = camera->transform();
    if (cameraMovementActive) {
        // Only the first call stores the parent. A second one while the camera is away would store
        // the holder itself and lose the way back.
        if (state && !cameraParentTransform) {
            cameraParentTransform = view.parent();
            view.setParent(&cameraPosition->transform(), true);
        } else if (!state && cameraParentTransform) {
            view.setParent(cameraParentTransform.get(), true);
            cameraParentTransform = nullptr;
        }
    }
    if (!cameraMovementActive) return;
    // The parent is already the goal in either direction, so zeroing the local placement finishes
    // the move.
    if (!smoothCameraMovement) {
        view.setLocalRotation(Quaternion::identity());
        view.setLocalPosition(Vector3::zero());
        return;
    }
    // A running glide still aims at the same local zero but started under another parent, so it
    // must end before the new one begins.
    stopTask(cameraState);
    cameraState = startTask(useFixedLerpMovement ? fixedTimeMove() : speedMove());
}

void simpleMoveCameraToPosition::stopMovement() {
    stopTask(cameraState);
    // A stopped task never reaches its own last line, so the flag is cleared here. The camera
    // stays where it is, under its current parent.
    movingCamera = false;
}

engine::Task simpleMoveCameraToPosition::fixedTimeMove() {
    movingCamera = true;
    Transform& view = mainCamera->transform();
    // Blends from the fixed start, which gives an even speed, unlike speedMove.
    const Vector3 fromPosition = view.localPosition();
    const Quaternion fromRotation = view.localRotation();
    float f = 0;
    while (f < 1) {
        // At a rate of 2 and frames of 0.02 seconds f grows by 0.04, so the move takes 25 steps.
        // The rate must be above zero for f to reach 1.
        f += engine::Time::deltaTime() * fixedLerpMovementSpeed;
        view.setLocalRotation(Quaternion::lerp(fromRotation, Quaternion::identity(), f));
        // The last f may pass 1, for example 1.03; the clamp makes the camera land exactly on
        // zero.
        view.setLocalPosition(
            Vector3::lerp(fromPosition, Vector3::zero(), std::clamp(f, 0.0f, 1.0f)));
        co_await engine::nextFrame();
    }
    movingCamera = false;
}

engine::Task simpleMoveCameraToPosition::speedMove() {
    movingCamera = true;
    Transform& view = mainCamera->transform();
    const bool firstPerson = playerCameraManager && playerCameraManager->isFirstPersonActive();
    const float speed =
        firstPerson ? cameraMovementSpeedFirstPerson : cameraMovementSpeedThirdPerson;
    // Nominal time from the distance; a speed of zero or less counts as 1 to keep the division
    // valid.
    const float duration =
        Vector3::distance(view.localPosition(), Vector3::zero()) / (speed > 0 ? speed : 1);
    float t = 0, elapsed = 0;
    while (true) {
        const float dt = engine::Time::deltaTime();
        t += duration > 0 ? dt / duration : 1;
        elapsed += dt;
        const float k = std::clamp(t, 0.0f, 1.0f);
        // Starts from the current place each frame with a growing k, so the move covers a share of
        // what is left and usually ends before the nominal time.
        view.setLocalPosition(Vector3::lerp(view.localPosition(), Vector3::zero(), k));
        view.setLocalRotation(Quaternion::lerp(view.localRotation(), Quaternion::identity(), k));
        // Close enough is under 0.2 degrees and 0.01 units. The time limit ends the loop one
        // second after the nominal time even if that is not met.
        if ((Quaternion::angle(view.localRotation(), Quaternion::identity()) < 0.2f &&
             view.localPosition().magnitude() < 0.01f) ||
            elapsed > duration + 1)
            break;
        co_await engine::nextFrame();
    }
    movingCamera = false;
}

const engine::MessageTable* simpleMoveCameraToPosition::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentPlayer", &simpleMoveCameraToPosition::setCurrentPlayer)
            .add("moveCamera", &simpleMoveCameraToPosition::moveCamera)
            .add("stopMovement", &simpleMoveCameraToPosition::stopMovement);
    return &table;
}
