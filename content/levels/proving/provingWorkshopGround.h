// The proving ground's workshop ground, far west beyond the ability ground (x -160..-125,
// z -20..40): the workshop stations a player meets there. Each station set out there lays it,
// once, as it is built, with the ability ground and the spell ground it is reached across.
#pragma once

#include "content/levels/proving/provingKit.h"
#include "engine/math/vector3.h"

namespace content {

void provingWorkshopGround();

// The walk from the strip to the workshop ground: south-west off the strip, west along z -5.4 to
// the spell ground's east side, north past the spell circle, and west along z 14 across the
// ability ground (under the gravity canopy, 4 m up).
struct WorkshopWay {
    static constexpr engine::Vector3 stripEnd{-5, 0, -2.5f};
    static constexpr engine::Vector3 wayWest{-7, 0, -5.4f};
    static constexpr engine::Vector3 laneEast{-57, 0, -5.4f};
    static constexpr engine::Vector3 northEast{-57, 0, 14};
    static constexpr engine::Vector3 groundEdge{-128, 0, 14};
};

// The base of the drivers of the stations the player walks to over that way.
class WorkshopGroundStation : public ProvingStation {
  public:
    using ProvingStation::ProvingStation;

  protected:
    // Actions: the walk from the strip to the workshop ground's edge.
    void walkToWorkshopGround();
    // Actions: the walk from the workshop ground's edge (`toEdge` says how he gets there) back
    // onto the strip, and the last line.
    void walkHomeFromWorkshopGround(const char* toEdge = "walk back to the workshop ground's edge");
};

}  // namespace content
