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

// The base of the far west ground's stations' drivers.
class FarWestStation : public WorkshopGroundStation {
  public:
    using WorkshopGroundStation::WorkshopGroundStation;

  protected:
    // Actions: the walk from the strip to the far west ground's edge.
    void walkToFarWest();
    // Actions: the walk to the far west ground's edge (`toEdge` says how he gets there), back
    // onto the strip, and the last line.
    void walkHomeFromFarWest(const char* toEdge = "walk back east to the ground's edge");
};

}  // namespace content
