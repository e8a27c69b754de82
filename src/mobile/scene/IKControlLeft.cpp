/*
 * Finds the animator at start and passes the left hand's target, the look target and `ikActive` to
 * applyHandIK in each IK pass.
 */
#include "src/mobile/scene/IKControlLeft.h"

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "src/mobile/scene/handIKControl.h"

void IKControlLeft::start() {
    animator = sceneObject().getComponent<engine::Animator>();
}

void IKControlLeft::onAnimatorIK(int) {
    if (engine::Animator* a = animator.get())
        applyHandIK(*a, engine::AvatarIKGoal::LeftHand, ikActive, leftHandObj.get(), lookObj.get());
}
