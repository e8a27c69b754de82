// The runner of animated actions on a character, registered as the character's
// `mainPlayerActionSystem`. It receives action definitions, decides whether and when the current
// one may start, keeps one refused action waiting and a queue of stored ones, plays the current
// entry (facing turn, placing, animation, root motion, end by time, chaining), moves the character
// for it, fires its timed events, pauses the character's systems for it and restores them, and
// plays custom actions by name. The work is split by concern over several sources:
// playerActionSystem.cpp (receiving, starting, stopping, the physics step),
// playerActionSystemPlayback.cpp, playerActionSystemMovement.cpp, playerActionSystemEvents.cpp,
// playerActionSystemPause.cpp, playerActionSystemResume.cpp and playerActionSystemCustom.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
struct MatchTargetWeightMask;
enum class AvatarTarget;
}  // namespace engine

class actionSystem;
class playerController;
class playerCamera;
class headBob;
class headTrack;
class IKFootSystem;
class handsOnSurfaceIKSystem;
class playerInputManager;
class remoteEventSystem;
class menuPause;
class playerWeaponsManager;
class otherPowers;
class usingDevicesSystem;
class playerNavMeshSystem;
class AINavMesh;
class findObjectivesSystem;
class health;
class sharedActionSystem;
class sharedActionButtonActivator;
class sharedActionSystemRemoteActivator;

class playerActionSystem : public engine::Behaviour {
  public:
    // One input group of the character's router switched off while an action runs.
    struct inputToPauseOnActionIfo {
        std::string inputName;
        // The group's state noted when it was switched off, or read by `updateCurrentInputList`.
        bool previousActiveState = false;
    };

    // A named state that action entries signal at their start and end.
    struct actionStateInfo {
        std::string Name;
        // Scene data; the runner neither reads nor writes it.
        bool stateActive = false;
        Event<> eventToActivateState;
        Event<> eventToDeactivateState;
    };

    // Per-ID variants of a custom action, chosen by `currentCustomActionCategoryID`.
    struct customActionCategoryIDInfo {
        int categoryID = 0;
        Ref<actionSystem> mainActionSystem;
        std::vector<Ref<actionSystem>> randomActionSystemList;
    };

    // One custom action: a definition played by name, with its variants and rules.
    struct customActionStateInfo {
        std::string Name;
        std::string categoryName;
        bool stateEnabled = true;
        Ref<actionSystem> mainActionSystem;
        bool useRandomActionSystemList = false;
        std::vector<Ref<actionSystem>> randomActionSystemList;
        bool followActionsOrder = false;
        int currentActionIndex = 0;
        bool useActionOnAir = false;
        Ref<actionSystem> mainActionSystemOnAir;
        bool useActionOnCrouch = false;
        Ref<actionSystem> mainActionSystemOnCrouch;
        bool canInterruptOtherActionActive = false;
        std::vector<std::string> actionListToInterrupt;
        bool useCategoryToCheckInterrupt = false;
        std::vector<std::string> actionCategoryListToInterrupt;
        Event<> eventOnInterrupOtherActionActive;
        bool canForceInterruptOtherActionActive = false;
        bool useEventOnInterruptedAction = false;
        Event<> eventOnInterruptedAction;
        bool useProbabilityToActivateAction = false;
        float probablityToActivateAction = 0;
        bool checkLockedCameraState = false;
        bool lockedCameraState = false;
        bool checkAimingState = false;
        bool aimingState = false;
        bool useCustomActionCategoryIDInfoList = false;
        bool canBeUsedOnAnyCustomActionCategoryID = false;
        std::vector<customActionCategoryIDInfo> customActionCategoryIDInfoList;
    };

    struct customActionStateCategoryInfo {
        std::string Name;
        std::vector<customActionStateInfo> actionStateInfoList;
    };

