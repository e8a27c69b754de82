// The interaction button: a press uses the selected device by the two engine messages, holds
// and long presses, interaction actions, the button's pause, and the operations that vehicles,
// examined objects and devices call.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/messageArgument.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/multipleInteractionSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/interactionObjectsLocalizationManager.h"

// With holdButtonToTakePickupsAround on, a press on a pickup waits for the release, since it may
// turn into a hold that takes the pickups around. A prompt that needs its own hold starts it at
// once. The interaction actions run even while the use button is disabled.
void usingDevicesSystem::inputActivateDevice() {
    if (useDeviceButtonEnabled) {
        if (currentDeviceIsPickup) {
            deviceStringAction* prompt = deviceStringManager.get();
            const bool holdRequired = prompt && prompt->useHoldInteractionButton;
            if (!holdButtonToTakePickupsAround || holdRequired) useDevice();
        } else {
            useDevice();
        }
    }
    checkInteractionActions();
}

// The name and the flag are valid just for the duration of this press; useDevice reads them to
// pick the named interaction.
void usingDevicesSystem::inputActivateDeviceByName(const std::string& inputName) {
    currentMultipleInteractionName = inputName;
    checkMultipleInteractionActive = true;
    inputActivateDevice();
    checkMultipleInteractionActive = false;
    currentMultipleInteractionName.clear();
}

void usingDevicesSystem::setDeviceFoundShader(engine::Shader* shader) {
    deviceFoundShader = shader;
}

// A tapped label is traced back to an input: its text is compared with the interaction names as
// they are shown, and the input of the first matching entry is pressed. If two entries show the
// same text, the earlier one in multipleInteractionInfoList wins.
void usingDevicesSystem::inputActivateDeviceByInteractionNameText(engine::Text* label) {
    const deviceStringAction* prompt = deviceStringManager.get();
    const iconButtonInfo* panel = currentIconButtonInfo();
    if (!label || !prompt || !prompt->useMultipleInteraction || !panel) return;
    // A label that is not part of the current panel may show a text of another device, so it is
    // ignored.
    if (std::none_of(panel->actionTextList.begin(), panel->actionTextList.end(),
                     [label](const Ref<engine::Text>& t) { return t.get() == label; }))
        return;
    const std::string text = label->text;
    const bool translated = gameLanguageSelector::checkLanguageActiveValue;
    for (const multipleInteractionInfo& entry : multipleInteractionInfoList) {
        bool match = false;
        for (const std::string& name : entry.multipleInteractionNameList) {
            std::string shown = name;
            if (translated) {
                shown = QRN::Localization::interactionObjectsLocalizationManager::GetLocalizedValue(
                    name);
                // A name without a translation is compared in its raw form instead of as an empty
                // text.
                if (shown.empty()) shown = name;
            }
            if (shown == text) {
                match = true;
                break;
            }
        }
        if (match) {
            inputActivateDeviceByName(entry.inputName);
            return;
        }
    }
}

// This notes the start of the press; checkIfPickObjectsAround measures the time from it on
// release.
void usingDevicesSystem::inputHoldToPickObjectsAround() {
    if (!useDeviceButtonEnabled || !currentDeviceIsPickup || !holdButtonToTakePickupsAround) return;
    holdingButton = true;
    lastTimePressedButton = Time::time();
}

// The order matters: checkIfPickObjectsAround must still see a running hold interaction. If the
// hold were ended first, a short press would count as a plain use and start the hold again on
// release.
void usingDevicesSystem::inputReleaseToPickObjectsAround() {
    checkIfPickObjectsAround();
    if (holdInteractionButtonEnabled && holdingInteractionButtonActive)
        disableHoldInteractionButtonState();
}

void usingDevicesSystem::checkIfPickObjectsAround() {
    if (!useDeviceButtonEnabled || !currentDeviceIsPickup || !holdButtonToTakePickupsAround ||
        !holdingButton)
        return;
    // With a press at 10.0 and a holdButtonTime of 0.5, a release at 10.6 takes the pickups
    // around, while one at 10.4 or exactly 10.5 uses the selected device alone.
    if (Time::time() > lastTimePressedButton + holdButtonTime)
        takePickupsAround();
    else if (!holdingInteractionButtonActive)
        useDevice();
    // Clearing the flag makes a second release without a new press do nothing.
    holdingButton = false;
}

