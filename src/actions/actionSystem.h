// A definition of an animated action: what a character plays, where and facing which way it must
// stand, what it may still do meanwhile and what happens around it. It sits on a scene object (a
// lever, a ledge, a seat) or on equipment and hands itself to a character's action runner, which
// plays the entry at `currentActionInfoIndex`. Zone triggers call `setPlayerActionActive` and
// `setPlayerActionDeactivate` with the character's scene object; scene data reaches every
// operation by name through the message table.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/actions/playerActionSystem.h"
#include "src/prelude.h"

namespace engine {
class Animator;
class AnimationClip;
}  // namespace engine

class actionSystem : public engine::Behaviour {
  public:
    // One timed event of an entry.
    struct eventInfo {
        // Seconds, from the start of the animation or from the previous event.
        float delayToActivate = 0;
        Event<> eventToUse;
        // Also call the character's remote event `remoteEventName`.
        bool useRemoteEvent = false;
        std::string remoteEventName;
        // State: fired during the current play.
        bool eventTriggered = false;
        // Also fire `eventToSendCurrentPlayer` with the character's scene object.
        bool sendCurrentPlayerOnEvent = false;
        Event<SceneObject*> eventToSendCurrentPlayer;
        // Also fired, without delay, when the action is stopped before its end.
        bool callThisEventIfActionStopped = false;
    };

