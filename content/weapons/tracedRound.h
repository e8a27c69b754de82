// A ray-shot round's template with its tracer: a short trail that flies from the muzzle to the
// point hit, as the fire weapons, turrets and blades that shoot set them out.
#pragma once

#include <string>

#include "engine/math/color.h"

namespace engine {
class SceneObject;
}

namespace content {

struct TracerLook {
    float seconds;
    float startWidth, endWidth;
    engine::Color startColor, endColor;
    // How fast the tracer flies, as a share of the round's own speed.
    float speed = 0.05f;
};

// The round's template `name` with its tracer `tracerName` under it.
engine::SceneObject& tracedRound(const std::string& name, const std::string& tracerName,
                                 const TracerLook& look);

}  // namespace content