// Starting and ending a use go through this same call: the device gets the same two messages, and
// afterwards the controller's usingDevice tells which of the two happened.
void usingDevicesSystem::useDevice() {
    playerController* motor = controller();
    if (motor && !motor->canRagdollMove) return;
    // An open player menu blocks a new use, but a device already in use can still be left. The
    // first flag lifts the block, and the block needs the second flag to be set.
    if (motor && !ignoreIfPlayerMenuActiveState && motor->playerMenuActive &&
        ignoreIfUsingDeviceActiveState && !motor->usingDevice)
        return;

    // A part under the camera ray goes before the selected device. The local reference keeps the
    // target steady if a message changes the selection meanwhile.
    Ref<SceneObject> target =
        secondaryDeviceFound && currentRaycastFoundObject ? currentRaycastFoundObject : objectToUse;
    if (!target) {
        hideIconIfShown();
        return;
    }
    if (!canUseDevices) return;

    // Hold to interact: a prompt that asks for a hold starts the hold instead of the use; the
    // finished hold comes back here with the hold still marked as running.
    if (holdInteractionButtonEnabled) {
        if (!holdingInteractionButtonActive) {
            // The target may be a part or an object set by useCurrentDevice, so its prompt is
            // looked up anew before it is asked about a hold.
            deviceStringManager = target->getComponent<deviceStringAction>();
            deviceStringAction* prompt = deviceStringManager.get();
            if (prompt && prompt->useHoldInteractionButton) {
                holdingInteractionButtonActive = true;
                currentHoldInteractionButtonDuration = prompt->holdInteractionButtonDuration;
                // The hold keeps its own target, so a selection that moves on meanwhile does not
                // redirect the finished hold to another device.
                currentDeviceToUseHoldInteraction = target;
                if (iconButtonInfo* panel = currentIconButtonInfo()) {
                    currentHoldInteractionSlider = panel->holdInteractionSlider;
                    holdInteractionTimerText = panel->holdInteractionTimerText;
                    showHoldInteractionTimer = panel->showHoldInteractionTimer;
                }
                // An earlier hold task still running would drive the same bar and label as the new
                // one.
                stopTask(holdInteractionButtonCoroutine);
                holdInteractionButtonCoroutine = startTask(holdInteractionButtonTask());
                return;
            }
        } else {
            deviceStringAction* prompt = deviceStringManager.get();
            if (!(prompt && prompt->useHoldInteractionButton)) disableHoldInteractionButtonState();
        }
    }

    // Named interactions: the device's interaction component fires the first of its
    // interactions bound to the pressed input, then the press goes on as a use.
    if (checkMultipleInteractionActive) {
        auto* interactions = target->getComponent<multipleInteractionSystem>();
        deviceStringAction* offered = target->getComponent<deviceStringAction>();
        // A named press on a device that offers no such interactions ends here and does not fall
        // back to a plain use.
        if (!interactions || !offered || !offered->useMultipleInteraction) return;
        for (const multipleInteractionInfo& info : multipleInteractionInfoList) {
            if (info.inputName != currentMultipleInteractionName) continue;
            // One common name is enough: an entry with Open and Search matches a device that
            // offers Search and Talk.
            const bool shared = std::any_of(
                info.multipleInteractionNameList.begin(), info.multipleInteractionNameList.end(),
                [&](const std::string& name) {
                    return std::find(offered->multipleInteractionNameList.begin(),
                                     offered->multipleInteractionNameList.end(),
                                     name) != offered->multipleInteractionNameList.end();
                });
            if (shared)
                interactions->activateInteraction(info.multipleInteractionNameList, &sceneObject());
            // An interaction may remove its own device, so the reference is tested again before
            // the loop or the messages go on. The same holds for the tests after the messages.
            if (!target) return;
        }
    }

    // Pickups learn their finder before the messages.
    if (currentDeviceIsPickup) {
        if (pickUpObject* pickup = target->getComponentInParent<pickUpObject>())
            pickup->setCurrentUser(&sceneObject());
    }

    // The user is sent first so that the device already knows who is using it when the use message
    // arrives.
    target->sendMessage(setCurrentUserOnDeviceFunctionName,
                        engine::MessageArgument(&sceneObject()));
    if (!target) return;
    target->sendMessage(useDeviceFunctionName);
    if (!target) return;

    if (motor && motor->usingDevice) {
        // The outline is dropped while the device is in use; the other branch brings it back when
        // the device is still listed.
        checkIfSetOriginalShaderToPreviousDeviceFound(target.get());
        usingDevicePreviously = true;
    } else {
        if (existInDeviceList(target.get()))
            checkIfSetNewShaderToDeviceFound(target.get());
        else
            checkIfSetOriginalShaderToPreviousDeviceFound(target.get());
        if (usingDevicePreviously && motor) {
            // Switching the main collider off and on again reports the triggers it is inside
            // anew, so the devices around are listed again after the use.
            const bool wasEnabled = motor->isMainColliderEnabled();
            motor->setMainColliderState(false);
            motor->setMainColliderState(true);
            // A collider that was off before ends up off again, so the refresh does not change its
            // lasting state.
            motor->setMainColliderState(wasEnabled);
        }
        usingDevicePreviously = false;
    }

    deviceStringAction* prompt = target->getComponent<deviceStringAction>();
    if (prompt) {
        prompt->checkSetUsingDeviceState();
        // The two switches serve opposite moments: the first takes the icon away when a use
        // begins, the second gives it back when it ends.
        if (prompt->usingDevice && prompt->hideIconOnUseDevice) iconButtonCanBeShown = false;
        if (!prompt->usingDevice && prompt->showIconOnStopUseDevice) iconButtonCanBeShown = true;
    }

    checkIfRemoveDeviceFromList();

    if (!target) return;
    // After the use of a part the manager is left as it is, because the part is kept in the
    // secondary fields.
    if (!secondaryDeviceFound) deviceStringManager = target->getComponent<deviceStringAction>();
    if (deviceStringAction* current = deviceStringManager.get()) {
        if (current->disableIconOnPress) {
            // The press is treated as if the character had left the device's trigger, the
            // counterpart of the call in selfHealDeviceList. The return skips the button's name,
            // which is of no use for a device just given up.
            if (Collider* col = target->getComponent<Collider>()) checkTriggerInfo(*col, false);
            return;
        }
        if (current->hideIconOnPress) iconButtonCanBeShown = false;
        if (current->reloadDeviceActionOnPress) checkDeviceName();
    }
    setInteractionButtonName();
}