    // One entry: one animation with all its settings, in declaration order.
    struct actionInfo {
        // entry name: matched by interrupt lists, used as a custom action name by the stored queue,
        // shown in diagnostics
        std::string Name;
        // the runner plays the animator state actionName itself
        bool useActionName = false;
        // animator state name; with useActionID, "Action ID" is reset to 0 as soon as the current
        // state on the actions layer carries this name
        std::string actionName;
        // the animator integer "Action ID" is set to actionID when the animation starts (else to 0)
        bool useActionID = false;
        // value for "Action ID"
        int actionID = 0;
        // "Action ID" goes back to 0 once 0.1 s have passed since the animation started
        bool removeActionIDValueImmediately = false;
        // actionName is cross-faded in over 0.1 s of fixed time; otherwise it is played at once
        bool useCrossFadeAnimation = true;
        // the controller's action inputs are off
        bool pausePlayerActionsInput = false;
        // the character may not move
        bool pausePlayerMovementInput = true;
        // with pausePlayerMovementInput: the controller's script state is switched off and on
        // instead
        bool resetPlayerMovementInput = false;
        // with pausePlayerMovementInput and not resetPlayerMovementInput: the script state is
        // switched off smoothly
        bool resetPlayerMovementInputSmoothly = false;
        // with pausePlayerMovementInput and neither resetPlayerMovementInput nor
        // resetPlayerMovementInputSmoothly: the controller's input values are cleared too
        bool removePlayerMovementInputValues = false;
        // the character may move again at the end, whatever pausePlayerMovementInput says
        bool enablePlayerCanMoveAfterAction = false;
        // copied to the controller's allowDownVelocityDuringAction for the action
        bool allowDownVelocityDuringAction = false;
        // the device-use button is off
        bool pauseInteractionButton = false;
        // the named input groups of the runner's list (or of customInputToPauseOnActionInfoList)
        // are switched off
        bool pauseInputListDuringActionActive = false;
        // the input groups are never switched off for this entry, not even when the runner always
        // does it
        bool ignorePauseInputListDuringAction = false;
        // the camera does not turn with the look input
        bool pausePlayerCameraRotationInput = false;
        // the camera's action inputs are off
        bool pausePlayerCameraActionsInput = false;
        // the view may not be changed
        bool pausePlayerCameraViewChange = true;
        // the mouse-wheel camera distance is off, and its setting from before the action returns at
        // the end
        bool pausePlayerCameraMouseWheel = true;
        // the head bob may not run; at the end it resumes after 0.5 s
        bool disableHeadBob = true;
        // all head bob movement and the camera shake stop at the start; at the end the head bob
        // resumes after 0.5 s
        bool pauseHeadBob = true;
        // movement ignores the camera direction
        bool ignoreCameraDirectionOnMovement = false;
        // strafe movement ignores the camera direction
        bool ignoreCameraDirectionOnStrafeMovement = false;
        // strafe mode is off for the action and its previous state is put back at the end
        bool pauseStrafeState = false;
        // the camera takes the named state (newCameraStateNameOnActionStart) at the start (not in
        // full-body-awareness view)
        bool useNewCameraStateOnActionStart = false;
        // camera state name; ignored when empty
        std::string newCameraStateNameOnActionStart;
        // with useNewCameraStateOnActionStart: the camera's state before the action is put back at
        // the end
        bool setPreviousCameraStateOnActionEnd = false;
        // with useNewCameraStateOnActionStart: the camera takes the named state
        // (newCameraStateNameOnActionEnd) at the end
        bool useNewCameraStateOnActionEnd = false;
        // camera state name; ignored when empty
        std::string newCameraStateNameOnActionEnd;
        // the camera pivot's collision check is off
        bool ignorePivotCameraCollision = false;
        // in full-body-awareness view the camera's follow point is shifted by the offset
        // (currentExtraFollowTransformPositionOffsetFBA), and the shift is zeroed at the end
        bool useExtraFollowTransformPositionOffsetActiveFBA = false;
        // offset
        Vector3 currentExtraFollowTransformPositionOffsetFBA;
        // in full-body-awareness view the character does not turn with the camera
        bool ignorePlayerRotationToCameraOnFBA = false;
        // in full-body-awareness view the camera ignores horizontal look input
        bool ignoreHorizontalCameraRotationOnFBA = false;
        // in full-body-awareness view the camera ignores vertical look input
        bool ignoreVerticalCameraRotationOnFBA = false;
        // in full-body-awareness view, at the end and when a walk starts, the camera takes the
        // character's rotation and its look angles go to zero
        bool resetCameraRotationForwardOnFBA = false;
        // with the definition's keepCameraRotationToHeadOnFullBodyAwareness, in full-body-awareness
        // view: the head looks at a custom target
        bool setCustomHeadTrackTargetToLook = false;
        // the target
        Ref<Transform> customHeadTrackTargetToLook;
        // use the head-track target named (customHeadTrackToLookName) instead
        bool useCustomHeadTrackTolook = false;
        // name of a head-track target of the character
        std::string customHeadTrackToLookName;
        // gravity and the ground check pause, the velocity is zeroed, and the controller's
        // on-ground animator value is held for the entry's duration divided by animationSpeed, plus
        // 0.5 s
        bool disablePlayerGravity = false;
        // with disablePlayerGravity: the held on-ground value is false (else true)
        bool disablePlayerOnGroundState = false;
        // the main collider becomes a trigger
        bool disablePlayerCollider = false;
        // the main collider is disabled
        bool disablePlayerColliderComponent = false;
        // with disablePlayerColliderComponent: the collider is enabled again at the end
        bool enablePlayerColliderComponentOnActionEnd = false;
        // the controller's last falling time is not renewed at the end
        bool ignoreSetLastTimeFallingOnActionEnd = false;
        // at the end the controller re-activates its collider if it can
        bool reloadMainColliderOnCharacterOnActionEnd = false;
        // kept in the record; no operation reads it
        bool changePlayerColliderScale = false;
        // the hands-on-surface IK is paused
        bool disableIKOnHands = true;
        // the foot IK is paused
        bool disableIKOnFeet = true;
        // head tracking is switched off smoothly
        bool pauseHeadTrack = true;
        // in full-body-awareness view customPauseHeadTrackOnFBA decides instead of pauseHeadTrack
        bool usCustomPauseHeadTrackOnFBA = false;
        // head-track pause in full-body-awareness view
        bool customPauseHeadTrackOnFBA = false;
        // the collider gets the zero-friction material and the controller stops changing materials
        // until the end
        bool setNoFrictionOnCollider = true;
        // the controller applies root motion at all times
        bool forceRootMotionDuringAction = true;
        // the controller lets the action run in the air
        bool actionCanHappenOnAir = false;
        // the jump input stops the action and makes the character jump
        bool jumpCanResumePlayer = false;
        // once the animation plays, the movement input feeds the action's blend parameters
        bool useMovementInput = false;
        // the action waits for the interaction button
        bool useInteractionButtonToActivateAnimation = true;
        // the action waits for an outside call of playerActionSystem::playCurrentAnimation
        bool animationTriggeredByExternalEvent = false;
        // the character is restored when the animation ends; otherwise the chain of entries applies
        bool resumePlayerAfterAction = false;
        // without restoring: the runner's entry index goes up by one
        bool increaseActionIndexAfterComplete = false;
        // without restoring: the next entry waits for the interaction button
        bool waitForNextPlayerInteractionButtonPress = false;
        // without restoring or waiting: the character stays in the action
        bool stayInState = false;
        // after restoring: the index goes back to 0 on the runner and on the definition
        bool resetActionIndexAfterComplete = false;
        // seconds the animation lasts, in third person
        float animationDuration = 0;
        // the durations are divided by it
        float animationSpeed = 1;
        // seconds the animation lasts when played in first-person view
        float actionDurationOnFirstPerson = 1;
        // the animation itself moves the character: the controller's actionActiveWithMovement is
        // set, and the root-motion pass only turns the character
        bool actionUsesMovement = false;
        // with actionUsesMovement: each root-motion pass turns the character toward
        // playerTargetTransform
        bool adjustRotationDuringMovement = false;
        // seconds between the end of the approach and the animation; the same time is added again
        // to the end time
        float delayToPlayAnimation = 0;
        // before the animation the character is moved and turned onto positionToAdjustPlayer
        bool usePositionToAdjustPlayer = false;
        // place and rotation to reach
        Ref<Transform> positionToAdjustPlayer;
        // metres per second of that move
        float adjustPlayerPositionSpeed = 0;
        // the move happens only in full-body-awareness view
        bool usePositionToAdjustPlayerOnlyOnFBA = false;
        // after the approach, the character is moved along a direction
        bool movePlayerOnDirection = false;
        // longest move, metres
        float movePlayerOnDirectionRaycastDistance = 0;
        // metres per second
        float movePlayerOnDirectionSpeed = 0;
        // direction in the character's own axes
        Vector3 movePlayerDirection;
        // layers that end the move early, and of the slope probe
        LayerMask movePlayerOnDirectionLayermask;
        // the rigid body is moved instead of the transform
        bool usePhysicsForceOnMovePlayer = false;
        // metres per second of the rigid-body move
        float physicsForceOnMovePlayer = 0;
        // progress value at which the rigid-body move ends
        float physicsForceOnMovePlayerDuration = 0;
        // the rigid-body move also ends within 0.01 m of its target
        bool checkIfPositionReachedOnPhysicsForceOnMovePlayer = false;
        // body part matched: root 0, body 1, left foot 2, right foot 3, left hand 4, right hand 5
        engine::AvatarTarget mainAvatarTarget = engine::AvatarTarget::Root;
        // target of the matching, and of the move to a position target
        Ref<Transform> matchTargetTransform;
        // position weights of the matching
        Vector3 matchTargetPositionWeightMask;
        // rotation weight of the matching; 0 lets the runner turn the character itself
        float matchTargetRotationWeightMask = 0;
        // with rotation weight 0: the character turns toward playerTargetTransform; else it takes
        // the animator's root rotation
        bool matchPlayerRotation = false;
        // turn rate factor, times the physics step
        float matchPlayerRotationSpeed = 0;
        // rotation reference
        Ref<Transform> playerTargetTransform;
        // while the animation plays, the target matching runs on each root-motion pass
        bool adjustPlayerPositionRotationDuring = false;
        // normalised animation time at which the matching starts
        float matchStartValue = 0;
        // normalised animation time by which the target is reached
        float matchEndValue = 0;
        // the character walks to playerWalkTarget on the navigation mesh before the animation
        bool usePlayerWalkTarget = false;
        // the walk comes after the animation instead, and the character is restored when it arrives
        bool useWalkAtTheEndOfAction = false;
        // destination
        Ref<Transform> playerWalkTarget;
        // the input groups are switched off during the walk
        bool pausePlayerInputDuringWalk = false;
        // navigation speed during the walk
        float maxWalkSpeed = 1;
        // obstacle detection is switched on while the target is 2 m away or more and off within 2
        // m; its setting from before the walk returns at the end
        bool activateDynamicObstacleDetection = false;
        // before the animation the character turns to face the way playerFacingDirectionTransform
        // faces
        bool setPlayerFacingDirection = false;
        // facing reference
        Ref<Transform> playerFacingDirectionTransform;
        // largest turn amount handed to the controller per frame
        float maxRotationAmount = 1;
        // smallest turn amount
        float minRotationAmount = 0.3f;
        // degrees; within this angle the turn ends
        float minRotationAngle = 5;
        // the facing reference is first moved to the character and aimed at
        // facingDirectionPositionTransform
        bool adjustFacingDirectionBasedOnPlayerPosition = false;
        // point to face
        Ref<Transform> facingDirectionPositionTransform;
        // the character takes the facing rotation at once instead of turning
        bool adjustRotationAtOnce = false;
        // when the animation is started, the character slides to matchTargetTransform
        bool useMovingPlayerToPositionTarget = false;
        // metres per second
        float movingPlayerToPositionTargetSpeed = 5;
        // seconds before the slide
        float movingPlayerToPositionTargetDelay = 0;
        // no facing turn in full-body-awareness view
        bool ignoreSetPlayerFacingDirectionOnFBA = false;
        // at the end the definition is destroyed (destroyAction)
        bool destroyActionOnEnd = false;
        // at the end the character leaves the definition's player list and the runner drops the
        // action
        bool removeActionOnEnd = false;
        // at the start and at the end the runner signals its named action state (actionStateName)
        bool setActionState = false;
        // name of the runner's action state
        std::string actionStateName;
        // true: the state's activate list is fired; false: its deactivate list
        bool actionStateToConfigure = false;
        // an object is parented to the character while the animation plays
        bool setObjectParent = false;
        // bone of the animator's humanoid skeleton (default 0, the hips)
        engine::HumanBodyBones boneParent = engine::HumanBodyBones::Hips;
        // the object
        Ref<Transform> objectToSetParent;
        // local position and rotation the object moves to
        Ref<Transform> bonePositionReference;
        // seconds after the animation starts
        float waitTimeToParentObject = 0;
        // metres per second of the local move
        float setObjectParentSpeed = 0;
        // parent to the character's mount point named (mountPointName) when it exists, else to the
        // bone
        bool useMountPoint = false;
        // mount point name
        std::string mountPointName;
        // when the object's move ends, it returns at once to its former parent and local pose
        bool resetObjectPositionAndParentAfterAction = true;
        // the entry's events are fired on their delays once the animation starts
        bool useEventInfoList = false;
        // each delay counts from the previous event instead of from the start
        bool useAccumulativeDelay = false;
        // delays are divided by animationSpeed and, when the animator runs slower than 1, by its
        // speed
        bool useAnimationSpeedOnDelay = false;
        // kept in the record; the runner keeps its own handle
        engine::TaskHandle eventInfoListCoroutine;
        // events in third-person play
        std::vector<eventInfo> eventInfoList;
        // events when the entry plays in first-person view
        std::vector<eventInfo> firstPersonEventInfoList;
        // the HUD and the on-screen dynamic elements are hidden
        bool disableHUDOnAction = false;
        // editor marker
        bool showGizmo = false;
        // the current weapon is disabled (playerWeaponsManager::checkIfDisableCurrentWeapon) and
        // the weapon hand IK weight is reset
        bool keepWeaponsDuringAction = false;
        // the weapons are drawn again at the end
        bool drawWeaponsAfterAction = false;
        // the weapon IK is off (shooting stops first) and back on at the end
        bool disableIKWeaponsDuringAction = false;
        // aiming stops at the start
        bool stopAimOnFireWeapons = false;
        // shooting stops at the start
        bool stopShootOnFireWeapons = false;
        // the carried melee weapon's mesh is hidden
        bool hideMeleWeaponMeshOnAction = false;
        // the character is invincible for the time (invincibilityStateDuration)
        bool setInvincibilityStateActive = false;
        // seconds
        float invincibilityStateDuration = 0;
        // passed on to the health component with that invincibility
        // (health::setCheckEventsOnTemporalInvincibilityActiveState)
        bool checkEventsOnTemporalInvincibilityActive = false;
        // damage reactions are paused
        bool disableDamageReactionDuringAction = false;
        // health is added
        bool addHealthAmountOnAction = false;
        // amount
        float healthAmountToAdd = 0;
        // health is taken, with damage reactions paused around the taking
        bool removeHealthAmountOnAction = false;
        // amount
        float healthAmountToRemove = 0;
        // the two health changes happen at the end instead of the start
        bool setHealthOnActionEnd = false;
        // the character is killed, without ragdoll force
        bool killCharacter = false;
        // seconds after the animation starts
        float delayToKillCharacter = 0;
        // the character is pushed into ragdoll
        bool activateCharacterRagdoll = false;
        // seconds after the animation starts
        float delatyToActivateCharacterRagdoll = 0;
        // seconds in ragdoll; 0 or less gives no duration
        float ragdollStateDuration = 0;
        // the ragdoll gets a force
        bool addForceToRagdoll = false;
        // force magnitude
        float ragdollForce = 0;
        // the force points along directionForRagdollTransform's forward
        bool useDirectionForRagdoll = false;
        // direction reference
        Ref<Transform> directionForRagdollTransform;
        // the force points along the vector (localCharacterRagdollForceDirection), in the
        // character's axes
        bool useLocalCharacterRagdollForceDirection = false;
        // (right, up, forward) components
        Vector3 localCharacterRagdollForceDirection = Vector3(0, 0, 1);
        // refused while the character is not on the ground
        bool checkIfPlayerOnGround = true;
        // the action starts on the first physics step at which the update conditions hold
        bool checkConditionsToStartActionOnUpdate = false;
        // with checkConditionsToStartActionOnUpdate: the condition is that the character moves
        bool playerMovingToStartAction = false;
        // refused while the character crouches
        bool checkPlayerToNotCrouch = false;
        // the action stops when the character has been off the ground longer than the delay
        // (delayToStopActionIfPlayerIsOnAir)
        bool stopActionIfPlayerIsOnAir = false;
        // seconds
        float delayToStopActionIfPlayerIsOnAir = 0;
        // the character stands up when the action starts
        bool getUpIfPlayerCrouching = true;
        // the character crouches at the end
        bool crouchOnActionEnd = false;
        // the crouch state from before the action returns at the end
        bool setPreviousCrouchStateOnActionEnd = false;
        // refused while the character cannot stand up
        bool checkIfPlayerCanGetUpFromCrouch = false;
        // grabbed objects are dropped at the start
        bool dropGrabbedObjectsOnAction = true;
        // with dropGrabbedObjectsOnAction: only an object not carried physically is dropped
        bool dropOnlyIfNotGrabbedPhysically = true;
        // with dropOnlyIfNotGrabbedPhysically: an object carried physically with IK is dropped as
        // well
        bool dropIfGrabbedPhysicallyWithIK = true;
        // an object that was not dropped stays held through the action
        bool keepGrabbedObjectOnActionIfNotDropped = false;
        // a melee weapon held as a grabbed object is put away at the start
        bool keepMeleeWeaponGrabbed = false;
        // that weapon is drawn again at the end
        bool drawMeleeWeaponGrabbedOnActionEnd = false;
        // kept in the record; no operation reads it
        bool stopCurrentMeleeAttackInProcess = false;
        // switches the list (eventIfActionStopped)
        bool useEventIfActionStopped = false;
        // fired when the action is stopped before its end
        Event<> eventIfActionStopped;
        // the list (customInputToPauseOnActionInfoList) replaces the runner's list
        bool pauseCustomInputListDuringActionActive = false;
        // input group names
        std::vector<playerActionSystem::inputToPauseOnActionIfo> customInputToPauseOnActionInfoList;
        // layers of the ground probes (useRaycastToAdjustMatchTransform)
        LayerMask layerForRaycast;
        // when the animation starts, matchTargetTransform is put 0.05 m above the ground found
        // under it
        bool useRaycastToAdjustMatchTransform = false;
        // when a walk starts, playerWalkTarget is put 0.05 m above the ground found under it
        bool useRaycastToAdjustTargetTransform = false;
        // before the adjust move, positionToAdjustPlayer is put 0.01 m above the ground found under
        // it
        bool useRaycastToAdjustPositionToAdjustPlayer = false;
        // editor help text
        std::string useRaycastToAdjustMatchTransformExplanation =
            "Puts the match target on the ground found under it when the animation starts.";
        // editor help text
        std::string useRaycastToAdjustTargetTransformExplanation =
            "Puts the walk target on the ground found under it when the walk starts.";
        // editor help text
        std::string useRaycastToAdjustPositionToAdjustPlayerExplanation =
            "Puts the adjust position on the ground found under it before the adjust move.";
        // the character's navigation and patrol are paused when the action starts
        bool pauseAIOnActionStart = false;
        // they are resumed at the end or when the action is stopped
        bool resumeAIOnActionEnd = false;
        // with resumeAIOnActionEnd: at the end the navigation target becomes the character's
        // partner when one is located
        bool assignPartnerOnActionEnd = false;
        // for a computer-run character the definition's angle check applies only when this is set
        bool checkUseMinAngleToActivateAction = false;
        // for a computer-run character the definition's distance check applies only when this is
        // set
        bool checkUseMinDistanceToActivateAction = false;
        // navigation movement is paused during the action (but not during its walk)
        bool setMoveNavMeshPaused = false;
        // no wait for the animator's running transition to end before the animation starts
        bool ignoreAnimationTransitionCheck = false;
        // while this entry runs, custom actions are refused
        bool pauseActivationOfOtherCustomActions = false;
        // when the animation starts, the animator bool "Disable Has Exit Time State" is set for 0.1
        // s
        bool disableAnyStateConfiguredWithExitTime = false;
    };

