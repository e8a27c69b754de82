// The training tower on the outskirts' south side (x 0..46, z -46..-33): a ladder up a 22 m
// tower, a slide chute from its deck down to the east, two blocks 7 m high (the first one's edge
// only a second jump in the air brings within reach, the second lies beyond a gap a jump alone
// does not clear) and a low bar across a lane. The player climbs the ladder in first person,
// slides down the chute, double-jumps to the first block's edge and climbs onto it, jumps and
// air-dashes to the second, drops off and runs into the lane, where he slides under the bar in
// first person; then he climbs twice more and steps off the deck: the first fall hurts (a free
// fall, then the hard landing), the second he rolls out of with the dive key and takes no harm.
// Hint zones at the ladder's foot and on the deck show their panels. The stick, the jump and the
// keys drive every move; the player is back on the strip by the end.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kTrainingTowerStart = 302.0f, kTrainingTowerEnd = 404.0f;
// The deck's top, the height of the two falls.
inline constexpr float kTrainingTowerDeckTop = 22;

// The tower, its ladder, deck and chute, the blocks, the lane and the hint zones, standing only
// while the area's window runs.
void buildTrainingTowerArea(std::vector<std::string>& journal);

// The tower's driver: it walks the player through the stations through the pilot, the stick and
// the keys, and writes what happens under "training tower".
void addTrainingTowerDriver(engine::SceneObject& player, DemoPilot& pilot,
                            std::vector<std::string>& journal);

}  // namespace content
