/*
 * Flies a camera through a shot in a coroutine task and can bring it back afterwards.
 * checkMovementCoroutine starts one of two tasks, both held in `movement`: one goes from waypoint
 * to waypoint, the other follows a spline and takes speeds, waits, turning and events from the
 * waypoint records. takeWaypoint loads the current target and speeds into members, which the tasks
 * and turnCamera then read. The camera must be known first, and the call that sets it also saves
 * the place the flight back returns to. A path that runs to its end closes through finishPath;
 * stopping it early skips the end event.
 */
#include "src/camera/scripted/cameraWaypointSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/BezierSpline.h"
#include "src/core/utils/QRN_Utils.h"

// A null player, or one without the components manager, leaves the earlier camera and rig in
// place.
void cameraWaypointSystem::setCurrentPlayer(SceneObject* player) {
    auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    if (!registry) return;
    currentPlayerCamera = registry->getPlayerCamera();
    playerCamera* rig = currentPlayerCamera.get();
    if (!rig) return;
    playerCameraGameObject = &rig->sceneObject();
    pivotDirection = rig->getPivotCameraTransform();
    if (useMainCameraTransform) {
        if (Transform* holder = rig->getCameraTransform())
            setCurrentCameraTransform(&holder->sceneObject());
    } else if (Camera* camera = rig->getMainCamera()) {
        setCurrentCameraTransform(&camera->sceneObject());
    }
}

// Only the first call saves the parent and local position. A later call, perhaps while the camera
// hangs under this object during a shot, must not replace that home with a temporary place.
void cameraWaypointSystem::setCurrentCameraTransform(SceneObject* camera) {
    if (!camera) return;
    currentCameraTransform = &camera->transform();
    if (cameraCaptured) return;
    cameraCaptured = true;
    previousCameraParent = camera->transform().parent();
    previousCameraPosition = camera->transform().localPosition();
}

void cameraWaypointSystem::findPlayerOnScene() {
    if (searchPlayerOnSceneIfNotAssigned) setCurrentPlayer(QRN_Utils::findMainPlayerOnScene());
}

// A null target switches the override off, and the records' own look points count again.
void cameraWaypointSystem::setCustomTransformToLook(Transform* target) {
    customTransformToLook = target;
    customTransformToLookActive = target != nullptr;
}

void cameraWaypointSystem::setCustomGameObjectToLook(SceneObject* target) {
    setCustomTransformToLook(target ? &target->transform() : nullptr);
}

// Stops a running path before starting another, so two tasks never move the camera at once. While
// cameraWaypointEnabled is false the call does nothing, and a running path goes on.
void cameraWaypointSystem::checkMovementCoroutine(bool play) {
    if (!cameraWaypointEnabled) return;
    stopTask(movement);
    waypointInProcess = false;
    if (!play) return;
    if (!currentCameraTransform) findPlayerOnScene();
    if (!currentCameraTransform) {
        engine::Debug::log(
            "WARNING: no current camera transform has been assigned on the camera waypoint "
            "system. Make sure to use a trigger to activate the element or assign the player "
            "manually");
        return;
    }
    currentWaypointIndex = 0;
    // -1 differs from index 0, so the spline task loads waypoint 0 on its first pass, and being
    // negative it fires no event for a point left behind.
    previousWaypointIndex = -1;
    // A path that already has entries is kept; the list is copied only into an empty one.
    if (currentPath.empty())
        for (const cameraWaypointInfo& record : waypointList)
            currentPath.push_back(record.waypointTransform);
    if (currentPath.empty()) return;
    // The matching call with true stands at the end of resetCameraPositionTask, once the camera is
    // back.
    if (pausePlayerCameraEnabled && currentPlayerCamera)
        currentPlayerCamera->pauseOrPlayCamera(false);
    if (setThisTransformAsCameraParent) currentCameraTransform->setParent(&transform(), true);
    movement = startTask(useBezierCurve ? moveAlongSpline() : moveThroughWaypoints());
}

// Leaves the camera where it is: no end event and no flight back.
void cameraWaypointSystem::stopMoveThroughWayPointsCoroutine() {
    stopTask(movement);
    waypointInProcess = false;
}

