// Plays one clip of a door's animation from its beginning, for callbacks bound in scene data
// (a trigger or a device).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Animation;
}

class PlayDoorAnimation : public engine::Behaviour {
  public:
    Ref<engine::Animation> doorAnimation;
    std::string clipName = "GermoDoorLL 1";

    // Rewinds the clip and plays it: a second call restarts it.
    void Play();
};
