// The fire-weapon manager's side of the attachment editor: its gates, the attachment systems in
// use and the attachment panels of the HUD.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class playerWeaponSystem;
class weaponAttachmentSystem;
namespace engine {
class Text;
class RawImage;
}  // namespace engine

struct playerWeaponsManagerAttachmentState {
    // A touch element hidden while editing, with its visibility before.
    struct TouchPanelElementState {
        Ref<SceneObject> gameObject;
        bool wasActive = false;
    };
    bool openWeaponAttachmentsMenuEnabled = true;
    bool openWeaponAttachmentsMenuPaused = false;
    bool ignoreCheckUsingDevicesOnWeaponAttachmentsActive = false;
    bool setFirstPersonForAttachmentEditor = false;
    // An attachment picked for a weapon the character does not list goes to the weapon in hand.
    bool useUniversalAttachments = false;
    bool editingWeaponAttachments = false;
    Ref<weaponAttachmentSystem> currentWeaponAttachmentSystem;
    Ref<weaponAttachmentSystem> currentRightWeaponAttachmentSystem;
    Ref<weaponAttachmentSystem> currentLeftWeaponAttachmentSystem;
    // The firearm the attachment setters act on; the attachment system sets it before it runs an
    // attachment's callbacks.
    Ref<playerWeaponSystem> currentWeaponSystemWithAttachment;
    Ref<SceneObject> attachmentPanel;
    Ref<engine::Text> attachmentAmmoText;
    Ref<engine::RawImage> currentAttachmentIcon;
    Ref<SceneObject> rightAttachmentPanel;
    Ref<SceneObject> leftAttachmentPanel;
    Ref<engine::Text> rigthAttachmentAmmoText;
    Ref<engine::RawImage> currentRightAttachmentIcon;
    Ref<engine::Text> leftAttachmentAmmoText;
    Ref<engine::RawImage> currentLeftAttachmentIcon;
    std::vector<TouchPanelElementState> hiddenTouchElements;
    bool touchElementsHidden = false;
    bool useForwardDirectionOnLaserAttachments = false;

    bool isEditinWeaponAttachments() const { return editingWeaponAttachments; }
    bool isUseForwardDirectionOnLaserAttachmentsActive() const {
        return useForwardDirectionOnLaserAttachments;
    }
    void setOpenWeaponAttachmentsMenuEnabledState(bool state) {
        openWeaponAttachmentsMenuEnabled = state;
    }
    void setOpenWeaponAttachmentsMenuPausedState(bool state) {
        openWeaponAttachmentsMenuPaused = state;
    }
    void setIgnoreCheckUsingDevicesOnWeaponAttachmentsActiveState(bool state) {
        ignoreCheckUsingDevicesOnWeaponAttachmentsActive = state;
    }
};
