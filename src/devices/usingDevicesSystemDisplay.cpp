// The prompt of the selected device: the icon button and its placement, the name and action
// labels, the key of the use action (or the touch icon on touch controls), the picture and
// description, the pickup amount, the prompt panels, the touch button and timed messages.
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/interactionObjectsLocalizationManager.h"

namespace {

// Null is accepted, so optional widgets can be passed straight from get(), and setActive runs only
// on a real change of state.
void setShown(SceneObject* o, bool state) {
    if (o && o->activeSelf() != state) o->setActive(state);
}

// Device texts pass through the interaction-text table while the language selector asks for
// translations; a text the table lacks comes back as it is. Names, actions and descriptions
// skip the lookup when empty (`skipEmpty`); interaction labels and messages do not.
std::string localizedText(const std::string& text, bool skipEmpty = true) {
    if (!gameLanguageSelector::checkLanguageActiveValue) return text;
    if (skipEmpty && text.empty()) return text;
    return QRN::Localization::interactionObjectsLocalizationManager::GetLocalizedValue(text);
}

}  // namespace

// Null means that no panel applies, and the label methods then fall back to the shared widgets.
// With three panels in the list, indices 0 to 2 are valid while -1 and 3 give null. The result
// points into iconButtonInfoList, so it must not be kept across a change to that list.
usingDevicesSystem::iconButtonInfo* usingDevicesSystem::currentIconButtonInfo() {
    if (!useIconButtonInfoList || currentIconButtonInfoIndex < 0 ||
        currentIconButtonInfoIndex >= static_cast<int>(iconButtonInfoList.size()))
        return nullptr;
    return &iconButtonInfoList[static_cast<size_t>(currentIconButtonInfoIndex)];
}

// Builds the key label for a single use action, taking the text around the key from the current
// panel if there is one. With "[" and "]" as the extra texts and a key named E the result is
// "[E]". It is empty under touch controls or when no input manager can be found.
std::string usingDevicesSystem::useActionKeyLabel() {
    playerInputManager* router = playerInput.get();
    // The manager found here is not stored, so the component lookup repeats on each call until
    // playerInput is set.
    if (!router) router = sceneObject().getComponent<playerInputManager>();
    if (!router || router->isUsingTouchControls()) return std::string();
    const iconButtonInfo* panel = currentIconButtonInfo();
    const std::string& start = panel ? panel->extraTextStartActionKey : extraTextStartActionKey;
    const std::string& end = panel ? panel->extraTextEndActionKey : extraTextEndActionKey;
    return start + router->getButtonKey(useDevicesActionName) + end;
}

