/*
 * Sets up the tap-to-move scheme, switches it on, off and into pause, and keeps the target,
 * waypoint and device-button state that the rest of the class works from. Both switches go through
 * `switchNavigationParts` and then start one update task, which calls `updateSystem` pass after
 * pass until the next switch stops it. Targets enter through `setPlayerTargetPosition`, the
 * downward ray or a waypoint list, and `removeTarget` clears them, also whenever the scheme is
 * switched off. Scene references may be absent, so they are read into a pointer and tested before
 * use.
 */
#include "src/input/navigation/playerNavMeshSystem.h"

#include <limits>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/render/camera.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/navigation/pointAndClickElement.h"
#include "src/input/touch/touchJoystick.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/pointAndClickLocalizationManager.h"
#include "src/ui/pause/menuPause.h"

// Fills in what the scene left unset: the player's transform, the path line and the marker. A
// missing controller only logs a warning; the remaining setup still runs.
void playerNavMeshSystem::start() {
    playerController* controller = playerControllerManager.get();
    if (!playerTransform && controller) playerTransform = &controller->transform();
    if (!controller)
        Debug::logWarning(
            "playerNavMeshSystem: no player controller is set; tap-to-move cannot "
            "move the player",
            this);

    // A line renderer assigned in the scene keeps its own look. Otherwise one is added to the
    // player's object, or to this object when no player transform is known.
    if (!lineRenderer && showPathRenderer) {
        SceneObject& owner = playerTransform ? playerTransform->sceneObject() : sceneObject();
        engine::LineRenderer& line = owner.addComponent<engine::LineRenderer>();
        engine::Material* material =
            engine::Material::create(engine::Shader::find("Sprites/Default"));
        // Without a material the line is still created and still gets its width and colours.
        if (material) {
            material->setColor(c);
            line.setSharedMaterial(material);
        }
        line.startWidth = line.endWidth = 0.5f;
        line.startColor = line.endColor = c;
        lineRenderer = &line;
    }

    touchPlatform = touchJoystick::checkTouchPlatform();

    // The marker stays inactive until `setPlayerNavMeshEnabledState(true)` shows it, whether it
    // came from the scene or was created here.
    if (!transformToFollow)
        transformToFollow = &SceneObject::create("Transform To Follow (Nav Mesh)").transform();
    transformToFollow->sceneObject().setActive(false);

    // Kept so that `setOriginalUseDynamicObstacleDetection` can bring back the starting value
    // after scripted changes.
    originalUseDynamicObstacleDetection = useDynamicObstacleDetection;

    // The agent plans only: the controller moves the player, so the agent must never write the
    // transform it shares with (or copies from) the player.
    if (engine::NavMeshAgent* a = agent.get()) {
        a->updatePosition = false;
        a->updateRotation = false;
    }
}

const engine::MessageTable* playerNavMeshSystem::messageTable() const {
    // "pauseAI" is also sent to characters by name; the rest are bound by scene data (the
    // device buttons, the action system's tuning, scripted switches).
    using self = playerNavMeshSystem;
    // Built once, on the first call, and shared by all instances. It starts from the base class's
    // table, so the messages of `Behaviour` stay available. The strings are what callers and scene
    // data use: renaming a method must leave its string as it is.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("pauseAI", &self::pauseAI)
            .add("setPlayerNavMeshEnabledState", &self::setPlayerNavMeshEnabledState)
            .add("enablePlayerNavmeshWithoutPointAndClick",
                 &self::enablePlayerNavmeshWithoutPointAndClick)
            .add("startToUseDevice", &self::startToUseDevice)
            .add("stopToUseDevice", &self::stopToUseDevice)
            .add("disablePanelInfo", &self::disablePanelInfo)
            .add("removeTarget", &self::removeTarget)
            .add("setPlayerTargetPosition", &self::setPlayerTargetPosition)
            .add("checkRaycastPositionWithVector3", &self::checkRaycastPositionWithVector3)
            .add("enableCustomNavMeshSpeed", &self::enableCustomNavMeshSpeed)
            .add("disableCustomNavMeshSpeed", &self::disableCustomNavMeshSpeed)
            .add("enableCustomMinDistance", &self::enableCustomMinDistance)
            .add("disableCustomMinDistance", &self::disableCustomMinDistance)
            .add("setUseDynamicObstacleDetectionState", &self::setUseDynamicObstacleDetectionState)
            .add("setOriginalUseDynamicObstacleDetection",
                 &self::setOriginalUseDynamicObstacleDetection)
            .add("setShowCursorPausedState", &self::setShowCursorPausedState);
    return &table;
}

