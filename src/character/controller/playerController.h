// The rigid-body character motor shared by the player and computer-run characters: movement
// axes to a camera-relative move, turning, the ground test with slopes and stairs, landing and
// take-off, ground and air velocity under gravity, root motion, animator parameters, jumps and
// the air dash. Bodies are spread over playerController*.cpp by theme; the state lives in the
// parts the class is built from, one header a concern (playerController*State.h), so every field
// keeps its name.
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
#include "src/character/controller/playerControllerActionState.h"
#include "src/character/controller/playerControllerAnimatorState.h"
#include "src/character/controller/playerControllerBodyState.h"
#include "src/character/controller/playerControllerCrouchState.h"
#include "src/character/controller/playerControllerFootStepsState.h"
#include "src/character/controller/playerControllerGroundState.h"
#include "src/character/controller/playerControllerInputState.h"
#include "src/character/controller/playerControllerJumpState.h"
#include "src/character/controller/playerControllerModesState.h"
#include "src/character/controller/playerControllerRunState.h"
#include "src/character/controller/playerControllerVehicleState.h"
#include "src/character/controller/playerControllerVelocityState.h"
#include "src/character/controller/playerControllerViewState.h"
#include "src/prelude.h"

// Where these types appear below they stand behind Ref, a pointer or a reference, so their names
// are enough here. A source file that calls into one of them has to include its full header.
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
// Declared inside engine because a class of the same name at global scope would be a different
// type.
class CapsuleCollider;
class PhysicMaterial;
}  // namespace engine

