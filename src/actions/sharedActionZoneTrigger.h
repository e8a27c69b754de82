// A trigger volume that offers a shared action name on a character's button activator when the
// character enters or leaves, and sets or clears its remote activator's custom name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class sharedActionZoneTrigger : public engine::Behaviour {
  public:
    bool sharedActionZoneTriggerEnabled = true;
    std::string sharedActionZoneNameOnEnter;
    bool useSharedActionTimerOnEnter = false;
    float sharedActionTimerOnEnter = 0;
    bool setSharedActionZoneOnExit = false;
    std::string sharedActionZoneNameOnExit;
    bool useSharedActionTimerOnExit = false;
    float sharedActionTimerOnExit = 0;
    bool enableSharedActionRemoteActivatorOnTriggerEnter = false;
    bool disableSharedActionRemoteActivatorOnTriggerExit = false;
    bool setCustomSharedActionNameOnEnter = false;
    std::string customSharedActionNameOnEnter;
    bool removeCustomSharedActionNameOnExit = false;
    bool useTagList = false;
    std::vector<std::string> tagList;
    bool useLayerMask = false;
    LayerMask layerMask;

    const engine::MessageTable* messageTable() const override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // The offer string: the name, or "name;seconds" with a timer (seconds in the default number
    // format, 5 written without a decimal point).
    static std::string offerString(const std::string& name, bool useTimer, float seconds);

    void checkTriggerInfo(SceneObject& object, bool isEnter);
    void setSharedActionZoneTriggerEnabledState(bool state) {
        sharedActionZoneTriggerEnabled = state;
    }
};
