// The player's options: the options editor beside the pause menu's Options screen (the language,
// graphics quality, the frame cap, the shadows and effects switches, the master volume, the look
// sensitivity and the HUD size), each change applied at once and kept in the options quick save
// and in the settings' own files; his save hub keeps the options with each slot too. The look
// sensitivity scales his own mouse and touch look; the other options reach the level's phone
// settings when the level starts them.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The name of the editor's panel, shown with the pause menu's Options screen.
inline constexpr const char* kPauseOptionsEditorName = "Options Settings";

// Builds the editor beside the Options screen of the player's pause menu (made by
// `addPauseMenu`), links the look sensitivity to his input and puts the options section in his
// save hub.
void addPlayerOptions(engine::SceneObject& player);

}  // namespace content
