// A call at a point of a clip: `functionName` is sent as an engine message to the animated
// object with `argument` (empty, float, int or string) when playback crosses `time`.
#pragma once

#include <string>

#include "engine/core/messageArgument.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArgument argument;
};

}  // namespace engine
