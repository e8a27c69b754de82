// The legacy clip player: named clip states played directly, without a state machine. Each
// frame (in the animation phase) playing states advance, fades run, the weighted clips are
// sampled onto the bones they animate and crossed events fire.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animationState.h"
#include "engine/animation/poseBinding.h"
#include "engine/core/component.h"

namespace engine {

class Animation : public Component {
  public:
    Ref<AnimationClip> clip;  // the default clip (play() without a name)
    bool playAutomatically = true;
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;

    Animation() = default;
    Animation(const Animation& other);

    // Adds (or replaces) the state `name` for the clip; the default clip's name when empty.
    AnimationState* addClip(AnimationClip* clip, std::string name = {});
    void removeClip(std::string_view name);
    int getClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* state(std::string_view name);
    const std::vector<AnimationState>& states() const { return states_; }

    // Plays the state at full weight and stops the others. Its time is kept, so a state set
    // to play backward from its end (speed -1, time = length) does so. False if unknown.
    bool play();
    bool play(std::string_view name);
    // Fades the state in and every other state out over `fadeLength` seconds.
    void crossFade(std::string_view name, float fadeLength = 0.3f);
    // Fades only this state toward `targetWeight`.
    void blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);
    void rewind();
    void rewind(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // One frame: advance, fade, sample, fire events (called by the AnimationSystem).
    void step(float deltaTime);

  private:
    void stopState(AnimationState& s);

    std::vector<AnimationState> states_;
    PoseBinding pose_;
    bool registered_ = false;
};

}  // namespace engine
