// The rewards area's gifts: a gift box on the strip that gives its reward preset once when the
// player walks into it (its ribbon goes, and a reward flag keeps it gone whenever the box is set
// out again), and a badge on the screen while the daily-rewards package has a day to claim,
// gone when the rewards area's Claim takes it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kGiftsStart = 228.0f, kGiftsEnd = 238.0f;
inline constexpr const char* kGiftPreset = "Welcome_Gift";
inline constexpr const char* kGiftOpenedFlag = "Welcome_Gift_Opened";
inline constexpr int kGiftMoney = 25;

// The gift box (switched off until the window), its preset with the reward manager, and the
// daily badge on the daily-rewards package built by the rewards area.
void buildGiftsArea(std::vector<std::string>& journal);

// The hands that walk the player into the gift box.
void addGiftsAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
