// The player's part in a turn-based fight, in every level: his combat actions (the commands he
// gives, his walk to his place in the formation, with his camera rig along), his team of one, the
// tracker of the computer-run characters around him that tells the level's combat manager, in a
// level that has one, when they close in, and the combat's keys (Right Alt picks the next target,
// Left Arrow the previous one, Return confirms the command and Down Arrow goes back from picking
// its target), which the fight switches on while it runs.
#pragma once

namespace engine {
class SceneObject;
}
class turnBasedCombatActionsSystem;

namespace content {

// The formation a level's combat manager gives the player's team.
inline constexpr const char* kPlayerTeamSpot = "Player Spot";

// Gives the player his combat actions, team and tracker and the combat's keys, and registers
// them; call it once his camera rig and health are in place.
turnBasedCombatActionsSystem& addPlayerTurnCombat(engine::SceneObject& player);

}  // namespace content
