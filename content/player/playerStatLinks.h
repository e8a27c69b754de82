// The stats through which the player's health, energy pool and bag limit persist: each owner
// writes its stat on every change, and the stats' initialization (after a load or at a new
// game) hands the stat's value back to the owner through its initialize setters. The stats
// come after those that slots saved by earlier builds hold, so such slots read those at their
// places and leave these at their starting values.
#pragma once

namespace engine {
class SceneObject;
}
class otherPowers;
class playerStatsSystem;

namespace content {

// The energy pool of the player at a new game, and its ceiling.
inline constexpr float kPlayerEnergy = 100;
// The stat the pool writes (the pool's own default name).
inline constexpr const char* kPlayerEnergyStat = "Current Energy";

// Appends "Max Health", "Current Health", "Current Energy" and "Inventory Weight Limit" to the
// player's stats and links his health and his bag's limit to them. The energy stat waits for
// the pool (linkEnergyStat).
void addOwnerStats(engine::SceneObject& player, playerStatsSystem& stats);

// Links the energy pool to its stat. The pool is made after the level's game manager has set
// the stats up, so it also takes the value that set-up handed the stat.
void linkEnergyStat(otherPowers& powers, playerStatsSystem& stats);

}  // namespace content
