// The interface of an exchangeable character body: a creature or any model with its own
// skeleton and animator controller that a character takes for a while. The character's motor
// keeps moving; it hands the body its per-step animation work through these operations.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class AnimatorController;
class Avatar;
}  // namespace engine

// customCharacterControllerManager reads many of these settings while it switches the body in or
// out, so changing such a setting on an active body has no effect until the next switch. The hooks
// store their value or do nothing by default; a derived body overrides them to drive its own
// animation.
class customCharacterControllerBase : public engine::Behaviour {
  public:
    // ---- Settings ----
    bool characterControllerEnabled = true;
    float animatorForwardInputLerpSpeed = 0.1f;
    float animatorTurnInputLerpSpeed = 0.1f;
    // Scales the forward input: an input of 0.5 with a multiplier of 2 stores a forwardAmount of
    // 1.
    float forwardAmountMultiplier = 1;
    bool updateForwardAmountInputValueFromPlayerController = false;
    bool updateTurnAmountInputValueFromPlayerController = false;
    bool updateUsingInputValueFromPlayerController = false;
    // Sent to the controller only while usePlaceToShootLocalPosition is off; otherwise
    // placeToShootLocalPosition is sent instead.
    float placeToShootOffset = 0;
    bool usePlaceToShootLocalPosition = false;
    Vector3 placeToShootLocalPosition;
    // When off, switching the body in leaves the character's capsule alone and the four values
    // below are not used.
    bool setCapsuleColliderValues = false;
    Vector3 capsuleColliderCenter;
    float capsuleColliderRadius = 0;
    float capsuleColliderHeight = 0;
    int capsuleColliderDirection = 0;
    // Gate for the list below: when off, the manager neither prepares these colliders nor adds
    // them to the character.
    bool useExtraColliders = false;
    std::vector<Ref<Collider>> extraCollidersList;
    // Puts the extra colliders' objects on the character's layer, so that layer masks treat them
    // like the character itself.
    bool setLayerOnExtraCollider = true;
    Ref<engine::Animator> mainAnimator;
    // Replaces the controller on the character's animator while the body is in use, together with
    // originalAvatar; the two have to fit each other.
    Ref<engine::AnimatorController> originalAnimatorController;
    Ref<engine::Avatar> originalAvatar;
    // Added to the character's world position as it is, without being turned by the character's
    // rotation.
    Vector3 charactetPositionOffset;
    // Euler angles that become the body's local rotation under its parent.
    Vector3 characterRotationOffset;
    // When off, the seven speeds below are handed to the controller.
    bool useRootMotion = true;
    float noRootWalkMovementSpeed = 0, noRootRunMovementSpeed = 0, noRootSprintMovementSpeed = 0,
          noRootCrouchMovementSpeed = 0, noRootCrouchRunMovementSpeed = 4,
          noRootWalkStrafeMovementSpeed = 0, noRootRunStrafeMovementSpeed = 0;
    // Has no effect on a body with setAIValues on, for which the manager leaves the camera states
    // alone.
    bool setNewCameraStates = false;
    std::string newCameraStateThirdPerson, newCameraStateFirstPerson;
    // Given to the controller on switching in and replaced by 0 on switching out; characterRadius
    // is handled the same way.
    int customActionCategoryID = 0;
    float characterRadius = 0;
    int combatTypeID = 0;
    Ref<Transform> parentForCombatDamageTriggers;
    std::string customRagdollInfoName;
    std::string playerModeName = "Combat";
    // Zero leaves the health bar where it is. Read only when setAIValues is on.
    float healthBarOffset = 0;
    // Turns the controller's stealth flag on while the body is in use, unless the manager's list
    // entry overrides it.
    bool hiddenFromAIAttacks = false;
    // Opens the attack timing, distance, raycast and health bar settings to the AI components. The
    // manager writes false here when its ignoreSetAIValues is on.
    bool setAIValues = false;
    float maxRandomTimeBetweenAttacks = 0, minRandomTimeBetweenAttacks = 0;
    float newMinDistanceToEnemyUsingCloseCombat = 0, newMinDistanceToCloseCombat = 0;
    float raycastPositionOffset = 1;
    // Shown and hidden with the body, and given to the player controller as its external mesh list
    // while the body is in use.
    std::vector<Ref<SceneObject>> characterMeshesList;
    Ref<SceneObject> characterGameObject;

    bool useEventsOnStateChange = false;
    Event<> eventOnCharacterControllerActivated;
    Event<> eventOnCharacterControllerDeactivated;
    bool useEventToSendCharacterObjectOnStart = false;
    Event<SceneObject*> eventToSendCharacterObjectOnStart;
    Event<SceneObject*> eventToSendCharacterObjectOnEnd;
    // Fired by the manager when it has spawned the body from a prefab, before it assigns
    // mainAnimator.
    Event<> eventOnInstantiateCustomCharacterObject;

    // ---- Run-time state ----
    bool characterControllerActive = false;
    float horizontalInput = 0, verticalInput = 0;
    bool playerUsingInput = false;
    Vector3 movementInput;
    float forwardAmount = 0, turnAmount = 0;
    bool onGround = false;
    Ref<Transform> characterTransform;
    // Set once the first switch has prepared the extra colliders, so later switches skip that
    // work.
    bool extraCollidersInfoInitialized = false;
    // The body's local position under its parent, taken after the manager has placed it.
    Vector3 originalCharacterPivotTransformPosition;
    Ref<Transform> playerControllerTransform;
    bool canMove = false;
    bool ragdollCurrentlyActive = false;

