/*
 * Writes one hand's goal and the look-at to the animator, or clears their weights.
 */
#include "src/mobile/scene/handIKControl.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"

void applyHandIK(engine::Animator& animator, engine::AvatarIKGoal hand, bool active,
                 const Transform* handTarget, const Transform* lookTarget) {
    // The look-at weight belongs to the animator as a whole, not to this hand, and is cleared with
    // it.
    if (!active) {
        animator.setIKPositionWeight(hand, 0);
        animator.setIKRotationWeight(hand, 0);
        animator.setLookAtWeight(0);
        return;
    }
    // While active, a missing target leaves its weights as they were.
    if (lookTarget) {
        animator.setLookAtWeight(1);
        animator.setLookAtPosition(lookTarget->position());
    }
    if (handTarget) {
        animator.setIKPositionWeight(hand, 1);
        animator.setIKRotationWeight(hand, 1);
        animator.setIKPosition(hand, handTarget->position());
        animator.setIKRotation(hand, handTarget->rotation());
    }
}
