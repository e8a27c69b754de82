// Jumps and the air: jump settings and callbacks, the air dash, fall damage, the ragdoll-on-fall
// event and the landing marker, with the jump's run-time state and the airborne timers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/prelude.h"

// Keeps the data behind jumping, falling, air dashing and landing in one plain struct without
// methods, which playerController's methods use as their own members. The first part holds
// settings with start values; the part marked run-time state changes as the game runs. At start
// the controller copies jumpPower, airSpeed and airControl into the original fields, so the
// settings can be changed and put back. After that the frame step sets when a slow fall may begin,
// the physics step applies the held-jump force, and the marker code fills the landMarkRay fields.
struct playerControllerJumpState {
    // ---- read and written by other components ----
    bool enabledRegularJump = false;
    bool enabledDoubleJump = false;

    // ---- settings (scene data), with their start values ----
    // Jump speed and air control.
    float jumpPower = 12;
    float airSpeed = 6;
    float airControl = 2;

    // Jump.
    int maxNumberJumpsInAir = 0;
    float jumpMassMultiplier = 1;
    bool useNewDoubleJumpPower = false;
    float doubleJumpPower = 10;
    float readyToDoubleJumpTime = 0.2f;
    bool removeVerticalSpeedOnDoubleJump = false;
    bool holdJumpSlowDownFallEnabled = true;
    float slowDownGravityMultiplier = 0;
    float readyToJumpTime = 0.25f;
    bool ignoreAnimatorGroundStateOnJumpCheck = false;
    bool addJumpForceWhileButtonPressed = false;
    // Measured from lastTimeJumpButtonHoldActive, as is the minimum wait below, so the wait uses
    // up part of the duration: with 0.5 here and a wait of 0.1, the force acts from 0.1 s to 0.5
    // s. A wait as long as the duration leaves no time for the force.
    float addJumpForceDuration = 0;
    float jumpForceAmontWhileButtonPressed = 0;
    float minWaitToAddJumpForceAfterButtonPressed = 0;
    bool useJumpForceOnAirJumpEnabled = false;
    bool keepLastMovementInputOnJump = false;
    float keepLastMovementInputOnJumpDuration = 0;
    bool allowRegularAirInputControlOnAirAfterJumpDuration = false;
    bool allowAirControlOnKeepLastMovementInputOnJump = false;
    bool useDelayOnGroundJump = false;
    float delayOnGroundJump = 0;
    bool useDelayOnGroundJumpOnlyIfNotMoving = false;
    bool ignoreDelayOnGroundJumpOnFBA = true;
    bool useEventOnDelayOnGroundJump = false;
    Event<> eventOnDelayOnGroundJump;
    bool useEventOnJump = false;
    Event<> eventOnJump;
    bool useEventOnGroundJump = false;
    Event<> eventOnGroundJump;
    bool useEventOnLandFromJumpInput = false;
    Event<> eventOnLandFromJumpInput;
    bool useEventOnLand = false;
    Event<> eventOnLand;
    bool stopCrouchOnJumpEnabled = false;
    bool useEventOnDoubleJump = false;
    Event<> eventOnDoubleJump;
    bool checkObstacleAbovePlayerOnJumpEnabled = false;
    float checkObstacleAbovePlayerOnJumpRaycastDistance = 0;
    LayerMask checkObstacleAbovePlayerOnJumpLayermask;

    // Fall damage.
    bool fallDamageEnabled = false;
    float maxTimeInAirBeforeGettingDamage = 4;
    float fallingDamageMultiplier = 0.2f;
    float minPlayerVelocityToApplyDamageThirdPerson = 15;
    float minPlayerVelocityToApplyDamageFirstPerson = 10;
    bool ignoreShieldOnFallDamage = false;
    int damageTypeIDOnFallDamage = -1;
    bool applyFallDamageEnabled = true;
    bool callEventOnFallDamage = false;
    float minTimeOnAirToUseEvent = 0;
    bool callEventOnlyIfPlayerAlive = false;
    Event<> eventOnFallDamage;

