/*
 * Connects the widgets of a vehicle's control panel to events and lets the driver move or turn the
 * panels. A press is matched to its list entries, the widget's state becomes a flag or an amount,
 * and the result is stored in the entry before its events fire. Presses count only after the first
 * update, once start has put the stored values on the widgets. Switching the interface off returns
 * chosen flags to their starting values. A grabbed panel hangs from a shared handle, which update
 * drives with the driver's mouse until the panel is released.
 */
#include "src/vehicles/controllers/vehicleInterface.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {
// The 0..1 value of a scroll bar or slider on the element, or none.
bool readLevel(SceneObject* ui, float& value) {
    // The scroll bar wins if both are present. With neither, value is left untouched, so callers
    // set it beforehand.
    if (auto* bar = ui->getComponent<engine::Scrollbar>()) {
        value = bar->value();
        return true;
    }
    if (auto* slider = ui->getComponent<engine::Slider>()) {
        value = slider->value();
        return true;
    }
    return false;
}
// Sets a scroll bar's or a slider's value; the panel's own sets raise no change callbacks.
void writeLevel(SceneObject* ui, float value) {
    if (auto* bar = ui->getComponent<engine::Scrollbar>()) bar->setValueWithoutNotify(value);
    if (auto* slider = ui->getComponent<engine::Slider>()) slider->setValueWithoutNotify(value);
}
}  // namespace

void vehicleInterface::start() {
    if (!interfaceCanBeEnabled)
        if (SceneObject* canvas = interfaceCanvas.get()) canvas->setActive(false);
    for (interfaceElement& element : interfaceElementList) {
        SceneObject* ui = element.uiElement.get();
        if (!ui) continue;
        if (auto* toggle = ui->getComponent<engine::Toggle>())
            toggle->setIsOnWithoutNotify(element.currentBoolValue);
        float value = element.currentAmountValue;
        // Widgets work in 0..1 and entries in real units, with range.y as full scale: an amount of
        // 50 with range.y 200 shows as 0.25. A zero range.y can't be divided by, so the amount is
        // then used as it is.
        if (element.containsRange && element.range.y != 0) value /= element.range.y;
        if (ui->getComponent<engine::Scrollbar>() || ui->getComponent<engine::Slider>())
            writeLevel(ui, value);
    }
    // Must come before the interface is switched off below, because that writes originalBoolValue
    // back into the entries and sends it to their events.
    for (interfaceElement& element : interfaceElementList)
        if (element.containsBool) element.originalBoolValue = element.currentBoolValue;
    enableOrDisableInterface(false);
    if (useInterfacePanelInfoList)
        for (interfacePanelInfo& panel : interfacePanelInfoList)
            if (engine::RectTransform* rect = panel.uiRectTransform.get()) {
                // The rest pose that resetInterfacePanelInfoPressed returns to, taken before any
                // panel can be grabbed.
                panel.originalPosition = rect->localPosition();
                panel.originalRotation = rect->localRotation();
            }
}

void vehicleInterface::update() {
    if (interfaceEnabled && interfacePanelSelected)
        if (engine::RectTransform* handle = interfacePanelParent.get()) {
            const playerInputManager* input = playerInput.get();
            // Without a driver's input the axis is zero, so a held panel stays still.
            axisValues = input ? input->getPlayerMouseAxis() : Vector2();
            if (movingPanel)
                handle->setLocalPosition(handle->localPosition() + (handle->right() * axisValues.x +
                                                                    handle->up() * axisValues.y) *
                                                                       movePanelSpeed);
            // Vertical mouse movement tilts the panel and horizontal movement turns it, with the
            // sign reversed. An axis of (2,1) at speed 3 adds (3,-6,0) degrees.
            if (rotatingPanel)
                handle->setLocalEulerAngles(
                    handle->localEulerAngles() +
                    Vector3(axisValues.y * rotatePanelSpeed, -axisValues.x * rotatePanelSpeed, 0));
        }
    // Opens the gate in checkPressedUIElememt. Callbacks that arrive before the end of the first
    // update are dropped and can't change the entries.
    if (!firstUpdateDone_) {
        firstUpdateDone_ = true;
        startInitialized = true;
    }
}

void vehicleInterface::setInterfaceCanvasState(bool state) {
    if (SceneObject* canvas = interfaceCanvas.get())
        if (canvas->activeSelf() != state) canvas->setActive(state);
}

void vehicleInterface::writeBoolText(interfaceElement& element) {
    if (!element.setValueOnText || !element.valuetText) return;
    if (element.useCustomValueOnText)
        element.valuetText->text = element.currentBoolValue ? element.boolActiveCustomText
                                                            : element.boolNoActiveCustomText;
    else
        element.valuetText->text = element.currentBoolValue ? "True" : "False";
}

void vehicleInterface::enableOrDisableInterface(bool state) {
    // An interface that can't be enabled is left entirely alone: no flags are restored and no
    // events are sent, even when switching off.
    if (!interfaceCanBeEnabled) return;
    interfaceEnabled = state;
    setInterfaceCanvasState(state);
    if (state) return;
    for (interfaceElement& element : interfaceElementList) {
        // Only flags marked for it are restored; amounts keep their last value through switching
        // off.
        if (!element.disableWhenVehicleOff || !element.containsBool) continue;
        const bool value = element.originalBoolValue;
        if (SceneObject* ui = element.uiElement.get()) {
            if (auto* toggle = ui->getComponent<engine::Toggle>())
                toggle->setIsOnWithoutNotify(value);
            // A bar reads on when non-zero, so it is put back the other way round.
            writeLevel(ui, value ? 0.0f : 1.0f);
        }
        // Stored first, because writeBoolText reads the entry. The event fires even if the flag
        // already had this value, so listeners must accept repeats.
        element.currentBoolValue = value;
        writeBoolText(element);
        element.eventToCallBool.invoke(value);
    }
}

