// One named clip of a legacy clip player and how it plays: speed (negative plays backward),
// time in seconds, weight, wrap mode and whether it plays.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {

class AnimationClip;

// Default: the clip's own (loop when the clip loops, else once). Once stops and rewinds at the
// end (at time 0 when playing backward); ClampForever holds the last frame and keeps playing.
enum class AnimationWrapMode { Default, Once, Loop, PingPong, ClampForever };

class AnimationState {
  public:
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    float time = 0.0f;
    float weight = 0.0f;
    bool enabled = false;
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;

    float length() const;
    float normalizedTime() const;
    void setNormalizedTime(float t);
    // The wrap mode in effect (Default resolved from the clip).
    AnimationWrapMode effectiveWrapMode() const;

    // Fading run by the player (crossFade, blend).
    float targetWeight = 0.0f;
    float fadeSpeed = 0.0f;  // weight per second; 0 = no fade
    bool stopWhenFaded = false;
};

}  // namespace engine
