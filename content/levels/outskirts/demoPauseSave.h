// Saving and loading a slot from the pause menu, played on the open strip (x 6..10, z -2.5),
// through the pause menu's Save and Load rows that every level's player has (see
// player/playerPauseSave.h). In the headless run the pilot pauses with Escape, clicks Save,
// picks slot 3, saves, closes and resumes, walks 4 m east over a tin of food dropped there,
// pauses again, clicks Load, picks slot 3 and loads it (the level is built again from it), and
// checks that the player stands where he saved, with the inventory of that moment.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

// The window of game time in which the pilot saves and loads from the pause menu.
inline constexpr float kPauseSaveStart = 452.0f, kPauseSaveEnd = 466.0f;
// When the pause key is pressed for the save, when the walk east begins (the tin is put down
// then: a walk to the save spot from the east would take it before the save), and when the
// pause key is pressed for the load.
inline constexpr float kPauseSaveTime = 455.5f, kPauseWalkTime = 456.0f, kPauseLoadTime = 460.0f;
// The slot the pilot saves into and loads (0-based: the entry "Save 3").
inline constexpr int kPauseSaveSlot = 2;
// Where the save is made, and where the walk between the save and the load ends.
inline constexpr float kPauseSaveX = 6.0f, kPauseWalkX = 10.0f, kPauseSaveZ = -2.5f;

// The pause-save window's tin of food, which the walk between the save and the load picks up
// (put on the strip when that walk begins: earlier walks along the strip would take it before),
// and the hand on the player: the save from the pause menu, the walk over the tin and the load
// back. Call after the player's pause menu has its Save and Load rows (addPauseSave).
void addPauseSaveDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walks in the window: to the save spot, east over the tin, and standing still
// while the menus are used.
std::vector<DemoPilot::Step> pauseSaveSteps();

}  // namespace content
