// The demo level's clock: game seconds since the level was built, counted so that the level's
// first frame reads the same whether the level starts the run or follows the home menu and the
// loading screen. The level's scripted windows (the pilot's steps, each area's timings) read it.
//
// A level plays only some of the demo's areas, each in its own window of the script's time
// line; the clock runs through the level's windows in order and steps over the time between
// them, so a level starts at its first window and plays its areas back to back.
#pragma once

#include <string>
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
    // Whether the load the running level went on from came after `moment` on its clock: what
    // a script did at that moment is in the slot, and is not done again.
    static bool passedAtLoad(float moment);

    // How far each of the level's scripted drivers has got (the steps it has done), under the
    // name it keeps it by. A load the pilot's hands make hands it on with the clock's reading,
    // so that the drivers of the level built from the slot go on from where they were rather
    // than doing again what the load gave back (a key pressed, a walk, an object set out).
    static void noteProgress(const std::string& driver, int steps);
    // The steps `driver` had done when the running level was loaded; below 0 when it had not
    // started then, or when the level started afresh.
    static int progressAtLoad(const std::string& driver);
    // A name to keep a driver of `area`'s progress by, the same in every build of the level:
    // the area's name, and for a second driver of it, how many were named before it.
    static std::string driverName(const std::string& area);

    // The reading after `elapsed` seconds of the level.
    float reading(float elapsed) const;
    // The game seconds the level takes to play its windows.
    float playingSeconds() const;

  private:
    static engine::Ref<LevelClock> current;
};

// The phase a phase-by-phase script has reached, kept through a load as an AreaDriver's actions
// are: in a level built from a load the pilot made, the script goes on from the phase it was in
// at the load rather than pressing again the keys of the phases before it, whose doing the slot
// holds. An area's behaviour keeps one as a member (made as the area is built) and hands it its
// phase each frame before the phase runs.
class PhaseProgress {
  public:
    explicit PhaseProgress(const std::string& area);

    // The first call after a load moves `phase` on to the one reached before it; every call
    // notes `phase` as reached.
    void keep(int& phase);
    template <class Phase>
    void keep(Phase& phase) {
        int at = static_cast<int>(phase);
        keep(at);
        phase = static_cast<Phase>(at);
    }

  private:
    std::string name_;
    bool restored_ = false;
};

}  // namespace content
