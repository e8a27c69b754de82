// Whether the fire-weapon manager's character carries or aims a weapon, in which view, the gates
// and timers its input passes, and the fire-weapons mode.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

struct playerWeaponsManagerCarryState {
    // ---- view, carry and aim ----
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    // The aim input is considered held: toggled by the aim toggle, set by hold-to-aim.
    bool aimModeInputPressed = false;
    bool isThirdPersonView = true;
    bool shootingSingleWeapon = false;
    bool fullBodyAwarenessActive = false;

    // Aiming in third person: jumping, grabbed objects and running.
    bool canJumpWhileAimingThirdPerson = true;
    bool canGrabObjectsCarryingWeapons = false;
    bool runWhenAimingWeaponInThirdPerson = false;
    bool stopRunIfPreviouslyNotRunning = false;
    bool runAlsoWhenFiringWithoutAiming = false;
    bool runningPreviouslyAiming = false;

    // Aim assist: while aiming the camera locks onto a target near the view.
    bool useAimAssistInThirdPerson = false;
    bool useAimAssistInFirstPerson = false;
    // Only targets within this distance of the screen centre are taken.
    bool useMaxDistanceToCameraCenterAimAssist = false;
    float maxDistanceToCameraCenterAimAssist = 0;
    bool useAimAssistInLockedCamera = true;
    float aimAssistLookAtTargetSpeed = 4;
    // The last decision of the aim-assist update: whether it acted.
    bool checkAimAssistState = false;

    // ---- gates and timers ----
    bool weaponsModeActive = false;
    bool canMove = true;
    bool playerOnGround = true;
    bool playerIsDead = false;
    bool playerCurrentlyBusy = false;
    bool usedByAI = false;
    bool cursorLocked = true;
    bool generalWeaponsInputActive = true;
    bool fireWeaponsInputActive = true;
    bool shootWeaponEnabled = true;
    bool startInitialized = false;
    bool initialWeaponChecked = false;
    float lastTimeFired = 0;
    float lastTimeMoved = 0;
    float lastTimeWeaponUsed = 0;
    float lastTimeDrawWeapon = 0;
    float lastTimeReload = 0;
    bool keepWeaponAfterDelayThirdPerson = false;
    bool keepWeaponAfterDelayFirstPerson = false;
    float keepWeaponDelay = 0;
    bool changeWeaponsWithNumberKeysActive = true;
    bool changeWeaponsWithKeysActive = true;
    bool changeWeaponsWithMouseWheelActive = true;
    bool carryWeaponInLowerPositionActive = false;
    bool IKOnWeaponsDuringActionEnabled = true;
    bool currentWeaponsMeshActive = true;

    // ---- the fire-weapons mode and outside actions ----
    // Entering the mode draws what was drawn before; leaving it puts the weapons away.
    bool drawKeepWeaponWhenModeChanged = false;
    // The next mode entry skips its draw once.
    bool drawWeaponsPaused = false;
    // The mode set before the first frame draws nothing.
    bool notActivateWeaponsAtStart = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    // The next draw after an action waits for the draw animation (all weapon input off meanwhile).
    bool activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
    // Read by the weapons when they choose their draw path.
    bool ignoreUseDrawKeepWeaponAnimation = false;
    bool useDrawKeepWeaponAnimationOnAllWeaponsOnFBA = false;

    // ---- state mirrored for other subsystems ----
    bool usingWeapons = false;
    bool carryingWeapon = false;
    bool shootingActive = false;
    // The character's camera is in first-person view.
    bool firstPersonActive = false;
    // Mirrors the character's run state (the motor sets it).
    bool running = false;
    int emptyAmmoChecks = 0;

