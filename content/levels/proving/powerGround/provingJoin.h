// The proving ground's joined crates, on the power ground (x -47..-39, z -11..-3): two crates
// 6 m apart and the player's power of two shots that marks one object, then another, and pulls
// the two together until they touch. The pilot marks the north crate, fires at it again (a
// second shot on the marked object marks nothing), then marks the south one: the two are drawn
// together and let go as they meet.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kJoinStart = 1415.0f, kJoinEnd = 1450.0f;

void buildJoinStation(std::vector<std::string>& journal);
void playJoinStation(LevelPlayer& player);

}  // namespace content
