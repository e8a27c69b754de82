/*
 * Switches the player between hidden and visible, and while hidden drives the view from the
 * place's camera. enableOrDisableHideState makes the switch: on entering it caches the player's
 * components through setCurrentPlayer, then applies the camera, visibility, icon and input
 * changes. fixedUpdate checks for detection first, then turns input into look, shift and zoom
 * targets that the camera and pivot ease towards. Before hiding, checkIfDetected decides whether
 * the device can be used. start has to run first, because the view's angles and position are
 * offsets from the pose it records.
 */
#include "src/ai/hiding/hideCharacterFixedPlaceSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystemPlayerManagement.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"

namespace {

// A wheel turn zooms for this long after the last wheel input.
constexpr float wheelZoomDuration = 0.1f;

}  // namespace

// Records the rest pose that the limits are measured from and the springs return to. Pitch is read
// from the camera, yaw and position from the pivot, matching how fixedUpdate splits the movement.
void hideCharacterFixedPlaceSystem::start() {
    if (Transform* camera = cameraTransform.get())
        originalCameraRotationX = camera->localEulerAngles().x;
    if (Transform* pivot = pivotTransform.get()) {
        originalPivotRotationY = pivot->localEulerAngles().y;
        originalCameraLocalPosition = pivot->localPosition();
    }
    // References already set are kept; only empty ones are looked up on this object.
    if (!electronicDeviceManager) electronicDeviceManager = getComponent<electronicDevice>();
    if (!moveCameraManager) moveCameraManager = getComponent<moveCameraToDevice>();
}

// True while the device's camera move is still running. The input methods and the view update hold
// off until then, so they do not fight over the camera; without a mover it is false.
bool hideCharacterFixedPlaceSystem::viewMoving() const {
    moveCameraToDevice* mover = moveCameraManager.get();
    return mover && mover->isCameraMoving();
}

// ---- using the place ----

void hideCharacterFixedPlaceSystem::enableOrDisableHideState() {
    // Blocks entry after a detection. checkIfDetected leaves this flag alone while hiding, so a
    // detection made inside does not block the way out.
    if (characterIsDetected) return;
    hidingCharacter = !hidingCharacter;
    // Only entering refreshes the player, and it must happen before the code below, which works on
    // the references setCurrentPlayer fills. Leaving uses the same cached references, so the
    // changes are undone on the player who entered.
    if (hidingCharacter) {
        electronicDevice* device = electronicDeviceManager.get();
        setCurrentPlayer(device ? device->getCurrentPlayer() : currentPlayer.get());
    }

    playerCamera* camera = playerCameraManager.get();
    currentPlayerCameraIsFree = camera && camera->isCameraTypeFree();
    // The field of view is touched only for a free camera. Leaving restores the original value
    // even when setHiddenFov is off, since zooming may have changed it.
    if (currentPlayerCameraIsFree) {
        if (!hidingCharacter)
            camera->setOriginalCameraFov();
        else if (setHiddenFov)
            camera->setMainCameraFov(hiddenFov, zoomSpeed);
    }

    playerController* controller = playerControllerManager.get();
    if (controller) controller->setVisibleToAIState(!hidingCharacter);
    if (hidingCharacter)
        if (playerStatesManager* states = statesManager.get()) states->checkPlayerStates();

    // The collider stays on when detection inside the place is wanted; otherwise it goes off on
    // entering and comes back on leaving.
    if (!checkIfDetectedWhileHidden)
        if (Collider* collider = mainCollider.get()) collider->setEnabled(!hidingCharacter);

    if (useCharacterStateIcon)
        setCharacterState(hidingCharacter ? notVisibleCharacterStateName
                                          : visibleCharacterStateName);
    // Stops an event still waiting from the previous switch, so going in and out quickly does not
    // fire a late event for a state already left.
    stopTask(eventCoroutine);
    // On an inactive object no task is started, so neither event fires for this switch.
    if (sceneObject().activeInHierarchy())
        eventCoroutine = startTask(callEventAfterDelay(hidingCharacter));

    resetCameraInputValues();
    // Rearms detection for the next stay; during one stay the flag remains set once the player is
    // found.
    if (!hidingCharacter) characterFoundInsideHidePlace = false;

    if (hideCharacterFixedPlaceSystemPlayerManagement* management = playerManagement.get())
        management->setPlayerHidingState(hidingCharacter);
    if (activateActionScreen)
        if (playerInputManager* input = playerInput.get())
            input->enableOrDisableActionScreen(actionScreenName, hidingCharacter);
}

