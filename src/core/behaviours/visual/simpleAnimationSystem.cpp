/*
 * Plays a named clip forward or backward in two stages. A play request sets the speed, the
 * direction and `playAnimation`, and raises the start event. `update` then starts the clip, sets
 * `playingAnimation`, and later treats the clip's stop as the end of the play. The end event it
 * raises depends on the recorded direction.
 */
#include "src/core/behaviours/visual/simpleAnimationSystem.h"

#include "engine/animation/animation.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"

// Lets requests and the enable hooks find a player even before `start` has filled `mainAnimation`.
// The result can be null, so callers test it.
engine::Animation* simpleAnimationSystem::player() const {
    return mainAnimation ? mainAnimation.get() : sceneObject().getComponent<engine::Animation>();
}

void simpleAnimationSystem::start() {
    if (!mainAnimation) mainAnimation = sceneObject().getComponent<engine::Animation>();
    // `update` does nothing while this flag is false.
    mainAnimationLocated = static_cast<bool>(mainAnimation);
}

void simpleAnimationSystem::onEnable() {
    if (!resetAnimationOnEnable) return;
    if (engine::Animation* a = player()) a->rewind();
}

void simpleAnimationSystem::onDisable() {
    if (!resetAnimationOnDisable) return;
    if (engine::Animation* a = player()) a->rewind();
}

void simpleAnimationSystem::playForwardAnimation() {
    engine::Animation* a = player();
    if (!a) return;
    playAnimation = true;
    // A name without a state only skips the speed, while the request and its event still go ahead.
    if (engine::AnimationState* s = a->state(animationName)) s->speed = forwardSpeed;
    playingAnimationForward = true;
    checkEventOnPlayAnimationForward();
}

void simpleAnimationSystem::playBackwardAnimation() {
    engine::Animation* a = player();
    if (!a) return;
    playAnimation = true;
    if (engine::AnimationState* s = a->state(animationName)) {
        s->speed = -backwardSpeed;
        // From a standstill the clip plays from its end.
        if (!playingAnimation) s->time = s->length();
    }
    playingAnimationForward = false;
    checkEventOnPlayAnimationBackward();
}

void simpleAnimationSystem::update() {
    if (!playAnimation || !mainAnimationLocated) return;
    engine::Animation* a = mainAnimation.get();
    // Past this line the clip is not playing, which means it has either ended or not begun.
    // `playingAnimation` tells the two apart.
    if (!a || a->isPlaying(animationName)) return;
    if (playingAnimation) {
        // The clip stopped: the play has ended.
        playAnimation = false;
        playingAnimation = false;
        if (playingAnimationForward) {
            checkEventOnEndOfAnimationForward();
        } else {
            checkEventOnEndOfAnimationBackward();
        }
        playingAnimationForward = false;
    } else {
        a->crossFade(animationName);
        // Marks the clip as begun, so the next update that finds it stopped counts as the end.
        playingAnimation = true;
    }
}

void simpleAnimationSystem::playForwardNewAnimation(const std::string& newName) {
    // The name is set first because the play request looks up the clip's state by it.
    animationName = newName;
    playForwardAnimation();
}

void simpleAnimationSystem::playBackwardNewAnimation(const std::string& newName) {
    animationName = newName;
    playBackwardAnimation();
}

// Acts only on a play that `update` has begun. A request still waiting for its first update does
// not count.
void simpleAnimationSystem::playAnimationForwardIfAlreadyInProcess() {
    if (playingAnimation) playForwardAnimation();
}

void simpleAnimationSystem::playAnimationBackwardIfAlreadyInProcess() {
    if (playingAnimation) playBackwardAnimation();
}

void simpleAnimationSystem::rewindAnimation() {
    playBackwardAnimation();
    // Cleared after the call, not before, because `playBackwardAnimation` reads it. Clearing it
    // first would send a clip in mid-play to its end.
    playingAnimation = false;
    playAnimation = true;
}

// Raised by the request itself, before `update` starts the clip.
void simpleAnimationSystem::checkEventOnPlayAnimationForward() {
    if (useEventOnPlayAnimationForward) eventOnPlayAnimationForward.invoke();
}

void simpleAnimationSystem::checkEventOnPlayAnimationBackward() {
    if (useEventOnPlayAnimationBackward) eventOnPlayAnimationBackward.invoke();
}

// Raised from `update`, once the clip is found stopped.
void simpleAnimationSystem::checkEventOnEndOfAnimationForward() {
    if (useEventOnEndOfAnimationForward) eventOnEndOfAnimationForward.invoke();
}

void simpleAnimationSystem::checkEventOnEndOfAnimationBackward() {
    if (useEventOnEndOfAnimationBackward) eventOnEndOfAnimationBackward.invoke();
}

const engine::MessageTable* simpleAnimationSystem::messageTable() const {
    using S = simpleAnimationSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("playForwardAnimation", &S::playForwardAnimation)
            .add("playBackwardAnimation", &S::playBackwardAnimation)
            .add("playForwardNewAnimation", &S::playForwardNewAnimation)
            .add("playBackwardNewAnimation", &S::playBackwardNewAnimation)
            .add("playAnimationForwardIfAlreadyInProcess",
                 &S::playAnimationForwardIfAlreadyInProcess)
            .add("playAnimationBackwardIfAlreadyInProcess",
                 &S::playAnimationBackwardIfAlreadyInProcess)
            .add("rewindAnimation", &S::rewindAnimation);
    return &table;
}
