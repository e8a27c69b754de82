// The names of the two sides in every level's faction table, the player's and the levels'
// hostile characters': the player's set-up puts the player in his, the characters' template
// tells a character of the player's side by it, so both take the names from here.
#pragma once

namespace content {

inline constexpr const char* kPlayerFaction = "Player";
inline constexpr const char* kBanditFaction = "Bandits";

}  // namespace content
