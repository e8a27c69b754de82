/*
 * Freezes a player's controller, camera, HUD and input while something else has the screen, then
 * gives them back. A player's references are gathered first; one routine then runs both the pause
 * and the resume, chosen by a flag, and ignores a request for the state already in force. Facts
 * noted while pausing, such as device use, head scale and the camera's parent and local position,
 * steer the matching resume. A pause can end by a direct call, after a delay, or once the moved
 * camera has glided back to its old place.
 */
#include "src/camera/pauseOrResumePlayerControllerAndCameraSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"

void pauseOrResumePlayerControllerAndCameraSystem::start() {
    // Without manual assignment nothing is gathered here; a trigger may hand the player over, or
    // the first pause searches for one.
    if (assignPlayerManually) getCurrentPlayer(currentPlayer.get());
}

void pauseOrResumePlayerControllerAndCameraSystem::getCurrentPlayer(SceneObject* player) {
    // The player cannot be swapped during a pause, so the resume reaches the same components that
    // the pause switched off.
    if (playerComponentsPaused) return;
    currentPlayer = player;
    // Cleared first and set again only at the end, so an object without a components manager
    // leaves the flag false and pausing is refused, even though references to an earlier player
    // remain.
    playerAssignedProperly = false;
    auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    if (!registry) return;
    mainPlayerComponentsManager = registry;
    playerControllerManager = registry->getPlayerController();
    playerCameraManager = registry->getPlayerCamera();
    if (playerCamera* rig = playerCameraManager.get()) {
        playerCameraGameObject = &rig->sceneObject();
        if (Camera* camera = rig->getMainCamera()) mainCamera = &camera->transform();
    }
    headBobManager = registry->getHeadBob();
    statesManager = registry->getPlayerStatesManager();
    pauseManager = registry->getPauseManager();
    playerInput = registry->getPlayerInputManager();
    mainHeadTrack = registry->getHeadTrack();
    playerAssignedProperly = true;
}

void pauseOrResumePlayerControllerAndCameraSystem::findPlayerOnScene() {
    if (searchPlayerOnSceneIfNotAssigned) getCurrentPlayer(QRN_Utils::findMainPlayerOnScene());
}

void pauseOrResumePlayerControllerAndCameraSystem::pauseOrPlayPlayerComponents(bool state) {
    // Late lookup for a player not handed over yet. It changes nothing when scene search is off,
    // so the same conditions are tested again below before any state is touched.
    if (!currentPlayer || !playerAssignedProperly) findPlayerOnScene();
    playerController* controller = playerControllerManager.get();
    if (!currentPlayer || !playerAssignedProperly || !controller) {
        engine::Debug::log(
            "WARNING: no player controller has been assigned to the mission. Make sure to use a "
            "trigger to activate the mission or assign the player manually");
        return;
    }
    // A repeated pause would read the device state that the first pause itself set, and would
    // record the detached camera's parent as the one to return to.
    if (state == playerComponentsPaused) {
        engine::Debug::log(state ? "Trying to pause the player when it is already paused, avoiding "
                                   "function call to keep the player in same state"
                                 : "Trying to resume the player when it is already resumed, "
                                   "avoiding function call to keep the player in same state");
        return;
    }
    // Set before the work below, so an event listener that hands over another player during the
    // pause is already turned away.
    playerComponentsPaused = state;
    playerIsDriving = controller->isPlayerDriving();
    if (playerInputManager* router = playerInput.get()) router->avoidInputActive = state;
    // Read only when pausing, and before pauseOrPlayCharacter sets the device state itself. The
    // resume must reuse this value, because by then the controller reports the pause's own
    // setting.
    if (state) usingDevicePreviously = controller->isUsingDevice();

    pauseOrPlayCharacter(state);

    menuPause* hub = pauseManager.get();
    if (unlockCursor && hub) {
        hub->showOrHideCursor(state);
        hub->usingDeviceState(state);
        hub->usingSubMenuState(state);
        if (enableGamepadCursor) hub->showOrHideMouseCursorController(state);
    }
    if (hub) {
        // A driver has only the vehicle HUD switched. On foot, hiding the whole HUD takes
        // precedence over hiding the secondary part, and a player who was already using a device
        // keeps the HUD as it was.
        if (playerIsDriving) {
            if (disableAllPlayerHUD) hub->enableOrDisableVehicleHUD(!state);
        } else if (!usingDevicePreviously) {
            if (disableAllPlayerHUD)
                hub->enableOrDisablePlayerHUD(!state);
            else if (disableSecondaryPlayerHUD)
                hub->enableOrDisableSecondaryPlayerHUD(!state);
        }
        if (disableDynamiUIElements) hub->enableOrDisableDynamicElementsOnScreen(!state);
        if (disableTouchControls && !usingDevicePreviously && hub->isUsingTouchControls())
            hub->enableOrDisableTouchControlsExternally(!state);
        if (!usingDevicePreviously) hub->enableOrDisableDynamicElementsOnScreen(!state);
    }
    if (playerInputManager* router = playerInput.get())
        router->inputPausedForExternalComponents = state;

    if (state) {
        // The events run before the camera is detached, so listeners receive it still under its
        // usual parent.
        if (useEventOnPause) {
            eventToSendCamera.invoke(mainCamera ? &mainCamera->sceneObject() : nullptr);
            eventOnPause.invoke();
        }
        if (cameraIsMoved && mainCamera) {
            // Parent and local position must be stored before setParent replaces them;
            // resetCameraPositionTask returns the camera to exactly these. Local rotation is not
            // stored, as the return ends at identity.
            previousCameraParent = mainCamera->parent();
            previousCameraPosition = mainCamera->localPosition();
            mainCamera->setParent(setNewCameraParent ? newCameraParent.get() : nullptr, true);
        }
    } else if (useEventOnResume) {
        eventOnResume.invoke();
    }
    // Either change of state cancels a pending delayed resume. Otherwise a timer left from an
    // earlier pause could cut a later one short.
    stopResumePlayerAfterTimeDelay();
    if (state && resumePlayerAfterDelay) resumePlayerAfterTimeDelay();
    if (pauseEscapeMenu && hub) hub->setPauseGameInputPausedState(state);
    // Resuming sets the scale to 1, not to whatever it was before the pause.
    if (setCustomTimeScale) setTimeScale(state ? customTimeScale : 1);
    if (pauseAIWhenOpenMenu) QRN_Utils::pauseOrResumeAIOnScene(state, pauseCharacterPriority);
}

