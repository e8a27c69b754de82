// The character's dash: a short burst started by a double tap of a direction, a bound input or
// a brain's own direction. In first person the dash overrides the movement input with the dash
// direction at a dash speed under a dash camera state; in third person it picks the current dash
// state, sorts the input into one of eight sectors and raises that sector's callbacks (which
// play the dash action), spending stamina.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;
class playerInputManager;
class playerCamera;
class staminaSystem;

class dashSystem : public engine::Behaviour {
  public:
    struct dashInfo {
        std::string Name;
        int dashID = 0;
        bool isCurrentState = false;
        Event<> eventOnDashOnThirdPerson;
        float dashDurationOnThirdPerson = 0;
        bool useDoubleTapToDashOnThirdPersonEnabled = false;
        bool checkDashInStrafeState = true;
        Event<> eventOnDashOnThirdPersonForward;
        Event<> eventOnDashOnThirdPersonBackward;
        Event<> eventOnDashOnThirdPersonLeft;
        Event<> eventOnDashOnThirdPersonRight;
        bool checkDiagonalInputInStrafeState = true;
        Event<> eventOnDashOnThirdPersonForwardRight;
        Event<> eventOnDashOnThirdPersonForwardLeft;
        Event<> eventOnDashOnThirdPersonBackwardRight;
        Event<> eventOnDashOnThirdPersonBackwardLeft;
        bool useGeneralEventOnDashOnThirdPerson = false;
        Event<> generalEventOnDashOnThirdPerson;
        bool useStamina = false;
        float amountOfStaminaToUse = 0;
        float refillStaminaWaitTime = 0;
        bool dashOnThirdPersonPaused = false;
    };

    enum class thirdPersonStrafeDashDirection {
        forward = 0,
        backward = 1,
        right = 2,
        left = 3,
        forwardRight = 4,
        forwardLeft = 5,
        backwardRight = 6,
        backwardLeft = 7
    };

    bool dashEnabled = true;
    float maxTimeBetweenInputPress = 0;
    bool useDashCoolDown = false;
    float dashCoolDownTime = 0;
    bool canUseDashWhileActionActive = false;
    std::vector<std::string> actionCategoryToUseDash;
    bool useDashOnFirstPerson = true;
    float dashDuration = 0;
    float dashSpeed = 0;
    std::string dashCameraState;
    float timeToDisableDashCamera = 0;
    bool onlyDashOnGround = false;
    bool useDoubleTapToDashOnFirstPersonEnabled = false;
    bool useDashOnThirdPerson = false;
    int currentDashID = 0;
    std::vector<dashInfo> dashInfoList;
    bool showDebugPrint = false;
    Ref<playerController> mainPlayerController;
    Ref<::playerInputManager> playerInput;
    Ref<playerCamera> mainPlayerCamera;
    Ref<staminaSystem> mainStaminaSystem;

    // Run-time state.
    bool dashActive = false;
    bool dashCanBeUsedCurrently = false;
    bool dashOnThirdPersonInTransition = false;
    // Lets a dash start off the ground.
    bool checkGroundPaused = false;
    // Forces the direction-sector path in third person.
    bool overrideStrafeModeActiveState = false;
    Vector2 dashMovementDirection;
    float lastTimeRightInput = 0;
    float lastTimeLeftInput = 0;
    float lastTimeUpInput = 0;
    float lastTimeDownInput = 0;
    bool rightInputPressed = false;
    bool leftInputPressed = false;
    bool upInputPressed = false;
    bool downInputPressed = false;
    Vector2 rawAxisValues;
    float lastTimeDashActive = 0;
    float originalNoAnimatorSpeedValue = 0;
    std::string originalCameraStateName;
    bool dashCameraActive = false;
    bool dashActivatedOnFirstPerson = false;
    thirdPersonStrafeDashDirection thirdPersonStrafeDashDirectionResult =
        thirdPersonStrafeDashDirection::forward;
    // The component-wide third-person pause.
    bool dashOnThirdPersonPaused = false;
    bool initialized = false;
    bool customDashDirectionActive = false;
    Vector3 customDashDirection;
    // Index of the current dash state in `dashInfoList`, -1 for none.
    int currentDashInfo = -1;

    void update() override;
    const engine::MessageTable* messageTable() const override;

    void inputActivateDashState();
    void activateDashStateWithoutGroundCheck();
    // A brain's dash: x and y of the direction are read as an input axis (x right, y forward).
    void activateDashStateWithCustomDirection(Vector3 dashDirection);
    void enableDashState();
    void disableDashState();
    bool canUseDash();
    void checkDoubleTapDash();
    void setCurrentDashID(int newValue);
    int getCurrentDashID() const { return currentDashID; }
    bool checkIfActionToUseOnDashIsOnCategoryList() const;
    // The sector of an input axis for the current dash state (with no locked camera).
    static thirdPersonStrafeDashDirection directionSector(float angle, bool diagonals);
    // The signed angle from the input axis to straight ahead: right +90, left -90, back 180.
    static float inputAngle(Vector2 input);

    void setDashEnabledState(bool state) { dashEnabled = state; }
    void setUseDashOnFirstPersonState(bool state) { useDashOnFirstPerson = state; }
    void setUseDashOnThirdPersonState(bool state) { useDashOnThirdPerson = state; }
    void setDashOnThirdPersonPausedState(bool state) { dashOnThirdPersonPaused = state; }
    void setCheckGroundPausedState(bool state) { checkGroundPaused = state; }
    void setOverrideStrafeModeActiveStateResult(bool state) {
        overrideStrafeModeActiveState = state;
    }
    void setDashOnThirdPersonInTransitionState(bool state);
    void pauseDashInfoOnThirdPerson(const std::string& dashInfoName) {
        setDashInfoOnThirdPersonPausedState(true, dashInfoName);
    }
    void resumeDashInfoOnThirdPerson(const std::string& dashInfoName) {
        setDashInfoOnThirdPersonPausedState(false, dashInfoName);
    }
    void setDashInfoOnThirdPersonPausedState(bool state, const std::string& dashInfoName);
    void pauseByStaminaDashInfoOnThirdPerson(const std::string& dashInfoName) {
        setDashInfoOnThirdPersonPausedByStaminaState(true, dashInfoName);
    }
    void resumeByStaminaDashInfoOnThirdPerson(const std::string& dashInfoName) {
        setDashInfoOnThirdPersonPausedByStaminaState(false, dashInfoName);
    }
    void setDashInfoOnThirdPersonPausedByStaminaState(bool state, const std::string& dashInfoName);

  private:
    dashInfo* currentState();
    Vector2 movementAxis() const;
    void trackDirection(bool pointing, bool zero, bool& pressed, float& releaseTime);
    void dashInSectors(dashInfo& state);
};
