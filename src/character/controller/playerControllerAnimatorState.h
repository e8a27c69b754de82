// The animator link: parameter and layer names and their hashed IDs, the damping speeds, the
// IDs other components choose, the values written last, the animation speed and the on-ground
// override.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/prelude.h"

// Holds what the animator code keeps between physics steps: names and their hashed IDs, damping
// settings, IDs chosen by other components, and caches of the last written values. The names are
// turned into IDs once, so changing a name later has no effect until they are hashed again. The
// caches have to agree with the animator, because a value equal to its cache is not written.
// Several start values are picked to differ from the first real value and so force that first
// write.
struct playerControllerAnimatorState {
    // ---- read and written by other components ----
    Ref<Animator> animator;
    // Applies animSpeedMultiplier even when standing still or airborne; without it the multiplier
    // needs ground contact and move input.
    bool overrideAnimationSpeedActive = false;
    int playerStatusID = 0;

    // ---- settings (scene data), with their start values ----
    // Animator layer, input smoothing, animation speed.
    int baseLayerIndex = 0;
    // Despite the name, this is a damping time handed to setFloat: a larger value makes the
    // parameter follow more slowly. The other LerpSpeed settings work the same way.
    float inputHorizontalLerpSpeed = 0.03f;
    float inputVerticalLerpSpeed = 0.03f;
    // Ten times the damping of the plain pair, so the strafe parameters trail the same input.
    float inputStrafeHorizontalLerpSpeed = 0.3f;
    float inputStrafeVerticalLerpSpeed = 0.3f;
    float animatorForwardInputLerpSpeed = 0.1f;
    float animatorTurnInputLerpSpeed = 0.1f;
    float animSpeedMultiplier = 1;
    // Seconds without movement input before Last Time Input Pressed turns true.
    float minTimeToSetIdleOnStrafe = 0.5f;

    // Animator use and animation IDs.
    bool usingAnimator = true;
    // Already a float, unlike the integer IDs below, which are converted when written.
    float currentIdleID = 0;
    int currentStrafeID = 0;
    int currentAirID = 0;
    int currentCrouchID = 0;
    int currentAirSpeed = 1;
    int currentShieldActive = 0;
    // Sent by updateWeaponID, not by the per-step ID writes.
    int currentWeaponID = 0;

    // Tank-control smoothing and player status.
    float inputTankControlsHorizontalLerpSpeed = 0.3f;
    // With tank controls the balance is reversed: this pair is damped more than the strafe pair
    // below.
    float inputTankControlsVerticalLerpSpeed = 0.3f;
    float inputTankControlsHorizontalStrafeLerpSpeed = 0.06f;
    float inputTankControlsVerticalStrafeLerpSpeed = 0.06f;
    float playerStatusIDLerpSpeed = 0.1f;

    // Animator parameter names (hashed once at creation).
    std::string forwardAnimatorName = "Forward";
    std::string turnAnimatorName = "Turn";
    std::string horizontalAnimatorName = "Horizontal";
    std::string verticalAnimatorName = "Vertical";
    std::string horizontalStrafeAnimatorName = "Horizontal Strafe";
    std::string verticalStrafeAnimatorName = "Vertical Strafe";
    std::string onGroundAnimatorName = "OnGround";
    std::string crouchAnimatorName = "Crouch";
    std::string movingAnimatorName = "Moving";
    std::string jumpAnimatorName = "Jump";
    std::string jumpLegAnimatorName = "JumpLeg";
    std::string strafeModeActiveAnimatorName = "Strafe Mode Active";
    std::string movementInputActiveAnimatorName = "Movement Input Active";
    std::string movementRelativeToCameraAnimatorName = "Movement Relative To Camera";
    std::string movementIDAnimatorName = "Movement ID";
    std::string playerModeIDAnimatorName = "Player Mode ID";
    std::string movementSpeedAnimatorName = "Movement Speed";
    std::string lastTimeInputPressedAnimatorName = "Last Time Input Pressed";
    std::string carryingWeaponAnimatorName = "Carrying Weapon";
    std::string aimingModeActiveAnimatorName = "Aiming Mode Active";
    std::string playerStatusIDAnimatorName = "Player Status ID";
    std::string idleIDAnimatorName = "Idle ID";
    std::string strafeIDAnimatorName = "Strafe ID";
    std::string crouchIDAnimatorName = "Crouch ID";
    std::string airIDAnimatorName = "Air ID";
    std::string airSpeedAnimatorName = "Air Speed";
    std::string quickTurnRightDirectionName = "Quick Turn Right Direction";
    std::string quickTurnLeftDirectionName = "Quick Turn Left Direction";
    // The string, not the field's name, is what gets hashed, and the two differ here. It has to
    // match the animator's parameter exactly.
    std::string quickTurnDirectionIDSpeedName = "Quick Turn Direction ID";
    std::string shieldActiveAnimatorName = "Shield Active";
    std::string inputAmountName = "Input Amount";
    std::string useStrafeLandingName = "Use Strafe Landing";
    std::string weaponIDAnimatorName = "Weapon ID";
    std::string rightArmdIDAnimatorName = "Right Arm ID";
    std::string leftArmIDAnimatorName = "Left Arm ID";
    std::string timeOnAirAnimatorName = "Time On Air";