    // One entry of the name index of the custom action table.
    struct customActionStateInfoDictionary {
        std::string Name;
        int categoryIndex = 0;
        int actionIndex = 0;
    };

    // ---- settings ----
    std::string actionActiveAnimatorName = "Action Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string actionActiveUpperBodyAnimatorName = "Action Active Upper Body";
    std::string horizontalAnimatorName = "Horizontal Action";
    std::string verticalAnimatorName = "Vertical Action";
    std::string rawHorizontalAnimatorName = "Raw Horizontal Action";
    std::string rawVerticalAnimatorName = "Raw Vertical Action";
    std::string lastHorizontalDirectionAnimatorName = "Last Horizontal Direction";
    std::string lastVerticalDirectionAnimatorName = "Last Vertical Direction";
    std::string disableHasExitTimeAnimatorName = "Disable Has Exit Time State";
    // Damping time, seconds, of the two action blend floats.
    float inputLerpSpeed = 0.1f;
    int actionsLayerIndex = 0;
    bool customActionStatesEnabled = true;
    bool changeCameraViewToThirdPersonOnActionOnAnyAction = false;
    std::vector<actionStateInfo> actionStateInfoList;
    // While not 0 the action blend parameters are not written.
    int currentCustomActionCategoryID = 0;
    std::string explanation = "Custom actions are played by name; categories group them.";
    std::vector<customActionStateCategoryInfo> customActionStateCategoryInfoList;
    bool pauseInputListDuringActionActiveAlways = true;
    std::vector<inputToPauseOnActionIfo> inputToPauseOnActionIfoList;
    // An action started on the first physics step.
    bool setInitialActionSystem = false;
    Ref<actionSystem> initialActionSystemToSet;
    bool useInitialCustomActionName = false;
    std::string initialCustomActionName;
    // Stop an action whose character is not restored in time.
    bool checkIfActionTakesLongerDurationToResume = false;
    float maxWaitToResumeIfAnimationTakesLongerDuration = 0.8f;
    Event<> eventOnStartAction;
    Event<> eventOnEndAction;
    bool useEventOnActionDetected = false;
    Event<> eventOnActionDetected;
    Event<> eventBeforeStartAction;
    Event<> eventAfterEndAction;
    bool showDebugPrint = false;
    bool showDebugPrintCustomActionActivated = false;

    // ---- state of the current action ----
    bool actionFound = false;
    bool actionActive = false;
    bool playingAnimation = false;
    int currentActionInfoIndex = 0;
    bool waitingForNextPlayerInput = false;
    bool actionMovementInputActive = false;
    float horizontalInput = 0;
    float verticalInput = 0;
    int rawHorizontalInput = 0;
    int rawVerticalInput = 0;
    Vector2 axisValues;
    Vector2 rawAxisValues;
    bool currentAnimationChecked = false;
    bool startAction = false;
    bool carryingWeaponsPreviously = false;
    bool usingPowersPreviosly = false;
    bool aimingWeaponsPrevously = false;
    bool checkConditionsActive = false;
    std::string currentCustomActionName;
    bool customActionActive = false;
    bool actionFoundWaitingToPlayerResume = false;
    Vector3 currentWalkDirection;
    bool walkingToDirectionActive = false;
    std::string currentActionName;
    bool ignoreInputChangeActive = false;
    float currentActionDuration = 0;
    bool rotatingTowardFacingDirection = false;
    bool movingPlayerToPositionTargetActive = false;
    bool usePositionToAdjustPlayerActive = false;
    bool waitToPlayAnimationAfterAdjustPositionActive = false;
    Ref<Transform> currentActionSystemTransform;
    Ref<SceneObject> currentActionSystemObject;
    Ref<actionSystem> actionFoundWaitingResume;
    std::vector<Ref<actionSystem>> actionSystemListStoredToPlay;
    std::vector<customActionStateInfoDictionary> customActionStateInfoDictionaryList;
    bool showGizmo = false;