    // Landing mark.
    bool useLandMark = false;
    float maxLandDistance = 0;
    // A surface nearer than this hides the mark, so with 1 here a hit at 0.6 shows nothing.
    float minDistanceShowLandMark = 0;
    Ref<SceneObject> landMark;
    Ref<Transform> landMark1;
    Ref<Transform> landMark2;

    // Air dash.
    bool airDashEnabled = false;
    float airDashForce = 20;
    float airDashColdDown = 0.5f;
    bool pauseGravityForce = false;
    // Seconds after lastTimeGravityForcePaused at which update() resumes gravity, provided
    // unPauseGravityForceActive is set; setGravityForcePuase() clears that flag.
    float gravityForcePausedTime = 1;
    bool resetGravityForceOnDash = false;
    bool useDashLimit = false;
    int dashLimit = 0;
    bool changeCameraFovOnDash = false;
    float cameraFovOnDash = 0;
    float cameraFovOnDashSpeed = 0;
    float minTimeOnAirToUseAirDash = 0.5f;
    bool useEventsOnAirDash = false;
    Event<> eventOnAirDashThirdPerson;
    Event<> eventOnAirDashFirstPerson;
    bool useGravityDirectionLandMark = false;
    // Gives the zero-gravity marker ray its origin and direction in third person; first person
    // takes them from the main camera.
    Ref<Transform> forwardSurfaceRayPosition;
    // Replaces maxLandDistance as the ray length while zero gravity and
    // useGravityDirectionLandMark are both on.
    float maxDistanceToAdjust = 0;

    // Ragdoll on fall.
    bool activateRagdollOnFallState = false;
    float minWaitTimeToActivateRagdollOnFall = 0;
    float minSpeedToActivateRagdollOnFall = 0;
    float pushRagdollMultiplierOnFall = 0;
    Event<Vector3> eventToActivateRagdollOnFall;

    // ---- run-time state ----
    Vector3 lastMoveInputOnJump;
    bool ignoreLastMoveInputOnJump = false;
    // Recomputed in start() as half of jumpPower, so 12 gives 6; the value here merely matches the
    // default.
    float halfJumpPower = 6;
    float originalJumpPower = 12;
    float originalAirSpeed = 6;
    float originalAirControl = 2;
    float originalNoAnimatorAirSpeed = 11;
    float lastTimeAir = 0;
    // start() and both gravity-mode switches set this to the current time, so air time is counted
    // from there.
    float lastTimeFalling = 0;
    float currentLastTimeFalling = 0;
    float lastTimeOnAirAnimator = 0;
    bool checkFallState = false;
    bool checkFallStatePaused = false;
    float currentFallSpeed = 0;
    float lastFrameAirVelocity = 0;
    bool fallDamageCheckPaused = false;
    bool fallDamageCheckOnHealthPaused = false;

    // Jump and air dash.
    bool jumpInput = false;
    bool jump = false;
    bool doubleJump = false;
    int jumpsAmount = 0;
    float lastJumpTime = 0;
    float lastDoubleJumpTime = 0;
    bool lastJumpActivatedExternally = false;
    bool jumpActivatedByInput = false;
    bool activateJumpInputInProcess = false;
    bool waitingToActivateJumpInputWithDelay = false;
    bool ignoreUseDelayOnGroundJumpActive = false;
    bool jumpButtonHoldActive = false;
    float lastTimeJumpButtonHoldActive = 0;
    bool canJumpActive = true;
    bool jumpInputPaused = false;
    bool extraForceOnJumpActive = false;
    float extraForceOnJumpAmount = 0;
    bool slowingFall = false;
    bool slowingFallInput = false;
    float waitTimeToSlowDown = 0;
    bool slowFallExternallyActive = false;
    bool disableCrouchState = false;
    bool stopCrouchFromAutoJumpActive = false;
    int currentNumberOfDash = 0;
    float lastTimeDash = 0;
    engine::TaskHandle jumpDelayTask;
    Vector3 landMarkRayPosition;
    Vector3 landMarkRayDirection;
    float currentMaxLandDistance = 0;
    Vector3 landMarkForwardDirection;
    Quaternion landMarkTargetRotation;

    // The fall damage applied at the last landing (0 when it did not hurt).
    float lastFallDamageAmount = 0;
};
