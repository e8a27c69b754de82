#include "engine/animation/animationSystem.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/time.h"

namespace engine {

AnimationSystem::AnimationSystem() = default;
AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    for (auto& a : animators_)
        if (a == &animator) a = nullptr;
    if (passDepth_ == 0) std::erase(animators_, nullptr);
}

void AnimationSystem::add(Animation& animation) {
    if (std::find(animations_.begin(), animations_.end(), &animation) == animations_.end())
        animations_.push_back(&animation);
}

void AnimationSystem::remove(Animation& animation) {
    for (auto& a : animations_)
        if (a == &animation) a = nullptr;
    if (passDepth_ == 0) std::erase(animations_, nullptr);
}

size_t AnimationSystem::animatorCount() const {
    return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(),
                                             [](Animator* a) { return a != nullptr; }));
}

template <typename T, typename F>
void AnimationSystem::forEach(std::vector<T*>& list, F&& f) {
    // Callbacks may enable or disable components: additions join at the end, removals leave
    // holes that are swept when the outermost pass ends.
    ++passDepth_;
    for (size_t i = 0; i < list.size(); ++i)
        if (T* item = list[i]) f(*item);
    if (--passDepth_ == 0) std::erase(list, nullptr);
}

void AnimationSystem::physicsStep(float stepSeconds) {
    forEach(animators_, [&](Animator& a) {
        if (a.updateMode != AnimatorUpdateMode::AnimatePhysics) return;
        a.advance(stepSeconds);
        a.evaluatePose();
        a.dispatchEvents();
        if (a.isActiveAndEnabled()) a.rootMotionPass();
    });
}

void AnimationSystem::animate() {
    forEach(animators_, [&](Animator& a) {
        if (a.updateMode == AnimatorUpdateMode::AnimatePhysics) {
            // Rebuilt from the last physics step's states, so between-frame bone edits never
            // pile up on frames without a physics step.
            a.evaluatePose();
            a.clearRootMotion();
        } else {
            const float dt = a.updateMode == AnimatorUpdateMode::UnscaledTime
                                 ? Time::unscaledDeltaTime()
                                 : Time::deltaTime();
            a.advance(dt);
            a.evaluatePose();
            a.dispatchEvents();
            if (!a.isActiveAndEnabled()) return;
            a.rootMotionPass();
        }
        if (a.isActiveAndEnabled()) a.ikPass();
    });
    forEach(animations_, [&](Animation& a) { a.step(Time::deltaTime()); });
}

}  // namespace engine