    // ---- references to the character's own components (scene data) ----
    Ref<Transform> playerTransform;
    Ref<Animator> mainAnimator;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Collider> mainCollider;
    Ref<Rigidbody> mainRigidbody;
    Ref<headBob> mainHeadbob;
    Ref<headTrack> mainHeadTrack;
    // The limb IK paused during actions; when not set, found on the character.
    Ref<IKFootSystem> mainIKFootSystem;
    Ref<handsOnSurfaceIKSystem> mainHandsOnSurfaceIKSystem;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<menuPause> pauseManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<otherPowers> mainOtherPowers;
    Ref<usingDevicesSystem> mainUsingDevicesSystem;
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;
    Ref<AINavMesh> mainAINavmesh;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<health> mainHealth;
    Ref<sharedActionSystem> mainSharedActionSystem;
    Ref<sharedActionButtonActivator> mainSharedActionButtonActivator;
    Ref<sharedActionSystemRemoteActivator> mainSharedActionSystemRemoteActivator;

    // ---- further state ----
    int actionActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int actionActiveUpperBodyAnimatorID = 0;
    int disableHasExitTimeAnimatorID = 0;
    Ref<actionSystem> currentActionSystem;
    float lastTimeAnimationPlayed = 0;
    float currentAngleWithTarget = 0;
    float currentDistanceToTarget = 0;
    engine::TaskHandle animationCoroutine;
    engine::TaskHandle playerWalkCoroutine;
    engine::TaskHandle objectParentCoroutine;
    float lastTimePlayerOnGround = 0;
    bool playerOnGround = false;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    int rawHorizontalAnimatorID = 0;
    int rawVerticalAnimatorID = 0;
    int lastHorizontalDirectionAnimatorID = 0;
    int lastVerticalDirectionAnimatorID = 0;
    int lastHorizontalDirection = 1;
    int lastVerticalDirection = 1;
    bool hudDisabledDuringAction = false;
    bool pausePlayerActivated = false;
    bool pausePlayerInputDuringWalk = false;
    std::string previousCameraStateName;
    std::string currentActionCategoryActive;
    bool usingAINavmesh = false;
    bool strafeModeActivePreviously = false;
    bool firstPersonViewPreviouslyActive = false;
    bool fullBodyAwarenessPreviusolyActive = false;
    bool useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive = false;
    bool ignorePlayerRotationToCameraOnFBA = false;
    bool ignoreHorizontalCameraRotationOnFBA = false;
    bool ignoreVerticalCameraRotationOnFBA = false;
    bool setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = false;
    bool newHeadTrackTargetUsed = false;
    bool dropGrabbedObjectsOnActionActivatedPreviously = false;
    bool initialStateChecked = false;
    bool actionActivatedOnFirstPerson = false;
    bool eventInfoListActivatedOnFirstPerson = false;
    bool isFirstPersonActive = false;
    bool readInputValuesForActionSystemActiveState = false;
    bool playerCrouchingPreviously = false;
    engine::TaskHandle disableHasExitTimeCoroutine;
    engine::TaskHandle movePlayerCoroutine;
    bool movePlayerOnDirectionActive = false;
    bool navmeshUsedOnAction = false;
    bool navmeshPreviouslyActive = false;
    engine::TaskHandle eventInfoListCoroutine;
    engine::TaskHandle killOrEnterOnRagdollStateCoroutine;
    bool activateCustomActionsPaused = false;
    bool pauseInputListChecked = false;
    engine::TaskHandle movePlayerToTargetCoroutine;
    bool checkIfActionToStopIsCurrentlyActive = false;
    bool shootingWeaponBeforeStartingActionActive = false;
    float lastTimeWeaponsKept = 0;
    engine::TaskHandle afterResumeCoroutine;

