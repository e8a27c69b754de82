// The wardrobe, north of the strip: the player opens the aspect menu and puts on a field jacket
// and a cap with the mouse, picks up an armor vest and wears it from the inventory menu, and a
// bandit's shots take half as much health once the vest is on. The bandit, shot down, falls limp
// into a ragdoll that its ragdoll builder made from its skeleton.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

class DemoPilot;

inline constexpr float kWardrobeStart = 501.0f, kWardrobeEnd = 534.0f;

// The rack, the vest's pickup and the bandit; the player's appearance pieces, the armor system
// and the aspect menu are his own, from his set-up.
void buildWardrobeArea(std::vector<std::string>& journal);

// Gives the player the aspect menu's key (K) and plays the area through the input layer.
void addWardrobeDriver(engine::SceneObject& player, DemoPilot& pilot,
                       std::vector<std::string>& journal);

}  // namespace content
