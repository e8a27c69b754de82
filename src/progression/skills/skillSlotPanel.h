// The widgets of one slot of the skills menu: its button, the looks for bought, locked and
// unlocked, the bought-levels text, the selection mark and where the confirmation goes.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class skillSlotPanel : public engine::Behaviour {
  public:
    struct skillSlotPanelInfo {
        Ref<SceneObject> skillSlot;
        Ref<SceneObject> slotActive;
        Ref<SceneObject> slotLocked;
        Ref<SceneObject> slotUnlocked;
        Ref<engine::Text> slotSkillAmountText;
        Ref<SceneObject> slotPressedIcon;
        Ref<Transform> confirmUseSkillPointsPanelPosition;
    };

    skillSlotPanelInfo mainSkillSlotPanelInfo;
};
