/*
 * Lets a character drag an object along in front of it. setCurrentPlayer has to come before
 * grabObject, which starts two tasks: a glide that brings the object into place and picks its
 * quarter turn, and a loop that calls dragObject on each physics step. adjustingObjectPosition
 * holds the loop back until the glide is done, and extraAngle passes the chosen turn on to it.
 * dropObject stops both.
 */
#include "src/combat/special/dragObjectSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/input/playerInputManager.h"

// Transform and input are replaced together, and a null player clears both, after which neither
// the glide nor dragObject moves anything.
void dragObjectSystem::setCurrentPlayer(SceneObject* player) {
    currentPlayerTransform = player ? &player->transform() : nullptr;
    playerInput = player ? player->getComponent<playerInputManager>() : nullptr;
}

void dragObjectSystem::grabObject() {
    // Must be set before the glide starts, since the glide ends at once without a transform to
    // move.
    if (!mainTransform) mainTransform = &transform();
    translateObjectToGrabPosition();
    objectGrabbed = true;
    stopUpdateCoroutine();
    updateTask = startTask(updateCoroutine());
}

void dragObjectSystem::dropObject() {
    objectGrabbed = false;
    if (adjustingObjectPosition) {
        stopTranslateObjectToGrabPosition();
        // A stopped glide never reaches its own reset, so the flag is cleared here.
        adjustingObjectPosition = false;
    }
    stopUpdateCoroutine();
}

void dragObjectSystem::setObstacleFoundState(bool state) {
    obstacleFound = state;
    // The body follows the flag both ways: kinematic while an obstacle is found, back under
    // physics when the state turns false.
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(state);
}

void dragObjectSystem::translateObjectToGrabPosition() {
    stopTranslateObjectToGrabPosition();
    glideTask = startTask(translateObjectToGrabPositionCoroutine());
}

// Both transforms are used unchecked, so callers must test them first, as the glide and dragObject
// do. The height stays the object's own, so dragging does not lift or sink it.
Vector3 dragObjectSystem::targetPosition() const {
    const Transform* player = currentPlayerTransform.get();
    const Transform* moved = mainTransform.get();
    const Vector3 ahead = player->position() + player->forward().normalized() * distanceToPlayer;
    Vector3 target(ahead.x, moved->position().y, ahead.z);
    const Vector3 body = mainRigidbody ? mainRigidbody->position() : moved->position();
    // Allows 0.1 of slack on each axis, so small offsets cause no movement. With a target x of 5,
    // a body at 5.05 keeps 5.05, while one at 6 is drawn to 5.1.
    target.x += std::clamp(body.x - target.x, -0.1f, 0.1f);
    target.z += std::clamp(body.z - target.z, -0.1f, 0.1f);
    return target;
}

engine::Task dragObjectSystem::translateObjectToGrabPositionCoroutine() {
    Transform* player = currentPlayerTransform.get();
    Transform* moved = mainTransform.get();
    if (!player || !moved) co_return;
    const float duration =
        Vector3::distance(moved->position(), player->position()) / adjustObjectPositionSpeed;
    adjustingObjectPosition = true;
    const Vector3 target = targetPosition();
    Vector3 flat = moved->position() - player->position();
    // Height is left out, so standing above or below the object does not affect the angle.
    flat.y = 0;
    flat = flat.magnitude() < 0.00001f ? Vector3::zero() : flat.normalized();
    // The side that faced the character keeps facing it: the turn snaps to a quarter.
    const float angle = Vector3::signedAngle(flat, moved->forward(), Vector3::up());
    const float size = std::fabs(angle);
    float snapped = size;
    if (size < 45)
        snapped = 0;
    else if (size > 45 && size < 135)
        snapped = 90;
    else if (size > 135)
        snapped = 180;
    // Puts the sign back after snapping: -100 becomes -90, 170 becomes 180 and 30 becomes 0.
    extraAngle = angle < 0 ? -snapped : snapped;
    if (showDebugPrint)
        Debug::log("direction angle " + std::to_string(angle) + " extra angle " +
                   std::to_string(extraAngle));
    // For an upright object the extra angle is added to the character's yaw: 30 plus 90 faces it
    // to 120 degrees.
    const Quaternion targetRotation =
        Quaternion::euler(player->eulerAngles() + moved->up() * extraAngle);
    float factor = 0, timer = 0;
    while (true) {
        factor += Time::deltaTime() * duration;
        const float t = std::clamp(factor, 0.0f, 1.0f);
        moved->setPosition(Vector3::lerp(moved->position(), target, t));
        moved->setRotation(Quaternion::slerp(moved->rotation(), targetRotation, t));
        timer += Time::deltaTime();
        // The time limit ends the glide even if something keeps the object from its target; with a
        // duration of 2 it gives up after 3 seconds.
        if (Vector3::distance(moved->position(), target) < 0.01f || timer > duration + 1) break;
        co_await engine::nextFrame();
    }
    adjustingObjectPosition = false;
    // Marks where the character stood when the glide ended; dragObject measures the distance from
    // this spot.
    if (Transform* spot = playerDragPosition.get()) spot->setPosition(player->position());
}

