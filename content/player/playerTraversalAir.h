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

// How long a fall must last, and how fast it must land, before it hurts, and what it takes per
// metre a second and second of the fall. At the motor's doubled gravity a fall from 22 m lasts
// 1.5 s, lands at 29 m/s and takes 44; the levels' drops and launch pads (the harbour's lands at
// 24 m/s after 1.5 s) do not hurt.
inline constexpr float kFallDamageAfterSeconds = 1.2f, kFallDamageAboveSpeed = 25,
                       kFallDamagePerSpeedSecond = 1;

// Gives the player the fall damage, the double jump, the air dash, the crouch slide, the landing
// roll and free fall, with their keys in the level's action table ("Traversal" group entries).
// Needs the traversal kit of player/playerTraversal.h on the player.
void addPlayerAirMoves(engine::SceneObject& player);

}  // namespace content
