// Two local players on one screen, south-west of the strip (x -28..-12, z -48..-25): a second
// player joins beside the first on the arrival strip and the roster switches the dynamic split
// screen on; both walk south together on one picture, part until they stand farther apart than
// the split distance (the screen splits, the left half following the first player, the right
// half the second), meet again (the halves merge), and the second player leaves before the first
// walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kSplitScreenStart = 605.0f, kSplitScreenEnd = 640.0f;

// Nothing stands in the area: the second player is made when he joins.
void buildSplitScreenArea(std::vector<std::string>& journal);

// Gives the level the area's driver, which brings the second player in, plays both and takes
// him out again.
void playSplitScreenArea(LevelPlayer& player);

}  // namespace content
