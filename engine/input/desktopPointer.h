// The desktop pointer as the gamepad cursor drives it: read and set its position in window
// pixels with y growing downward, and synthesize button presses. Synthesized presses go into
// the game's own input (this frame's snapshot and the UI event queue), never to the operating
// system, and only while the game has the input focus.
#pragma once

namespace engine {

class DesktopPointer {
  public:
    // Flag values of `synthesize`, combinable.
    enum Flags : int {
        Move = 1,
        LeftDown = 2,
        LeftUp = 4,
        RightDown = 8,
        RightUp = 16,
        MiddleDown = 32,
        MiddleUp = 64,
        Absolute = 32768,
    };

    virtual ~DesktopPointer() = default;
    // False when the position is unknown; x and y are then 0.
    virtual bool getPosition(int& x, int& y) = 0;
    virtual bool setPosition(int x, int y) = 0;
    // Button events at the current pointer position; ignored without the focus.
    virtual void synthesize(int flags) = 0;
    virtual bool hasFocus() const = 0;
};

}  // namespace engine
