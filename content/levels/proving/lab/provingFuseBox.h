// The proving ground's fuse box, north of everything (x 2..10, z 19..26): a fuse lies in its
// rack, which keeps count of the fuses inside it; carried into the slot on the fuse box's
// pedestal, the fuse is taken from the player's hands into its place and the gate beside the box
// opens. The pilot takes the fuse from the rack (F), carries it to the slot (the gate opens),
// takes it out again (the gate shuts), and carries it back to the rack and lets it go there.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kFuseBoxStart = 1945.0f, kFuseBoxEnd = 1980.0f;

void buildFuseBoxStation(std::vector<std::string>& journal);
void playFuseBoxStation(LevelPlayer& player);

}  // namespace content