engine::Task dragObjectSystem::updateCoroutine() {
    // Has no end of its own and runs until its task is stopped.
    while (true) {
        co_await engine::waitForFixedUpdate();
        dragObject();
    }
}

void dragObjectSystem::dragObject() {
    Transform* player = currentPlayerTransform.get();
    Transform* moved = mainTransform.get();
    if (!objectGrabbed || adjustingObjectPosition || !player || !moved) return;
    const playerInputManager* input = playerInput.get();
    axisValues = input ? input->getPlayerMovementAxis() : Vector2::zero();
    const Vector3 target = targetPosition();
    // Turns the input into the character's frame, so pushing forward points along its facing.
    const Vector3 inputDirection = player->rotation() * Vector3(axisValues.x, 0, axisValues.y);
    if (Collider* probe = obstacleTrigger.get()) {
        // The trigger is moved ahead in the direction of the input, to meet obstacles before the
        // object does. Without input it returns to its local origin.
        if (axisValues != Vector2::zero())
            probe->transform().setPosition(moved->position() + inputDirection.normalized() *
                                                                   checkObstacleRaycastDistance);
        else
            probe->transform().setLocalPosition(Vector3::zero());
    }
    // A speed of 5 with a step of 0.02 covers a tenth of the remaining gap; the clamp prevents
    // overshooting at high speeds.
    const float t = std::clamp(dragObjectSpeed * Time::fixedDeltaTime(), 0.0f, 1.0f);
    const Vector3 next = Vector3::lerp(moved->position(), target, t);
    if (Rigidbody* body = mainRigidbody.get())
        body->setPosition(next);
    else
        moved->setPosition(next);
    const Vector3 euler = moved->eulerAngles();
    // Only the yaw follows the character, with the quarter turn from the glide added; the object
    // keeps its own tilt.
    moved->setEulerAngles(Vector3(euler.x, player->eulerAngles().y + extraAngle, euler.z));
    if (Transform* spot = playerDragPosition.get()) {
        playerDistance = Vector3::distance(spot->position(), player->position());
        // Fires again on every step while the distance stays this large, so listeners must cope
        // with repeated calls unless they drop the object.
        if (playerDistance >= minDistanceToDropObject) eventOnFarFromObject.invoke();
    }
}

const engine::MessageTable* dragObjectSystem::messageTable() const {
    // Built once on the first call, starting from the base class's entries.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentPlayer", &dragObjectSystem::setCurrentPlayer)
            .add("grabObject", &dragObjectSystem::grabObject)
            .add("dropObject", &dragObjectSystem::dropObject)
            .add("setObstacleFoundState", &dragObjectSystem::setObstacleFoundState)
            .add("translateObjectToGrabPosition", &dragObjectSystem::translateObjectToGrabPosition)
            .add("dragObject", &dragObjectSystem::dragObject);
    return &table;
}