    // The runner refuses the action while the character is farther than this from
    // `actionTransform` (metres).
    bool useMinDistanceToActivateAction = false;
    float minDistanceToActivateAction = 0;
    // The runner refuses the action while the character does not face the way `actionTransform`
    // faces, within this many degrees; `checkOppositeAngle` lets the opposite facing pass too.
    bool useMinAngleToActivateAction = false;
    float minAngleToActivateAction = 0;
    bool checkOppositeAngle = false;
    // Sent while another action runs, this one replaces it without the interrupt checks.
    bool canStopPreviousAction = false;
    // Started as a custom action, it is forced in even while another action runs.
    bool canForceToPlayCustomAction = false;
    // Entry the runner takes when the action is sent.
    int currentActionInfoIndex = 0;
    std::vector<actionInfo> actionInfoList;
    // Characters inside the action's zone; kept only while `ignorePlayerList` is off.
    std::vector<Ref<SceneObject>> playerList;
    // Fired when a character enters an empty zone, and when the last one leaves.
    bool useEventsOnPlayerInsideOutside = false;
    Event<> eventOnPlayerInside;
    Event<> eventOnPlayerOutside;
    // Fired when the action starts on a character, and when the character is restored.
    bool useEventsOnStartEndAction = false;
    Event<> eventOnStartAction;
    Event<> eventOnEndAction;
    // Fired 0.1 s after the character is restored.
    bool useEventAfterResumePlayer = false;
    Event<> eventAfterResumePlayer;
    // The action's place and facing for the distance and angle checks; the component's own
    // transform the first time the action is sent while unset.
    Ref<Transform> actionTransform;
    // Fired with the character's scene object when the action starts.
    bool sendCurrentPlayerOnEvent = false;
    Event<SceneObject*> eventToSendCurrentPlayer;
    // Fired when the action starts, before `eventToSendCurrentPlayer`.
    bool useEventBeforeStartAction = false;
    Event<> eventBeforeStartAction;
    // The zone's trigger, switched off by `disableAction`; the own object's collider when unset.
    Ref<Collider> mainTrigger;
    // When the action ends and is removed, the runner starts this custom action; the end then
    // also skips restoring the weapons, power IK and the melee weapon's mesh.
    bool activateCustomActionAfterActionComplete = false;
    std::string customActionToActiveAfterActionComplete;
    // The runner's stored queue: append when sent (unless already queued), play automatically at
    // its head as the custom action named after the first entry, or empty it first.
    bool addActionToListStoredToPlay = false;
    bool playActionAutomaticallyIfStoredAtEnd = false;
    bool clearAddActionToListStoredToPlay = false;
    // Fired by `checkEventOnEnableActionObject` and `checkEventOnDisableActionObject`.
    bool useEventsToEnableDisableActionObject = false;
    Event<> eventToEnableActionObject;
    Event<> eventToDisableActionObject;
    // The action's category, matched by other actions' category lists.
    std::string categoryName;
    // Sent while another action runs, this one may interrupt it: by the entry names listed, or
    // with `useCategoryToCheckInterrupt` by the categories listed.
    bool canInterruptOtherActionActive = false;
    std::vector<std::string> actionListToInterrupt;
    bool useCategoryToCheckInterrupt = false;
    std::vector<std::string> actionCategoryListToInterrupt;
    // Fired when this action interrupts another.
    Event<> eventOnInterrupOtherActionActive;
    // Fired on this action when another interrupts it by category.
    bool useEventOnInterruptedAction = false;
    Event<> eventOnInterruptedAction;
    // Written from a custom action entry when it is started; nothing reads them.
    bool useProbabilityToActivateAction = false;
    float probablityToActivateAction = 0;
    // The animation plays on an upper-body layer ("Action Active Upper Body" in place of "Action
    // Active"); the two switches after it also clear "Action Active" at the start or the end.
    bool animationUsedOnUpperBody = false;
    bool disableRegularActionActiveState = false;
    bool disableRegularActionActiveStateOnEnd = false;
    // View changes for the action: first person to third person and back, the same in
    // full-body awareness, and the camera pivot held on the follow transform there.
    bool changeCameraViewToThirdPersonOnAction = false;
    bool changeCameraViewToThirdPersonOnActionOnFullBodyAwareness = false;
    bool keepCameraRotationToHeadOnFullBodyAwareness = false;
    // The action may start in first-person view; `ignoreChangeToThirdPerson` plays it there
    // without a view change (and blocks the two full-body-awareness switches above).
    bool actionsCanBeUsedOnFirstPerson = false;
    bool ignoreChangeToThirdPerson = false;
    // `activateCustomAction` leaves `ignorePlayerList` unchanged.
    bool disableIgnorePlayerListChange = false;
    bool showDebugPrint = false;
    bool showGizmo = false;
    bool showAllGizmo = false;
    // No zone bookkeeping: every send goes straight to the runner.
    bool ignorePlayerList = false;
    // Editing data for replacing the action's clip in the character's animator; nothing reads
    // it while the game runs.
    Ref<engine::Animator> mainAnimator;
    Ref<engine::AnimationClip> newAnimationClip;
    // When the character is paused for the action, this animator layer gets its weight.
    bool enableAnimatorLayerOnAction = false;
    std::string animatorLayerToEnableName;
    // More editing data (see `mainAnimator`).
    std::string actionNameToReplace;
    std::string animationLayerName = "Base Layer";
    float newAnimationSpeed = 1;
    bool activateAnimationReplace = false;
    bool newAnimationIsMirror = false;
    int numberOfLoops = 0;
    // While the character is paused for the action it and its camera hang under this parent.
    bool setPlayerParentDuringActionActive = false;
    Ref<Transform> playerParentDuringAction;
    // State: the object last parented during an action and where it was before.
    Vector3 objectToSetParentOriginalPosition = Vector3::zero();
    Vector3 objectToSetParentOriginalRotation = Vector3::zero();
    Ref<Transform> objectToSetParentOriginalParent;
    Ref<Transform> currentObjectToSetParent;

