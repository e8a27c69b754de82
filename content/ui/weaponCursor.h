// The fire weapons' cursor round the screen's centre: four short ticks round an open centre,
// shown while a drawn firearm is aimed (and whenever its settings ask for a reticle), and four
// points for a first-person aim without a sight.
#pragma once

class playerWeaponsManager;
namespace engine {
class SceneObject;
}

namespace content {

// Builds the cursor at the centre of `canvas` (a screen canvas of the player's HUD, so that it
// hides with the HUD) and hands its parts to `weapons`, which shows and hides them.
void buildWeaponCursor(playerWeaponsManager& weapons, engine::SceneObject& canvas);

}  // namespace content
