/*
 * Runs the examination of an object held before the camera: turning it by drag or gamepad,
 * zooming, showing a message and reacting to pressed places on it. examineDevice toggles the
 * session and calls getPlayerComponents, which caches the player's managers and camera that the
 * other methods rely on. While the session lasts, update feeds touches or the mouse to turnWith.
 * Zoom and resets are passed to the moveDeviceToCamera component, and places act mainly through
 * the player's usingDevicesSystem. Work that depends on a cached manager is skipped when that
 * manager is null.
 */
#include "src/devices/examine/examineObjectSystem.h"

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/uiCameraAdapter.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/examine/examineObjectSystemPlayerManagement.h"
#include "src/devices/moveDeviceToCamera.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"

namespace {
constexpr float degreesFactor = 0.017453292f * 10;
}

void examineObjectSystem::start() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    // The object turns itself unless scene data names another transform, such as a child part.
    if (!objectTransform) objectTransform = &transform();
    if (!moveDeviceToCameraManager) moveDeviceToCameraManager = getComponent<moveDeviceToCamera>();
    if (!electronicDeviceManager) electronicDeviceManager = getComponent<electronicDevice>();
    if (!mainCollider) mainCollider = getComponent<Collider>();
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    for (examinePlaceInfo& place : examinePlaceList) {
        if (place.soundOnPress) place.soundOnPressAudioElement.clip = place.soundOnPress;
        if (mainAudioSource) place.soundOnPressAudioElement.audioSource = mainAudioSource;
    }
}

// The player comes from the electronicDevice, so that component must have received its user before
// examineDevice runs. With no player the method returns early and the managers cached by an
// earlier use stay as they were.
void examineObjectSystem::getPlayerComponents() {
    currentPlayer = electronicDeviceManager ? electronicDeviceManager->getCurrentPlayer() : nullptr;
    if (!currentPlayer) return;
    mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
    playerComponentsManager* registry = mainPlayerComponentsManager.get();
    if (!registry) return;
    usingDevicesManager = registry->mainUsingDevicesSystem;
    playerInput = registry->mainPlayerInputManager;
    examineObjectSystemPlayerManager = registry->mainExamineObjectSystemPlayerManagement;
    if (examineObjectSystemPlayerManager)
        examineObjectSystemPlayerManager->setcurrentExanimeObject(this);
    if (usingDevicesManager) deviceCamera = usingDevicesManager->getExaminateDevicesCamera();
    // The canvas lies on the examined object, so it is tied to the camera that shows the object;
    // this needs deviceCamera from the line above.
    if (objectUsesCanvas && mainCanvas && deviceCamera)
        mainCanvas->worldCamera = &engine::UiCameraAdapter::of(*deviceCamera);
}

void examineObjectSystem::followPlayerManager(bool state) {
    if (examineObjectSystemPlayerManager)
        examineObjectSystemPlayerManager->setExaminingObjectState(state);
    // The pause ends with the session, so the next examination starts with turning possible.
    if (!state) rotationPaused = false;
}

void examineObjectSystem::examineDevice() {
    usingDevice = !usingDevice;
    if (showDebugPrint) Debug::log("examineDevice " + std::string(usingDevice ? "True" : "False"));
    // The lookup has to come before the action screen and followPlayerManager, which both use what
    // it caches. On stopping, the message is hidden in case it is still showing.
    if (usingDevice)
        getPlayerComponents();
    else
        showExamineMessage(false);
    if (activateActionScreen && playerInput)
        playerInput->enableOrDisableActionScreen(actionScreenName, usingDevice);
    followPlayerManager(usingDevice);
}

// Sets the state instead of toggling it, and leaves the cached player, the message and the action
// screen alone. Clearing touching keeps a drag cut short here from carrying on into the next
// session.
void examineObjectSystem::setExamineDeviceState(bool state) {
    usingDevice = state;
    if (showDebugPrint)
        Debug::log("setExamineDeviceState " + std::string(state ? "True" : "False"));
    if (!state) touching = false;
    followPlayerManager(state);
}

// ---- turning ----

void examineObjectSystem::update() {
    if (!usingDevice || !objectCanBeRotated || !rotationEnabled || rotationPaused) return;
    const bool gamepad = playerInput && playerInput->isUsingGamepad();
    if (touchPlatform) {
        // Each touch of the frame is handled in turn, and they share the one touching flag.
        for (const engine::Touch& record : engine::Input::touches()) turnWith(record, gamepad);
    } else {
        turnWith(touchJoystick::convertMouseIntoFinger(), gamepad);
    }
}

