// The pause menu's way into the touch layout's edit mode. A "Touch Layout" row in the options,
// shown while the touch controls are in use, opens a small screen in the top left corner; while
// it is open the touch buttons are drawn over the paused game and a finger drags them. Save keeps
// the layout in its file (every level applies it as it is built) and goes back to the options,
// Reset puts the level's own layout back and keeps that, and Back or the pause key leave without
// keeping what was moved since the last save.
#pragma once

class menuPause;
namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace content {

// The pause menu's screen of the touch layout's editing.
inline constexpr const char* kPauseTouchLayoutMenuName = "Touch Layout";

// Adds the row to `options` (the options screen, whose rows end with `back`) and registers the
// screen on `hub`. The editor is the one the level gives the pause menu
// (`menuPause::editControlPositionManager`), looked up as the screen opens.
void addPauseTouchLayoutEntries(menuPause& hub, engine::SceneObject& options, engine::Button& back);

}  // namespace content
