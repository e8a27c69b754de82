/*
 * Two ways of freezing share one timed task. freezeFor makes sure the bone list is filled,
 * switches the freeze on, waits, and switches it off again. In snapshot mode it just flips
 * pauseAnimationActive, and lateUpdate then writes the stored local pose back over the bones; in
 * the other mode it sets the controller's speed to zero and lateUpdate has nothing to do.
 */
#include "src/character/body/pauseAnimationSystem.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/characterBoneList.h"
#include "src/character/controller/playerController.h"

pauseAnimationSystem::Snapshot::Snapshot(Transform& t) : currentTransform(&t) {
    UpdateTransformValues();
}

void pauseAnimationSystem::Snapshot::UpdateTransformValues() {
    if (Transform* t = currentTransform.get()) {
        localPosition = t->localPosition();
        localEulerAngles = t->localEulerAngles();
    }
}

void pauseAnimationSystem::start() {
    if (!pauseAnimationActive || !storeTransformListOnStart || transformListStored) return;
    if (transformList.empty())
        storeCharacterBones();
    else
        transformListStored = true;
}

void pauseAnimationSystem::storeCharacterBones() {
    transformList.clear();
    if (engine::Animator* a = animator.get())
        for (Transform* bone : character_bones::humanoidBones(*a)) transformList.push_back(bone);
    // Set even when no animator was found, so an empty result counts as stored and freezeFor does
    // not look for the bones again.
    transformListStored = true;
}

void pauseAnimationSystem::setPauseAnimationActiveState(bool state) {
    pauseAnimationActive = state && pauseAnimationEnabled;
}

void pauseAnimationSystem::lateUpdate() {
    if (!pauseAnimationActive) return;
    const float t = engine::Time::time();
    // With numberOfFrames at 4 a new pose is taken once more than 0.25 s have passed; in between,
    // the old one is written back each frame.
    if (t - updateTime > 1.0f / static_cast<float>(numberOfFrames)) {
        for (const Ref<Transform>& bone : transformList)
            if (Transform* b = bone.get()) snapshots[b->instanceId()] = Snapshot(*b);
        updateTime = t;
    }
    for (auto& [id, snapshot] : snapshots)
        if (Transform* b = snapshot.currentTransform.get()) {
            b->setLocalPosition(snapshot.localPosition);
            b->setLocalEulerAngles(snapshot.localEulerAngles);
        }
}

void pauseAnimationSystem::activatPauseAnimationXSeconds(float newDuration) {
    // The stopped task never reaches its own switching off, so the new task takes that over and
    // the wait starts afresh.
    stopTask(pauseCoroutine);
    if (pauseAnimationEnabled) pauseCoroutine = startTask(freezeFor(newDuration));
}

engine::Task pauseAnimationSystem::freezeFor(float duration) {
    if (!transformListStored) {
        if (transformList.empty())
            storeCharacterBones();
        else
            transformListStored = true;
    }
    if (showDebugPrint)
        engine::Debug::log("activatPauseAnimationXSecondsCoroutine " + std::to_string(duration),
                           this);
    bool frozeAnimator = false;
    playerController* controller = mainPlayerController.get();
    if (pauseAnimatorStateInsteadOfReduceFrames) {
        if (controller && !controller->overrideAnimationSpeedActive) {
            controller->setOverrideAnimationSpeedActiveState(true);
            controller->setReducedVelocity(0);
            frozeAnimator = true;
        }
    } else {
        setPauseAnimationActiveState(true);
    }
    co_await engine::waitForSeconds(duration);
    // Fetched again because the controller may have gone during the wait.
    controller = mainPlayerController.get();
    if (pauseAnimatorStateInsteadOfReduceFrames) {
        // A freeze that found the override already on left frozeAnimator false; the test for a
        // zero multiplier lets it still release the controller.
        if (controller && (frozeAnimator || controller->animSpeedMultiplier == 0) &&
            !controller->isAnimSpeedMultiplierChangedDuringXTimeActive()) {
            controller->setOverrideAnimationSpeedActiveState(false);
            controller->setReducedVelocity(1);
        }
    } else {
        setPauseAnimationActiveState(false);
    }
}
