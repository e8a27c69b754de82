// The demo level's mission as data: "Clear The Yard", three sub-objectives completed in any
// order (reach the lookout, defeat the target dummy, pick up the storehouse key), each worth
// experience, and a reward of experience and money when the whole mission completes.
#pragma once

namespace engine {
class SceneObject;
}
class objectiveEventSystem;

namespace content {

inline constexpr const char* kLevelMissionName = "Clear The Yard";
inline constexpr const char* kReachLookout = "Reach The Lookout";
inline constexpr const char* kDefeatEnemies = "Defeat The Enemies";
inline constexpr const char* kPickUpKey = "Pick Up The Key";
inline constexpr int kObjectiveExperience = 40;
inline constexpr int kMissionRewardExperience = 100;
inline constexpr int kMissionRewardMoney = 50;

// Builds the mission on `station`'s object tree (the mission and its reward givers as
// children) and lists it on the station. Its key is (0, 0) once the manager numbers it.
objectiveEventSystem& buildLevelMission(engine::SceneObject& station);

}  // namespace content
