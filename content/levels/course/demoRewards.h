// The rewards area of the course: the phone game's front-end pieces on screen while the player
// stands on the strip. The new game menu opens (its three entries shown) and is closed with
// Back; the shop's "watch an ad" button plays a rewarded video of the ad service's stand-in and
// pays shop coins; the daily reward screen lists the days' prizes and the day that can be
// claimed, and its Claim button takes it. Every press is a click of the scripted mouse.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kRewardsStart = 220.0f, kRewardsEnd = 227.0f;

// Builds the three screens (hidden), the daily-rewards package with its bridge and the reward
// manager that delivers a claimed day's goods.
void buildRewardsArea(std::vector<std::string>& journal);

// The area's driver on the player: opens each screen in turn and clicks its buttons.
void addRewardsAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
