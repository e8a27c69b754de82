// On a character: the name of the shared action on offer, with an offer state and an optional
// time limit. The bound input or event asks the character's own shared action system to play the
// name with the partner handed in beforehand.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class sharedActionSystem;

class sharedActionButtonActivator : public engine::Behaviour {
  public:
    struct sharedActionEventInfo {
        std::string sharedActionName;
        Event<> eventOnSetSharedActionName;
    };

    bool buttonActivatorEnabled = true;
    bool buttonActive = false;
    bool setActiveStateOnStart = false;
    std::string sharedActionNameOnStart;
    // The held name is a random pool name.
    bool useRandomSharedActionName = false;
    bool showDebugPrint = false;
    std::string sharedActionName;
    float currentTimeToDisableActivator = 0;
    Ref<SceneObject> currentExternalCharacter;
    bool checkToDisableActivatorInProcess = false;
    std::vector<sharedActionEventInfo> sharedActionEventInfoList;
    bool useEventsItTargetDetected = false;
    Event<> eventsItTargetDetected;
    bool useEventsItTargetNotDetected = false;
    Event<> eventsItTargetNotDetected;
    Event<> eventOnAssigningNewInfo;
    Event<std::string> eventToSendNewActionName;
    Event<> eventOnEnableActivator;
    Event<> eventOnDisableActivator;
    Ref<sharedActionSystem> mainSharedActionSystem;
    engine::TaskHandle updateCoroutine;

    const engine::MessageTable* messageTable() const override;
    void start() override;

    void enableActivator();
    void disableActivator();
    void enableOrDisableaActivator(bool state);
    void setSharedActionName(const std::string& newName);
    void enableActivatorAndSetSharedActioName(const std::string& newName);
    // "name;seconds": sets the name and, for a time above 0, makes a timed offer.
    void setSharedActionNameAndEnableWithDuration(const std::string& nameAndDuration);
    void enableActivatorWithDuration(float seconds) {
        enableOrDisableActivatorWithDuration(true, seconds);
    }
    void enableOrDisableActivatorWithDuration(bool state, float seconds);
    void disableActivatorWithDuration();
    void setExternalCharacter(SceneObject* newCharacter) {
        currentExternalCharacter = newCharacter;
    }
    void setuseRandomSharedActionNameState(bool state) { useRandomSharedActionName = state; }
    void setButtonActivatorEnabledState(bool state) { buttonActivatorEnabled = state; }
    void activateSharedActionByName();
    void activateRandomSharedActionByName();
    void checkEventOnTargetDetectedResult(bool state);
    void checkEventOnChangeActivatorState(bool state);
    // Authoring hooks.
    void setButtonActivatorEnabledStateFromEditor(bool state) { buttonActivatorEnabled = state; }
    void updateComponent() {}

  private:
    engine::Task offerTimerTask(float seconds);
};
