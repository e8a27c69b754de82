// The loading bay, the depot's north strip (x -30..30, z 50..95): a bandit on watch by the
// loading dock, a crate on a pallet stack and a chest against the dock wall. The player runs up
// from the arrival strip, draws his pistol and shoots the bandit, who drops his loot (two boxes
// of pistol cartridges and a tin of food), then shoots the crate, which breaks and spills its
// contents (two health kits) off the stack. He holsters, runs over the bandit's loot and the
// crate's contents, opens the chest with the use key, walks over the battery and the coils of
// rope it lays out, and runs back to the strip. The bay is set out as the window opens and taken
// away as it ends, with whatever is left of it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

class DemoPilot;

inline constexpr float kLoadingBayStart = 490.0f, kLoadingBayEnd = 540.0f;

// Notes the area in the journal; the driver sets it out when its window opens.
void buildLoadingBayArea(std::vector<std::string>& journal);

// Adds the hands that play the bay to the player.
void addLoadingBayDriver(engine::SceneObject& player, DemoPilot& pilot,
                         std::vector<std::string>& journal);

}  // namespace content
