/*
 * Casts a ray from a chosen transform and notifies the object it hits, through its capture
 * component, its remote events and an event of this component. checkObjectWithRaycast does the
 * work, either called directly or repeated by a task after each fixed update. The previously hit
 * object is remembered between calls, so a steady hit notifies once.
 */
#include "src/core/behaviours/detection/eventObjectFoundOnRaycastSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/core/events/eventObjectFoundOnCaptureSystem.h"
#include "src/core/events/remoteEventSystem.h"

void eventObjectFoundOnRaycastSystem::start() {
    if (checkObjectsOnUpdate) activateRaycastDetectionOnUpdate();
}

void eventObjectFoundOnRaycastSystem::activateRaycastDetectionOnUpdate() {
    startTask(checkTask());
}

engine::Task eventObjectFoundOnRaycastSystem::checkTask() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        checkObjectWithRaycast();
    }
}

void eventObjectFoundOnRaycastSystem::checkObjectWithRaycast() {
    // Leaves the task running and the remembered object as it is, so switching the check back on
    // does not announce the same object again.
    if (!checkObjectsEnabled) return;
    if (showDebugPrint) engine::Debug::log("checkObjectWithRaycast called", this);

    if (!raycastTransformLocated) {
        raycastTransformLocated = static_cast<bool>(raycastTransform);
        if (!raycastTransformLocated) return;
    }
    Transform* origin = raycastTransform.get();
    // The latch above is not re-evaluated once set, so a transform cleared later is caught here.
    if (!origin) return;

    if (!engine::Physics::raycast(origin->position(), origin->forward(), hit,
                                  rayDistanceToCheckObjectFound, layerToCheckObjectFound)) {
        // A miss forgets the object, so hitting it again counts as new.
        currentObjectDetected = nullptr;
        // Without this, looking away from an object and back would not raise its events a second
        // time.
        previousObjectDetected = nullptr;
        return;
    }

    SceneObject* found = hit.collider ? &hit.collider->sceneObject() : nullptr;
    currentObjectDetected = found;
    if (!found) return;
    if (showDebugPrint) engine::Debug::log("Object Detected On Raycast " + found->name(), this);
    // Hits on A, A, B, A raise events at the first, third and fourth cast.
    if (found == previousObjectDetected.get()) return;
    // Stored before the calls below, so a handler that casts again and hits the same object does
    // not raise the events twice.
    previousObjectDetected = found;

    if (checkEventsOnFoundCaptureSystem) {
        if (showDebugPrint) engine::Debug::log("Checking if event found on capture system", this);
        // Components are looked up on the collider's own object; if it has none, this step is
        // skipped and the later ones still run.
        if (auto* capture = found->getComponent<eventObjectFoundOnCaptureSystem>()) {
            if (showDebugPrint)
                engine::Debug::log("currentEventObjectFoundOnCaptureSystem detected", this);
            capture->callEventOnCapture();
            if (sendObjectOnSurfaceDetected)
                capture->callEventOnCaptureWithGameObject(objectToSendOnSurfaceDetected.get());
        }
    }
    if (checkEventsOnRemoteEventSystem) {
        if (auto* remoteEvents = found->getComponent<remoteEventSystem>()) {
            // The list replaces the single name: with it on, remoteEventToCall is not used, and an
            // empty list calls nothing.
            if (useRemoteEventList) {
                for (const std::string& eventName : removeEventNameList)
                    remoteEvents->callRemoteEvent(eventName);
            } else {
                remoteEvents->callRemoteEvent(remoteEventToCall);
            }
        }
    }
    // Needs no component on the found object, so it also fires for objects that both lookups above
    // passed over.
    if (useEventToCallObjecObjectDetected) eventToCallOnObjectDetected.invoke();
}

const engine::MessageTable* eventObjectFoundOnRaycastSystem::messageTable() const {
    using E = eventObjectFoundOnRaycastSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("checkObjectWithRaycast", &E::checkObjectWithRaycast)
            .add("activateRaycastDetectionOnUpdate", &E::activateRaycastDetectionOnUpdate)
            .add("setRaycastTransform", &E::setRaycastTransform)
            .add("setCheckObjectsEnabledState", &E::setCheckObjectsEnabledState);
    return &table;
}
