// The mission board's doubled reward: the board offers "Fetch The Supplies", the player accepts
// it there and walks to the supply drop, and the mission-complete panel that opens offers its
// reward once (Claim) or twice for a rewarded video of the ad service's stand-in (Double). The
// pilot clicks Double when the video can be shown, else Claim, and the journal tells what the
// wallet got.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kMissionRewardStart = 795.0f, kMissionRewardEnd = 815.0f;
inline constexpr const char* kSuppliesMission = "Fetch The Supplies";
inline constexpr int kSuppliesReward = 40;

// The mission (offered by the board once the window opens) and the supply drop that completes
// it.
void buildMissionRewardArea(std::vector<std::string>& journal);

// The reward doubler on the player's mission-complete panel, with its two buttons, and the
// hands that play the area.
void addMissionRewardDriver(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