// The object is set without the use rules of the selection. A part found by the camera ray still
// takes precedence over it in useDevice.
void usingDevicesSystem::useCurrentDevice(SceneObject* currentObjectToUse) {
    objectToUse = currentObjectToUse;
    useDevice();
}

void usingDevicesSystem::checkIfStopUseDevice() {
    playerController* motor = controller();
    if (motor && motor->usingDevice) useDevice();
}

// True tells the caller that a use was passed on to useDevice. The result is false without a
// device in use, for devices without a camera move, and for those whose camera move is disabled,
// leaves the cursor locked or is a second one.
bool usingDevicesSystem::leaveDeviceScreen() {
    playerController* motor = controller();
    SceneObject* device = objectToUse.get();
    auto* mover = device ? device->getComponent<moveCameraToDevice>() : nullptr;
    if (!motor || !motor->usingDevice || !mover || !mover->deviceEnabled || !mover->unlockCursor ||
        mover->secondMoveCameraToDevice)
        return false;
    useDevice();
    return true;
}

void usingDevicesSystem::stopUseDeviceOnDeath() {
    playerController* motor = controller();
    if (!motor || !motor->usingDevice || driving) return;
    const bool ragdollMove = motor->canPlayerRagdollMove();
    // useDevice returns at once while canRagdollMove is false, so the state is raised for this one
    // call and then put back; otherwise the device would stay in use after the death.
    motor->setCanRagdollMoveState(true);
    useDevice();
    motor->setCanRagdollMoveState(ragdollMove);
}