    playerActionSystem();
    // Defined in the source file: cloning copies the whole component, and an inline copy would
    // be generated again in every file that adds one.
    playerActionSystem(const playerActionSystem&);
    const engine::MessageTable* messageTable() const override;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    // The root-motion step, forwarded by the character controller from its root-motion pass
    // while an action runs: `updateOnRootMotion`, unless the action plays in first-person view
    // (the physics step runs it then).
    void rootMotionStep();

    // ---- receiving and dropping definitions ----
    virtual void setPlayerActionActive(actionSystem* newActionSystem);
    virtual void setPlayerActionDeactivate(actionSystem* newActionSystem);
    void setPlayerActionDeactivate();
    void setActionFoundState(bool state) { actionFound = state; }
    void removeActionFoundWaitingToPlayerResume();
    void clearActionSystemListStoredToPlay() { actionSystemListStoredToPlay.clear(); }
    void checkEmptyActionSystemListStored();

    // ---- starting ----
    bool canPlayAnimation();
    virtual void playCurrentAnimation();
    void forcePlayCurrentAnimation(int newCurrentActionInfoIndex);
    virtual void inputPlayCurrentAnimation();
    virtual void inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList();

    // ---- stopping ----
    virtual void stopAllActions();
    void inputCheckIfResumePlayerOnJump();
    void resetAllActionStates();
    void stopPlayAnimationCoroutine();
    void stopCheckActionEventInfoList();
    void stopCheckKillOrEnterOnRagdollState();
    void stopCheckSetObjectParent();
    void stopMovePlayerOnDirectionCorotuine();
    void stopSetPlayerWalkState();
    void stopMovePlayerToPositionTargetCoroutine();

    // ---- queries ----
    bool isActionActive() const { return actionActive; }
    bool isRotatingTowardFacingDirection() const { return rotatingTowardFacingDirection; }
    bool isPlayerWalkingToDirectionActive() const { return walkingToDirectionActive; }
    bool isUsePositionToAdjustPlayerActive() const { return usePositionToAdjustPlayerActive; }
    std::string getCurrentActionName() const { return currentActionName; }
    std::string getCurrentActionCategoryActive() const { return currentActionCategoryActive; }
    actionSystem* getCurrentActionSystem() const;
    bool isPlayerMovingOn3dWorld() const;
    bool isPlayerAlive() const;
    sharedActionSystem* getSharedActionSystem() const { return mainSharedActionSystem.get(); }
    sharedActionButtonActivator* getSharedActionButtonActivator() const {
        return mainSharedActionButtonActivator.get();
    }
    sharedActionSystemRemoteActivator* getSharedActionSystemRemoteActivator() const {
        return mainSharedActionSystemRemoteActivator.get();
    }
    virtual bool isSharedActionActive();
    float getCurrentActionDuration();

    // ---- animator and input values ----
    void setNewActionIDExternally(int newID);
    void setReadInputValuesForActionSystemActiveState(bool state) {
        readInputValuesForActionSystemActiveState = state;
    }
    void setActionMovementInputActiveState(bool state) { actionMovementInputActive = state; }
    void setLastHorizontalDirectionValue(int newValue) { lastHorizontalDirection = newValue; }
    void setLastVerticalDirectionValue(int newValue) { lastVerticalDirection = newValue; }
    void updateLastDirectionValues();
    void checkChangeOfView(bool isFirstPerson);

    // ---- end of an action ----
    void checkDestroyAction();
    void checkRemoveAction();

    // ---- playback ----
    void playAnimation();
    void activateAnimation();
    void updateOnRootMotion();
    void matchTarget(const Vector3& matchPosition, const Quaternion& matchRotation,
                     engine::AvatarTarget target, const engine::MatchTargetWeightMask& weightMask,
                     float normalisedStartTime, float normalisedEndTime);
    void checkDisableHasExitTimeAnimator();
    void setWaitToPlayAnimationAfterAdjustPositionActiveState(bool state) {
        waitToPlayAnimationAfterAdjustPositionActive = state;
    }

