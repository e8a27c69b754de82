// The rigid-body character motor shared by the player and computer-run characters: movement
// axes to a camera-relative move, turning, the ground test with slopes and stairs, landing and
// take-off, ground and air velocity under gravity, root motion, animator parameters, jumps and
// the air dash. Bodies are spread over playerController*.cpp by theme.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/math/ray.h"
#include "engine/physics/physicsTypes.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

struct AINavMeshMoveInfo;
class playerInputManager;
class customCharacterControllerBase;
class playerCamera;
class healthManagement;
class playerActionSystem;
class playerWeaponsManager;
class characterStateIconSystem;
class externalControllerBehavior;
class externalControllerBehaviorManager;
class gravityObjectManager;
class headBob;
class footStepManager;
namespace engine {
class CapsuleCollider;
class PhysicMaterial;
}  // namespace engine

class playerController : public engine::Behaviour {
  public:
    playerController() = default;
    // Defined in the source file: cloning copies the whole component, and an inline copy would
    // be generated again in every file that adds one.
    playerController(const playerController&);
    // Read by the roster, lookups and shortcuts.
    bool usedByAI = false;
    Ref<SceneObject> playerCameraGameObject;
    // The object that holds the character's managers (its removal takes them along).
    Ref<SceneObject> playerManagersParentGameObject;
    bool isDead = false;
    bool driving = false;
    bool playerMenuActive = false;
    bool usingSubMenu = false;
    bool usingDevice = false;
    bool gamePaused = false;
    bool canMove = true;
    bool playerOnGround = false;
    bool crouching = false;
    bool playerUsingMeleeWeapons = false;
    bool playerMeleeWeaponThrown = false;
    bool actionActive = false;
    Ref<Animator> animator;
    float characterRadius = 0;
    Ref<Rigidbody> mainRigidbody;
    Ref<Collider> mainCollider;

    // Written directly by other components.
    int playerID = 0;
    bool playerIsNonLocalAvatar = false;
    int playerNonLocalAvatarID = 0;
    int pauseCharacterPriority = 0;
    bool overrideAnimationSpeedActive = false;
    bool addExtraRotationPaused = false;
    bool ignoreCameraDirectionOnStrafeMovement = false;
    bool enabledRegularJump = false;
    bool enabledDoubleJump = false;
    bool sprintEnabled = true;
    bool useRootMotionActive = true;
    int playerStatusID = 0;
    bool movingInsideVehicle = false;
    Vector3 externalForceInsideVehicle;

    // Run-time state: a turn-based combat action is running for this character (written by the
    // turn combat system; it lets an open menu count as not busy).
    bool turnBasedCombatActionActive = false;

    // Nested enumerations.
    enum class lockedPlayerMovementMode : int { world3d = 0, world2_5d = 1 };
    enum class footStepState : int {
        None = 0,
        Air_Landing = 1,
        Running = 2,
        Run_Crouching = 3,
        Crouching = 4,
        Walking = 5,
        Jumping = 6
    };
    enum class headbobState : int {
        None = 0,
        Jump_Start = 1,
        Jump_End = 2,
        Air = 3,
        Run_Crouching = 4,
        Running = 5,
        Crouching = 6,
        Walking = 7,
        Dynamic_Idle = 8,
        Static_Idle = 9
    };

    // ---- Settings (scene data), with their start values ----

    // Jump speed and air control.
    float jumpPower = 12;
    float airSpeed = 6;
    float airControl = 2;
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
    // Capsule centres.
    bool setCustomCapsuleCenter = false;
    Vector3 customCapsuleCenter;
    Vector3 customCapsuleCenterOnCrouch;
    // Animator layer, input smoothing, speed multipliers.
    int baseLayerIndex = 0;
    float inputHorizontalLerpSpeed = 0.03f;
    float inputVerticalLerpSpeed = 0.03f;
    float inputStrafeHorizontalLerpSpeed = 0.3f;
    float inputStrafeVerticalLerpSpeed = 0.3f;
    float animatorForwardInputLerpSpeed = 0.1f;
    float animatorTurnInputLerpSpeed = 0.1f;
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    float minTimeToSetIdleOnStrafe = 0.5f;
    // Animator use and animation IDs.
    bool usingAnimator = true;
    float currentIdleID = 0;
    int currentStrafeID = 0;
    int currentAirID = 0;
    int currentCrouchID = 0;
    int currentAirSpeed = 1;
    int currentShieldActive = 0;
    int currentUseStrafeLanding = 0;
    int currentWeaponID = 0;
    // Tank-control smoothing and player status.
    float inputTankControlsHorizontalLerpSpeed = 0.3f;
    float inputTankControlsVerticalLerpSpeed = 0.3f;
    float inputTankControlsHorizontalStrafeLerpSpeed = 0.06f;
    float inputTankControlsVerticalStrafeLerpSpeed = 0.06f;
    float playerStatusIDLerpSpeed = 0.1f;
    // Ground detection.
    LayerMask layer;
    float rayDistance = 0;
    bool updateFootStepStateActive = true;
    bool useSphereRaycastForGroundDetection = false;
    float sphereCastRadius = 0.4f;
    float maxDistanceSphereCast = 0.5f;
    float sphereCastOffset = 0;
    float maxExtraRaycastDistanceToGroundDetection = 0.4f;
    bool checkIfSurfaceBelowIsTerrainEnabled = true;
    // Walk speed and sprint.
    float walkSpeed = 1;
    bool increaseWalkSpeedEnabled = false;
    float increaseWalkSpeedValue = 1;
    bool holdButtonToKeepIncreasedWalkSpeed = false;
    bool changeCameraFovOnSprint = true;
    bool shakeCameraOnSprintThirdPerson = true;
    std::string sprintThirdPersonCameraShakeName = "Sprint Shake";
    bool canRunThirdPersonActive = true;
    bool useSecondarySprintValues = true;
    float sprintVelocity = 1;
    float sprintJumpPower = 15;
    float sprintAirSpeed = 20;
    float sprintAirControl = 4;
    bool runOnCrouchEnabled = true;
    // Ground adherence and slopes.
    float regularGroundAdherence = 5;
    float slopesGroundAdherenceUp = 2;
    float slopesGroundAdherenceDown = 4;
    float maxRayDistanceRange = 0.5f;
    float maxSlopeRayDistance = 0.5f;
    float maxStairsRayDistance = 0.5f;
    bool useMaxWalkSurfaceAngle = false;
    float maxWalkSurfaceAngle = 0;
    bool useMaxDistanceToCheckSurfaceAngle = false;
    float maxDistanceToCheckSurfaceAngle = 0;
    bool useMaxSlopeInclination = true;
    float maxSlopeInclination = 80;
    float minSlopeInclination = -80;
    // Root motion.
    float noRootLerpSpeed = 0;
    float noRootWalkMovementSpeed = 0;
    float noRootRunMovementSpeed = 0;
    float noRootSprintMovementSpeed = 0;
    float noRootCrouchMovementSpeed = 0;
    float noRootCrouchRunMovementSpeed = 4;
    float noRootWalkStrafeMovementSpeed = 0;
    float noRootRunStrafeMovementSpeed = 0;
    bool forceUseRootMotionActive = false;
    bool disableRootMotionTemporalyOnLandThirdPerson = false;
    float durationDisableRootMotionTemporalyOnLandThirdPerson = 0;
    float waitToDisableRootMotionTemporalyOnLandThirdPerson = 0;
    // Speeds without animator and in full-body-awareness view.
    float noAnimatorSpeed = 0;
    float noAnimatorWalkMovementSpeed = 0;
    float noAnimatorRunMovementSpeed = 0;
    float noAnimatorCrouchMovementSpeed = 0;
    float noAnimatorRunCrouchMovementSpeed = 0;
    float noAnimatorStrafeMovementSpeed = 0;
    bool noAnimatorCanRun = false;
    float noAnimatorWalkBackwardMovementSpeed = 0;
    float noAnimatorRunBackwardMovementSpeed = 0;
    float noAnimatorCrouchBackwardMovementSpeed = 0;
    float noAnimatorRunCrouchBackwardMovementSpeed = 0;
    float noAnimatorStrafeBackwardMovementSpeed = 0;
    bool noAnimatorCanRunBackwards = false;
    float noAnimatorAirSpeed = 11;
    float maxVelocityChange = 0;
    float noAnimatorMovementSpeedMultiplier = 1;
    float noAnimatorSlopesGroundAdherenceUp = 1;
    float noAnimatorSlopesGroundAdherenceDown = 8;
    float noAnimatorStairsGroundAdherence = 2;
    float FBAWalkMovementSpeed = 4;
    float FBARunMovementSpeed = 8;
    float FBASprintMovementSpeed = 12;
    float FBACrouchMovementSpeed = 3;
    float FBACrouchRunMovementSpeed = 6;
    float FBAWalkStrafeMovementSpeed = 5;
    float FBARunStrafeMovementSpeed = 9;
    bool useFBACustomMoveSpeedMultiplier = false;
    float FBACustomMoveSpeedMultiplier = 0;
    bool ignoreFBACustomMoveSpeedMultiplierOnActionActive = true;
    // Sprint callbacks.
    bool useEventOnSprint = false;
    Event<> eventOnStartSprint;
    Event<> eventOnStopSprint;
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
    bool updateHeadbobState = false;
    bool checkQuickMovementTurn180DegreesOnRun = false;
    float minDelayToActivateQuickMovementTurn180OnRun = 2;
    float quickTurnMovementDurationWalking = 1;
    float quickTurnMovementDurationRunning = 0.8f;
    float quickTurnMovementDurationSprinting = 2.1f;
    float quickTurnMovementRotationSpeed = 2;
    // Moving while aiming.
    bool canMoveWhileAimFirstPerson = true;
    bool canMoveWhileAimThirdPerson = true;
    bool canMoveWhileFreeFireOnThirdPerson = true;
    // Stairs.
    float stairsMinValue = 0.2f;
    float stairsMaxValue = 0.25f;
    float stairsGroundAdherence = 8;
    bool checkStairsWithInclination = false;
    float minStairInclination = -10;
    float maxStairInclination = 10;
    bool checkForStairAdherenceSystem = false;
    float currentStairAdherenceSystemMaxValue = 0;
    float currentStairAdherenceSystemMinValue = 0;
    float currentStairAdherenceSystemAdherenceValue = 0;
    // Locked camera and 2.5D.
    lockedPlayerMovementMode lockedPlayerMovement = lockedPlayerMovementMode::world3d;
    float tankModeRotationSpeed = 0;
    bool canMoveWhileAimLockedCamera = true;
    bool crouchVerticalInput2_5dEnabled = false;
    bool moveInXAxisOn2_5d = false;
    // Gravity, fall speed and friction.
    float gravityMultiplier = 2;
    float gravityForce = -9.8f;
    bool useMaxFallSpeed = false;
    float maxFallSpeed = 0;
    Ref<engine::PhysicMaterial> zeroFrictionMaterial;
    Ref<engine::PhysicMaterial> highFrictionMaterial;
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
    float minDistanceShowLandMark = 0;
    Ref<SceneObject> landMark;
    Ref<Transform> landMark1;
    Ref<Transform> landMark2;
    // Sphere mode and vehicles.
    bool canUseSphereMode = false;
    bool canGetOnVehicles = false;
    bool canDrive = false;
    // Crouch and auto crouch.
    float capsuleHeightOnCrouch = 1;
    bool getUpIfJumpOnCrouchInThirdPerson = false;
    bool getUpIfJumpOnCrouchInFirstPerson = false;
    bool useAutoCrouch = false;
    LayerMask layerToCrouch;
    float raycastDistanceToAutoCrouch = 0;
    Ref<Transform> autoCrouchRayPosition;
    Vector3 secondRaycastOffset;
    bool canCrouchWhenUsingWeaponsOnThirdPerson = true;
    // Obstacle detection.
    bool useObstacleDetectionToAvoidMovement = false;
    float obstacleDetectionToAvoidMovementRaycastDistance = 0.5f;
    float obstacleDetectionRaycastDistanceRightAndLeft = 0.1f;
    float obstacleDetectionRaycastHeightOffset = 0;
    LayerMask obstacleDetectionToAvoidMovementLayermask;
    // Crouch sliding.
    bool crouchSlidingEnabled = false;
    float noAnimatorCrouchSlidingSpeed = 0;
    float noAnimatorCrouchSlidingDuration = 0;
    float noAnimatorCrouchSlidingLerpSpeed = 0;
    float noAnimatorCrouchSlidingLerpDelay = 0;
    bool getUpAfterCrouchSlidingEnd = false;
    bool keepCrouchSlidingOnInclinatedSurface = false;
    float minInclinitaonSurfaceAngleToCrouchcSliding = 0;
    bool crouchSlidingOnAirEnabled = false;
    float noAnimatorCrouchSlidingOnAirSpeed = 0;
    bool useNoAnimatorCrouchSlidingDurationOnAir = false;
    float noAnimatorCrouchSlidingDurationOnAir = 0;
    Event<> eventOnCrouchSlidingStart;
    Event<> eventOnCrouchSlidingEnd;
    bool useCrouchSlidingOnThirdPersonEnabled = false;
    Event<> eventOnCrouchSlidingThirdPersonStart;
    Event<> eventOnCrouchSlidingThirdPersonEnd;
    // Wall running.
    bool wallRunningEnabled = false;
    Ref<externalControllerBehavior> wallRunningExternalControllerBehavior;
    // Air dash.
    bool airDashEnabled = false;
    float airDashForce = 20;
    float airDashColdDown = 0.5f;
    bool pauseGravityForce = false;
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
    // Zero gravity and free floating.
    float zeroGravityMovementSpeed = 0;
    float zeroGravityControlSpeed = 0;
    float zeroGravityLookCameraSpeed = 0;
    bool useGravityDirectionLandMark = false;
    Ref<Transform> forwardSurfaceRayPosition;
    float maxDistanceToAdjust = 0;
    bool pauseCheckOnGroundStateZG = false;
    bool canMoveVerticallyOnZeroGravity = false;
    bool canMoveVerticallyAndHorizontalZG = false;
    float zeroGravityModeVerticalSpeed = 2;
    bool useMaxAngleToCheckOnGroundStateZGFF = false;
    float maxAngleToChekOnGroundStateZGFF = 0;
    bool ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;
    float freeFloatingMovementSpeed = 0;
    float freeFloatingControlSpeed = 0;
    bool pauseCheckOnGroundStateFF = false;
    bool canMoveVerticallyOnFreeFloating = false;
    bool canMoveVerticallyAndHorizontalFF = false;
    float freeFloatingModeVerticalSpeed = 2;
    // Ragdoll on fall.
    bool activateRagdollOnFallState = false;
    float minWaitTimeToActivateRagdollOnFall = 0;
    float minSpeedToActivateRagdollOnFall = 0;
    float pushRagdollMultiplierOnFall = 0;
    Event<Vector3> eventToActivateRagdollOnFall;
    // Debug.
    bool showDebugPrint = false;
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
    // Component references.
    Ref<::playerInputManager> playerInput;
    Ref<healthManagement> healthManager;
    Ref<Transform> playerTransform;
    Ref<Transform> playerCameraTransform;
    // The character's head bone; taken from a humanoid avatar on the first frame when unset.
    Ref<Transform> head;
    Ref<Transform> mainCameraTransform;
    Ref<::playerCamera> playerCameraManager;
    Ref<engine::CapsuleCollider> capsule;
    Ref<playerActionSystem> mainPlayerActionSystem;
    // The component that owns the character's gravity, told of each landing and take-off.
    Ref<gravityObjectManager> gravityManager;
    // Objects that only a computer-run character uses (shown while it is one).
    Ref<SceneObject> AIElements;
    Ref<playerWeaponsManager> weaponsManager;
    // The camera's head bob and the feet's sounds follow the motor's walk states; when scene
    // data leaves them empty, the character's component registry gives them at start.
    Ref<headBob> headBobManager;
    Ref<footStepManager> stepManager;
    // The character's awareness icons (computer-run characters); optional.
    Ref<characterStateIconSystem> characterStateIconManager;
    // Walk and run callback lists.
    bool useEventsOnWalk = false;
    Event<> eventOnWalkStart;
    Event<> eventOnWalkEnd;
    bool useEventsOnRun = false;
    Event<> eventOnRunStart;
    Event<> eventOnRunEnd;
    // Settings declared among the run-time fields.
    bool playerActionsInputEnabled = true;
    bool useRootMotionOnFullBodyAwareness = false;
    bool lookInCameraDirectionOnFreeFire = true;
    bool fullBodyAwarenessActiveAtStart = false;
    bool canRagdollMove = true;
    bool useTankControls = false;
    bool headTrackCanBeUsed = true;
    bool disableStrafeModeExternallyIfIncreaseWalkSpeedActive = false;
    bool useCaspsuleCastForGroundDetection = false;
    int regularAirboneID = -1;
    int regularAirID = 0;
    bool useSmoothPlayerRotationAxisOn2_5dEnabled = true;