// First switches between key labels and touch icons, then fills in the key text. The switch
// depends only on the control type. A false state therefore blanks the text but does not hide the
// labels. Without an input manager the key layout is chosen and its labels stay empty. The shared
// keyText must be set even when a panel has its own label, since nothing happens without it.
void usingDevicesSystem::setKeyText(bool state) {
    if (!keyText) return;
    iconButtonInfo* panel = currentIconButtonInfo();
    SceneObject* touchIcon = panel ? panel->touchButtonIcon.get() : touchButtonIcon.get();
    engine::Text* label = panel && panel->keyText ? panel->keyText.get() : keyText.get();
    const std::string& start = panel ? panel->extraTextStartActionKey : extraTextStartActionKey;
    const std::string& end = panel ? panel->extraTextEndActionKey : extraTextEndActionKey;
    const bool several = panel && panel->useMultipleInteractionInfo;

    playerInputManager* router = playerInput.get();
    if (!router) router = sceneObject().getComponent<playerInputManager>();
    const bool touch = router && router->isUsingTouchControls();

    // When a panel has a list of touch icons, the single icon is forced off so that both sets
    // never show together.
    if (panel && panel->useMultipleTouchButtonIcon && !panel->multipleTouchButtonIconList.empty()) {
        for (const Ref<SceneObject>& icon : panel->multipleTouchButtonIconList)
            setShown(icon.get(), touch);
        setShown(touchIcon, false);
    } else {
        setShown(touchIcon, touch);
    }
    if (several) {
        for (const Ref<engine::Text>& l : panel->keyTextList)
            if (l) setShown(&l->sceneObject(), !touch);
    } else if (label) {
        setShown(&label->sceneObject(), !touch);
    }
    // The key labels are hidden by now, so their text can stay as it was; the next call under key
    // controls rewrites it.
    if (touch) return;

    if (several) {
        deviceStringAction* prompt = deviceStringManager.get();
        // Label i belongs to interaction name i of the prompt. With four labels and two names,
        // labels 2 and 3 are blanked, so no key from an earlier device remains on them.
        for (size_t i = 0; i < panel->keyTextList.size(); ++i) {
            engine::Text* l = panel->keyTextList[i].get();
            if (!l) continue;
            std::string text;
            if (state && prompt && i < prompt->multipleInteractionNameList.size()) {
                const std::string inputName =
                    getInteractionActionName(prompt->multipleInteractionNameList[i]);
                // An interaction with no matching input leaves the label fully empty instead of
                // showing the surrounding texts with no key between them.
                if (!inputName.empty() && router)
                    text = start + router->getButtonKey(inputName) + end;
            }
            l->text = text;
        }
        return;
    }
    if (label)
        label->text = state && router ? start + router->getButtonKey(useDevicesActionName) + end
                                      : std::string();
}

// Writes the name to one label and the action to either one label or a row of them. The action
// argument is used only in the single layout; the row takes its texts from the prompt in
// deviceStringManager. As with keyText, the shared actionText has to be set for anything to be
// written.
void usingDevicesSystem::setActionAndNameText(const std::string& action,
                                              const std::string& objectName) {
    if (!actionText) return;
    iconButtonInfo* panel = currentIconButtonInfo();
    engine::Text* actionLabel =
        panel && panel->actionText ? panel->actionText.get() : actionText.get();
    engine::Text* nameLabel =
        panel && panel->objectNameText ? panel->objectNameText.get() : objectNameText.get();
    if (nameLabel) nameLabel->text = localizedText(objectName);
    const bool several = panel && panel->useMultipleInteractionInfo;
    if (!several) {
        if (actionLabel) actionLabel->text = localizedText(action);
        return;
    }
    deviceStringAction* prompt = deviceStringManager.get();
    if (!prompt) return;
    // Stops at the shorter of the two lists, so neither index can run past its end.
    for (size_t i = 0;
         i < panel->actionTextList.size() && i < prompt->multipleInteractionNameList.size(); ++i)
        if (engine::Text* l = panel->actionTextList[i].get())
            l->text = localizedText(prompt->multipleInteractionNameList[i], false);
}

// A null texture hides the picture and an empty description hides its label; the hidden widget
// keeps its old content. The touch button picture is checked at the end, so it follows the current
// panel whenever the prompt is refreshed.
void usingDevicesSystem::setExtraActionInfo(Texture* texture, const std::string& description) {
    iconButtonInfo* panel = currentIconButtonInfo();
    engine::RawImage* image =
        panel && panel->objectImage ? panel->objectImage.get() : objectImage.get();
    engine::Text* descriptionLabel = panel && panel->objectDescriptionText
                                         ? panel->objectDescriptionText.get()
                                         : objectDescriptionText.get();
    if (image) {
        setShown(&image->sceneObject(), texture != nullptr);
        if (texture) image->texture = texture;
    }
    if (descriptionLabel) {
        setShown(&descriptionLabel->sceneObject(), !description.empty());
        if (!description.empty()) {
            descriptionLabel->text = localizedText(description);
            // The size comes from the field and not from an argument, so callers have to store the
            // device's value before they call this method.
            descriptionLabel->fontSize = currentDeviceDescriptionFontSize;
        }
    }
    checkNewTouchButtonRawImageIcon();
}

