// Idle animations played in turn (or at random) while the character stands: movement input
// pauses the cycle at once, and it starts again from the first entry when the input stops.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerController;
namespace engine {
class Task;
}

class playerIdleSystem : public engine::Behaviour {
  public:
    struct idleInfo {
        std::string Name;
        bool currentState = false;
        float duration = 0;
        // Starts the animation (for example by setting the controller's idle id).
        Event<> eventToSetIdle;
    };

    bool idleEnabledAtStart = true;
    // A cycle runs (also while paused by input).
    bool idleActive = false;
    int currentIdleInfoIndex = 0;
    bool playRandomIdle = false;
    std::vector<idleInfo> idleInfoList;
    Event<> eventOnStartIdle;
    Event<> eventOnStopIdle;
    Ref<playerController> mainPlayerController;
    // The entry being played, by index into `idleInfoList` (-1 for none).
    int currentIdleInfo = -1;
    bool idleStoppedAutomatically = false;

    void start() override;

    void activateIdle() { playIdle(); }
    void deactivateIdle() { stopIdle(); }
    void playIdle();
    void stopIdle();
    // An index past the last entry becomes 0.
    void setIdleIndex(int newValue);

  private:
    engine::TaskHandle idleTask_;
    engine::Task idlePlayer();
    engine::Task inputWatcher();
};
