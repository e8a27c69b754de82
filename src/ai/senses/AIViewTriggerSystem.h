// The view-cone trigger of a computer-run character: whatever enters or leaves the trigger is
// reported to the character's decision core as a suspect (entry) or no longer one (exit), after
// the trigger's own callbacks.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class findObjectivesSystem;

class AIViewTriggerSystem : public engine::Behaviour {
  public:
    bool checkTriggerEnabled = true;
    // Which contacts are reported (the engine's trigger calls take the plain names).
    bool checkOnTriggerEnter = true;
    bool checkOnTriggerExit = true;
    bool useEvents = false;
    Event<> onTriggerEnterEvent;
    Event<> onTriggerExitEvent;
    bool useOnTriggerEnterEventWithObject = false;
    Event<SceneObject*> onTriggerEnterEventWithObject;
    bool useOnTriggerExitEventWithObject = false;
    Event<SceneObject*> onTriggerExitEventWithObject;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void setCheckTriggerEnabledState(bool state) { checkTriggerEnabled = state; }
    void callEvent(Event<>& eventToCall) { eventToCall.invoke(); }
    void callEventWithObject(Event<SceneObject*>& eventToCall, SceneObject* objectToCall) {
        eventToCall.invoke(objectToCall);
    }
};