// Shows the currentDevice texts as they were last stored and does not read them from the device
// again. They have to be filled for the selected object before this call. It also settles the
// pickup amount, which checkDeviceName leaves alone.
void usingDevicesSystem::setInteractionButtonName() {
    SceneObject* device = objectToUse.get();
    if (!device || !objectNameText) return;
    setActionAndNameText(currentDeviceActionText, currentDeviceName);
    setExtraActionInfo(currentDeviceIconTexture.get(), currentDeviceDescription);

    if (pickUpObject* pickup = device->getComponentInParent<pickUpObject>()) {
        currentDeviceIsPickup = true;
        const int amount = pickup->amount;
        // An amount of 5 shows "x 5". An amount of 1 shows only with usePickUpAmountIfEqualToOne,
        // and 0 or less hides the panel.
        const bool show =
            showCurrentDeviceAmount && (amount > 1 || (amount == 1 && usePickUpAmountIfEqualToOne));
        setShown(currentDeviceAmountTextPanel.get(), show);
        if (show) {
            if (engine::Text* label = currentDeviceAmountText.get())
                label->text = "x " + std::to_string(amount);
        }
    } else {
        currentDeviceIsPickup = false;
        setShown(currentDeviceAmountTextPanel.get(), false);
    }

    if (engine::Text* nameLabel = objectNameText.get()) {
        // A size below 1 counts as not set. A device size of 0 with a default of 20 gives 20; if
        // both are below 1 the label keeps the size it has.
        if (currentDeviceNameTextFontSize >= 1)
            nameLabel->fontSize = currentDeviceNameTextFontSize;
        else if (defaultDeviceNameFontSize >= 1)
            nameLabel->fontSize = defaultDeviceNameFontSize;
    }
}

// Reads the prompt of the device afresh and pushes it to the widgets. An object found by the
// raycast as a secondary device takes precedence over the selected one. If the object has no
// prompt component, the stored texts and the widgets keep their previous values.
void usingDevicesSystem::checkDeviceName() {
    SceneObject* device = secondaryDeviceFound && currentRaycastFoundObject
                              ? currentRaycastFoundObject.get()
                              : objectToUse.get();
    deviceStringAction* prompt = device ? device->getComponent<deviceStringAction>() : nullptr;
    if (!prompt) return;
    setKeyText(true);
    // The fields are stored before the setters run because setExtraActionInfo reads the
    // description size from them, and setInteractionButtonName later shows the same values again.
    currentDeviceActionText = prompt->getDeviceAction();
    currentDeviceName = prompt->getDeviceName();
    currentDeviceNameTextFontSize = prompt->getTextFontSize();
    currentDeviceIconTexture = prompt->iconTexture;
    currentDeviceDescription = prompt->objectDescription;
    currentDeviceDescriptionFontSize = prompt->descriptionFontSize;
    setActionAndNameText(currentDeviceActionText, currentDeviceName);
    setExtraActionInfo(currentDeviceIconTexture.get(), currentDeviceDescription);
    if (engine::Text* nameLabel = objectNameText.get()) {
        if (currentDeviceNameTextFontSize >= 1)
            nameLabel->fontSize = currentDeviceNameTextFontSize;
        else if (defaultDeviceNameFontSize >= 1)
            nameLabel->fontSize = defaultDeviceNameFontSize;
    }
}

