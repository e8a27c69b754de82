// The demo's menu screens, built in code: the pause canvas of the player's hub (the fade image,
// the pause menu with resume, save, load, restart and home, the death menu with get up, restart
// and home) and the home screen (start, options, quit) with its options screen, the options editor.
#pragma once

#include <string>

class menuPause;
class homeMenu;
class QRNLoadingScreenSystem;
class saveGameSystem;
namespace engine {
class SceneObject;
}

namespace content {

// Builds the pause canvas and registers its screens ("Pause Menu", "Die Menu") on `hub`.
void buildPauseCanvas(menuPause& hub);
// The distance between two rows of the pause menu.
inline constexpr float kPauseRowPitch = 70;
// Makes room for `count` more rows right under the pause menu's row named `row` (the panel grows,
// the rows keep their pitch) and returns the height of the first new row.
float makeRoomUnderPauseRow(menuPause& hub, const std::string& row, int count);
// The pause menu's screens of the save hub's slot panel, opened by its Save and Load rows.
inline constexpr const char* kPauseSaveMenuName = "Save Menu";
inline constexpr const char* kPauseLoadMenuName = "Load Menu";
// Adds Save and Load rows to the pause menu built by `buildPauseCanvas` and registers the
// screens "Save Menu" and "Load Menu" on `hub`: each shows the slot panel of `saves` (built by
// `buildSaveSlotCanvas`) as a submenu of the pause screen, the first without the panel's Load
// button, the second without its Save button.
void addPauseSaveEntries(menuPause& hub, saveGameSystem& saves);
// Gives an Options screen the ad consent's privacy button (its top right corner): shown while
// the consent service says the player must be offered privacy options, its click opens the
// consent form through the scene's ads facade.
void addPrivacyButton(engine::SceneObject& screen);
// The privacy button on the pause menu's Options screen.
void addPausePrivacyButton(menuPause& hub);
// Builds the home screen's canvas and registers its screens ("Main Menu", "Options") on `menu`;
// start loads build index `levelIndex`.
void buildHomeCanvas(homeMenu& menu, int levelIndex);
// Builds the loading screen's canvas (a ring and a bar filling up, the percentage and the
// status line) and hands its displays to `screen`.
void buildLoadingCanvas(QRNLoadingScreenSystem& screen);

}  // namespace content
