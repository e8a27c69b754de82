// Saving and loading a slot from the pause menu, played on the open strip (x 6..10, z -2.5).
// The pause menu's Save and Load rows open the save hub's slot panel as submenus of the pause
// screen: a slot entry picked and the panel's Save button save into that slot (with its
// screenshot) through the same hub the save point uses; the panel's Load button loads the
// picked slot as the quick-load key does (the level is built again from it) and plays on; Close
// goes back to the pause screen. In the headless run the pilot pauses with Escape, clicks Save,
// picks slot 3, saves, closes and resumes, walks 4 m east over a tin of food dropped there,
// pauses again, clicks Load, picks slot 3 and loads it, and checks that the player stands where
// he saved, with the inventory of that moment.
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

// Adds the Save and Load rows to the player's pause menu, wires the slot panel's Load and
// Close buttons for use from it, the tin of food that the walk between the save and the load
// picks up (put on the strip when that walk begins: earlier walks along the strip would take
// it before) and the pilot's hand in the window. Call after the player has its save hub and
// its pause hub.
void addPauseSave(engine::SceneObject& player, std::vector<std::string>& journal);

// The pause-save window's hand on the player: the save from the pause menu, the walk over the
// tin and the load back.
void addPauseSaveDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walks in the window: to the save spot, east over the tin, and standing still
// while the menus are used.
std::vector<DemoPilot::Step> pauseSaveSteps();

}  // namespace content