// Follows the same steps as checkDeviceName, but with a prompt chosen by the caller. A new prompt
// field has to be copied in both methods, or the two paths will show different things.
void usingDevicesSystem::applyRaycastDeviceText(deviceStringAction& prompt) {
    setKeyText(true);
    currentDeviceActionText = prompt.getDeviceAction();
    currentDeviceName = prompt.getDeviceName();
    currentDeviceNameTextFontSize = prompt.getTextFontSize();
    currentDeviceIconTexture = prompt.iconTexture;
    currentDeviceDescription = prompt.objectDescription;
    currentDeviceDescriptionFontSize = prompt.descriptionFontSize;
    setActionAndNameText(currentDeviceActionText, currentDeviceName);
    setExtraActionInfo(currentDeviceIconTexture.get(), currentDeviceDescription);
    if (engine::Text* nameLabel = objectNameText.get()) {
        if (currentDeviceNameTextFontSize >= 1)
            nameLabel->fontSize = currentDeviceNameTextFontSize;
        else if (defaultDeviceNameFontSize >= 1)
            nameLabel->fontSize = defaultDeviceNameFontSize;
    }
}

void usingDevicesSystem::reloadDeviceStringActionOnPlayer(SceneObject* objectToCheck) {
    // The null test comes first because a null argument would otherwise equal an empty selection.
    if (objectToCheck && objectToCheck == objectToUse.get()) checkDeviceName();
}

// Reading the prompt again sends its texts through localizedText once more, which changes the
// language on screen. A hidden icon needs no update here, since setIconButtonState refreshes the
// texts when it shows the icon.
void usingDevicesSystem::updatePromptLanguage() {
    if (iconButtonActive && objectToUse) checkDeviceName();
}

// This can only raise iconButtonCanBeShown, never lower it. A device in use is left out, and a
// raycast search allows the icon even if the prompt does not report itself visible.
void usingDevicesSystem::refreshIconVisibilityForCurrentDevice() {
    if (iconButtonCanBeShown) return;
    deviceStringAction* prompt = deviceStringManager.get();
    if (!prompt || prompt->usingDevice) return;
    if (prompt->promptVisible() || searchingDevicesWithRaycast) iconButtonCanBeShown = true;
}

// The first entry that lists the name wins, so a name listed twice uses the earlier input. An
// empty result means no input was found, and setKeyText relies on that to blank the label.
std::string usingDevicesSystem::getInteractionActionName(const std::string& interactionName) const {
    for (const multipleInteractionInfo& info : multipleInteractionInfoList)
        for (const std::string& name : info.multipleInteractionNameList)
            if (name == interactionName) return info.inputName;
    return std::string();
}

// Works on the panel that the index selects at the time of the call. To switch panels, hide the
// old one before changing the index; afterwards this method can no longer reach it.
void usingDevicesSystem::updateCurrentIconButtonInfo(bool state) {
    iconButtonInfo* panel = currentIconButtonInfo();
    if (!panel) return;
    SceneObject* panelObject = panel->iconButtonPanel.get();
    if (state) {
        // The panel itself shows with the icon; the badge follows the device's prompt.
        if (iconButtonActive) setShown(panelObject, true);
        deviceStringAction* prompt = deviceStringManager.get();
        if (panel->adsIcon && prompt) setShown(panel->adsIcon.get(), prompt->useADSIcon);
    } else {
        setShown(panelObject, false);
        setShown(panel->adsIcon.get(), false);
    }
}

// Applies the state without comparing it with the current one, and keeps panel, badge, shared icon
// and, if configured, touch button in step. iconButtonActive is the record of the outcome, so
// showing or hiding the icon by another route would leave it wrong.
void usingDevicesSystem::setIconButtonState(bool state) {
    if (iconButtonInfo* panel = currentIconButtonInfo()) {
        setShown(panel->iconButtonPanel.get(), state);
        if (state) {
            deviceStringAction* prompt = deviceStringManager.get();
            if (panel->adsIcon && prompt) setShown(panel->adsIcon.get(), prompt->useADSIcon);
        } else {
            setShown(panel->adsIcon.get(), false);
        }
    }
    setShown(iconButton.get(), state);
    if (disableInteractionTouchButtonIfNotDevicesDetected) enableOrDisableTouchButton(state);
    iconButtonActive = state;
    // The texts are refilled on showing because they may have gone out of date while the icon was
    // hidden.
    if (state && objectToUse) checkDeviceName();
}

