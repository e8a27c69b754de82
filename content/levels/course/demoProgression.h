// The progression part of the demo level: the level's mission "Clear The Yard" is given at the
// start, its objectives follow what the run does (the pilot passing the lookout, the target
// dummy dying, the door key picked up), experience and levels rise from the kill and the
// objectives, and at kMapOpenTime the map key (M) opens the map and closes it
// again. The journal gets the mission's progress and the map's player position.
#pragma once

#include <string>
#include <vector>

#include "content/player/playerProgression.h"
#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kMapOpenTime = 140.0f, kMapCloseTime = 143.0f;
// The board window: the pilot walks to the mission board on the strip, opens it with the use
// key, picks "Scout The Strip" and accepts it with the mouse, closes the board, and walks to
// the strip's west post, which completes the mission and flies its experience to the HUD.
inline constexpr float kBoardStart = 395.0f, kBoardEnd = 405.0f;
inline constexpr float kBoardX = 12.0f, kBoardZ = -2.5f;
inline constexpr float kPostX = 4.0f, kPostZ = -2.5f;
// The experience menu is opened and closed with its key at the end of the board window.
inline constexpr float kExperienceMenuOpenTime = 402.2f, kExperienceMenuCloseTime = 403.2f;
inline constexpr const char* kScoutMission = "Scout The Strip";
inline constexpr const char* kReachPost = "Reach The East Post";
// The lookout the pilot passes on the strip before the damage area.
inline constexpr float kLookoutX = 9.5f, kLookoutZ = -2.5f;

// Builds the mission manager and station with the level's mission, the lookout, the dummy's
// reward and the map model (one building, one floor, the level's areas as map parts). Call it
// after the damage and items areas are built.
void buildProgressionArea(std::vector<std::string>& journal);

// The board window's moves on the player: the board's menu and the experience menu's key.
void addBoardDrivers(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's steps of the board window.
std::vector<DemoPilot::Step> progressionBoardSteps();

}  // namespace content