    const engine::MessageTable* messageTable() const override;

    // ---- zone and hand-over ----

    // A character enters the zone or asks for the action: listed once (a second entry while
    // inside does nothing), then the definition goes to its runner.
    void setPlayerActionActive(SceneObject* playerDetected);
    // A character leaves: unlisted and the definition withdrawn from its runner.
    void setPlayerActionDeactivate(SceneObject* playerDetected);
    // As `setPlayerActionActive`, after switching the zone bookkeeping off for good (unless
    // `disableIgnorePlayerListChange`).
    void activateCustomAction(SceneObject* playerDetected);
    void setIgnorePlayerListValue(bool state) { ignorePlayerList = state; }
    void setCustomActionTransform(Transform* newTransform);
    void clearPlayerList() { playerList.clear(); }
    void removePlayerFromList(SceneObject* player);
    bool isPlayerInList(SceneObject* player) const;
    // Releases every listed character (off its device list, then withdrawn) and switches the
    // zone's trigger off.
    void disableAction();
    // Destroys the objects the entries parent to the character, then this definition's object.
    void destroyAction();

    // ---- entry index ----

    // The entry at `currentActionInfoIndex`. A definition without entries answers with an empty
    // entry (and a warning) instead of reading past the list.
    actionInfo& getCurrentactionInfo();
    void increaseCurrentActionInfoIndex();
    void decreaseCurrentActionInfoIndex();
    // Clamped to 0 .. count - 1.
    void setCurrentActionInfoIndex(int newIndex);
    void resetCurrentActionInfoIndex() { currentActionInfoIndex = 0; }
    int getCurrentActionInfoIndex() const { return currentActionInfoIndex; }