// The state comes in as a parameter, so the delay and the event both belong to the switch that
// started the task, whatever hidingCharacter holds after the wait.
engine::Task hideCharacterFixedPlaceSystem::callEventAfterDelay(bool hiding) {
    co_await engine::waitForSeconds(hiding ? hideEventDelay : visibleEventDelay);
    if (hiding)
        hidenEvent.invoke();
    else
        visbleEvent.invoke();
}

// Runs its test only while the player is outside, fetching the player from the device if none is
// known yet. Detection during a stay is handled in fixedUpdate.
void hideCharacterFixedPlaceSystem::checkIfDetected() {
    if (!currentPlayer)
        if (electronicDevice* device = electronicDeviceManager.get())
            currentPlayer = device->getCurrentPlayer();
    SceneObject* player = currentPlayer.get();
    if (!player || hidingCharacter) return;
    characterFactionManager* faction = playerFactionManager.get();
    // Before the first stay setCurrentPlayer may not have filled the cached manager, so it is
    // looked up on the player.
    if (!faction)
        if (auto* components = player->getComponent<playerComponentsManager>())
            faction = components->getCharacterFactionManager();
    // With no faction manager the player counts as undetected, and the device stays usable.
    characterIsDetected = faction && faction->isCharacterDetectedAsEnemyByOtherFaction(player);
    if (electronicDevice* device = electronicDeviceManager.get())
        device->setDeviceCanBeUsedState(!characterIsDetected);
}

// Shows nothing when the option is off or no player is known. The devices system is looked up on
// the player if it has not been cached.
void hideCharacterFixedPlaceSystem::showUnableToHideMessage() {
    if (!useMessageWhenUnableToHide) return;
    SceneObject* player = currentPlayer.get();
    if (!player) return;
    usingDevicesSystem* devices = usingDevicesManager.get();
    if (!devices)
        if (auto* components = player->getComponent<playerComponentsManager>())
            devices = components->getUsingDevicesSystem();
    if (devices) devices->checkShowObjectMessage(unableToHideMessage, showMessageTime);
}

// Caches what the other methods need from the player. A null player, or one without
// playerComponentsManager, returns early and leaves the other cached references as they were.
void hideCharacterFixedPlaceSystem::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    if (!player) return;
    auto* components = player->getComponent<playerComponentsManager>();
    if (!components) return;
    playerControllerManager = components->getPlayerController();
    mainCollider = playerControllerManager ? playerControllerManager->getMainCollider() : nullptr;
    statesManager = components->getPlayerStatesManager();
    playerFactionManager = components->getCharacterFactionManager();
    usingDevicesManager = components->getUsingDevicesSystem();
    playerCameraManager = components->getPlayerCamera();
    mainCamera = playerCameraManager ? playerCameraManager->mainCamera.get() : nullptr;
    // Zooming starts from the camera's present field of view, so the first zoom step does not
    // jump.
    if (Camera* camera = mainCamera.get()) currentFovValue = camera->fieldOfView;
    playerInput = components->getPlayerInputManager();
    playerManagement = components->getHideCharacterFixedPlaceSystemPlayerManagement();
    // Gives the player's side a link back to this place; enableOrDisableHideState later reports
    // the hiding state to the same object.
    if (hideCharacterFixedPlaceSystemPlayerManagement* management = playerManagement.get())
        management->setcurrentFixedHideSystem(this);
}

void hideCharacterFixedPlaceSystem::setCharacterState(const std::string& stateName) {
    if (playerController* controller = playerControllerManager.get())
        controller->setCharacterStateIcon(stateName);
}

// Clears input, accumulated angles and shifts, and sets the camera and pivot directly without
// easing. It runs on both entering and leaving, so no stay begins with the view offsets of the
// last one.
void hideCharacterFixedPlaceSystem::resetCameraInputValues() {
    lookInput = Vector2();
    movementInput = Vector2();
    currentLookAngle = Vector2();
    currentCameraRotation = Quaternion::identity();
    currentPivotRotation = Quaternion::identity();
    if (Transform* camera = cameraTransform.get()) camera->setLocalRotation(Quaternion::identity());
    if (Transform* pivot = pivotTransform.get()) {
        pivot->setLocalRotation(Quaternion::identity());
        pivot->setLocalPosition(Vector3());
    }
    currentMoveCameraPosition = Vector2();
    currentCameraMovementPosition = Vector3();
}

// ---- view input ----

