// The demo level's clock: game seconds since the level was built, counted so that the level's
// first frame reads the same whether the level starts the run or follows the home menu and the
// loading screen. The level's scripted windows (the pilot's steps, each area's timings) read it.
//
// A level plays only some of the demo's areas, each in its own window of the script's time
// line; the clock runs through the level's windows in order and steps over the time between
// them, so a level starts at its first window and plays its areas back to back.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace content {

class LevelClock : public engine::Behaviour {
  public:
    struct Window {
        float start;
        float end;
    };

    // Game time at which the level's clock started.
    float startTime = 0;
    // The windows the clock runs through, in order of their start; none: the clock reads the
    // seconds since the level started.
    std::vector<Window> windows;

    void awake() override;
    void onDestroy() override;

    // Seconds on the running level's clock; without a level, the game time itself.
    static float now();
    // The reading after `elapsed` seconds of the level.
    float reading(float elapsed) const;
    // The game seconds the level takes to play its windows.
    float playingSeconds() const;

  private:
    static engine::Ref<LevelClock> current;
};

}  // namespace content
