// The landing roll: an input shortly before landing pauses the motor's fall check for a while
// and, when the ground comes within reach, raises the roll's callback list for the view.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class playerController;

class rollOnLandingSystem : public engine::Behaviour {
  public:
    bool rollOnlandingEnabled = true;
    float rollOnLandingCheckDuration = 0;
    float eventsOnRollLandingDelay = 0;
    float distanceFromGroundToActivateRollOnLanding = 1;
    float minWaitToActivateRollOnLandingInput = 0.5f;
    LayerMask raycastLayermask;
    bool useMaxTimeOnAirToActivateRollOnLanding = false;
    float maxTimeOnAirToActivateRollOnLanding = 0;
    bool showDebugPrint = false;
    Event<> eventsOnRollOnLandingThirdPerson;
    Event<> eventsOnRollOnLandingFirstPerson;
    Ref<playerController> mainPlayerController;
    Ref<engine::Transform> playerTransform;

    // Run-time state.
    bool rollOnLandingCheckActive = false;
    engine::TaskHandle landingCoroutine;
    float lastTimeRollOnLandingActive = 0;
    bool eventsActivated = false;
    float lastTimeRollOnLandingInputActive = -1000;
    bool cancelCheckRollOnLandingOnceActive = false;
    float lastTimeCancelCheckRoll = 0;

    const engine::MessageTable* messageTable() const override;

    void inputActivateRollOnLanding();
    void inputDeactivateRollOnLanding();
    void stopActivateRollOnLandingCoroutine();
    void setCancelCheckRollOnLandingOnceActive(bool state);

  private:
    engine::Task checkTask();
};