void usingDevicesSystem::checkIfStopUseDeviceIfDrivingVehicle() {
    if (!driving || !currentVehicle) return;
    // fixedUpdate selects nothing while driving, so the vehicle has to be made the target before
    // the use that ends the ride.
    objectToUse = currentVehicle;
    useDevice();
}

void usingDevicesSystem::takePickupsAround() {
    playerController* motor = controller();
    if ((motor && !motor->canRagdollMove) || !canUseDevices) return;
    // The loop runs on a copy, because taking a pickup may remove entries from
    // deviceGameObjectList.
    const std::vector<Ref<SceneObject>> listed = deviceGameObjectList;
    for (const Ref<SceneObject>& o : listed) {
        if (!o) continue;
        pickUpObject* pickup = o->getComponentInParent<pickUpObject>();
        if (!pickup) continue;
        if (holdingInteractionButtonActive) {
            deviceStringAction* prompt =
                pickup->sceneObject().getComponentInChildren<deviceStringAction>();
            // A pickup that asks for its own hold is left out while a hold interaction is running.
            if (prompt && prompt->useHoldInteractionButton) continue;
        }
        const bool ignoreExamine = pickup->ignoreExamineObjectBeforeStoreEnabled;
        pickup->ignoreExamineObjectBeforeStoreEnabled = true;
        pickup->sceneObject().sendMessage(useDeviceFunctionName);
        pickup->ignoreExamineObjectBeforeStoreEnabled = ignoreExamine;
    }
    // The pickups taken may include the selected one, so the selection is made again at once.
    getclosestDevice(false);
}

void usingDevicesSystem::checkInteractionActions() {
    if (!useInteractionActions) return;
    playerController* motor = controller();
    // Without a controller the game counts as running, so actions barred during a pause are fired
    // too.
    const bool playFree = !(motor && (motor->gamePaused || motor->playerMenuActive));
    for (const interactionActionInfo& action : interactionActionInfoList) {
        if (!action.canBeUsedOnGamePaused || playFree) action.eventOnInteraction.invoke();
    }
}

// ---- hold to interact ----

engine::Task usingDevicesSystem::holdInteractionButtonTask() {
    float elapsed = 0;
    if (engine::Image* bar = currentHoldInteractionSlider.get()) bar->setFillAmount(0);
    if (engine::Text* label = holdInteractionTimerText.get()) label->sceneObject().setActive(true);
    // The remaining time is never below 0, so -1 differs from the first value and makes sure the
    // label is written on the first turn.
    float shownTenths = -1;
    while (true) {
        if (elapsed >= currentHoldInteractionButtonDuration) break;
        elapsed += Time::deltaTime();
        const float duration = currentHoldInteractionButtonDuration;
        if (engine::Image* bar = currentHoldInteractionSlider.get())
            bar->setFillAmount(duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f);
        if (showHoldInteractionTimer) {
            if (engine::Text* label = holdInteractionTimerText.get()) {
                // The remaining time is rounded to tenths: with a duration of 2 and 0.73 elapsed,
                // 1.27 becomes 1.3. The text is then written again only when the tenth changes,
                // not on every frame.
                const float tenths =
                    std::nearbyint(std::max(duration - elapsed, 0.0f) * 10.0f) / 10.0f;
                if (tenths != shownTenths) {
                    shownTenths = tenths;
                    char text[32];
                    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(tenths));
                    label->text = text;
                }
            }
        }
        co_await engine::nextFrame();
    }
    // A duration of 0 skips the loop body, and this wait still puts the use one frame after the
    // press.
    co_await engine::nextFrame();
    // A device that vanished or left the list during the hold is not used, but the bar, label and
    // flag are still reset below.
    if (SceneObject* held = currentDeviceToUseHoldInteraction.get();
        held && existInDeviceList(held)) {
        useCurrentDevice(held);
        checkInteractionActions();
    }
    if (engine::Image* bar = currentHoldInteractionSlider.get()) bar->setFillAmount(0);
    if (engine::Text* label = holdInteractionTimerText.get()) label->sceneObject().setActive(false);
    // The flag is cleared last. If it were false when useCurrentDevice runs, useDevice would start
    // a new hold instead of using the device.
    holdingInteractionButtonActive = false;
}

