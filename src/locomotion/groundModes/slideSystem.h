// Sliding: the character slides down a surface along a probe point ahead of it; steering widens
// or narrows the line, running and pushing forward speed it up, pulling back slows it, and a
// jump leaves it. Slide zones start it (detection first: the mode is current and looks for slide
// ground), or a bound call does for a manual slide; the adhere variant turns the gravity to
// follow the surface.
#pragma once

#include <string>

#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class Animator;
}
class playerController;
class playerCamera;
class playerWeaponsManager;
class gravitySystem;
class headTrack;

// State and entry points of one character's slide. Callers holding the base type come in through
// the overrides, which forward to the same kind of setters that slide zones call directly, so both
// routes meet in one object. A zone normally sends its direction, then the speed multiplier, then
// turns detection on; on exit it turns detection off before clearing the direction. Changes to the
// setters have to cope with that order.
class slideSystem : public externalControllerBehavior {
  public:
    slideSystem() { behaviorName = "Slide"; }

    bool slideEnabled = true;
    LayerMask raycastLayermask;
    float raycastDistance = 0.6f;
    float slideActiveRaycastDistance = 3;
    float slideSpeed = 0;
    float slideHorizontalSpeed = 0;
    float slideSprintSpeed = 0;
    float slideSlowDownSped = 0;
    float slideVerticalSpeed = 0;
    float slideRotationSpeed = 0;
    bool sliderCanBeUsed = true;
    // Applies to jumps that arrive through setJumpActiveForExternalForce. A zone that makes the
    // slider jump hands its own vector to setJumpActive, so tuning this one leaves such zones as
    // they were.
    Vector3 impulseOnJump;
    Vector3 endOfSurfaceImpulse;
    float horizontalInputAmount = 1;
    float regularSlideMovementAmount = 0.4f;
    float minWaitTimeToSlideCheckSlideActive = 1;
    bool changeSpeedBasedOnSurfaceAngle = false;
    float minAngleToIncreaseSpeed = 0;
    float speedOnSurfaceAngleMultiplier = 0;
    bool stopSlideIfSurfaceAngleTooLow = false;
    float minAngleToStopSlide = 0;
    float maxVelocityChangeSlide = 0;
    bool keepWeapons = false;
    bool drawWeaponsIfCarriedPreviously = false;
    bool setNewAimWeaponCameraState = false;
    std::string customDefaultThirdPersonAimRightStateName = "Aim Right On Slide";
    std::string customDefaultThirdPersonAimLeftStateName = "Aim Left On Slide";
    std::string newCameraState = "Slide View";
    bool stopSlideIfObstacleDetected = false;
    LayerMask obstacleLayermask;
    bool manualSlideCanBeEnabled = true;
    bool stopManualSlideAfterTimeDelay = false;
    float timeDelayToStopManualSlide = 0;
    bool adhereToSurfacesEnabled = false;
    float adhereToSurfacesRotationSpeed = 0;
    bool disableSlideWhenDisablingAdhereState = true;
    // Can change at run time: a zone may overwrite it on entry, and
    // setOriginalResetGravityDirectionOnSlideExitEnabled copies the kept value back over it.
    bool resetGravityDirectionOnSlideExitEnabled = true;
    int actionID = 8632946;
    int slideStandingActionID = 8632945;
    bool useSlideStandingActionIDOnManualSlide = false;
    bool useSlideStandingActionIDOnTriggerSlide = false;
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    float inputLerpSpeed = 3;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool setNewCameraStateOnFBA = false;
    std::string newCameraStateOnFBA;
    bool showDebugPrint = false;
    bool useEventsOnFirstPerson = false;
    Event<> eventOnStartFirstPerson;
    Event<> eventOnEndFirstPerson;
    bool useEventsOnThirdPerson = false;
    Event<> eventOnStartThirdPerson;
    Event<> eventOnEndThirdPerson;
    bool useEventtsOnRunSlideStateChange = false;
    Event<> eventOnStartRunOnSlide;
    Event<> eventOnStopRunOnSlide;

    Ref<playerController> mainPlayerController;
    Ref<engine::Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<engine::Transform> playerCameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<gravitySystem> mainGravitySystem;
    // The leading :: picks the global class declared above, even if a base class has a member
    // called headTrack that would otherwise hide it.
    Ref<::headTrack> mainHeadTrack;
    Ref<engine::Animator> mainAnimator;

