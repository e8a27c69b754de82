// A short thing a character does on request and then ends by itself (fire for a while, use an
// ability). This base runs the life cycle: start, a duration task or a per-step update task,
// and the end with its callbacks; subclasses do the work in `updateSystem`.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class simpleAIAction : public engine::Behaviour {
  public:
    bool actionEnabled = true;
    bool actionUsedByPlayer = false;
    float actionDuration = 0;
    bool useUpdateSystemCoroutine = false;
    bool showDebugPrint = false;
    bool actionActive = false;
    Ref<Transform> currentTarget;
    bool useEventOnStartAction = false;
    Event<> eventOnStartAction;
    bool useEventOnEndAction = false;
    Event<> eventOnEndAction;

    virtual void startAIAction();
    virtual void endAIAction();
    virtual void stopActionCoroutine();
    virtual void activateCoroutine();
    virtual void updateSystem() {}
    virtual void resetStatesOnActionEnd() {}
    virtual void setCustomTarget(Transform* newTarget);
    bool isActionActive() const { return actionActive; }

  private:
    engine::TaskHandle actionTask;
    engine::Task updateSystemTask();
    engine::Task durationTask();
};
