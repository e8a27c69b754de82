// Turns finger events into the frame's touch list with phases. A touch reads Began in the frame
// it goes down, Moved in frames it moved, Stationary otherwise, Ended or Canceled in the frame it
// lifts, and is gone the frame after. Taps within `multiTapSeconds` and `multiTapPixels` of the
// previous tap's end count up `tapCount`.
#pragma once

#include <vector>

#include "engine/input/inputDeviceState.h"
#include "engine/input/touch.h"

namespace engine {

class TouchTracker {
  public:
    static constexpr float multiTapSeconds = 0.5f;
    static constexpr float multiTapPixels = 40.0f;

    // `now` is unscaled time, `delta` the unscaled frame time.
    void update(const std::vector<TouchEvent>& events, double now, float delta);
    const std::vector<Touch>& touches() const { return touches_; }
    void clear() { touches_.clear(); }

  private:
    struct LastTap {
        Vector2 position;
        double endTime = -1e9;
        int count = 0;
    };
    Touch* find(int fingerId);

    std::vector<Touch> touches_;
    std::vector<double> lastChange_;  // parallel to touches_
    LastTap lastTap_;
};

}  // namespace engine
