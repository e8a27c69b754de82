// Free fall: after a set time in the air the character takes the free-fall pose (its own air
// animation selector and a capsule lying along the body), with an optional dive turbo that
// raises gravity, a camera state and a fall-damage exemption.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;
class playerCamera;

class freeFallCharacterActivator : public engine::Behaviour {
  public:
    bool checkCharacterFallEnabled = true;
    float minTimeOnAirToActivateFreeFall = 2;
    int regularAirID = -1;
    int freeFallID = 3;
    bool setNewCameraStateOnFreeFallActive = false;
    std::string newCameraStateOnFreeFall;
    Vector3 capsuleColliderCenter = Vector3(0, 1, 0);
    bool useMinFallSpeedToActivateState = false;
    float minFallSpeedToActivateState = 0;
    bool avoidFallDamageOnFreeFall = false;
    bool avoidFallDamageOnFreeFallOnlyOnTurbo = false;
    bool fallTurboEnabled = true;
    float fallTurboMultiplier = 2;
    bool useCameraShake = false;
    std::string regularCameraShakeName;
    bool useMaxFallSpeed = false;
    float maxFallSpeed = 0;
    bool useEventOnLandingWithTurbo = false;
    Event<> eventOnLandingWithTurbo;
    bool useEventsOnFreeFallStateChange = false;
    Event<> eventOnFreeFallActive;
    Event<> eventOnFreeFallDeactivate;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;

    // Run-time state.
    bool checkingFreeFall = false;
    bool freeFallActive = false;
    bool freeFallPaused = false;
    bool fallTurboActive = false;
    float lastTimeFalling = 0;
    float lastTimeJump = 0;
    std::string previousCameraState;
    bool resetCheckOnFreeFallActive = false;

    void update() override;
    const engine::MessageTable* messageTable() const override;

    void setFreeFallState(bool state);
    bool checkFallSpeed() const;
    void resetRegularPlayerValues();
    void disableFreeFallActiveState() {
        resetCheckOnFreeFallActive = false;
        setFreeFallState(false);
    }
    void stopFreeFallStateIfActive();
    void setFreeFallPausedState(bool state);
    void setResetCheckOnFreeFallActiveState(bool state) { resetCheckOnFreeFallActive = state; }
    void inputEnableOrDisableFallTurbo(bool state) {
        if (fallTurboEnabled && freeFallActive) setTurboState(state);
    }
    void setTurboState(bool state);
    void checkEventsOnFreeFallStateChange(bool state);

  private:
    // Whether the motor is in a state that keeps the fall an ordinary one.
    bool countBroken(const playerController& motor) const;
};