// The methods use the fields of the state bases without qualification, so a field name may occur
// in just one base: a second one would make the plain name ambiguous. Bases are constructed and
// copied in the order listed, before the members below. Many inline setters store one field and
// nothing else, while a similarly named method defined in a source file is a separate path, so
// check which of the two a caller needs before swapping them.
class playerController : public engine::Behaviour,
                         public playerControllerInputState,
                         public playerControllerViewState,
                         public playerControllerRunState,
                         public playerControllerCrouchState,
                         public playerControllerJumpState,
                         public playerControllerGroundState,
                         public playerControllerModesState,
                         public playerControllerVelocityState,
                         public playerControllerAnimatorState,
                         public playerControllerFootStepsState,
                         public playerControllerBodyState,
                         public playerControllerVehicleState,
                         public playerControllerActionState {
  public:
    playerController() = default;
    // Defined in the source file: cloning copies the whole component, and an inline copy would
    // be generated again in every file that adds one.
    playerController(const playerController&);

    // ---- links and identity (the state itself lives in the playerController*State.h parts) ----
    Ref<SceneObject> playerCameraGameObject;
    // The object that holds the character's managers (its removal takes them along).
    Ref<SceneObject> playerManagersParentGameObject;
    // Written directly by other components.
    int playerID = 0;
    bool playerIsNonLocalAvatar = false;
    int playerNonLocalAvatarID = 0;
    int pauseCharacterPriority = 0;
    bool showDebugPrint = false;
    // Component references.
    Ref<::playerInputManager> playerInput;
    Ref<healthManagement> healthManager;
    Ref<Transform> playerTransform;
    Ref<Transform> playerCameraTransform;
    // The character's head bone; taken from a humanoid avatar on the first frame when unset.
    Ref<Transform> head;
    Ref<Transform> mainCameraTransform;
    // The leading :: takes the type from global scope, so a member of the same name in this class
    // or in a state base cannot hide it.
    Ref<::playerCamera> playerCameraManager;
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
    // Whether the weapons manager and the head bob were found at start.
    bool weaponsManagerLocated = false;
    bool headBobManagerLocated = false;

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
    // One bool picks between two modes: true stores world3d, false stores world2_5d. The axis
    // choice in moveInXAxisOn2_5d is left alone, so it is still there after a switch to 3D and
    // back.
    void set3dOr2_5dWorldType(bool movingOn3dWorld) {
        lockedPlayerMovement = movingOn3dWorld ? lockedPlayerMovementMode::world3d
                                               : lockedPlayerMovementMode::world2_5d;
    }
    void setMoveInXAxisOn2_5dState(bool state) { moveInXAxisOn2_5d = state; }
    bool isMoveInXAxisOn2_5d() const { return moveInXAxisOn2_5d; }
    bool isPlayerLookingAtRightOn2_5d() const;
    // The table it returns is built on the one from engine::Behaviour, so this override adds names
    // to the base handlers instead of replacing them.
    const engine::MessageTable* messageTable() const override;
    void inputSetMoveVerticallyState(bool state);
    void update2_5dTurn();

    bool playerIsBusy() const;
    void setNewPlayerCharacterPositionAndRotation(Vector3 position, Vector3 rotation);
    bool isPlayerUsingWeapons() const;
    // False without a weapons manager.
    bool checkPlayerIsNotCarringWeapons() const;
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();
    void setAnimatorTrigger(const std::string& triggerName);
    void resetAnimatorTrigger(const std::string& triggerName);
    // Gives out a non-const pointer to a list, so a caller can change the list it points to, not
    // just read it. Test the pointer before use.
    std::vector<Ref<Collider>>* getExtraColliderList();
    void addOrRemoveExtraColliders(Collider* collider, bool state);
    void setExternalCharacterMeshListGameObjectState(bool state);
    void setUsingExternalCharacterMeshListState(bool state) {
        usingExternalCharacterMeshList = state;
    }
    // ---- Capsule, colliders, bones, head and animator (playerControllerColliders.cpp) ----
    void setPlayerColliderCapsuleScale(float capsuleHeight);
    void setPlayerColliderCapsuleCenter(Vector3 newValue);
    void setPlayerCapsuleColliderDirection(int newDirection);
    void setPlayerCapsuleColliderRadius(float newValue);
    // Goes through the radius setter with the stored originalRadius instead of writing a field, so
    // a restore takes the same path as any other change of the radius.
    void setOriginalPlayerCapsuleColliderRadius() {
        setPlayerCapsuleColliderRadius(originalRadius);
    }
    // Asks scaleCapsule for the original size without looking at the crouch flag. While the
    // character may be crouching, the IfCrouchNotActive variant below is the one that takes
    // crouching into account.
    void setOriginalPlayerColliderCapsuleScale() { scaleCapsule(false); }
    void setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive();
    // Answers with the stored original height, not the capsule's present one, so the answer stays
    // the same while the capsule is scaled down.
    float getCharacterHeight() const { return originalHeight; }
    // Stores the number that getCharacterRadius gives back and nothing more. The capsule keeps its
    // size; that is changed through setPlayerCapsuleColliderRadius.
    void setCharacterRadius(float newValue) { characterRadius = newValue; }
    float getCharacterRadius() const { return characterRadius; }
    void setPlaceToShootPositionOffset(float newValue);
    void setPlaceToShootLocalPosition(Vector3 newValue);
    // A plain pointer taken from a Ref: the caller does not own it, and has to test it before use.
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
    // In first person the request is dropped, not stored, so going back to third person does not
    // apply it later; the caller has to ask again.
    void setCharacterMeshGameObjectStateOnlyIfThirdPersonActive(bool state) {
        if (!firstPersonActive) setCharacterMeshGameObjectState(state);
    }
    void setExternalCharacterMeshList(const std::vector<Ref<SceneObject>>& newList);
    // Raises the event with the state and keeps no record of it. What happens to the meshes is up
    // to the listeners.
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
    // Runs the same reset as resetAndRebindAnimator, with no test of full body awareness at this
    // point.
    void resetAnimatorEvenIfFullBodyAwarenessActive() { resetAndRebindAnimator(); }
    void setAnimatorUnscaledTimeState(bool state);
    void playerCrossFadeInFixedTime(const std::string& actionName);
    void setAnimatorLayerWeight(const std::string& animatorLayerName, float animatorLayerWeight);
    // The two shortcuts pass the ends of the weight range, 1 for full effect and 0 for none. A
    // partial blend such as 0.5 goes through setAnimatorLayerWeight.
    void enableAnimatorLayerWeight(const std::string& name) { setAnimatorLayerWeight(name, 1); }
    void disableAnimatorLayerWeight(const std::string& name) { setAnimatorLayerWeight(name, 0); }
    void setOnGroundAnimatorIDValue(bool state);
    void setOnGroundAnimatorIDValueWithoutCheck(bool state);
    void setJumpAnimatorIDValue(float newValue);
    void setRightArmdIDAnimatorIDValue(int newValue);
    void setLeftArmIDAnimatorIDValue(int newValue);
    // doubleJumpAnimationTrigger asks this before both of its jump animations and fires neither
    // while it is true.
    bool isCustomCharacterControllerActive() const { return customCharacterControllerActive; }
    // Takes a body (pushing its move and ragdoll states into it) or drops it (null).
    void setCustomCharacterControllerActiveState(bool state,
                                                 customCharacterControllerBase* newBody);
    // Switches the character's IK hub on or off.
    void enableOrDisableIKSystemManagerState(bool state);
    // Footsteps off (true) or back on (false). The game has no footstep component yet: the
    // request only takes effect through `updateFootStepStateActive`.
    void setFootStepManagerState(bool state);

    // ---- Speed window, root motion, no-animator speeds, locomotion flags and platforms
    // (playerControllerSpeeds.cpp) ----
    void setAnimSpeedMultiplierValue(float newValue) { animSpeedMultiplier = newValue; }
    float getAnimSpeedMultiplier() const { return animSpeedMultiplier; }
    // Leaves originalMoveSpeedMultiplier untouched, which is what lets the method below undo any
    // number of changes. With an original of 1, setting 0.5, then 2, then restoring gives 1 again.
    void setMoveSpeedMultiplierValue(float newValue) { moveSpeedMultiplier = newValue; }
    void setOriginalMoveSpeedMultiplierValue() {
        moveSpeedMultiplier = originalMoveSpeedMultiplier;
    }
    // The animator runs at `animSpeedMultiplier` for the duration, then back at its start value.
    void setNewAnimSpeedMultiplierDuringXTime(float newValue);
    void stopSetNewAnimSpeedMultiplierDuringXTimeCoroutine();
    void setRegularAnimSpeedMultiplier();
    // Speaks of the timed window, not of the value: setAnimSpeedMultiplierValue does not touch
    // this flag, so a changed multiplier can be stored while the answer is false.
    bool isAnimSpeedMultiplierChangedDuringXTimeActive() const {
        return animSpeedMultiplierChangedDuringXTimeActive;
    }
    // Stores a flag and makes no write to the animator, so the call itself leaves the animator's
    // speed as it is.
    void setAnimatorSpeedUpdatePausedState(bool state) { animatorSpeedUpdatePaused = state; }
    void setOverrideAnimationSpeedActiveState(bool state) { overrideAnimationSpeedActive = state; }
    // Replaces the motor's own record of the speed. The animator is not written here.
    void updateCurrentAnimatorSpeed(float newSpeed) { currentAnimatorSpeed = newSpeed; }
    // Independent of forceUseRootMotionActive below: clearing one of the two flags leaves the
    // other as it was, so a caller that set both has to clear both.
    void setUseRootMotionActiveState(bool state) { useRootMotionActive = state; }
    void setForceUseRootMotionActiveState(bool state) { forceUseRootMotionActive = state; }
    // Seven floats in a row: the compiler cannot notice two that are swapped, so keep to the order
    // walk, run, sprint, crouch, crouch run, walk strafe, run strafe.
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
    // With setOriginalValue true the first argument is ignored and the stored start value returns.
    // With a start value of true, (false, true) gives true and (false, false) gives false.
    void setNoAnimatorCanRunState(bool newState, bool setOriginalValue) {
        noAnimatorCanRun = setOriginalValue ? originalNoAnimCanRun : newState;
    }
    // Ends up true when either argument is true, so (false, true) enables running and (false,
    // false) is the one pair that disables it. No stored start value takes part, unlike in the
    // setter above.
    void setAnimatorCanRunState(bool newState, bool setOriginalValue) {
        canRunThirdPersonActive = newState || setOriginalValue;
    }
    void setAnimatorGeneralMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorSpeedValue(float newValue) { noAnimatorSpeed = newValue; }
    // The start value is kept in a field of its own, so the restore below works however often this
    // one has been called.
    void setNoAnimatorMovementSpeedMultiplierValue(float newValue) {
        noAnimatorMovementSpeedMultiplier = newValue;
    }
    void setOriginalNoAnimatorMovementSpeedMultiplierValue() {
        noAnimatorMovementSpeedMultiplier = originalNoAnimatorMovementSpeedMultiplier;
    }
    // Overwrites the working value alone; originalStationaryTurnSpeed keeps the start value for
    // the restore below.
    void setNewStationaryTurnSpeedValue(float newValue) { stationaryTurnSpeed = newValue; }
    void setOriginalStationaryTurnSpeed() { stationaryTurnSpeed = originalStationaryTurnSpeed; }
    // The start values that the factors above apply to.
    void captureNoAnimatorSpeedTwins();
    engine::Task animSpeedMultiplierWindowTask(float duration);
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
    // Being on a surface and still adjusting to one are separate flags. The double jump animation
    // is held back by the adjusting flag, not by this one.
    void setGrabbingToSurfaceActiveState(bool state) { grabbingToSurfaceActive = state; }
    bool isGrabbingToSurfaceActive() const { return grabbingToSurfaceActive; }
    void setAdjustingToSurfaceToGrabInProcessState(bool state) {
        adjustingToSurfaceToGrabInProcess = state;
    }
    bool isAjustingToSurfaceToGrabInProcess() const { return adjustingToSurfaceToGrabInProcess; }
    void setCarryingPhysicalObjectState(bool state) { carryingPhysicalObject = state; }
    bool isCarryingPhysicalObject() const { return carryingPhysicalObject; }
    // Swimming and flying have a switch each for external forces; setting one does not affect the
    // other.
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
    // May give null, since it hands out what the Ref holds, so test the result before calling into
    // the behaviour.
    externalControllerBehavior* getExternalControllerBehaviorWallRunning() const {
        return wallRunningExternalControllerBehavior.get();
    }
    // Writes the flag and does nothing else. It is a different method from
    // setWallRunningActiveState further down, so the two are not interchangeable.
    void setWallRunningActiveValue(bool state) { wallRunningActive = state; }
    void setWallRunningImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void setWallRunningEnabledState(bool state);
    bool isWallRunningActive() const { return wallRunningActive; }
    // Parenting to moving platforms and vehicles: the camera rig follows the character.
    void setPlayerAndCameraParent(Transform* newParent);
    Transform* getCurrentTemporalPlayerParent() const { return currentTemporalPlayerParent.get(); }
    // Reports the stored flag, not the transform's actual parent. setPlayerSetAsChildOfParentState
    // writes that flag without parenting anything, so whoever uses it has to keep flag and
    // hierarchy in step.
    bool isPlayerSetAsChildOfParent() const { return playerSetAsChildOfParent; }
    void setPlayerSetAsChildOfParentState(bool state) { playerSetAsChildOfParent = state; }
    // A plain flag, set apart from the parenting above: a character can be marked as moving on a
    // platform without being its child.
    void setMovingOnPlatformActiveState(bool state) { movingOnPlatformActive = state; }
    bool isMovingOnPlatformActive() const { return movingOnPlatformActive; }
    void setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state);
    void setMainColliderState(bool state);
    // characterSlowDownVelocity passes false here for amounts below 0.09, on top of the reduced
    // velocity.
    void setCanMoveAIState(bool state);
    // Receives the slow-down amount as it was given to characterSlowDownVelocity. That caller
    // opens the timed animator window first and then calls this.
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
    // False is the value that setOriginalPlayerColliderCapsuleScale passes, so it means the
    // original size, not that scaling is skipped.
    void scaleCapsule(bool state);
    bool checkWeaponsStateToCrouch() const;
    void stopCrouchSliding();
    void updateAutoCrouchCheck();
    // Stores the permission and does not end a slide that is already running; stopCrouchSliding is
    // the method for that.
    void setCrouchSlidingEnabledState(bool state) { crouchSlidingEnabled = state; }
    void setSlidindOnThirdPersonActiveState(bool state) { slidindOnThirdPersonActive = state; }
    void setCrouchInputPausedState(bool state) { crouchInputPaused = state; }
    bool isCrouching() const { return crouching; }
    bool isCanCrouchWhenUsingWeaponsOnThirdPerson() const {
        return canCrouchWhenUsingWeaponsOnThirdPerson;
    }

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
    // Sets the speed factor itself instead of a flag: 0.5 when walking is the default, 1.0
    // otherwise. A call replaces whatever walkSpeed held before.
    void setWalkByDefaultState(bool state) { walkSpeed = state ? 0.5f : 1.0f; }
    bool isPlayerRunning() const { return running; }
    // Needs both switches, so either one can veto: with sprintEnabled true and sprintCanBeUsed
    // false the answer is false. Turning one back on does not help while the other is off.
    bool isSprintEnabled() const { return sprintEnabled && sprintCanBeUsed; }
    float getRunButtonPressedTimer() const { return runButtonPressedTimer; }
    void setSprintEnabledState(bool state) { sprintEnabled = state; }
    void setSprintCanBeUsedState(bool state) { sprintCanBeUsed = state; }
    // Holds back the input without stopping a run already in progress: this call leaves the
    // running flag unchanged.
    void setRunInputPausedState(bool state) { runInputPaused = state; }
    // Third person is the camera's answer; without a camera the motor's own flag holds.
    bool isThirdPersonView() const;
    void setStairsValues(float stairsMinValue, float stairsMaxValue, float stairsGroundAdherence);
    void destroyCharacterAtOnce();
    bool canUseInput() const;
    bool isPlayerAiming() const;
    void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state);
    void setExtraCharacterVelocity(Vector3 newValue);
    bool checkIfPlayerDeadFromHealthComponent() const;
    // Takes the move info by non-const reference, so the callee may write into it and the caller
    // cannot pass a temporary.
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
    // Does nothing here, so the plain motor ignores custom axis values; they matter when a derived
    // class overrides the hook. The override needs the same Vector2 parameter, or it becomes a new
    // method that calls through this class never reach.
    virtual void setCustomAxisValues(Vector2 newValue) {}
    virtual void setAIMainAxisValues();
    virtual void setMainAIRawAxisValues();
    virtual void updateOverrideInputValues(Vector2 inputValues, bool state);
    virtual void setNewMainCameraTransform(Transform* newTransform);
    virtual void setNewPlayerCameraTransform(Transform* newTransform);

    // ---- Motor loop ----
    float getCurrentDeltaTime();
    bool isPlayerUsingInput() const;
    // The caller chooses the tolerance. The ground jump animation passes 0.2 and takes the answer
    // as the choice between the moving jump and the jump in place.
    bool isPlayerMoving(float movingTolerance) const;
    bool isPlayerMovingOn3dWorld() const;
    bool isPlayerMovingOn2_5dWorld() const;
    bool isTankModeActive() const;
    bool hasToLookInCameraDirectionOnFreeFire() const;
    bool hasToLookInCameraDirection() const;
    void setApplyRootMotionState(bool state);
    // Stores a wish apart from setApplyRootMotionState above, so passing false here is not the
    // same as switching root motion off.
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
    // Stored exactly as given, with no normalising, so a caller that means a direction should pass
    // a vector of length 1. getCurrentNormal returns the same field.
    void setCurrentNormalCharacter(Vector3 newNormal) { currentNormal = newNormal; }
    void setTurnAmountClampValue(float newValue) { turnAmountClampValue = newValue; }
    void updateAnimatorExternally();
    void setFullBodyAwarenessActiveState(bool state);
    // Clears currentStrafeModeExternallyActive for both values of the argument, so strafe state
    // left from before the change does not carry over into the new setting.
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

    // ---- Turning and facing ----
    void getMoveInput();
    void lookCameraDirection();
    void lookCameraDirectionWhileFloating();
    void addExtraRotation();
    void updatecheckQuickMovementTurn180DegreesOnRun(Vector3 localMove);

    // ---- View, strafe and aim states (playerControllerView.cpp) ----
    void setFirstPersonViewActiveState(bool state);
    bool isPlayerOnFirstPerson() const { return firstPersonActive; }
    // Concerns the value kept for the start. The state in force now is fullBodyAwarenessActive,
    // which this does not change.
    void setFullBodyAwarenessActiveStateAtStart(bool state) {
        fullBodyAwarenessActiveAtStart = state;
    }
    // Writes the live flag and nothing else. The flag is also read directly: while it is true, the
    // double jump animation is refused.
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
    // Three separate wishes about facing the camera follow here, and setting one leaves the other
    // two as they were.
    void setLookAlwaysInCameraDirectionState(bool state) { lookAlwaysInCameraDirection = state; }
    void setLookOnlyIfMovingState(bool state) { lookOnlyIfMoving = state; }
    void setLookInCameraDirectionIfLookingAtTargetState(bool state) {
        lookInCameraDirectionIfLookingAtTarget = state;
    }
    bool isLookAlwaysInCameraDirectionActive() const { return lookAlwaysInCameraDirection; }
    void setOriginalLookAlwaysInCameraDirectionState();
    void setOriginalLookOnlyIfMovingState();
    // The present wish to face the camera, held apart from lookAlwaysInCameraDirection, so
    // clearing this one does not cancel the permanent one.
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
    // The forward and the right direction have a flag each, and neither setter clears the other. A
    // caller that wants to change from one to the other has to make both calls.
    void setUseForwardDirectionForCameraDirectionState(bool state) {
        useForwardDirectionForCameraDirection = state;
    }
    void setUseRightDirectionForCameraDirectionState(bool state) {
        useRightDirectionForCameraDirection = state;
    }
    // Amount and switch travel together. Passing false still stores the new amount, so a later
    // reader of overrideTurnAmount has to look at overrideTurnAmountActive first.
    void setOverrideTurnAmount(float newTurnAmount, bool newOverrideTurnAmountActiveState) {
        overrideTurnAmount = newTurnAmount;
        overrideTurnAmountActive = newOverrideTurnAmountActiveState;
    }
    void setAddExtraRotationPausedState(bool state) { addExtraRotationPaused = state; }
    // Stores the speed with no limit and no copy of the old one, so a caller that changes it for a
    // while has to remember the earlier value itself.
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
    // The turn runs as a task over time and holds the character's movement, so a caller that no
    // longer wants it needs this method instead of waiting.
    void stopRotateCharacterTowardDirectionCoroutine();
    // Takes the target as a Ref by value where the starting method takes a plain pointer, so the
    // task holds its own parameter and does not depend on a variable of the caller.
    engine::Task rotateCharacterTowardDirectionTask(Ref<Transform> directionTransform,
                                                    float minRotationAngle, float minRotationAmount,
                                                    float maxRotationAmount);

    // ---- Velocity ----
    void onGroundVelocity();
    void onAirVelocity();
    void applyFallSpeedLimit();
    void physicsOnlyMovement();
    float crouchSlideSpeed();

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
    // Stored state that isTerrainDetected gives back; no ground test is run by the call.
    void setTerrainDetectedState(bool state) { terrainDetected = state; }
    bool isTerrainDetected() const { return terrainDetected; }

    // ---- Wall running (forwarded to the wall-running behaviour) ----
    void updateWallRunningState();
    void checkIfActivateWallRunningState();
    void setWallRunningActiveState(bool state);
    void applyFallDamage(float amount);

    // ---- Animator parameters ----
    void initilizeAnimatorIDValues();
    void updateAnimator();
    void updateAnimatorSpeed();
    void setTimeOnAirAnimatorIDValue();
    // This setter and the ID setters after it change the motor's fields and do not touch the
    // animator. To have a value there at once, follow up with the matching update method below,
    // for example setCurrentStrafeIDValue and then updateStrafeIDOnAnimator.
    void setPlayerStatusIDValue(int newValue) { playerStatusID = newValue; }
    int getPlayerStatusID() const { return playerStatusID; }
    // The field is a float, so the whole number is converted: 2 is stored as 2.0. The float
    // variant below can also store values in between, such as 1.5.
    void setCurrentIdleIDValue(int newValue) { currentIdleID = static_cast<float>(newValue); }
    void setCurrentIdleIDValueFloat(float newValue) { currentIdleID = newValue; }
    float getCurrentIdleID() const { return currentIdleID; }
    void setCurrentStrafeIDValue(int newValue) { currentStrafeID = newValue; }
    void setCurrentCrouchIDValue(int newValue) { currentCrouchID = newValue; }
    void setCurrentAirIDValue(int newValue) { currentAirID = newValue; }
    // Takes an int, so a fraction passed by a caller is cut off on the way in: 1.8 arrives as 1.
    void setCurrentAirSpeedValue(int newValue) { currentAirSpeed = newValue; }
    void setCurrentShieldActiveValue(int newValue) { currentShieldActive = newValue; }
    void setCurrentWeaponID(int newValue) { currentWeaponID = newValue; }
    int getCurrentStrafeIDValue() const { return currentStrafeID; }
    int getCurrentCrouchIDValue() const { return currentCrouchID; }
    int getCurrentAirID() const { return currentAirID; }
    // Returns to the regular airborne ID from the motor's own field, so a caller that changed the
    // ID need not know its number.
    void setOriginalAirIDValue() { currentAirID = regularAirboneID; }
    void setUsingNewWeaponID(bool state) { usingNewWeaponID = state; }
    // Undamped writes for components that want an ID on the animator at once.
    void updatePlayerStatusIDOnAnimator();
    void updateIdleIDOnAnimator();
    void updateStrafeIDOnAnimator();
    void updateAirIDOnAnimator();
    // A second name for updateAirIDOnAnimator with the same effect, so calling both writes the
    // value twice.
    void updateAirIDAnimatorID() { updateAirIDOnAnimator(); }
    void updateWeaponID();
    // The overload for a trigger ID that has already been worked out; the other one takes the name
    // as text. doubleJumpAnimationTrigger uses the name.
    void setAnimatorTrigger(int triggerID);
    void resetAnimatorTrigger(int triggerID);
    void overrideOnGroundAnimatorValue(float newOverrideOnGroundDuration);
    // Lowers the flag at once and leaves the other override fields as they are, so the values they
    // hold must not be read as active afterwards.
    void disableOverrideOnGroundAnimatorValue() { overrideOnGroundAnimatorValueActive = false; }
    // This flag and the WithTime one below are stored separately, so set the one that belongs to
    // the kind of override in use.
    void setPlayerOnGroundAnimatorStateOnOverrideOnGround(bool state) {
        playerOnGroundAnimatorStateOnOverrideOnGround = state;
    }
    void setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(bool state) {
        playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = state;
    }
    // Replaces the remembered last value. Code that writes a flag on change compares with such a
    // memory, so a wrong value here can hold back a write or cause one more.
    void setPreviousValueOnGroundAnimatorStateValue(bool state) {
        previousValueOnGroundAnimatorState = state;
    }

    // ---- Jump and air dash ----
    void inputJump();
    // An ordinary jump: false tells setJumpActive that this is not the on-air variant.
    void activateJump() { setJumpActive(false); }
    void setJumpActive(bool activateJumpOnAir);
    void inputReleaseJumpButton();
    void releaseJumpButton();
    void removeJumpInputState();
    void activateJumpInput();
    void startDelayedJump();
    engine::Task activateJumpInputCoroutine();
    // Sets the count of jumps, not the limit; the limit is maxNumberJumpsInAir, two setters
    // further down. The value is not checked against it.
    void setJumpsAmountValue(int newValue) { jumpsAmount = newValue; }
    // Regular jump, double jump and the general canJumpActive switch are separate fields, so
    // turning one on does not lift a block held by another.
    void enableOrDisableJump(bool state) { enabledRegularJump = state; }
    void enableOrDisableDoubleJump(bool state) { enabledDoubleJump = state; }
    // The cast drops the fraction and does not round: 2.9 becomes 2 and 0.5 becomes 0. Negative
    // amounts are not caught here.
    void setMaxNumberJumpsInAir(float amount) { maxNumberJumpsInAir = static_cast<int>(amount); }
    void setcanJumpActiveState(bool state) { canJumpActive = state; }
    // Concerns the jump input. It leaves canJumpActive and the regular jump switch alone, so
    // lifting the pause brings back whatever those two allowed.
    void setJumpInputPausedState(bool state) { jumpInputPaused = state; }
    void setHoldJumpSlowDownFallEnabledState(bool state) { holdJumpSlowDownFallEnabled = state; }
    void setIgnoreUseDelayOnGroundJumpActiveState(bool state) {
        ignoreUseDelayOnGroundJumpActive = state;
    }
    // doubleJumpAnimationTrigger calls this from its start with its own flag and delay, false and
    // 0.3 by default, so a value set here earlier is replaced when that component starts.
    void enableOrDisableUseDelayOnGroundJumpState(bool state, float delayAmount);
    void setOriginalJumpPower();
    void setPlayerControllerMovementValues(float moveSpeedMultiplierValue,
                                           float animSpeedMultiplierValue, float jumpPowerValue,
                                           float airSpeedValue, float airControlValue);
    void resetPlayerControllerMovementValues();
    void useJumpPlatformWithKeyButton(bool state, float newJumpPower);
    // Speed and control in the air are changed one by one and restored one by one below. Restoring
    // the speed does not restore the control.
    void setAirSpeedValue(float newValue) { airSpeed = newValue; }
    void setAirControlValue(float newValue) { airControl = newValue; }
    void setOriginalAirSpeed() { airSpeed = originalAirSpeed; }
    void setOriginalAirControl() { airControl = originalAirControl; }
    void useJumpPlatform(Vector3 direction, engine::ForceMode forceMode);
    void ejectPlayerFromVehicle(float force);
    void inputStartSlowDownFall();
    void inputStopSlowDownFall();
    // An outside request for the slow fall, kept apart from the input pair above, so ending one
    // does not by itself withdraw the other.
    void setSlowFallExternallyActiveState(bool state) { slowFallExternallyActive = state; }
    bool isSlowFallExternallyActive() const { return slowFallExternallyActive; }
    // A stored moment, as are the two below, not the time passed since: a caller that wants to
    // know how long ago it was has to subtract it from the current time.
    float getLastJumpTime() const { return lastJumpTime; }
    float getLastDoubleJumpTime() const { return lastDoubleJumpTime; }
    float getLastTimeFalling() const { return lastTimeFalling; }
    // While this is true the ground jump animation is not played, so a jump started from outside
    // does not get the in-place or moving trigger.
    bool isLastJumpActivatedExternally() const { return lastJumpActivatedExternally; }
    void inputAirDash();
    void doAirDash();
    void setAirDashEnabledState(bool state) { airDashEnabled = state; }

    // ---- State interface ----
    void changeScriptState(bool state);
    // The double jump animation reads the canMove field directly, so a character that may not move
    // plays none.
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
    // Pauses until somebody passes false. The WithDuration variant below also takes a time, so use
    // this one when the end is not known in advance.
    void setMoveInputPausedState(bool state) { moveIputPaused = state; }
    void setMoveInputPausedWithDuration(bool state, float newDuration);
    bool canPlayerMove() const { return canMove; }
    void setUsingDeviceState(bool state);
    void setGamePausedState(bool state);
    void setPlayerMenuActiveState(bool state);
    void setDamageReactionPausedState(bool state);
    // Feeds playerIsBusy: an open submenu makes the character busy, except during a turn-based
    // combat action.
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
    // Compares with exactly 0 and so has no dead zone: a raw value of 0.01 already counts as
    // input. Use isPlayerMovingHorizontal when small values should be ignored.
    bool isPlayerUsingHorizontalInput() const { return rawAxisValues.x != 0; }
    bool isPlayerUsingVerticalInput() const { return rawAxisValues.y != 0; }
    bool isPlayerMovingHorizontal(float movingTolerance) const;
    bool isPlayerMovingVertical(float movingTolerance) const;
    void setPlayerDeadState(bool state);
    bool isPlayerDead() const { return isDead; }
    // Two pauses for fall damage, one on the check and one on the health side. They are separate
    // fields, so lifting one leaves the other in force.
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
    void addExternalForce(Vector3 forceDireciton);
    void externalForce(Vector3 direction);
    void setExternalForceOnAir(Vector3 direction, float externalForceOnAirControl);
    // Drops the flag alone. The direction and control given to setExternalForceOnAir are not
    // reset, and a new call there supplies both again.
    void disableExternalForceOnAirActive() { externalForceOnAirActive = false; }
    void setRigidbodyVelocityToZero();
    void setPlayerVelocityToZero();
    // Changes the motor's own record of the velocity; the rigid body is not written by this call.
    void setCurrentVelocityValue(Vector3 newValue) { currentVelocity = newValue; }
    void setVelocityChangeValue(Vector3 newValue) { velocityChange = newValue; }
    // The bool overload marks the character as inside a vehicle and leaves
    // externalForceInsideVehicle as it was, so the last force stays stored after the flag is
    // cleared.
    void setMovingInsideVehicleState(bool state) { movingInsideVehicle = state; }
    // The Vector3 overload stores the vehicle's force without raising the flag, so a caller that
    // enters a vehicle needs both overloads. The argument's type alone decides which one runs.
    void setMovingInsideVehicleState(Vector3 externalForceInsideVehicleValue) {
        externalForceInsideVehicle = externalForceInsideVehicleValue;
    }
    bool isMovingInsideVehicle() const { return movingInsideVehicle; }
    float getVerticalSpeed() const;
    float getCurrentScaleTime() const;
    void setGravityMultiplierValue(bool setOriginal, float newValue);
    // Writes the value directly, with no choice of the original, unlike the two-argument setter
    // above.
    void setGravityMultiplierValueFromExternalFunction(float newValue) {
        gravityMultiplier = newValue;
    }
    float getGravityMultiplier() const { return gravityMultiplier; }
    float getGravityForce() const { return gravityForce; }
    // With setOriginal true the second argument is ignored, so (true, 5) restores the original
    // force and (false, 5) stores 5. The switch comes first here but last in the no-animator speed
    // setters, and bool and float convert into each other silently, so swapped arguments still
    // compile.
    void setGravityForceValue(bool setOriginal, float newValue) {
        gravityForce = setOriginal ? originalGravityForce : newValue;
    }
    // Same result as setGravityForceValue with true, without the need for a dummy number.
    void setOriginalGravityForceValue() { gravityForce = originalGravityForce; }
    bool isGravityForcePaused() const { return gravityForcePaused; }
    // A flag about the gravity power, separate from choosing a direction and from the pause of all
    // downward forces; none of the three setters changes another's field.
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
    // The up direction the motor works with at present, as last stored; the setter does not
    // normalise it, so its length is whatever the writer gave.
    Vector3 getCurrentNormal() const { return currentNormal; }
    void setOnGroundState(bool state);
    // Overwrites the ground flag with no landing or take-off handling. It is not the same as
    // setOnGroundState above, so choose by whether just the flag should change.
    void setPlayerOnGroundState(bool state) { playerOnGround = state; }
    bool isPlayerOnGround() const { return playerOnGround; }
    // Easily mixed up with the next setter: this one writes checkOnGroungPaused, the next
    // checkOnGroundStatePaused. They are two fields, and the pause set through one has to be
    // lifted through the same one.
    void setCheckOnGroungPausedState(bool state) { checkOnGroungPaused = state; }
    void setcheckOnGroundStatePausedState(bool state) { checkOnGroundStatePaused = state; }
    Transform* getCurrentSurfaceBelowPlayer() const { return currentSurfaceBelowPlayer.get(); }
    float getCurrentSurfaceHitAngle() const { return hitAngle; }
    void setPhysicMaterialAssigmentPausedState(bool state) {
        physicMaterialAssigmentPaused = state;
    }
    void setCharacterRotatingToSurfaceState(bool state) { characterRotatingToSurface = state; }
    bool isPlayerRotatingToSurface() const { return characterRotatingToSurface; }
    // Stored separately from the airControl factor, so the factor keeps its value and applies
    // again once the flag is cleared.
    void setIgnoreInputOnAirControlActiveState(bool state) {
        ignoreInputOnAirControlActive = state;
    }
    void setZeroGravityModeOnState(bool state);
    void setfreeFloatingModeOnState(bool state);
    bool isPlayerOnZeroGravityMode() const { return zeroGravityModeOn; }
    bool isPlayerOnFreeFloatingMode() const { return freeFloatingModeOn; }
    // True when either mode is on. Use it where the two need the same treatment, and the single
    // getters above where they differ.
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
    // The flag is stored apart from the behaviour itself, so a true answer does not prove that
    // getCurrentExternalControllerBehavior gives a pointer. Test that one as well.
    bool isExternalControllBehaviorActive() const { return externalControllBehaviorActive; }
    // Returns a reference to the stored name, which later changes show through; copy the text to
    // keep it.
    const std::string& getCurrentExternalControllerBehaviorName() const {
        return currentExternalControllerBehaviorName;
    }
    void setUseExternalControllerBehaviorPausedState(bool state) {
        useExternalControllerBehaviorPaused = state;
    }
    bool isUseExternalControllerBehaviorPaused() const {
        return useExternalControllerBehaviorPaused;
    }
    // Marks the behaviour as one for the air and changes neither the current behaviour nor its
    // active flag.
    void setExternalControlBehaviorForAirTypeActiveState(bool state) {
        externalControlBehaviorForAirTypeActive = state;
    }
    bool isExternalControlBehaviorForAirTypeActive() const {
        return externalControlBehaviorForAirTypeActive;
    }
    void setAvoidListOfExternalControllerStatesActiveState(
        bool state, const std::vector<std::string>& newList) {
        // The list is replaced in both cases, so passing false with an empty list also forgets the
        // old names. To switch avoidance off and keep the names, pass the present list again.
        avoidListOfExternalControllerStatesActive = state;
        externalControllerToAvoidList = newList;
    }
    bool isAvoidListOfExternalControllerStatesActive() const {
        return avoidListOfExternalControllerStatesActive;
    }
    // A reference, not a copy: the names seen through it change when the list is set again, and
    // iterators taken from it can become invalid then.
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
    // Static, so a state can be turned into its text without a controller at hand.
    static const char* footStepStateName(footStepState state);
    static const char* headbobStateName(headbobState state);
    bool isActionActive() const { return actionActive; }
    float getLastTimeActionActive() const { return lastTimeActionActive; }
    // This flag and the disable flag below can both be set, since neither setter clears the other.
    // A caller that changes its mind should clear the first one itself.
    void setEnableChangeScriptStateAfterFinishActionState(bool state) {
        enableChangeScriptStateAfterFinishActionState = state;
    }
    void setDisableChangeScriptStateAfterFinishActionState(bool state) {
        disableChangeScriptStateAfterFinishActionState = state;
    }
    // Describes the action's kind and does not start or end one: actionActive is not written here.
    void setActionActiveWithMovementState(bool state) { actionActiveWithMovement = state; }
    void setActionCanHappenOnAirState(bool state) { actionCanHappenOnAir = state; }
    void setAllowDownVelocityDuringActionState(bool state) {
        allowDownVelocityDuringAction = state;
    }
    void setPauseResetAnimatorStateFOrGroundAnimatorState(bool state) {
        pauseResetAnimatorStateFOrGroundAnimator = state;
    }
    // Sets the two input values to 0 at once, while smoothResetPlayerControllerInput fades them.
    // axisValues and rawAxisValues are not cleared, so the tests built on the raw values can still
    // report input right after this.
    void resetPlayerControllerInput() { horizontalInput = verticalInput = 0; }
    void resetOtherInputFields();
    void setPlayerActionsInputEnabledState(bool state) { playerActionsInputEnabled = state; }
    // Shorthand for the setter above with true, and the next one with false, for callers that
    // cannot pass an argument.
    void enablePlayerActionsInput() { playerActionsInputEnabled = true; }
    void disablePlayerActionsInput() { playerActionsInputEnabled = false; }
    void setCanRagdollMoveState(bool state) { canRagdollMove = state; }
    bool canPlayerRagdollMove() const { return canRagdollMove; }
    void setRagdollCurrentlyActiveState(bool state);
    bool isRagdollCurrentlyActive() const { return ragdollCurrentlyActive; }
    void overrideCharacterControlState(bool state);
    void startOverride() { overrideCharacterControlState(true); }
    // Ends the override by handing the character to computer control, whatever usedByAI was
    // before. Called on a character that a player controls, it would turn that one into a
    // computer-run character. Both fields are written directly, without a call to
    // setUsedByAIState.
    void stopOverride() {
        characterControlOverrideActive = false;
        usedByAI = true;
    }
    bool isCharacterControlOverrideActive() const { return characterControlOverrideActive; }
    int getPlayerID() const { return playerID; }
    // No check for duplicates: two characters can be given the same ID, so keeping IDs distinct is
    // up to the caller.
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
    // Being in close combat and having an attack in process are separate flags, as are melee
    // weapons in use and a melee attack in process. Ending the mode does not end the attack flag.
    void setUsingCloseCombatActiveState(bool state) { usingCloseCombatActive = state; }
    bool isUsingCloseCombatActive() const { return usingCloseCombatActive; }
    void setCloseCombatAttackInProcessState(bool state) { closeCombatAttackInProcess = state; }
    bool iscloseCombatAttackInProcess() const { return closeCombatAttackInProcess; }
    void setMeleeAttackInProcessState(bool state) { meleeAttackInProcess = state; }
    bool isMeleeAttackInProcess() const { return meleeAttackInProcess; }
    // Stored for a jump leg chosen from outside; the animator is not written by the call.
    void setJumpLegExternallyActiveState(bool state) { jumpLegExternallyActiveState = state; }
    void setIgnoreExternalActionsActiveState(bool state) {
        ignoreExternalActionsActiveState = state;
    }
    bool isIgnoreExternalActionsActiveState() const { return ignoreExternalActionsActiveState; }
    void setUsingAbilityActiveState(bool state) { usingAbilityActive = state; }
    bool isUsingAbilityActive() const { return usingAbilityActive; }
    // Sphere mode only for characters that may use it.
    void enableOrDisableSphereMode(bool state) {
        // The permission is tested for both directions, so without canUseSphereMode a request to
        // switch off is ignored just like one to switch on.
        if (canUseSphereMode) sphereModeActive = state;
    }
    bool isSphereModeActive() const { return sphereModeActive; }
    // While this is true, open menus and submenus no longer make the character busy in
    // playerIsBusy; using a device still does.
    void setTurnBasedCombatActionActiveState(bool state) { turnBasedCombatActionActive = state; }
    bool isTurnBasedCombatActionActive() const { return turnBasedCombatActionActive; }

    // ---- Vehicles, visibility to computer-run characters ----
    void setDrivingState(bool state, SceneObject* vehicle = nullptr,
                         const std::string& vehicleName = "",
                         Transform* vehicleCameraControllerTransform = nullptr);
    // Null when no vehicle is held, so test it. isPlayerDriving reads a flag of its own and not
    // this reference.
    SceneObject* getCurrentVehicle() const { return currentVehicle.get(); }
    // Returns a reference into the controller, so the text changes with the next vehicle; copy it
    // to keep the old name.
    const std::string& getCurrentVehicleName() const { return currentVehicleName; }
    Transform* getCurrentVehicleCameraControllerTransform() const {
        return currentVehicleCameraControllerTransform.get();
    }
    float getLastTimeDriving() const { return lastTimeDriving; }
    void setTemporalVehicle(SceneObject* vehicle);
    // Separate from getCurrentVehicle: a temporary vehicle does not show up there.
    SceneObject* getTemporalVehicle() const { return currentTemporaVehicle.get(); }
    bool isPlayerDriving() const { return driving; }
    // Does not raise the driving flag, so code that wants either kind of driving has to ask both
    // getters.
    void setDrivingRemotelyState(bool state) { drivingRemotely = state; }
    bool isDrivingRemotely() const { return drivingRemotely; }
    void setOverridingElementState(bool state) { overridingElement = state; }
    bool isOverridingElement() const { return overridingElement; }
    void setUsingGeneralDriveRiderSystem(bool state) { usingGeneralDriveRiderSystem = state; }
    bool isUsingGeneralDriveRiderSystem() const { return usingGeneralDriveRiderSystem; }
    // Getting on and getting off have a flag each, and neither setter clears the other. Both are
    // separate from driving itself.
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
    // This and the two restores below copy the value kept in the matching original field, so a
    // caller can lift its own ban without knowing what the character was allowed before. If the
    // original was false, a restore does not grant the permission.
    void setOriginalCanCharacterGetOnVehiclesState() {
        canGetOnVehicles = originalCanCharacterGetOnVehiclesState;
    }
    void setOriginalCanDriveState() { canDrive = originalCanDrive; }
    void setOriginalCanMoveWhileAimLockedCameraValue() {
        canMoveWhileAimLockedCamera = originalCanMoveWhileAimLockedCamera;
    }
    void setVisibleToAIState(bool state) { visibleToAI = state; }
    // The raw flag, without stealth. With visibleToAI true and stealthModeActive true this answers
    // true while isCharacterVisibleToAI below answers false, so code for computer-run characters
    // that should respect stealth needs the other one.
    bool isCharacterInVisibleState() const { return visibleToAI; }
    // Leaves visibleToAI unchanged, so leaving stealth brings back the visibility that was set
    // before, including a false one.
    void setStealthModeActiveState(bool state) { stealthModeActive = state; }
    bool isCharacterInStealthMode() const { return stealthModeActive; }
    // Stealth hides the character even while it counts as visible.
    bool isCharacterVisibleToAI() const { return visibleToAI && !stealthModeActive; }

    // ---- Parts of the physics step and write helpers ----
    // The physics step's parts, in their order.
    void readMovementAxes();
    // Has to follow readMovementAxes, since the move is made from the axes of the same step.
    void buildMoveVector();
    void buildAIMoveVector();
    // A damped float write through the animator.
    void writeFloat(int id, float value, float damp);
    // An undamped float write made only when the value differs from the cached one.
    void writeFloatOnChange(int id, float value, float& cache);

  private:
    // ---- Steps of the ground test (playerControllerGround.cpp) ----
    // The working values of one test, handed from step to step.
    struct groundProbe;
    // Forgets the surface below (a paused test, or no ground hit).
    void forgetSurfaceBelow();
    // The pauses and the modes that hold the character off the ground: no test runs.
    bool groundTestSkippedByPauseOrMode();
    // Rising faster than half the jump power (or half of gravity): no test runs.
    bool risingTooFastForGround(const Rigidbody& body, Vector3 up) const;
    // The extra downward push during a jump.
    void pushDownWhileJumping(Rigidbody& body);
    // The main ray, then the fallbacks of sphere detection.
    bool findGroundHit(const Rigidbody& body, bool wasOnGround, const groundProbe& probe,
                       engine::RaycastHit& groundHit);
    // The ground state, the surface below and the ground point from a ground hit.
    void takeGroundHit(const engine::RaycastHit& groundHit, bool wasOnGround, groundProbe& probe);
    // Ground steeper than the walk limit is not ground.
    bool walkSurfaceTooSteep(const groundProbe& probe) const;
    // Adherence on the ground: slopes, stairs and flat ground, the input correction and the pull.
    void adhereToGroundAhead(Rigidbody& body, groundProbe& probe);
    // The probe is passed by non-const reference: a step may leave results in it for the steps
    // after it, so the order of these calls matters. The struct is only named in this header, and
    // its fields can change without touching it.
    void probeSlopeAhead(groundProbe& probe);
    void probeStairInclination(groundProbe& probe);
    void climbStairStep(groundProbe& probe);
    // Gets the probe as const, so it cannot hand results on through it; whatever it finds has to
    // go into the controller's own fields.
    void findStairAdherenceSystemAhead(const groundProbe& probe);
    void correctAdherenceForInput(const groundProbe& probe);
    // Holds the body in place or lets it follow the slope, from a short sphere cast under it.
    void releaseCheckOnSlope(const groundProbe& probe, bool withInput);

    // ---- Steps of the per-step animator write (playerControllerAnimator.cpp) ----
    // A flag written only when it changes (or with force, on the first write).
    void writeBoolOnChange(int id, bool value, bool& cache, bool force);
    void applyRootMotionSwitch();
    // A custom body takes the amounts and writes its own parameters: true when one did.
    bool handAmountsToCustomBody();
    // The time and the 2.5D lock come in as arguments, so the writers of one step can work with
    // the same values instead of each asking again.
    void writeForwardValue(float now, bool locked2_5d);
    void writeTurnValue(float now);
    // On the first write no earlier value has been sent, so firstWrite has to force what a
    // comparison with the cached value might otherwise skip.
    void writeIdleOnStrafe(float now, bool firstWrite);
    void writeOnGroundValue(Animator& a, float now);
    // Crouch, strafe, moving, input and locked-camera flags; true in scroll mode.
    bool writeMovementFlags(Animator& a, bool locked2_5d, bool firstWrite);
    // Takes the scroll mode that writeMovementFlags reports, so the flags have to be written
    // first.
    void writeMovementAndModeIDs(bool scrollMode);
    // Horizontal and Vertical, and their strafe pair.
    void writeMoveBlendValues(bool locked2_5d);
    // Takes the animator as a reference, which cannot be null, so the caller has to test the
    // pointer before it calls this or the other writers with such a parameter.
    void writeJumpValue(Animator& a);
    void writeJumpLegValue(Animator& a);
    void writeAimingModeValue(bool firstWrite);
    void writeIDValues();
    void writeUseStrafeLandingValue(Animator& a);
};
