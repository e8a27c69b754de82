/*
 * Passes trigger contacts on in two steps: first the optional events, then a message to the
 * decision core's scene object. Entering and leaving are gated separately, and checkTriggerEnabled
 * switches off both.
 */
#include "src/ai/navigation/AIViewTriggerSystem.h"

#include "engine/core/messageArgument.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"

void AIViewTriggerSystem::triggerEntered(Collider& other) {
    if (!checkTriggerEnabled || !onTriggerEnter) return;
    SceneObject& object = other.sceneObject();
    // useEvents gates both events, so the variant with the object stays silent without it even
    // when its own flag is set. The report to the core below does not depend on it.
    if (useEvents) {
        onTriggerEnterEvent.invoke();
        if (useOnTriggerEnterEventWithObject) onTriggerEnterEventWithObject.invoke(&object);
    }
    reportToDecisionCore("checkSuspect", object);
}

void AIViewTriggerSystem::triggerExited(Collider& other) {
    if (!checkTriggerEnabled || !onTriggerExit) return;
    SceneObject& object = other.sceneObject();
    if (useEvents) {
        onTriggerExitEvent.invoke();
        if (useOnTriggerExitEventWithObject) onTriggerExitEventWithObject.invoke(&object);
    }
    reportToDecisionCore("cancelCheckSuspect", object);
}

void AIViewTriggerSystem::reportToDecisionCore(const char* message, SceneObject& object) {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!core) return;
    // DontRequireReceiver lets the message pass quietly when nothing on that object answers it.
    core->sceneObject().sendMessage(message, engine::MessageArgument(Ref<SceneObject>(&object)),
                                    engine::SendMessageOptions::DontRequireReceiver);
}
