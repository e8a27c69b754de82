// A custom action a menu opener runs instead of opening a named menu.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class customActionOpenMenuSystem : public engine::Behaviour {
  public:
    bool customActionEnabled = true;

    virtual void openOrCloseMenu(bool state, SceneObject* currentPlayer) {
        (void)state;
        (void)currentPlayer;
    }
};
