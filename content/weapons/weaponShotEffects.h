// The demo game's shot effects for a fire weapon: a muzzle flash (a short light and a spark at
// the muzzle) and brass shells ejected to the right that lie until 3 s after the last shot.
#pragma once

class IKWeaponSystem;

namespace engine {
class Light;
}

namespace content {

// Adds the flash and the shell port to the weapon's firearm (once; a second call only returns
// the light). Returns the muzzle light.
engine::Light* addShotEffects(IKWeaponSystem& held);

// Switches them off again: no flash, no shells; shells on the ground go at once.
void removeShotEffects(IKWeaponSystem& held);

}  // namespace content
