// The south-east ground (x 40..80, z -50..-86), east of the south ground and joined to it: the
// stations set out on it lay it, once, as they are built. The way there runs round the tower
// stations' west side (kSouthRouteX) and east along the south ground's north edge.
#pragma once

#include "content/levels/proving/provingSouthGround.h"

namespace content {

// The lane east along the south ground's north edge, a metre inside it.
inline constexpr float kSouthEastLane = kSouthGroundEdge - 1;
// A point on the lane half way, so that no leg of the walk is longer than the pilot walks.
inline constexpr float kSouthEastMidwayX = 26;

void provingSouthEastGround();

}  // namespace content