// A transform set in the scene wins over the controller's. The result is null when both are
// missing, so callers have to test it.
Transform* playerNavMeshSystem::player() const {
    if (Transform* t = playerTransform.get()) return t;
    if (playerController* controller = playerControllerManager.get())
        return &controller->transform();
    return nullptr;
}

void playerNavMeshSystem::debugLog(const std::string& line) const {
    if (showDebugPrint) Debug::log(line, this);
}

std::string playerNavMeshSystem::localized(const std::string& text) {
    if (!gameLanguageSelector::isCheckLanguageActive()) return text;
    return QRN::Localization::pointAndClickLocalizationManager::GetLocalizedValue(text);
}

// ---- Switching ----

void playerNavMeshSystem::switchNavigationParts(bool state) {
    playerNavMeshEnabled = state;
    // The camera is looked up only when switching on and only while none is set, so a camera
    // assigned in the scene is kept.
    if (state && !mainCamera)
        if (playerCamera* camera = playerCameraManager.get()) mainCamera = camera->getMainCamera();
    // Stopping the task here, before the caller starts a new one, keeps two enabling calls in a
    // row from leaving two update loops running.
    stopTask(updateCoroutine);
    if (engine::NavMeshAgent* a = agent.get()) a->setEnabled(state);
    if (playerController* controller = playerControllerManager.get())
        controller->setPlayerNavMeshEnabledState(state);
    if (playerCamera* camera = playerCameraManager.get()) camera->playerNavMeshEnabled = state;
}

// The full switch: besides the shared parts it changes the pause menu's flag, the cursor and the
// marker. The update task starts last, so its passes find everything already switched.
void playerNavMeshSystem::setPlayerNavMeshEnabledState(bool state) {
    switchNavigationParts(state);
    menuPause* pause = pauseManager.get();
    if (pause) pause->usingPointAndClick = state;

    // With `showCursorPaused` set, the cursor is left as it is in both directions, while
    // `usingPointAndClick` above still follows the state.
    if (!showCursorPaused && pause) {
        pause->showOrHideCursor(state);
        pause->changeCursorState(!state);
        pause->showOrHideMouseCursorController(state);
    }

    if (!state) removeTarget();
    if (Transform* marker = transformToFollow.get()) marker->sceneObject().setActive(state);
    if (state) updateCoroutine = startTask(updateSystemCoroutine());
}

// For scripted walking: the pause menu, the cursor and the marker's active state are not touched
// here.
void playerNavMeshSystem::enablePlayerNavmeshWithoutPointAndClick(bool state) {
    switchNavigationParts(state);
    if (!state)
        removeTarget();
    else
        updateCoroutine = startTask(updateSystemCoroutine());
}

engine::Task playerNavMeshSystem::updateSystemCoroutine() {
    // Game time, so the scheme freezes while the game's time is stopped.
    const engine::WaitForSeconds wait = engine::waitForSeconds(0.00001f);
    // The loop has no exit of its own; it ends through `stopTask`. The wait is far shorter than a
    // frame (about 0.0167 s at 60 frames a second), so it works as a yield between passes, not as
    // a timed interval.
    for (;;) {
        updateSystem();
        co_await wait;
    }
}

void playerNavMeshSystem::pauseAI(bool state) {
    engine::NavMeshAgent* a = agent.get();
    if (state) {
        navMeshPaused = true;
        // The agent is stopped while it is still enabled and disabled afterwards. Resuming runs
        // the other way round: enabled first, with the stop lifted later by `waitToResumeNavmesh`.
        // A repeated pause skips this block but sends the controller its stop again.
        if (a && a->enabled()) {
            a->setIsStopped(true);
            a->setEnabled(false);
        }
        // Following is skipped while paused and the controller keeps the last move it was
        // given: hand it a stop, or the paused player would walk on.
        moveNavMesh(Vector3::zero(), false, false);
        if (showPathRenderer) setPathLineVisible(false);
    } else {
        navMeshPaused = false;
        if (a && !a->enabled()) {
            a->setEnabled(true);
            // A resume still waiting from an earlier call is dropped, so that only the newest one
            // lifts the stop.
            stopTask(waitToResumeCoroutine);
            waitToResumeCoroutine = startTask(waitToResumeNavmesh());
        }
        if (showPathRenderer) setPathLineVisible(true);
    }
}

