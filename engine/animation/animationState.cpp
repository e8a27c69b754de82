/*
 * Derives length, normalized time and wrap mode from a state's clip, treating a missing clip as
 * one of length 0 that plays once.
 */
#include "engine/animation/animationState.h"

#include "engine/animation/animationClip.h"

namespace engine {

float AnimationState::length() const {
    const AnimationClip* c = clip.get();
    return c ? c->length : 0.0f;
}

// Not wrapped: 3 seconds into a 2 second clip gives 1.5.
float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::setNormalizedTime(float t) {
    time = t * length();
}

AnimationWrapMode AnimationState::effectiveWrapMode() const {
    if (wrapMode != AnimationWrapMode::Default) return wrapMode;
    const AnimationClip* c = clip.get();
    return c && c->loop ? AnimationWrapMode::Loop : AnimationWrapMode::Once;
}

}  // namespace engine
