// The proving ground's north ground past the lab (x -40..40, z 50..85), which the level's ground
// does not reach: each station set out there lays it, once, as it is built.
#pragma once

#include "content/levels/proving/provingKit.h"
#include "engine/math/vector3.h"

namespace content {

void provingNorthGround();

// The walk from the strip to the north ground round the lab: north between the recharger and
// the lift, east along the lab's south side, north past its east side.
struct NorthWay {
    static constexpr engine::Vector3 strip{11, 0, -2.5f};
    static constexpr engine::Vector3 between{11, 0, 16};
    static constexpr engine::Vector3 southEast{27, 0, 16};
    static constexpr engine::Vector3 northEast{27, 0, 47};

    // From the strip to the lab's north-east corner on the north ground.
    static ProvingWay there() {
        return {{strip, "walk east along the strip"},
                {between, "walk north between the recharger and the lift"},
                {southEast, "walk east south of the lab"},
                {northEast, "walk north past the lab"}};
    }
    // From the lab's north-east corner back onto the strip.
    static ProvingWay home() {
        return {{southEast, "walk south past the lab"},
                {between, "walk west south of the lab"},
                {strip, "walk south to the strip"},
                {engine::Vector3(2, 0, -2.5f), "walk back along the strip"}};
    }
};

}  // namespace content