// Lifts the agent's stop a moment after it was enabled instead of in the same call. The flag is
// raised even when there is no agent.
engine::Task playerNavMeshSystem::waitToResumeNavmesh() {
    co_await engine::waitForSeconds(0.0001f);
    if (engine::NavMeshAgent* a = agent.get()) a->setIsStopped(false);
    checkingToResumeNavmesh = true;
}

// ---- Targets ----

void playerNavMeshSystem::checkRaycastPositionWithVector3(Vector3 point) {
    // The ray starts a little above the point, so that a point lying on the ground (a
    // transform placed on the floor) still finds it.
    checkRaycastPosition(engine::Ray(point + Vector3::up() * 0.1f, -Vector3::up()));
}

// Takes the point as given, without the ground ray of `checkRaycastPositionWithVector3`. It counts
// as a new press on a surface: the previous element and its custom stopping distance are dropped.
// `positionToReach` must be set before the last call, which plans the path to it.
void playerNavMeshSystem::setPlayerTargetPosition(Vector3 point) {
    positionToReach = point;
    previousElementToUse = nullptr;
    lastTimePressed = engine::Time::time();
    useCustomElementMinDistance = false;
    setTargetType(false, false, true);
    calculatePathToPositionToReach();
}

// Clears the target and its kind but leaves `positionToReach` and the waypoint list alone. The
// particles are allowed again at the end, so the next target can show them even if they had been
// turned off for this one.
void playerNavMeshSystem::removeTarget() {
    targetToReach = nullptr;
    followingTarget = false;
    targetSelected = false;
    targetIsFriendly = targetIsObject = targetIsSurface = false;
    if (showPathRenderer) setPathLineVisible(false);
    if (SceneObject* effect = particlesInTransformToFollow.get(); effect && effect->activeSelf())
        effect->setActive(false);
    canUseTargetParticles = true;
}

// The list is copied, so the caller keeps its own. Null or an empty list ends the waypoint walk,
// but a target already set stays until it is replaced or removed.
void playerNavMeshSystem::setNewWaypointList(const std::vector<Ref<Transform>>* newList) {
    waypointList = newList ? *newList : std::vector<Ref<Transform>>{};
    waypointListActive = false;
    currentWayPoint = nullptr;
    if (waypointList.empty()) return;
    waypointListActive = true;
    Transform* self = player();
    // The walk begins at the waypoint nearest to the player, not at the first in the list.
    currentWayPoint = closestWaypoint(self ? self->position() : Vector3::zero());
    if (Transform* first = currentWayPoint.get())
        checkRaycastPositionWithVector3(first->position());
}

// Compares straight-line distances, not path lengths, and stores the index of the winner. With
// waypoints 8, 3 and 5 units away, the best goes from infinity to 8 to 3, and index 1 is kept. On
// a tie the earlier waypoint stays, as the test is strict. With no usable waypoint the result is
// null and the index -1.
Transform* playerNavMeshSystem::closestWaypoint(Vector3 position) {
    currentPointIndex = -1;
    Transform* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < waypointList.size(); ++i) {
        Transform* point = waypointList[i].get();
        if (!point) continue;  // a destroyed waypoint is passed over
        const float d = Vector3::distance(position, point->position());
        if (d < best) {
            best = d;
            closest = point;
            currentPointIndex = static_cast<int>(i);
        }
    }
    return closest;
}

void playerNavMeshSystem::setTargetType(bool isFriendly, bool isObject, bool isSurface) {
    targetIsFriendly = isFriendly;
    targetIsObject = isObject;
    targetIsSurface = isSurface;
    // Only a friendly target resets these four states. For such a target, `setCharacterStates` has
    // to be called after this method, or its values are lost.
    if (isFriendly) attacking = following = waiting = hiding = false;
}

