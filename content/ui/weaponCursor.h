// The fire weapons' cursor round the screen's centre: four short ticks round an open centre,
// shown while a drawn firearm is aimed (and whenever its settings ask for a reticle), four
// points for a first-person aim without a sight, and the bloom: four ticks that spread while
// the player walks, runs, is in the air or fires, and close again when he stands still, for the
// firearms that name it as their reticle.
#pragma once

class playerWeaponsManager;
namespace engine {
class SceneObject;
}

namespace content {

// The name a firearm gives as its dynamic reticle to take the bloom.
inline constexpr const char* kBloomReticle = "Bloom";

// Builds the cursor at the centre of `canvas` (a screen canvas of the player's HUD, so that it
// hides with the HUD) and hands its parts to `weapons`, which shows and hides them.
void buildWeaponCursor(playerWeaponsManager& weapons, engine::SceneObject& canvas);

}  // namespace content
