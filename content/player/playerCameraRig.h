// The player's camera rig: the rig that follows the player in third person, carrying the scene's
// "Main Camera", with its views (third and first person, crouched, aiming) and head bob.
#pragma once

#include "engine/core/sceneObject.h"

class playerCamera;

namespace content {

// Builds the rig "Player Camera" at the player and links it with the player's motor, input
// router and registry; the rig looks along +z behind the player. Returns the rig's component.
playerCamera& addPlayerCamera(engine::SceneObject& player);

}  // namespace content
