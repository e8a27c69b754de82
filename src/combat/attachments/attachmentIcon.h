// The editor menu's panel for one attachment place: its label, its number, the slots of its
// attachments, the no-attachment button, and the pointer and line toward the place on the weapon.
#pragma once

#include "src/combat/attachments/attachmentSlot.h"
#include "src/prelude.h"

struct attachmentIcon {
    Ref<engine::RectTransform> iconRectTransform;
    Ref<engine::Text> attachmentNumberText;
    Ref<engine::Text> attachmentNameText;
    // Holds the slots; its grid layout gets one column per attachment plus one.
    Ref<Transform> attachmentContent;
    attachmentSlot notAttachmentButton;
    Ref<Transform> attachmentPointTransform;
    Ref<Transform> attachmentLineTransform;
};
