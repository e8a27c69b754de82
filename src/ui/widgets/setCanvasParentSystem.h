// Moves a panel under another parent, at its origin, unturned and at a chosen scale.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

namespace engine {
class RectTransform;
}

class setCanvasParentSystem : public engine::Behaviour {
  public:
    bool setNewPanelScale = false;
    Vector3 newPanelScale;
    bool useEventOnParentChanged = false;
    Event<> eventOnParentChanged;
    Ref<engine::RectTransform> panelToChange;
    Ref<engine::RectTransform> newPanelParent;

    void activateParentChange();

    const engine::MessageTable* messageTable() const override;
};
