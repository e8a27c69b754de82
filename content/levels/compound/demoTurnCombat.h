// The turn-based fight of the compound, at its north edge (x -15..15, z 38..49): two bandits
// stand guard; the player walks north into their sight, and once they have watched him for a
// while the fight switches into turns. The camera moves to the combat view, both sides line up,
// and on each of the player's turns the pilot clicks the "Strike" button of the combat HUD with
// the mouse, picks the target with Tab and confirms it with Return; on the bandits' turns each
// strikes back. After the win the pilot clicks "Leave" on the exit panel, the camera comes home
// and the player walks back to the strip. Tab and Return go through the action table's
// "Turn Based Combat System" group, which the combat switches on while it runs.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kTurnCombatStart = 655.0f, kTurnCombatEnd = 700.0f;

// Builds the bandits (asleep and switched off until the window), their team, the combat manager
// with its camera states and formations, and the combat menu with its HUD.
void buildTurnCombatArea(std::vector<std::string>& journal);

// Gives the player its combat parts (team record, combat actions, the tracker of the characters
// around it), binds Tab and Return, and adds the pilot's walks and the area's driver.
void addTurnCombatAreaDriver(engine::SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal);

}  // namespace content