    // ---- Run-time state of the motor ----

    // Movement input and move vector.
    bool isMoving = false;
    Vector3 moveInput;
    Vector3 currentMoveInput;
    float horizontalInput = 0;
    float verticalInput = 0;
    Vector2 axisValues;
    Vector2 rawAxisValues;
    Vector3 currentForwardDirection;
    Vector3 currentRightDirection;
    Vector3 lastForwardDirection;
    Vector3 lastRigthDirection;
    Vector3 lockedCameraMoveInput;
    Ref<Transform> currentLockedCameraTransform;
    // Locked camera views and the override of the movement axes.
    void setLockedCameraState(bool state, bool useTankControlsValue,
                              bool useRelativeMovementToLockedCameraValue,
                              bool playerCanMoveOnAimInTankModeValue);
    bool isLockedCameraStateActive() const { return lockedCameraActive; }
    void overrideMainCameraTransformDirection(Transform* newCameraDirection, bool overrideState);
    void setIgnoreCameraDirectionOnMovementState(bool state);
    void setUpdate2_5dClampedPositionPausedState(bool state) {
        update2_5dClampedPositionPaused = state;
    }
    void set3dOr2_5dWorldType(bool movingOn3dWorld) {
        lockedPlayerMovement = movingOn3dWorld ? lockedPlayerMovementMode::world3d
                                               : lockedPlayerMovementMode::world2_5d;
    }
    void setMoveInXAxisOn2_5dState(bool state) { moveInXAxisOn2_5d = state; }
    bool isMoveInXAxisOn2_5d() const { return moveInXAxisOn2_5d; }
    bool isPlayerLookingAtRightOn2_5d() const;
    bool checkCameraDirectionFromLockedToFree = false;
    bool inputNotPressed = false;
    bool overrideMainCameraTransformActive = false;
    Ref<Transform> overrideMainCameraTransform;
    bool update2_5dClampedPositionPaused = false;
    bool playerCanMoveOnAimInTankMode = false;
    bool rotatingPlayerIn2_5dToRight = false;
    bool rotatingPlayerIn2_5dToRLeft = false;
    bool canMoveVertically = false;
    bool canMoveVerticallyAndHorizontal = false;
    bool movingVertically = false;
    float currentVerticalSpeed = 0;
    const engine::MessageTable* messageTable() const override;
    void inputSetMoveVerticallyState(bool state);
    void update2_5dTurn();
    Vector3 navMeshMoveInput;
    bool lookInCameraDirection = false;
    bool AIStrafeModeActive = false;
    bool AIEnableInputMovementOnStrafe = false;
    bool canMoveAI = true;
    bool playerNavMeshEnabled = false;
    bool moveIputPaused = false;
    bool moveInputPausedWithDurationActive = false;
    float moveInputPausedWithDurationAmount = 0;
    float lastTimeMoveInputPausedWithDurationActive = 0;
    bool movementInputIgnoredOnAimActive = false;
    bool inputCanBeUsed = false;
    bool playerUsingInput = false;
    bool playeCurrentlyUsingInput = false;
    float lastTimeMovingOnRun = 0;
    bool running = false;
    // Camera modes and facing.
    bool strafeModeActive = false;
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
    bool playerUsingWeapons = false;
    bool currentStrafeModeExternallyActive = false;
    bool lookCameraDirectionInFBAIsCurrentlyActive = false;
    bool ignoreStrafeModeInputCheckActive = false;
    bool rotateInCameraDirectionOnAirOnExternalActionActive = false;
    bool pausePlayerRotateToCameraDirectionOnFirstPersonActive = false;
    bool applyAnimatorVelocityWithoutMoving = false;
    bool applyRootMotionAlwaysActive = false;
    // Turning.
    float turnAmount = 0;
    float forwardAmount = 0;
    float turnAmountClampValue = 1;
    bool pausePlayerTransformExtraRotationActive = false;
    float quickTurnMovementDuration = 0;
    float lastTimeQuickTurnActive = 0;
    float lastTimeMovementInputPressed = 0;
    bool checkingQuickMovementDirectionActive = false;
    bool activateExtraRotationInQuickTurnMovement = false;
    // Gravity and modes written by the gravity component.
    Vector3 currentNormal = Vector3::up();
    bool gravityPowerActive = false;
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    bool characterRotatingToSurface = false;
    bool wallRunningActive = false;
    bool flyModeActive = false;
    bool swimModeActive = false;
    bool usingJetpack = false;
    bool jetPackEquiped = false;
    bool closeCombatAttackInProcess = false;
    bool pauseAllPlayerDownForces = false;
    bool useFirstPersonPhysicsInThirdPersonActive = false;
    bool externalControllBehaviorActive = false;
    bool externalControlBehaviorForAirTypeActive = false;
    Ref<externalControllerBehavior> currentExternalControllerBehavior;
    // Runs the weapon and input handling of each behaviour change (none: skipped).
    Ref<externalControllerBehaviorManager> mainExternalControllerBehaviorManager;
    float currentGravityMultiplier = 2;
    float originalGravityMultiplier = 2;
    float originalGravityForce = -9.8f;
    bool gravityForcePaused = false;
    bool unPauseGravityForceActive = false;
    float lastTimeGravityForcePaused = 0;
    Vector3 extraGravityForce;
    // Velocity.
    Vector3 currentVelocity;
    Vector3 airMove;
    Vector3 secondaryMoveInput;
    Vector3 secondaryMove;
    Vector3 noAnimatorCurrentForce;
    float currentZeroGravitySpeedMultiplier = 1;
    float currentFreeFloatingSpeedMultiplier = 1;
    Vector3 characterVelocity;
    Vector3 velocityChange;
    float currentVelocityChangeMagnitude = 0;
    float noAnimatorCurrentMovementSpeed = 0;
    float currentNoRootMovementSpeed = 0;
    float lerpNoRootMovementSpeed = 0;
    bool externalForceActive = false;
    Vector3 externalForceValue;
    bool externalForceOnAirActive = false;
    Vector3 externalForceOnAirValue;
    float externalForceOnAirControlValue = 0;
    bool addExtraCharacterVelocityActive = false;
    Vector3 currentExtraCharacterVelocity;
    bool useCustomMoveSpeedMultiplier = false;
    float customMoveSpeedMultiplier = 1;
    bool currentApplyRootMotionValue = false;
    bool rootMotionCurrentlyActive = false;
    bool actionCanHappenOnAir = false;
    bool actionActiveWithMovement = false;
    bool allowDownVelocityDuringAction = false;
    float lastTimeActionActive = 0;
    bool pauseMainRigidbodyVelocityUpdate = false;
    bool useMaxFallSpeedExternallyActive = false;
    float customMaxFallSpeedExternally = 0;
    bool ignoreInputOnAirControlActive = false;
    Vector3 lastMoveInputOnJump;
    bool ignoreLastMoveInputOnJump = false;
    // Delta times and body axes of the last frame and step.
    float currentDeltaTime = 0;
    float currentUpdateDeltaTime = 0;
    float currentFixedUpdateDeltaTime = 0;
    Vector3 playerTransformUp = Vector3::up();
    Vector3 playerTransformForward = Vector3::forward();
    Vector3 playerTransformRight = Vector3::right();
    float originalHeight = 0;
    float originalRadius = 0;
    float currentHeight = 0;
    float halfJumpPower = 6;
    // Start values of settings that other components change.
    float originalWalkSpeedValue = 1;
    float originalStationaryTurnSpeed = 180;
    float originalMoveSpeedMultiplier = 1;
    float originalAnimationSpeed = 1;
    float originalJumpPower = 12;
    float originalAirSpeed = 6;
    float originalAirControl = 2;
    float originalNoAnimatorAirSpeed = 11;
    bool originalUseRootMotionActive = true;
    bool originalLookAlwaysInCameraDirection = false;
    bool originalLookOnlyIfMoving = false;
    bool originalCanDrive = false;
    bool originalCanCharacterGetOnVehiclesState = false;
    bool originalCanMoveWhileAimLockedCamera = true;
    float originalNoRootSpeeds[7] = {0, 0, 0, 0, 4, 0, 0};
    // Obstacle test.
    bool obstacleToAvoidMovementFound = false;
    bool obstacleDetectedAtRight = false;
    bool obstacleDetectedAtLeft = false;
    // Ground test.
    bool previouslyOnGround = false;
    bool onGroundChecked = false;
    bool groundDetected = false;
    bool canSetGroundState = false;
    Vector3 currentPlayerPosition;
    Vector3 currentPlayerUp = Vector3::up();
    float downSpeedValue = 0;
    Vector3 mainRaycastPosition;
    engine::RaycastHit hit;
    engine::RaycastHit mainGroundHit;
    engine::RaycastHit temporalHit;
    engine::RaycastHit sphereRaycastHit;
    engine::RaycastHit adherenceHit;
    float hitAngle = 0;
    float mainHitAngle = 0;
    float distanceToGround = 0;
    Vector3 groundPoint;
    Vector3 mainHitPoint;
    bool adhereToGround = false;
    float currentGroundAdherence = 0;
    Vector3 currentAdherenceInput;
    Vector3 stairsMoveInput;
    float raycastDistance = 0;
    Vector3 rayPosition;
    bool checkForSlopes = false;
    bool slopeFound = false;
    bool movingOnSlopeUp = false;
    bool movingOnSlopeDown = false;
    bool stairsFound = false;
    float upDistance = 0;
    bool stairStepDetected = false;
    bool stairInclinationDetected = false;
    float currentStairMaxValue = 0;
    float currentStairMinValue = 0;
    float currentStairAdherenceValue = 0;
    bool stairAdherenceSystemDetected = false;
    Ref<SceneObject> currentDetectedSurface;
    Ref<SceneObject> currentTargetDetected;
    Ref<Transform> currentSurfaceBelowPlayer;
    Ref<Transform> previousSurfaceBelowPlayer;
    bool currentSurfaceBelowPlayerLocated = false;
    bool terrainDetected = false;
    bool highFrictionMaterialActive = false;
    bool physicMaterialAssigmentPaused = false;
    float lastTimeGround = 0;
    float lastTimeAir = 0;
    float lastTimeFalling = 0;
    float currentLastTimeFalling = 0;
    float lastTimeOnAirAnimator = 0;
    bool checkFallState = false;
    bool checkFallStatePaused = false;
    float currentFallSpeed = 0;
    float lastFrameAirVelocity = 0;
    bool fallDamageCheckPaused = false;
    bool fallDamageCheckOnHealthPaused = false;
    bool checkingDisableRootMotionTemporaly = false;
    bool rootMotionDisabledTemporaly = false;
    float lastTimeRootMotionDisabledTemporaly = 0;
    bool checkOnGroungPaused = false;
    bool checkOnGroundStatePaused = false;
    bool checkOnGroundStatePausedFFOrZG = false;
    bool crouchingOnAir = false;
    bool crouchSlidingOnAirActive = false;
    float lastTimeMoved = 0;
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
    bool ladderFound = false;
    int currentNumberOfDash = 0;
    float lastTimeDash = 0;
    bool ignoreExternalActionsActiveState = false;
    bool usingAbilityActive = false;
    bool setHeadbodStatesPaused = false;
    engine::TaskHandle jumpDelayTask;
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
    bool tankModeActive = false;
    bool tankModeCurrentlyEnabled = false;
    bool scrollModeActive = false;
    float lastTimeInput = 0;
    float lastTimePlayerUserInput = 0;
    bool lastTimeInputPressed = false;
    bool overrideTurnAmountActive = false;
    float overrideTurnAmount = 0;
    bool jumpLegExternallyActiveState = false;
    bool turnAndForwardAnimatorValuesPaused = false;
    bool overrideOnGroundAnimatorValueActive = false;
    float overrideOnGroundDuration = 0;
    float lastTimeOverrideOnGroundAnimator = 0;
    bool playerOnGroundAnimatorStateOnOverrideOnGround = true;
    bool playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
    bool onGroundAnimatorState = false;
    bool previousValueOnGroundAnimatorState = false;
    bool previousValueCrouching = false;
    bool previousValueMovingAnimator = false;
    bool previousValueMovementInputActive = false;
    bool previousValueMovementRelativeToCamera = false;
    bool previousValueCarryingWeaponAnimatorState = false;
    bool previousValueAimingModeActiveAnimatorState = false;
    bool previousValueLastTimeInputPressed = false;
    bool animatorBoolsWritten = false;
    int lastCurrentUseStrafeLandingValue = -1;
    float lastForwardAnimatorIDValue = -1;
    float lastTurnAnimatorIDValue = -1;
    float lastJumpAnimatorIDValue = -1;
    float lastJumpLegAnimatorIDValue = -1;
    float currentMovementID = 0;
    float currentPlayerModeID = 0;
    float currentMovementSpeed = 0;
    float currentHorizontalValue = 0;
    float currentVerticalValue = 0;
    float currentJumpAnimatorValue = 0;
    float currentJumpLeg = 0;
    float runCycleLegOffset = 0.2f;
    float currentAnimatorSpeed = -2;
    float previousAnimatorSpeed = -1;
    float updateSetFloatAnimatorSpeed = 0.1f;
    bool animatorSpeedUpdatePaused = false;
    bool sprintCanBeUsed = true;
    bool usingNewWeaponID = false;
    float lastTimeCheckToKeepWeapon = 0;
    // The axes of a controller that has no input router (`playerInput` unset): code that drives
    // such a character (scene tests, scripted characters) writes them (playerControllerAxes.cpp).
    Vector2 unroutedMovementAxis;
    Vector2 unroutedRawMovementAxis;
    Vector2 unroutedOverrideAxis;
    bool unroutedOverrideActive = false;

