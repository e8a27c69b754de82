// The player's traversal kit: the ledge climber, swimming with the oxygen meter, the jetpack,
// one energy power and their keys in the level's action table (J puts the jetpack on or off,
// H holds its thrust, C holds a dive, T fires the power), the stamina and climb-out of
// player/playerTraversalMoves.h, the ladder, slide and fly modes of playerTraversalModes.h and
// the air moves of playerTraversalAir.h.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

// Gives the player the ledge climber, swimming, the jetpack, the oxygen meter and energy powers
// with their keys, then the stamina and the climb-out (addPlayerTraversalMoves), the traversal
// modes (addPlayerTraversalModes) and the air moves (addPlayerAirMoves).
void addPlayerTraversal(engine::SceneObject& player, DemoPilot& pilot,
                        std::vector<std::string>& journal);

// The jump key off a held ledge and off a ladder: a jump of an ordinary jump's height, away from
// the wall with the stick held away from it (a hop that takes the ledge again without), and back
// off the ladder. Call after the level's movement keys are bound.
void addPlayerTraversalJumps(engine::SceneObject& player);

}  // namespace content
