// The demo's menu screens, built in code: the pause canvas of the player's hub (the fade image,
// the pause menu with resume, restart and home, the death menu) and the home screen (start,
// options, quit) with its options screen.
#pragma once

class menuPause;
class homeMenu;
class QRNLoadingScreenSystem;

namespace content {

// Builds the pause canvas and registers its screens ("Pause Menu", "Die Menu") on `hub`.
void buildPauseCanvas(menuPause& hub);
// Builds the home screen's canvas and registers its screens ("Main Menu", "Options") on `menu`;
// start loads build index `levelIndex`.
void buildHomeCanvas(homeMenu& menu, int levelIndex);
// Builds the loading screen's canvas (a ring and a bar filling up, the percentage and the
// status line) and hands its displays to `screen`.
void buildLoadingCanvas(QRNLoadingScreenSystem& screen);

}  // namespace content
