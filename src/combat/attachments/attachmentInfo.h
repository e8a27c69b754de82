// One attachment of a weapon's attachment place: owned or locked, chosen or not, and the
// callback lists that do its visible work (showing its model, changing the weapon's figures).
#pragma once

#include <string>

#include "src/combat/attachments/attachmentSlot.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class attachmentInfo {
  public:
    std::string Name;
    // Owned (unlocked); locked attachments are skipped everywhere but by pickups.
    bool attachmentEnabled = true;
    // Chosen in its place (saved).
    bool attachmentActive = false;
    // Its activation callbacks have run and not been undone.
    bool currentlyActive = false;
    // Its object carries an attachment-mounted weapon that shows a HUD panel.
    bool attachmentUseHUD = false;
    bool onlyEnabledWhileCarrying = false;
    Ref<SceneObject> attachmentGameObject;
    Event<> activateEvent;
    Event<> deactivateEvent;
    attachmentSlot attachmentSlotManager;
    Ref<AudioClip> selectAttachmentSound;
    Trelvik::Audio::AudioElement selectAttachmentAudioElement;
    bool useEventOnPress = false;
    Event<> eventOnPress;
    bool useEventOnPressDown = false;
    Event<> eventOnPressDown;
    bool useEventOnPressUp = false;
    Event<> eventOnPressUp;
    bool useEventHandPosition = false;
    Event<> activateEventHandPosition;
    Event<> deactivateEventHandPosition;
    bool useAttachmentHoverInfo = false;
    std::string attachmentHoverInfo;
};
