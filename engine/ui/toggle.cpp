/*
 * Holds an on/off state and keeps it in step with its group. Clicks, submits and the public
 * setters pass through set(), which lets the group switch the others off, refreshes the graphic
 * and runs the callback last. The toggle is registered with its group while enabled.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/toggleGroup.h"

namespace engine {

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->registerToggle(*this);
        if (isOn_) group->notifyToggleOn(*this);
    }
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group_.get()) {
        g->registerToggle(*this);
        // Joins quietly: toggles switched off here run no callback, unlike in setGroup().
        if (isOn_) g->notifyToggleOn(*this, false);
    }
    updateGraphic();
}

void Toggle::onDisable() {
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
    Selectable::onDisable();
}

void Toggle::set(bool value, bool notify) {
    const bool before = isOn_;
    // Written before the group is asked, since anyTogglesOn() reads it. Switching off the only one
    // on finds none, turns it back on and so runs no callback.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on in a group that forbids switching off stays on.
        if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->notifyToggleOn(*this, notify);
        }
    }
    updateGraphic();
    if (notify && isOn_ != before) onValueChanged.invoke(isOn_);
}

void Toggle::updateGraphic() {
    if (Graphic* g = graphic.get()) g->crossFadeAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::onPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

void Toggle::onSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

}  // namespace engine
