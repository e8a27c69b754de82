// The developer console in every level: ` opens it over the game (the player stands still, his
// keys type instead) and ` or Escape closes it. Its commands: "help" lists them, "clear" empties
// the lines, "fly" switches the fly mode on or off, "effect pixel", "effect cells", "effect
// blur" and "effect off" pick the camera effect, "kill enemies" kills every character but the
// player and his friends.
#pragma once

class cameraEffectSystem;

namespace engine {
class SceneObject;
}

namespace content {

// Gives the player the console with its window and command table, and the console key in the
// level's action table. `effects` (may be none) is what the "effect" command drives.
void addPlayerConsole(engine::SceneObject& player, cameraEffectSystem* effects);

}  // namespace content
