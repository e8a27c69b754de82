// The east yard beyond the lookout (x 80..116, z -26..11): its own ground, which neither the
// level's ground nor the lookout's reaches, and the base of its stations' drivers with the walk
// there and back from the arrival strip (east along the strip, then across the lookout ground
// north of its desk and south of its beacon). Each of the yard's stations lays the ground, once,
// as it is built, and the lookout's ground with it.
#pragma once

#include "content/levels/proving/provingPowerHands.h"
#include "engine/math/vector3.h"

namespace content {

void provingEastYardGround();

class EastYardStation : public PowerHandsStation {
  public:
    using PowerHandsStation::PowerHandsStation;

  protected:
    // Actions: the walk from the strip to the yard's west edge, then to `spot`.
    void walkToYard(engine::Vector3 spot);
    // Actions: the walk back to the yard's west edge and on to the strip, and the last line.
    void walkHome();
};

}  // namespace content
