// The language area on the strip: an options panel whose texts are localized elements comes up,
// the pilot clicks "Spanish" with the scripted mouse and every text of the panel, the hidden
// page's too, reads Spanish; then "English" puts the game back in English before the area ends.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kLanguageStart = 490.0f, kLanguageEnd = 520.0f;

// Puts the panel (hidden until the area's window) and the area's driver on the player.
void addLanguageAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
