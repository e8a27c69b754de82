/*
 * Collision reports are filtered by layer or tag; a match makes the physics engine ignore that
 * pair and, with storing on, records the other collider. The restore methods work from that
 * record, so a pair ignored while storing was off is not restored here. Two delayed tasks share
 * this state: one clears the check switch, the other restores the recorded pairs.
 */
#include "src/core/physics/ignoreCollisionHelper.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"

void ignoreCollisionHelper::onCollisionEnter(const engine::Collision& collision) {
    if (!collisionCheckEnabled) return;
    Collider* other = collision.collider.get();
    if (!other) return;
    const SceneObject& o = other->sceneObject();
    const bool byTag =
        ignoreByTagEnabled &&
        std::find(tagToIgnoreList.begin(), tagToIgnoreList.end(), o.tag()) != tagToIgnoreList.end();
    // Either match is enough: an object on an unlisted layer still passes when its tag is listed
    // and tag matching is on.
    if (!layerToIgnore.contains(o.layer()) && !byTag) return;

    if (!mainColliderLocated) {
        if (!mainCollider) mainCollider = getComponent<Collider>();
        mainColliderLocated = static_cast<bool>(mainCollider);
    }
    if (!mainCollider) return;

    engine::Physics::ignoreCollision(*other, *mainCollider, true);
    if (showDebugPrint) Debug::log("collision ignored with " + other->name());

    if (storeObjectsIgnored) {
        // Contacts can repeat, for instance after a restore without a clear elsewhere, so each
        // collider is kept once.
        if (std::find(objectsIgnoredList.begin(), objectsIgnoredList.end(), Ref<Collider>(other)) ==
            objectsIgnoredList.end())
            objectsIgnoredList.push_back(other);
        objectsStored = true;
    }
}

void ignoreCollisionHelper::reactivateIgnoredCollisionsStored() {
    if (!objectsStored) return;
    // Colliders destroyed since they were recorded are skipped, and the record is emptied even
    // when the main collider is gone.
    if (mainCollider)
        for (const Ref<Collider>& c : objectsIgnoredList)
            if (c) engine::Physics::ignoreCollision(*c, *mainCollider, false);
    clearObjectsIgnoredList();
}

void ignoreCollisionHelper::clearObjectsIgnoredList() {
    objectsIgnoredList.clear();
    objectsStored = false;
}

void ignoreCollisionHelper::enableOrDisableComponentTemporary(bool state, float duration) {
    if (state) {
        collisionCheckEnabled = true;
        // A pending restore would bring contacts back in the middle of the new period.
        stopReactivateCollisionsStoredWithDelayCoroutine();
        // A temporary task already running is left to clear the switch at its own time.
        componentTemporaryCoroutine = startTask(disableAfter(duration));
    } else {
        // Stopped so that the held task cannot clear the switch after someone turns it on again.
        stopEnableComponentTemporaryCoroutine();
        collisionCheckEnabled = false;
    }
}

engine::Task ignoreCollisionHelper::disableAfter(float duration) {
    co_await engine::waitForSeconds(duration);
    collisionCheckEnabled = false;
}

void ignoreCollisionHelper::reactivateCollisionsStoredWithDelay(float duration) {
    reactivateWithDelayCoroutine = startTask(reactivateAfter(duration));
}

engine::Task ignoreCollisionHelper::reactivateAfter(float duration) {
    co_await engine::waitForSeconds(duration);
    reactivateIgnoredCollisionsStored();
}

void ignoreCollisionHelper::enableComponentTemporaryAndReactivateCollisionsStoredWithDelay(
    float duration) {
    // This must come first, because enabling stops the pending restore and would cancel one
    // started before it.
    enableOrDisableComponentTemporary(true, duration);
    reactivateCollisionsStoredWithDelay(duration);
}