    // ---- The controller's per-step hooks ----
    virtual void updateCharacterControllerState() {}
    virtual void updateCanMoveState(bool state) { canMove = state; }
    virtual void setRagdollCurrentlyActiveState(bool state) { ragdollCurrentlyActive = state; }
    virtual void updateCharacterControllerAnimator() {}
    virtual void updateMovementInputValues(Vector3 newValue) { movementInput = newValue; }
    virtual void updateHorizontalVerticalInputValues(Vector2 newValue) {
        horizontalInput = newValue.x;
        verticalInput = newValue.y;
    }
    virtual void activateJumpAnimatorState() {}
    // Stores the scaled value, so a new multiplier shows only from the next call on.
    virtual void updateForwardAmountInputValue(float newValue) {
        forwardAmount = newValue * forwardAmountMultiplier;
    }
    virtual void updateTurnAmountInputValue(float newValue) { turnAmount = newValue; }
    virtual void updateOnGroundValue(bool state) { onGround = state; }
    virtual void updatePlayerUsingInputValue(bool state) { playerUsingInput = state; }
    virtual void setForwardAmountMultiplierValue(float newValue) {
        forwardAmountMultiplier = newValue;
    }
    virtual void setCharacterControllerActiveState(bool state);
    virtual void enableOrDisableCharacterMeshesList(bool state);
    virtual void setOriginalCharacterGameObjectTransformPosition(Vector3 newValue) {
        originalCharacterPivotTransformPosition = newValue;
    }
    virtual void setPlayerControllerTransform(Transform* newTransform);
    virtual void setCharacterTransform(Transform* newTransform);

    // ---- Writes to the character's animator ----
    void updateAnimatorFloatValue(int hash, float value);
    void updateAnimatorFloatValueLerping(int hash, float value, float dampTime, float deltaTime);
    void updateAnimatorIntegerValue(int hash, int value);
    void updateAnimatorBoolValue(int hash, bool value);

    // ---- Plain setters (targets of settings lists) ----
    void setCapsuleColliderDirectionValue(float v) {
        // The cast drops the fraction: 1.9 becomes 1 and -0.5 becomes 0.
        capsuleColliderDirection = static_cast<int>(v);
    }
    void setCustomActionCategoryIDValue(float v) { customActionCategoryID = static_cast<int>(v); }
    void setCombatTypeIDValue(float v) { combatTypeID = static_cast<int>(v); }
    void setCapsuleColliderCenterValue(Vector3 v) { capsuleColliderCenter = v; }
    void setCapsuleColliderRadiusValue(float v) { capsuleColliderRadius = v; }
    void setCapsuleColliderHeightValue(float v) { capsuleColliderHeight = v; }
    void setPlaceToShootOffsetValue(float v) { placeToShootOffset = v; }
    void setCharactetPositionOffsetValue(Vector3 v) { charactetPositionOffset = v; }
    void setCharacterRotationOffsetValue(Vector3 v) { characterRotationOffset = v; }
    void setUseRootMotionValue(bool v) { useRootMotion = v; }
    void setNoRootWalkMovementSpeedValue(float v) { noRootWalkMovementSpeed = v; }
    void setNoRootRunMovementSpeedValue(float v) { noRootRunMovementSpeed = v; }
    void setNoRootSprintMovementSpeedValue(float v) { noRootSprintMovementSpeed = v; }
    void setNoRootCrouchMovementSpeedValue(float v) { noRootCrouchMovementSpeed = v; }
    void setNoRootWalkStrafeMovementSpeedValue(float v) { noRootWalkStrafeMovementSpeed = v; }
    void setNoRootRunStrafeMovementSpeedValue(float v) { noRootRunStrafeMovementSpeed = v; }
    void setSetNewCameraStatesValue(bool v) { setNewCameraStates = v; }
    void setNewCameraStateThirdPersonValue(const std::string& v) { newCameraStateThirdPerson = v; }
    void setNewCameraStateFirstPersonValue(const std::string& v) { newCameraStateFirstPerson = v; }
    void setCharacterRadiusValue(float v) { characterRadius = v; }
    void setCustomRagdollInfoNameValue(const std::string& v) { customRagdollInfoName = v; }
    void setPlayerModeNameValue(const std::string& v) { playerModeName = v; }
    void setHealthBarOffsetValue(float v) { healthBarOffset = v; }
    void setHiddenFromAIAttacksValue(bool v) { hiddenFromAIAttacks = v; }
    void setSetAIValuesValue(bool v) { setAIValues = v; }
    void setMaxRandomTimeBetweenAttacksValue(float v) { maxRandomTimeBetweenAttacks = v; }
    void setMinRandomTimeBetweenAttacksValue(float v) { minRandomTimeBetweenAttacks = v; }
    void setNewMinDistanceToEnemyUsingCloseCombatValue(float v) {
        newMinDistanceToEnemyUsingCloseCombat = v;
    }
    void setNewMinDistanceToCloseCombatValue(float v) { newMinDistanceToCloseCombat = v; }
    void setRaycastPositionOffsetValue(float v) { raycastPositionOffset = v; }
};
