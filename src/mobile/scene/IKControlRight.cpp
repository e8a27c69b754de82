/*
 * Finds the animator at start and passes the right hand's target, the look target and `ikActive`
 * to applyHandIK in each IK pass.
 */
#include "src/mobile/scene/IKControlRight.h"

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "src/mobile/scene/handIKControl.h"

void IKControlRight::start() {
    animator = sceneObject().getComponent<engine::Animator>();
}

void IKControlRight::onAnimatorIK(int) {
    if (engine::Animator* a = animator.get())
        applyHandIK(*a, engine::AvatarIKGoal::RightHand, ikActive, rightHandObj.get(),
                    lookObj.get());
}