// This stops the task and resets its display but leaves holdingInteractionButtonActive set;
// disableHoldInteractionButtonState clears it.
void usingDevicesSystem::stopHoldInteractionButtonCoroutine() {
    stopTask(holdInteractionButtonCoroutine);
    if (engine::Image* bar = currentHoldInteractionSlider.get()) bar->setFillAmount(0);
    if (engine::Text* label = holdInteractionTimerText.get()) label->text.clear();
}

// A stopped task does not reach its own closing steps, so the flag and the label are reset here in
// its place. Without a running hold the call does nothing.
void usingDevicesSystem::disableHoldInteractionButtonState() {
    if (!holdingInteractionButtonActive) return;
    stopHoldInteractionButtonCoroutine();
    holdingInteractionButtonActive = false;
    if (engine::Image* bar = currentHoldInteractionSlider.get()) bar->setFillAmount(0);
    if (engine::Text* label = holdInteractionTimerText.get()) label->sceneObject().setActive(false);
}

// ---- the button's switches ----

void usingDevicesSystem::setUseDeviceButtonEnabledState(bool state) {
    useDeviceButtonEnabled = state;
    // A press begun before the switch is forgotten, so its release does not take pickups or use a
    // device.
    holdingButton = false;
}

// A new pause replaces the one running: after a pause of 2 seconds and another of 3 seconds
// started 1 second later, the button returns at 4 seconds, not at 2.
void usingDevicesSystem::setPauseUseDeviceButtonForDurationState(float duration) {
    stopTask(pauseUseDeviceButtonForDuration);
    pauseUseDeviceButtonForDuration = startTask(pauseUseDeviceButtonTask(duration));
}

engine::Task usingDevicesSystem::pauseUseDeviceButtonTask(float duration) {
    useDeviceButtonEnabled = false;
    co_await engine::waitForSeconds(duration);
    useDeviceButtonEnabled = true;
}

// This ends the timer alone and leaves useDeviceButtonEnabled at its present value;
// setUseDeviceButtonEnabledState sets it.
void usingDevicesSystem::stopSetPauseUseDeviceButtonForDurationState() {
    stopTask(pauseUseDeviceButtonForDuration);
}

// ---- vehicles and examining ----

void usingDevicesSystem::setDrivingState(bool state) {
    // While this is set, fixedUpdate makes no selection and the sweep keeps the current vehicle
    // listed.
    driving = state;
    iconButtonCanBeShown = !state;
}

// The vehicle is forgotten only after driving has ended, so setDrivingState(false) has to come
// before this call. Another vehicle than the current one is ignored.
void usingDevicesSystem::removeCurrentVehicle(SceneObject* vehicle) {
    if (!driving && vehicle && vehicle == currentVehicle.get()) currentVehicle = nullptr;
}

// The vehicle leaves the list, but currentVehicle still refers to it.
void usingDevicesSystem::removeVehicleFromList() {
    if (SceneObject* vehicle = currentVehicle.get()) removeDeviceFromList(vehicle);
}

// This also drops the selected device and the driving state. The icon is allowed again so that the
// next selection can show it.
void usingDevicesSystem::disableIcon() {
    enableOrDisableTouchButton(false);
    objectToUse = nullptr;
    driving = false;
    iconButtonCanBeShown = true;
}

void usingDevicesSystem::setExamineteDevicesCameraState(bool state, bool useBlurUIPanel) {
    if (Camera* cam = examinateDevicesCamera.get()) cam->setEnabled(state);
    if (useBlurUIPanel) {
        // The second camera is touched only with useBlurUIPanel set, so the call that closes the
        // examination needs the same value as the one that opened it.
        if (Camera* cam = examineObjectRenderCamera.get()) cam->setEnabled(state);
    }
    // The flag halts the selection in fixedUpdate and the adding pass of the sweep until the
    // examination ends.
    examiningObject = state;
}
