/*
 * Restarts the named clip, or does nothing when no animation is assigned.
 */
#include "src/mobile/scene/PlayDoorAnimation.h"

#include "engine/animation/animation.h"

void PlayDoorAnimation::Play() {
    engine::Animation* animation = doorAnimation.get();
    if (!animation) return;
    animation->rewind(clipName);
    animation->play(clipName);
}
