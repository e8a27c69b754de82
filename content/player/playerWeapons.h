// The player's fire weapons: the weapons manager with the pistol and the rifle, shooting along
// the player's camera, the weapon actions of the level's table (G draws and holsters, the right
// mouse button aims, the left one fires, R reloads, Q changes to the next weapon) and the
// weapons HUD at the bottom right, which shows the drawn weapon's ammunition.
#pragma once

#include "engine/core/sceneObject.h"

namespace content {

// Arms the player: the weapons manager with the pistol and rifle, shooting along the player's
// camera, and the weapons HUD.
void addPlayerWeapons(engine::SceneObject& player);

}  // namespace content
