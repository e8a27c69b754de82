// Shows or hides the cursor through a player's pause and menu hub, once per change.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class menuPause;

class simpleShowHideMouseCursor : public engine::Behaviour {
  public:
    bool showOrHideMouseCursorEnabled = true;
    bool showMouseCursorActive = false;
    Ref<menuPause> pauseManager;

    void showOrHideMouseCursor(bool state);
    void showMouseCursor() { showOrHideMouseCursor(true); }
    void hideMouseCursor() { showOrHideMouseCursor(false); }

    const engine::MessageTable* messageTable() const override;
};
