/*
 * Each entry point settles which events go with the shake and whom it is for, then calls
 * `setCameraShakeByName`. That sends it to the assigned player or to what a sphere query finds,
 * and `setExternalShakeSignal` works out the strength and starts the shake on the head bob. The
 * `current...` event fields carry the events between these steps, so they must be filled before
 * the call and the flag cleared after it.
 */
#include "src/camera/externalCameraShakeSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/camera/headBob.h"
#include "src/character/playerComponentsManager.h"

void externalCameraShakeSystem::setCameraShake() {
    if (!externalCameraShakeEnabled) return;
    currentUseShakeEventValue = useShakeEvent;
    if (useShakeEvent) {
        currentEventAtStart = eventAtStart;
        currentEventAtEnd = eventAtEnd;
    }
    // Done once, on the first shake, to find the head bob of a player assigned in the scene data.
    if (setPlayerManually && !playerAssignedManually) {
        playerAssignedManually = true;
        setCurrentPlayer(currentPlayer.get());
    }
    setCameraShakeByName(externalShakeName);
    // Cleared so that a later direct call of `setCameraShakeByName` does not send these events
    // again.
    currentUseShakeEventValue = false;
}

void externalCameraShakeSystem::setCurrentPlayerAndActivateCameraShake(SceneObject* player) {
    if (!externalCameraShakeEnabled) return;
    setCurrentPlayer(player);
    setCameraShake();
}

// Plays the first entry with this action name; an unknown name does nothing.
void externalCameraShakeSystem::setCameraShakeByAction(const std::string& actionName) {
    if (!externalCameraShakeEnabled) return;
    for (const shakeTriggeredByActionInfo& entry : shakeTriggeredByActionList) {
        if (entry.actionName != actionName) continue;
        currentUseShakeEventValue = entry.useShakeEvent;
        currentEventAtStart = entry.eventAtStart;
        currentEventAtEnd = entry.eventAtEnd;
        // This stays set after the call, so later shakes go to the assigned player as well and no
        // longer to the surroundings.
        setPlayerManually = true;
        setCurrentPlayer(currentPlayer.get());
        setCameraShakeByName(entry.shakeName);
        currentUseShakeEventValue = false;
        return;
    }
}

void externalCameraShakeSystem::setCameraShakeByName(const std::string& shakeName) {
    if (!externalCameraShakeEnabled) return;
    if (setPlayerManually) {
        if (SceneObject* player = currentPlayer.get()) setExternalShakeSignal(player, shakeName);
        return;
    }
    for (engine::Collider* collider :
         engine::Physics::overlapSphere(transform().position(), minDistanceToShake, layer))
        if (collider && !collider->isTrigger())
            setExternalShakeSignal(&collider->sceneObject(), shakeName);
}

void externalCameraShakeSystem::setExternalShakeSignal(SceneObject* target,
                                                       const std::string& shakeName) {
    if (!externalCameraShakeEnabled || !target) return;
    if (shakeUsingDistance) {
        const float distance =
            Vector3::distance(transform().position(), target->transform().position());
        // The sphere finds colliders that touch it, but the object's own position may lie farther
        // out; such an object gets no shake.
        if (distance > minDistanceToShake) return;
        // Falls linearly from 1 at the centre to 0 at the edge: with a reach of 10, a distance of
        // 2.5 gives 0.75. A reach of 0 would divide by zero, so it counts as full strength.
        distancePercentage = minDistanceToShake > 0 ? 1 - distance / minDistanceToShake : 1;
    } else {
        distancePercentage = 1;
    }
    // Around the sender each target brings its own head bob, while an assigned player uses the one
    // that `setCurrentPlayer` found.
    if (!setPlayerManually)
        if (auto* registry = target->getComponent<playerComponentsManager>())
            headBobManager = registry->getHeadBob();
    headBob* bob = headBobManager.get();
    if (!bob) return;
    // The choice of events is passed on before the shake starts, so the head bob already has it by
    // then.
    if (currentUseShakeEventValue)
        bob->setCurrentExternalCameraShakeSystemEvents(currentEventAtStart, currentEventAtEnd);
    else
        bob->disableUseShakeEventState();
    bob->setExternalShakeStateByName(shakeName, distancePercentage);
}

void externalCameraShakeSystem::setCurrentPlayer(SceneObject* player) {
    // Null is ignored and leaves the earlier player in place.
    if (!player) return;
    currentPlayer = player;
    if (!headBobManager)
        if (auto* registry = player->getComponent<playerComponentsManager>())
            headBobManager = registry->getHeadBob();
}
