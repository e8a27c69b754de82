// The level's on-screen touch controls: one overlay canvas, shown only on a touch platform, with
// one child object per touch panel. Each button joins the level's action table as a touch panel
// button, so an action bound to it fires from the finger as it does from its key.
#pragma once

#include <string>

#include "engine/math/vector2.h"

class touchButtonListener;
namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace content {

// Where a button sits in the level's action table: the action's touch panel index (1-based, 0 is
// none) and the button's index in that panel.
struct TouchButtonSlot {
    int panelIndex = 0;
    int buttonIndex = 0;
    touchButtonListener* button = nullptr;
};

// Adds the named button to the named panel (once; a second call returns the same slot), centred
// at `screenFraction` of the screen (0..1 from the bottom left corner).
TouchButtonSlot addLevelTouchButton(const std::string& panelName, const std::string& buttonName,
                                    engine::Vector2 screenFraction);

// Points the named action of the level's table at a touch button, so the finger on the button
// fires the action as its key does. False when the table has no such action.
bool bindLevelTouchButton(const std::string& groupName, const std::string& actionName,
                          const TouchButtonSlot& slot);

// The way between the keyboard and the touch scheme for the level's player: a row at the foot
// of the pause menu that switches the scheme, its label naming the scheme it switches to ("Touch
// Controls" or "Keyboard Controls"); the Pause Button on the screen, bound to the pause action,
// so the touch scheme can pause too; and the router showing and hiding the touch layout with the
// scheme. Made once per level: a second call returns the same parts. The row is null when the
// player has no pause menu.
struct LevelControlsSwitch {
    engine::Button* row = nullptr;
    engine::Text* label = nullptr;
    touchButtonListener* pauseButton = nullptr;
};
LevelControlsSwitch addLevelControlsSwitch(engine::SceneObject& player);

}  // namespace content
