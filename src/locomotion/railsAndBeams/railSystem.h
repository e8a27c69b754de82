// Rails: the character grinds along a Bezier spline handed over by a rail trigger, at a speed set
// by the time the whole rail takes, faster with the turbo while running, slower or faster with
// the slope, turning along the rail; the movement input may reverse it, and it leaves the rail
// with an impulse at either end or by jumping.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class Task;
class Animator;
}  // namespace engine
class playerController;
class playerCamera;
class headTrack;
class BezierSpline;

class railSystem : public externalControllerBehavior {
  public:
    railSystem() { behaviorName = "Rail"; }

    bool railSystemEnabled = true;
    float lookDirectionSpeed = 0;
    float resetPlayerRotationSpeed = 5;
    float adjustPlayerToRailSpeed = 5;
    bool canChangeDirectionEnabled = false;
    float minWaitToChangeDirection = 0.8f;
    float delayToReverseDirection = 1;
    float delayToResumeMovementOnReverseDirection = 0.5f;
    bool reduceSlideSpeedOnReversingDirection = false;
    float reduceSlideSpeedOnReversingDirectionMultiplier = 0.2f;
    bool turboEnabled = false;
    float turboSpeed = 0;
    float speedOnAimMultiplier = 0;
    bool adjustSpeedBasedOnInclination = false;
    float speedMultiplierOnInclinationUp = 0;
    float speedMultiplierOnInclinationDown = 0;
    float minInclinationDifferenceToAffectSpeed = 0;
    float speedMultiplierOnInclinationLerp = 0;
    Vector3 impulseOnJump;
    Vector3 endOfSurfaceImpulse;
    float maxVelocityChangeOnJump = 0;
    int actionID = 8632946;
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    float inputLerpSpeed = 3;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool showDebugPrint = false;
    bool movementOnRailPausedDebug = false;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;
    Event<> eventBeforeActivatingState;
    Event<> eventBeforeDeactivatingState;
    bool useEventUseTurbo = false;
    Event<> eventOnStarTurbo;
    Event<> eventOnEndTurbo;

    Ref<playerController> mainPlayerController;
    Ref<engine::Animator> mainAnimator;
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Transform> playerTransform;
    Ref<engine::Transform> playerCameraTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<::headTrack> mainHeadTrack;

    // Run-time state.
    bool railSystemActive = false;
    Ref<BezierSpline> currentSpline;
    float bezierDuration = 0;
    float progress = 0;
    float progressTarget = 1;
    bool movingForward = true;
    bool turboActive = false;
    bool canUseTurboPausedState = false;
    bool adjustingPlayerToRail = false;
    Vector3 lookDirection;
    float currentInclinationSpeed = 1;
    float currentAimSpeedMultipler = 1;
    // A speed-on-aim multiplier of 0 or less was refused (and said so, once).
    bool aimMultiplierRefused = false;
    // The same for a turbo speed of 0 or less.
    bool turboSpeedRefused = false;
    bool turnAndForwardAnimatorValuesPaused = false;
    bool resetCameraShakeActive = false;
    float lastTimeDirectionChanged = 0;
    float lastTimeReverseMovementDirectionInput = 0;
    bool activateReverseDirectionActive = false;
    float reverseDirectionValue = 0;
    bool originalCanChangeDirectionEnabled = false;
    bool isFirstPersonActive = false;
    std::string previousCameraState;
    engine::TaskHandle adjustPlayerToRailCoroutine;
    engine::TaskHandle resetPlayerCoroutine;
    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void updateControllerBehavior() override;
    void setExternalForceActiveState(bool state) override { setRailSystemActivestate(state); }
    void setExternalForceEnabledState(bool state) override { setRailEnabledState(state); }
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    void setExtraImpulseForce(Vector3 forceAmount, bool useCameraDirection) override {
        setImpulseForce(forceAmount, false);
    }
    void disableExternalControllerState() override { setRailSystemActivestate(false); }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    void setRailSystemActivestate(bool state);
    void setJumpActive(Vector3 newImpulseOnJumpAmount);
    void stopRail();
    void setImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void calculateMovementDirection(float inputDirection);
    void enableOrDisableTurbo(bool state);
    void inputChangeTurboState(bool state);
    void setCanUseTurboPausedState(bool state);
    void setRailEnabledState(bool state);
    void setCanChangeDirectionEnabledState(bool state) { canChangeDirectionEnabled = state; }
    void setOriginalCanChangeDirectionEnabled() {
        canChangeDirectionEnabled = originalCanChangeDirectionEnabled;
    }
    void setCurrentSpline(BezierSpline* newSpline) { currentSpline = newSpline; }
    void setCurrentBezierDuration(float newValue) { bezierDuration = newValue; }
    void adjustPlayerToRailOnStart(Vector3 initialPosition);
    void stopAdjustPlayerToRailOnStartCoroutine();
    void resetPlayerRotation();
    void stopResetPlayerRotationCoroutine() { stopTask(resetPlayerCoroutine); }

  private:
    bool aimingOnRail() const;
    void clearAimingFlags();
    engine::Task adjustToRailTask(Vector3 target);
};
