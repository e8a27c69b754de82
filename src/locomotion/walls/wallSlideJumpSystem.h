// Wall slide and wall jump: in its watching state (entered from a zone or a bound callback) the
// mode is the motor's current behaviour and looks for a wall in front of the airborne
// character; it clings to it, may slide down it, and jumps off it backwards with a half turn.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class Task;
class Animator;
}  // namespace engine
class playerController;
class playerCamera;
class playerWeaponsManager;
class headTrack;

// Holds two nested states: checkIfDetectSlideActive for watching and slideActive for clinging. The
// setters keep them in step, so change them through setCheckIfDetectSlideActiveState and
// setSlideActiveState and not by writing the fields, or the motor, camera and animator keep the
// settings of the old state.
class wallSlideJumpSystem : public externalControllerBehavior {
  public:
    wallSlideJumpSystem() { behaviorName = "Wall Slide Jump"; }

    bool slideEnabled = true;
    LayerMask raycastLayermask;
    // Reach of the ray that finds a wall. Clinging uses the longer slideActiveRaycastDistance, so
    // a wall once held is not lost at small distances.
    float raycastDistance = 0.6f;
    float slideActiveRaycastDistance = 3;
    float adhereToWallSpeed = 5;
    float jumpRotationSpeedThirdPerson = 1;
    float jumpRotationSpeedFirstPerson = 0.5f;
    // Upper limit in degrees, despite its name: a signed angle above it refuses the wall, so with
    // 20 an angle of 25 fails and 15 passes.
    float minAngleToAdhereToWall = 20;
    // A hit within this distance below the body prevents a cling. It equals the default
    // slideActiveRaycastDistance, at which ground below ends a slide.
    float downRaycastDistanceToCheckToAdhereToWall = 3;
    float minWaitTimeToAdhereAgain = 0.3f;
    bool slideDownOnWall = false;
    float slideDownOnWallSpeed = 0;
    // Seconds without sliding, counted from the start of the cling and from the last forward input
    // that held the character.
    float waitTimeToStartToSlideDown = 0;
    bool stopSlideDownAfterTime = false;
    // Seconds from the start of the cling, so the wait before sliding is part of it.
    float timeToStopSlideDown = 0;
    bool disableSlideOnWallAfterTime = false;
    // Seconds from the start of the cling after which both cling and watching end, whether the
    // character slid or not.
    float timeToDisableSlideDown = 0;
    // Starts the slide by itself like slideDownOnWall, but lets forward input hold the character
    // in place.
    bool slideDownIfInputNotPressed = false;
    bool disableSlideIfInputPressedDown = false;
    bool disableSlideIfInputPressedDown2_5d = false;
    bool useInputPressUpToAdhereToSurface = false;
    bool slideDownIfInputPressed = false;
    bool slideDownIfInputPressed2_5d = true;
    bool useDoubleTapDownToStopSlide = false;
    float slideRotationSpeedThirdPerson = 200;
    float slideRotationSpeedFirstPerson = 100;
    Vector3 impulseOnJump;
    // Read along the body's axes: y pushes up, and a negative z pushes back from the faced wall.
    // Here that is 15 up and 30 backwards.
    Vector3 impulseOnJump2_5d = Vector3(0, 15, -30);
    float maxVelocityChangeSlide = 0;
    bool sliderCanBeUsed = true;
    // Switches the weapon input off during a third person cling and back on when it ends.
    bool keepWeapons = false;
    bool drawWeaponsIfCarriedPreviously = false;
    // Written to the animator's integer when a third person cling starts; 0 is written to clear
    // it.
    int actionID = 8632946;
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    float inputLerpSpeed = 3;
    bool showGizmo = false;
    bool showDebugPrint = false;
    bool useEventsOnFirstPerson = false;
    Event<> eventOnStartFirstPerson;
    Event<> eventOnEndFirstPerson;
    bool useEventsOnThirdPerson = false;
    Event<> eventOnStartThirdPerson;
    Event<> eventOnEndThirdPerson;

    Ref<playerController> mainPlayerController;
    Ref<engine::Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<engine::Transform> playerCameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<engine::Animator> mainAnimator;
    Ref<::headTrack> mainHeadTrack;

