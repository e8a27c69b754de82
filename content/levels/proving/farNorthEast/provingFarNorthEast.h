// The proving ground's far north-east (x 50..100, z 130..170), past the far north: the far
// north's lane goes on north beyond its ground to z 136, and a walkway leads east from it along
// z 133 to the far north-east's ground. Each far-north-east station lays them, once, as it is
// built.
#pragma once

#include "content/levels/proving/provingFarNorth.h"
#include "engine/math/vector3.h"

namespace content {

void provingFarNorthEastGround();

class FarNorthEastStation : public FarNorthStation {
  public:
    using FarNorthStation::FarNorthStation;

  protected:
    // Actions: from the strip to the far north-east's south-west corner (x 53, z 133).
    void walkOutFarther();
    // Actions: from the far north-east's south-west corner back to the strip, then "back on the
    // strip".
    void walkBackFarther();
};

// The far north-east's south-west corner, where the walkway arrives.
inline constexpr engine::Vector3 kFarNorthEastCorner{53, 0, 133};

}  // namespace content
