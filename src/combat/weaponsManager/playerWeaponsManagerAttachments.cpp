// The character's side of the attachment editor: whether it may open, toggling it for the
// weapon in hand or both weapons of a pair, putting the rest of the character into editing mode
// and back, hiding the touch controls meanwhile, routing the editor's buttons and attachment
// pickups, and the weapons HUD's attachment panels.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/camera/headBob.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"

namespace {

constexpr const char* kEditorMenuName = "Player Weapons Manager";

// The last transform of that name under `root` (the root included), hidden ones included.
Transform* lastNamed(Transform& root, const std::string& name) {
    // Depth first, with the root as first candidate and each later match replacing the earlier
    // one. If the root and two of its children all have the name, the second child is returned;
    // with no match the result is null.
    Transform* found = root.sceneObject().name() == name ? &root : nullptr;
    for (Transform* child : root.children())
        if (Transform* below = lastNamed(*child, name)) found = below;
    return found;
}

}  // namespace

// These gates apply to the input route only; code that calls
// editWeaponAttachmentsByCheckingBusyState directly is not held back by them. They also apply to
// the press that would close the editor.
void playerWeaponsManager::inputEditWeaponAttachments() {
    if (!generalWeaponsInputActive || !openWeaponAttachmentsMenuEnabled ||
        openWeaponAttachmentsMenuPaused)
        return;
    editWeaponAttachmentsByCheckingBusyState();
}

void playerWeaponsManager::editWeaponAttachmentsByCheckingBusyState() {
    // Being unable to move stops the editor from opening but not from closing, as the same call
    // does both.
    if (!canMove && !editingWeaponAttachments) return;
    if (!weaponsModeActive || !anyWeaponAvailable || !isPlayerCarringWeapon()) return;
    if (isAimingWeapons() || changingWeapon || keepingWeapon || currentWeaponIsMoving()) return;
    // Only the single weapon is checked here. For a pair, editWeaponAttachments finds out for
    // itself which halves can be edited.
    if (!usingDualWeapon && !(currentIKWeapon && currentIKWeapon->currentWeapon)) return;
    editWeaponAttachments();
}

// One entry point for opening and closing: the direction comes from the current value of
// editingWeaponAttachments. The checks come before any change, so a refusal leaves the flag and
// the pause manager untouched.
void playerWeaponsManager::editWeaponAttachments() {
    playerComponentsManager* registry = characterRegistry();
    menuPause* hub = registry ? registry->mainPauseManager.get() : nullptr;
    const playerController* motor = playerControllerManager.get();
    if (motor && motor->isPlayerMenuActive() && !editingWeaponAttachments) return;
    // openOrCloseWeaponAttachmentEditor puts the character into the using-device state while the
    // editor is open. Without this exemption that state would block the call that closes it.
    const bool ignoreDevices =
        editingWeaponAttachments || ignoreCheckUsingDevicesOnWeaponAttachmentsActive;
    if (motor && motor->isUsingDevice() && !ignoreDevices) return;
    // A paused game blocks closing as well as opening.
    if (hub && hub->isGamePaused()) return;
    if (!ignoreDevices && registry)
        if (usingDevicesSystem* devices = registry->getUsingDevicesSystem();
            devices && devices->hasDeviceToUse())
            return;

    // The flag is flipped first, because the pause manager and the attachment systems are then
    // given its new value. Call it only once it is certain that an editor will follow.
    auto toggle = [&] {
        editingWeaponAttachments = !editingWeaponAttachments;
        if (hub) hub->setIngameMenuOpenedState(kEditorMenuName, editingWeaponAttachments, true);
    };
    if (!usingDualWeapon) {
        weaponAttachmentSystem* attachments =
            currentIKWeapon ? currentIKWeapon->getWeaponAttachmentSystem() : nullptr;
        if (!attachments || !attachments->canBeOpened()) return;
        currentWeaponAttachmentSystem = attachments;
        toggle();
        // Undoes the camera setting made for the left half of a pair further down. The left system
        // is remembered from the last pair edited, and may be the very weapon now used alone.
        if (weaponAttachmentSystem* left = currentLeftWeaponAttachmentSystem.get())
            left->setAdjustThirdPersonCameraActiveState(true);
        attachments->setUsingDualWeaponState(false);
        attachments->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
        return;
    }
    weaponAttachmentSystem* right =
        currentRightIKWeapon ? currentRightIKWeapon->getWeaponAttachmentSystem() : nullptr;
    weaponAttachmentSystem* left =
        currentLeftIkWeapon ? currentLeftIkWeapon->getWeaponAttachmentSystem() : nullptr;
    // Both are stored before the null test, so a half without attachments clears the reference
    // left by an earlier pair and checkPressedAttachmentButton no longer reaches it.
    currentRightWeaponAttachmentSystem = right;
    currentLeftWeaponAttachmentSystem = left;
    if (!right && !left) return;
    const bool rightOpens = right && right->canBeOpened();
    const bool leftOpens = left && left->canBeOpened();
    // One flip for both hands. Flipping once per hand would take the flag from false to true and
    // back to false, and the editor would never open.
    if (rightOpens || leftOpens) toggle();
    if (rightOpens) {
        // The right half learns of the left one even when the left cannot be opened itself.
        if (left) right->setSecondaryWeaponAttachmentSystem(left);
        right->setUsingDualWeaponState(true);
        right->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
    }
    if (leftOpens) {
        left->setAdjustThirdPersonCameraActiveState(false);
        left->setUsingDualWeaponState(true);
        left->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
    }
}