// Acts only while a path is running, so calling it after the path has ended does not start another
// flight back.
void cameraWaypointSystem::stopWaypointsAndResetCameraPosition() {
    if (!waypointInProcess) return;
    stopTask(movement);
    waypointInProcess = false;
    if (resetCameraPositionOnEnd) resetCameraPosition();
}

// An index out of range changes nothing, and a record without a transform keeps the previous
// target position and rotation. A custom speed or wait counts only with its flag set: with
// movementSpeed 3 and a record value of 8, the flag decides between 3 and 8.
void cameraWaypointSystem::takeWaypoint(int index) {
    if (index < 0 || index >= static_cast<int>(waypointList.size())) return;
    cameraWaypointInfo& record = waypointList[static_cast<size_t>(index)];
    currentWaypoint = record.waypointTransform;
    currentWaitTime =
        record.useCustomWaitTimeBetweenPoint ? record.waitTimeBetweenPoints : waitTimeBetweenPoints;
    if (Transform* point = record.waypointTransform.get()) {
        targetPosition = point->position();
        targetRotation = point->rotation();
    }
    currentMovementSpeed = record.useCustomMovementSpeed ? record.movementSpeed : movementSpeed;
    currentRotationSpeed = record.useCustomRotationSpeed ? record.rotationSpeed : rotationSpeed;
}

// Later choices override earlier ones: the last direction, then the way to the current target,
// then the look point. The custom look target replaces the record's point only if the record has
// usePointToLook set. A missing look point leaves the earlier choice standing.
Vector3 cameraWaypointSystem::turningDirection(const cameraWaypointInfo& record) const {
    const Vector3 at = currentCameraTransform->position();
    Vector3 direction = targetDirection;
    if (record.rotateCameraToNextWaypoint) direction = targetPosition - at;
    if (record.usePointToLook) {
        Transform* look =
            customTransformToLookActive ? customTransformToLook.get() : record.pointToLook.get();
        if (look) direction = look->position() - at;
    }
    return direction;
}

void cameraWaypointSystem::turnCamera(const cameraWaypointInfo& record, float dt) {
    targetDirection = turningDirection(record);
    // A direction of almost no length gives no usable look rotation, so the camera keeps the one
    // it has.
    if (targetDirection.sqrMagnitude() < 1e-10f) return;
    targetRotation = Quaternion::lookRotation(targetDirection, Vector3::up());
    // Covers a share of the remaining turn each frame: 0.02 s at speed 5 gives 0.1 of it, so the
    // turn slows as it nears the target.
    currentCameraTransform->setRotation(Quaternion::lerp(
        currentCameraTransform->rotation(), targetRotation, dt * currentRotationSpeed));
}

// The flight back runs as its own task, so it goes on after the path task ends, and
// waypointInProcess is already false while it does.
void cameraWaypointSystem::finishPath() {
    if (useEventOnEnd) eventOnEnd.invoke();
    if (resetCameraPositionOnEnd) resetCameraPosition();
    waypointInProcess = false;
}

