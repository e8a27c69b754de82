// The proving ground's closet, east of the machines (x 18..22, z 6..10): a cupboard with two doors,
// each its own device. The left door's first opening puts a coin pouch on its shelf, once; the
// right one hides a folded blanket. Both doors' contents show while either is open and hide
// once both are shut. The pilot opens the left door, takes the pouch, opens and shuts the right
// door (the blanket stays while the left is open), shuts the left (all is hidden) and opens it
// once more (no second pouch).
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kClosetStart = 75.0f, kClosetEnd = 120.0f;

void buildClosetStation(std::vector<std::string>& journal);
void playClosetStation(LevelPlayer& player);

}  // namespace content
