// What the player does in the air in every level: falls that hurt, a second jump in the air, an
// air dash (Right Shift), a crouch slide when crouching on the run in first person, the landing
// roll (the dive key C pressed just before landing spares him the fall's damage) and the
// free-fall pose of a long fall.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class SceneObject;
}

namespace content {

// The player's landing rolls: how many he has made and when the last one was (on the level's
// clock), as the levels' areas read them.
class LandingRecord : public engine::Behaviour {
  public:
    int rolls = 0;
    float lastRollAt = -1;
};

// Gives the player the double jump, the air dash, the crouch slide, the landing
// roll and free fall, with their keys in the level's action table ("Traversal" group entries).
// Needs the traversal kit of player/playerTraversal.h on the player.
void addPlayerAirMoves(engine::SceneObject& player);

}  // namespace content
