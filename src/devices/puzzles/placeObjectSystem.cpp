/*
 * Waits for one particular piece to enter the trigger, checks its pose and order, then glides it
 * into the slot. The trigger callbacks note whether the piece is inside, update repeats the tests
 * each frame, and checkIfCanBePlaced makes the final decision and starts the move. Once
 * objectPlaced is set, triggers and update do nothing until resetNumberObjectsPlaced.
 */
#include "src/devices/puzzles/placeObjectSystem.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/devices/puzzles/puzzleSystem.h"

SceneObject* placeObjectSystem::canBeDragged(SceneObject* object) const {
    if (!object || !objectToPlace) return nullptr;
    // Climbs the parents, so a collider on a child part of the piece stands for the piece itself.
    for (Transform* t = &object->transform(); t; t = t->parent())
        if (t == &objectToPlace->transform()) return objectToPlace.get();
    return nullptr;
}

void placeObjectSystem::onTriggerEnter(Collider& other) {
    if (objectPlaced || !canBeDragged(&other.sceneObject())) return;
    // Without limits the piece is tried at once. If the required order turns it down, update keeps
    // trying while it stays inside.
    if (!useRotationLimit && !usePositionLimit) checkIfCanBePlaced();
    objectInsideTrigger = true;
}

void placeObjectSystem::onTriggerExit(Collider& other) {
    if (objectPlaced || !canBeDragged(&other.sceneObject())) return;
    objectInsideTrigger = false;
}

void placeObjectSystem::update() {
    if (!objectInsideTrigger || objectPlaced || !objectToPlace) return;
    const Transform& slot = transform();
    const Transform& piece = objectToPlace->transform();
    if (useRotationLimit) {
        const float a = Vector3::signedAngle(slot.forward(), piece.forward(), slot.up());
        const float b = Vector3::signedAngle(slot.up(), piece.up(), slot.forward());
        // The angles are signed, so their size is compared: with a maximum of 10, -8 passes and 12
        // does not.
        objectInCorrectRotation =
            std::fabs(a) <= maxForwardRotationAngle && std::fabs(b) <= maxUpRotationAngle;
    }
    if (usePositionLimit)
        objectInCorrectPosition =
            Vector3::distance(piece.position(), slot.position()) <= maxPositionDistance;
    if ((!useRotationLimit || objectInCorrectRotation) &&
        (!usePositionLimit || objectInCorrectPosition))
        checkIfCanBePlaced();
}

void placeObjectSystem::checkIfCanBePlaced() {
    // The count must match exactly: a piece that needs 2 before it is refused at 1 and also at 3.
    if (needsOtherObjectPlacedBefore && currentNumberObjectsPlaced != numberOfObjectsToPlaceBefore)
        return;
    if (!objectToPlace) return;
    if (puzzleManager) puzzleManager->checkIfObjectGrabbed(objectToPlace.get());
    // Takes the piece out of the physics simulation, so gravity and collisions don't work against
    // the glide.
    if (Rigidbody* body = objectToPlace->getComponent<Rigidbody>()) body->setIsKinematic(true);
    moveObjectToPlace();
    // Set as the glide begins, not when it ends, so update can't start a second one. Arrival is
    // reported by objectPlacedEvent.
    objectPlaced = true;
}

void placeObjectSystem::moveObjectToPlace() {
    stopTask(placeObjectCoroutine);
    placeObjectCoroutine = startTask(placeObjectIntoPosition());
}

engine::Task placeObjectSystem::placeObjectIntoPosition() {
    Ref<Transform> piece = &objectToPlace->transform();
    // A distance of 2 at a speed of 4 gives 0.5 seconds. A piece already in position gives 0,
    // which the loop turns into t = 1 instead of dividing by it.
    const float duration =
        Vector3::distance(piece->position(), transform().position()) / placeObjectPositionSpeed;
    float t = 0, passed = 0;
    // Three seconds is the most the glide may take; after that the event below fires even if the
    // piece has not quite arrived.
    while (passed < 3) {
        if (!piece) co_return;
        t += duration > 0 ? Time::deltaTime() / duration : 1.0f;
        // Here t is the longest step allowed, while for the rotation below it is a blend fraction.
        // Reaching 1 therefore doesn't prove arrival, and the loop also measures the actual pose.
        piece->setPosition(Vector3::moveTowards(piece->position(), transform().position(), t));
        piece->setRotation(Quaternion::slerp(piece->rotation(), transform().rotation(), t));
        passed += Time::deltaTime();
        co_await engine::nextFrame();
        // The piece may have been destroyed during the wait; the task then ends without firing the
        // event.
        if (!piece) co_return;
        if (t >= 1 && (piece->position() - transform().position()).sqrMagnitude() < 1e-10f &&
            std::fabs(Quaternion::dot(piece->rotation(), transform().rotation())) > 0.999999f)
            break;
    }
    if (objectPlacedEvent.hasBoundCallbacks()) objectPlacedEvent.invoke();
}

void placeObjectSystem::resetNumberObjectsPlaced() {
    // Stopped first, so an unfinished glide can't go on moving the piece or fire its event after
    // the reset.
    stopTask(placeObjectCoroutine);
    currentNumberObjectsPlaced = 0;
    objectPlaced = false;
    // A piece still lying in the trigger has to leave and enter again before it is considered.
    objectInsideTrigger = false;
}

const engine::MessageTable* placeObjectSystem::messageTable() const {
    using self = placeObjectSystem;
    // Sent as a message, checkIfCanBePlaced skips the trigger and pose tests, and
    // moveObjectToPlace starts the glide without marking the piece as placed.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("increaseNumberObjectsPlaced", &self::increaseNumberObjectsPlaced)
            .add("resetNumberObjectsPlaced", &self::resetNumberObjectsPlaced)
            .add("checkIfCanBePlaced", &self::checkIfCanBePlaced)
            .add("moveObjectToPlace", &self::moveObjectToPlace);
    return &table;
}
