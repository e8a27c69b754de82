// A short thing a character does on request and then ends by itself (fire for a while, use an
// ability). This base runs the life cycle: start, a duration task or a per-step update task,
// and the end with its callbacks; subclasses do the work in `updateSystem`.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class findObjectivesSystem;
class playerCamera;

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

  protected:
    // Steps shared by the subclasses for a computer-run character: at start it looks at its
    // turn-based target; each update it aims at its place to shoot, looks at the target and
    // holds still; at the end it stops looking at the target and holds still once more.
    static void lookAtTurnBasedTarget(findObjectivesSystem* core);
    static void aimAndHoldInPlace(findObjectivesSystem* core);
    static void releaseTargetAndHoldInPlace(findObjectivesSystem* core);
    // The camera is usable and may rotate for the action's length; the player's camera also
    // locks on its look-at target meanwhile.
    void startCameraSteps(playerCamera* camera) const;
    void endCameraSteps(playerCamera* camera) const;

  private:
    engine::TaskHandle actionTask;
    engine::Task updateSystemTask();
    engine::Task durationTask();
};
