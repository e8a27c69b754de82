#include "engine/animation/animationSystem.h"

#include <algorithm>
#include <functional>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/workerPool.h"

namespace engine {

// The engine's pool; a system made outside any engine keeps one of its own.
AnimationSystem::AnimationSystem() {
    if (Engine* engine = Engine::current()) {
        workers_ = &engine->workers();
    } else {
        ownWorkers_ = std::make_unique<WorkerPool>();
        workers_ = ownWorkers_.get();
    }
}

void AnimationSystem::setWorkerThreads(int count) {
    workers_->setThreadCount(count);
}

int AnimationSystem::workerThreads() const {
    return workers_->threadCount();
}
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

namespace {

float frameDelta(const Animator& a) {
    return a.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                            : Time::deltaTime();
}

}  // namespace

// States advance, in the animators' order. State machine behaviours are game code: an
// animator that has them advances on the main thread in its turn. The others touch only their
// own animator and read their root's world pose, so each run of them between two animators
// with behaviours advances on every worker, its roots brought up to date first. The result is
// that of advancing every animator in turn.
void AnimationSystem::advanceAll() {
    posed_.clear();
    if (workers_->threadCount() == 1) {
        forEach(animators_, [&](Animator& a) {
            if (a.updateMode != AnimatorUpdateMode::AnimatePhysics) a.advance(frameDelta(a));
            posed_.emplace_back(&a);
        });
        return;
    }
    const auto alone = [](const Animator& a) {
        return a.updateMode == AnimatorUpdateMode::AnimatePhysics || a.advancesAlone();
    };
    ++passDepth_;
    // Callbacks may add animators (they join at the end) or remove them (holes).
    for (size_t i = 0; i < animators_.size();) {
        Animator* first = animators_[i];
        if (!first) {
            ++i;
            continue;
        }
        if (!alone(*first)) {
            first->advance(frameDelta(*first));
            posed_.emplace_back(first);
            ++i;
            continue;
        }
        segment_.clear();
        for (; i < animators_.size(); ++i) {
            Animator* a = animators_[i];
            if (!a) continue;
            if (!alone(*a)) break;
            segment_.push_back(a);
        }
        for (Animator* a : segment_) {
            posed_.emplace_back(a);
            if (a->updateMode != AnimatorUpdateMode::AnimatePhysics)
                (void)a->transform().localToWorldMatrix();
        }
        moveLogs_.resize(segment_.size());
        const std::function<void(std::size_t)> advance = [this](std::size_t k) {
            Animator* a = segment_[k];
            if (a->updateMode == AnimatorUpdateMode::AnimatePhysics) return;
            Engine::logMovesTo(&moveLogs_[k].log);
            a->advance(frameDelta(*a));
            Engine::logMovesTo(nullptr);
        };
        workers_->run(segment_.size(), advance);
        if (Engine* engine = Engine::current())
            for (size_t k = 0; k < segment_.size(); ++k) engine->joinMoves(moveLogs_[k].log);
    }
    if (--passDepth_ == 0) std::erase(animators_, nullptr);
}

void AnimationSystem::animate() {
    // The workers stay awake between this phase's runs; those asleep wake up while the states
    // that must advance on this thread do.
    workers_->hold();
    workers_->wake();
    // 1. States advance.
    advanceAll();
    // 2. Poses are computed from the clips and written to the bones on every worker: each
    // animator touches only its own buffers and bones, and the engine's record of moved
    // transforms is joined in order, so nothing depends on the threads. Physics-mode animators
    // rebuild theirs from the last physics step's states, so between-frame bone edits never
    // pile up on frames without a physics step.
    moveLogs_.resize(posed_.size());
    const std::function<void(std::size_t)> pose = [this](std::size_t i) {
        Animator* a = posed_[i].get();
        if (!a) return;
        Engine::logMovesTo(&moveLogs_[i].log);
        a->computePose();
        a->applyPose();
        Engine::logMovesTo(nullptr);
    };
    workers_->run(posed_.size(), pose);
    if (Engine* engine = Engine::current())
        for (PaddedMoveLog& entry : moveLogs_) engine->joinMoves(entry.log);
    // 3. In order again: events, root motion and the IK calls (game code).
    forEach(animators_, [&](Animator& a) {
        if (a.updateMode == AnimatorUpdateMode::AnimatePhysics) {
            a.clearRootMotion();
        } else {
            a.dispatchEvents();
            if (!a.isActiveAndEnabled()) return;
            a.rootMotionPass();
        }
        if (a.isActiveAndEnabled()) a.ikCallbacks();
    });
    // 4. The IK solves on every worker. They read world poses up to each character's root:
    // whatever lies above the roots is brought up to date first, so the workers only read it.
    for (const Ref<Animator>& a : posed_)
        if (a) (void)a->transform().localToWorldMatrix();
    const std::function<void(std::size_t)> solve = [this](std::size_t i) {
        Animator* a = posed_[i].get();
        if (!a) return;
        Engine::logMovesTo(&moveLogs_[i].log);
        a->ikSolve();
        Engine::logMovesTo(nullptr);
    };
    workers_->run(posed_.size(), solve);
    workers_->release();
    if (Engine* engine = Engine::current())
        for (PaddedMoveLog& entry : moveLogs_) engine->joinMoves(entry.log);
    forEach(animations_, [&](Animation& a) { a.step(Time::deltaTime()); });
}

}  // namespace engine
