// What a level's fight in turns sets up alike, whoever the player meets: the combat manager
// with its two formations and its view, the combat menu, and the player's one command, a strike
// at the target he picks.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}
class health;
class turnBasedCombatSystem;
class turnBasedCombatTeamPositionsInfoData;
class turnBasedCombatUISystem;

namespace content {

// The level's combat manager: `enemyLine` (named and placed by the caller) facing the player's
// spot, and the combat view, an object named `viewName` at `viewAt` from the manager, looking at
// the middle of the two formations from above the player's right shoulder; the fight starts
// within 12 m of the player.
turnBasedCombatSystem& addTurnCombatManager(turnBasedCombatTeamPositionsInfoData& enemyLine,
                                            turnBasedCombatTeamPositionsInfoData& playerSpot,
                                            const char* viewName, engine::Vector3 viewAt);

// The combat menu named `name` for `manager`, which opens 1.5 s after the fight starts.
turnBasedCombatUISystem& addTurnCombatMenu(const char* name, turnBasedCombatSystem& manager);

// The player's command "Strike", on `button` of the menu's HUD: it asks for a target and strikes
// it for `damage`; `beforeStrike`, when given, is told of the target just before the blow.
void addStrikeCommand(turnBasedCombatUISystem& menu, const engine::Ref<engine::SceneObject>& button,
                      float damage, std::function<void(health&)> beforeStrike = {});

}  // namespace content
