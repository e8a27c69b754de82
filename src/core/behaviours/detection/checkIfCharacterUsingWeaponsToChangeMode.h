// Watches a character at every physics step and raises an event once it has gone without
// weapons for a while (ignoring the moments right after it was busy).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class playerController;

class checkIfCharacterUsingWeaponsToChangeMode : public engine::Behaviour {
  public:
    bool checkStateEnabled = true;
    bool checkStateAtStartEnabled = false;
    float minTimeToCallEventsOnNoCarryingWeapons = 0;
    bool checkStateIfNotAimingFireWeapons = false;
    bool checkStateIfNotUsingMeleeAttack = false;
    bool showDebugPrint = false;
    Event<> eventOnNotCarryingWeapons;
    Ref<playerController> mainPlayerController;

    // Run-time state.
    bool carryingWeapons = false;
    bool carryingWeaponsResult = false;
    bool notCarryingWeaponsEventCalled = false;
    bool firstTimeCheck = true;
    bool checkActive = false;
    float lastTimeNotCarryingWeapons = 0;
    // 0 means not set.
    float lastTimePlayerBusy = 0;

    void start() override;

    void activateCheck();
    void stopCheck();
    void updateCheck();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task checkTask();
    void stopWatch();
    engine::TaskHandle checkCoroutine;
};
