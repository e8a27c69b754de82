// The editor menu's button for one attachment (or a place's no-attachment button), filled from
// the slot template.
#pragma once

#include "src/prelude.h"

namespace engine {
class Button;
class Text;
class RectTransform;
}  // namespace engine

struct attachmentSlot {
    Ref<engine::Button> slotButton;
    Ref<engine::Text> attachmentNameText;
    // Shown while the attachment is the chosen one.
    Ref<SceneObject> attachmentSelectedIcon;
    // Where the hover panel goes while the pointer rests on the slot.
    Ref<engine::RectTransform> attachmentHoverInfoPanelPosition;
};
