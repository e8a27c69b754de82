// What an animator reports about a layer's current or next state and its transition.
#pragma once

#include <string_view>

#include "engine/animation/stringHash.h"

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.State"
    int shortNameHash = 0;  // hash of "State"
    int tagHash = 0;
    // Cycles played: 2.5 means the middle of the third loop. Keeps growing past 1 for states
    // that do not loop.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds at speed 1
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // True for the state's short name or its "Layer.State" path.
    bool isName(std::string_view name) const {
        const int h = StringHash::fnv1a(name);
        return h == shortNameHash || h == fullPathHash;
    }
    bool isTag(std::string_view tag) const { return StringHash::fnv1a(tag) == tagHash; }
};

struct AnimatorTransitionInfo {
    int fullPathHash = 0;  // hash of "Layer.From -> Layer.To" is not kept; the destination's path
    float normalizedTime = 0.0f;  // progress of the transition, 0..1
    float duration = 0.0f;        // seconds
    bool anyState = false;
};

}  // namespace engine
