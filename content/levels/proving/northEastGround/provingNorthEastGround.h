// The north-east ground of the proving ground (x 205..240, z 65..100), beyond the circuit's
// north edge, and the way to it: the causeway east to the east ground, a diagonal across the
// circuit's north side (south of the one-way door's wall, north of the runway's end) and a
// walkway from the east ground's north-east corner onto the ground. Each station there lays
// them, once, as it is built, and walks them.
#pragma once

#include <vector>

#include "engine/math/vector3.h"

namespace content {

void provingNorthEastGround();

// The turns of the way, from the strip to the ground's south-west corner; walked back in
// reverse.
std::vector<engine::Vector3> northEastWayOut();

}  // namespace content