    // ---- movement ----
    void setPlayerWalkState(bool playAnimationAtEnd);
    void movePlayerToPositionTarget(Transform* targetTransform);
    void checkSetObjectParent();

    // ---- events and states ----
    void checkSetActionState();
    void checkActionEventInfoList();
    void checkIfEventOnStopAction();
    void checkKillOrEnterOnRagdollState();
    void checkEventAfterResumePlayerCoroutine(actionSystem* temporalCurrentActionSystem);

    // ---- pausing and restoring ----
    void pausePlayer();
    void resumePlayer();
    void checkIfPauseInputListDuringActionActive(bool state);
    void checkInputListToPauseDuringAction(std::vector<inputToPauseOnActionIfo>& inputList,
                                           bool state);
    void updateCurrentInputList();
    void setIgnoreInputChangeActiveState(bool state) { ignoreInputChangeActive = state; }

    // ---- custom actions ----
    virtual void activateCustomAction(const std::string& actionName);
    void forceActivateCustomAction(const std::string& actionName);
    void activateCustomActionByCategoryName(const std::string& categoryName);
    virtual void stopCustomAction(const std::string& actionName);
    void stopCustomActionIfCurrentlyActive(const std::string& actionName);
    void enableCustomActionByName(const std::string& actionName) {
        enableOrDisableCustomActionByName(actionName, true);
    }
    void disableCustomActionByName(const std::string& actionName) {
        enableOrDisableCustomActionByName(actionName, false);
    }
    void enableOrDisableCustomActionByName(const std::string& actionName, bool state);
    void setCustomActionTransform(const std::string& actionName, Transform* newTransform);
    void setActivateCustomActionsPausedState(bool state) { activateCustomActionsPaused = state; }
    void setCurrentCustomActionCategoryID(int newValue) {
        currentCustomActionCategoryID = newValue;
    }
    void getCustomActionByName(const std::string& actionName, int& categoryIndex,
                               int& actionIndex) const;
    void checkCustomActionToActivate(int currentCategoryIndex, int currentActionIndex);
    void updateActionList(bool updatingListIngame);
    // Editing: appends a custom action to the category of that name (or "Others").
    bool addNewActionFromEditor(actionSystem* newActionSystem, const std::string& categoryName,
                                const std::string& actionName, bool updateList,
                                const std::string& category);
    void checkActions();
    int checkDuplicated(const std::string& actionName) const;
    bool checkActionSystemAlreadyExists(const std::string& actionName) const {
        return checkDuplicated(actionName) > 0;
    }

    // The current entry is the definition's entry at `currentActionInfoEntryIndex` (read
    // through `currentActionInfo` in the sources): a reference, as the definition's other users
    // (climbing, vehicles, shared actions) adjust entries before sending. It reads as none once
    // the definition is gone.
    Ref<actionSystem> currentActionInfoSystem;
    int currentActionInfoEntryIndex = -1;

  private:
    friend struct playerActionSystemAccess;
    void takeEntry(int index);
    void clearCurrentEntry();
    void readMovementInput();
    void writeBlendParameters();
    void log(const std::string& text) const;
    SceneObject* character() const;
    IKFootSystem* footIK();
    handsOnSurfaceIKSystem* handsOnSurfaceIK();
    bool firstPersonView() const;
    bool fullBodyAwarenessView() const;
    float animatorSpeed() const;
    // Signed angle from the character's forward to `reference`'s forward about its up axis.
    float angleToForwardOf(const Transform& reference) const;
    void handleEndOfAnimation();

