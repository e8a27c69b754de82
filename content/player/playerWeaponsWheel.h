// The mouse wheel on the player's weapons, powers and held object: a notch up picks the next
// weapon while one is drawn, else the next power in the powers mode, and moves an object held in
// front of the player away (down: the previous one, nearer). The powers give the wheel up to a
// drawn weapon and to a held object, so one notch never does two of these.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// Adds the wheel's entries to the player's router, on the "Weapons" group's "Next Weapon" and
// the "Powers" group's "Next Power" actions; call it once those groups are in place.
void addPlayerWheelKeys(engine::SceneObject& player);

}  // namespace content
