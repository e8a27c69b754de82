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
    float resumedFrom = -1;

    void awake() override;
    void onDestroy() override;

    // Seconds on the running level's clock; without a level, the game time itself.
    static float now();

    // A load of the running level, started by the pilot's hands, is to go on from the clock's
    // present reading: the reading outlives the scene the load leaves.
    static void noteResume();
    // The noted reading when the level `level` is being built again from a load (not reached by
    // travel), and forgets it; below 0 otherwise.
    static float takeResume(const char* level);
    // Goes on from `reading`: the clock reads it now.
    void resumeFrom(float reading);
    // The reading the running level went on from after a load; below 0 when it started afresh.
    static float resumedAt();
    // The reading after `elapsed` seconds of the level.
    float reading(float elapsed) const;
    // The game seconds the level takes to play its windows.
    float playingSeconds() const;

  private:
    static engine::Ref<LevelClock> current;
};

}  // namespace content
