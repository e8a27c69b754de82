// The far east ground of the proving ground (x 120..200, z -40..60), where the circuit and the
// airfield stand, and the way to it from the strip: a walkway north along x 49.5 (between the
// parlour and the lookout's ground) and a causeway east along z 20 (north of the lookout's and
// the fighters' grounds). Each station there lays them, once, as it is built, and walks them.
// The ground leaves a pit in its south-west corner (x 122..132, z -39..-27) for the dive pool.
#pragma once

#include "content/levels/proving/provingKit.h"
#include "engine/math/vector3.h"

namespace content {

inline constexpr float kEastWalkwayX = 49.5f, kEastCausewayZ = 20;
// Where the causeway meets the east ground.
inline constexpr float kEastGroundWestX = 121;

void provingEastGround();

// The walks from the strip to the causeway's east end, and back from there to the strip.
struct EastWay {
    static engine::Vector3 strip() { return engine::Vector3(2, 0, -2.5f); }
    static engine::Vector3 walkwaySouth() { return engine::Vector3(kEastWalkwayX, 0, -2.5f); }
    static engine::Vector3 walkwayNorth() {
        return engine::Vector3(kEastWalkwayX, 0, kEastCausewayZ);
    }
    static engine::Vector3 causewayEast() {
        return engine::Vector3(kEastGroundWestX, 0, kEastCausewayZ);
    }

    // From the strip to the causeway's east end.
    static ProvingWay there() {
        return {{walkwaySouth(), "walk east along the strip's line"},
                {walkwayNorth(), "walk north along the walkway"},
                {causewayEast(), "walk east along the causeway"}};
    }
    // From the causeway's east end back onto the strip.
    static ProvingWay home() {
        return {{causewayEast(), "walk to the causeway"},
                {walkwayNorth(), "walk west along the causeway"},
                {walkwaySouth(), "walk south along the walkway"},
                {strip(), "walk back to the strip"}};
    }
};

}  // namespace content
