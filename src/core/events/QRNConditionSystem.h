// The character's link to the condition whose volume it entered last, so that the character's
// own components can have that condition evaluated again.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class QRNConditionInfo;

class QRNConditionSystem : public engine::Behaviour {
  public:
    bool conditionSystemEnabled = true;
    Ref<QRNConditionInfo> currentQRNConditionInfo;

    // Stored only while the system is enabled.
    void setCurrentQRNConditionInfo(QRNConditionInfo* newInfo);
    // Evaluates the registered condition (a use: a vendor condition takes its price).
    void checkIfConditionComplete();
    // Evaluates the registered condition again to refresh its result lists; a refresh only
    // looks, so a vendor condition does not take its price.
    void refreshConditionSystemCheckStatus();
};
