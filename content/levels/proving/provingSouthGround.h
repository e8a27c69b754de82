// The south ground past the tower stations (x -40..40, z -50..-86), which the level's ground
// does not reach: each station set out on it lays it, once, as it is built, and the stations
// share the way there from the strip, round the tower stations' west side.
#pragma once

#include "engine/math/vector3.h"

namespace content {

// The way round: west along the strip, then south along x -17 past the tower stations.
inline constexpr float kSouthRouteX = -17;
// The ground's north edge, where the way round turns onto it.
inline constexpr float kSouthGroundEdge = -50;

void provingSouthGround();

}  // namespace content