    // ---- events fired by the runner, each only while its switch is on ----

    void checkEventBeforeStartAction();
    void checkSendCurrentPlayerOnEvent(SceneObject* currentPlayer);
    void checkEventOnStartAction();
    void checkEventOnEndAction();
    void checkEventAfterResumePlayer();
    void checkEventOnEnableActionObject();
    void checkEventOnDisableActionObject();

    // ---- interaction button ----

    // For each listed character whose runner has this definition as current, plays it through
    // the runner (checking the device list, or not).
    void inputPlayCurrentAnimation() { inputPlayCurrentAnimation(true); }
    void inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList() {
        inputPlayCurrentAnimation(false);
    }
    void inputPlayCurrentAnimation(bool checkIfObjectOnDeviceList);

    // ---- values other systems set before sending ----

    void setPlayerParentDuringActionActiveValues(bool state, Transform* newParent);
    // On the first entry: the slide switch, and with `state` its speed and delay.
    void setUseMovingPlayerToPositionTargetValues(bool state, float newSpeed, float newDelay);

    // ---- parented object bookkeeping ----

    void setObjectToSetParentInfo(Transform* object, const Vector3& localPosition,
                                  const Vector3& localEulerAngles, Transform* parent);
    // Puts the recorded object back under its recorded parent and local pose.
    void checkResetObjectPositionAndParentAfterAction();

    // ---- editing ----

    void addNewAction();
    // Renames the object and the first entry and sets its animation name, duration, speed and
    // ID (the ID used exactly when the name is not).
    void addNewActionFromEditor(const std::string& actionSystemName, float duration, float speed,
                                bool useActionID, int actionID);
    // Appends an empty event to the entry's third-person or first-person list.
    void addNewEvent(int entryIndex);
    void addNewEventFirstPerson(int entryIndex);
    // The entry's first-person events become copies of its third-person ones.
    void duplicateThirdPersonEventsOnFirstPerson(int entryIndex);
    void resetActionSystemReplaceInfo();

  private:
    // Stands in for the entry of a definition that has none.
    actionInfo emptyActionInfo_;
};
