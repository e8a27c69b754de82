// The proving ground's far north (x -30..45, z 85..125), north of the north ground, which
// neither the level's ground nor the north ground reaches, and the walk there from the strip:
// round the lab to the north ground's south edge, east along it, then north up a lane of its
// own east of the north ground's stations (x 39..45). Each far-north station lays the ground
// and the lane, once, as it is built.
#pragma once

#include "content/levels/proving/provingKit.h"
#include "engine/math/vector3.h"

namespace content {

void provingFarNorthGround();

class FarNorthStation : public ProvingStation {
  public:
    using ProvingStation::ProvingStation;

  protected:
    // Actions: from the strip to the far north's south-east corner (x 42, z 88).
    void walkOut();
    // Actions: from the far north's south-east corner back to the strip, then "back on the
    // strip".
    void walkBack();
};

// The far north's south-east corner, where the lane arrives.
inline constexpr engine::Vector3 kFarNorthCorner{42, 0, 88};

}  // namespace content