// Switches the rest of the character over: state true turns controls, HUD and cursors to editing,
// false turns them back. Each helper is optional and skipped when absent. It does not write
// editingWeaponAttachments, which editWeaponAttachments has already set by the time it opens an
// attachment system.
void playerWeaponsManager::openOrCloseWeaponAttachmentEditor(
    bool state, bool disableHUDWhenEditingAttachments) {
    playerComponentsManager* registry = characterRegistry();
    menuPause* hub = registry ? registry->mainPauseManager.get() : nullptr;
    playerController* motor = playerControllerManager.get();
    if (hub) hub->showOrHideCursor(state);
    if (headBob* bob = getHeadBob()) bob->playOrPauseHeadBob(!state);
    if (hub && disableHUDWhenEditingAttachments) hub->enableOrDisablePlayerHUD(!state);
    if (registry)
        if (grabObjects* grab = registry->getGrabObjects())
            grab->enableOrDisableGeneralCursorFromExternalComponent(!state);
    enableOrDisableGeneralWeaponCursor(!state);
    // This setter takes a disable flag, hence state here where its neighbours take the opposite.
    if (headTrack* head = registry ? registry->getHeadTrack() : nullptr)
        head->setSmoothHeadTrackDisableState(state);
    if (motor) {
        motor->setHeadTrackCanBeUsedState(!state);
        motor->changeScriptState(!state);
    }
    if (hub) {
        hub->openOrClosePlayerMenu(state, nullptr, false);
        hub->enableOrDisableDynamicElementsOnScreen(!state);
        hub->showOrHideMouseCursorController(state);
        hub->checkEnableOrDisableTouchZoneList(!state);
    }
    if (motor) motor->setUsingDeviceState(state);
    // While the editor is open the character counts as busy for the other weapon actions.
    playerCurrentlyBusy = state;
    if (playerInput && playerInput->isUsingTouchControls())
        setEditAttachmentsTouchButtonsState(state);
}

