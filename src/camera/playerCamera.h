// The character's camera rig: a root that follows the character and carries the yaw, a pivot
// that carries the pitch, and the camera holder under it, moved in by camera collision. Named
// camera states shape it; the look input turns it; views, aiming, crouch, shakes and the field
// of view are switched on it by the character and the other subsystems.
//
// Work is split over the engine callbacks: each frame the rig follows the character (by
// default); after the frame's updates it reads the look input, places the pivot and resolves
// collision; each physics step it applies yaw and pitch and blends the live state towards the
// target state, so turning speed does not depend on the frame rate.
//
// The rig's state lives in named parts, one header each beside this one (playerCamera*State.h),
// which the class derives from so that every field keeps its name; this header holds the
// operations.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/math/ray.h"
#include "src/camera/cameraControllerManager.h"
#include "src/camera/cameraStateInfo.h"
#include "src/camera/lockedCameraSystem.h"
#include "src/camera/playerCamera2_5dState.h"
#include "src/camera/playerCameraDistanceState.h"
#include "src/camera/playerCameraEffectsState.h"
#include "src/camera/playerCameraFollowState.h"
#include "src/camera/playerCameraFullBodyAwarenessState.h"
#include "src/camera/playerCameraHandOverState.h"
#include "src/camera/playerCameraLockOnState.h"
#include "src/camera/playerCameraLockedAimState.h"
#include "src/camera/playerCameraLockedState.h"
#include "src/camera/playerCameraLookState.h"
#include "src/camera/playerCameraRigState.h"
#include "src/camera/playerCameraViewState.h"
#include "src/prelude.h"

class headBob;
namespace engine {
class RectTransform;
}  // namespace engine

