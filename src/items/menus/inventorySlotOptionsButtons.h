// The pop-up panel of actions for an inventory slot: it shows only the buttons that apply and
// sizes itself to them.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

class inventorySlotOptionsButtons : public engine::Behaviour {
  public:
    int buttonHeight = 0;
    int extraHeight = 0;
    int panelBackgroundOffset = 0;
    Ref<SceneObject> useButton;
    Ref<SceneObject> equipButton;
    Ref<SceneObject> unEquipButton;
    Ref<SceneObject> dropButton;
    Ref<SceneObject> combineButton;
    Ref<SceneObject> examineButton;
    Ref<SceneObject> holdButton;
    Ref<SceneObject> discardButton;
    Ref<SceneObject> setOnQuickSlotsButton;
    Ref<SceneObject> repairButton;
    Ref<engine::RectTransform> optionsPanel;
    Ref<engine::RectTransform> panelBackground;
    int numberOfOptionsEnabled = 0;

    // Shows the buttons whose state is on; the panel's height counts every state that is on,
    // whether or not its button exists.
    void setButtonsState(bool useState, bool equipState, bool unEquipState, bool dropState,
                         bool combineState, bool examineState, bool holdState, bool discardState,
                         bool setOnQuickSlotsState, bool repairState);
};
