/*
 * Turns a character's entry into and exit from a trigger volume into calls on its climbing
 * component, found through playerComponentsManager. Objects with another tag are ignored; a tagged
 * one without that component is only recorded as currentPlayer.
 */
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeSystem.h"

void climbRopeTriggerSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!movementZoneActive || !(isEnter ? checkOnTriggerEnter : checkOnTriggerExit)) return;
    SceneObject& object = other.sceneObject();
    if (!object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    auto* rope =
        registry ? dynamic_cast<climbRopeSystem*>(registry->getClimbRopeExternaControllerBehavior())
                 : nullptr;
    if (!rope) return;
    if (isEnter) {
        // The fallback is stored, so it stays in use for later entries.
        if (!playerParentTransform) playerParentTransform = &transform();
        // The rope, its parent and its ends are all handed over before the start, which reads them
        // at once and refuses to begin without both ends.
        rope->setCurrentClimbRopeTriggerSystem(this);
        rope->setSetPlayerAsChildStateState(setPlayerAsChild, playerParentTransform.get());
        rope->setTransformElements(bottomTransform.get(), topTransform.get());
        rope->setMovementSystemActivestate(true);
        // Set after the start, so the animator receives it at the rope's next start.
        if (setNewClimbActionID) rope->setNewClimbActionID(newClimbActionID);
    } else {
        rope->setSetPlayerAsChildStateState(false, nullptr);
        rope->setMovementSystemActivestate(false);
        rope->setTransformElements(nullptr, nullptr);
        rope->setOriginalClimbActionID();
    }
    // Follows the trigger crossing: the events go out even if the rope refused to start.
    checkRemoteEvents(isEnter, currentPlayer.get());
}

void climbRopeTriggerSystem::checkRemoteEvents(bool state, SceneObject* objectToCheck) {
    if (!useRemoteEvents || !objectToCheck) return;
    if (!(state ? useRemoteEventOnStart : useRemoteEventOnEnd)) return;
    auto* registry = objectToCheck->getComponent<playerComponentsManager>();
    remoteEventSystem* events = registry ? registry->mainRemoteEventSystem.get() : nullptr;
    // The manager's own reference wins; the object's component is only the fallback.
    if (!events) events = objectToCheck->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : state ? remoteEventNameListOnStart : remoteEventNameListOnEnd)
        events->callRemoteEvent(name);
}
