// The names of the skill tree's categories and skills, in the order the skills section saves
// them: "Survival" (Tough Skin, opened by the second level) and "Woodcraft" (Lantern Light, open
// from the start, which opens Night Eyes). The player's progression builds the tree under these
// names and the skills menu lays its slots out by them.
#pragma once

namespace content {

inline constexpr const char* kSurvivalSkills = "Survival";
inline constexpr const char* kToughSkin = "Tough Skin";
inline constexpr const char* kWoodcraftSkills = "Woodcraft";
inline constexpr const char* kLanternLight = "Lantern Light";
inline constexpr const char* kNightEyes = "Night Eyes";

}  // namespace content