void pauseOrResumePlayerControllerAndCameraSystem::pauseOrPlayCharacter(bool state) {
    playerController* controller = playerControllerManager.get();
    if (playerIsDriving) {
        if (state) {
            // Remembered at the pause so that the resume changes the head scale back only if the
            // pause altered it. A driver gets no other character changes.
            headScaleChanged = controller->isHeadScaleChanged();
            if (headScaleChanged) controller->changeHeadScale(false);
        } else if (headScaleChanged) {
            controller->changeHeadScale(true);
        }
        return;
    }
    // A player already using a device when the pause began is skipped in both directions, so the
    // resume does not clear a device state that the pause did not set.
    if (!usingDevicePreviously) {
        controller->smoothChangeScriptState(!state);
        if (headTrack* head = mainHeadTrack.get()) head->useSmoothHeadTrackDisable = state;
        controller->headTrackCanBeUsed = !state;
        controller->setUsingDeviceState(state);
        if (headBob* bob = headBobManager.get()) {
            if (state) bob->stopAllHeadbobMovements();
            bob->headBobCanBeUsed = !state;
        }
        // Aim, scanner, powers and player modes end; weapons, grabbing, the animator state and
        // the gravity power stay.
        if (playerStatesManager* states = statesManager.get())
            states->checkPlayerStates(false, true, false, true, false, false, true, true);
        if (playerCamera* rig = playerCameraManager.get()) rig->pauseOrPlayCamera(!state);
    }
    checkCharacterMesh(state);
}

void pauseOrResumePlayerControllerAndCameraSystem::checkCharacterMesh(bool state) {
    if (!activatePlayerMeshModel) return;
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    playerCamera* rig = playerCameraManager.get();
    // In first person the character mesh is switched on for the pause and off again on resume; in
    // other views it is left alone.
    if (rig && rig->isFirstPersonActive()) controller->setCharacterMeshGameObjectState(state);
    if (usingDevicePreviously && !controller->isFullBodyAwarenessActive())
        if (playerComponentsManager* registry = mainPlayerComponentsManager.get())
            if (gravitySystem* gravity = registry->getGravitySystem())
                if (Transform* centre = gravity->getGravityCenter())
                    centre->sceneObject().setActive(state);
}

void pauseOrResumePlayerControllerAndCameraSystem::resumePlayerAfterTimeDelay() {
    // Calling again restarts the full delay instead of leaving two timers running.
    stopResumePlayerAfterTimeDelay();
    resumePlayerCoroutine = startTask(resumeAfterDelayTask());
}

void pauseOrResumePlayerControllerAndCameraSystem::stopResumePlayerAfterTimeDelay() {
    stopTask(resumePlayerCoroutine);
}

