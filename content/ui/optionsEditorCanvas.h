// The options editor's screen, shared by the home menu and the pause menu: one row per option
// the player sets (the language, graphics quality, the frame cap, the shadows and effects
// switches, the master volume, the look sensitivity, the HUD size and the view distance) and a
// reset row. The
// editor and its save section sit on an object of their own, made switched off: whoever builds
// the screen links the options to what they set, and `startOptionsEditor` switches it on, so the
// section reads the quick save over the values the options were given.
#pragma once

#include <string>

#include "engine/math/vector2.h"

class playerOptionsEditorSystem;
namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace content {

// The options' names: each one's key in the options files and the label of its row.
inline constexpr const char* kLanguageOption = "Language";
inline constexpr const char* kQualityOption = "Graphics Quality";
inline constexpr const char* kFrameCapOption = "Frame Cap";
inline constexpr const char* kShadowsOption = "Shadows";
inline constexpr const char* kEffectsOption = "Effects";
inline constexpr const char* kVolumeOption = "Master Volume";
inline constexpr const char* kLookOption = "Look Sensitivity";
inline constexpr const char* kHudSizeOption = "HUD Size";
inline constexpr const char* kViewDistanceOption = "View Distance";

// The languages the Language option offers, in its list's order: the names the game's language
// selector and its tables know them by (and keys of the UI table for the names shown).
inline constexpr const char* kLanguageNames[] = {"English", "Spanish"};

// The nearest and farthest the view may be set to draw, in metres; the farthest is the cameras'
// own far plane.
inline constexpr float kViewDistanceNearest = 50, kViewDistanceFarthest = 1000;

// The slowest and fastest look, as factors of the character's own mouse and touch look.
inline constexpr float kLookSlowest = 0.2f, kLookFastest = 2.0f;

struct OptionsEditorScreen {
    playerOptionsEditorSystem& editor;
    engine::SceneObject& panel;
    engine::Button& reset;
};

// Builds the screen's panel under `parent` at `at` (the panel named `name`, titled `title`) and
// the editor, switched off, on a scene object of its own.
OptionsEditorScreen buildOptionsEditor(engine::SceneObject& parent, const std::string& name,
                                       const std::string& title, engine::Vector2 at);

// The position of the named option in `editor`'s list; -1 when it has none.
int optionIndex(const playerOptionsEditorSystem& editor, const std::string& name);

// Switches the editor on: its section reads the quick save, and the editor shows and applies
// the options on its first frames.
void startOptionsEditor(playerOptionsEditorSystem& editor);

}  // namespace content