void hideCharacterFixedPlaceSystem::changeResetCameraTransfrom() {
    // With the timers at zero, a spring just switched on recentres at the next step without input,
    // once game time has passed its delay, instead of waiting a full delay from now.
    lastTimeSpringRotation = 0;
    lastTimeSpringMovement = 0;
    canResetCameraRotation = !canResetCameraRotation;
    canResetCameraPosition = !canResetCameraPosition;
}

void hideCharacterFixedPlaceSystem::inputResetCameraTransform() {
    if (hidingCharacter && !viewMoving()) changeResetCameraTransfrom();
}

void hideCharacterFixedPlaceSystem::inputSetIncreaseZoomStateByButton(bool state) {
    if (hidingCharacter && !viewMoving() && zoomEnabled) increaseZoom = state;
}

void hideCharacterFixedPlaceSystem::inputSetDecreaseZoomStateByButton(bool state) {
    if (hidingCharacter && !viewMoving() && zoomEnabled) decreaseZoom = state;
}

// True zooms in and false zooms out. The wheel gives no release call, so the time noted here lets
// updateZoom end the zoom.
void hideCharacterFixedPlaceSystem::inputSetZoomValueByMouseWheel(bool state) {
    if (!hidingCharacter || viewMoving() || !zoomEnabled) return;
    lastTimeMouseWheelUsed = Time::time();
    mouseWheelUsedPreviously = true;
    increaseZoom = state;
    // Setting both flags together keeps a quick change of wheel direction from leaving both on,
    // which would cancel out.
    decreaseZoom = !state;
}

// ---- each physics step while hiding ----

void hideCharacterFixedPlaceSystem::fixedUpdate() {
    if (!hidingCharacter) return;
    SceneObject* player = currentPlayer.get();
    // Tested before the camera conditions below, so the player can be found even while the view is
    // moving or the camera is not free. The found flag limits this to one request per stay; a
    // second device use could put the player back in.
    if (checkIfDetectedWhileHidden && !characterFoundInsideHidePlace && player) {
        characterFactionManager* faction = playerFactionManager.get();
        if (faction && faction->isCharacterDetectedAsEnemyByOtherFaction(player)) {
            // Found: using the device again takes the player out.
            characterFoundInsideHidePlace = true;
            if (usingDevicesSystem* devices = usingDevicesManager.get())
                devices->inputActivateDevice();
            // Skips the view update for this step, as the device use may already have ended the
            // stay.
            return;
        }
    }
    if (!currentPlayerCameraIsFree || viewMoving()) return;
    const float dt = Time::fixedDeltaTime();
    const float now = Time::time();
    playerInputManager* input = playerInput.get();

    // Look around within the angle limits.
    lookInput = input ? input->getPlayerMouseAxis() : Vector2();
    if (cameraCanRotate) {
        // The accumulated angle is clamped, so pushing against a limit stores no excess to undo.
        // With yaw at 85, input 1 and speed 10, 95 is cut to 90. The x angle is yaw, hence the
        // limits for the Y axis.
        currentLookAngle.x = Mathf::clamp(currentLookAngle.x + lookInput.x * rotationSpeed,
                                          rangeAngleY.x, rangeAngleY.y);
        currentLookAngle.y = Mathf::clamp(currentLookAngle.y - lookInput.y * rotationSpeed,
                                          rangeAngleX.x, rangeAngleX.y);
        // Pitch goes to the camera and yaw to the pivot; keeping them on separate transforms stops
        // the view from rolling.
        currentCameraRotation =
            Quaternion::euler(originalCameraRotationX + currentLookAngle.y, 0, 0);
        currentPivotRotation = Quaternion::euler(0, originalPivotRotationY + currentLookAngle.x, 0);
    }
    // Look input restarts the wait. With a delay of 1 and the last input at 10.0, the first step
    // after 11.0 aims back at the rest pose; clearing the angles makes the next look start from
    // the centre.
    if (useSpringRotation && canResetCameraRotation) {
        if (lookInput.x != 0 || lookInput.y != 0) {
            lastTimeSpringRotation = now;
        } else if (now > lastTimeSpringRotation + springRotationDelay) {
            currentCameraRotation = Quaternion::euler(originalCameraRotationX, 0, 0);
            currentPivotRotation = Quaternion::euler(0, originalPivotRotationY, 0);
            currentLookAngle = Vector2();
        }
    }
    // Part of the remaining turn made in this step: 0.02 s at speed 5 gives 0.1, a tenth, so the
    // turn slows as it nears the target.
    const float blend = dt * smoothCameraRotationSpeed;
    if (Transform* camera = cameraTransform.get())
        camera->setLocalRotation(
            Quaternion::slerp(camera->localRotation(), currentCameraRotation, blend));
    if (Transform* pivot = pivotTransform.get())
        pivot->setLocalRotation(
            Quaternion::slerp(pivot->localRotation(), currentPivotRotation, blend));

    // Shift the view within the movement limits.
    movementInput = input ? input->getPlayerMovementAxis() : Vector2();
    if (cameraCanMove) {
        // The target is not scaled by time. With the default speed 10 and limit 2, one step of
        // full input already reaches the limit; the visible pace comes from moveTowards below.
        currentMoveCameraPosition.x =
            Mathf::clamp(currentMoveCameraPosition.x + movementInput.x * moveCameraSpeed,
                         moveCameraLimitsX.x, moveCameraLimitsX.y);
        currentMoveCameraPosition.y =
            Mathf::clamp(currentMoveCameraPosition.y + movementInput.y * moveCameraSpeed,
                         moveCameraLimitsY.x, moveCameraLimitsY.y);
        currentCameraMovementPosition =
            originalCameraLocalPosition +
            Vector3(currentMoveCameraPosition.x, currentMoveCameraPosition.y, 0);
    }
    // Works like the rotation spring, with its own delay and timer, so looking around does not
    // hold back the return of the position.
    if (useSpringMovement && canResetCameraPosition) {
        if (movementInput.x != 0 || movementInput.y != 0) {
            lastTimeSpringMovement = now;
        } else if (now > lastTimeSpringMovement + springMovementDelay) {
            currentCameraMovementPosition = originalCameraLocalPosition;
            currentMoveCameraPosition = Vector2();
        }
    }
    // Moves at a constant speed, unlike the rotation: 0.02 s at speed 5 is at most 0.1 units per
    // step, without overshooting.
    if (Transform* pivot = pivotTransform.get())
        pivot->setLocalPosition(Vector3::moveTowards(
            pivot->localPosition(), currentCameraMovementPosition, dt * smoothMoveCameraSpeed));

    if (zoomEnabled) updateZoom(dt);
}

