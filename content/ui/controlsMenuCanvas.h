// The pause menu's options and the controls menu in them: the player's rebind menu, one page per
// action group, where clicking an action and pressing a key binds that key to it. The key-binding
// file is written when the controls menu closes.
#pragma once

class menuPause;
class inputManager;
class playerInputManager;

namespace content {

// The pause menu's screens of the options ("Options") and of the controls ("Controls").
inline constexpr const char* kPauseOptionsMenuName = "Options";
inline constexpr const char* kPauseControlsMenuName = "Controls";

// Adds an Options row to the pause menu built by `buildPauseCanvas` and registers the screens
// "Options" (a submenu of the pause screen with a Controls row) and "Controls" (the rebind menu
// of `table`, whose scene objects `router`, the main player's router, hands to the table) on
// `hub`. Opening the controls fills their pages from the table; closing them applies and saves a
// captured key.
void addPauseOptionsEntries(menuPause& hub, playerInputManager& router, inputManager& table);

}  // namespace content
