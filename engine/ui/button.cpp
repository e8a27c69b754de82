/*
 * Clicks and submits meet in press(), so the active and interactable check before `onClick` is
 * written once for both.
 */
#include "engine/ui/button.h"

#include "engine/ui/pointerEventData.h"

namespace engine {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

void Button::onPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    press();
}

void Button::onSubmit(BaseEventData&) {
    press();
}

}  // namespace engine
