/*
 * Keeps a cursor, correctPressedIndex, into a list of named positions and moves it forward on each
 * matching name, or back to the start on a mismatch. Names come in through checkPressedPosition,
 * which ignores them unless the system is switched on. Switching on also starts a fixed-step loop
 * that raycasts each touch and sends pointer events to objects a finger slides onto. The loop
 * itself never advances the sequence: the objects that receive the events have to report their
 * names back.
 */
#include "src/devices/puzzles/pressObjectsInOrderSystem.h"

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/ui/eventHandlers.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/executeEvents.h"
#include "engine/ui/pointerEventData.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/terminals/deviceScreenTouches.h"
#include "src/input/touch/touchJoystick.h"

void pressObjectsInOrderSystem::start() {
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    if (mainAudioSource) incorrectOrderAudioElement.audioSource = mainAudioSource;
    if (incorrectOrderSound) incorrectOrderAudioElement.clip = incorrectOrderSound;
}

void pressObjectsInOrderSystem::checkPressedPosition(const std::string& positionName) {
    // The bounds test also covers an empty list, where index 0 already equals the size, so the
    // element access below cannot go out of range.
    if (!usingPressedObjectSystem || allPositionsPressed || correctPressedIndex < 0 ||
        correctPressedIndex >= static_cast<int>(positionInfoList.size()))
        return;
    positionInfo& expected = positionInfoList[correctPressedIndex];
    if (positionName == expected.positionName) {
        // With positions A, B, C the cursor goes 0, 1, 2 and reaches 3, the list size, on the
        // press of C. The position's own callbacks run before the cursor moves, so they still see
        // the index of the position just pressed.
        expected.positionActive = true;
        if (expected.usePositionEvent) expected.positionEvent.invoke();
        ++correctPressedIndex;
        if (correctPressedIndex == static_cast<int>(positionInfoList.size())) {
            allPositionsPressedEvent.invoke();
            // The flag goes up after the callbacks, which therefore still read it as false; from
            // then on further presses are ignored.
            allPositionsPressed = true;
        }
        return;
    }
    // The wrong press is not counted as a new first one: after A, a second A puts the cursor at 0,
    // and A has to be pressed once more.
    resetPressedObjects();
    if (useIncorrectOrderSound && incorrectOrderAudioElement.clip)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&incorrectOrderAudioElement, &sceneObject(), 1);
}

void pressObjectsInOrderSystem::resetPressedObjects() {
    correctPressedIndex = 0;
    for (positionInfo& position : positionInfoList) position.positionActive = false;
}

void pressObjectsInOrderSystem::setUsingPressedObjectSystemState(bool state) {
    usingPressedObjectSystem = state;
    // Stopping first keeps a repeated switch-on from leaving two loops running, which would handle
    // each touch twice.
    stopUpdateCoroutine();
    if (!state) return;
    // The loop waits for a fixed step before its first pointerStep, so the platform flag and
    // camera set below are ready by then.
    updateCoroutine = startTask(mainUpdateCoroutine());
    touchPlatform = touchJoystick::checkTouchPlatform();
    // The search is repeated at each switch-on until a camera is found; until then pointerStep
    // needs one assigned beforehand.
    if (!mainCameraLocated) {
        mainCamera = QRN_Utils::findMainPlayerCameraComponentOnScene();
        mainCameraLocated = static_cast<bool>(mainCamera);
    }
}

void pressObjectsInOrderSystem::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

engine::Task pressObjectsInOrderSystem::mainUpdateCoroutine() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        pointerStep();
    }
}

// Casts without a distance limit against pressObjectsLayer. The camera is used unchecked, so
// callers must test mainCamera first, as pointerStep does.
SceneObject* pressObjectsInOrderSystem::objectUnder(Vector2 screenPosition) {
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(
            mainCamera->screenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0)), hit,
            engine::Physics::infinity, pressObjectsLayer.value) ||
        !hit.collider)
        return nullptr;
    return &hit.collider->sceneObject();
}

void pressObjectsInOrderSystem::pointerStep() {
    if (!usingPressedObjectSystem || !pressObjectsWhileMousePressed || !mainCamera) return;
    for (const engine::Touch& touch : deviceScreenTouches::current(touchPlatform)) {
        if (touch.phase == engine::TouchPhase::Began) {
            // Set even when the touch begins over nothing, so a finger may start beside the
            // objects and slide onto them.
            touching = true;
            // The object where the touch begins is only remembered: it gets no press.
            if (SceneObject* found = objectUnder(touch.position)) {
                currentObjectPressed = found;
                if (previousObjectPressed.get() != found) previousObjectPressed = found;
            }
        } else if ((touch.phase == engine::TouchPhase::Moved ||
                    touch.phase == engine::TouchPhase::Stationary) &&
                   touching) {
            SceneObject* found = objectUnder(touch.position);
            if (!found) continue;
            currentObjectPressed = found;
            // An object is pressed once per visit: holding still on B sends nothing more, while
            // sliding B, A, B presses it again. Crossing a gap does not clear
            // previousObjectPressed, so B, gap, B is a single press.
            if (previousObjectPressed.get() == found) continue;
            previousObjectPressed = found;
            engine::PointerEventData pointer(engine::EventSystem::current());
            pointer.position = touch.position;
            engine::ExecuteEvents::execute<engine::IPointerEnterHandler>(
                found, pointer, &engine::IPointerEnterHandler::onPointerEnter);
            engine::ExecuteEvents::execute<engine::IPointerDownHandler>(
                found, pointer, &engine::IPointerDownHandler::onPointerDown);
        } else if (touch.phase == engine::TouchPhase::Ended ||
                   touch.phase == engine::TouchPhase::Canceled) {
            touching = false;
        }
    }
}

const engine::MessageTable* pressObjectsInOrderSystem::messageTable() const {
    using self = pressObjectsInOrderSystem;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkPressedPosition", &self::checkPressedPosition)
            .add("resetPressedObjects", &self::resetPressedObjects)
            .add("startOrStopPressedObjectSystem", &self::startOrStopPressedObjectSystem)
            .add("setUsingPressedObjectSystemState", &self::setUsingPressedObjectSystemState)
            .add("stopUpdateCoroutine", &self::stopUpdateCoroutine);
    return &table;
}