// currentPath sets the number of rounds, while settings and targets come from waypointList. Rounds
// beyond the end of the list use a default record and keep the last target.
engine::Task cameraWaypointSystem::moveThroughWaypoints() {
    waypointInProcess = true;
    for (size_t n = 0; n < currentPath.size(); ++n) {
        Transform* camera = currentCameraTransform.get();
        if (!camera) co_return;
        takeWaypoint(currentWaypointIndex);
        // Taken as a copy because the list may change during the waits below, which would leave a
        // reference dangling.
        const cameraWaypointInfo record =
            currentWaypointIndex < static_cast<int>(waypointList.size())
                ? waypointList[static_cast<size_t>(currentWaypointIndex)]
                : cameraWaypointInfo{};
        if (currentWaitTime > 0) co_await engine::waitForSeconds(currentWaitTime);
        if (record.smoothTransitionToNextPoint) {
            while (true) {
                const float dt = engine::Time::deltaTime();
                // moveTowards does not pass its target: at speed 3 and 0.02 s the camera moves
                // 0.06, or less on the last step.
                camera->setPosition(Vector3::moveTowards(camera->position(), targetPosition,
                                                         currentMovementSpeed * dt));
                turnCamera(record, dt);
                const bool placed = Vector3::distance(camera->position(), targetPosition) < 0.01f;
                // Without checkRotationIsReached the position alone ends the loop, and the next
                // point may begin with the turn unfinished.
                const bool turned = !record.checkRotationIsReached ||
                                    Quaternion::angle(camera->rotation(), targetRotation) < 1;
                if (placed && turned) break;
                co_await engine::nextFrame();
            }
        } else {
            // The position is set first because turningDirection measures from where the camera
            // stands now.
            camera->setPosition(targetPosition);
            const Vector3 direction = turningDirection(record);
            targetDirection = direction;
            if (record.rotateCameraToNextWaypoint || record.usePointToLook) {
                if (direction.sqrMagnitude() >= 1e-10f)
                    camera->setRotation(Quaternion::lookRotation(direction, Vector3::up()));
            } else if (currentWaypoint) {
                // With neither turning option set, the camera takes the waypoint's own rotation.
                camera->setRotation(currentWaypoint->rotation());
            }
            if (record.timeOnFixedPosition > 0)
                co_await engine::waitForSeconds(record.timeOnFixedPosition);
        }
        if (currentWaypointIndex < static_cast<int>(waypointList.size())) {
            // Looked up again in the live list, with the bounds check, since the waits may have
            // let it change. For a point reached by a jump, the event comes after the hold time.
            cameraWaypointInfo& reached = waypointList[static_cast<size_t>(currentWaypointIndex)];
            if (reached.useEventOnPointReached) reached.eventOnPointReached.invoke();
        }
        ++currentWaypointIndex;
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    finishPath();
}

// The curve decides the position, and the index it reports for the progress picks the waypoint
// record in use.
engine::Task cameraWaypointSystem::moveAlongSpline() {
    waypointInProcess = true;
    BezierSpline* curve = spline.get();
    Transform* camera = currentCameraTransform.get();
    // Ends without finishPath, so neither the end event nor the flight back happens.
    if (!curve || !camera) {
        waypointInProcess = false;
        co_return;
    }
    // Unless snapping is wanted, the curve begins at the camera's present position, which avoids a
    // jump on the first frame.
    if (!snapCameraToFirstSplinePoint) curve->setInitialSplinePoint(camera->position());
    float progress = 0;
    while (true) {
        if (currentWaypointIndex != previousWaypointIndex &&
            currentWaypointIndex < static_cast<int>(waypointList.size())) {
            // A waypoint's event fires when the index moves on to another one, not when the point
            // is first taken.
            if (previousWaypointIndex >= 0 &&
                previousWaypointIndex < static_cast<int>(waypointList.size())) {
                cameraWaypointInfo& previous =
                    waypointList[static_cast<size_t>(previousWaypointIndex)];
                if (previous.useEventOnPointReached) previous.eventOnPointReached.invoke();
            }
            previousWaypointIndex = currentWaypointIndex;
            takeWaypoint(currentWaypointIndex);
            if (currentWaitTime > 0) co_await engine::waitForSeconds(currentWaitTime);
        }
        // Uses the progress of the previous pass; a new index is handled at the top of the next
        // one.
        currentWaypointIndex = curve->getPointIndex(progress);
        if (useExternalProgress) {
            if (externalProgress)
                progress = externalProgress();
            else
                engine::Debug::log(
                    "useExternalProgress is set but no externalProgress func is assigned");
        } else {
            // Here the speed stretches the duration: bezierDuration 10 with speed 2 takes 20
            // seconds. Zero or less counts as 1, which also avoids dividing by zero.
            const float speed = currentMovementSpeed > 0 ? currentMovementSpeed : 1;
            progress += engine::Time::deltaTime() / (bezierDuration * speed);
        }
        camera->setPosition(curve->GetPoint(progress));
        // Keeps the index within the list: with 3 records it stays in 0 to 2. The inner max keeps
        // the upper bound from falling to -1 on an empty list, as std::clamp needs a lower bound
        // no greater than the upper.
        const int recordIndex = std::clamp(previousWaypointIndex, 0,
                                           std::max(0, static_cast<int>(waypointList.size()) - 1));
        if (!waypointList.empty())
            turnCamera(waypointList[static_cast<size_t>(recordIndex)], engine::Time::deltaTime());
        // Progress of exactly 1 does not end the shot, so an external source that stops at 1 holds
        // the camera at the end of the curve.
        if (progress > 1) {
            co_await engine::nextFrame();
            finishPath();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// Stops an earlier flight back first, so that two do not pull at the same camera.
void cameraWaypointSystem::resetCameraPosition() {
    stopTask(resetCameraPositionCoroutine);
    resetCameraPositionCoroutine = startTask(resetCameraPositionTask());
}

engine::Task cameraWaypointSystem::resetCameraPositionTask() {
    Transform* camera = currentCameraTransform.get();
    if (!camera) co_return;
    if (playerCamera* rig = currentPlayerCamera.get()) {
        // Lines the rig up with this object and hands it the pivot's pitch as its look angle,
        // before the camera returns to it.
        rig->transform().setRotation(transform().rotation());
        float pitch = pivotDirection ? pivotDirection->localRotation().eulerAngles().x : 0;
        // Turns 0 to 360 into a signed angle: 350 becomes -10.
        if (pitch > 180) pitch -= 360;
        rig->setLookAngleValue(Vector2(0, pitch));
    }
    // The old parent must be back before the loop, because the saved position is local to it.
    if (setThisTransformAsCameraParent) camera->setParent(previousCameraParent.get(), true);
    const Vector3 parentAt =
        previousCameraParent ? previousCameraParent->position() : Vector3::zero();
    const float speed = resetCameraPositionSpeed > 0 ? resetCameraPositionSpeed : 1;
    // From 10 units away at speed 5 the flight is timed at 2 seconds. Without a parent the
    // distance is measured to the world origin.
    const float duration = Vector3::distance(camera->position(), parentAt) / speed;
    float t = 0, elapsed = 0;
    while (true) {
        const float dt = engine::Time::deltaTime();
        // A zero duration finishes at once instead of dividing by zero.
        t += duration > 0 ? dt / duration : 1;
        elapsed += dt;
        const float k = std::clamp(t, 0.0f, 1.0f);
        // Blends from the current place, not the starting one, with a growing factor: after k of
        // 0.1 and 0.2, 0.72 of the way is left. The camera therefore gets home sooner than an even
        // glide would, and exactly at k = 1.
        camera->setLocalPosition(Vector3::lerp(camera->localPosition(), previousCameraPosition, k));
        camera->setLocalRotation(
            Quaternion::lerp(camera->localRotation(), Quaternion::identity(), k));
        // Both rotation and position must have arrived; the time limit of one second over the
        // planned duration ends the loop in any case.
        if ((Quaternion::angle(camera->localRotation(), Quaternion::identity()) < 0.01f &&
             Vector3::distance(camera->localPosition(), previousCameraPosition) < 0.001f) ||
            elapsed > duration + 1)
            break;
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    if (pausePlayerCameraEnabled)
        if (playerCamera* rig = currentPlayerCamera.get()) rig->pauseOrPlayCamera(true);
}

// Maps message names to methods so they can be called by string; a changed string breaks whoever
// sends the old one.
const engine::MessageTable* cameraWaypointSystem::messageTable() const {
    using self = cameraWaypointSystem;
    // Built once on the first call and shared by all instances. It starts from the base class's
    // table, so the messages of Behaviour stay available.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentPlayer", &self::setCurrentPlayer)
            .add("checkMovementCoroutine", &self::checkMovementCoroutine)
            .add("stopMoveThroughWayPointsCoroutine", &self::stopMoveThroughWayPointsCoroutine)
            .add("stopWaypointsAndResetCameraPosition", &self::stopWaypointsAndResetCameraPosition)
            .add("resetCameraPosition", &self::resetCameraPosition)
            .add("setCameraWaypointEnabledState", &self::setCameraWaypointEnabledState)
            .add("setCustomGameObjectToLook", &self::setCustomGameObjectToLook);
    return &table;
}
