// Fires one of its named callback lists: a random one, a fixed one or one by name, optionally
// only with a given probability.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class randomEventSystem : public engine::Behaviour {
  public:
    struct randomEventInfo {
        std::string Name;
        bool eventEnabled = true;
        bool disableEventAfterActivation = false;
        bool useProbabilityToActivateEvent = false;
        float probabilityToActivateEvent = 0;  // percent
        Event<> eventToActive;
    };

    bool randomEventsEnabled = true;
    bool useSameIndexValue = false;
    int sameIndexValueToUse = 0;
    bool showDebugPrint = false;
    bool ignoreRandomEventActive = false;
    std::vector<randomEventInfo> randomEventInfoList;

    void callRandomEvent();
    // The first entry of that exact name, enabled or not.
    void callRandomEventByName(const std::string& eventName);
    void activateEvent(int index);
    void setRandomEventsEnabledState(bool state) { randomEventsEnabled = state; }
    void setIgnoreRandomEventActiveState(bool state) { ignoreRandomEventActive = state; }

    const engine::MessageTable* messageTable() const override;

  private:
    bool callsIgnored() const { return ignoreRandomEventActive || !randomEventsEnabled; }

    randomEventInfo* currentEventInfo = nullptr;
};