void playerNavMeshSystem::setCharacterStates(bool attackingState, bool followingState,
                                             bool waitingState, bool hidingState) {
    attacking = attackingState;
    following = followingState;
    waiting = waitingState;
    hiding = hidingState;
}

// ---- Device buttons and the element panel ----

void playerNavMeshSystem::startToUseDevice() {
    usingDevicesSystem* devices = devicesManager.get();
    if (SceneObject* device = currentElementToUse.get(); device && devices) {
        devices->useCurrentDevice(device);
        // An on-off device swaps the start button for the stop button with the cancel caption. Any
        // other device keeps its start button, and the caption is read again after the use, once
        // `checkDeviceName` has run.
        if (currentElementUseOnOffDeviceState) {
            setStartAndStopUseDeviceButtonsState(false, true);
            if (engine::Text* caption = stopToUseDeviceButtonText.get())
                caption->text = localized(cancelActionName);
        } else {
            devices->checkDeviceName();
            currentElementDeviceActionText = devices->currentDeviceActionText;
            if (engine::Text* caption = startUseDeviceButtonText.get())
                caption->text = localized(currentElementDeviceActionText);
        }
    }
    // Runs even when no device was used above, so an element can close its panel or be picked up
    // without one.
    if (pointAndClickElement* element = currentPointAndClickElement.get()) {
        SceneObject* panel = pointAndClickPanel.get();
        if (element->disablePanelAfterUse && usePointAndClickPanel && panel && panel->activeSelf())
            setPanelState(false);
        // A pickup overrides the buttons chosen above: both go off and the panel closes before the
        // element is removed.
        if (element->isPickup) {
            setStartAndStopUseDeviceButtonsState(false, false);
            setPanelState(false);
            element->removeElement();
        }
    }
}

// The buttons return to the start state even when there was no device to stop.
void playerNavMeshSystem::stopToUseDevice() {
    if (usingDevicesSystem* devices = devicesManager.get(); devices && devices->hasDeviceToUse())
        devices->useDevice();
    setStartAndStopUseDeviceButtonsState(true, false);
}

void playerNavMeshSystem::disablePanelInfo() {
    if (usePointAndClickPanel) setPanelState(false);
    setStartAndStopUseDeviceButtonsState(false, false);
}

// The two states are independent: both false hides the pair, as pickups and `disablePanelInfo` do.
// A button already in the wanted state is not set again.
void playerNavMeshSystem::setStartAndStopUseDeviceButtonsState(bool startState, bool stopState) {
    if (SceneObject* b = startUseDeviceButton.get(); b && b->activeSelf() != startState)
        b->setActive(startState);
    if (SceneObject* b = stopToUseDeviceButton.get(); b && b->activeSelf() != stopState)
        b->setActive(stopState);
}

void playerNavMeshSystem::setPanelState(bool state) {
    if (SceneObject* panel = pointAndClickPanel.get(); panel && panel->activeSelf() != state)
        panel->setActive(state);
}

void playerNavMeshSystem::showTargetParticles() {
    SceneObject* effect = particlesInTransformToFollow.get();
    if (effect && useParticlesToTargetPosition && canUseTargetParticles && !effect->activeSelf())
        effect->setActive(true);
}

void playerNavMeshSystem::setPathLineVisible(bool state) {
    if (engine::LineRenderer* line = lineRenderer.get(); line && line->enabled() != state)
        line->setEnabled(state);
}

// The start button of a device in reach: its caption, its on-off kind and the panel.
void playerNavMeshSystem::showDeviceStartButton() {
    usingDevicesSystem* devices = devicesManager.get();
    SceneObject* device = currentElementToUse.get();
    // Without a device or the devices system, the buttons, the caption and the panel stay as they
    // were.
    if (!devices || !device) return;
    debugLog("device: " + device->name());
    currentElementDeviceActionText = devices->currentDeviceActionText;
    if (engine::Text* caption = startUseDeviceButtonText.get())
        caption->text = localized(currentElementDeviceActionText);
    // `startToUseDevice` later reads this flag to choose between showing the stop button and
    // refreshing the start caption.
    if (pointAndClickElement* element = currentPointAndClickElement.get())
        currentElementUseOnOffDeviceState = element->useOnOffDeviceState;
    setStartAndStopUseDeviceButtonsState(true, false);
    if (usePointAndClickPanel) setPanelState(true);
}
