// Rails: the character grinds along a Bezier spline handed over by a rail trigger, at a speed set
// by the time the whole rail takes, faster with the turbo while running, slower or faster with
// the slope, turning along the rail; the movement input may reverse it, and it leaves the rail
// with an impulse at either end or by jumping.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "src/locomotion/modes/guidedMovementBehavior.h"

namespace engine {
class Task;
class Animator;
}  // namespace engine
class playerController;
class playerCamera;
class headTrack;
class BezierSpline;

class railSystem : public guidedMovementBehavior {
  public:
    railSystem() : guidedMovementBehavior(false) { behaviorName = "Rail"; }

    bool railSystemEnabled = true;
    float adjustPlayerToRailSpeed = 5;
    bool canChangeDirectionEnabled = false;
    float minWaitToChangeDirection = 0.8f;
    float delayToReverseDirection = 1;
    float delayToResumeMovementOnReverseDirection = 0.5f;
    bool reduceSlideSpeedOnReversingDirection = false;
    float reduceSlideSpeedOnReversingDirectionMultiplier = 0.2f;
    float turboSpeed = 0;
    bool adjustSpeedBasedOnInclination = false;
    float speedMultiplierOnInclinationUp = 0;
    float speedMultiplierOnInclinationDown = 0;
    float minInclinationDifferenceToAffectSpeed = 0;
    float speedMultiplierOnInclinationLerp = 0;
    Vector3 endOfSurfaceImpulse;
    bool movementOnRailPausedDebug = false;

    // Run-time state.
    bool railSystemActive = false;
    Ref<BezierSpline> currentSpline;
    float bezierDuration = 0;
    float progress = 0;
    float progressTarget = 1;
    bool movingForward = true;
    bool adjustingPlayerToRail = false;
    Vector3 lookDirection;
    float currentInclinationSpeed = 1;
    // A speed-on-aim multiplier of 0 or less was refused (and said so, once).
    bool aimMultiplierRefused = false;
    // The same for a turbo speed of 0 or less.
    bool turboSpeedRefused = false;
    bool resetCameraShakeActive = false;
    float lastTimeDirectionChanged = 0;
    float lastTimeReverseMovementDirectionInput = 0;
    bool activateReverseDirectionActive = false;
    float reverseDirectionValue = 0;
    bool originalCanChangeDirectionEnabled = false;
    engine::TaskHandle adjustPlayerToRailCoroutine;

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

    void setRailSystemActivestate(bool state);
    void setJumpActive(Vector3 newImpulseOnJumpAmount);
    void stopRail();
    void setImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void inputChangeTurboState(bool state) { takeTurboInput(state); }
    void calculateMovementDirection(float inputDirection);
    void setRailEnabledState(bool state);
    void setCanChangeDirectionEnabledState(bool state) { canChangeDirectionEnabled = state; }
    void setOriginalCanChangeDirectionEnabled() {
        canChangeDirectionEnabled = originalCanChangeDirectionEnabled;
    }
    void setCurrentSpline(BezierSpline* newSpline) { currentSpline = newSpline; }
    void setCurrentBezierDuration(float newValue) { bezierDuration = newValue; }
    void adjustPlayerToRailOnStart(Vector3 initialPosition);
    void stopAdjustPlayerToRailOnStartCoroutine();

  protected:
    bool movingOnPath() const override { return railSystemActive; }

  private:
    bool aimingOnRail() const;
    void clearAimingFlags();
    engine::Task adjustToRailTask(Vector3 target);
};
