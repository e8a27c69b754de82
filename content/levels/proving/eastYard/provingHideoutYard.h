// The proving ground's hideout yard, in the east yard's south-west (x 84..101, z -26..-8): a
// sentry whose field of view is drawn on the ground, cut short by a crate in front of him, a lure
// the player throws with the power keys, which, landed, calls the sentry to it until he is there,
// and a line of tin cans whose rattle is a named noise of their own, shown as a growing ring. The
// pilot throws the lure behind the sentry from out of his sight, waits for it to fall silent,
// and rattles the cans: the sentry leaves the lure for them, and spotting the player there turns
// his drawn field of view red.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kHideoutYardStart = 4745.0f, kHideoutYardEnd = 4845.0f;

void buildHideoutYardStation(std::vector<std::string>& journal);
void playHideoutYardStation(LevelPlayer& player);

}  // namespace content
