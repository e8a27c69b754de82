// The harbour's gate, east of the strip: its sign opens a two-page tutorial the player pages
// through with Space; then he walks through a hazard that flares up in its
// two phases and settles, opens a hinged door with the E key (its prompt "Open E" turning to
// "Close E"), and passes the doorway behind it in and out, the picture darkening with a vignette
// going in and flashing brighter coming out before easing back.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

class DemoPilot;

inline constexpr float kHarbourGateStart = 440.0f, kHarbourGateEnd = 480.0f;

// The hazard with its three looks, the door with its prompt and the doorway.
void buildHarbourGateArea(std::vector<std::string>& journal);

// Gives the main camera its post-processing look (when it has none) and plays the area.
void addHarbourGateDriver(engine::SceneObject& player, DemoPilot& pilot,
                          std::vector<std::string>& journal);

}  // namespace content