// Wheel zoom ends here once its time has run out; button zoom is left running until the button
// method clears its flag.
void hideCharacterFixedPlaceSystem::updateZoom(float dt) {
    if (mouseWheelUsedPreviously && Time::time() > lastTimeMouseWheelUsed + wheelZoomDuration) {
        mouseWheelUsedPreviously = false;
        increaseZoom = false;
        decreaseZoom = false;
    }
    // A smaller field of view magnifies, so zooming in subtracts. At speed 10 a 0.02 s step
    // changes it by 0.2 degrees, and both flags together cancel out.
    if (increaseZoom) currentFovValue -= dt * zoomSpeed;
    if (decreaseZoom) currentFovValue += dt * zoomSpeed;
    // maxZoom is the lower bound and must not exceed minZoom.
    currentFovValue = Mathf::clamp(currentFovValue, maxZoom, minZoom);
    playerCamera* camera = playerCameraManager.get();
    // While the player camera runs its own change, the value follows it instead of overwriting it,
    // so zooming later continues from where that change ended.
    if (camera && camera->isFOVChanging())
        currentFovValue = camera->getMainCameraCurrentFov();
    else if (Camera* view = mainCamera.get())
        view->fieldOfView = currentFovValue;
}

const engine::MessageTable* hideCharacterFixedPlaceSystem::messageTable() const {
    using self = hideCharacterFixedPlaceSystem;
    // Built once on the first call and shared by all instances, starting from a copy of the base
    // table. Entries are found by their text, so a renamed method needs its old string kept or the
    // scene data changed with it.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableOrDisableHideState", &self::enableOrDisableHideState)
            .add("checkIfDetected", &self::checkIfDetected)
            .add("showUnableToHideMessage", &self::showUnableToHideMessage)
            .add("changeResetCameraTransfrom", &self::changeResetCameraTransfrom)
            .add("inputResetCameraTransform", &self::inputResetCameraTransform)
            .add("inputSetIncreaseZoomStateByButton", &self::inputSetIncreaseZoomStateByButton)
            .add("inputSetDecreaseZoomStateByButton", &self::inputSetDecreaseZoomStateByButton)
            .add("inputSetZoomValueByMouseWheel", &self::inputSetZoomValueByMouseWheel)
            .add("setCurrentPlayer", &self::setCurrentPlayer);
    return &table;
}