// The delayed resume and the camera's return count unscaled time: the pause may hold the time
// scale at 0, and they must still end it.
engine::Task pauseOrResumePlayerControllerAndCameraSystem::resumeAfterDelayTask() {
    co_await engine::waitForSecondsRealtime(delayToResumePlayer);
    pauseOrPlayPlayerComponents(false);
}

void pauseOrResumePlayerControllerAndCameraSystem::setTimeScale(float newValue) {
    engine::Time::setTimeScale(newValue);
    // The physics step shrinks with the time scale, keeping the real time between steps at 0.02 s:
    // a scale of 0.5 gives a step of 0.01. At scale 0 the last step is kept, since a step of zero
    // length is unusable.
    if (newValue != 0 && !ignoreChangeFixedDeltaTime)
        engine::Time::setFixedDeltaTime(0.02f * newValue);
}

void pauseOrResumePlayerControllerAndCameraSystem::resetCameraPosition() {
    if (!cameraIsMoved) return;
    // Two returns running together would both move the camera, so an earlier one is stopped first.
    stopTask(resetCameraPositionCoroutine);
    resetCameraPositionCoroutine = startTask(resetCameraPositionTask());
}

engine::Task pauseOrResumePlayerControllerAndCameraSystem::resetCameraPositionTask() {
    Transform* camera = mainCamera.get();
    if (!camera) co_return;
    if (setCameraDirectionAtEnd)
        if (playerCamera* rig = playerCameraManager.get()) {
            if (cameraDirection) rig->transform().setRotation(cameraDirection->rotation());
            if (Transform* pivot = rig->getPivotCameraTransform(); pivot && pivotDirection) {
                pivot->setLocalRotation(pivotDirection->localRotation());
                float pitch = pivotDirection->localRotation().eulerAngles().x;
                // Euler angles may come back as 0 to 360, while the look angle is signed: 350
                // becomes -10, and 20 stays 20.
                if (pitch > 180) pitch -= 360;
                rig->setLookAngleValue(Vector2(0, pitch));
            }
        }
    camera->setParent(previousCameraParent.get(), true);
    const Vector3 parentPosition =
        previousCameraParent ? previousCameraParent->position() : Vector3::zero();
    // A speed of zero or less falls back to 1, which keeps the division below valid.
    const float speed = resetCameraPositionSpeed > 0 ? resetCameraPositionSpeed : 1;
    // The time comes from the distance to the parent, not to the stored local position: 3 m at
    // speed 2 gives 1.5 s. The small minimum avoids dividing by zero when the camera is already
    // there.
    const float duration =
        std::max(0.0001f, Vector3::distance(camera->position(), parentPosition) / speed);
    float t = 0;
    float elapsed = 0;
    while (true) {
        const float dt = engine::Time::unscaledDeltaTime();
        t += dt / duration;
        elapsed += dt;
        const float k = std::clamp(t, 0.0f, 1.0f);
        // Each step blends from the current pose, not the starting one, so the motion is quicker
        // than linear: factors of 0.1 then 0.2 leave 0.9 × 0.8 = 0.72 of the way. At factor 1 it
        // lands on the target.
        camera->setLocalPosition(Vector3::lerp(camera->localPosition(), previousCameraPosition, k));
        camera->setLocalRotation(
            Quaternion::lerp(camera->localRotation(), Quaternion::identity(), k));
        const bool placed =
            Quaternion::angle(camera->localRotation(), Quaternion::identity()) < 0.1f &&
            Vector3::distance(camera->localPosition(), previousCameraPosition) < 0.001f;
        // Stops once within 0.1 degrees and 1 mm, or at the latest about a second past the planned
        // time, so the player is not held indefinitely.
        if (placed || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    // Control returns only after the camera has spent a frame at its final place.
    pauseOrPlayPlayerComponents(false);
}

const engine::MessageTable* pauseOrResumePlayerControllerAndCameraSystem::messageTable() const {
    using self = pauseOrResumePlayerControllerAndCameraSystem;
    // Built once on the first call and shared by all instances, starting from the base class's
    // entries. Callers use the literal strings, so renaming a method must not change its string.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("getCurrentPlayer", &self::getCurrentPlayer)
            .add("pauseOrPlayPlayerComponents", &self::pauseOrPlayPlayerComponents)
            .add("pausePlayer", &self::pausePlayer)
            .add("resumePlayer", &self::resumePlayer)
            .add("resumePlayerAfterTimeDelay", &self::resumePlayerAfterTimeDelay)
            .add("setTimeScale", &self::setTimeScale)
            .add("resetCameraPosition", &self::resetCameraPosition);
    return &table;
}
