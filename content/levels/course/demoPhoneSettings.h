// The phone settings area on the strip: a settings panel comes up over the scene and the pilot
// works it with the scripted mouse. "Shadows Off" takes every shadow off the scene and "Shadows
// On" brings them back; the frame cap goes to 120 and back to 60 (the caps are 60, 90, 120 and
// none); a click on the HUD size slider grows the panel's HUD preview, and "Reset HUD" puts it
// back at its full size before the panel closes.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kPhoneSettingsStart = 745.0f, kPhoneSettingsEnd = 790.0f;

// Puts the panel (hidden until the area's window) and the area's driver on the player.
void addPhoneSettingsAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
