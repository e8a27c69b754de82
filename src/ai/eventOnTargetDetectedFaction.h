// Callbacks per faction of a target the character's target finder reports: wired to the finder's
// lists of targets found and removed, it fires the entry of the target's faction.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class eventOnTargetDetectedFaction : public engine::Behaviour {
  public:
    struct eventOnTargetInfo {
        std::string Name;
        bool infoEnabled = true;
        Event<> eventOnAddTarget;
        Event<> eventOnRemoveTarget;
    };

    bool checkTargetsEnabled = true;
    std::vector<eventOnTargetInfo> eventOnTargetInfoList;
    bool showDebugPrint = false;

    // A target found: the entry of its faction fires its add callbacks.
    void checkTargetDetected(SceneObject* newTarget);
    void checkTargetDetected(const std::string& targetFactioName);
    // A target lost: the entry of its faction fires its remove callbacks.
    void removeTargetDetected(SceneObject* newTarget);
    void removeTargetDetected(const std::string& targetFactioName);
    void setCheckTargetsEnabledState(bool state) { checkTargetsEnabled = state; }

  private:
    // The first entry named exactly as the faction, or none.
    eventOnTargetInfo* findEntry(const std::string& factionName);
};
