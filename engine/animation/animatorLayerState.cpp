/*
 * Plays one layer: picks its state and transition, moves their clocks, and hands out weighted clip
 * intervals and state events. advance drives it all. measure turns a state's motion and the
 * parameters into a speed, a length and a weighted clip list; the clocks move by these, and both
 * lists are then blended into clips_. scratchCurrent_ goes with current_ and scratchNext_ with
 * next_, so a record must be measured before its length or list is used. next_.state at 0 or above
 * is what marks a running transition. Requests wait in a single slot until the next advance.
 */
#include "engine/animation/animatorLayerState.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animationClip.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/animatorParameters.h"

namespace engine {

namespace {

// A transition has ended when its time is within this of the duration: frame steps summed in
// floating point must end a 0.25 s fade at 60 Hz on the 15th frame, not the 16th.
constexpr double kDurationTolerance = 1e-5;

// Bool and Trigger read as 1 or 0, so each parameter type can feed a blend tree or a speed
// multiplier. A hash with no parameter reads as 0, which as a multiplier stops the state's clock.
float parameterFloat(const AnimatorParameters& params, int hash) {
    const auto* v = params.find(hash);
    if (!v) return 0.0f;
    if (v->type == AnimatorControllerParameterType::Float) return v->f;
    if (v->type == AnimatorControllerParameterType::Int) return static_cast<float>(v->i);
    return v->b ? 1.0f : 0.0f;
}

// Flattens nested blend trees into one clip list by multiplying weights on the way down: a child
// at 0.4 in a tree at 0.5 plays at 0.2. A clip takes precedence over a tree; a motion with neither
// adds nothing.
template <typename Out>
void gather(const Motion& motion, const AnimatorParameters& params, float weight, Out& out) {
    // The negated test also drops a NaN weight, which `weight <= 0` would let through.
    if (!(weight > 0.0f)) return;
    if (const AnimationClip* clip = motion.clip.get()) {
        out.push_back({clip, weight});
        return;
    }
    const BlendTree* tree = motion.tree.get();
    if (!tree) return;
    std::vector<float> weights;
    tree->computeWeights(parameterFloat(params, tree->blendParameterHash),
                         parameterFloat(params, tree->blendParameterYHash), weights);
    for (size_t i = 0; i < tree->children.size(); ++i)
        gather(tree->children[i].motion, params, weight * weights[i], out);
}

}  // namespace

// With an index outside the layer, such as -1, the next advance picks the default state and raises
// its Enter event. The layer's weight is left as it was.
void AnimatorLayerState::reset(int defaultState) {
    current_ = Playing{};
    current_.state = defaultState;
    next_ = Playing{};
    progress_ = 0.0;
    duration_ = 0.0f;
    fromAny_ = false;
    pending_ = Pending{};
    clips_.clear();
}

// Nothing changes until advance runs. A second request of either kind before then replaces the
// first.
void AnimatorLayerState::requestPlay(int state, float normalizedTime, bool timeFixed) {
    pending_ = Pending{Pending::Play, state, normalizedTime, 0.0f, true, timeFixed};
}

void AnimatorLayerState::requestCrossFade(int state, float duration, bool fixed, float offset,
                                          bool offsetFixed) {
    pending_ =
        Pending{Pending::CrossFade, state, offset, std::max(0.0f, duration), fixed, offsetFixed};
}

float AnimatorLayerState::transitionProgress() const {
    if (!inTransition()) return 0.0f;
    // Keeps a zero duration out of the division; such a transition counts as finished.
    if (duration_ <= 0.0f) return 1.0f;
    return static_cast<float>(std::clamp(progress_ / duration_, 0.0, 1.0));
}

// Both times start equal, so the first interval begins at the start point and not at 0. Length and
// speed fall back to defaults here, so measure has to follow before the clock moves.
void AnimatorLayerState::startPlaying(Playing& p, int state, double normalizedTime) const {
    p = Playing{};
    p.state = state;
    p.normalizedTime = normalizedTime;
    p.previousNormalizedTime = normalizedTime;
}

void AnimatorLayerState::measure(const AnimatorControllerLayer& layer,
                                 const AnimatorParameters& params, Playing& p,
                                 std::vector<WeightedClip>& clips) const {
    clips.clear();
    if (p.state < 0 || p.state >= static_cast<int>(layer.states.size())) return;
    const AnimatorState& s = layer.states[static_cast<size_t>(p.state)];
    p.speedMultiplier =
        s.speedParameterActive ? parameterFloat(params, s.speedParameterHash) : 1.0f;
    p.speed = s.speed * p.speedMultiplier;
    gather(s.motion, params, 1.0f, clips);
    double length = 0.0, total = 0.0;
    bool loop = false;
    // The length is the weighted mean: clips of 1 s at 0.25 and 2 s at 0.75 give 1.75 s. One
    // looping clip is enough to make the state loop.
    for (const WeightedClip& c : clips) {
        length += c.weight * c.clip->length;
        total += c.weight;
        loop = loop || c.clip->loop;
    }
    // A state without motion runs on a one-second clock so exit times still work.
    p.length = total > 0.0 && length > 0.0 ? static_cast<float>(length / total) : 1.0f;
    p.loop = loop;
}

// Reports what the last measure stored, with the state's own speed and its multiplier kept apart.
// An index outside the layer gives a default record with zero hashes.
AnimatorStateInfo AnimatorLayerState::info(const AnimatorControllerLayer& layer,
                                           const Playing& p) const {
    AnimatorStateInfo i;
    if (p.state < 0 || p.state >= static_cast<int>(layer.states.size())) return i;
    const AnimatorState& s = layer.states[static_cast<size_t>(p.state)];
    i.fullPathHash = s.fullPathHash;
    i.shortNameHash = s.nameHash;
    i.tagHash = s.tagHash;
    i.normalizedTime = static_cast<float>(p.normalizedTime);
    i.length = p.length;
    i.speed = s.speed;
    i.speedMultiplier = p.speedMultiplier;
    i.loop = p.loop;
    return i;
}

// Needs current_ measured already, because a relative duration is scaled by its length. Leaves
// scratchNext_ filled for the blend later in the same step.
void AnimatorLayerState::startTransition(const AnimatorControllerLayer& layer,
                                         const AnimatorParameters& params, int destination,
                                         float duration, bool fixed, float offset, bool offsetFixed,
                                         bool fromAny, std::vector<StateEvent>& events) {
    startPlaying(next_, destination, offset);
    measure(layer, params, next_, scratchNext_);
    // Seconds can become normalized time only once measure has found the length: 0.5 s into a 2 s
    // state is 0.25.
    if (offsetFixed) {
        next_.normalizedTime = offset / next_.length;
        next_.previousNormalizedTime = next_.normalizedTime;
    }
    duration_ = fixed ? duration : duration * current_.length;
    progress_ = 0.0;
    fromAny_ = fromAny;
    events.push_back({StateCall::Enter, destination, info(layer, next_)});
}

void AnimatorLayerState::applyPending(const AnimatorControllerLayer& layer,
                                      const AnimatorParameters& params,
                                      std::vector<StateEvent>& events) {
    // The slot is emptied before anything else, so a request takes effect once even when a branch
    // below returns early.
    const Pending p = pending_;
    pending_ = Pending{};
    if (p.kind == Pending::None || p.state < 0) return;
    if (p.kind == Pending::Play) {
        if (inTransition()) {
            events.push_back({StateCall::Exit, next_.state, info(layer, next_)});
            next_ = Playing{};
        }
        // Playing the current state again at a given time moves its clock without Exit or Enter
        // events; with keepTime the clock isn't touched either.
        const bool same = p.state == current_.state;
        if (same && p.time == keepTime) return;
        if (!same && current_.state >= 0)
            events.push_back({StateCall::Exit, current_.state, info(layer, current_)});
        startPlaying(current_, p.state, p.time == keepTime ? 0.0 : p.time);
        measure(layer, params, current_, scratchCurrent_);
        if (p.timeFixed) {
            current_.normalizedTime = p.time / current_.length;
            current_.previousNormalizedTime = current_.normalizedTime;
        }
        if (!same) events.push_back({StateCall::Enter, p.state, info(layer, current_)});
        return;
    }
    // A cross-fade asked for during a transition starts from the transition's destination.
    if (inTransition()) {
        // The old source leaves at once and the destination takes its place, so there are never
        // more than two states to blend.
        events.push_back({StateCall::Exit, current_.state, info(layer, current_)});
        current_ = next_;
        next_ = Playing{};
    }
    measure(layer, params, current_, scratchCurrent_);
    startTransition(layer, params, p.state, p.duration, p.fixed, p.time == keepTime ? 0.0f : p.time,
                    p.timeFixed, false, events);
}

// Expects current_ to be measured and in range. The result points into the layer's own lists, so
// it lasts only while those stay unchanged.
const AnimatorStateTransition* AnimatorLayerState::chooseTransition(
    const AnimatorControllerLayer& layer, const AnimatorParameters& params,
    double nextNormalizedTime) const {
    auto ready = [&](const AnimatorStateTransition& t) {
        for (const auto& c : t.conditions)
            if (!params.holds(c)) return false;
        if (!t.hasExitTime) return true;
        if (t.exitTime < 1.0f && current_.loop) {
            // Checked in every cycle: past the exit point of this cycle, or a cycle ended.
            const double now = nextNormalizedTime;
            // With exit time 0.75, a step from 0.70 to 0.78 passes on the fraction. A step from
            // 0.70 to 1.02 has a fraction of only 0.02, but passes because cycle 0 ended.
            const double frac = now - std::floor(now);
            return frac >= t.exitTime || std::floor(now) > std::floor(current_.normalizedTime);
        }
        return nextNormalizedTime >= t.exitTime;
    };
    for (const auto& t : layer.anyStateTransitions) {
        // Without this skip, an any-state transition whose condition stays true would restart its
        // own destination again and again.
        if (t.destination == current_.state && !t.canTransitionToSelf) continue;
        if (ready(t)) return &t;
    }
    const auto& state = layer.states[static_cast<size_t>(current_.state)];
    for (const auto& t : state.transitions)
        if (ready(t)) return &t;
    return nullptr;
}

void AnimatorLayerState::advance(const AnimatorControllerLayer& layer, AnimatorParameters& params,
                                 float dt, float animatorSpeed, std::vector<StateEvent>& events) {
    clips_.clear();
    if (layer.states.empty()) return;
    if (current_.state < 0 || current_.state >= static_cast<int>(layer.states.size())) {
        startPlaying(current_,
                     std::clamp(layer.defaultState, 0, static_cast<int>(layer.states.size()) - 1),
                     0.0);
        measure(layer, params, current_, scratchCurrent_);
        events.push_back({StateCall::Enter, current_.state, info(layer, current_)});
    }
    applyPending(layer, params, events);

    // Measured every step, since parameters that drive blending or speed may have changed since
    // the last one.
    measure(layer, params, current_, scratchCurrent_);
    const double step = static_cast<double>(dt) * animatorSpeed;
    // Normalized change for this step: 0.1 s at speed 2 in a 0.5 s state is 0.4 of a cycle.
    // measure keeps the length above zero for this division.
    auto advanceOf = [&](const Playing& p) { return step * p.speed / p.length; };

    if (!inTransition()) {
        // Looks ahead by the same amount the clock moves below, so an exit time reached within
        // this step fires now and not one step late.
        const double nextTime = current_.normalizedTime + advanceOf(current_);
        if (const AnimatorStateTransition* t = chooseTransition(layer, params, nextTime)) {
            const auto& any = layer.anyStateTransitions;
            const bool fromAny = t >= any.data() && t < any.data() + any.size();
            // Only the chosen transition uses up its triggers; those of transitions that were
            // passed over stay set.
            params.consumeTriggers(t->conditions);
            startTransition(layer, params, t->destination, t->duration, t->hasFixedDuration,
                            t->offset, false, fromAny, events);
        }
    } else {
        measure(layer, params, next_, scratchNext_);
    }

    // Advance the playing states and the transition.
    current_.previousNormalizedTime = current_.normalizedTime;
    current_.normalizedTime += advanceOf(current_);
    float blend = 0.0f;
    bool completed = false;
    if (inTransition()) {
        next_.previousNormalizedTime = next_.normalizedTime;
        next_.normalizedTime += advanceOf(next_);
        // A negative animator speed runs the states backwards, but the transition never loses
        // progress.
        progress_ += std::max(0.0, step);
        // A transition of zero duration completes in the step that starts it: the blend is 1 at
        // once and the source adds no clips.
        completed = progress_ + kDurationTolerance >= duration_;
        blend = completed ? 1.0f : transitionProgress();
    }

    auto emit = [&](const Playing& p, const std::vector<WeightedClip>& list, float w) {
        if (!(w > 0.0f)) return;
        // Each clip gets the shared normalized time scaled by its own length, which keeps blended
        // clips in phase: at 0.5, a 1 s clip is at 0.5 s and a 2 s clip at 1 s.
        for (const WeightedClip& c : list)
            clips_.push_back({c.clip, c.weight * w, p.previousNormalizedTime * c.clip->length,
                              p.normalizedTime * c.clip->length});
    };
    emit(current_, scratchCurrent_, 1.0f - blend);
    if (inTransition()) emit(next_, scratchNext_, blend);

    events.push_back({StateCall::Update, current_.state, info(layer, current_)});
    if (inTransition()) events.push_back({StateCall::Update, next_.state, info(layer, next_)});
    if (completed) {
        // Must be recorded before current_ is overwritten. Both states have had their Update by
        // now, so Exit comes last for the source.
        events.push_back({StateCall::Exit, current_.state, info(layer, current_)});
        current_ = next_;
        std::swap(scratchCurrent_, scratchNext_);
        next_ = Playing{};
        progress_ = 0.0;
        duration_ = 0.0f;
        fromAny_ = false;
    }
}

}  // namespace engine
