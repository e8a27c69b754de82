// View, facing and turning: camera modes (first person, full-body awareness, a locked camera
// and 2.5D), strafe and aim states, looking in the camera's direction, tank controls, turning and
// the quick turn.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/prelude.h"

// Keeps the view and facing values as plain public data, with no methods and no checks of its own.
// The settings hold the configuration, while the run-time block holds what changes during play.
// Nothing here links one field to another: a mode flag, the reference that goes with it and the
// saved copy of a setting each change only when code outside the struct writes them. Code that
// switches a mode must therefore update its related fields together.
struct playerControllerViewState {
    // ---- read and written by other components ----
    bool addExtraRotationPaused = false;
    bool ignoreCameraDirectionOnStrafeMovement = false;

    // ---- types ----
    enum class lockedPlayerMovementMode : int { world3d = 0, world2_5d = 1 };

    // ---- settings (scene data), with their start values ----
    // Turning, bullet time and forward amount.
    bool ignorePlayerExtraRotationOnAirEnabled = false;
    float stationaryTurnSpeed = 180;
    float movingTurnSpeed = 200;
    bool useTurnSpeedOnAim = true;
    float autoTurnSpeed = 2;
    float aimTurnSpeed = 10;
    float thresholdAngleDifference = 5;
    bool regularMovementOnBulletTime = false;
    bool useMoveInpuptMagnitedeToForwardAmount = false;

    // Facing the camera, strafe and quick turn.
    bool lookAlwaysInCameraDirection = false;
    bool lookInCameraDirectionIfLookingAtTarget = false;
    bool lookOnlyIfMoving = false;
    bool lookInCameraDirectionOnCrouchState = false;
    bool ignoreStrafeStateOnAirEnabled = true;
    bool updateUseStrafeLandingEnabled = false;
    bool disableLookAlwaysInCameraDirectionIfIncreaseWalkSpeedActive = false;
    float defaultStrafeWalkSpeed = 1;
    float defaultStrafeRunSpeed = 2;
    bool rotateDirectlyTowardCameraOnStrafe = false;
    float strafeLerpSpeed = 0.1f;
    bool checkQuickMovementTurn180DegreesOnRun = false;
    float minDelayToActivateQuickMovementTurn180OnRun = 2;
    // The three durations do not follow speed: running is the shortest at 0.8 and sprinting the
    // longest at 2.1, so none can be found by scaling another.
    float quickTurnMovementDurationWalking = 1;
    float quickTurnMovementDurationRunning = 0.8f;
    float quickTurnMovementDurationSprinting = 2.1f;
    float quickTurnMovementRotationSpeed = 2;

    // Moving while aiming.
    bool canMoveWhileAimFirstPerson = true;
    bool canMoveWhileAimThirdPerson = true;
    bool canMoveWhileFreeFireOnThirdPerson = true;

    // Locked camera and 2.5D.
    lockedPlayerMovementMode lockedPlayerMovement = lockedPlayerMovementMode::world3d;
    float tankModeRotationSpeed = 0;
    bool canMoveWhileAimLockedCamera = true;
    bool crouchVerticalInput2_5dEnabled = false;
    bool moveInXAxisOn2_5d = false;
    bool lookInCameraDirectionOnFreeFire = true;
    // A setting only: the live flag fullBodyAwarenessActive starts false whatever this holds, so a
    // true here does not switch that flag by itself.
    bool fullBodyAwarenessActiveAtStart = false;
    bool useTankControls = false;
    bool headTrackCanBeUsed = true;
    bool disableStrafeModeExternallyIfIncreaseWalkSpeedActive = false;
    bool useSmoothPlayerRotationAxisOn2_5dEnabled = true;

    // ---- run-time state ----
    Vector3 lockedCameraMoveInput;
    Ref<Transform> currentLockedCameraTransform;
    bool checkCameraDirectionFromLockedToFree = false;
    // Independent of the reference below: setting the flag does not fill the reference, so a
    // reader has to test both before using the transform.
    bool overrideMainCameraTransformActive = false;
    Ref<Transform> overrideMainCameraTransform;
    // A plain flag, not a count: if two callers set it and one clears it, the pause ends for both.
    bool update2_5dClampedPositionPaused = false;
    bool playerCanMoveOnAimInTankMode = false;
    bool rotatingPlayerIn2_5dToRight = false;
    bool rotatingPlayerIn2_5dToRLeft = false;
    bool lookInCameraDirection = false;
    bool AIStrafeModeActive = false;
    bool AIEnableInputMovementOnStrafe = false;

    // Camera modes and facing.
    bool strafeModeActive = false;
    // Starts equal to strafeModeActive, so comparing the two finds no change before the first real
    // switch.
    bool previousStrafeModeActive = false;
    bool lookInCameraDirectionActive = false;
    bool lookInCameraDirectionOnFreeFireActive = false;
    bool ignoreLookInCameraDirectionOnFreeFireActive = false;
    bool playerIsAiming = false;
    bool aimingInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool usingFreeFireMode = false;
    bool checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    bool ignoreLookInCameraDirection = false;
    bool useRelativeMovementToLockedCamera = false;
    bool lockedCameraActive = false;
    bool firstPersonActive = false;
    bool ignoreCameraDirectionOnMovement = false;
    bool fullBodyAwarenessActive = false;
    bool useForwardDirectionForCameraDirection = false;
    bool useRightDirectionForCameraDirection = false;
    bool currentStrafeModeExternallyActive = false;
    bool lookCameraDirectionInFBAIsCurrentlyActive = false;
    bool ignoreStrafeModeInputCheckActive = false;
    bool rotateInCameraDirectionOnAirOnExternalActionActive = false;
    bool pausePlayerRotateToCameraDirectionOnFirstPersonActive = false;

    // Turning.
    float turnAmount = 0;
    float forwardAmount = 0;
    float turnAmountClampValue = 1;
    bool pausePlayerTransformExtraRotationActive = false;
    float quickTurnMovementDuration = 0;
    // A start of 0 reads as an event at time zero, not as "never": at time 1.5 the elapsed time is
    // 1.5, still below a delay of 2.
    float lastTimeQuickTurnActive = 0;
    float lastTimeMovementInputPressed = 0;
    bool checkingQuickMovementDirectionActive = false;
    bool activateExtraRotationInQuickTurnMovement = false;
    // Starts at the same 180 as stationaryTurnSpeed. Change both together, or a restore made
    // before the first save would bring back a different speed.
    float originalStationaryTurnSpeed = 180;
    bool originalLookAlwaysInCameraDirection = false;
    bool originalLookOnlyIfMoving = false;
    bool originalCanMoveWhileAimLockedCamera = true;
    bool tankModeActive = false;
    bool tankModeCurrentlyEnabled = false;
    // Kept apart from the amount because 0 is also a usable amount, so the value alone cannot show
    // whether an override is in force.
    bool overrideTurnAmountActive = false;
    float overrideTurnAmount = 0;
    float lastTimeCheckToKeepWeapon = 0;

    // Set while another component has turned the camera facing on; leaving the full-body view
    // then keeps it.
    bool strafeModeActivatedExternally = false;
    bool deactivateRootMotionOnStrafeActiveOnLockedView = false;
    // Keeping the handle lets a running task be passed to stopTask later, as playerIdleSystem does
    // with its own.
    engine::TaskHandle rotateCharacterCoroutine;
};
