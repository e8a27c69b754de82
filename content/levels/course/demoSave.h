// The save area of the demo level (x 22..45, z -20..0, east of the items area): a save point
// beside the strip. The pilot walks in and presses the use key "E": the game is saved into
// slot 1. It then runs on to pick up a tin of canned food and presses the quick-load key "F9":
// the game manager builds the level again from the slot, the player where the save was made,
// and the level goes on from the load's moment; the journal prints what the level then holds.
// Later it opens the slot menu at the save point with "K" and picks the saved slot by mouse.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

// The window of game time in which the pilot plays the save area.
inline constexpr float kSaveStart = 115.0f, kSaveEnd = 135.0f;
// The save point's keys, read straight from the keyboard: the use key saves there, F9 loads its
// slot anywhere, K opens the save slot menu there.
inline constexpr engine::KeyCode kSavePointSaveKey = engine::KeyCode::E,
                                 kSavePointLoadKey = engine::KeyCode::F9,
                                 kSavePointSlotMenuKey = engine::KeyCode::K;
// When the use key is pressed at the save point, and the quick-load key further on.
inline constexpr float kSaveUseTime = 120.0f, kSaveLoadTime = 126.0f;
// The save point's centre on the ground.
inline constexpr float kSavePointX = 25.0f, kSavePointZ = -2.0f;
// The later window at the save point: the slot menu key "K" opens the slot menu, the pilot
// clicks the saved slot's entry and then the close button.
inline constexpr float kSlotMenuStart = 372.0f, kSlotMenuEnd = 385.0f;
inline constexpr float kSlotMenuOpenTime = 376.0f, kSlotMenuPickTime = 378.0f,
                       kSlotMenuCloseTime = 381.0f;

// Builds the save point and the tin of food that the run picks up after saving.
void buildSaveArea(std::vector<std::string>& journal);

// The pilot's steps through the area, the save window and the slot menu window.
std::vector<DemoPilot::Step> saveAreaSteps();

}  // namespace content