// Forces the editor shut without the toggle or its checks. With the editor already closed it
// returns at once, so repeated calls do no harm to the HUD or cursor.
void playerWeaponsManager::cancelWeaponAttachmentEditor(bool disableHUDWhenEditingAttachments) {
    if (!editingWeaponAttachments) return;
    // Both flags drop before the calls below, so anything those calls reach already sees the
    // editor as closed.
    editingWeaponAttachments = false;
    playerCurrentlyBusy = false;
    playerComponentsManager* registry = characterRegistry();
    menuPause* hub = registry ? registry->mainPauseManager.get() : nullptr;
    if (hub) {
        hub->showOrHideCursor(false);
        hub->changeCameraState(true);
    }
    if (headBob* bob = getHeadBob()) bob->playOrPauseHeadBob(true);
    if (hub) {
        hub->enableOrDisableDynamicElementsOnScreen(true);
        if (disableHUDWhenEditingAttachments) hub->enableOrDisablePlayerHUD(true);
        hub->checkEnableOrDisableTouchZoneList(true);
    }
    if (playerInput && playerInput->isUsingTouchControls())
        setEditAttachmentsTouchButtonsState(false);
}

// Hiding and restoring work as a pair through hiddenTouchElements, with touchElementsHidden
// telling whether there is something to restore. A second hide in a row is ignored, as it would
// record the already hidden controls as their normal state.
void playerWeaponsManager::setEditAttachmentsTouchButtonsState(bool state) {
    if (!state) {
        if (!touchElementsHidden) return;
        // Elements go back to their recorded visibility rather than simply being shown, so a
        // control that was hidden before editing is hidden again.
        for (const TouchPanelElementState& element : hiddenTouchElements)
            if (element.gameObject) element.gameObject->setActive(element.wasActive);
        hiddenTouchElements.clear();
        touchElementsHidden = false;
        return;
    }
    if (touchElementsHidden) return;
    playerComponentsManager* registry = characterRegistry();
    menuPause* hub = registry ? registry->mainPauseManager.get() : nullptr;
    SceneObject* panel = hub ? hub->touchPanel.get() : nullptr;
    if (!panel) return;
    hiddenTouchElements.clear();
    Transform& root = panel->transform();
    Transform* edit = lastNamed(root, "Edit Attachments");
    Transform* pause = lastNamed(root, "Pause");
    // Both buttons must exist. Otherwise nothing is hidden and touchElementsHidden stays false, so
    // the later restoring call returns early too.
    if (!edit || !pause) return;
    // An object shows only if all its parents are active, so the parents of both buttons are kept
    // as well. For a button at root/A/Pause the set holds root, A and Pause, while a sibling B of
    // A gets hidden.
    std::vector<Transform*> keep{&root};
    for (Transform* t : {edit, pause})
        for (Transform* up = t; up && up != &root; up = up->parent()) keep.push_back(up);
    // The traversal visits children only, so the panel itself has to be recorded and shown here.
    if (!panel->activeSelf()) {
        hiddenTouchElements.push_back({panel, false});
        panel->setActive(true);
    }
    traverseAndDisableTouchPanel(root, keep);
    touchElementsHidden = true;
}

// Records each element just before changing it, and only if it changes; elements already in the
// wanted state are left out of the list and stay untouched on restore.
void playerWeaponsManager::traverseAndDisableTouchPanel(
    Transform& parent, const std::vector<Transform*>& keepActiveSet) {
    for (Transform* child : parent.children()) {
        SceneObject& object = child->sceneObject();
        const bool kept =
            std::find(keepActiveSet.begin(), keepActiveSet.end(), child) != keepActiveSet.end();
        if (kept) {
            if (!object.activeSelf()) {
                hiddenTouchElements.push_back({&object, false});
                object.setActive(true);
            }
            traverseAndDisableTouchPanel(*child, keepActiveSet);
        } else if (object.activeSelf()) {
            // No descent is needed: deactivating this object hides everything below it, and the
            // children keep their own active flags for when it returns.
            hiddenTouchElements.push_back({&object, true});
            object.setActive(false);
        }
    }
}

