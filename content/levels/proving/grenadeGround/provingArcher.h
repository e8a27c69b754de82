// The proving ground's archer, on the grenade ground south of the far south ground (x 14..26,
// z -120..-140): a bandit with a bow who, as he spots the player, aims and looses a volley of
// three arrows at him through his bow action, the string pulled for each as it is loaded. The
// pilot walks into his sight, takes the volley and walks back.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kArcherStart = 10735.0f, kArcherEnd = 10880.0f;

void buildArcherStation(std::vector<std::string>& journal);
void playArcherStation(LevelPlayer& player);

}  // namespace content