    bool playerIsBusy() const;
    void setNewPlayerCharacterPositionAndRotation(Vector3 position, Vector3 rotation);
    bool isPlayerUsingWeapons() const;
    // False without a weapons manager.
    bool checkPlayerIsNotCarringWeapons() const;
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();
    void setAnimatorTrigger(const std::string& triggerName);
    void resetAnimatorTrigger(const std::string& triggerName);
    std::vector<Ref<Collider>>* getExtraColliderList();
    void addOrRemoveExtraColliders(Collider* collider, bool state);
    void setExternalCharacterMeshListGameObjectState(bool state);
    void setUsingExternalCharacterMeshListState(bool state) {
        usingExternalCharacterMeshList = state;
    }
    // Character meshes and extra colliders.
    Ref<SceneObject> characterMeshGameObject;
    std::vector<Ref<SceneObject>> extraCharacterMeshGameObject;
    bool checkCharacterMeshIfGeneratedOnStart = false;
    Ref<SceneObject> objectToCheckCharacterIfGeneratedOnStart;
    bool useEventsOnEnableDisableCharacterMeshes = false;
    Event<> eventOnEnableCharacterMeshes;
    Event<> eventOnDisableCharacterMeshes;
    bool useExtraColliderList = false;
    std::vector<Ref<Collider>> extraColliderList;
    std::vector<Ref<SceneObject>> externalCharacterMeshList;
    bool usingExternalCharacterMeshList = false;
    bool characterMeshesChecked = false;
    // ---- Capsule, colliders, bones, head and animator (playerControllerColliders.cpp) ----
    void setPlayerColliderCapsuleScale(float capsuleHeight);
    void setPlayerColliderCapsuleCenter(Vector3 newValue);
    void setPlayerCapsuleColliderDirection(int newDirection);
    void setPlayerCapsuleColliderRadius(float newValue);
    void setOriginalPlayerCapsuleColliderRadius() {
        setPlayerCapsuleColliderRadius(originalRadius);
    }
    void setOriginalPlayerColliderCapsuleScale() { scaleCapsule(false); }
    void setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive();
    float getCharacterHeight() const { return originalHeight; }
    void setCharacterRadius(float newValue) { characterRadius = newValue; }
    float getCharacterRadius() const { return characterRadius; }
    void setPlaceToShootPositionOffset(float newValue);
    void setPlaceToShootLocalPosition(Vector3 newValue);
    Collider* getMainCollider() const { return mainCollider.get(); }
    bool isMainColliderEnabled() const;
    // Disabling and enabling again makes the physics world look at the contacts afresh.
    void reactivateColliderIfPossible();
    void setMainColliderTriggerState(bool state);
    bool isColliderPartOfCharacter(const Collider* newCollider) const;
    void setIgnoreCollisionOnExternalCollider(Collider* newCollider, bool state);
    void setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(Collider* newCollider,
                                                                       bool state);
    Rigidbody* getRigidbody() const { return mainRigidbody.get(); }
    void setCharacterMeshGameObjectStateOnlyIfThirdPersonActive(bool state) {
        if (!firstPersonActive) setCharacterMeshGameObjectState(state);
    }
    void setExternalCharacterMeshList(const std::vector<Ref<SceneObject>>& newList);
    void setCharacterMeshesListToDisableOnEventState(bool state) {
        characterMeshesListToDisableOnEvent.invoke(state);
    }
    void setCharacterMeshGameObject(SceneObject* characterMesh);
    SceneObject* getCharacterMeshGameObject() const { return characterMeshGameObject.get(); }
    void setUsingGenericModelActiveState(bool state) { usingGenericModelActive = state; }
    bool isUsingGenericModelActive() const { return usingGenericModelActive; }
    Transform* getCharacterHumanBone(int boneToFind) const;
    Transform* getRightHandTransform() const;
    Transform* getLeftHandTransform() const;
    // First-person cameras hide the head by scaling it to zero.
    void changeHeadScale(bool state);
    // Hides the head while the player's view is from inside it (first person, or a camera
    // pulled within kHeadViewRadius of the head's middle), shows it again once the view
    // leaves; once per frame.
    void updateHeadForView();
    static constexpr float kHeadViewRadius = 1.0f;
    bool isHeadScaleChanged() const { return headScaleChanged; }
    Animator* getCharacterAnimator() const { return animator.get(); }
    void checkAnimatorIsEnabled(bool state);
    void setAnimatorState(bool state);
    void resetAndRebindAnimator();
    void resetAnimatorEvenIfFullBodyAwarenessActive() { resetAndRebindAnimator(); }
    void setAnimatorUnscaledTimeState(bool state);
    void playerCrossFadeInFixedTime(const std::string& actionName);
    void setAnimatorLayerWeight(const std::string& animatorLayerName, float animatorLayerWeight);
    void enableAnimatorLayerWeight(const std::string& name) { setAnimatorLayerWeight(name, 1); }
    void disableAnimatorLayerWeight(const std::string& name) { setAnimatorLayerWeight(name, 0); }
    void setOnGroundAnimatorIDValue(bool state);
    void setOnGroundAnimatorIDValueWithoutCheck(bool state);
    void setJumpAnimatorIDValue(float newValue);
    void setRightArmdIDAnimatorIDValue(int newValue);
    void setLeftArmIDAnimatorIDValue(int newValue);
    Event<bool> characterMeshesListToDisableOnEvent;
    bool headScaleChanged = false;
    // A custom body owns the animation (it writes its own ground value).
    bool customCharacterControllerActive = false;
    bool isCustomCharacterControllerActive() const { return customCharacterControllerActive; }
    // The body in use while `customCharacterControllerActive`.
    Ref<customCharacterControllerBase> currentCustomCharacterControllerBase;
    // Takes a body (pushing its move and ragdoll states into it) or drops it (null).
    void setCustomCharacterControllerActiveState(bool state,
                                                 customCharacterControllerBase* newBody);
    // Switches the character's IK hub on or off.
    void enableOrDisableIKSystemManagerState(bool state);
    // Footsteps off (true) or back on (false). The game has no footstep component yet: the
    // request only takes effect through `updateFootStepStateActive`.
    void setFootStepManagerState(bool state);
    bool footStepManagerPaused = false;