// For a pair the button goes to both systems stored when the editor was toggled, and each works
// out whether it is its own. For a single weapon the system is fetched again from the weapon in
// hand.
void playerWeaponsManager::checkPressedAttachmentButton(engine::Button* pressedButton) {
    if (usingDualWeapon) {
        if (weaponAttachmentSystem* right = currentRightWeaponAttachmentSystem.get())
            right->checkPressedAttachmentButton(pressedButton);
        if (weaponAttachmentSystem* left = currentLeftWeaponAttachmentSystem.get())
            left->checkPressedAttachmentButton(pressedButton);
        return;
    }
    currentWeaponAttachmentSystem =
        currentIKWeapon ? currentIKWeapon->getWeaponAttachmentSystem() : nullptr;
    if (weaponAttachmentSystem* attachments = currentWeaponAttachmentSystem.get())
        attachments->checkPressedAttachmentButton(pressedButton);
}

// The comparison with activeSelf avoids a setActive call when the panel is already in the
// requested state; the two methods below do the same for each hand.
void playerWeaponsManager::setAttachmentPanelState(bool state) {
    if (attachmentPanel && attachmentPanel->activeSelf() != state)
        attachmentPanel->setActive(state);
}

void playerWeaponsManager::setRightWeaponAttachmentPanelState(bool state) {
    if (rightAttachmentPanel && rightAttachmentPanel->activeSelf() != state)
        rightAttachmentPanel->setActive(state);
}

void playerWeaponsManager::setLeftWeaponAttachmentPanelState(bool state) {
    if (leftAttachmentPanel && leftAttachmentPanel->activeSelf() != state)
        leftAttachmentPanel->setActive(state);
}

// A null icon is passed on too and leaves the image without a texture.
void playerWeaponsManager::setAttachmentIcon(Texture* attachmentIcon) {
    if (engine::RawImage* image = currentAttachmentIcon.get()) image->texture = attachmentIcon;
}

void playerWeaponsManager::setAttachmentPanelAmmoText(const std::string& ammoText) {
    if (engine::Text* text = attachmentAmmoText.get()) text->text = ammoText;
}

void playerWeaponsManager::enableAllAttachmentsInCurrentWeapon() {
    if (usingDualWeapon) {
        if (currentRightIKWeapon) currentRightIKWeapon->enableAllAttachments();
        if (currentLeftIkWeapon) currentLeftIkWeapon->enableAllAttachments();
        return;
    }
    if (currentIKWeapon) currentIKWeapon->enableAllAttachments();
}

bool playerWeaponsManager::pickupAttachment(const std::string& weaponName,
                                            const std::string& attachmentName) {
    // A listed weapon has the final word: if it refuses the attachment, the result is false and
    // the weapon in hand is not tried, even with useUniversalAttachments on. Disabled weapons
    // count as listed.
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->getWeaponName() == weaponName) return w->pickupAttachment(attachmentName);
    if (!useUniversalAttachments) return false;
    if (usingDualWeapon) {
        // The right hand is asked first and the left only if it refuses, so one pickup ends up on
        // one weapon of the pair.
        if (currentRightIKWeapon && currentRightIKWeapon->pickupAttachment(attachmentName))
            return true;
        return currentLeftIkWeapon && currentLeftIkWeapon->pickupAttachment(attachmentName);
    }
    return currentIKWeapon && currentIKWeapon->pickupAttachment(attachmentName);
}

// Null is accepted and clears the target, unlike in assignCurrentWeaponSystemForAttachmentUsage.
void playerWeaponsManager::setCurrentWeaponSystemWithAttachment(
    playerWeaponSystem* weaponToConfigure) {
    currentWeaponSystemWithAttachment = weaponToConfigure;
}

void playerWeaponsManager::assignCurrentWeaponSystemForAttachmentUsage() {
    // With no current weapon the previous target is kept rather than cleared.
    if (currentWeaponSystem) currentWeaponSystemWithAttachment = currentWeaponSystem;
}
