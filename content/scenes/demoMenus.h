// The demo's menus: the home screen of the "MainMenu" scene and the player's pause hub in the
// level, with the managers the pause goes through (game manager, roster, the input table with
// the "Pause" action on Escape and the gamepad's Start button). In the headless run the pilot
// opens the pause menu with the pause key at `kPauseMenuTime`, waits `kPausedFrames` frames and
// resumes by clicking the resume button with the scripted mouse.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kPauseMenuTime = 136.0f;
inline constexpr int kPausedFrames = 90;

// The home screen: start (the demo level, through the loading screen), options (the options
// editor) and quit, with the pilot that clicks Start in the scripted run.
void buildHomeMenuScene(std::vector<std::string>& journal);
// The "Loading Screen Scene": the background load's progress, then a key press starts the level.
void buildLoadingScreenScene(std::vector<std::string>& journal);

// Gives the player its pause hub and canvas, adds the scene managers and the input table the
// pause action goes through, and the pilot's pause and resume. The death screen opens when the
// dead body's death event fires and closes when the player is revived.
void addPauseMenu(engine::SceneObject& player, std::vector<std::string>& journal);

// The pause menu's window on the player: paused with the pause key and resumed by a click.
void addPauseMenuPilot(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
