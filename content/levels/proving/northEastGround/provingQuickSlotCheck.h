// The proving ground's quick-slot check, on the north-east ground (x 205..212, z 66..76): a
// health kit whose antidote, while the kit stands on the quick bar, takes toxins down, and a
// toxic seep. The player walks over the kit, through the seep, puts the kit in quick slot 4
// (the antidote works at once, on the bar's change), saves from the pause menu and loads: the
// level is built again with the kit on the bar but the antidote off, until the survival
// parameters' check of the bar, every 2 s, switches it on again with the bar untouched.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kQuickSlotCheckStart = 11295.0f, kQuickSlotCheckEnd = 11535.0f;

// The north-east ground, the kit's pickup and the seep.
void buildQuickSlotCheckStation(std::vector<std::string>& journal);
// The hands that walk there, put the kit on the bar, save and load from the pause menu.
void playQuickSlotCheckStation(LevelPlayer& player);

}  // namespace content
