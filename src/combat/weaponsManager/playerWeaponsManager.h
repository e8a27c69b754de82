// The character's fire-weapon manager, for the player and computer-run characters alike. It owns
// the ordered list of the character's weapon objects, selects the current one, and routes the
// fire, aim, reload, draw and change requests to it: the player's through input handlers bound
// to named actions, a computer-run character's through the request operations.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/componentCache.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManagerAttachmentState.h"
#include "src/combat/weaponsManager/playerWeaponsManagerBodyState.h"
#include "src/combat/weaponsManager/playerWeaponsManagerCarryState.h"
#include "src/combat/weaponsManager/playerWeaponsManagerDeathState.h"
#include "src/combat/weaponsManager/playerWeaponsManagerDualState.h"
#include "src/combat/weaponsManager/playerWeaponsManagerFiringState.h"
#include "src/combat/weaponsManager/playerWeaponsManagerHUDState.h"
#include "src/combat/weaponsManager/playerWeaponsManagerPickupState.h"
#include "src/combat/weaponsManager/playerWeaponsManagerSelectionState.h"
#include "src/prelude.h"

class playerWeaponSystem;
class playerController;
class playerInputManager;
class inventoryManager;
class weaponListManager;
class playerCamera;
class headBob;
class headTrack;
class dynamicReticleSystem;
class simpleSniperSightSystem;
class playerScreenObjectivesSystem;
class upperBodyRotationSystem;
class weaponAttachmentSystem;
class playerComponentsManager;
namespace engine {
class Task;
class MessageTable;
class Text;
class Slider;
class Image;
class Collider;
class BoxCollider;
class Animator;
class RectTransform;
class RawImage;
class Button;
class Camera;
}  // namespace engine
class IKSystem;
class objectTransformData;

