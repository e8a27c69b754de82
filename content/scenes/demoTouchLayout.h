// The level's on-screen touch controls: one overlay canvas, shown only on a touch platform, with
// one child object per touch panel. Each button joins the level's action table as a touch panel
// button, so an action bound to it fires from the finger as it does from its key.
#pragma once

#include <string>

#include "engine/math/vector2.h"

class touchButtonListener;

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

}  // namespace content
