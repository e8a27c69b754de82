// The default desktop pointer: the mouse of the game's own window. Positions convert between
// the window's y-down pixels and the input snapshot's bottom-left origin; moves and synthesized
// presses are queued into the input system and take effect at the next input poll.
#pragma once

#include "engine/input/desktopPointer.h"

namespace engine {

class InputSystem;

class GameWindowPointer : public DesktopPointer {
  public:
    explicit GameWindowPointer(InputSystem& input) : input_(input) {}
    bool getPosition(int& x, int& y) override;
    bool setPosition(int x, int y) override;
    void synthesize(int flags) override;
    bool hasFocus() const override;

  private:
    InputSystem& input_;
};

}  // namespace engine