class playerWeaponsManager : public engine::Behaviour,
                             public playerWeaponsManagerSelectionState,
                             public playerWeaponsManagerCarryState,
                             public playerWeaponsManagerFiringState,
                             public playerWeaponsManagerHUDState,
                             public playerWeaponsManagerDualState,
                             public playerWeaponsManagerPickupState,
                             public playerWeaponsManagerBodyState,
                             public playerWeaponsManagerDeathState,
                             public playerWeaponsManagerAttachmentState {
  public:
    playerWeaponsManager() = default;
    // Defined in the source file: cloning copies the whole component, and an inline copy would
    // be generated again in every file that adds one.
    playerWeaponsManager(const playerWeaponsManager&);
    // ---- links ----
    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    Ref<inventoryManager> mainInventoryManager;
    // The weapon wheel (told when a pair is formed or given up).
    Ref<weaponListManager> mainWeaponListManager;
    // The character's camera rig and its head bob; when not set, the character's component
    // registry supplies them.
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> mainHeadBob;
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> playerGameObject;
    // The parent of drawn weapons, and the holster point of kept ones.
    Ref<Transform> weaponsParent;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    const engine::MessageTable* messageTable() const override;

    // ---- set-up and queries (playerWeaponsManager.cpp) ----
    bool checkIfWeaponsAvailable() const;
    void setFirstWeaponWithLowerKeyNumber();
    // The owned weapon a loaded save made current, or null (a new game, or no such weapon);
    // keeping it makes it the chosen weapon.
    IKWeaponSystem* loadedCurrentWeapon() const;
    bool keepLoadedCurrentWeapon();
    bool checkAndSetWeaponsAvailable();
    void getCurrentWeapon();
    void checkInitialWeapon();
    // The start weapon's key becomes the dual selection index and the inventory marks its icon.
    void markStartWeaponSelected();
    // True while a fire weapon is carried in first or third person.
    virtual bool isUsingWeapons();
    // Whether a fire weapon is held drawn.
    virtual bool isPlayerCarringWeapon();
    bool currentWeaponIsMoving() const;
    // Moving for another reason than an aim movement, which the aim and draw toggles may turn
    // around.
    bool currentWeaponIsDrawingOrHolstering() const {
        return currentWeaponIsMoving() &&
               !(currentIKWeapon && !usingDualWeapon && currentIKWeapon->aimingWeaponInProcess);
    }
    // Whether the weapons leave the hands free for another action: nothing owned, or nothing
    // moving, reloading, changing or holstering while the game runs.
    bool checkPlayerIsNotCarringWeapons() const;
    bool checkIfWeaponEnabledByName(const std::string& weaponName) const;
    int getNumberOfWeaponsAvailable() const;
    bool moreThanOneWeaponAvailable() const { return getNumberOfWeaponsAvailable() > 1; }
    int getWeaponSystemKeyNumber(const IKWeaponSystem& weapon) const;
    Transform* getMainCameraTransform() const { return mainCameraTransform.get(); }
    playerWeaponSystem* getCurrentWeaponSystem() const { return currentWeaponSystem.get(); }
    // Also the controller's: whether enemies can see the character.
    void setVisibleToAIState(bool state);
    bool isShootingBurst() const;
    bool canUseWeaponsInput() const;
    bool canUseCarriedWeaponsInput() const;
    void setCarryingWeaponInThirdPersonState(bool state);
    void setCarryingWeaponInFirstPersonState(bool state);
    // Switches the hand IK of the current weapon on or off for the length of an action.
    virtual void enableOrDisableIKOnWeaponsDuringAction(bool state);
    // While a weapon is carried, shows or hides the current weapon object.
    virtual void enableOrDisableCurrentWeaponsMesh(bool state);
    // With weapons kept as inventory items: every owned weapon goes to the inventory as one
    // unit of its item (the first frame does this).
    void storeOwnedWeaponsOnInventory();

    // ---- fire input for other components (playerWeaponsManagerFireInput.cpp) ----
    bool playerCanAIm() const;
    // The current (right in a pair) weapon allows aiming here; true without a weapon.
    bool weaponCanAim() const;
    bool weaponCanFire() const;
    void inputHoldShootRightWeapon();
    void inputHoldShootLeftWeapon();
    void inputActivateSecondaryAction();
    void inputActivateSecondaryActionOnPressDown();
    void inputActivateSecondaryActionOnPressUp();
    void inputActivateSecondaryActionOnPressHold();
    void activateSecondaryAction();
    void activateSecondaryActionOnDownPress();
    void activateSecondaryActionOnUpPress();
    void activateSecondaryActionOnUpHold();
    void activateForwardAcion();
    void activateBackwardAcion();
    void inputLockOrUnLockCursor();
    void setHoldRightShootWeaponState(bool state);
    void setHoldLeftShootWeaponState(bool state);
    void stopUpdateHoldRightShootWeaponCoroutine();
    void stopUpdateHoldLeftShootWeaponCoroutine();
    bool stopShootingFireWeaponIfActiveWithoutChangingAimState();
    void stopFreeFireOnDrawWeaponWithAnimation();
    void checkShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue);
    void checkDualWeaponShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue,
                                                        bool isRightWeapon);
    void setLastTimeReload();
    // False for 0.8 s after a reload; a passed stamp is cleared.
    bool reloadingActionNotActive();
    // Breaks off the selected weapon's reload, when it reloads.
    void cancelReloadIfActive();
    // Death stops every running task of the manager and lets go of the triggers.
    void stopAllCoroutinesOnDeath();

    // ---- state queries and switches (playerWeaponsManagerState.cpp) ----
    // The camera's first-person state; the view flag keeps its negation.
    bool checkTypeView();
    bool checkTypeViewBeforeStart() { return checkTypeView(); }
    bool checkIfWeaponStateIsBusy() { return currentWeaponIsMoving() || !isPlayerCarringWeapon(); }
    // A device in use, a carried object or an attachment edit; a submenu or the player menu
    // outside a turn-based combat action.
    bool playerIsBusy() const;
    // No close-combat attack is under way.
    bool canUseInput() const;
    void updateCanMoveValue();
    // On the ground, on a ladder or running along a wall.
    bool isPlayerOnGroundForWeapons() const;
    bool isPlayerMoving() const;
    bool isPlayerCrouching() const;
    bool isActionActiveInPlayer() const;
    bool isObstacleToAvoidMovementFound() const;
    void activateCrouch();
    Vector3 getCurrentNormal() const;
    // A push on the character (a shot's kick), handed to the controller.
    void externalForce(Vector3 force);
    // The animator ids a drawn weapon asks for, kept here and handed to the controller (which
    // also refreshes its weapon id on its animator).
    void setCurrentWeaponID(int value);
    void setUsingNewWeaponID(bool state);
    void setCurrentCrouchID(int value);
    // The camera's first-person state (the mirrored flag without a camera).
    bool isFirstPersonActive() const;
    // The character moved: the selected weapon (or both of a pair) is told.
    void setLastTimeMoved();
    // The weapon-hand IK of the selected weapon (or both of a pair) on or off.
    void enableOrDisableIKOnHands(bool state);
    bool isCameraPlacedInFirstPerson() const;
    engine::Camera* getMainCamera();
    Vector2 getMainCanvasSizeDelta() const;
    bool isUsingScreenSpaceCamera() const;
    void setShotCameraNoise(Vector2 noiseAmount);
    void setShotCameraNoiseWithDuration(Vector2 noiseAmount, float duration);
    // The third-person hands of the current weapon (or of one weapon of a pair) hold it.
    bool currentWeaponWithHandsInPosition() const;
    bool currentDualWeaponWithHandsInPosition(bool isRightWeapon) const;
    void setLastTimeUsed();
    IKSystem* getIKSystem() const;
    // The character's hand IK still holds weapon hands (a change waits for it to let go).
    bool handIKStillHoldsWeapons() const;
    Transform* getRightHandMountPoint() const;
    Transform* getLeftHandMountPoint() const;
    Transform* getWeaponsParent() const { return weaponsParent.get(); }
    Transform* getTemporalParentForWeapons() const { return temporalParentForWeapons.get(); }
    void checkIfCurrentIkWeaponNotNull() { currentIKWeaponLocated = currentIKWeapon != nullptr; }
    void setPivotPointRotationActiveOnCurrentWeaponState(bool state);
    // The character's IK hub lets the weapon hands go at once.
    void resetWeaponHandIKWeight();
    objectTransformData* getMainObjectTransformData() const {
        return mainObjectTransformData.get();
    }

    // ---- weapons HUD (playerWeaponsManagerHUD.cpp) ----
    // Shows or hides the layout of the current weapon; the root follows unless the HUD is
    // forbidden or switched off by the player.
    void enableOrDisableWeaponsHUD(bool state);
    void setWeaponsHUDActiveState(bool state);
    void checkDisableWeaponsHUDAfterDelay(bool state);
    void stopDisableWeaponsHUDAfterDelay();
    // Allows or forbids the HUD (menus forbid it while open).
    void enableOrDisableHUD(bool state);
    // Name, ammunition texts, slider and the elements the firearm asks for.
    void updateWeaponHUDInfo();
    // The ammunition texts and the slider only: "12/30", "12/Inf".
    void updateAmmo();
    void updateElementsEnabledOnHUD();
    void enableOrDisableGeneralWeaponCursor(bool state);
    // Chooses and shows the cursor for the current view and aim state.
    void enableOrDisableWeaponCursor(bool value);
    void checkRegularCustomWeaponReticle(SceneObject* cursorToCheck, bool state,
                                         bool weaponReticleActive);
    // Tells the camera whether any weapon reticle is on screen.
    void checkIfAnyReticleActive();
    void checkUpdateReticleActiveState(bool state);
    // Swaps to the unable-to-shoot cursor while the muzzle is blocked, and back.
    void enableOrDisableWeaponCursorUnableToShoot(bool state);
    void enableOrDisableRegularWeaponCursor(bool state);
    bool getGeneralWeaponCursorActiveSelfState() const;
    // Hands the aim state to the sniper sight, when the character has one.
    void checkSniperSightUsedOnWeapon(bool state);
    // The single weapon fires, or either dual weapon in dual use.
    bool isCharacterShooting() const;
    // Records the game time as the last shot, also on the character's controller.
    void setLastTimeFired();
    // The head look of the selected weapon (the right one in dual use) while aiming: whether
    // it has one, its speed and its target's position; false, 0 and zero without a weapon.
    bool currentWeaponUsesHeadLookWhenAiming() const;
    float getCurrentWeaponHeadLookSpeed() const;
    Vector3 getCurrentHeadLookTargetPosition() const;

    // ---- fields of view, cursor lock and target marks (playerWeaponsManagerView.cpp) ----
    // Collects the sibling components and records the cameras' fields of view.
    void getPlayerWeaponsManagerComponents(bool isFirstPerson);
    // The aim field of view of the held weapon (true) or the recorded one (false).
    void changeCameraFov(bool increaseFov);
    void changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed);
    void stopChangeWeaponsCameraFovCoroutine();
    void setPlayerRunningState(bool state, IKWeaponSystem* IKWeaponToUse);
    void disablePlayerRunningState();
    void resetPlayerRunningState();
    // Locks the mouse cursor for play (true) or frees it for the menus (false).
    void lockOrUnlockCursor(bool state);
    void lockCursorAgain();
    void showCantPickAttacmentMessage(const std::string& attachmentName);
    // One marking probe along the camera's view; run each physics step while aimed.
    void checkIfCanMarkTargets();

    // Automatic fire at tagged targets and no fire at tagged objects, by the view ray (each
    // physics step while aimed in third person or drawn in first person).
    void checkAutoShootOnTag();
    void checkAvoidShootOnTag();
    void resetAutoShootValues();
    bool autoShootOnTagActive = false;
    Ref<SceneObject> previousTargetDetectedOnAutoShootOnTag;
    Ref<SceneObject> currentTargetDetectedOnAutoShootOnTag;
    bool avoidShootCurrentlyActive = false;
    bool avoidShootPreviouslyActive = false;
    // The result record shared by the two ray checks.
    engine::RaycastHit hit;
    void addElementToPlayerList(SceneObject* obj, bool addMapIcon, bool useCloseDistance,
                                float radiusDistance, bool showOffScreen, bool showMapWindowIcon,
                                bool showDistanceInfo, bool showDistanceOffScreenInfo,
                                const std::string& objectiveIconName, bool useCustomObjectiveColor,
                                Color objectiveColor, bool removeCustomObjectiveColor,
                                int buildingIndex, float iconOffset, bool addIconOnRestOfPlayers);
    void removeLocatedEnemiesIcons(SceneObject* objectToRemove);
    playerScreenObjectivesSystem* getPlayerScreenObjectivesManager();
    void changeCameraStateInPauseManager(bool state);
    void setChangeTypeOfViewState();
    void setCameraPositionMouseWheelEnabledState(bool state);

    // ---- camera views and weapon parents (playerWeaponsManagerViews.cpp) ----
    // The camera changed view: weapons move to the new view's parents and a drawn weapon stays
    // drawn (third to first through the change sequence, first to third at once).
    void setCurrentWeaponsParent(bool isFirstPerson);
    // Parents, layers, meshes and keep poses of every weapon for the view.
    void setWeaponsParent(bool isFirstPerson, bool settingInEditor, bool addingOnRunTime);
    void enableOrDisableWeaponsCamera(bool state);
    void setThirdPersonParent(Transform* newParent);
    Collider* getHeadColliderOnFBA();

    // ---- full-body awareness (playerWeaponsManagerFullBody.cpp) ----
    // The camera switched full-body awareness: the weapons parent moves under the pivot (or
    // back), head tracking takes over the upper-body turn, and drawn weapons take their poses.
    void setFullBodyAwarenessActiveState(bool state, bool settingInEditor,
                                         Transform* pivotCameraTransform);
    void setFullBodyAwarenessWeaponsParentState(bool state, Transform* pivotCameraTransform);
    void checkExtraColliderOnFireWeaponOnFBA(bool state);
    // The per-frame follow of the extra collider, switched off while it would get in the way.
    void updateExtraColliderOnFireWeaponOnFBA();
    engine::BoxCollider* getExtraColliderOnFireWeaponOnFBA() const {
        return extraColliderOnFireWeaponOnFBA.get();
    }
    // The bone run-time weapons hang from (once until reset).
    Transform* getAnimatorElements();
    // The weapons in use: both of a pair, or the current one.
    std::vector<IKWeaponSystem*> weaponsInUse() const;

    // ---- state queries and switches for other subsystems (playerWeaponsManagerQueries.cpp) ----
    bool isPlayerUsingWeapon(const std::string& weaponNameToCheck) const;
    bool isPlayerOnZeroGravityMode() const;
    Transform* getCurrentWeaponTransform() const;
    Transform* getRightHandTransform() const { return rightHandTransform.get(); }
    Transform* getLeftHandTransform() const { return leftHandTransform.get(); }
    SceneObject* getPlayerGameObject() const;
    SceneObject* getPlayerManagersParentGameObject() const;
    // The component registry on `object` (the character's, or this one's), remembered until that
    // object's components change: the frame's state checks ask for it several times.
    playerComponentsManager* registryOn(const SceneObject& object) const;
    // The character's registry, or this object's when the character has none.
    playerComponentsManager* characterRegistry() const;
    int getLastAmountOfFiredProjectiles() const;
    // Every listed weapon's model object (owned ones only for the second).
    void enableOrDisableWeaponsMesh(bool state);
    void enableOrDisableEnabledWeaponsMesh(bool state);
    void enableOrDisableAllWeaponsMeshes(bool state);
    void setWeaponsJumpStartPositionState(bool state);
    void setWeaponsJumpEndPositionState(bool state);
    void disableWeaponJumpState();
    void setGamePausedState(bool state);
    void setUsingDeviceState(bool state);
    void setReloadingWithAnimationActiveState(bool state);
    void setShootingState(bool state);
    void resetLastAmountOfFiredProjectiles();
    // A blow with the weapon in hand: each weapon of a pair that is not firing, or the single
    // one when not firing and drawn in first person or held with both hands on its grips.
    void inputWeaponMeleeAttack();
    void useMeleeAttack();
    // The impact callback of a blow played as a character action, forwarded the same way.
    void checkMeleeAttackExternally();
    void checkEventsOnStateChange(bool state);
    void setPlayerControllerCurrentIdleIDValue(int newValue);
    void setPlayerControllerMovementValues(bool useNewCarrySpeed, float newCarrySpeed);
    void setPlayerControllerCanRunValue(bool canRun);
    void setPlayerControllerMovementOriginalValues();

    // ---- hands during actions (playerWeaponsManagerFullBody.cpp) ----
    void setActionActiveState(bool state);
    void setGrabbingHandStateOnSingleHand(bool carryingWeapon, bool isRightHand,
                                          bool handInPosition);
    // The free-fire aim ends: keep-after-shooting marks cleared and the aim stopped.
    void disableFreeFireModeAfterStopFiring();

    // ---- ammunition services for the firearms ----
    void setWeaponRemainAmmoFromInventory(playerWeaponSystem& weapon);
    // Refreshes the drawn weapon's inventory-fed reserve.
    void checkIfWeaponUseAmmoFromInventory();
    // The firearm of the first listed weapon of that exact name, or null.
    playerWeaponSystem* getWeaponSystemByName(const std::string& weaponName) const;
    // Gives the first listed weapon of that exact name the ammunition.
    void AddAmmo(int amount, const std::string& weaponName);
    void useAmmoFromInventory(const std::string& ammoName, int amount);
    void checkWeaponStateOnEmptyAmmo();
    void changeToNextWeaponWithAmmo();

    // ---- ammunition adds and inventory-backed reserves (playerWeaponsManagerAmmo.cpp) ----
    // Whole units: the fraction of the amount is dropped.
    void addAmmoToCurrentWeapon(float amount);
    void addAmmoForAllWeapons(float amount);
    // Queries about the owned weapon of that name (false or -1 when none is owned).
    bool hasAmmoLimit(const std::string& weaponName) const;
    bool hasMaximumAmmoAmount(const std::string& weaponName) const;
    int getAmmoAmountToMaximumLimit(const std::string& weaponName) const;
    void setKillInOneShootToAllWeaponsState(bool state);
    // Magazine plus reserve of the first listed weapon of that name; -1 when none.
    int getAllRemainAmmoOnWeapon(const std::string& weaponName) const;
    // The inventory's count of that weapon's ammunition item; -1 when the weapon is not listed.
    int getWeaponAmmoAmountFromInventory(const std::string& weaponName) const;
    // The first weapon whose ammunition name matches, ignoring letter case; empty when none.
    std::string getWeaponNameByAmmoName(const std::string& ammoName) const;
    // A weapon change asked for by a quick-access slot; whether one was started.
    // The quick-access bar's ammunition text of the current firearm's slot (or of a key's),
    // while weapons are inventory items and the bar stays on screen.
    void checkToUpdateInventoryWeaponAmmoText();
    void checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(int currentWeaponNumberKey);
    // Shows the inventory's weapon slots for a selected slot.
    void checkShowWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex);
    bool checkWeaponToSelectOnQuickAccessSlots(const std::string& weaponName,
                                               bool changeToWeaponWithoutDoubleSelection);

    // ---- owning, picking and equipping (playerWeaponsManagerPickup.cpp) ----
    // Start-up (and after a load): the ownership rule, templates and number keys.
    void initializePlayerWeaponsValues();
    bool checkIfUsableWeaponsPrefabListActive() const;
    void instantiateWeaponInRunTime(const std::string& weaponName);
    void addWeaponToListInRunTime(SceneObject& weaponObject, bool showDebugInfo,
                                  bool addingOnRunTime, bool weaponEnabledState);
    void addWeaponToPocketByPrefab(const std::string& newWeaponName, SceneObject& newWeaponObject);
    void addWeaponToSamePocket(const std::string& newWeaponName,
                               const std::string& weaponToGetPocket);
    bool checkIfWeaponIsOnSamePocket(const std::string& firstWeaponName,
                                     const std::string& secondWeaponName);
    // Listed and not owned yet.
    bool checkIfWeaponCanBePicked(const std::string& weaponName);
    // A world pickup; whether the weapon is owned afterwards.
    bool pickWeapon(const std::string& weaponName);
    void enableWeaponByName(const std::string& weaponName);
    // An inventory equip; the weapon, or null when no weapon has the name.
    IKWeaponSystem* equipWeapon(const std::string& weaponName, bool initializingInventory,
                                bool equippingDualWeapon, const std::string& rightWeaponName,
                                const std::string& lefWeaponName);
    void unequipWeapon(const std::string& weaponName, bool unequippingDualWeapon,
                       bool equipSingleWeaponDirectlyIfUsed);
    void checkEquipSingleWeaponAfterRemovingDualWeapon();
    bool checkIfWeaponExists(const std::string& weaponName) const;
    bool checkIfWeaponIsAvailable(const std::string& weaponName) const;
    IKWeaponSystem* getIKWeaponSystem(const std::string& weaponName) const;
    int getWeaponIndexByName(const std::string& weaponName) const;
    void removeWeaponConfiguredAsDualWeaponState(int keyNumberToSearch);
    // Every listed weapon becomes owned or not, with no other change.
    void enableOrDisableWeaponsListInRuntime(bool value);
    void setWeaponByElement(IKWeaponSystem* weaponToConfigure);
    // The weapon goes to its keep place of the view: under the weapon's own transform in first
    // person, beside the third-person keep pose otherwise.
    void placeInKeepPosition(IKWeaponSystem& weapon, bool firstPerson);

    // ---- dropping (playerWeaponsManagerDrop.cpp) ----
    // A drop that waits 1 s after the last one and 0.5 s after a reload; whether it started.
    bool dropWeaponCheckingMinDelay();
    void dropWeapon();
    bool dropCurrentWeapon(IKWeaponSystem* weaponToDrop, bool ignoreRagdollCollision,
                           bool checkChangeToNextWeapon, bool dropOnlyWeaponMesh,
                           bool justKeepWeaponWithoutChangeToNext);
    bool dropCurrentDualWeapon(IKWeaponSystem* weaponToDrop, bool ignoreRagdollCollision,
                               bool checkChangeToNextWeapon);
    void launchWeaponRigidbodyWhenDropWeapon(IKWeaponSystem& weaponToDrop, bool dropOnlyWeaponMesh,
                                             bool ignoreRagdollCollision);
    void dropCurrentWeaponExternally();
    // The weapon leaves the character without a world object (a stolen weapon).
    void dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
    void dropWeaponByBebugButton() { dropWeaponCheckingMinDelay(); }
    void inputPressDownOrReleaseDropWeapon(bool holdingButton);
    void inputHoldDropWeapon();
    void checkBodyAimOnThrowWeaponState(bool state);
    void setWeaponPartLayerFromCameraView(SceneObject& weaponPart, bool firstPersonActive);
    void setWeaponPartLayer(SceneObject& weaponPart);
    SceneObject* getLastWeaponDroppedObject() const { return lastWeaponDroppedObject.get(); }
    // The weapon's name, a blank and the text, in the message panel for a while; a new message
    // replaces the running one.
    void showObjectMessage(const std::string& message, float messageDuration,
                           SceneObject* messagePanel);
    void stopShowObjectMessageCoroutine();
    // ---- fire input (playerWeaponsManagerFire.cpp) ----
    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    void inputHoldShootWeapon();
    void inputReloadWeapon();
    void shootWeapon(bool state);
    void setHoldShootWeaponState(bool state);
    void stopUpdateHoldShootWeaponCoroutine();
    // Resets firing and aiming when a carried weapon is firing; whether it stopped something.
    virtual bool stopShootingFireWeaponIfActive();
    void resetWeaponFiringAndAimingIfPlayerDisabled();
    void enableFreeFireModeState();
    // Plays the shot shake of the firing weapon (the current one) on the camera's head bob.
    void checkWeaponCameraShake(bool usingRightHandDualWeapon);
    void setHeadBobShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shake);
    void disableFreeFireModeState();

    // ---- the upper-body turn while aiming (playerWeaponsManagerUpperBody.cpp) ----
    // Copies the look and aim values of `newWeapon` (the extra yaw, bending, tag abilities).
    void getCurrentWeaponRotation(IKWeaponSystem* newWeapon);
    // Blends the extra yaw toward the weapon's (true) or back to 0 (false); applied at once
    // while the manager's object is inactive.
    void checkSetExtraRotationCoroutine(bool state);
    void stopSetExtraRotationCoroutine();
    void resetCurrentWeaponRotation(IKWeaponSystem* weapon);
    void checkUpperBodyRotationSystemValues(bool state);
    // The turn on or off from outside (an action's hand IK, for example).
    void enableOrDisableIKUpperBodyExternally(bool state);
    void setOriginalCameraBodyWeightValue();
    upperBodyRotationSystem* getUpperBodyRotationManager();
    // The aim's turn limits: kept here and handed to the upper-body rotation, which turns the
    // body toward the aim within them.
    void setHorizontalMaxAngleDifference(float value);
    void setVerticalMaxAngleDifference(float value);
    void setOriginalHorizontalMaxAngleDifference();
    void setOriginalVerticalMaxAngleDifference();
    // For every weapon with stored transforms: shift its third-person group by
    // `currentOffsetParentThirdPerson`, or align its draw and keep positions to the weapon.
    void setCurrentOffsetParentOnThirdPersonOnAllWeapons();
    void adjustDrawKeepPositionToWeaponPositionOnAllWeapons();

    // ---- durability: the inventory and the weapons ask these ----
    void checkForDisableFreeFireModeAfterStopFiring();
    // An aim input while free fire holds the aim: a real aim from then on. False otherwise.
    bool turnFreeFireIntoAim();
    // Press and release for the action table, which passes no argument.
    // Lets go of every input the player holds (the router's release), as a weapon put away
    // or changed does.
    void releasePlayerHeldInputs();
    void inputPressShootWeapon() { inputHoldOrReleaseShootWeapon(true); }
    void inputReleaseShootWeapon() { inputHoldOrReleaseShootWeapon(false); }

    // ---- aim input (playerWeaponsManagerAim.cpp) ----
    void inputAimWeapon();
    void inputStartOrStopAimWeapon(bool state);
    // The aim handlers' gates: the character may aim, the weapon may aim, weapons input is on.
    bool aimInputAllowed() const;
    void inputStartAimWeapon() { inputStartOrStopAimWeapon(true); }
    void inputStopAimWeapon() { inputStartOrStopAimWeapon(false); }
    // An aim request from outside (computer-run characters, actions, locomotion modes): it
    // counts as the aim input; with nothing drawn it may quick-draw and aim.
    void setAimWeaponState(bool aimingWeapon);
    // Aim on or off in the current view for other components, stamping the last use; the
    // input form toggles.
    void aimCurrentWeapon(bool state);
    // The aim itself, in the current view, in third person and in first person.
    void aimInCurrentView(bool state);
    void aimOrDrawWeaponThirdPerson(bool state);
    void aimOrDrawWeaponFirstPerson(bool state);
    // What every aim change ends with: free fire ended when the aim did not come from firing,
    // and the cursor for the new state.
    void afterAimChange(bool state);
    // Whether the hands are on the weapon (both weapons of a pair) in their aim place.
    bool handsReadyToAimInThirdPerson() const;
    // While `weapon` aims, the camera turns at its slower pair (first-person or third-person),
    // when it asks for one; stopping gives the camera its own speeds back.
    void setAimedCameraRotationSpeed(const IKWeaponSystem& weapon, bool aiming,
                                     bool firstPersonPair);
    void aimCurrentWeaponInput();
    // Without jumping while aiming, the controller may jump exactly while not aiming.
    void checkPlayerCanJumpWhenAimingState();
    // An aim that cannot stand the character up from its crouch is stopped.
    void checkIfStopAimIfPlayerCantGetUpFromCrouch();
    // The grab component learns the aim state; stopping the aim drops what it holds.
    void enableOrDisableGrabObjectsManager(bool state);
    // Switches the rig's aim view (with the weapon's own aim camera states) and the motor's
    // aiming state.
    void activateOrDeactivateAimMode(bool state);
    void checkUseCustomCameraStateOnAim();
    // Aim assist after an aim change in either view: the camera's lock-on follows the aim
    // (speed, screen limit, locked-view cursor and search).
    void setAimAssistInThirdPersonState();
    void setAimAssistInFirstPersonState();
    // After taking the weapons out of the hands at once: aim assist for the view that was aimed.
    void updateAimAssistAfterLeavingAim(bool aimedThird, bool aimedFirst);
    // Requests of a computer-run character's brain: aim (or stop aiming) as soon as the aim
    // input can do it; each clears the opposite request.
    void aimCurrentWeaponWhenItIsReady(bool state);
    void stopAimCurrentWeaponWhenItIsReady(bool state);

    // ---- one- and two-hand grip (playerWeaponsManagerDraw.cpp) ----
    // Switches the drawn weapon's grip, in third person only, while it is still and not aimed.
    void inputSetCurrentWeaponAsOneOrTwoHandsWield();
    void setCurrentWeaponAsOneHandWield();
    void setCurrentWeaponAsTwoHandsWield();

    // ---- drawing, holstering and changing (playerWeaponsManagerDraw.cpp) ----
    void inputDrawWeapon();
    // The draw-or-holster input of the current weapon (puts a drawn weapon away).
    virtual void drawOrKeepWeaponInput();
    void inputNextOrPreviousWeaponByButton(bool setNextWeapon);
    void inputNextWeapon() { inputNextOrPreviousWeaponByButton(true); }
    void inputPreviousWeapon() { inputNextOrPreviousWeaponByButton(false); }
    void drawOrKeepWeapon(bool state);
    void drawOrKeepWeaponThirdPerson(bool state);
    void drawOrKeepWeaponFirstPerson(bool state);
    void setNextOrPreviousWeapon(bool setNextWeapon);
    void chooseNextWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable);
    void choosePreviousWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable);
    void checkIfChangeWeapon(bool isDroppingWeapon);
    void weaponChanged();
    void setWeaponByName(const std::string& weaponName);
    bool selectWeaponByNumberKey(int numberKey);
    // The number-key decision for one weapon: mark, draw, change, form a pair or leave one.
    // Whether the key was taken.
    bool checkWeaponToChangeByIndex(IKWeaponSystem& currentWeaponToCheck, int keyNumberToCheck,
                                    int weaponSlotIndex, int weaponIndex);
    void drawCurrentWeaponWhenItIsReady(bool state);
    void keepCurrentWeaponWhenItIsReady(bool state);

    // ---- durability, turn-based combat, stealing and death (playerWeaponsManagerDeath.cpp) ----
    // Durability requests by weapon name (nothing, or -1, while durability is off).
    void updateDurabilityAmountStateOnAllObjects();
    void updateDurabilityAmountStateOnObjectByName(const std::string& weaponName);
    float getDurabilityAmountStateOnObjectByName(const std::string& weaponName);
    void initializeDurabilityValue(float newAmount, const std::string& weaponName,
                                   int currentObjectIndex);
    void setInventoryObjectIndex(const std::string& weaponName, int currentObjectIndex);
    void repairObjectFully(const std::string& weaponName);
    void breakFullDurabilityOnCurrentWeapon();
    // Turn-based mode: the firearms fire without spending ammunition and reload at once.
    void setTurnBasedCombatActionActiveState(bool state);
    void enableOrDisableInfiniteAmmoOnAllWeapons(bool value);
    void setOriginalInfiniteAmmo();
    void setIgnoreReloadAnimationAndDelayActiveStateOnAllWeapons(bool state);
    void setIgnoreUseAmmoActiveStateOnAllWeapons(bool state);
    // Death (true) or getting up again (false), as the ragdoll reports them.
    void setDeadState(bool state);
    void dropWeaponWhenPlayerDies();
    void dropAllWeaponsExternally();

    // ---- the attachment editor (playerWeaponsManagerAttachments.cpp) ----

    void inputEditWeaponAttachments();
    void editWeaponAttachmentsByCheckingBusyState();
    void editWeaponAttachments();
    // The character's side of opening and closing: cursor, head bob and tracking, HUD, menus,
    // touch controls and the controller.
    void openOrCloseWeaponAttachmentEditor(bool state, bool disableHUDWhenEditingAttachments);
    void cancelWeaponAttachmentEditor(bool disableHUDWhenEditingAttachments);
    void setEditAttachmentsTouchButtonsState(bool state);
    void traverseAndDisableTouchPanel(Transform& parent,
                                      const std::vector<Transform*>& keepActiveSet);
    void checkPressedAttachmentButton(engine::Button* pressedButton);
    void setAttachmentPanelState(bool state);
    void setRightWeaponAttachmentPanelState(bool state);
    void setLeftWeaponAttachmentPanelState(bool state);
    void setAttachmentIcon(Texture* attachmentIcon);
    void setAttachmentPanelAmmoText(const std::string& ammoText);
    void enableAllAttachmentsInCurrentWeapon();
    bool pickupAttachment(const std::string& weaponName, const std::string& attachmentName);
    void setCurrentWeaponSystemWithAttachment(playerWeaponSystem* weaponToConfigure);
    void assignCurrentWeaponSystemForAttachmentUsage();

    // ---- attachment setters and weapon stat modifiers (playerWeaponsManagerStats.cpp) ----
    // Each setter acts on `currentWeaponSystemWithAttachment` and does nothing without it.
    void setNumberKey(int newNumberKey);
    void setMagazineSize(int magazineSize);
    void setOriginalMagazineSize();
    void setSilencerState(bool state);
    void setAutomaticFireMode(bool state);
    void setOriginalAutomaticFireMode();
    void setFireRate(float newFireRate);
    void setOriginalFireRate();
    void setProjectileDamage(float newDamage);
    void setOriginalProjectileDamage();
    void setProjectileDamageMultiplier(float multiplier);
    void setBurstModeState(bool state);
    void setBurstAmount(int newAmount);
    void setOriginalBurstMode();
    void setUsingSightState(bool state);
    void setSpreadState(bool state);
    void setOriginalSpreadState();
    void setExplosiveAmmoState(bool state);
    void setOriginalExplosiveAmmoState();
    void setDamageOverTimeAmmoState(bool state);
    void setOriginalDamageOverTimeAmmoState();
    void setRemoveDamageOverTimeAmmoState(bool state);
    void setOriginalRemoveDamageOverTimeAmmoState();
    void setSedateAmmoState(bool state);
    void setOriginalSedateAmmoState();
    void setPushCharacterState(bool state);
    void setOriginalPushCharacterState();
    void setNewWeaponProjectile(SceneObject* newProjectile);
    void setOriginalWeaponProjectile();
    void setProjectileWithAbilityState(bool newValue);
    void setOriginalProjectileWithAbilityValue();

    // ---- selection by name, IK callbacks and quick paths (playerWeaponsManagerSelect.cpp) ----
    void inputNextOrPreviousWeapnByMouse(bool setNextWeapon);
    // Computer brains: draw when nothing is drawn in the current view, holster when something is.
    void drawWeaponAIInput();
    void keepWeaponAIInput();
    void quickDrawWeaponThirdPersonAction();
    void quickKeepWeaponThirdPersonAction();
    void quicChangeWeaponThirdPersonAction();
    // The character's IK has brought the hand to the weapon: the draw or holster movement starts
    // (or the weapon goes straight into the hand).
    void weaponReadyToMove();
    void weaponReadyToMoveDirectlyOnDrawHand();
    void dualWeaponReadyToMove(bool isRightWeapon);
    void dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon);
    void activateCustomAction(const std::string& actionName);
    void grabWeaponWithNoDrawHand();
    void setWeaponToStartGame(const std::string& weaponName);
    void setFirstWeaponAvailable();
    bool setNextWeaponAvailableToIndex(int currentIndex);
    // Selects an owned weapon by name; with `drawSelectedWeapon` it is drawn (or changed to).
    void selectWeaponByName(const std::string& weaponName, bool drawSelectedWeapon);
    void changeCurrentWeaponByName(const std::string& weaponName);
    void changeCurrentWeaponByNameCheckingIfReady(const std::string& weaponName);
    void updateWeaponSlotInfo();
    void updateSingleWeaponSlotInfo();
    // The draw-path switches, with their values of the first frame kept for the restores.
    void recordOriginalDrawPathSwitches();
    void setOriginalUseQuickDrawWeaponState() { useQuickDrawWeapon = originalUseQuickDrawWeapon; }
    void setOriginalForceWeaponToUseQuickDrawKeepWeaponActiveState() {
        forceWeaponToUseQuickDrawKeepWeaponActive =
            originalForceWeaponToUseQuickDrawKeepWeaponActive;
    }
    void setOriginalIgnoreUseDrawKeepWeaponAnimationState() {
        ignoreUseDrawKeepWeaponAnimation = originalIgnoreUseDrawKeepWeaponAnimation;
    }
    bool isUseDrawKeepWeaponAnimationActiveOnCurrentWeapon() const;
    bool drawnInCurrentView() const;
    bool originalUseQuickDrawWeapon = false;
    bool originalForceWeaponToUseQuickDrawKeepWeaponActive = false;
    bool originalIgnoreUseDrawKeepWeaponAnimation = false;

    // ---- the fire-weapons mode and outside actions (playerWeaponsManagerModes.cpp) ----
    // Enters or leaves the mode; with drawKeepWeaponWhenModeChanged the weapons (a pair too) go
    // away on leaving and come back on entering.
    void setWeaponsModeActive(bool state);
    // Draws again what an outside action put away: the pair when one was drawn, else the
    // selected weapon.
    void checkIfDrawSingleOrDualWeapon();
    // Puts away what is drawn (remembering a pair); a weapon still on its way to the hands is
    // taken out of them at once.
    void checkIfKeepSingleOrDualWeapon();
    // Takes what is drawn out of the hands at once, remembering a pair.
    void checkIfDisableCurrentWeapon();
    void disableCurrentWeapon();
    void disableCurrentDualWeapon();
    // Before drawing again after an action: whether that draw waits for the draw animation.
    void checkIfDrawWeaponWithAnimationAfterAction();

    // ---- dual pairs (playerWeaponsManagerDual.cpp) ----
    // Put the pair away and draw the right (left) weapon alone.
    void inputDrawRightWeapon();
    void inputDrawLeftWeapon();
    void inputKeepDualWeapons();
    // Forms a pair from the selected weapon and another owned one.
    void drawDualWeaponsIfNotCarryingWeapons();
    void changeDualWeapons(const std::string& rightWeaponName, const std::string& lefWeaponName);
    void changeSingleWeapon(const std::string& singleWeaponName);
    void separateDualWeapons();
    void keepDualWeaponAndDrawSingle(bool drawRightWeaponActive);
    void keepDualWeapons();
    void drawDualWeapons();
    void drawRightWeapon();
    void drawLeftWeapon();
    // Toggles one side of the pair: draws it when its firearm is not carried, else holsters it.
    void drawCurrentDualWeaponSelected(bool isRightWeapon);
    void setCurrentRightIkWeaponByName(const std::string& weaponName);
    void setCurrentLeftIKWeaponByName(const std::string& weaponName);
    void disableDualWeaponStateOnWeapons();
    void updateCurrentChoosedDualWeaponIndex();
    // Fire input of the two hands; a press fires the side at once, a hold repeats for automatics.
    void inputHoldOrReleaseShootRightWeapon(bool holdingButton);
    void inputHoldOrReleaseShootLeftWeapon(bool holdingButton);
    void inputPressShootRightWeapon() { inputHoldOrReleaseShootRightWeapon(true); }
    void inputReleaseShootRightWeapon() { inputHoldOrReleaseShootRightWeapon(false); }
    void inputPressShootLeftWeapon() { inputHoldOrReleaseShootLeftWeapon(true); }
    void inputReleaseShootLeftWeapon() { inputHoldOrReleaseShootLeftWeapon(false); }
    void shootDualWeapon(bool state, bool rightWeapon, bool shootBothWeapons);

    playerCamera* getPlayerCamera();
    headBob* getHeadBob();

    // ---- frame and physics-step updates (playerWeaponsManagerFrame.cpp) ----
    // The selected weapon is marked selected (in dual use, either weapon of the pair).
    bool selectedWeaponMarked() const;
    // The per-step sway input: the movement and camera axes handed to the weapons in use.
    void setWeaponSway();
    Vector2 movementInput;
    Vector2 cameraInput;
    float movementHorizontalInput = 0;
    float movementVerticalInput = 0;
    float cameraHorizontalInput = 0;
    float cameraVerticalInput = 0;
    // On the ground, a ladder or a wall run: the sway's ground flag.
    bool swayCanBeActive = false;
    // A touch that moves farther than this (pixels, horizontally) is a swipe that changes
    // weapons.
    float minSwipeDist = 0;
    // In free-fire mode the selected weapon's third-person pivot turns toward the movement.
    bool pivotPointRotationActive = false;
    float pivotPointRotationSpeed = 2;
    // Gates plain debug prints.
    bool showDebugLog = false;

  private:
    // The weapons-mode part of the frame update; true when a number key took the frame.
    bool updateWeaponsInHands();
    void checkTouchSwipes();
    bool checkNumberKeys();
    void updatePivotPointRotation();
    bool swipeUnderWay = false;
    Vector2 swipeStartPosition;
    engine::TaskHandle showMessageCoroutine;
    engine::TaskHandle changeWeaponsCameraFovCoroutine;
    engine::Task changeWeaponsCameraFovTask(float targetFov, float speed);
    Ref<SceneObject> previousObjectToMarkTargetDetected;
    Ref<SceneObject> currentObjectToMarkTargetDetected;
    // The characters marked so far, so that each gets one marker.
    std::vector<Ref<SceneObject>> markedTargets;
    bool touchPlatform = false;
    engine::Task showMessageTask(std::string message, float duration, Ref<SceneObject> panel);
    // The sub-pocket that lists the weapon's object, or null (then no pocket rule applies).
    weaponListOnPocket* findWeaponSubPocket(IKWeaponSystem& weapon);
    IKWeaponSystem* weaponAt(int index) const;
    // Takes a weapon out of the character's hands and ownership after a drop.
    void releaseDroppedWeapon(IKWeaponSystem& weapon, bool checkChangeToNextWeapon,
                              bool dropOnlyWeaponMesh);
    headTrack* headTrackOfCharacter();
    engine::TaskHandle drawWeaponAfterWaitCoroutine;
    engine::Task waitToDrawWeaponTask();
    // Takes one weapon out of the hands at once (the shared steps of the two disable forms).
    void takeWeaponOutOfHands(IKWeaponSystem& weapon, playerWeaponSystem* firearm);
    // The parts of taking weapons out of the hands at once: the aim, then the hands and HUD.
    void leaveAimAtOnce();
    void leaveHandsAtOnce(bool thirdPersonCarry, bool firstPersonCarry);
    engine::TaskHandle holdShootRightWeaponCoroutine;
    engine::TaskHandle holdShootLeftWeaponCoroutine;
    void updateDualChangeSequence();
    void holdOrReleaseShootRightOrLeftDualWeapon(bool holdingButton, bool isRightWeapon);
    void holdShootRightOrLeftDualWeapon(bool isRightWeapon);
    void stopDualHoldTasks();
    engine::Task holdShootDualWeaponTask(bool isRightWeapon);
    bool dualSideDrawn(bool isRightWeapon) const;
    // Forms and draws the pair `half` belongs to, each weapon on its own side.
    void changeToPairOf(IKWeaponSystem& half);
    engine::TaskHandle holdShootWeaponCoroutine;
    engine::TaskHandle disableWeaponsHUDCoroutine;
    engine::Task disableWeaponsHUDAfterDelay();
    bool holdTaskRunning = false;
    bool visibleToAI = false;
    void updateChangeSequence();
    void serveAIRequests();
    void unmarkSelectedWeapon();
    engine::Task holdShootWeaponTask();
    engine::TaskHandle changeExtraRotation;
    engine::Task setExtraRotationTask(bool state);
    // The extra yaw on the selected weapon object and the upper body's twist.
    void applyExtraRotation();
    mutable engine::ComponentCache<playerComponentsManager> registryCache;

  public:
    // ---- held-weapon draw paths and changes ----
    // The running change takes the quick third-person path.
    bool usingQuickDrawWeapon = false;

    // ---- fire input of a pair and free fire (playerWeaponsManagerFire.cpp,
    //      playerWeaponsManagerDual.cpp) ----
  public:
    // Free fire started while the movement is locked to a plane: its release timeout runs.
    bool checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    // An aim request in third person with nothing drawn quick-draws the weapon and aims it.
    bool drawAndAimWeaponIfFireButtonPressed = false;

  private:
    // The fire input may reach the weapon: one is drawn (or firing draws it), it may fire from
    // the present aim, the cursor is locked and no change or holster is under way.
    bool fireInputCanReachWeapon() const;
    bool freeFireEntryOrDrawOnFire(bool drawWhileMoving);
    // The hands of that side hold its weapon (a hand with no record of its own follows it).
    bool dualFireHandsInPosition(bool isRightWeapon) const;
};
