/*
 * Keeps one mount on record for a rider and reaches it by distance when called. Assignment is a
 * short delayed task that finds the mount's controller and fills the related references, then sets
 * the assigned flag and the time. A call relies on that flag and time, drops the record if the
 * mount is gone or dead, and otherwise signals the mount, moves it first, or does nothing.
 */
#include "src/vehicles/riders/AIMountManager.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/remoteEventSystem.h"

// Without a playerTransform the component's own object counts as the rider, so it can sit on the
// rider or apart from it.
SceneObject* AIMountManager::rider() {
    return playerTransform ? &playerTransform->sceneObject() : &sceneObject();
}

void AIMountManager::assignCurrentMountGameObject(SceneObject* newObject) {
    if (!mountManagerEnabled || !newObject) return;
    stopTask(assignTask_);
    // The waiting task is stopped first, so of two requests made within the wait only the later
    // one takes effect.
    assignTask_ = startTask(assignMount(newObject));
}

engine::Task AIMountManager::assignMount(Ref<SceneObject> newObjectRef) {
    co_await engine::waitForSeconds(0.01f);
    SceneObject* newObject = newObjectRef.get();
    playerController* controller =
        newObject ? newObject->getComponentInChildren<playerController>() : nullptr;
    if (!controller) co_return;
    mountPlayerController = controller;
    // The mount is the object that carries the controller, which may be a child of the object
    // passed in; distances and events use this one.
    currentMountGameObject = &controller->sceneObject();
    currentMountTransform = &controller->transform();
    currentRemoteEventSystem = controller->sceneObject().getComponent<remoteEventSystem>();
    if (remoteEventSystem* events = currentRemoteEventSystem.get())
        events->callRemoteEventWithGameObject(remoteEventToAssignAIMount, rider());
    currentMountAssigned = true;
    lastTimeAIMountAssigned = engine::Time::time();
    if (showDebugPrint)
        engine::Debug::log("Mount Assigned " + currentMountGameObject->name(), this);
}

void AIMountManager::removeCurrentMountGameObject() {
    if (!currentMountAssigned) return;
    mountPlayerController = nullptr;
    currentMountGameObject = nullptr;
    currentMountTransform = nullptr;
    currentRemoteEventSystem = nullptr;
    currentMountAssigned = false;
    lastTimeAIMountAssigned = 0;
    if (showDebugPrint) engine::Debug::log("Mount removed ", this);
}

void AIMountManager::callCurrentMount() {
    if (!mountManagerEnabled || !currentMountAssigned) return;
    // Calls in the first second after an assignment are ignored: assigned at 12.0, the mount
    // answers from 13.0 on.
    if (engine::Time::time() < lastTimeAIMountAssigned + 1) return;
    SceneObject* mount = currentMountGameObject.get();
    if (!mount || applyDamage::checkIfDeadOnObjectChilds(mount)) {
        if (showDebugPrint) engine::Debug::log("Mount is dead, removing ", this);
        removeCurrentMountGameObject();
        return;
    }
    Transform& mountTransform = currentMountTransform ? *currentMountTransform : mount->transform();
    SceneObject* self = rider();
    const float distance =
        Vector3::distance(self->transform().position(), mountTransform.position());
    remoteEventSystem* events = currentRemoteEventSystem.get();
    // With the default limits 20 and 100, a mount at 12 is only signalled, one at exactly 20 or at
    // 99 is moved and then signalled, and one at 100 stays where it is.
    if (distance < minDistanceToCallAIMount) {
        if (!events) return;
        events->callRemoteEventWithGameObject(remoteEventToCallAIMount, self);
        if (showDebugPrint) engine::Debug::log("Calling mount from distance on navmesh", this);
        eventOnCallAIMount.invoke();
        return;
    }
    if (distance >= minDistanceToTeleportAIMount) return;
    const Transform* target = teleportAIMountTargetTransform.get();
    if (!target) target = &self->transform();
    // Raised before the target's position is read, so a listener may still move the target and
    // change where the mount lands.
    eventOnTeleportAIMountBefore.invoke();
    engine::RaycastHit hit;
    Vector3 place = target->position();
    // A raycastDistance of 0 skips the ray, and a miss keeps the target's own position. A hit
    // places the mount 0.1 off the surface along its normal, so that it does not start inside the
    // ground.
    if (raycastDistance > 0 && engine::Physics::raycast(target->position(), Vector3::down(), hit,
                                                        raycastDistance, layerToTeleportRaycast))
        place = hit.point + hit.normal * 0.1f;
    // A body is moved with its physics state, so it does not spring back to where it was.
    if (engine::Rigidbody* body = mountTransform.sceneObject().getComponent<engine::Rigidbody>()) {
        body->setPosition(place);
        body->setRotation(target->rotation());
        body->setVelocity(Vector3());
    }
    mountTransform.setPositionAndRotation(place, target->rotation());
    if (events) {
        events->callRemoteEventWithGameObject(remoteEventToCallAIMount, self);
        if (showDebugPrint) engine::Debug::log("teleporting mount", this);
    }
    eventOnTeleportAIMountAfter.invoke();
    eventOnCallAIMount.invoke();
}

const engine::MessageTable* AIMountManager::messageTable() const {
    using M = AIMountManager;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("assignCurrentMountGameObject", &M::assignCurrentMountGameObject)
            .add("removeCurrentMountGameObject", &M::removeCurrentMountGameObject)
            .add("callCurrentMount", &M::callCurrentMount);
    return &table;
}
