// A rack of the proving ground's blade stations: a frame with a device beside it whose use
// hands the player a melee weapon (it joins his melee weapons the first time) and draws it.
#pragma once

#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}

namespace content {

// The frame stands at `frame` (its long side along z); the device's trigger is on its west
// side, where the player stands to use it. Each use draws `weapon` into `player`'s hand.
void provingBladeRack(const char* device, engine::Vector3 frame, engine::SceneObject& player,
                      const char* weapon);

}  // namespace content
