// The proving ground's hideout yard, in the east yard's south-west (x 84..100, z -24..-8): a
// sentry whose field of view is drawn on the ground, cut short by a crate in front of him, and a
// line of tin cans whose rattle is a named noise of their own, shown as a growing ring. The
// pilot rattles the cans from behind the crate: the sentry hears them and comes to look; then
// the player steps into the drawn field of view, which turns red as the sentry spots him.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kHideoutYardStart = 3365.0f, kHideoutYardEnd = 3440.0f;

void buildHideoutYardStation(std::vector<std::string>& journal);
void playHideoutYardStation(LevelPlayer& player);

}  // namespace content