// Placement asks for the icon again on each successful pass; this test limits the widget work and
// the text refresh to real changes. A text that changes while the icon is up therefore needs its
// own call to checkDeviceName.
void usingDevicesSystem::enableOrDisableIconButton(bool state) {
    if (state != iconButtonActive) setIconButtonState(state);
}

void usingDevicesSystem::enableOrDisableTouchButton(bool state) {
    // The option blocks both directions: it keeps the button from being hidden but does not switch
    // it on either.
    if (keepInteractionTouchButtonAlwaysActive) return;
    setShown(touchButton.get(), state);
}

void usingDevicesSystem::setTouchButtonRawImage(Texture* texture) {
    if (engine::RawImage* image = touchButtonRawImage.get()) image->texture = texture;
}

void usingDevicesSystem::resetTouchButtonRawImage() {
    setTouchButtonRawImage(originalTouchButtonRawImage.get());
    usingNewTouchButtonRawImageIcon = false;
}

// usingNewTouchButtonRawImageIcon remembers that a panel replaced the picture. The original is
// then restored once, when a panel without its own picture or no panel at all becomes current, and
// not on every refresh.
void usingDevicesSystem::checkNewTouchButtonRawImageIcon() {
    iconButtonInfo* panel = currentIconButtonInfo();
    if (panel && panel->setNewTouchButtonRawImageIcon) {
        setTouchButtonRawImage(panel->newTouchButtonRawImageIcon.get());
        usingNewTouchButtonRawImageIcon = true;
    } else if (usingNewTouchButtonRawImageIcon) {
        resetTouchButtonRawImage();
    }
}

// ---- placement ----