void vehicleInterface::checkPressedUIElememt(SceneObject* uiElement) {
    if (!startInitialized || !interfaceCanBeEnabled || !uiElement) return;
    for (interfaceElement& element : interfaceElementList) {
        // The search goes on after a match, so several entries can share one widget and each sends
        // its own events.
        if (element.uiElement.get() != uiElement) continue;
        if (!element.eventSendValues) {
            element.eventToCall.invoke();
            continue;
        }
        if (element.containsAmount) {
            float amount = 0;
            // The reverse of the scaling in start: a slider at 0.25 with range.y 200 gives 50. A
            // widget with no level gives 0.
            if (readLevel(uiElement, amount) && element.containsRange) amount *= element.range.y;
            element.currentAmountValue = amount;
            // The text shows a whole number, while the event receives the unrounded amount: 49.6
            // is shown as 50 but sent as 49.6.
            if (element.setValueOnText && element.valuetText)
                element.valuetText->text = std::to_string(engine::Mathf::roundToInt(amount));
            element.eventToCallAmount.invoke(amount);
        }
        if (element.containsBool) {
            bool value = false;
            float level = 0;
            // The widget's kind decides the flag: a toggle reports its own state, a bar is on when
            // not at zero, and buttons and images have no state, so they flip the stored one.
            // Images are tested last so that one on the same element as a slider doesn't hide the
            // slider's value.
            if (auto* toggle = uiElement->getComponent<engine::Toggle>())
                value = toggle->isOn();
            else if (uiElement->getComponent<engine::Button>())
                value = !element.currentBoolValue;
            else if (readLevel(uiElement, level))
                value = level != 0;
            else if (uiElement->getComponent<engine::RawImage>() ||
                     uiElement->getComponent<engine::Image>())
                value = !element.currentBoolValue;
            element.currentBoolValue = value;
            writeBoolText(element);
            element.eventToCallBool.invoke(value);
        }
    }
}

// The same call grabs a panel and, when pressed again, releases it. It returns true only for a
// listed panel, and the callers switch their move or rotate mode on that result alone.
bool vehicleInterface::grabOrRelease(engine::RectTransform* panelToCheck) {
    if (!useInterfacePanelInfoList || !panelToCheck) return false;
    for (interfacePanelInfo& panel : interfacePanelInfoList) {
        if (panel.uiRectTransform.get() != panelToCheck) continue;
        interfacePanelSelected = !interfacePanelSelected;
        engine::RectTransform* handle = interfacePanelParent.get();
        if (interfacePanelSelected) {
            currentInterfacePanelSelected = panelToCheck;
            // Looked up again at each grab, since the driver may have changed; clearing it first
            // keeps an earlier driver's mouse from moving the panel.
            playerInput = nullptr;
            if (vehicleHUDManager* hub = HUDManager.get())
                if (SceneObject* driver = hub->getCurrentDriver())
                    playerInput = driver->getComponent<playerInputManager>();
            if (handle) {
                // The handle goes to the panel's pose before the panel is attached, so the panel
                // sits at the handle's origin and turns about its own position.
                handle->setPositionAndRotation(panelToCheck->position(), panelToCheck->rotation());
                panelToCheck->setParent(handle, true);
            }
        } else {
            // Release hands the panel to the parent named in its own entry, which need not be the
            // one it had before the grab.
            panelToCheck->setParent(panel.panelParent.get(), true);
            currentInterfacePanelSelected = nullptr;
        }
        return true;
    }
    return false;
}

void vehicleInterface::setMoveInterfacePanelPressed(engine::RectTransform* panelToCheck) {
    // The mode flips together with the grab, so one button both starts and ends the movement. A
    // panel that isn't listed changes nothing.
    if (grabOrRelease(panelToCheck)) movingPanel = !movingPanel;
}

void vehicleInterface::setRotateInterfacePanelPressed(engine::RectTransform* panelToCheck) {
    if (grabOrRelease(panelToCheck)) rotatingPanel = !rotatingPanel;
}

void vehicleInterface::resetInterfacePanelInfoPressed(engine::RectTransform* panelToCheck) {
    for (interfacePanelInfo& panel : interfacePanelInfoList)
        if (panel.uiRectTransform.get() == panelToCheck && panelToCheck) {
            // The pose is local to the panel's parent, so the panel returns to its place in the
            // vehicle wherever the vehicle has gone. start records it only with
            // useInterfacePanelInfoList on.
            panelToCheck->setLocalPosition(panel.originalPosition);
            panelToCheck->setLocalRotation(panel.originalRotation);
        }
}

void vehicleInterface::addInterfaceElement() {
    // The new entry has no widget yet: start passes over it when setting widgets, and no press can
    // match it until one is assigned.
    interfaceElement element;
    element.Name = "New Element";
    interfaceElementList.push_back(element);
}
