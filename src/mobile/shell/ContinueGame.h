// The main menu's Continue button: usable once the hidden control was pressed in an earlier
// visit ("startButton" non-zero in the preferences).
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Button;
}

class ContinueGame : public engine::Behaviour {
  public:
    Ref<engine::Button> startButton;

    void start() override;
    void HiddenButton();
};