// A finger or mouse turns the object only between a Began that was accepted and its Ended, while a
// gamepad turns it in any phase. The record decides only whether to turn; the amount comes from
// the player's input axis.
void examineObjectSystem::turnWith(const engine::Touch& record, bool gamepad) {
    currentTouch = record;
    if (record.phase == engine::TouchPhase::Began) {
        touching = true;
        if (objectUsesCanvas && useTriggerOnTopOfCanvas && deviceCamera && triggerOnTopOfCanvas) {
            // A touch that starts on the canvas's trigger works the canvas, not the object.
            engine::RaycastHit hit;
            const auto ray =
                deviceCamera->screenPointToRay(Vector3(record.position.x, record.position.y, 0));
            // The touch is given up only if the first thing hit within 20 units is the canvas
            // trigger itself; anything else in front leaves the drag active.
            if (engine::Physics::raycast(ray, hit, 20) && hit.collider &&
                &hit.collider->sceneObject() == triggerOnTopOfCanvas.get())
                touching = false;
        }
    } else if (record.phase == engine::TouchPhase::Ended) {
        touching = false;
        // A released pointer says nothing about the gamepad, so with one in use the turn goes on.
        if (!gamepad) return;
    } else if (!gamepad && !(touching && (record.phase == engine::TouchPhase::Moved ||
                                          record.phase == engine::TouchPhase::Stationary))) {
        return;
    }
    // Stops a touch that has just been given to the canvas. Its later Moved records fail the test
    // above, because touching stays false until a new Began.
    if (record.phase == engine::TouchPhase::Began && !touching && !gamepad) return;
    if (!deviceCamera || !playerInput || !objectTransform) return;
    // With rotationSpeed 10 and axis.x 0.5, the horizontal angle is -10 * 0.1745 * 0.5, about
    // -0.87.
    const Vector2 axis = playerInput->getPlayerMouseAxis();
    const Transform& view = deviceCamera->transform();
    // The axes are the camera's up and right in world space, so a drag moves the object the same
    // way on screen however far it has already turned.
    if (horizontalRotationEnabled)
        objectTransform->rotate(view.up(), -rotationSpeed * degreesFactor * axis.x,
                                engine::Space::World);
    if (verticalRotationEnabled)
        objectTransform->rotate(view.right(), rotationSpeed * degreesFactor * axis.y,
                                engine::Space::World);
}

// ---- zoom, resets, message, cancel ----

bool examineObjectSystem::zoomAllowed() const {
    // Both resets use this gate as well as the zoom, so switching zoomCanBeUsed off blocks all
    // three.
    return usingDevice && objectCanBeRotated && rotationEnabled && zoomCanBeUsed && !rotationPaused;
}

void examineObjectSystem::inputSetZoomValue(bool zoomIn) {
    if (zoomAllowed() && moveDeviceToCameraManager)
        moveDeviceToCameraManager->changeDeviceZoom(zoomIn);
}

void examineObjectSystem::inputResetRotation() {
    if (zoomAllowed() && moveDeviceToCameraManager) moveDeviceToCameraManager->resetRotation();
}

void examineObjectSystem::inputResetRotationAndPosition() {
    if (zoomAllowed() && moveDeviceToCameraManager)
        moveDeviceToCameraManager->resetRotationAndPosition();
}

void examineObjectSystem::inputCheckIfMessage() {
    if (usingDevice && useExamineMessage) showExamineMessage(!showingMessage);
}

void examineObjectSystem::showExamineMessage(bool state) {
    showingMessage = state;
    // Looked up again because this can be called by message without examineDevice having run.
    // showingMessage has changed by then, even if no device system is found.
    getPlayerComponents();
    usingDevicesSystem* devices = usingDevicesManager.get();
    if (!devices) return;
    if (state)
        devices->checkShowObjectMessage(examineMessage, 0);
    else
        devices->stopShowObjectMessage();
}

void examineObjectSystem::inputCancelExamine() {
    // The option guards only the input path; a direct cancelExamine message skips it.
    if (usingDevice && useSecundaryCancelExamineFunction) cancelExamine();
}

void examineObjectSystem::cancelExamine() {
    if (secundaryCancelExamineFunction.hasBoundCallbacks()) secundaryCancelExamineFunction.invoke();
}

// ---- places ----