    // Run-time state.
    bool checkIfDetectSlideActive = false;
    bool slideActive = false;
    bool isFirstPersonActive = false;
    float currentHorizontalMovement = 0;
    float currentVerticalMovement = 0;
    // Stays at a neutral 1 until a zone hands over its own factor. The setter replaces the value,
    // so the factors of two zones do not multiply: a zone with 2 followed by one with 3 leaves 3,
    // not 6.
    float slideSpeedMultiplier = 1;
    bool carryingWeaponsPreviously = false;
    Ref<engine::Transform> currentSlideTransform;
    float currentSlideSpeed = 0;
    Vector3 moveInput;
    Vector3 localMove;
    int currentSlideZonesAmountDetected = 0;
    bool slideActivatedBySlideZone = false;
    bool adhereToSurfacesActive = false;
    Vector3 originalNormal;
    bool runningActive = false;
    bool manualSlideActive = false;
    float targetRotation = 0;
    Vector3 currentMovementDirection;
    engine::RaycastHit slideHit;
    engine::RaycastHit hit;
    bool originalSlideEnabled = true;
    Vector3 playerTransformUp;
    Vector3 playerTransformForward;
    Vector3 velocityChange;
    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;
    std::string previousCameraState;
    float lastTimeSlideActive = 0;
    bool resetAnimatorIDValue = false;
    bool jumpInputUsed = false;
    Ref<engine::Transform> mainSlideTransform;
    std::string defaultThirdPersonStateName;
    Vector3 currentSurfaceNormal;
    bool runStartEventActive = false;
    bool runStopEventActive = false;
    bool canUseRunPaused = false;
    // Source for the restoring setter, which copies it without any check. Until another value is
    // stored here, a restore gives true even where the setting was configured as false.
    bool originalResetGravityDirectionOnSlideExitEnabled = true;
    bool animationStandingResult = false;
    Ref<engine::Transform> currentLockedCameraTransform;
    bool isPlayerMovingOn3dWorld = true;
    float lastTimeGroundDetected = 0;
    float lastTimeObstacleDetected = 0;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void updateControllerBehavior() override;
    void setExternalForceActiveState(bool state) override { setSlideActiveState(state); }
    void setExternalForceEnabledState(bool state) override { setSlideEnabledState(state); }
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    void setExtraImpulseForce(Vector3 forceAmount, bool useCameraDirection) override {
        setSlideImpulseForce(forceAmount, false);
    }
    // Sends the same two arguments as a character leaving a slide zone, so the receiving method
    // cannot tell the two cases apart by what it is passed.
    void disableExternalControllerState() override {
        setCheckIfDetectSlideActiveState(false, false);
    }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    // The second argument marks a start that was requested by a slide zone; a zone passes true
    // with its start and false with its stop.
    void setCheckIfDetectSlideActiveState(bool state, bool slideActivatedBySlideZoneValue);
    void setSlideActiveState(bool state);
    void stopSlide();
    void setSlideImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void setJumpActive(Vector3 newImpulseOnJumpAmount);
    void updateGravityValues();
    void checkResetGravityState();
    void checkEventsOnStateChange(bool state);
    void checkEventsOnRunOnSlideStateChange(bool state);
    void enableCheckIfDetectSlideActiveStateExternally();
    void disableCheckIfDetectSlideActiveStateExternally();
    // A zone set up for the adhere switch sends no direction and does not turn detection on, so
    // this call can arrive while no slide is running.
    void setAdhereToSurfacesActiveState(bool state);
    void setSlideEnabledState(bool state);
    // Stores the flag and does nothing more, so the call by itself does not end a running slide.
    // The setters for manual slides and for the run pause work the same way.
    void setSlideCanBeUsedState(bool state) { sliderCanBeUsed = state; }
    void setSliderEnabledState();
    void setOriginalSliderEnabledState();
    // Null is a normal argument: a zone passes it on exit, and on entry passes whatever its own
    // slideTransform holds, which may be empty.
    void setCurrentSlideTransform(engine::Transform* newTransform);
    void setSlideSpeedMultiplier(float newValue) { slideSpeedMultiplier = newValue; }
    void setManualSlideCanBeEnabledState(bool state) { manualSlideCanBeEnabled = state; }
    void setResetGravityDirectionOnSlideExitEnabledState(bool state) {
        resetGravityDirectionOnSlideExitEnabled = state;
    }
    void setOriginalResetGravityDirectionOnSlideExitEnabled() {
        resetGravityDirectionOnSlideExitEnabled = originalResetGravityDirectionOnSlideExitEnabled;
    }
    void setCanUseRunPausedState(bool state) { canUseRunPaused = state; }

  private:
    void slideStep();
    void detectStep();
};