// The camera controller base comes first: the character controller reaches the rig through it.
class playerCamera : public cameraControllerManager,
                     public playerCameraRigState,
                     public playerCameraFollowState,
                     public playerCameraLookState,
                     public playerCameraViewState,
                     public playerCameraFullBodyAwarenessState,
                     public playerCameraEffectsState,
                     public playerCameraDistanceState,
                     public playerCameraLockOnState,
                     public playerCameraLockedState,
                     public playerCamera2_5dState,
                     public playerCameraLockedAimState,
                     public playerCameraHandOverState {
  public:
    playerCamera() = default;
    // Defined in the source file: cloning copies the whole component, and an inline copy would
    // be generated again in every file that adds one.
    playerCamera(const playerCamera&);

    // ---- Lock-on in locked views (playerCameraLockOnLocked.cpp) ----
    // The nearest unblocked candidate (on screen and visible where the view asks for it).
    bool getClosestTargetToLookOnLockedCamera();
    // Weapons and powers aiming by hand: the cursor, the screen limit and the lock-on together.
    void setManualAimState(bool state);
    void setManualAimStateOnLockedCamera(bool state);

    // ---- Lock-on remote events and strafing (playerCameraLockOnEvents.cpp) ----
    // Locks on to `temporalObjectToLookAtTarget` when one is set.
    void lookAtTemporalObjectToLookAtTarget();
    // The named remote events sent to a newly locked target, and to it again when the lock ends.
    void checkRemoveEventOnLockedOnStart(Transform* objectToCheck);
    void checkRemoveEventOnLockOnEnd();
    // Strafing stands in for the lock-on when no target is found.
    const engine::MessageTable* messageTable() const override;
    void inputCheckActivateStrafeModeIfNoTargetsToLookFound();

    // ---- Small switches and relays (playerCameraSwitches.cpp) ----
    void slerpCameraState(cameraStateInfo& to, const cameraStateInfo& from, float lerpSpeed);
    void slerpCameraStateAtOnce(cameraStateInfo& to, const cameraStateInfo& from);
    void setMainCameraParent(Transform* newParent);
    void resetMainCameraLocalPositionRotation();
    void setNewMainCameraOnMainParent();
    // The HUD canvas size (and half of it) and whether a camera draws it.
    void setCanvasInfo(Vector2 newMainCanvasSizeDelta, bool newUsingScreenSpaceCamera,
                       bool creatingCharactersOnEditor);
    Vector2 getMainCanvasSizeDelta() const { return mainCanvasSizeDelta; }
    bool isUsingScreenSpaceCamera() const { return usingScreenSpaceCamera; }
    void enableOrDisableAllChangeCameraEnabledView(bool state);
    void setOriginalAllChangeCameraViewEnabledState();
    void setClampAimDirectionsState(bool state) { clampAimDirections = state; }
    void setOriginalCameraFov();
    void setPauseChangeCameraFovActiveState(bool state) { pauseChangeCameraFovActive = state; }
    void setIgnoreMainCameraFovOnSetCameraState(bool state) {
        ignoreMainCameraFovOnSetCameraState = state;
    }
    void setNewNearClipPlaneValue(float value);
    void setDefaultNearClipPlaneValue() { setNewNearClipPlaneValue(defaultNearClipPlane); }
    void setZoomEnabledState(bool state) { settings.zoomEnabled = state; }
    bool isUsingZoom() const { return usingZoomOn; }
    void setUsingZoomOnValue(bool state) {
        usingZoomOn = state;
        setScannerManagerState(state);
    }
    void setScannerManagerState(bool state);
    void setForwardRotationValue(float value) { targetForwardRotationAngle = value; }
    void inputMoveSetRotateToLeftState(bool keyDown);
    void inputMoveSetRotateToRightState(bool keyDown);
    void checkEventOnLockedOnStart();
    // The screen centre in pixels (of the camera's viewport with a camera-drawn HUD).
    Vector2 getScreenCenter();
    // In full-body awareness the pivot rides the followed transform for `duration` seconds.
    void setPivotCameraTransformParentCurrentTransformToFollowWithDuration(float duration);
    void stopPivotCameraTransformParentCurrentTransformToFollowWithDurationCoroutine();

    // ---- Hand-over and full-body awareness queries (playerCameraSwitches.cpp) ----
    // While the controller uses a device, a sub-menu or a player menu.
    bool playerIsBusy();
    void setUsingGenericModelActiveState(bool state) { usingGenericModelActive = state; }
    const std::vector<Ref<Camera>>& getCameraList() const { return cameraList; }
    // Every enabled camera of the list is switched off and on again.
    void updateCameraList();
    // The vehicle subsystem keeps its camera-movement task here so that it can stop it later.
    void setVehicleCameraMovementCoroutine(engine::TaskHandle cameraMovement) {
        vehicleCameraMovementCoroutine = cameraMovement;
    }
    engine::TaskHandle getVehicleCameraMovementCoroutine() const {
        return vehicleCameraMovementCoroutine;
    }
    void removeLeanRotationFromPivotCameraTransform();
    void updateFBAPivotCameraTransformValuesToMainPivotCameraTransform();
    void setFullBodyAwarenessActiveState(bool state) { fullBodyAwarenessActive = state; }
    std::string getDefaultFullBodyAwarenessStateName() const {
        return defaultFullBodyAwarenessStateName;
    }
    void setIgnoreHorizontalCameraRotationOnFBAState(bool state) {
        ignoreHorizontalCameraRotationOnFBA = state;
    }
    void setIgnoreVerticalCameraRotationOnFBAState(bool state) {
        ignoreVerticalCameraRotationOnFBA = state;
    }
    void setHeadColliderRadiusOnFBA(float newValue);
    void setOriginalHeadColliderRadiusOnFBA();
    Collider* getHeadColliderOnFBA() const { return headColliderOnFBA.get(); }
    void setUseHeadColliderOnFBAState(bool state) { useHeadColliderOnFBA = state; }
    void setUseHeadColliderOnThirdPersonState(bool state) { useHeadColliderOnThirdPerson = state; }

    // ---- Aiming in locked views ----

    // The screen-canvas position of a world point (viewport point times the canvas size, less
    // half of it).
    Vector2 getIconPosition(Vector3 worldObjectPosition);
    // Euler angles that turn the look direction toward the side `forwardDirection` points to.
    Vector3 getLookDirectionTransformRotationValue(Vector3 forwardDirection);
    void activateShowCameraCursorWhenNotAimingState();
    // The aim ray: through the cursor in a locked view with one, else along the camera.
    engine::Ray getCameraRaycastDirection();

    // ---- Locked camera mode (playerCameraLocked.cpp) ----
    // Switches into the view the record describes (locked) or back to the free camera (free).
    void setCameraToFreeOrLocked(typeOfCamera state,
                                 lockedCameraSystem::cameraAxis* lockedCameraInfo);
    void lockedCameraMovement(bool isBeingSetToLocked);
    void stopLockedCameraMovementCoroutine();
    void callLockedCameraEventOnEnter(lockedCameraSystem::cameraAxis* record);
    void callLockedCameraEventOnExit(lockedCameraSystem::cameraAxis* record);
    Transform* getCurrentLockedCameraTransform() { return lockedCameraPosition.get(); }
    Transform* getCurrentLockedCameraAxis() { return lockedCameraAxis.get(); }
    void setUseCustomOriginalLockedCameraPivotPositionTransformState(bool state) {
        useCustomOriginalLockedCameraPivotPositionTransform = state;
    }
    void setCustomOriginalLockedCameraPivotPosition(Vector3 position) {
        customOriginalLockedCameraPivotPosition = position;
    }
    void setNewOriginalLockedCameraPivotPosition(Vector3 position) {
        originalLockedCameraPivotPosition = position;
    }
    bool isTemporalCameraViewToLockedCameraActive() const {
        return temporalCameraViewToLockedCameraActive;
    }
    void setCharacterRotatingToSurfaceState(bool state) { characterRotatingToSurface = state; }
    // The movement frame takes the position and the yaw of the given transform.
    void setCurrentAxisTransformValues(Transform* newValues);

    // ---- Locked view motion (playerCameraLockedMotion.cpp) ----
    void checkEventOnMoveCamera(float x, float y);
    void calculateLockedCameraLookAtPlayerPosition();
    void followPlayerPositionOnLockedCamera(float deltaTimeToUse);
    void setLockedCameraRotationActiveToRight(bool holdingButton);
    void setLockedCameraRotationActiveToLeft(bool holdingButton);
    void rotateLockedCameraFixedRotationAmount(bool rotateToRight);
    void stopRotateLockedCameraFixedRotationAmount();
    void setLockedMainCameraTransformRotation(Vector3 normal);
    void setLockedCameraAxisPositionOnGravityChange(Vector3 newPosition);
    void setNewCameraForwardPosition(float newCameraForwardPosition);
    void inputRotateLockedCameraToRight(bool holdingButton);
    void inputRotateLockedCameraToLeft(bool holdingButton);
    void inputToggleLockedCameraRotation();
    void inputMoveLockedCameraZoom(bool moveForward);
    void inputMoveLockedCameraZoomOn() { inputMoveLockedCameraZoom(true); }
    void inputMoveLockedCameraZoomOff() { inputMoveLockedCameraZoom(false); }

    // ---- 2.5D and top-down placement (playerCamera2_5d.cpp) ----
    Vector3 getPositionToLimit(bool calculateOnRunTime);
    Vector3 calculateBoundPosition(bool calculateOnRunTime);
    void setCameraLimit(bool useCameraLimitValue, bool useWidthLimitValue, float newWidthLimitRight,
                        float newWidthLimitLeft, bool useHeightLimitValue,
                        float newHeightLimitUpper, float newHeightLimitLower,
                        Vector3 newCameraLimitPosition, bool depthLimitEnabled,
                        float newDepthLimitFront, float newDepthLimitBackward);
    void movePlayerToDefaultHorizontalValue2_5d();
    void setextraPositionOffsetValue(Vector3 newOffset) { extraPositionOffset = newOffset; }
    bool isTopdownViewEnabled() const { return useTopDownView; }
    void setUsing2_5ViewActiveState(bool state) { using2_5ViewActive = state; }
    void sethorizontalCameraLimitActiveOnAirState(bool state) {
        horizontalCameraLimitActiveOnAir = state;
    }
    Transform* getCurrentLookDirection2_5d() { return lookCameraDirection.get(); }
    Transform* getCurrentLookDirectionTopDown() { return lookCameraDirection.get(); }

    // ---- Engine callbacks (playerCameraFollow.cpp) ----
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    // ---- Controller interface ----
    bool isFirstPersonActive() override { return firstPersonActive; }
    bool isFirstPersonActive() const { return firstPersonActive; }
    bool isMoveInXAxisOn2_5d() override { return moveInXAxisOn2_5d; }
    void setMoveInXAxisOn2_5dState(bool state) override;
    // A computer-run camera reports its custom pivot position.
    Vector3 getOriginalLockedCameraPivotPosition() override;
    void changeCameraFov(bool state) override;
    Transform* getPivotCameraTransform() override { return pivotCameraTransform.get(); }
    Transform* getLockedCameraTransform() override { return lockedMainCameraTransform.get(); }
    void crouch(bool isCrouching) override;
    void setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue,
                                     float speed) override;
    float getOriginalCameraFov() override { return currentState.initialFovValue; }
    bool isPlayerLookingAtTarget() override { return lookingAtTarget; }
    void setShakeCameraState(bool state, const std::string& stateName) override;
    float getLastTimeMoved() override { return lastTimeMoved; }
    void setDrivingState(bool state) override;
    bool is2_5ViewActive() override { return using2_5ViewActive; }
    bool istargetToLookLocated() override { return static_cast<bool>(targetToLook); }
    void setPlayerAndCameraParent(Transform* newParent) override;
    void stopShakeCamera() override;
    Transform* getCurrentTargetToLook() override { return targetToLook.get(); }
    void setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state) override {
        updatePlayerCameraPositionOnLateUpdateActiveState = state;
    }
    void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state) override {
        updatePlayerCameraPositionOnFixedUpdateActiveState = state;
    }
    bool isFullBodyAwarenessEnabled() override { return fullBodyAwarenessEnabled; }
    void setPivotCameraTransformParentCurrentTransformToFollow() override;
    void setPivotCameraTransformOriginalParent() override;
    void resetPivotCameraTransformLocalRotation() override;
    void checkResetLeanState(bool resetPivotCameraTransform) override;
    void setHeadColliderStateOnFBA(bool state) override;
    void setFBAPivotCameraTransformActiveState(bool state) override;
    void startOrStopUpdatePivotPositionOnFBA(bool state) override;
    void checkActivateOrDeactivateHeadColliderOnFBA(bool state) override;

    // ---- Full-body awareness (playerCameraFullBodyAwareness.cpp) ----
    void setFBAPivotCameraTransformParent(Transform* newParent);
    void setUpdateFBAPivotCameraTransformInsideHeadPositionActiveState(bool state);
    bool isUpdateFBAPivotCameraTransformInsideHeadPositionActive() const {
        return updateFBAPivotCameraTransformInsideHeadPositionActive;
    }
    void setCheckCameraCollisionEvenOnFullBodyAwarenessActiveState(bool state) {
        checkCameraCollisionEvenOnFullBodyAwarenessActive = state;
    }
    void setExtraFollowTransformPositionOffsetFBA(Vector3 offset);
    void updateFBAPivotCameraTransformToPivotCameraTransform();
    void checkGetUpStateFromDeathOnFBA();
    void setCameraOnThirdPersonOrFBAView(bool state);
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }
    void setFullBodyAwarenessEnabled(bool state) { fullBodyAwarenessEnabled = state; }
    void setIgnorePlayerRotationToCameraOnFBAState(bool s) {
        ignorePlayerRotationToCameraOnFBA = s;
    }

    // ---- Camera states (playerCameraStates.cpp) ----
    void setCameraState(const std::string& stateName);
    void setCameraStateOnlyOnThirdPerson(const std::string& stateName);
    void setDefaultCameraStateOnlyOnThirdPerson();
    // Takes the camera state of that name, unless full-body awareness is in force.
    virtual void setCameraStateExternally(const std::string& stateName);
    const std::string& getCurrentStateName() const { return currentStateName; }
    const std::string& getDefaultThirdPersonStateName() const {
        return defaultThirdPersonStateName;
    }
    const std::string& getDefaultFirstPersonStateName() const {
        return defaultFirstPersonStateName;
    }
    void setDefaultThirdPersonStateName(const std::string& n) { defaultThirdPersonStateName = n; }
    void setDefaultFirstPersonStateName(const std::string& n) { defaultFirstPersonStateName = n; }
    void resetCurrentCameraStateAtOnce();
    void configureCurrentLerpState(Vector3 pivotOffset, Vector3 cameraOffset);
    void configureCameraAndPivotPositionAtOnce();
    void resetPivotCameraTransformLocalPosition();
    void resetMainCameraTransformLocalPosition();
    bool isCurrentCameraStateHeadTrackActive() const { return currentState.headTrackActive; }
    bool isCurrentCameraLookInPlayerDirection() const { return currentState.lookInPlayerDirection; }

    // ---- Follow (playerCameraFollow.cpp) ----
    // The engine camera the rig renders with: `mainCamera`, else the scene's main camera, which
    // is then kept and parented under `mainCameraParent`.
    Camera* getMainCamera();
    // A photo of the main camera's view, through the capture system when one is referenced.
    void takeCapture();
    // Asks the grab system to drop what it holds unless it is carried physically.
    void checkIfDropObjectIfNotPhysical(bool disableAimState);
    // Moves the outline from the previous look target to the new one.
    void checkTargetToLookShader(Transform* newObjectFound);
    Transform* getCameraTransform() { return mainCameraTransform.get(); }
    SceneObject* getPlayerControllerGameObject() { return playerControllerGameObject.get(); }
    void setTargetToFollow(Transform* newTargetToFollow);
    void setOriginalTargetToFollow();
    void setHipsTransform(Transform* newHips);
    void updateHipsTransformInGame(Transform* newHips);
    void death(bool state, bool followHips);
    void setPauseUpdateRegularPlayerCameraPositionState(bool state) {
        pauseUpdateRegularPlayerCameraPositionState = state;
    }
    void setCameraPositionOffsetActiveState(bool state, Vector3 newOffset, float newSpeed);
    void setUseSmoothCameraFollowState(bool state) { useSmoothCameraFollow = state; }
    void setOriginalUseSmoothCameraFollowState();
    void activateUseSmoothCameraFollowStateDuration(float duration);
    // The rig's delta time; under bullet time (when asked) it undoes the time scale.
    float getCurrentDeltaTime();
    bool isCameraTypeFree() const { return cameraType == typeOfCamera::free; }
    // Whether the character's gravity is the regular one (true without a gravity component).
    bool isUsingRegularGravity();
    void setPivotCameraTransformParent(Transform* newParent);

    // ---- Look rotation and collision (playerCameraLook.cpp, playerCameraCollision.cpp) ----
    void clampLookAngle(float deltaTimeToUse);
    void lookInPlayerDirection(float rotationSpeedToUse, bool rotatePlayerCameraTransform,
                               bool rotatePivotCameraTransform);
    void checkCameraPosition();
    void updatePivotTransformPosition();
    void checkCurrentRotationSpeed();
    void changeRotationSpeedValue(float newVerticalRotationValue, float newHorizontalRotationValue);
    void setOriginalRotationSpeed();
    void setLookAngleValue(Vector2 newValue) { lookAngle = newValue; }
    void setCurrentCameraUpRotationValue(float newRotation) {
        currentCameraUpRotation = newRotation;
    }
    void setPlayerCameraTransformRotation(Quaternion newRotation);
    void Rotate(Vector3 currentLookPost) { navMeshCurrentLookPos = currentLookPost; }
    void setPlayerNavMeshEnabledState(bool state) { playerNavMeshEnabled = state; }
    void onGroundOrOnAir(bool state);
    void setZeroGravityModeOnState(bool state) { zeroGravityModeOn = state; }
    void setfreeFloatingModeOnState(bool state) { freeFloatingModeOn = state; }
    void setTurnBasedCombatActionActiveState(bool state) { turnBasedCombatActionActive = state; }
    void changeCameraRotationState(bool state) { cameraCanRotate = state; }
    void setResetVerticalCameraRotationActiveState(bool s) {
        resetVerticalCameraRotationActive = s;
    }
    void setResetCameraRotationAfterTimeState(bool s) { resetCameraRotationAfterTime = s; }
    void setIgnorePivotCameraCollisionActiveState(bool s) { ignorePivotCameraCollisionActive = s; }
    void inputResetCameraRotation();
    // Starts turning the free third-person camera back behind the character.
    virtual void resetCameraRotation();
    void setShotCameraNoise(Vector2 noiseAmount);
    void setShotCameraNoiseWithDuration(Vector2 noiseAmount, float duration);
    // Smooth noise on the look input from the named noise state, until switched off.
    void setCameraNoiseState(const std::string& cameraNoiseName);
    void disableCameraNoiseState() { cameraNoiseActive = false; }
    float getHorizontalInput() const { return horizontalInput; }
    float getVerticalInput() const { return verticalInput; }
    bool isCameraRotating() const { return isMoving; }
    bool checkIfCameraRotatingWithTolerance(float movingTolerance) const;
    void setLastTimeMoved();
    void setLastTimeCameraRotated();
    // Takes the device's present tilt as the rest pose of tilt look.
    void calibrateAccelerometer();
    // The filtered, calibrated tilt.
    Vector3 lowpass();
    // The acceleration in the calibrated frame.
    Vector3 getAccelerometer(Vector3 accelerator) const;
    void setUseAcelerometerState(bool state) { settings.useAcelerometer = state; }
    void setReverseVerticalAccelerometerState(bool s) { settings.reverseVerticalAccelerometer = s; }
    void setReverseHorizontalAccelerometerState(bool s) {
        settings.reverseHorizontalAccelerometer = s;
    }

    // ---- Views, aiming, crouch, shakes (playerCameraViews.cpp) ----
    void inputChangeCameraView();
    void changeCameraToThirdOrFirstView();
    // Switches the view when it differs from the current one (true = first person).
    virtual void changeCameraToThirdOrFirstView(bool state);
    void changeTypeView();
    void changeCameraView();
    void activateFirstPersonCamera();
    void deactivateFirstPersonCamera();
    void updatePlayerStatesToView();
    // The character-state icon shown again in the icon set of the new view.
    void checkCharacterStateIconForViewChange();
    bool isCameraPlacedInFirstPerson();
    bool isChangeCameraViewEnabled() const {
        return changeCameraViewEnabled && !pausePlayerCameraViewChange;
    }
    void enableOrDisableChangeCameraView(bool state) { changeCameraViewEnabled = state; }
    void setPausePlayerCameraViewChangeState(bool state) { pausePlayerCameraViewChange = state; }
    void setOriginalchangeCameraViewEnabledValue() {
        changeCameraViewEnabled = originalChangeCameraViewEnabled;
    }
    void setFirstOrThirdHeadBobView(bool state);
    void activateAiming();
    void deactivateAiming();
    void changeAimSide(int value);
    void changeAimSide();
    void setAimModeSide(bool state);
    void setUseCustomThirdPersonAimActiveState(bool state, const std::string& right,
                                               const std::string& left);
    void setUseCustomThirdPersonAimCrouchActiveState(bool state, const std::string& right,
                                                     const std::string& left);
    void setUseCustomThirdPersonAimActivePausedState(bool s) {
        useCustomThirdPersonAimActivePaused = s;
    }
    void setCheckToKeepAfterAimingFromShootingState(bool s) {
        checkToKeepAfterAimingFromShooting = s;
    }
    void setAimingFromShootingState(bool s) { aimingFromShooting = s; }
    bool isPlayerAiming() const { return playerAiming; }
    void moveAwayCamera();
    void inputMoveCamerAway();
    void setShakingCameraActiveState(bool state);
    void startShakeCamera();
    bool isCameraShaking() const { return settings.shakingCameraActive; }
    void accelerateShake(bool state) { settings.accelerateShaking = state; }
    void playOrPauseHeadBob(bool state);
    void stopAllHeadbobMovements();
    void pauseHeadBodWithDelay(float delayAmount);
    headBob* getHeadBobManager() { return headBobManager.get(); }
    void setHeadbobState(const std::string& headBobStateName);
    void setDefaultHeadbobState();

    // ---- Field of view and zoom (playerCameraFov.cpp) ----
    // Stops both field-of-view tasks and moves the field of view gradually to `targetValue`.
    void setMainCameraFov(float targetValue, float speed);
    void quickChangeFovValue(float targetValue);
    float getMainCameraCurrentFov();
    bool isFOVChanging() const { return fieldOfViewChanging; }
    void stopFovChangeCoroutine();
    void stopCameraFovStartAndEndCoroutine();
    virtual void setZoom(bool state);
    void disableZoom();
    void inputZoom();
    // Zoom input allowed as `currentState`, then after `duration` seconds the zoom ends and the
    // input is allowed as `nextState`; a new call restarts the timing.
    virtual void setZoomStateDuration(bool currentState, float duration, bool nextState);

    // ---- Reticles (playerCameraReticles.cpp) ----
    // A weapon or power shows its own reticle (true) or hands the screen back (false).
    void checkUpdateReticleActiveState(bool state);
    void updateReticleActive();
    void enableOrDisableMainCameraReticle(bool state);
    // Shows the named custom reticle (hiding the others) or hides it; off with an empty name
    // hides them all.
    void enableOrDisableCustomReticle(bool state, const std::string& reticleName);
    void enableCustomReticle(const std::string& name) { enableOrDisableCustomReticle(true, name); }
    void disableCustomReticle(const std::string& name) {
        enableOrDisableCustomReticle(false, name);
    }
    void disableAllCustomReticle() { enableOrDisableCustomReticle(false, ""); }

    // ---- Lean (playerCameraLean.cpp) ----
    // Turning a lean on is refused in a camera state without lean; turning it off always works.
    void enableOrDisableRightLean(bool state);
    void enableOrDisableLeftLean(bool state);
    void disableLean();
    void setLeanState();
    void removeMainCameraPivotFromLeanPivot();
    bool isLeanActive() const { return leanActive || checkToRemoveMainCameraPivotFromLeanPivot; }
    void enableOrDisableLeanInput(bool state) { leanInputEnabled = state; }
    void inputEnableOrDisableRightLean(bool state);
    void inputEnableOrDisableLeftLean(bool state);
    // Leaning to the other side switches sides in one press.
    void inputToggleRightLean();
    void inputToggleLeftLean();
    bool leanInputAccepted() const;
    // Each frame: rolls the lean pivot toward the lean angle (less where a wall is close on
    // that side) and, once back at zero, takes the pivot off it.
    void updateLean();
    // Each physics step in full-body awareness: the lean is the pivot's own roll.
    void updateLeanOnFBA();

    // ---- Camera distance (playerCameraDistance.cpp) ----
    // Unreversed, false moves the camera closer and true farther; close enough switches to
    // first person, and back out to third person.
    void moveCameraCloserOrFartherFromPlayer(bool movingDirection);
    void inputMoveCameraCloserOrFartherFromPlayer(bool movingDirection);
    // Marks current every distance state whose range holds the camera's distance.
    void updateCurrentMouseWheelCameraStateByDistance();
    // Switches to distance state `index`; false when refused.
    bool updateCurrentMousWheelCameraState(int index);
    void setCameraPositionMouseWheelEnabledState(bool state) {
        cameraPositionMouseWheelEnabled = state;
    }
    void setMoveCameraPositionWithMouseWheelActiveState(bool state) {
        moveCameraPositionWithMouseWheelActive = state;
    }
    void setOriginalMoveCameraPositionWithMouseWheelActiveState() {
        moveCameraPositionWithMouseWheelActive = originalMoveCameraPositionWithMouseWheelActive;
    }

    // ---- Lock-on (playerCameraLockOn.cpp) ----
    // The best target on screen: the nearest to the rig, or to the screen centre.
    bool getClosestTargetToLook();
    // The lock-on search's candidates within reach (by layer or by tag), the player left out.
    std::vector<SceneObject*> lockOnCandidates(const Vector3& origin) const;
    void setLookAtTargetState(bool state, Transform* objectToLook);
    void setLookAtTargetStateInput(bool state);
    void inputLookAtTarget();
    // Aim assist while weapons or powers aim: the screen limit, the locked view's search and
    // cursor (none puts the last cursor back at the centre and forgets it).
    void setMaxDistanceToCameraCenter(bool useMaxDistance, float maxDistance) {
        useMaxDistanceToCameraCenter = useMaxDistance;
        maxDistanceToCameraCenter = maxDistance;
    }
    void setLookAtTargetOnLockedCameraState() { searchingToTargetOnLockedCamera = true; }
    void disableStrafeModeActivateFromNoTargetsFoundActive() {
        strafeModeActivateFromNoTargetsFoundActive = false;
    }
    void setCurrentLockedCameraCursor(engine::RectTransform* currentCursor);
    // Each frame while locked on: the direction the rig turns to, and the speed it turns at.
    void lookAtTarget();
    // Each frame while locked on: a flick of the look input moves the lock to the next target
    // on that side of the screen.
    void checkChangeCurrentTargetToLook();

    // ---- Lock-on and hand-over services (playerCameraExternalControl.cpp) ----
    void checkIfPlayerIsLookingAtDeadTarget(bool state);
    void checkEventOnLockOnEnd();
    void setPreviousCharacterControl(SceneObject* previousCharacter, Vector3 cameraPosition,
                                     Quaternion cameraRotation, bool firstPerson);
    void enableOrDisableCameraAudioListener(bool state);
    void enableOrDisableMainCamera(bool state);
    void setFollowingMultipleTargetsState(bool state, bool creatingCharactersOnEditor);
    void setMultipleTargetsToFollowList(const std::vector<Ref<Transform>>* newList,
                                        bool creatingCharactersOnEditor);
    // True allows lock-on again at the original look speed; false forbids it and ends any lock.
    virtual void setLookAtTargetEnabledState(bool state);
    // Starts or ends a lock-on on `objectToLook` as the player's input would.
    virtual void setLookAtTargetStateManual(bool state, Transform* objectToLook);
    // Unless lock-on is forbidden: `currentState` now, `nextState` after `duration` seconds.
    virtual void setLookAtTargetEnabledStateDuration(bool currentState, float duration,
                                                     bool nextState);
    virtual void setOriginalmaxDistanceToFindTargetValue();
    virtual void setOriginalUseLookTargetIconValue();

    // ---- Control hand-over (playerCameraHandOver.cpp) ----
    void setUsedByAIState(bool state) { usedByAI = state; }
    void enableOrDisableAICamera(bool state);
    void enableAICamera() { enableOrDisableAICamera(true); }
    void disableAICamera() { enableOrDisableAICamera(false); }
    void adjustCameraToPreviousCharacter();
    void startOverride() { usedByAI = false; }
    // Ending a remote control or a turret hands the rig back with the default state's start
    // offset: whatever the controlled object did to that state's offset is undone.
    void stopOverride();
    void overrideTurretControlState(bool state);
    // The default state's camera offset becomes its start offset (true) or the holder's position
    // at creation (false); the state is taken again and the holder placed there at once.
    void setOverrideCameraPosition(bool state);
    void pauseOrPlayCamera(bool state);
    bool cameraCanBeUsedActive() const { return cameraCanBeUsed; }
    void setCameraRotationInputEnabled(bool state) { cameraRotationInputEnabled = state; }
    void setCameraActionsInputEnabledState(bool state) { cameraActionsInputEnabled = state; }
    void inputToogleCameraRotationInputState();
    void inputSetExtraCameraRotation();
    // Half a turn (by default) of the rig about its up, gliding, with the pivot levelled.
    void setExtraRotationToCamera();
    void setMovingInsideVehicleState(bool state);
    bool isMovingInsideVehicle() const { return movingInsideVehicle; }

  private:
    engine::Task extraRotation();
    engine::Task levelAfterMovingVehicle();
    // Locked views: the per-frame motion, the work after the frame's updates, and their tasks.
    void updateLockedCamera();
    void lateUpdateLockedCamera();
    void updateLockedAim();
    void updateLockedNotAiming();
    void updateAim2_5d();
    void updateAimTopDown();
    void updateAimLockedView();
    void placeCursorOn(Vector3 worldPoint);
    void checkTargetsBelowCursor();
    engine::Task pivotFollowWithDuration(float duration);
    // The locked-view part of a lock-on switch; false when it ended the lock and the caller
    // stops there.
    bool setLookAtTargetOnLockedView(Transform* objectToLook);
    // The locked-view half of the lock-on key's handler (`inputLookAtTarget`, the one bound by
    // name): it relies on that handler's checks of the camera.
    void lookAtTargetOnLockedViewByInput();
    void enterLockedCamera(lockedCameraSystem::cameraAxis* record);
    void returnToFreeCamera(lockedCameraSystem::cameraAxis* record);
    void resetLockedViewInputOffsets();
    void setPlayerNavMeshState(bool state);
    engine::Task lockedCameraMovementCoroutine(bool isBeingSetToLocked);
    engine::Task rotateLockedCameraFixedRotationAmountCoroutine(bool rotateToRight);
    engine::Task adjustLockedCameraAxisPositionOnGravityChange(Vector3 newPosition);
    engine::Task fixPlayerZPosition(Vector3 targetPosition);
    engine::TaskHandle extraRotationCoroutine;
    engine::TaskHandle levelAfterMovingVehicleCoroutine;
    // The rig's parts, each null-safe: a bare component (no hierarchy yet) does nothing.
    Transform* rig();
    void updateRegularPlayerCameraPosition();
    void updateSmoothPlayerCameraPosition();
    void updateDeathFollow();
    void processLookInput();
    void applyRotation();
    void applyNoise();
    // Tilt adds to the look input while aiming with touch controls.
    void applyTiltLook();
    float lerpSpeedToUse() const;
    bool collisionApplies() const;
    void selectAimState();
    void leaveZoomShoulderView(bool keepFov);

    void updateFBAPivot();
    engine::Task updatePivotPositionOnFBA();
    engine::TaskHandle updatePivotPositionOnFBACoroutine;
    engine::Task smoothCameraFollowDuration(float duration);
    engine::Task resetPivotRotation();
    engine::Task fovChange(float targetValue, float speed);
    engine::Task fovStartAndEnd(float startTargetValue, float endTargetValue, float speed);
    engine::Task lookAtTargetEnabledDuration(bool currentState, float duration, bool nextState);
    engine::Task zoomStateDuration(bool currentState, float duration, bool nextState);
    engine::TaskHandle smoothCameraFollowCoroutine;
    engine::TaskHandle resetPivotRotationCoroutine;
    engine::TaskHandle changeFovCoroutine;
    engine::TaskHandle cameraFovStartAndEndCoroutine;
    engine::TaskHandle lookAtTargetEnabledCoroutine;
    engine::TaskHandle zoomCoroutine;
    // A rig without camera states has nothing to follow or turn with: it stays idle.
    bool rigStarted = false;
};
