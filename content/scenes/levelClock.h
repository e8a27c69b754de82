// The demo level's clock: game seconds since the level was built, counted so that the level's
// first frame reads the same whether the level starts the run or follows the home menu and the
// loading screen. The level's scripted windows (the pilot's steps, each area's timings) read it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace content {

class LevelClock : public engine::Behaviour {
  public:
    // Game time at which the level's clock read 0.
    float startTime = 0;

    void awake() override;
    void onDestroy() override;

    // Seconds on the running level's clock; without a level, the game time itself.
    static float now();

  private:
    static engine::Ref<LevelClock> current;
};

}  // namespace content
