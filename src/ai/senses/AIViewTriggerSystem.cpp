/*
 * Passes what enters and leaves a trigger volume on to the AI: an entering object becomes a
 * suspect to check, a leaving one has its check cancelled.
 */
#include "src/ai/senses/AIViewTriggerSystem.h"

#include "engine/physics/collider.h"
#include "src/ai/findObjectivesSystem.h"

// Events go out before the AI is told. The one carrying the object needs both useEvents and its
// own flag.
void AIViewTriggerSystem::onTriggerEnter(engine::Collider& other) {
    if (!checkTriggerEnabled || !checkOnTriggerEnter) return;
    SceneObject* object = &other.sceneObject();
    if (useEvents) {
        onTriggerEnterEvent.invoke();
        if (useOnTriggerEnterEventWithObject) onTriggerEnterEventWithObject.invoke(object);
    }
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get()) core->checkSuspect(object);
}

// Has its own switch, so with exits off no check is cancelled from here.
void AIViewTriggerSystem::onTriggerExit(engine::Collider& other) {
    if (!checkTriggerEnabled || !checkOnTriggerExit) return;
    SceneObject* object = &other.sceneObject();
    if (useEvents) {
        onTriggerExitEvent.invoke();
        if (useOnTriggerExitEventWithObject) onTriggerExitEventWithObject.invoke(object);
    }
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get())
        core->cancelCheckSuspect(object);
}
