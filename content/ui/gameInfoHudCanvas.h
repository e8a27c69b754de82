// The mission texts of the player's HUD, on a canvas of their own at the left under the top
// corner's readings: the running mission's current objective and its description (with the
// count of steps done) on a dark panel, and a timed mission's time left under it. The player's
// HUD directory lists them by the names missions ask for: the group "Objective Info" with
// "Objective Info Panel", "Objective Name Text" and "Objective Description Text", the group
// "Timer" with "Timer Text". Each shows only while a mission uses it. Under them lies the panel
// "Pickup Objects Icons", over the whole canvas, where the icons over the pickups go.
#pragma once

class showGameInfoHud;
namespace engine {
class SceneObject;
}

namespace content {

// Builds the canvas, lists its elements in `directory` and returns the canvas.
engine::SceneObject& buildGameInfoHudCanvas(showGameInfoHud& directory);

}  // namespace content
