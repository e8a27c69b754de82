// The layers the player's shots and aiming rays meet: everything solid, the characters' layer
// among them (the player and every computer-run character share it). Only the trigger volumes
// (and the limp ragdoll's parts, on the same ignored layer) are left out. The player's own
// colliders are left out by each ray's own rule, not by a layer: the powers' rays retry past the
// character's own collider, a projectile never hits its owner and the push wave skips its own
// character.
#pragma once

#include "content/scenes/playerTemplate.h"

namespace content {

inline constexpr int kPlayerShotLayers = ~(1 << kTriggerVolumeLayer);

}  // namespace content