void examineObjectSystem::checkExaminePlaceInfo(Transform* placeTransform) {
    for (std::size_t i = 0; i < examinePlaceList.size(); ++i) {
        examinePlaceInfo& place = examinePlaceList[i];
        if (place.elementPlaceDisabled || place.examinePlaceTransform.get() != placeTransform)
            continue;
        const int index = static_cast<int>(i);
        usingDevicesSystem* devices = usingDevicesManager.get();
        if (pressPlacesInOrder) {
            // currentPlacePressedIndex is the place expected next. Pressing place 0 makes it 1;
            // pressing place 2 then sets it back to 0 and returns before any of that place's
            // effects.
            if (index != currentPlacePressedIndex) {
                currentPlacePressedIndex = 0;
                if (useIncorrectPlacePressedMessage && devices)
                    devices->checkShowObjectMessage(incorrectPlacePressedMessage,
                                                    incorrectPlacePressedMessageDuration);
                return;
            }
            currentPlacePressedIndex = index + 1;
        }
        if (place.showMessageOnPress && devices)
            devices->checkShowObjectMessage(place.messageOnPress, place.messageDuration);
        // The use ends before the place's events fire, so their listeners run after the player has
        // been asked to leave the device.
        if (place.stopUseObjectOnPress && devices) devices->useDevice();
        if (place.disableObjectInteractionOnPress)
            disableObjectInteraction(place.removeObjectFromDevicesList);
        if (place.useEventOnPress) {
            if (place.sendPlayerOnEvent) place.eventToSendPlayer.invoke(currentPlayer.get());
            place.eventOnPress.invoke();
        }
        // Resume comes before pause, so a place with both options leaves the button disabled.
        if (place.resumePlayerInteractionButtonOnPress && devices)
            devices->setUseDeviceButtonEnabledState(true);
        if (place.pausePlayerInteractionButtonOnPress && devices)
            devices->setUseDeviceButtonEnabledState(false);
        // Set after the effects, so this press still counts in full and only later ones are
        // skipped.
        if (place.disableElementPlaceAfterPress) place.elementPlaceDisabled = true;
        if (place.useSoundOnPress && place.soundOnPressAudioElement.clip)
            Trelvik::Audio::AudioPlayer::PlayOneShot(&place.soundOnPressAudioElement,
                                                     &sceneObject(), 1);
        return;
    }
}

// Takes away further interaction but does not end the session: usingDevice is untouched, so an
// examination under way goes on until it is stopped separately.
void examineObjectSystem::disableObjectInteraction(bool removeFromList) {
    if (moveDeviceToCameraManager)
        moveDeviceToCameraManager->setIgnoreDeviceTriggerEnabledState(true);
    if (mainCollider) mainCollider->setEnabled(false);
    if (removeFromList && usingDevicesManager)
        usingDevicesManager->removeDeviceFromListExternalCall(&sceneObject());
}

void examineObjectSystem::setExaminePlaceEnabledState(Transform* placeTransform) {
    for (examinePlaceInfo& place : examinePlaceList)
        if (place.examinePlaceTransform.get() == placeTransform) {
            // From now on checkExaminePlaceInfo skips this entry. Only the first match is marked.
            place.elementPlaceDisabled = true;
            return;
        }
}

void examineObjectSystem::stopExamineDevice() {
    // The manager is cached by getPlayerComponents, so before the first lookup this does nothing.
    if (usingDevicesManager) usingDevicesManager->useDevice();
}

void examineObjectSystem::disableAndRemoveExamineDevice() {
    // Without a cached device system nothing is changed, not even the collider.
    if (usingDevicesManager) disableObjectInteraction(true);
}

void examineObjectSystem::pauseOrResumePlayerInteractionButton(bool state) {
    // The argument means paused, the opposite of the enabled state it is passed on as: true
    // disables the button.
    if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(!state);
}

const engine::MessageTable* examineObjectSystem::messageTable() const {
    using self = examineObjectSystem;
    // Built once on the first call from a copy of the base table and then shared by all instances,
    // so it can hold only member pointers and no per-object data.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("examineDevice", &self::examineDevice)
            .add("setExamineDeviceState", &self::setExamineDeviceState)
            .add("showExamineMessage", &self::showExamineMessage)
            .add("cancelExamine", &self::cancelExamine)
            .add("stopExamineDevice", &self::stopExamineDevice)
            .add("disableAndRemoveExamineDevice", &self::disableAndRemoveExamineDevice)
            .add("pauseOrResumePlayerInteractionButton",
                 &self::pauseOrResumePlayerInteractionButton)
            .add("setRotationState", &self::setRotationState)
            .add("checkExaminePlaceInfo", &self::checkExaminePlaceInfo)
            .add("setExaminePlaceEnabledState", &self::setExaminePlaceEnabledState)
            .add("inputSetZoomValue", &self::inputSetZoomValue)
            .add("inputResetRotation", &self::inputResetRotation)
            .add("inputResetRotationAndPosition", &self::inputResetRotationAndPosition)
            .add("inputCancelExamine", &self::inputCancelExamine)
            .add("inputCheckIfMessage", &self::inputCheckIfMessage);
    return &table;
}
