// The proving ground's north ground past the lab (x -40..40, z 50..85), which the level's ground
// does not reach: each station set out there lays it, once, as it is built.
#pragma once

namespace content {

void provingNorthGround();

}  // namespace content