    // Animator layer names (not hashed).
    std::string animatorDeathLayerName = "Death";
    std::string animatorDialogueLayerName = "Dialogue";
    std::string animatorArmsLayerName = "Arms";
    std::string animatorRightHandLayerName = "Right Hand";
    std::string animatorLeftHandLayerName = "Left Hand";
    std::string animatorRightArmLayerName = "Right Arm";
    std::string animatorLeftArmLayerName = "Left Arm";
    int regularAirboneID = -1;
    int regularAirID = 0;

    // ---- run-time state ----
    float originalAnimationSpeed = 1;

    // Animator parameter IDs and last written values.
    int forwardAnimatorID = 0, turnAnimatorID = 0, horizontalAnimatorID = 0, verticalAnimatorID = 0,
        horizontalStrafeAnimatorID = 0, verticalStrafeAnimatorID = 0, onGroundAnimatorID = 0,
        crouchAnimatorID = 0, movingAnimatorID = 0, jumpAnimatorID = 0, jumpLegAnimatorID = 0,
        strafeModeActiveAnimatorID = 0, movementInputActiveAnimatorID = 0,
        movementRelativeToCameraAnimatorID = 0, movementIDAnimatorID = 0,
        playerModeIDAnimatorID = 0, movementSpeedAnimatorID = 0, lastTimeInputPressedAnimatorID = 0,
        carryingWeaponAnimatorID = 0, aimingModeActiveAnimatorID = 0, playerStatusIDAnimatorID = 0,
        idleIDAnimatorID = 0, strafeIDAnimatorID = 0, crouchIDAnimatorID = 0, airIDAnimatorID = 0,
        airSpeedAnimatorID = 0, quickTurnRightDirectionID = 0, quickTurnLeftDirectionID = 0,
        quickTurnDirectionIDSpeedID = 0, shieldActiveAnimatorID = 0, inputAmountID = 0,
        useStrafeLandingID = 0, weaponIDAnimatorID = 0, rightArmdIDAnimatorID = 0,
        leftArmIDAnimatorID = 0, timeOnAirAnimatorID = 0;
    // Stamp of the last step with horizontal or vertical input.
    float lastTimeInput = 0;
    // Works as a flag: above 0 the turn is held at 0 while input lasts, and 0 means no hold.
    float lastTimePlayerUserInput = 0;
    // While true and airborne, Jump is given a fixed value outside the gravity-free modes and the
    // leg leans to the armed or loose pose.
    bool jumpLegExternallyActiveState = false;
    // Holds Forward and Turn at 0 as a jetpack or flight does.
    bool turnAndForwardAnimatorValuesPaused = false;
    bool overrideOnGroundAnimatorValueActive = false;
    float overrideOnGroundDuration = 0;
    float lastTimeOverrideOnGroundAnimator = 0;
    // The ground state shown during an override. It starts as true, so an override makes an
    // airborne character look grounded unless this is changed.
    bool playerOnGroundAnimatorStateOnOverrideOnGround = true;
    // When true, the override ends after its duration; when false, the duration is ignored and the
    // override must be cleared elsewhere.
    bool playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
    // Has no forced first write, unlike the other flags' caches: a character that starts airborne
    // matches it and causes no write.
    bool previousValueOnGroundAnimatorState = false;
    bool previousValueCrouching = false;
    bool previousValueMovingAnimator = false;
    bool previousValueMovementInputActive = false;
    bool previousValueMovementRelativeToCamera = false;
    bool previousValueCarryingWeaponAnimatorState = false;
    bool previousValueAimingModeActiveAnimatorState = false;
    bool previousValueLastTimeInputPressed = false;
    // False until the first updateAnimator with an animator present, whose flag writes ignore the
    // caches. Clearing it forces them all again, which suits a replaced animator.
    bool animatorBoolsWritten = false;
    int lastCurrentUseStrafeLandingValue = -1;
    // Starts at -1 so that a first held 0 counts as a change and is written. The turn, jump and
    // leg caches follow the same rule.
    float lastForwardAnimatorIDValue = -1;
    float lastTurnAnimatorIDValue = -1;
    float lastJumpAnimatorIDValue = -1;
    float lastJumpLegAnimatorIDValue = -1;
    // The run value applies when strafing and running together; every other state uses the walk
    // value.
    float currentMovementSpeed = 0;
    float currentHorizontalValue = 0;
    float currentVerticalValue = 0;
    // Carries the leg pose from step to step in the air. In free floating, 0 is taken to mean not
    // started and is replaced by the current leg.
    float currentJumpLeg = 0;
    // Shifts the point in the run cycle where the front leg changes. With 0.2 the sign flips at
    // cycle times 0.3 and 0.8.
    float runCycleLegOffset = 0.2f;
    // The base speed without the bullet-time factor, kept so that a paused speed is not multiplied
    // repeatedly.
    float currentAnimatorSpeed = -2;
    // The speed last given to the animator, factor included. No computed speed of 0 or more equals
    // -1, so the first one is written.
    float previousAnimatorSpeed = -1;
    // Damping shared by the mode, idle, strafe, crouch and air IDs, and by the airborne jump
    // values.
    float updateSetFloatAnimatorSpeed = 0.1f;
    bool animatorSpeedUpdatePaused = false;
    bool usingNewWeaponID = false;
    bool animSpeedMultiplierChangedDuringXTimeActive = false;
    float changeAnimSpeedMultiplierDuration = 0;
    engine::TaskHandle changeAnimSpeedMultiplierCoroutine;
    bool regularAirboneIDActivePreviously = false;
};
