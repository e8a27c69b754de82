// A list of timed callback steps: each step invokes its list and may call a remote event, after
// a delay counted either from the previous step or from the start of the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class remoteEventSystem;

class eventInfoSystem : public engine::Behaviour {
  public:
    struct eventInfo {
        float delayToActivate = 0;
        Event<> eventToUse;
        bool useRemoteEvent = false;
        std::string remoteEventName;
        bool eventTriggered = false;
    };

    bool eventInfoEnabled = true;
    bool useDelayEnabled = true;
    std::vector<eventInfo> eventInfoList;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    bool useSpeedMultiplier = false;
    float speedMultiplier = 0;
    bool useAccumulativeDelay = false;
    bool eventInProcess = false;
    bool useEventOnStopCoroutineIfActive = false;
    Event<> eventOnStopCoroutineIfActive;

    void activateActionEventInfoList();
    // Stops a run in progress, reporting it through eventOnStopCoroutineIfActive when asked.
    void stopCheckActionEventInfoList();
    void setEventInfoEnabledState(bool state) { eventInfoEnabled = state; }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task checkActionEventInfoList();
    float delayOf(const eventInfo& entry);
    void callEntry(eventInfo& entry);

    eventInfo* currentEventInfo = nullptr;
    engine::TaskHandle eventInfoListCoroutine;
    // Bumped by every start and stop: a run whose callback restarted or stopped the list
    // notices it and goes no further.
    std::uint32_t runGeneration = 0;
    bool speedWarned = false;
};