    // ---- pausing and restoring, step by step ----
    // What one pausing or restoring works on (playerActionSystemActionScope.h).
    struct actionScope;
    // Pausing (playerActionSystemPause.cpp), in its order; the first pausing of an action does
    // more than the later ones of a chain.
    void keepOrDropGrabbedObjectsForAction(const actionScope& scope, bool firstPausing);
    void pauseHeadTrackForAction(const actionScope& scope);
    void setControllerForAction(const actionScope& scope);
    void noteViewOnFirstPausing(const actionScope& scope);
    // Undoes the view and pivot changes of an earlier pausing within the same action.
    void undoViewOfEarlierPausing(const actionScope& scope);
    void restorePivotParentAndHeadTrackTarget(playerCamera& camera);
    void adjustFullBodyAwarenessViewForAction(const actionScope& scope);
    void lookAtCustomHeadTrackTarget(const actionScope& scope);
    void pauseInputsForAction(const actionScope& scope);
    void pauseMovementInputForAction(const actionScope& scope);
    void disableDeviceButtonForAction(const actionScope& scope);
    void setActionStateAndGravityForAction(const actionScope& scope);
    void pauseHeadBobForAction(const actionScope& scope);
    void setColliderForAction(const actionScope& scope);
    void ignoreCameraDirectionForAction(const actionScope& scope);
    void pauseLimbIKForAction(const actionScope& scope);
    void pauseOnFirstPausing(const actionScope& scope);
    void pauseStrafeModeForAction(playerController& controller);
    void hideHUDForAction();
    void putWeaponsAsideForAction(const actionScope& scope);
    void pausePowersForAction();
    void setCameraStateOnActionStart(const actionScope& scope);
    void setHealthOnActionStart(const actionScope& scope);
    // Restoring (playerActionSystemResume.cpp), in its order.
    void releaseGrabbedObjectsAfterAction(const actionScope& scope);
    void restoreHeadTrackAndMotionAfterAction(const actionScope& scope);
    void restoreInputsAfterAction(const actionScope& scope);
    void resetCameraRotationOnFullBodyAwareness(const actionScope& scope);
    void restoreRotationAndMovementAfterAction(const actionScope& scope);
    void enableDeviceButtonAfterAction(const actionScope& scope);
    void restoreActionStateGravityAndCollider(const actionScope& scope);
    void resetActionAnimatorParameters(const actionScope& scope);
    void resumeHeadBobAfterAction(const actionScope& scope);
    void restoreCameraDirectionOnMovement(const actionScope& scope);
    void resumeLimbIKAfterAction(const actionScope& scope);
    void restoreFullBodyAwarenessSwitches(const actionScope& scope);
    void showHUDAfterAction();
    void forgetWeaponsAndPowersOfDeadCharacter(playerWeaponsManager* weapons);
    void restoreWeaponsAndPowersAfterAction(const actionScope& scope,
                                            playerWeaponsManager* weapons);
    void drawWeaponsAfterAction(const actionScope& scope, playerWeaponsManager& weapons);
    void restoreFullBodyAwarenessStrafe(const actionScope& scope);
    void releaseInputGroupsAfterAction();
    void restoreCameraStateAfterAction(const actionScope& scope, playerWeaponsManager* weapons);
    void restoreCameraViewAfterAction(const actionScope& scope, playerCamera& camera);
    void clearSavedViewState();
    void startActionWaitingForResume();
    void restoreTurnAndCrouchAfterAction(const actionScope& scope);
    void restoreNavigationAfterAction(const actionScope& scope);
    void restoreObstacleDetection();
    // The restoring's last steps: events, parent, damage reactions and the end-time health.
    void finishRestoring(const actionScope& scope);

    engine::Task playbackTask();
    engine::Task walkTask(bool playAnimationAtEnd);
    engine::Task movePlayerOnDirectionTask();
    engine::Task movePlayerToPositionTargetTask(Ref<Transform> targetTransform);
    engine::Task setObjectParentTask();
    engine::Task eventInfoListTask();
    engine::Task killOrEnterOnRagdollStateTask();
    engine::Task exitTimePulseTask();
    engine::Task afterResumeTask(Ref<actionSystem> definition);
};
