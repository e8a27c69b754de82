// A table of plain named events on an animator's object, called by the animator's state
// behaviours.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/prelude.h"

class remoteAnimatorEventTriggerSystem : public engine::Behaviour {
  public:
    bool remoteEventsEnabled = true;
    bool showDebugPrint = false;
    // Only Name, eventEnabled, disableEventAfterActivation, useRegularEvent and eventToActive
    // are used.
    std::vector<remoteEventSystem::eventInfo> eventInfoList;

    void callRemoteEvent(const std::string& eventName);
    void setEnabledEventState(const std::string& eventName);
    void setDisabledEventState(const std::string& eventName);
    void setEnabledOrDisabledEventState(bool state, const std::string& eventName);

  private:
    remoteEventSystem::eventInfo* currentEventInfo = nullptr;
};
