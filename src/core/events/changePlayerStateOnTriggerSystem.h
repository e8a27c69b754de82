// Changes many aspects of one character in a single step, for a place the character reaches or
// a scripted moment: player mode, jumping, camera view and state, weapons, gravity modes, input
// actions, look-at point, zoom, speeds, crouching, stairs, root motion, a ragdoll push,
// abilities, powers, compass, remote events and callback lists. Each aspect is a switch with its
// values; changePlayerState applies the switched-on ones in a fixed order. The character comes
// from a trigger sequence or a callback list (setCurrentPlayer), from scene data, or is the main
// player. The component has no trigger handling of its own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class playerComponentsManager;
class playerController;
class playerCamera;
class playerWeaponsManager;
class inventoryManager;
class meleeWeaponsGrabbedManager;
class gravitySystem;
class playerInputManager;
class grabObjects;
class playerAbilitiesSystem;
class remoteEventSystem;
class otherPowers;
class playerStatesManager;
class ragdollActivator;
class mapSystem;
class setGravity;

class changePlayerStateOnTriggerSystem : public engine::Behaviour {
  public:
    bool changePlayerStatesEnabled = true;
    bool disableTriggerAfterEnter = false;

    bool changePlayerMode = false;
    std::string playerModeName;

    bool setJumpEnabledState = false;
    bool jumpEnabledState = false;
    bool setDoubleJumpState = false;
    bool doubleJumpState = false;

    bool setCameraViewState = false;
    bool setCameraToFirstPerson = false;
    bool setNewDefaultThirdPersonCameraState = false;
    std::string newDefaultThirdPersonCameraStateName;
    bool setActionToChangeBetweenViewsState = false;
    bool actionToChangeBetweenViewsState = false;
    bool setCameraStateName = false;
    std::string cameraStateName;
    bool resetCameraRotationState = false;

    bool setPlayerInputActionState = false;
    bool playerInputActionState = false;
    std::string multiAxesInputName;
    std::string axesInputName;
    bool setIgnoreCheckInputActiveState = false;
    bool ignoreCheckInputActiveState = false;
    std::vector<std::string> multiAxesInputNameList;

    bool drawWeapon = false;
    bool drawCurrentWeapon = false;
    bool drawCertainWeapon = false;
    std::string weaponNameToDraw;
    bool isFireWeapon = false;
    bool keepWeapon = false;
    bool setCarryWeaponOnLowerPositionState = false;
    bool carryWeaponOnLowerPositionState = false;
    bool setCanFireWeaponsState = false;
    bool canFireWeaponsState = false;

    bool setGravityPowerState = false;
    bool gravityPowerState = false;
    bool setZeroGravityModeState = false;
    bool zeroGravityModeState = false;
    bool setGravityDirection = false;
    // The gravity zone applied as if the character had entered it.
    Ref<setGravity> setGravityManager;
    bool setFreeFloatingModeState = false;
    bool freeFloatingModeState = false;

    bool setLookAtPointState = false;
    bool lookAtPointState = false;
    Ref<Transform> pointToLook;
    bool useDurationToLookAtPoint = false;
    float durationToLookAtPoint = 0;
    bool enableLookAtPointStateAfterDuration = false;
    bool setLookAtPointSpeed = false;
    float lookAtPointSpeed = 0;
    bool setMaxDistanceToFindTarget = false;
    float maxDistanceToFindTarget = 0;
    bool setUseLookTargetIconState = false;
    bool useLookTargetIconState = false;
    bool setOriginalUseLookTargetIconState = false;

    bool setCameraZoomState = false;
    bool cameraZoomState = false;
    bool useCameraZoomDuration = false;
    float cameraZoomDuration = 0;
    bool enableCameraZoonInputAfterDuration = false;

    bool setTransparentSurfaceDetectionState = false;
    bool transparentSurfaceDetectionState = false;

    bool setWalkSpeedValue = false;
    float walkSpeedValue = 0;
    bool setOriginalWalkSpeedValue = false;
    bool setIncreaseWalkSpeedValue = false;
    float increaseWalkSpeedValue = 0;
    bool setIncreaseWalkSpeedEnabled = false;
    bool increaseWalkSpeedEnabled = false;
    bool setOriginalIncreaseWalkSpeedEnabledValue = false;
    bool setPlayerStatusID = false;
    int playerStatusID = 0;
    bool setOriginalPlayerStatusID = false;
    bool setCrouchState = false;
    bool crouchStateToActivate = false;
    bool setSprintEnabledState = false;
    bool sprintEnabledState = false;
    bool setOriginalSprintEnabledState = false;
    bool setStairsAdherenceValue = false;
    float stairsMaxValue = 0.25f;
    float stairsMinValue = 0.2f;
    float stairsGroundAdherence = 8;
    bool changeRootMotionActive = false;
    bool useRootMotionActive = true;

    bool activateRagdollState = false;
    // Its forward is the push direction; this component's own transform when unset.
    Ref<Transform> ragdollPushDirection;
    float ragdollPushForceAmount = 0;

    bool setAbility = false;
    std::string abilityNameToSet;
    bool useAbilitiesListToEnable = false;
    std::vector<std::string> abilitiesListToEnable;
    bool useAbilitiesListToDisable = false;
    std::vector<std::string> abilitiesListToDisable;
    bool setCurrentPower = false;
    std::string currentPowerName;

    bool setCompassEnableValue = false;
    bool compassEnabledValue = false;

    bool showDebugPrint = false;
    bool useRemoteEventOnObjectsFound = false;
    // Remote events called on the character, in order.
    std::vector<std::string> removeEventNameList;
    bool useEventOnTrigger = false;
    Event<> eventOnTrigger;
    bool sendPlayerOnEvent = false;
    eventParameters::eventToCallWithGameObject playerSendEvent;

    bool setPlayerManually = false;
    Ref<SceneObject> playerToConfigure;
    Ref<SceneObject> currentPlayer;
    bool searchPlayerOnSceneIfNotAssigned = true;

    // The current character's parts, taken from its registry at each change.
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<inventoryManager> mainInventoryManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<gravitySystem> gravityManager;
    Ref<playerInputManager> playerInput;
    Ref<Collider> currentCollider;
    Ref<grabObjects> grabObjectsManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitySystem;
    Ref<remoteEventSystem> currentRemoteEventSystem;
    Ref<otherPowers> mainOtherPowers;
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<mapSystem> mainMapSystem;

    void setCurrentPlayer(SceneObject* newPlayer);
    // Takes the main player when searching is allowed.
    void findPlayerOnScene();
    // Applies every switched-on aspect to the current character.
    void changePlayerState();

    void start() override;
    const engine::MessageTable* messageTable() const override;

  private:
    bool takeCharacterParts(SceneObject& character);
    void applyModeAndCamera();
    void applyWeapons(SceneObject& character);
    void applyGravityAndInput();
    void applyLookAtPoint();
    void applyZoomAndSurfaces();
    void applyMovement();
    void applyBodyAndAbilities(SceneObject& character);
    void applyEvents(const Ref<SceneObject>& character);

    // Set while a change is applied: a callback list bound back to this component cannot
    // start a change inside the change.
    bool changeInProcess = false;
};