    // ---- Speed window, root motion, no-animator speeds, locomotion flags and platforms
    // (playerControllerSpeeds.cpp) ----
    void setAnimSpeedMultiplierValue(float newValue) { animSpeedMultiplier = newValue; }
    float getAnimSpeedMultiplier() const { return animSpeedMultiplier; }
    void setMoveSpeedMultiplierValue(float newValue) { moveSpeedMultiplier = newValue; }
    void setOriginalMoveSpeedMultiplierValue() {
        moveSpeedMultiplier = originalMoveSpeedMultiplier;
    }
    // The animator runs at `animSpeedMultiplier` for the duration, then back at its start value.
    void setNewAnimSpeedMultiplierDuringXTime(float newValue);
    void stopSetNewAnimSpeedMultiplierDuringXTimeCoroutine();
    void setRegularAnimSpeedMultiplier();
    bool isAnimSpeedMultiplierChangedDuringXTimeActive() const {
        return animSpeedMultiplierChangedDuringXTimeActive;
    }
    void setAnimatorSpeedUpdatePausedState(bool state) { animatorSpeedUpdatePaused = state; }
    void setOverrideAnimationSpeedActiveState(bool state) { overrideAnimationSpeedActive = state; }
    void updateCurrentAnimatorSpeed(float newSpeed) { currentAnimatorSpeed = newSpeed; }
    void setUseRootMotionActiveState(bool state) { useRootMotionActive = state; }
    void setForceUseRootMotionActiveState(bool state) { forceUseRootMotionActive = state; }
    void setNoRootMotionValues(float walk, float run, float sprint, float crouch, float crouchRun,
                               float walkStrafe, float runStrafe);
    void setOriginalNoRootMotionValues();
    void setUseFirstPersonPhysicsInThirdPersonActiveState(bool state) {
        useFirstPersonPhysicsInThirdPersonActive = state;
    }
    void setNoAnimatorWalkMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorRunMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorCrouchMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorStrafeMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorWalkBackwardMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorRunBackwardMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorCrouchBackwardMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorStrafeBackwardMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorGeneralMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorCanRunState(bool newState, bool setOriginalValue) {
        noAnimatorCanRun = setOriginalValue ? originalNoAnimCanRun : newState;
    }
    void setAnimatorCanRunState(bool newState, bool setOriginalValue) {
        canRunThirdPersonActive = newState || setOriginalValue;
    }
    void setAnimatorGeneralMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorSpeedValue(float newValue) { noAnimatorSpeed = newValue; }
    void setNoAnimatorMovementSpeedMultiplierValue(float newValue) {
        noAnimatorMovementSpeedMultiplier = newValue;
    }
    void setOriginalNoAnimatorMovementSpeedMultiplierValue() {
        noAnimatorMovementSpeedMultiplier = originalNoAnimatorMovementSpeedMultiplier;
    }
    void setNewStationaryTurnSpeedValue(float newValue) { stationaryTurnSpeed = newValue; }
    void setOriginalStationaryTurnSpeed() { stationaryTurnSpeed = originalStationaryTurnSpeed; }
    // The start values that the factors above apply to.
    void captureNoAnimatorSpeedTwins();
    engine::Task animSpeedMultiplierWindowTask(float duration);
    bool animSpeedMultiplierChangedDuringXTimeActive = false;
    float changeAnimSpeedMultiplierDuration = 0;
    engine::TaskHandle changeAnimSpeedMultiplierCoroutine;
    float originalNoAnimatorSpeeds[8] = {};
    bool originalNoAnimCanRun = false;
    float originalNoAnimatorMovementSpeedMultiplier = 1;
    // Locomotion-mode flags that climbing, flying, swimming and jetpack behaviours set.
    void equipJetpack(bool state) { jetPackEquiped = state; }
    bool isJetpackEquiped() const { return jetPackEquiped; }
    void setUsingJetpackState(bool state) { usingJetpack = state; }
    bool isUsingJetpack() const { return usingJetpack; }
    void enableOrDisableFlyingMode(bool state);
    bool isFlyingActive() const { return flyModeActive; }
    void enableOrDisableSwimMode(bool state);
    bool isSwimModeActive() const { return swimModeActive; }
    void setFreeClimbActiveState(bool state);
    bool isFreeClimbActive() const { return freeClimbActive; }
    void setGrabbingToSurfaceActiveState(bool state) { grabbingToSurfaceActive = state; }
    bool isGrabbingToSurfaceActive() const { return grabbingToSurfaceActive; }
    void setAdjustingToSurfaceToGrabInProcessState(bool state) {
        adjustingToSurfaceToGrabInProcess = state;
    }
    bool isAjustingToSurfaceToGrabInProcess() const { return adjustingToSurfaceToGrabInProcess; }
    void setCarryingPhysicalObjectState(bool state) { carryingPhysicalObject = state; }
    bool isCarryingPhysicalObject() const { return carryingPhysicalObject; }
    void setEnableExternalForceOnSwimModeState(bool state) {
        enableExternalForceOnSwimMode = state;
    }
    void setEnableExternalForceOnFlyModeState(bool state) { enableExternalForceOnFlyMode = state; }
    void setTurnAndForwardAnimatorValuesPausedState(bool state) {
        turnAndForwardAnimatorValuesPaused = state;
    }
    // The fly turbo is the fly behaviour's own business.
    void enableOrDisableFlyModeTurbo(bool) {}
    void setUseObstacleDetectionToAvoidMovementState(bool state) {
        useObstacleDetectionToAvoidMovement = state;
    }
    void setCheckQuickMovementTurn180DegreesOnRunState(bool state) {
        checkQuickMovementTurn180DegreesOnRun = state;
    }
    void setLadderFoundState(bool state);
    bool isLadderFound() const { return ladderFound; }
    externalControllerBehavior* getExternalControllerBehaviorWallRunning() const {
        return wallRunningExternalControllerBehavior.get();
    }
    void setWallRunningActiveValue(bool state) { wallRunningActive = state; }
    void setWallRunningImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void setWallRunningEnabledState(bool state);
    bool isWallRunningActive() const { return wallRunningActive; }
    bool freeClimbActive = false;
    bool grabbingToSurfaceActive = false;
    bool adjustingToSurfaceToGrabInProcess = false;
    bool carryingPhysicalObject = false;
    // Parenting to moving platforms and vehicles: the camera rig follows the character.
    void setPlayerAndCameraParent(Transform* newParent);
    Transform* getCurrentTemporalPlayerParent() const { return currentTemporalPlayerParent.get(); }
    bool isPlayerSetAsChildOfParent() const { return playerSetAsChildOfParent; }
    void setPlayerSetAsChildOfParentState(bool state) { playerSetAsChildOfParent = state; }
    void setMovingOnPlatformActiveState(bool state) { movingOnPlatformActive = state; }
    bool isMovingOnPlatformActive() const { return movingOnPlatformActive; }
    void setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state);
    bool playerSetAsChildOfParent = false;
    Ref<Transform> currentTemporalPlayerParent;
    bool movingOnPlatformActive = false;
    void setMainColliderState(bool state);
    void setCanMoveAIState(bool state);
    void setReducedVelocity(float newValue);
    void setNormalVelocity();
    void resetAnimator();
    void setCharacterMeshGameObjectState(bool state);
    void setWalkSpeedValue(float value);
    void setOriginalWalkSpeed();
    void setIncreaseWalkSpeedValue(float value);
    void setIncreaseWalkSpeedEnabled(bool state);
    void setOriginalIncreaseWalkSpeedEnabledValue();
    void resetPlayerStatusID();
    void setCrouchState(bool state);
    void stopSprint();
    void setOriginalSprintEnabledValue();

    // ---- Crouch and crouch sliding ----
    void inputCrouch();
    void crouch();
    void checkIfActivateCrouchState();
    bool playerCanGetUpFromCrouch();
    void setCrouchComponentsState(bool state);
    void scaleCapsule(bool state);
    bool checkWeaponsStateToCrouch() const;
    void stopCrouchSliding();
    void updateAutoCrouchCheck();
    void setCrouchSlidingEnabledState(bool state) { crouchSlidingEnabled = state; }
    void setSlidindOnThirdPersonActiveState(bool state) { slidindOnThirdPersonActive = state; }
    void setCrouchInputPausedState(bool state) { crouchInputPaused = state; }
    bool isCrouching() const { return crouching; }
    bool isCanCrouchWhenUsingWeaponsOnThirdPerson() const {
        return canCrouchWhenUsingWeaponsOnThirdPerson;
    }
    bool crouchSlidingActive = false;
    bool slidindOnThirdPersonActive = false;
    float lastTimeCrouchSlidingActive = 0;
    float currentNoAnimatorSlidingCrouchSpeed = 0;
    bool crouchInputPaused = false;
    engine::Ray crouchRay;

    // ---- Run, sprint and walk speed ----
    void changeSprintFovThirdPerson(bool state);
    void resetHeadBodState();
    void inputStartToRun();
    void inputStopToRun();
    void checkIfCanRun();
    bool playerCanRunNow() const;
    void activateRun();
    void checkIfStopRun();
    void forceStopRun();
    void setIncreaseMovementSpeedState(bool state);
    void inputSetIncreaseMovementSpeedState(bool state);
    void inputToggleWalkAndRun();
    void setWalkByDefaultState(bool state) { walkSpeed = state ? 0.5f : 1.0f; }
    bool isPlayerRunning() const { return running; }
    bool isSprintEnabled() const { return sprintEnabled && sprintCanBeUsed; }
    float getRunButtonPressedTimer() const { return runButtonPressedTimer; }
    void setSprintEnabledState(bool state) { sprintEnabled = state; }
    void setSprintCanBeUsedState(bool state) { sprintCanBeUsed = state; }
    void setRunInputPausedState(bool state) { runInputPaused = state; }
    // Third person is the camera's answer; without a camera the motor's own flag holds.
    bool isThirdPersonView() const;
    float runButtonPressedTimer = 0;
    float lastTimeRun = 0;
    bool runInputPaused = false;
    bool increaseWalkSpeedActive = false;
    bool toggleWalkRunState = false;
    float previousWalkSpeedValue = 1;
    bool originalSprintEnabledValue = true;
    bool originalIncreaseWalkSpeedEnabledValue = false;
    bool weaponsManagerLocated = false;
    bool headBobManagerLocated = false;
    bool usingGenericModelActive = false;
    void setStairsValues(float stairsMinValue, float stairsMaxValue, float stairsGroundAdherence);
    void destroyCharacterAtOnce();
    bool canUseInput() const;
    bool isPlayerAiming() const;
    void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state);
    void setExtraCharacterVelocity(Vector3 newValue);
    bool checkIfPlayerDeadFromHealthComponent() const;
    void Move(AINavMeshMoveInfo& inputInfo);
    void setJumpPower(float newValue);
    void setPlayerNavMeshEnabledState(bool state);

    // ---- Engine entry points ----
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onAnimatorMove() override;

    // ---- Virtual axis hooks (a custom body overrides the first six) ----
    virtual void setMainAxisValues();
    virtual void setMainRawAxisValues();
    virtual void setCustomAxisValues(Vector2 newValue) {}
    virtual void setAIMainAxisValues();
    virtual void setMainAIRawAxisValues();
    virtual void updateOverrideInputValues(Vector2 inputValues, bool state);
    virtual void setNewMainCameraTransform(Transform* newTransform);
    virtual void setNewPlayerCameraTransform(Transform* newTransform);

    // ---- Motor loop ----
    float getCurrentDeltaTime();
    bool isPlayerUsingInput() const;
    bool isPlayerMoving(float movingTolerance) const;
    bool isPlayerMovingOn3dWorld() const;
    bool isPlayerMovingOn2_5dWorld() const;
    bool isTankModeActive() const;
    bool hasToLookInCameraDirectionOnFreeFire() const;
    bool hasToLookInCameraDirection() const;
    void setApplyRootMotionState(bool state);
    void setApplyRootMotionAlwaysActiveState(bool state) { applyRootMotionAlwaysActive = state; }
    void setOriginalUseRootMotionActiveState();
    void setGravityForcePuase(bool state);
    void stopRun();
    void setRunnningState(bool state);
    void checkObstacleToAvoidMovement();
    void resetLastMoveInputOnJumpValue();
    void setPauseMainRigidbodyVelocityUpdateState(bool state);
    void setUseMaxFallSpeedExternallyActiveState(bool state);
    void setCustomMaxFallSpeedExternally(float newValue);
    bool isObstacleToAvoidMovementFound() const { return obstacleToAvoidMovementFound; }
    Vector3 getCurrentForwardDirection() const { return currentForwardDirection; }
    Vector3 getCurrentRightDirection() const { return currentRightDirection; }
    void setCurrentNormalCharacter(Vector3 newNormal) { currentNormal = newNormal; }
    void setTurnAmountClampValue(float newValue) { turnAmountClampValue = newValue; }
    void updateAnimatorExternally();
    void setFullBodyAwarenessActiveState(bool state);
    void setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(bool state) {
        disableStrafeModeExternallyIfIncreaseWalkSpeedActive = state;
        currentStrafeModeExternallyActive = false;
    }
    bool isUseSmoothPlayerRotationAxisOn2_5dEnabled() const {
        return useSmoothPlayerRotationAxisOn2_5dEnabled;
    }
    bool isLookCameraDirectionInFBAIsCurrentlyActive() const {
        return lookCameraDirectionInFBAIsCurrentlyActive;
    }
    void setIgnoreLookInCameraDirectionValue(bool state) { ignoreLookInCameraDirection = state; }
    void setIgnoreStrafeModeInputCheckActiveState(bool state) {
        ignoreStrafeModeInputCheckActive = state;
    }
    void setRotateInCameraDirectionOnAirOnExternalActionActiveState(bool state) {
        rotateInCameraDirectionOnAirOnExternalActionActive = state;
    }
    void setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state) {
        pausePlayerRotateToCameraDirectionOnFirstPersonActive = state;
    }
    void setApplyAnimatorVelocityWithoutMovingState(bool state) {
        applyAnimatorVelocityWithoutMoving = state;
    }
    // Set while another component has turned the camera facing on; leaving the full-body view
    // then keeps it.
    bool strafeModeActivatedExternally = false;

    // ---- Turning and facing ----
    void getMoveInput();
    void lookCameraDirection();
    void lookCameraDirectionWhileFloating();
    void addExtraRotation();
    void updatecheckQuickMovementTurn180DegreesOnRun(Vector3 localMove);

    // ---- View, strafe and aim states (playerControllerView.cpp) ----
    void setFirstPersonViewActiveState(bool state);
    bool isPlayerOnFirstPerson() const { return firstPersonActive; }
    void setFullBodyAwarenessActiveStateAtStart(bool state) {
        fullBodyAwarenessActiveAtStart = state;
    }
    void setFullBodyAwarenessActiveStateExternally(bool state) { fullBodyAwarenessActive = state; }
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }
    void enableOrDisableAiminig(bool state);
    void enableOrDisableAimingInFirstPerson(bool state);
    void enableOrDisableAimingInThirdPerson(bool state);
    // Swaps the airborne animation ID for the aiming one while aiming in the air.
    void checkOtherStatesOnAirID(bool state);
    bool isPlayerAimingInThirdPerson() const { return aimingInThirdPerson; }
    bool isPlayerAimingInFirstPerson() const { return aimingInFirstPerson; }
    bool isLookingInCameraDirection() const;
    bool isStrafeModeActive() const { return strafeModeActive; }
    void updateStrafeModeActiveState();
    void activateStrafeMode();
    void deactivateStrafeMode();
    void activateOrDeactivateStrafeModeDuringActionSystem(bool state);
    void activateOrDeactivateStrafeMode(bool state);
    void setLookAlwaysInCameraDirectionState(bool state) { lookAlwaysInCameraDirection = state; }
    void setLookOnlyIfMovingState(bool state) { lookOnlyIfMoving = state; }
    void setLookInCameraDirectionIfLookingAtTargetState(bool state) {
        lookInCameraDirectionIfLookingAtTarget = state;
    }
    bool isLookAlwaysInCameraDirectionActive() const { return lookAlwaysInCameraDirection; }
    void setOriginalLookAlwaysInCameraDirectionState();
    void setOriginalLookOnlyIfMovingState();
    void setLookInCameraDirectionState(bool state) { lookInCameraDirection = state; }
    void setIgnoreLookInCameraDirectionOnFreeFireActiveState(bool state) {
        ignoreLookInCameraDirectionOnFreeFireActive = state;
    }
    void setCheckToKeepWeaponAfterAimingWeaponFromShootingState(bool state);
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting() const {
        return checkToKeepWeaponAfterAimingWeaponFromShooting;
    }
    void setIgnoreCameraDirectionOnStrafeMovementState(bool state) {
        ignoreCameraDirectionOnStrafeMovement = state;
    }
    void setUseForwardDirectionForCameraDirectionState(bool state) {
        useForwardDirectionForCameraDirection = state;
    }
    void setUseRightDirectionForCameraDirectionState(bool state) {
        useRightDirectionForCameraDirection = state;
    }
    void setOverrideTurnAmount(float newTurnAmount, bool newOverrideTurnAmountActiveState) {
        overrideTurnAmount = newTurnAmount;
        overrideTurnAmountActive = newOverrideTurnAmountActiveState;
    }
    void setAddExtraRotationPausedState(bool state) { addExtraRotationPaused = state; }
    void setAutoTurnSpeed(float newValue) { autoTurnSpeed = newValue; }
    void setAimTurnSpeed(float newValue) { aimTurnSpeed = newValue; }
    void setHeadTrackCanBeUsedState(bool state) { headTrackCanBeUsed = state; }
    bool canHeadTrackBeUsed() const { return headTrackCanBeUsed; }
    void setUseLandMarkState(bool state) { useLandMark = state; }
    void setDeactivateRootMotionOnStrafeActiveOnLockedViewState(bool state);
    // The camera manager when it is the player camera.
    ::playerCamera* getPlayerCameraManager() const { return playerCameraManager.get(); }
    SceneObject* getPlayerCameraGameObject() const { return playerCameraGameObject.get(); }
    bool isPlayerLookingAtTarget() const;
    bool istargetToLookLocated() const;
    Transform* getCurrentTargetToLook() const;
    Vector3 getOriginalLockedCameraPivotPosition() const;
    void setPivotCameraTransformParentCurrentTransformToFollow();
    void setPivotCameraTransformOriginalParent();
    void resetPivotCameraTransformLocalRotation();
    void stopShakeCamera();
    // Turns a computer-run character toward the direction's forward by override turn amounts,
    // holding its movement meanwhile.
    void rotateCharacterTowardDirection(Transform* directionTransform, float minRotationAngle,
                                        float minRotationAmount, float maxRotationAmount);
    void stopRotateCharacterTowardDirectionCoroutine();
    engine::Task rotateCharacterTowardDirectionTask(Ref<Transform> directionTransform,
                                                    float minRotationAngle, float minRotationAmount,
                                                    float maxRotationAmount);
    bool regularAirboneIDActivePreviously = false;
    bool deactivateRootMotionOnStrafeActiveOnLockedView = false;
    engine::TaskHandle rotateCharacterCoroutine;

    // ---- Velocity ----
    void onGroundVelocity();
    void onAirVelocity();
    void applyFallSpeedLimit();
    void physicsOnlyMovement();
    float crouchSlideSpeed();
    bool enableExternalForceOnFlyMode = false;
    bool enableExternalForceOnSwimMode = false;

    // ---- Ground test and landing ----
    void checkOnGround();
    bool checkIfPlayerOnGroundWithRaycast();
    void setHighFrictionMaterial();
    void setZeroFrictionMaterial();
    void setLastTimeFalling();
    void setLastTimeMoved();
    void setCheckOnGrundStatePausedFFOrZGState(bool state);
    void onLanding();
    void onGroundUpkeep();
    void onTakeOff();
    void onAirUpkeep();
    void checkFallDamage();
    void updateLandMark();
    void hideLandMark();
    Vector3 landMarkRayPosition;
    Vector3 landMarkRayDirection;
    float currentMaxLandDistance = 0;
    Vector3 landMarkForwardDirection;
    Quaternion landMarkTargetRotation;
    void setTerrainDetectedState(bool state) { terrainDetected = state; }
    bool isTerrainDetected() const { return terrainDetected; }

    // ---- Wall running (forwarded to the wall-running behaviour) ----
    void updateWallRunningState();
    void checkIfActivateWallRunningState();
    void setWallRunningActiveState(bool state);
    void applyFallDamage(float amount);
    // The fall damage applied at the last landing that hurt.
    float lastFallDamageAmount = 0;

    // ---- Animator parameters ----
    void initilizeAnimatorIDValues();
    void updateAnimator();
    void updateAnimatorSpeed();
    void setTimeOnAirAnimatorIDValue();
    void setPlayerStatusIDValue(int newValue) { playerStatusID = newValue; }
    int getPlayerStatusID() const { return playerStatusID; }
    void setCurrentIdleIDValue(int newValue) { currentIdleID = static_cast<float>(newValue); }
    void setCurrentIdleIDValueFloat(float newValue) { currentIdleID = newValue; }
    float getCurrentIdleID() const { return currentIdleID; }
    void setCurrentStrafeIDValue(int newValue) { currentStrafeID = newValue; }
    void setCurrentCrouchIDValue(int newValue) { currentCrouchID = newValue; }
    void setCurrentAirIDValue(int newValue) { currentAirID = newValue; }
    void setCurrentAirSpeedValue(int newValue) { currentAirSpeed = newValue; }
    void setCurrentShieldActiveValue(int newValue) { currentShieldActive = newValue; }
    void setCurrentWeaponID(int newValue) { currentWeaponID = newValue; }
    int getCurrentStrafeIDValue() const { return currentStrafeID; }
    int getCurrentCrouchIDValue() const { return currentCrouchID; }
    int getCurrentAirID() const { return currentAirID; }
    void setOriginalAirIDValue() { currentAirID = regularAirboneID; }
    void setUsingNewWeaponID(bool state) { usingNewWeaponID = state; }
    // Undamped writes for components that want an ID on the animator at once.
    void updatePlayerStatusIDOnAnimator();
    void updateIdleIDOnAnimator();
    void updateStrafeIDOnAnimator();
    void updateAirIDOnAnimator();
    void updateAirIDAnimatorID() { updateAirIDOnAnimator(); }
    void updateWeaponID();
    void setAnimatorTrigger(int triggerID);
    void resetAnimatorTrigger(int triggerID);
    void overrideOnGroundAnimatorValue(float newOverrideOnGroundDuration);
    void disableOverrideOnGroundAnimatorValue() { overrideOnGroundAnimatorValueActive = false; }
    void setPlayerOnGroundAnimatorStateOnOverrideOnGround(bool state) {
        playerOnGroundAnimatorStateOnOverrideOnGround = state;
    }
    void setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(bool state) {
        playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = state;
    }
    void setPreviousValueOnGroundAnimatorStateValue(bool state) {
        previousValueOnGroundAnimatorState = state;
    }

    // ---- Jump and air dash ----
    void inputJump();
    void activateJump() { setJumpActive(false); }
    void setJumpActive(bool activateJumpOnAir);
    void inputReleaseJumpButton();
    void releaseJumpButton();
    void removeJumpInputState();
    void activateJumpInput();
    void startDelayedJump();
    engine::Task activateJumpInputCoroutine();
    void setJumpsAmountValue(int newValue) { jumpsAmount = newValue; }
    void enableOrDisableJump(bool state) { enabledRegularJump = state; }
    void enableOrDisableDoubleJump(bool state) { enabledDoubleJump = state; }
    void setMaxNumberJumpsInAir(float amount) { maxNumberJumpsInAir = static_cast<int>(amount); }
    void setcanJumpActiveState(bool state) { canJumpActive = state; }
    void setJumpInputPausedState(bool state) { jumpInputPaused = state; }
    void setHoldJumpSlowDownFallEnabledState(bool state) { holdJumpSlowDownFallEnabled = state; }
    void setIgnoreUseDelayOnGroundJumpActiveState(bool state) {
        ignoreUseDelayOnGroundJumpActive = state;
    }
    void enableOrDisableUseDelayOnGroundJumpState(bool state, float delayAmount);
    void setOriginalJumpPower();
    void setPlayerControllerMovementValues(float moveSpeedMultiplierValue,
                                           float animSpeedMultiplierValue, float jumpPowerValue,
                                           float airSpeedValue, float airControlValue);
    void resetPlayerControllerMovementValues();
    void useJumpPlatformWithKeyButton(bool state, float newJumpPower);
    void setAirSpeedValue(float newValue) { airSpeed = newValue; }
    void setAirControlValue(float newValue) { airControl = newValue; }
    void setOriginalAirSpeed() { airSpeed = originalAirSpeed; }
    void setOriginalAirControl() { airControl = originalAirControl; }
    void useJumpPlatform(Vector3 direction, engine::ForceMode forceMode);
    void ejectPlayerFromVehicle(float force);
    void inputStartSlowDownFall();
    void inputStopSlowDownFall();
    void setSlowFallExternallyActiveState(bool state) { slowFallExternallyActive = state; }
    bool isSlowFallExternallyActive() const { return slowFallExternallyActive; }
    float getLastJumpTime() const { return lastJumpTime; }
    float getLastDoubleJumpTime() const { return lastDoubleJumpTime; }
    float getLastTimeFalling() const { return lastTimeFalling; }
    bool isLastJumpActivatedExternally() const { return lastJumpActivatedExternally; }
    void inputAirDash();
    void doAirDash();
    void setAirDashEnabledState(bool state) { airDashEnabled = state; }

    // ---- State interface ----
    void changeScriptState(bool state);
    void setCanMoveState(bool state);
    void smoothChangeScriptState(bool state);
    // Restarts the task that fades the movement inputs to 0.
    void smoothResetPlayerControllerInput();
    void enableOrDisablePlayerControllerScript(bool state);
    void resetAnimatorState();
    void setActionActiveState(bool state);
    // Pass-throughs to the character's action system; without one they do nothing or return
    // empty text.
    void activateCustomAction(const std::string& actionName);
    void stopCustomAction(const std::string& actionName);
    void stopAllActionsOnActionSystem();
    std::string getCurrentActionName() const;
    std::string getCurrentActionCategoryActive() const;
    void setCurrentCustomActionCategoryID(int newID);
    void setAIElementsEnabledState(bool state);
    bool checkWeaponsState() const;
    bool enableChangeScriptStateAfterFinishActionState = false;
    bool disableChangeScriptStateAfterFinishActionState = false;
    bool pauseResetAnimatorStateFOrGroundAnimator = false;
    engine::TaskHandle resetInputCoroutine;
    void setMoveInputPausedState(bool state) { moveIputPaused = state; }
    void setMoveInputPausedWithDuration(bool state, float newDuration);
    bool canPlayerMove() const { return canMove; }
    void setUsingDeviceState(bool state);
    void setGamePausedState(bool state);
    void setPlayerMenuActiveState(bool state);
    void setDamageReactionPausedState(bool state);
    void setUsingSubMenuState(bool state) { usingSubMenu = state; }
    void changeControlInputType(bool value);
    void setUsedByAIState(bool state);
    bool isCharacterUsedByAI() const { return usedByAI; }
    bool isPlayerNavMeshEnabled() const { return playerNavMeshEnabled; }
    float getHorizontalInput() const { return horizontalInput; }
    float getVerticalInput() const { return verticalInput; }
    Vector2 getAxisValues() const { return axisValues; }
    Vector2 getRawAxisValues() const { return rawAxisValues; }
    Vector3 getMoveInputDirection() const { return currentMoveInput; }
    bool isPlayerUsingHorizontalInput() const { return rawAxisValues.x != 0; }
    bool isPlayerUsingVerticalInput() const { return rawAxisValues.y != 0; }
    bool isPlayerMovingHorizontal(float movingTolerance) const;
    bool isPlayerMovingVertical(float movingTolerance) const;
    void setPlayerDeadState(bool state);
    bool isPlayerDead() const { return isDead; }
    float lastTimeResurrect = 0;
    void setFallDamageCheckPausedState(bool state) { fallDamageCheckPaused = state; }
    void setFallDamageCheckOnHealthPausedState(bool state) {
        fallDamageCheckOnHealthPaused = state;
    }
    void setCheckFallStatePausedState(bool state) { checkFallStatePaused = state; }
    void setPlayerUsingWeaponsState(bool state) { playerUsingWeapons = state; }
    void setUsingFreeFireModeState(bool state) { usingFreeFireMode = state; }
    // ---- Flags other components set and read ----
    bool isUsingDevice() const { return usingDevice; }
    bool isUsingSubMenu() const { return usingSubMenu; }
    bool isPlayerMenuActive() const { return playerMenuActive; }
    bool isGamePaused() const { return gamePaused; }
    void setHeadBobPausedState(bool state) { headBobPaused = state; }
    // ---- Movement modifiers and external movement hooks (playerControllerModifiers.cpp) ----
    bool pushPlayerWhenZeroGravityModeIsEnabled = false;
    float pushZeroGravityEnabledAmount = 0;
    float pushFreeFloatingModeEnabledAmount = 0;
    float zeroGravitySpeedMultiplier = 1.4f;
    float freeFloatingSpeedMultiplier = 1.4f;
    bool movementSpeedIncreased = false;
    bool choosingGravityDirection = false;
    bool pauseCameraShakeFromGravityActive = false;
    bool useExternalControllerBehaviorPaused = false;
    bool avoidListOfExternalControllerStatesActive = false;
    std::vector<std::string> externalControllerToAvoidList;
    std::string currentExternalControllerBehaviorName;
    void addExternalForce(Vector3 forceDireciton);
    void externalForce(Vector3 direction);
    void setExternalForceOnAir(Vector3 direction, float externalForceOnAirControl);
    void disableExternalForceOnAirActive() { externalForceOnAirActive = false; }
    void setRigidbodyVelocityToZero();
    void setPlayerVelocityToZero();
    void setCurrentVelocityValue(Vector3 newValue) { currentVelocity = newValue; }
    void setVelocityChangeValue(Vector3 newValue) { velocityChange = newValue; }
    void setMovingInsideVehicleState(bool state) { movingInsideVehicle = state; }
    void setMovingInsideVehicleState(Vector3 externalForceInsideVehicleValue) {
        externalForceInsideVehicle = externalForceInsideVehicleValue;
    }
    bool isMovingInsideVehicle() const { return movingInsideVehicle; }
    float getVerticalSpeed() const;
    float getCurrentScaleTime() const;
    void setGravityMultiplierValue(bool setOriginal, float newValue);
    void setGravityMultiplierValueFromExternalFunction(float newValue) {
        gravityMultiplier = newValue;
    }
    float getGravityMultiplier() const { return gravityMultiplier; }
    float getGravityForce() const { return gravityForce; }
    void setGravityForceValue(bool setOriginal, float newValue) {
        gravityForce = setOriginal ? originalGravityForce : newValue;
    }
    void setOriginalGravityForceValue() { gravityForce = originalGravityForce; }
    bool isGravityForcePaused() const { return gravityForcePaused; }
    void setGravityPowerActiveState(bool state) { gravityPowerActive = state; }
    bool isGravityPowerActive() const { return gravityPowerActive; }
    void setChoosingGravityDirectionState(bool state) { choosingGravityDirection = state; }
    bool isChoosingGravityDirection() const { return choosingGravityDirection; }
    void setPauseAllPlayerDownForces(bool state) { pauseAllPlayerDownForces = state; }
    bool isPauseAllPlayerDownForcesActive() const { return pauseAllPlayerDownForces; }
    void setPauseCameraShakeFromGravityActiveState(bool state) {
        pauseCameraShakeFromGravityActive = state;
    }
    bool isPauseCameraShakeFromGravityActive() const { return pauseCameraShakeFromGravityActive; }
    Vector3 getCurrentNormal() const { return currentNormal; }
    void setOnGroundState(bool state);
    void setPlayerOnGroundState(bool state) { playerOnGround = state; }
    bool isPlayerOnGround() const { return playerOnGround; }
    void setCheckOnGroungPausedState(bool state) { checkOnGroungPaused = state; }
    void setcheckOnGroundStatePausedState(bool state) { checkOnGroundStatePaused = state; }
    Transform* getCurrentSurfaceBelowPlayer() const { return currentSurfaceBelowPlayer.get(); }
    float getCurrentSurfaceHitAngle() const { return hitAngle; }
    void setPhysicMaterialAssigmentPausedState(bool state) {
        physicMaterialAssigmentPaused = state;
    }
    void setCharacterRotatingToSurfaceState(bool state) { characterRotatingToSurface = state; }
    bool isPlayerRotatingToSurface() const { return characterRotatingToSurface; }
    void setIgnoreInputOnAirControlActiveState(bool state) {
        ignoreInputOnAirControlActive = state;
    }
    void setZeroGravityModeOnState(bool state);
    void setfreeFloatingModeOnState(bool state);
    bool isPlayerOnZeroGravityMode() const { return zeroGravityModeOn; }
    bool isPlayerOnFreeFloatingMode() const { return freeFloatingModeOn; }
    bool isPlayerOnFFOrZeroGravityModeOn() const { return zeroGravityModeOn || freeFloatingModeOn; }
    void setPushPlayerWhenZeroGravityModeIsEnabledState(bool state) {
        pushPlayerWhenZeroGravityModeIsEnabled = state;
    }
    void setIgnoreSetCheckOnGrundStatePausedFFOrZGStateActive(bool state) {
        ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = state;
    }
    bool isPauseCheckOnGroundStateZGActive() const { return pauseCheckOnGroundStateZG; }
    void inputSetChangeZeroGravityMovementSpeeState(bool state);
    void inputSetChangeFreeFloatingMovementSpeeState(bool state);
    void changeZeroGravityMovementVelocity(bool value);
    void changeFreeFloatingMovementVelocity(bool value);
    bool isMovementSpeedIncreased() const { return movementSpeedIncreased; }
    void setExternalControllerBehavior(externalControllerBehavior* newExternalControllerBehavior);
    externalControllerBehavior* getCurrentExternalControllerBehavior() const {
        return currentExternalControllerBehavior.get();
    }
    bool isExternalControllBehaviorActive() const { return externalControllBehaviorActive; }
    const std::string& getCurrentExternalControllerBehaviorName() const {
        return currentExternalControllerBehaviorName;
    }
    void setUseExternalControllerBehaviorPausedState(bool state) {
        useExternalControllerBehaviorPaused = state;
    }
    bool isUseExternalControllerBehaviorPaused() const {
        return useExternalControllerBehaviorPaused;
    }
    void setExternalControlBehaviorForAirTypeActiveState(bool state) {
        externalControlBehaviorForAirTypeActive = state;
    }
    bool isExternalControlBehaviorForAirTypeActive() const {
        return externalControlBehaviorForAirTypeActive;
    }
    void setAvoidListOfExternalControllerStatesActiveState(
        bool state, const std::vector<std::string>& newList) {
        avoidListOfExternalControllerStatesActive = state;
        externalControllerToAvoidList = newList;
    }
    bool isAvoidListOfExternalControllerStatesActive() const {
        return avoidListOfExternalControllerStatesActive;
    }
    const std::vector<std::string>& getExternalControllerToAvoidList() const {
        return externalControllerToAvoidList;
    }
    bool checkIfInsideExternalControllerToAvoidList(const std::string& nameToCheck) const;
    // ---- Footstep and head-bob states (playerControllerFootSteps.cpp) ----
    void setCurrentFootStepsState();
    void setCurrentHeadBobState();
    void setFootStepState(footStepState state);
    void setHeadBobState(headbobState state);
    footStepState getCurrentFootStepState() const { return currentFootStepState; }
    headbobState getCurrentHeadbobState() const { return currentHeadbobState; }
    const std::string& getCurrentFootStepStateName() const { return currentFootStepStateName; }
    const std::string& getCurrentHeadbobStateName() const { return currentHeadbobStateName; }
    static const char* footStepStateName(footStepState state);
    static const char* headbobStateName(headbobState state);
    // Receivers of the state names, called on each change (the footstep manager and the head
    // bob subscribe here when they are present).
    std::function<void(const std::string&)> onFootStepStateChanged;
    std::function<void(const std::string&)> onHeadbobStateChanged;
    bool isActionActive() const { return actionActive; }
    float getLastTimeActionActive() const { return lastTimeActionActive; }
    void setEnableChangeScriptStateAfterFinishActionState(bool state) {
        enableChangeScriptStateAfterFinishActionState = state;
    }
    void setDisableChangeScriptStateAfterFinishActionState(bool state) {
        disableChangeScriptStateAfterFinishActionState = state;
    }
    void setActionActiveWithMovementState(bool state) { actionActiveWithMovement = state; }
    void setActionCanHappenOnAirState(bool state) { actionCanHappenOnAir = state; }
    void setAllowDownVelocityDuringActionState(bool state) {
        allowDownVelocityDuringAction = state;
    }
    void setPauseResetAnimatorStateFOrGroundAnimatorState(bool state) {
        pauseResetAnimatorStateFOrGroundAnimator = state;
    }
    void resetPlayerControllerInput() { horizontalInput = verticalInput = 0; }
    void resetOtherInputFields();
    void setPlayerActionsInputEnabledState(bool state) { playerActionsInputEnabled = state; }
    void enablePlayerActionsInput() { playerActionsInputEnabled = true; }
    void disablePlayerActionsInput() { playerActionsInputEnabled = false; }
    void setCanRagdollMoveState(bool state) { canRagdollMove = state; }
    bool canPlayerRagdollMove() const { return canRagdollMove; }
    void setRagdollCurrentlyActiveState(bool state);
    bool isRagdollCurrentlyActive() const { return ragdollCurrentlyActive; }
    void overrideCharacterControlState(bool state);
    void startOverride() { overrideCharacterControlState(true); }
    void stopOverride() {
        characterControlOverrideActive = false;
        usedByAI = true;
    }
    bool isCharacterControlOverrideActive() const { return characterControlOverrideActive; }
    int getPlayerID() const { return playerID; }
    void setPlayerID(int newValue) { playerID = newValue; }
    bool isPlayerNonLocalAvatar() const { return playerIsNonLocalAvatar; }
    void setPlayerIsNonLocalAvatarState(bool state) { playerIsNonLocalAvatar = state; }
    int getPlayerNonLocalAvatarID() const { return playerNonLocalAvatarID; }
    void setPlayerNonLocalAvatarID(int newValue) { playerNonLocalAvatarID = newValue; }
    playerInputManager* getPlayerInput() const { return playerInput.get(); }
    SceneObject* getPlayerManagersParentGameObject() const;
    void setPauseCharacterPriorityValue(int newValue) { pauseCharacterPriority = newValue; }
    int getPauseCharacterPriorityValue() const { return pauseCharacterPriority; }
    float getLastTimeResurrect() const { return lastTimeResurrect; }
    bool isUsingFreeFireMode() const { return usingFreeFireMode; }
    void setAimingPowersState(bool state) { aimingPowers = state; }
    void setUsingPowersState(bool state) { usingPowers = state; }
    bool isPlayerUsingPowers() const { return usingPowers; }
    void setLastTimeFiring();
    float getLastTimeFiring() const { return lastTimeFiring; }
    void setPlayerUsingMeleeWeaponsState(bool state) { playerUsingMeleeWeapons = state; }
    bool isPlayerUsingMeleeWeapons() const { return playerUsingMeleeWeapons; }
    void setPlayerMeleeWeaponThrownState(bool state) { playerMeleeWeaponThrown = state; }
    bool isPlayerMeleeWeaponThrown() const { return playerMeleeWeaponThrown; }
    void setUsingCloseCombatActiveState(bool state) { usingCloseCombatActive = state; }
    bool isUsingCloseCombatActive() const { return usingCloseCombatActive; }
    void setCloseCombatAttackInProcessState(bool state) { closeCombatAttackInProcess = state; }
    bool iscloseCombatAttackInProcess() const { return closeCombatAttackInProcess; }
    void setMeleeAttackInProcessState(bool state) { meleeAttackInProcess = state; }
    bool isMeleeAttackInProcess() const { return meleeAttackInProcess; }
    void setJumpLegExternallyActiveState(bool state) { jumpLegExternallyActiveState = state; }
    void setIgnoreExternalActionsActiveState(bool state) {
        ignoreExternalActionsActiveState = state;
    }
    bool isIgnoreExternalActionsActiveState() const { return ignoreExternalActionsActiveState; }
    void setUsingAbilityActiveState(bool state) { usingAbilityActive = state; }
    bool isUsingAbilityActive() const { return usingAbilityActive; }
    // Sphere mode only for characters that may use it.
    void enableOrDisableSphereMode(bool state) {
        if (canUseSphereMode) sphereModeActive = state;
    }
    bool isSphereModeActive() const { return sphereModeActive; }
    void setTurnBasedCombatActionActiveState(bool state) { turnBasedCombatActionActive = state; }
    bool isTurnBasedCombatActionActive() const { return turnBasedCombatActionActive; }
    bool headBobPaused = false;
    footStepState currentFootStepState = footStepState::None;
    headbobState currentHeadbobState = headbobState::None;
    std::string currentFootStepStateName;
    std::string currentHeadbobStateName;
    bool ragdollCurrentlyActive = false;
    bool characterControlOverrideActive = false;
    bool aimingPowers = false;
    bool usingPowers = false;
    float lastTimeFiring = 0;
    bool usingCloseCombatActive = false;
    bool meleeAttackInProcess = false;
    bool sphereModeActive = false;

    // ---- Vehicles, visibility to computer-run characters ----
    void setDrivingState(bool state, SceneObject* vehicle = nullptr,
                         const std::string& vehicleName = "",
                         Transform* vehicleCameraControllerTransform = nullptr);
    SceneObject* getCurrentVehicle() const { return currentVehicle.get(); }
    const std::string& getCurrentVehicleName() const { return currentVehicleName; }
    Transform* getCurrentVehicleCameraControllerTransform() const {
        return currentVehicleCameraControllerTransform.get();
    }
    float getLastTimeDriving() const { return lastTimeDriving; }
    void setTemporalVehicle(SceneObject* vehicle);
    SceneObject* getTemporalVehicle() const { return currentTemporaVehicle.get(); }
    bool isPlayerDriving() const { return driving; }
    void setDrivingRemotelyState(bool state) { drivingRemotely = state; }
    bool isDrivingRemotely() const { return drivingRemotely; }
    void setOverridingElementState(bool state) { overridingElement = state; }
    bool isOverridingElement() const { return overridingElement; }
    void setUsingGeneralDriveRiderSystem(bool state) { usingGeneralDriveRiderSystem = state; }
    bool isUsingGeneralDriveRiderSystem() const { return usingGeneralDriveRiderSystem; }
    void setActionToGetOnVehicleActiveState(bool state) { actionToGetOnVehicleActive = state; }
    bool isActionToGetOnVehicleActive() const { return actionToGetOnVehicleActive; }
    void setActionToGetOffFromVehicleActiveState(bool state) {
        actionToGetOffFromVehicleActive = state;
    }
    bool isActionToGetOffFromVehicleActive() const { return actionToGetOffFromVehicleActive; }
    void setCanCharacterGetOnVehiclesState(bool state) { canGetOnVehicles = state; }
    bool canCharacterGetOnVehicles() const { return canGetOnVehicles; }
    void setCanDriveState(bool state) { canDrive = state; }
    bool canCharacterDrive() const { return canDrive; }
    void setCanMoveWhileAimLockedCameraValue(bool state) { canMoveWhileAimLockedCamera = state; }
    void setOriginalCanCharacterGetOnVehiclesState() {
        canGetOnVehicles = originalCanCharacterGetOnVehiclesState;
    }
    void setOriginalCanDriveState() { canDrive = originalCanDrive; }
    void setOriginalCanMoveWhileAimLockedCameraValue() {
        canMoveWhileAimLockedCamera = originalCanMoveWhileAimLockedCamera;
    }
    void setVisibleToAIState(bool state) { visibleToAI = state; }
    bool isCharacterInVisibleState() const { return visibleToAI; }
    void setStealthModeActiveState(bool state) { stealthModeActive = state; }
    bool isCharacterInStealthMode() const { return stealthModeActive; }
    // Stealth hides the character even while it counts as visible.
    bool isCharacterVisibleToAI() const { return visibleToAI && !stealthModeActive; }
    Ref<SceneObject> currentVehicle;
    std::string currentVehicleName;
    Ref<Transform> currentVehicleCameraControllerTransform;
    Ref<SceneObject> currentTemporaVehicle;
    float lastTimeDriving = -1;
    bool drivingRemotely = false;
    bool overridingElement = false;
    bool usingGeneralDriveRiderSystem = false;
    bool actionToGetOnVehicleActive = false;
    bool actionToGetOffFromVehicleActive = false;
    bool visibleToAI = true;
    bool stealthModeActive = false;

    // ---- Parts of the physics step and write helpers ----
    // The physics step's parts, in their order.
    void readMovementAxes();
    void buildMoveVector();
    void buildAIMoveVector();
    // A damped float write through the animator.
    void writeFloat(int id, float value, float damp);
    // An undamped float write made only when the value differs from the cached one.
    void writeFloatOnChange(int id, float value, float& cache);
};
