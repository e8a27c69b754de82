// Lock-on extras: the temporary object to lock on to, the named remote events a locked target
// receives when the lock starts and ends, and strafing in place of a lock-on without targets.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"

namespace {

// A component on the object itself comes first; characters that keep theirs elsewhere are reached
// through their components manager. Null means the target takes no remote events.
remoteEventSystem* remoteEventsOf(Transform* target) {
    if (!target) return nullptr;
    SceneObject& object = target->sceneObject();
    if (auto* events = object.getComponent<remoteEventSystem>()) return events;
    if (auto* registry = object.getComponent<playerComponentsManager>())
        return registry->getRemoteEventSystem();
    return nullptr;
}

}  // namespace

void playerCamera::lookAtTemporalObjectToLookAtTarget() {
    if (Transform* target = temporalObjectToLookAtTarget.get())
        setLookAtTargetStateManual(true, target);
}

// Each successful free-camera search calls this, so the remembered target is what keeps a repeated
// search from sending the start events twice to the same object. It is remembered even if it has
// no event system.
void playerCamera::checkRemoveEventOnLockedOnStart(Transform* objectToCheck) {
    if (!useRemoteEventsOnLockOn || !objectToCheck || objectToCheck == previousTargetToLook.get())
        return;
    previousTargetToLook = objectToCheck;
    if (remoteEventSystem* events = remoteEventsOf(objectToCheck))
        for (const std::string& name : remoteEventOnLockOnStart) events->callRemoteEvent(name);
}

// Works from the remembered target because setLookAtTargetState has already cleared targetToLook
// by now. Forgetting it afterwards lets the same object receive its start events again on the next
// lock.
void playerCamera::checkRemoveEventOnLockOnEnd() {
    if (!useRemoteEventsOnLockOn || !previousTargetToLook) return;
    if (remoteEventSystem* events = remoteEventsOf(previousTargetToLook.get()))
        for (const std::string& name : remoteEventOnLockOnEnd) events->callRemoteEvent(name);
    previousTargetToLook = nullptr;
}

// A toggle whose off half comes first: strafing started here is switched off even if a target has
// been found since, while switching it on needs targetToLook to be empty.
void playerCamera::inputCheckActivateStrafeModeIfNoTargetsToLookFound() {
    if (!cameraActionsInputEnabled) return;
    if (cameraType != typeOfCamera::free || firstPersonActive ||
        !activateStrafeModeIfNoTargetsToLookFound)
        return;
    playerController* controller = playerControllerManager.get();
    if (strafeModeActivateFromNoTargetsFoundActive) {
        if (controller) controller->activateOrDeactivateStrafeMode(false);
        strafeModeActivateFromNoTargetsFoundActive = false;
    } else if (!targetToLook) {
        if (controller) controller->activateOrDeactivateStrafeMode(true);
        strafeModeActivateFromNoTargetsFoundActive = true;
    }
}
