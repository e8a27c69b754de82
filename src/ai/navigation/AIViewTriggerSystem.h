// The view trigger of a computer-run character: whatever enters or leaves it is reported to the
// character's decision core as a suspect to check (or to stop checking), after the trigger's
// own callbacks.
#pragma once

#include "src/core/behaviours/detection/checkCollisionTypeContacts.h"
#include "src/prelude.h"

class findObjectivesSystem;

// The engine's trigger calls arrive through `checkCollisionTypeContacts`: the settings
// `onTriggerEnter` and `onTriggerExit` carry the names of those calls.
class AIViewTriggerSystem : public checkCollisionTypeContacts {
  public:
    bool checkTriggerEnabled = true;
    // Which contacts are reported.
    bool onTriggerEnter = false;
    bool onTriggerExit = false;
    bool useEvents = false;
    Event<> onTriggerEnterEvent;
    Event<> onTriggerExitEvent;
    bool useOnTriggerEnterEventWithObject = false;
    Event<SceneObject*> onTriggerEnterEventWithObject;
    bool useOnTriggerExitEventWithObject = false;
    Event<SceneObject*> onTriggerExitEventWithObject;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;

    void setCheckTriggerEnabledState(bool state) { checkTriggerEnabled = state; }
    static void callEvent(const Event<>& list) { list.invoke(); }
    static void callEventWithObject(const Event<SceneObject*>& list, SceneObject* object) {
        list.invoke(object);
    }

  protected:
    void collisionEntered(const engine::Collision&) override {}
    void collisionExited(const engine::Collision&) override {}
    void triggerEntered(Collider& other) override;
    void triggerExited(Collider& other) override;
    void triggerStayed(Collider&) override {}

  private:
    // The decision core's suspect check: the "checkSuspect" and "cancelCheckSuspect" messages
    // with the scene object, answered by the core's threat checks (and by anything beside the
    // core that listens for them).
    void reportToDecisionCore(const char* message, SceneObject& object);
};
