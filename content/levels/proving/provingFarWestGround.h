// The proving ground's far west ground, beyond the workshop ground (x -200..-160, z -20..20):
// the breaking and cutting stations a player meets there. Each station set out there lays it,
// once, as it is built, with the workshop ground it is reached across.
#pragma once

#include "content/levels/proving/provingWorkshopGround.h"
#include "engine/math/vector3.h"

namespace content {

void provingFarWestGround();

// The walk from the workshop ground's edge to the far west: south-west to z 8, clear of the
// creature booths (whose walk-through triggers stand on z 14), and west along z 8.
struct FarWestWay {
    static constexpr engine::Vector3 laneEast{-132, 0, 8};
    static constexpr engine::Vector3 groundEdge{-166, 0, 8};
};

}  // namespace content
