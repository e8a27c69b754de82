// The run-time state of one layer of an animator: the playing state, the transition in progress
// and the clips the layer samples this step. One step:
//   1. a play or cross-fade requested since the last step takes effect;
//   2. when no transition runs, the first transition whose conditions hold (and whose exit time
//      the step reaches) starts: any-state transitions first, then the state's own, in order;
//   3. states and the transition advance by the step (so a transition that starts in a frame
//      has already progressed by that frame's time);
//   4. a transition whose duration has passed completes: its destination becomes current.
#pragma once

#include <limits>
#include <vector>

#include "engine/animation/animatorStateInfo.h"

namespace engine {

class AnimationClip;
class AnimatorParameters;
struct AnimatorControllerLayer;
struct AnimatorState;
struct AnimatorStateTransition;
struct Motion;

class AnimatorLayerState {
  public:
    static constexpr float keepTime = -std::numeric_limits<float>::infinity();

    struct Playing {
        int state = -1;
        double normalizedTime = 0.0;
        double previousNormalizedTime = 0.0;
        float length = 1.0f;
        float speed = 1.0f;  // state speed times its multiplier (not the animator's speed)
        float speedMultiplier = 1.0f;
        bool loop = false;
    };
    // A clip this layer plays in this step, with its weight and the clip-time interval
    // (unwrapped seconds) the step covered.
    struct ClipSample {
        const AnimationClip* clip = nullptr;
        float weight = 0.0f;
        double from = 0.0;
        double to = 0.0;
    };
    enum class StateCall { Enter, Update, Exit };
    struct StateEvent {
        StateCall call;
        int state;
        AnimatorStateInfo info;
    };

    float weight = 1.0f;

    void reset(int defaultState);
    // `normalizedTime` keepTime: keep the time when the state already plays, else start at 0.
    // `timeFixed`: the time is in seconds of the state rather than normalized.
    void requestPlay(int state, float normalizedTime, bool timeFixed = false);
    // Duration in seconds when `fixed`, else a fraction of the current state's length;
    // `offset` is the destination's normalized start time.
    void requestCrossFade(int state, float duration, bool fixed, float offset,
                          bool offsetFixed = false);

    void advance(const AnimatorControllerLayer& layer, AnimatorParameters& params, float dt,
                 float animatorSpeed, std::vector<StateEvent>& events);

    const Playing& current() const { return current_; }
    const Playing& next() const { return next_; }
    bool inTransition() const { return next_.state >= 0; }
    float transitionProgress() const;  // 0..1
    float transitionDuration() const { return duration_; }
    bool transitionFromAnyState() const { return fromAny_; }
    const std::vector<ClipSample>& clips() const { return clips_; }

    AnimatorStateInfo info(const AnimatorControllerLayer& layer, const Playing& p) const;

  private:
    struct Pending {
        enum Kind { None, Play, CrossFade } kind = None;
        int state = -1;
        float time = 0.0f;
        float duration = 0.0f;
        bool fixed = true;
        bool timeFixed = false;
    };
    struct WeightedClip {
        const AnimationClip* clip;
        float weight;
    };

    void applyPending(const AnimatorControllerLayer& layer, const AnimatorParameters& params,
                      std::vector<StateEvent>& events);
    void startTransition(const AnimatorControllerLayer& layer, const AnimatorParameters& params,
                         int destination, float duration, bool fixed, float offset,
                         bool offsetFixed, bool fromAny, std::vector<StateEvent>& events);
    const AnimatorStateTransition* chooseTransition(const AnimatorControllerLayer& layer,
                                                    const AnimatorParameters& params,
                                                    double nextNormalizedTime) const;
    // Fills the playing record's speed, length and loop from its state and the parameters,
    // and the clips its motion plays now.
    void measure(const AnimatorControllerLayer& layer, const AnimatorParameters& params, Playing& p,
                 std::vector<WeightedClip>& clips) const;
    void startPlaying(Playing& p, int state, double normalizedTime) const;

    Playing current_;
    Playing next_;
    double progress_ = 0.0;  // seconds
    float duration_ = 0.0f;  // seconds
    bool fromAny_ = false;
    Pending pending_;
    std::vector<ClipSample> clips_;
    std::vector<WeightedClip> scratchCurrent_;
    std::vector<WeightedClip> scratchNext_;
    mutable std::vector<float> scratchWeights_;
};

}  // namespace engine
