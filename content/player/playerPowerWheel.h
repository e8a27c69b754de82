// The player's power wheel: a ring of two slots centred on the screen (the energy bolt's slot at
// the top, the seeker's below), an arrow with its tip and the chosen power's name under the
// ring. A show that uses it sets it out when it starts and takes it away when it ends.
#pragma once

class powersListManager;
class otherPowers;
namespace engine {
class SceneObject;
}

namespace content {

// The wheel's canvas and the wheel component on the player, enabled, with the powers it shows.
powersListManager& setOutPowerWheel(engine::SceneObject& player, otherPowers& powers);
// Closes the wheel when it is open, switches it off and removes its canvas.
void takeAwayPowerWheel(powersListManager& wheel);

}  // namespace content
