/*
 * Forwards an animator state's entry and exit as messages to the object that carries the animator,
 * each only when both the general switch and the switch for that side are on.
 */
#include "src/core/events/animatorTriggerEnterExitEvent.h"

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"

void animatorTriggerEnterExitEvent::onStateEnter(engine::Animator& animator,
                                                 const engine::AnimatorStateInfo&, int) {
    if (eventEnabled && eventEnterEnabled)
        animator.sceneObject().sendMessage(enterEventMessage, enterEventMessageParameter);
}

void animatorTriggerEnterExitEvent::onStateExit(engine::Animator& animator,
                                                const engine::AnimatorStateInfo&, int) {
    if (eventEnabled && eventExitEnabled)
        animator.sceneObject().sendMessage(exitEventMessage, exitEventMessageParameter);
}
