// The level's on-screen touch controls: one overlay canvas, shown only on a touch platform, with
// one child object per touch panel. Each button joins the level's action table as a touch panel
// button, so an action bound to it fires from the finger as it does from its key.
//
// The canvas scales as the HUD's do (see `scaleWithScreen`): it is at least 1280 x 720 units on
// any screen shape, and each control keeps to a corner of it. Laid out without overlaps at
// 1280 x 720, the controls and the HUD parts held to other corners or edges only move apart as
// the shape grows wider or taller.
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

// The touch controls' canvas sorts over the marks that float over the world (a bandit's name and
// health bar, the map's markers, the scanner's icon, which sort below it), under the HUD, which
// keeps clear of the controls, and under the menus (10 and up).
inline constexpr int kTouchControlsSortingOrder = 0;

// Where a button sits in the level's action table: the action's touch panel index (1-based, 0 is
// none) and the button's index in that panel.
struct TouchButtonSlot {
    int panelIndex = 0;
    int buttonIndex = 0;
    touchButtonListener* button = nullptr;
};

// Where a control of the layout sits: `corner` is the screen's point it keeps to and also the
// control's own pivot (0..1 from the bottom left: (1, 0) is the bottom right); `offset` goes from
// there to the pivot, in canvas units; the control is a square of `size` units. `label` is what
// a button shows on its face.
struct TouchPlace {
    engine::Vector2 corner;
    engine::Vector2 offset;
    float size = 0;
    const char* label = "";
};

// The level's touch layout: the place of the named control ("Fire Button", "Movement Stick",
// ...), or null for a name the layout does not hold.
const TouchPlace* levelTouchPlace(const std::string& controlName);

// Adds the named button to the named panel (once; a second call returns the same slot), at its
// place in the level's touch layout, with its label on it. A name the layout does not hold is
// warned about and gets a labelled button at the screen's centre.
TouchButtonSlot addLevelTouchButton(const std::string& panelName, const std::string& buttonName);

// Points the named action of the level's table at a touch button, so the finger on the button
// fires the action as its key does. False when the table has no such action.
bool bindLevelTouchButton(const std::string& groupName, const std::string& actionName,
                          const TouchButtonSlot& slot);

// Adds the touch buttons of the player's actions that the level's table holds (fire, aim, reload,
// draw, next weapon, jump, run, crouch, view, use, grab, sword, power, inventory, map, pause,
// and the experience, skills and aspect menus),
// each at its place in the layout and bound to the same actions as its key. Called once the
// player's groups are in the table, before the level's areas add their own buttons: the buttons
// join the table in the same order in every level, so that a layout the player saved (kept by
// the buttons' order) applies in each.
void addLevelTouchButtons();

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
