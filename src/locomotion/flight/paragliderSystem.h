// The paraglider: an airborne character holding its input for a short wait opens it; the fall
// is slowed, the character glides along its move input at a set air speed, an optional extra
// lift acts for a while after opening, and wind zones push it. The mode moves nothing itself:
// each physics step it hands the motor a target velocity and an air-control rate.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class Task;
}
class playerController;
class playerCamera;

class paragliderSystem : public externalControllerBehavior {
  public:
    paragliderSystem() { behaviorName = "Paraglider"; }

    bool paragliderModeEnabled = true;
    float gravityForce = -9.8f;
    float gravityMultiplier = 0;
    float minWaitTimeToActivateParaglider = 0.6f;
    float airSpeed = 25;
    float airControl = 10;
    bool addExtraUpForce = false;
    float extraUpForceAmount = 5;
    bool removeExtraUpForceAfterDelay = false;
    float delayToRemoveExtraUpForce = 0;
    int regularAirID = -1;
    int paragliderID = 1;
    bool showDebugPrint = false;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Rigidbody> mainRigidbody;
    Ref<engine::Transform> playerTransform;

    // Run-time state.
    bool paragliderModePaused = false;
    bool paragliderModeActive = false;
    bool externalForceActive = false;
    Vector3 externaForceDirection;
    float externalForceAmount = 0;
    bool checkingToActivateParaglider = false;
    // Wind zones currently acting.
    int externalForcesCounter = 0;
    bool useLastTimeParagliderPauseActive = false;
    float lastTimeParagliderPauseActive = 0;
    float useLastTimeParagliderPauseActiveDuration = 0;
    // The motor's values before opening; -1000: none stored.
    float previousGravityForce = -1000;
    float previousGravityMultiplier = -1000;
    engine::TaskHandle checkingToActivateCoroutine;
    bool originalParagliderModeEnabled = true;
    float lastTimeParagliderActive = 0;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void updateControllerBehavior() override;
    bool isCharacterOnGround() override;
    bool isBehaviorActive() override { return paragliderModeActive; }
    void setExternalForceActiveState(bool state) override;
    void updateExternalForceActiveState(Vector3 forceDirection, float forceAmount) override;
    void disableExternalControllerState() override;
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    void enableOrDisableParagliderMode(bool state);
    void inputToggletParagliderActiveState();
    // Held in the air: opens after `minWaitTimeToActivateParaglider`; released: closes.
    void inputSetParagliderActiveState(bool state);
    void stopCheckingToActivateParagliderCoroutine();
    void setParagliderModePausedState(bool state);
    // Blocks the open input for that many seconds from now.
    void setUseLastTimeParagliderPauseActive(float newDuration);
    void setParagliderModeEnabledState(bool state);
    void setOriginalParagliderModeEnabledState(bool state);
    void inputOpenParaglider() { inputSetParagliderActiveState(true); }
    void inputCloseParaglider() { inputSetParagliderActiveState(false); }

  private:
    engine::Task checkingToActivateTask();
    bool characterInTheAir() const;
    void landAtOnce(playerController& motor);
};
