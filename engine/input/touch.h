// One finger on the screen in this frame's input snapshot.
#pragma once

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels from the bottom left of the window
    Vector2 rawPosition;    // where the finger went down
    Vector2 deltaPosition;  // movement since the previous frame (0 in the Began frame)
    float deltaTime = 0;    // seconds since the touch last changed
    int tapCount = 1;       // quick taps at about the same place count up
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
