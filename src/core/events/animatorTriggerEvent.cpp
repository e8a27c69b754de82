/*
 * Turns a state's entry or exit, each behind its own switch, into one call on the animator's
 * object: a remote event or a message, not both.
 */
#include "src/core/events/animatorTriggerEvent.h"

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "src/core/events/remoteAnimatorEventTriggerSystem.h"

void animatorTriggerEvent::onStateEnter(engine::Animator& animator,
                                        const engine::AnimatorStateInfo&, int) {
    if (eventEnabled && eventOnEnterEnabled) checkEvent(animator);
}

void animatorTriggerEvent::onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                       int) {
    if (eventEnabled && eventOnExitEnabled) checkEvent(animator);
}

void animatorTriggerEvent::checkEvent(engine::Animator& animator) const {
    engine::SceneObject& target = animator.sceneObject();
    if (useRemoteAnimatorTriggerEventSystem) {
        if (auto* events = target.getComponent<remoteAnimatorEventTriggerSystem>())
            events->callRemoteEvent(RemoteAnimatorTriggerEventName);
        // Returns even when the object has no remoteAnimatorEventTriggerSystem, so a missing
        // component means that nothing is sent, not that eventMessage takes over.
        return;
    }
    if (useMessageParameter)
        target.sendMessage(eventMessage, eventMessageParameter);
    else
        target.sendMessage(eventMessage);
}
