// The player's faction in every level: the level's faction table holds the player's faction and
// the bandits', enemies both ways, and the player's faction member (the template gives every
// character one) stands for the player's faction in it, so the characters of any area, set out
// at the level's build or later and in a level built again from a save, tell him friend or foe.
#pragma once

#include "content/scenes/factionNames.h"

namespace engine {
class SceneObject;
}

namespace content {

// Makes the level's faction table, or completes the one an area made as it built its
// characters, and gives the player's faction member his faction's index in it.
void addPlayerFaction(engine::SceneObject& player);

}  // namespace content
