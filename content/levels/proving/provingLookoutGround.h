// The lookout's own ground east of the level's (x 50..80, z -16..16), which the level's ground
// does not reach: each of the lookout's stations lays it, once, as it is built.
#pragma once

namespace content {

void provingLookoutGround();

}  // namespace content