void usingDevicesSystem::placeIcon() {
    // With the option off, placement leaves the icon exactly as it is, even if it is showing.
    // Otherwise a fixed position is tried first, then the projected anchor, then the fallback for
    // devices off screen, and hiding comes last.
    if (!showUseDeviceIconEnabled) return;
    deviceInfo* entry = getCurrentDeviceInfo();
    if (!entry) {
        hideIconIfShown();
        return;
    }
    bool fixedIcon = false;
    if (useFixedDeviceIconPosition ||
        (isFullBodyAwarenessActive && useFixedDeviceIconPositionOnFBA &&
         !followDeviceIconPositionOnFBAIfObjectOnScreen)) {
        // Without the on-screen condition the anchor is never projected, so the icon shows
        // wherever the device is. With it, fixedIcon keeps the fixed position but the visibility
        // test further down still decides.
        if (!deviceOnScreenIfUseFixedIconPosition) {
            currentIconPosition = originalDeviceIconPosition;
            if (engine::RectTransform* icon = iconButtonRectTransform.get())
                icon->setPosition(originalDeviceIconPosition);
            enableOrDisableIconButton(true);
            return;
        }
        fixedIcon = true;
    }
    // Per-view anchors: a change of view selects the device again for the new anchor.
    if (!useFixedDeviceIconPosition && entry->useSeparatedTransformForEveryView &&
        cameraViewChecked != firstPersonActive) {
        // The new view is recorded before the search, so the next pass does not start another one
        // for the same change.
        cameraViewChecked = firstPersonActive;
        SceneObject* selected = objectToUse.get();
        objectToUse = nullptr;
        getclosestDevice(false);
        // If the search picked another device, or none, this pass ends and a later one places the
        // icon. If the device is the same, its entry is fetched again instead of reusing the
        // pointer from before the search.
        if (objectToUse.get() != selected) return;
        entry = getCurrentDeviceInfo();
        if (!entry) return;
    }
    Transform* anchor =
        entry->positionToIcon ? entry->positionToIcon.get() : entry->deviceTransform.get();
    if (!anchor) {
        hideIconIfShown();
        return;
    }
    currentIconPosition = anchor->position();
    // A transform meant for the prompt is used as it stands. Otherwise the point is raised by
    // actionOffset, so 0.5 lifts it half a unit along the anchor's own up direction or the
    // world's.
    if (!entry->useTransformForStringAction)
        currentIconPosition +=
            (entry->useLocalOffset ? anchor->up() : Vector3::up()) * entry->actionOffset;

    Vector3 screenPoint;
    const bool onScreen = screenPointOnScreen(currentIconPosition, screenPoint);
    engine::RectTransform* icon = iconButtonRectTransform.get();
    const iconButtonInfo* panel = currentIconButtonInfo();
    if (onScreen) {
        if (icon) {
            if (fixedIcon || entry->useFixedDeviceIconPosition) {
                if (panel && panel->useFixedPosition && panel->fixedPositionTransform)
                    icon->setPosition(panel->fixedPositionTransform->position());
                else
                    icon->setPosition(originalDeviceIconPosition);
            } else if (panel && panel->useFixedPosition) {
                icon->setPosition(panel->fixedPositionTransform
                                      ? panel->fixedPositionTransform->position()
                                      : originalDeviceIconPosition);
            } else {
                playerCamera* rig = playerCameraManager.get();
                if (rig && rig->usingScreenSpaceCamera) {
                    // Here the screen point is taken as a fraction of the screen and moved to an
                    // origin at the centre. With a width of 1920, x = 0.75 gives 1440 - 960 = 480,
                    // and x = 0.5 gives 0.
                    const Vector2 canvas(screenWidth, screenHeight);
                    icon->anchoredPosition = Vector2(screenPoint.x * canvas.x - canvas.x / 2,
                                                     screenPoint.y * canvas.y - canvas.y / 2);
                } else {
                    icon->setPosition(Vector3(screenPoint.x, screenPoint.y, 0));
                }
            }
        }
        // The icon is enabled after it has been moved, so it does not appear first at its old
        // place.
        enableOrDisableIconButton(true);
        return;
    }
    // Off screen, the icon can still be offered at its original position, either by the general
    // option or in full body awareness when it normally follows the device.
    if (showInteractionPanelIfObjectNotOnScreen ||
        (isFullBodyAwarenessActive && useFixedDeviceIconPositionOnFBA &&
         followDeviceIconPositionOnFBAIfObjectOnScreen)) {
        if (icon) icon->setPosition(originalDeviceIconPosition);
        enableOrDisableIconButton(true);
        return;
    }
    hideIconIfShown();
}

// ---- timed messages ----

void usingDevicesSystem::checkShowObjectMessage(const std::string& message, float waitTime) {
    // The earlier task has to stop first, or its pending hide would close the new message. A 5
    // second message replaced after 4 seconds would otherwise take its successor down 1 second
    // later.
    stopTask(showObjectMessageCoroutine);
    showObjectMessageCoroutine = startTask(showObjectMessageTask(message, waitTime));
}

// The message is taken by value so that the coroutine owns its text and does not depend on the
// caller's string staying alive.
engine::Task usingDevicesSystem::showObjectMessageTask(std::string message, float waitTime) {
    lastInteractionMessage = localizedText(message, false);
    if (engine::Text* label = interactionMessageText.get()) label->text = lastInteractionMessage;
    setShown(interactionMessageGameObject.get(), true);
    // A wait of zero or less leaves the message up until stopShowObjectMessage or a later timed
    // message removes it.
    if (waitTime <= 0) co_return;
    co_await engine::waitForSeconds(waitTime);
    setShown(interactionMessageGameObject.get(), false);
}

void usingDevicesSystem::stopShowObjectMessage() {
    stopTask(showObjectMessageCoroutine);
    // The stopped task no longer reaches its own hide step, so the message object is hidden here.
    setShown(interactionMessageGameObject.get(), false);
}