    void resetInitialWeaponCheckedOnCharacterSpawn() { initialWeaponChecked = false; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    // Remote control of the character: a player takes the weapons over, then hands them back.
    void startOverride() { usedByAI = false; }
    void stopOverride() { usedByAI = true; }
    bool isAimingWeapons() const { return aimingInThirdPerson || aimingInFirstPerson; }
    void disableAimModeInputPressedState() { aimModeInputPressed = false; }
    float getLastTimeReload() const { return lastTimeReload; }
    // Remote control of the character hands the weapons to a player (false) or back.
    void overrideTurretControlState(bool state) { usedByAI = !state; }
    bool isCarryingWeaponInThirdPerson() const { return carryingWeaponInThirdPerson; }
    bool isCarryingWeaponInFirstPerson() const { return carryingWeaponInFirstPerson; }
    bool isAimingInThirdPerson() const { return aimingInThirdPerson; }
    bool isAimingInFirstPerson() const { return aimingInFirstPerson; }
    bool canUseWeapons() const { return weaponsModeActive; }
    bool isWeaponsModeActive() const { return weaponsModeActive; }
    bool canPlayerMove() const { return canMove; }
    bool isPlayerOnGround() const { return playerOnGround; }
    void setRunningState(bool state) { running = state; }
    bool isPlayerRunning() const { return running; }
    float getLastTimeFired() const { return lastTimeFired; }
    void setCarryWeaponInLowerPositionActiveState(bool state) {
        carryWeaponInLowerPositionActive = state;
    }
    bool isCarryWeaponInLowerPositionActive() const { return carryWeaponInLowerPositionActive; }
    void setFireWeaponsInputActiveState(bool state) { fireWeaponsInputActive = state; }
    void setGeneralWeaponsInputActiveState(bool state) { generalWeaponsInputActive = state; }
    void setChangeWeaponsWithNumberKeysActiveState(bool state) {
        changeWeaponsWithNumberKeysActive = state;
    }
    void setChangeWeaponsWithKeysActive(bool state) { changeWeaponsWithKeysActive = state; }
    void setDrawWeaponsPausedState(bool state) { drawWeaponsPaused = state; }
    void setActivateWaitOnDrawWeaponWithAnimationOnThirdPersonState(bool state) {
        activateWaitOnDrawWeaponWithAnimationOnThirdPerson = state;
    }
    bool isDrawKeepWeaponWhenModeChangedEnabled() const { return drawKeepWeaponWhenModeChanged; }
    bool isAimModeInputPressed() const { return aimModeInputPressed; }
    bool isCursorLocked() const { return cursorLocked; }
    void setAimModeInputPressedState(bool state) { aimModeInputPressed = state; }
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }
    void setFirstPersonViewActiveState(bool state) { firstPersonActive = state; }
    bool checkIfFirstPersonActiveExternally() const { return firstPersonActive; }
    void setIgnoreUseDrawKeepWeaponAnimationState(bool state) {
        ignoreUseDrawKeepWeaponAnimation = state;
    }
    bool isIgnoreUseDrawKeepWeaponAnimationActive() const {
        return ignoreUseDrawKeepWeaponAnimation;
    }
    bool isUseDrawKeepWeaponAnimationOnAllWeaponsOnFBAActive() const {
        return useDrawKeepWeaponAnimationOnAllWeaponsOnFBA;
    }
    // The state other subsystems switch and read.
    bool carryingPhysicalObject = false;
    bool reloadingWithAnimationActive = false;
    // The held weapons' obstacle checks are off in that view (scripted scenes switch them).
    bool ignoreCheckSurfaceCollisionThirdPerson = false;
    bool ignoreCheckSurfaceCollisionFirstPerson = false;
    // The weapons do not move to and from their aim poses.
    bool pauseWeaponAimMovementActive = false;
    void setPauseWeaponAimMovementActiveState(bool state) { pauseWeaponAimMovementActive = state; }
    bool isPauseWeaponAimMovementActive() const { return pauseWeaponAimMovementActive; }
    bool fingerPressingTouchPanel = false;
    bool currentWeaponCanAutoShootOnTag = false;
    bool currentWeaponCanWeaponAvoidShootAtTag = false;
    bool pauseCurrentWeaponSwayMovementInputActive = false;
    // The character's hand bones.
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    // Where a weapon sits in each hand while hand IK is off (handed to weapons added at run time).
    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;

    bool isReloadingWithAnimationActive() const { return reloadingWithAnimationActive; }
    void setTouchingMenuPanelState(bool state) { fingerPressingTouchPanel = state; }
    void setCurrentWeaponCanAutoShootOnTagState(bool state) {
        currentWeaponCanAutoShootOnTag = state;
    }
    void setCurrentWeaponCanWeaponAvoidShootAtTagState(bool state) {
        currentWeaponCanWeaponAvoidShootAtTag = state;
    }
    void setPauseCurrentWeaponSwayMovementInputActiveState(bool state) {
        pauseCurrentWeaponSwayMovementInputActive = state;
    }
    void setCarryingPhysicalObjectState(bool state) { carryingPhysicalObject = state; }
};
