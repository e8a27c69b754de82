// A condition: a yes/no question about the current character that reacts with one of two
// callback lists. The base holds the shared machinery: the current character, the trigger volume
// that assigns it and registers the condition with the character's condition system, a polling
// task that re-evaluates after every physics step, and the two result lists. Subclasses supply
// the question.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class QRNConditionInfo : public engine::Behaviour {
  public:
    bool conditionCheckEnabled = false;
    bool searchPlayerOnSceneIfNotAssigned = false;
    LayerMask layermaskToCheck;
    bool checkConditionCompleteOnTriggerEnterEnabled = true;
    bool checkConditionOnCoroutine = false;
    bool stopCoroutineOnConditionComplete = false;
    bool stopCoroutineOnConditionNotComplete = false;
    Event<> eventOnConditionComplete;
    Event<> eventOnConditionNotComplete;
    bool useEventOnTriggerEnter = false;
    Event<> eventOnTriggerEnter;
    bool useEventOnTriggerExit = false;
    Event<> eventOnTriggerExit;
    bool showDebugPrint = false;
    bool checkConditionPaused = false;
    Ref<SceneObject> currentPlayer;
    bool coroutineUpdateInProcess = false;
    bool playerAssignedProperly = false;

    virtual void setCurrentPlayer(SceneObject* player);
    // Evaluates and reacts; the base asks nothing.
    virtual void checkIfConditionComplete() {}
    // Evaluates, reacts and returns the result; the base answers false.
    virtual bool checkIfConditionCompleteAndReturnResult() { return false; }
    // The current character left the volume.
    virtual void checkFunctionOnTriggerExit();
    // One polling step; the base does nothing.
    virtual void checkConditionOnUpdateState() {}

    void findPlayerOnScene();
    bool checkIfPlayerAssigned();
    void setConditionResult(bool state);
    void stopUpdateCoroutine();
    void setCheckConditionPausedState(bool state);

    // Evaluates as the volume and the polling task do: the question is asked and the result
    // lists react, but a condition that acts when used (a vendor takes the price) does not act.
    // The character's condition system refreshes through this.
    void checkConditionWithoutUsing();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

  protected:
    // True while an evaluation only looks (volume entry, polling, refresh).
    bool evaluatingWithoutUse() const { return checkOnlyDepth_ > 0; }
    // Reports one polled answer. With `reportChangesOnly` each change of the answer is reported
    // once (the two marks say which answer was reported last); otherwise every true answer is.
    void reportPolledResult(bool result, bool reportChangesOnly, bool& completeReported,
                            bool& notCompleteReported);

  private:
    void checkTriggerInfo(SceneObject& objectToCheck, bool isEnter);
    // The current character is gone (destroyed, or deactivated, which reports no exit).
    bool currentPlayerGone() const;
    // What the volume does when the current character leaves, also when it vanished inside.
    void currentPlayerLeft();
    void startUpdateCoroutine();
    engine::Task updateCoroutine(unsigned generation);

    // Runs `evaluate` as a look-only evaluation (nested calls included).
    template <typename F>
    void evaluateWithoutUse(F&& evaluate) {
        ++checkOnlyDepth_;
        evaluate();
        --checkOnlyDepth_;
    }

    engine::TaskHandle updateTask_;
    int checkOnlyDepth_ = 0;
    unsigned pollingGeneration_ = 0;
};