    // Run-time state.
    bool checkIfDetectSlideActive = false;
    bool slideActive = false;
    bool slideDownInProcess = false;
    bool isFirstPersonActive = false;
    float currentVerticalMovement = 0;
    float currentHorizontalMovement = 0;
    Vector3 moveInput;
    Vector3 localMove;
    float slideDownSpeedMultiplier = 1;
    bool forceSlowDownOnSurfaceActive = false;
    bool wallJumpSlidePaused = false;
    // Set by releaseByInput for each release by input, not only for a double tap. detect clears it
    // once forward input arrives.
    bool useDoubleTapDownToStopSlideActive = false;
    float lastTimeSlideActive = 0;
    float lastTimeInputPressed = 0;
    // 0 means that no first press is stored.
    float lastTimePressedDownFirstTime = 0;
    float lastTimePressedDownSecondTime = 0;
    bool pressedDownReleasedFirstTime = false;
    // Target of the rigidbody while clinging, refreshed on each slide step that finds the wall.
    Vector3 adherePosition;
    float targetRotation = 0;
    float currentSlideRotationSpeed = 0;
    bool resetAnimatorIDValue = false;
    // True only from setJumpActive until setSlideActiveState has read it.
    bool jumpInputUsed = false;
    bool slideStopFromGroundDetected = false;
    bool carryingWeaponsPreviously = false;
    // True while this object has the camera's ignoreHorizontalCameraRotationOnFBA switched on and
    // still has to switch it off.
    bool ignoreHorizontalCameraRotationInputState = false;
    Ref<engine::Transform> currentLockedCameraTransform;
    Vector3 playerTransformUp;
    Vector3 playerTransformForward;
    // Shared by the forward rays of detect and cling, so it holds the latest of them.
    engine::RaycastHit hit;
    Vector3 velocityChange;
    engine::TaskHandle jumpCoroutine;
    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;
    bool originalSlideEnabled = true;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void updateControllerBehavior() override;
    void setExternalForceActiveState(bool state) override { setSlideActiveState(state); }
    void setExternalForceEnabledState(bool state) override { setSlideEnabledState(state); }
    void setJumpActiveForExternalForce() override;
    // The direction flag is not passed on; setSlideImpulseForce leaves its second parameter
    // unused.
    void setExtraImpulseForce(Vector3 forceAmount, bool useCameraDirection) override {
        setSlideImpulseForce(forceAmount, false);
    }
    // Ends a running cling as well, because switching the watching off does so.
    void disableExternalControllerState() override { setCheckIfDetectSlideActiveState(false); }
    void checkIfResumeExternalControllerState() override;
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    void setCheckIfDetectSlideActiveState(bool state);
    void enableCheckIfDetectSlideActiveStateExternally() {
        if (!checkIfDetectSlideActive) setCheckIfDetectSlideActiveState(true);
    }
    void disableCheckIfDetectSlideActiveStateExternally() {
        if (checkIfDetectSlideActive) setCheckIfDetectSlideActiveState(false);
    }
    // Does nothing without a motor or while slideEnabled is false.
    void setSlideActiveState(bool state);
    void setJumpActive(Vector3 newImpulseOnJumpAmount);
    void setSlideImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void setSlideEnabledState(bool state);
    void setSliderEnabledState();
    void setOriginalSliderEnabledState();
    void setSlideCanBeUsedState(bool state) { sliderCanBeUsed = state; }
    void setSlideDownSpeedMultiplier(float newValue) { slideDownSpeedMultiplier = newValue; }
    void setForceSlowDownOnSurfaceActiveState(bool state) { forceSlowDownOnSurfaceActive = state; }
    void setWallJumpSlidePausedState(bool state);
    void updateInputValues();
    void checkEventsOnStateChange(bool state);
    void rotateCharacterOnJump();
    void stopRotateCharacterOnJumpCoroutine() { stopTask(jumpCoroutine); }

  private:
    void detect();
    void cling();
    // Ends the cling because the input asked to let go; a new cling waits for input towards a
    // wall.
    void releaseByInput();
    bool fullBodyAwareness() const;
    engine::Task rotateOnJumpTask();
};
