// The attachment state of one weapon: the initial state, choosing and removing attachments,
// unlocking them by pickup, drawing and holstering, the HUD panel, press callbacks and saving.
#include "src/combat/attachments/weaponAttachmentSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/attachments/weaponsAttachmentUIManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/input/touch/touchJoystick.h"

using Trelvik::Audio::AudioPlayer;

namespace {

// Calls setActive only on a real change and accepts null, so callers can pass optional icons and
// parts unchecked.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// The null test matters: without it a null button would match a slot that has no button.
bool isButton(const attachmentSlot& slot, const engine::Button* button) {
    return button && slot.slotButton.get() == button;
}

}  // namespace

void weaponAttachmentSystem::start() {
    // A clip or source that is not assigned leaves the element's own value in place.
    auto wire = [this](Trelvik::Audio::AudioElement& element, const Ref<AudioClip>& clip) {
        if (clip) element.clip = clip;
        if (mainAudioSource) element.audioSource = mainAudioSource;
    };
    for (attachmentPlace& place : attachmentInfoList)
        for (attachmentInfo& a : place.attachmentPlaceInfoList)
            wire(a.selectAttachmentAudioElement, a.selectAttachmentSound);
    wire(removeAttachmentAudioElement, removeAttachmentSound);
    wire(startEditWeaponAudioElement, startEditWeaponSound);
    wire(stopEditWeaponAudioElement, stopEditWeaponSound);

    // Without a manager the camera, the canvas values and the delayed initialization are all left
    // out; checkIfAttachmentSystemInitialized can still bring the weapon to its initial state
    // later.
    if (!weaponsManager) return;
    if (playerCamera* rig = weaponsManager->getPlayerCamera()) {
        mainCamera = rig->mainCamera;
        if (mainCamera) mainCameraTransform = &mainCamera->transform();
    }
    touchPlatform = touchJoystick::checkTouchPlatform();
    // The canvas the editor's icons are laid on, for the placement on a camera-space canvas.
    mainCanvasSizeDelta = weaponsManager->getMainCanvasSizeDelta();
    // A canvas of 1920 by 1080 gives 960 by 540, the distance from its centre to its edges.
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
    usingScreenSpaceCamera = weaponsManager->isUsingScreenSpaceCamera();
    weaponsManagerFound = true;
    initializationCoroutine = startTask(initializationTask());
}

engine::Task weaponAttachmentSystem::initializationTask() {
    // The flags and the time are set before the wait, so that checkIfAttachmentSystemInitialized
    // can tell that the task is on its way.
    initializationInProcess = true;
    initializationInStartCalled = true;
    lastTimeInitializationCalled = Time::time();
    // Counted in real time, so a paused or slowed game does not lengthen the wait.
    co_await engine::waitForSecondsRealtime(0.4f);
    // Does nothing if checkIfAttachmentSystemInitialized has done the work during the wait.
    initializeAttachmentsState();
    initializationInProcess = false;
}

// Lets a caller that needs the attachments now force the initial state, unless the task from start
// is about to do it.
void weaponAttachmentSystem::checkIfAttachmentSystemInitialized() {
    if (attachmentInitialized) return;
    const bool taskPending = initializationInProcess || !initializationInStartCalled;
    // The task is given one second. If it was started at 10.0, a call at 10.3 returns and leaves
    // the work to it, while a call at 11.0 with nothing initialized goes ahead.
    if (taskPending && Time::time() < lastTimeInitializationCalled + 1) return;
    initializeAttachmentsState();
}

// A missing firearm counts as not drawn, so after removeWeaponFromAttachment this is false.
bool weaponAttachmentSystem::weaponDrawn() const {
    const playerWeaponSystem* firearm = weaponSystem.get();
    return firearm && firearm->carryingWeapon();
}

void weaponAttachmentSystem::showLayered(SceneObject* object, bool state) {
    if (!object) return;
    setShown(object, state);
    // Applied on each request to show, even when the object was already active and setShown had
    // nothing to do, so its layer is brought up to date.
    if (state && weaponsManager) weaponsManager->setWeaponPartLayer(*object);
}

void weaponAttachmentSystem::playSound(Trelvik::Audio::AudioElement& sound) {
    if (sound.clip) AudioPlayer::PlayOneShot(&sound, &sceneObject(), 1);
}

// Runs the activation callbacks of a newly chosen attachment. One that works only while carried is
// passed over with the weapon holstered; its callbacks run from setAttachmentsState when that is
// called with true.
void weaponAttachmentSystem::activateAttachment(attachmentInfo& attachment) {
    if (attachment.onlyEnabledWhileCarrying && !weaponDrawn()) return;
    attachment.activateEvent.invoke();
    if (attachment.useEventHandPosition) attachment.activateEventHandPosition.invoke();
}

// Turns the configured or loaded flags into the weapon's actual state: it runs the callbacks of
// active attachments, shows or hides their objects and the parts they replace, and closes places
// with nothing to offer. It works once per weapon.
void weaponAttachmentSystem::initializeAttachmentsState() {
    if (attachmentInitialized) return;
    // Set before the work, so that a call made from one of the callbacks below returns at once
    // instead of starting over.
    attachmentInitialized = true;
    // The last active attachment seen so far; its hand-position callbacks follow each place.
    attachmentInfo* lastActive = nullptr;
    bool anyPlaceActive = false;
    for (attachmentPlace& place : attachmentInfoList) {
        bool placeHasActive = false;
        // Counted from 1, because a selected index of 0 means that the place has no attachment
        // chosen. The third attachment in the list is stored as 3.
        int k = 0;
        for (attachmentInfo& a : place.attachmentPlaceInfoList) {
            ++k;
            // A closed place locks its attachments too. pickupAttachment relies on that, since it
            // unlocks only attachments that are still locked and opens the place along with them.
            if (!place.attachmentPlaceEnabled) {
                a.attachmentEnabled = a.attachmentActive = a.currentlyActive = false;
            } else if (a.attachmentEnabled) {
                if (weaponsManager)
                    weaponsManager->currentWeaponSystemWithAttachment = weaponSystem;
                // Nothing has been activated before the initial state, so there is nothing to
                // undo: the deactivation callbacks (often additive stat changes) do not run here.
                if (a.onlyEnabledWhileCarrying) {
                    place.currentAttachmentSelectedIndex = k;
                    placeHasActive = placeHasActive || a.attachmentActive;
                } else if (a.attachmentActive) {
                    a.currentlyActive = true;
                    a.activateEvent.invoke();
                    place.currentAttachmentSelectedIndex = k;
                    placeHasActive = true;
                    lastActive = &a;
                } else {
                    a.currentlyActive = false;
                }
            } else {
                // A locked attachment cannot be active, whatever the loaded or configured flag
                // says.
                a.attachmentActive = a.currentlyActive = false;
            }
            if (a.attachmentGameObject)
                showLayered(a.attachmentGameObject.get(), a.attachmentActive);
        }
        // Any place with an active attachment counts (not only the last place looked at), so
        // that the editor opens for every weapon that has one.
        anyPlaceActive = anyPlaceActive || placeHasActive;
        // The replaced parts and an active attachment exclude each other: the parts show only
        // while the place has none active.
        for (const Ref<SceneObject>& part : place.objectToReplace)
            showLayered(part.get(), !placeHasActive);
        if (lastActive && lastActive->useEventHandPosition) {
            if (placeHasActive)
                lastActive->activateEventHandPosition.invoke();
            else
                lastActive->deactivateEventHandPosition.invoke();
        }
        bool anyUnlocked = false;
        for (const attachmentInfo& a : place.attachmentPlaceInfoList)
            anyUnlocked = anyUnlocked || a.attachmentEnabled;
        // A place whose attachments are all locked is closed, so the loops over open places pass
        // it by. The first pickup for it opens it again.
        if (!anyUnlocked) place.attachmentPlaceEnabled = false;
    }
    attachmentsActiveInWeapon = anyPlaceActive;
}

// Works in two passes over the open places: the first drops a press that would change nothing, the
// second finds what the button stands for and applies it. The order matters, because
// setAttachmentState would run the activation callbacks again for an attachment that is already
// active.
void weaponAttachmentSystem::checkPressedAttachmentButton(engine::Button* pressedButton) {
    if (!pressedButton) return;
    // A press on what is already chosen changes nothing.
    for (attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        for (attachmentInfo& a : place.attachmentPlaceInfoList) {
            if (!a.attachmentEnabled) continue;
            // A repeat is either the button of the active attachment or the no-attachment button
            // of a place whose selected index is already 0.
            const bool repeat =
                (a.currentlyActive && isButton(a.attachmentSlotManager, pressedButton)) ||
                (place.currentAttachmentSelectedIndex == 0 &&
                 isButton(place.attachmentIconManager.notAttachmentButton, pressedButton));
            if (repeat) {
                if (showDebugPrint) Debug::log("attachment already active, cancel setup");
                return;
            }
        }
    }
    for (size_t p = 0; p < attachmentInfoList.size(); ++p) {
        attachmentPlace& place = attachmentInfoList[p];
        if (!place.attachmentPlaceEnabled) continue;
        // The no-attachment button belongs to the place, not to one attachment, so it is compared
        // once, at the first unlocked attachment. A place with none unlocked does not react to it.
        bool firstUnlocked = true;
        for (size_t i = 0; i < place.attachmentPlaceInfoList.size(); ++i) {
            attachmentInfo& a = place.attachmentPlaceInfoList[i];
            if (!a.attachmentEnabled) continue;
            const bool removal =
                firstUnlocked &&
                isButton(place.attachmentIconManager.notAttachmentButton, pressedButton);
            firstUnlocked = false;
            const bool selection = isButton(a.attachmentSlotManager, pressedButton);
            if (!selection && !removal) continue;
            // A removal passes an empty name, which matches no attachment and so switches off the
            // whole place.
            if (selection)
                setAttachmentState(true, static_cast<int>(p), static_cast<int>(i), a.Name);
            else
                setAttachmentState(false, static_cast<int>(p), static_cast<int>(i), "");
            setShown(place.attachmentIconManager.notAttachmentButton.attachmentSelectedIcon.get(),
                     removal);
            // All marks in the place are cleared before the chosen one is set, so at most one
            // attachment is marked.
            for (attachmentInfo& other : place.attachmentPlaceInfoList)
                setShown(other.attachmentSlotManager.attachmentSelectedIcon.get(), false);
            if (selection) setShown(a.attachmentSlotManager.attachmentSelectedIcon.get(), true);
            return;
        }
    }
}

// The first index names the place and the second the attachment in it (as the editor's buttons
// find them).
void weaponAttachmentSystem::setAttachmentState(bool state, int attachmentInfoListIndex,
                                                int attachmentPlaceListIndex,
                                                const std::string& attachmentName) {
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // value.
    if (attachmentInfoListIndex < 0 ||
        static_cast<size_t>(attachmentInfoListIndex) >= attachmentInfoList.size())
        return;
    attachmentPlace& place = attachmentInfoList[static_cast<size_t>(attachmentInfoListIndex)];
    bool namedExists = false;
    int k = 0;
    for (attachmentInfo& a : place.attachmentPlaceInfoList) {
        ++k;
        if (!a.attachmentEnabled) continue;
        // An empty name must not match an attachment that has no name itself, or a removal could
        // switch it on.
        const bool named = !attachmentName.empty() && a.Name == attachmentName;
        namedExists = namedExists || named;
        const bool wasActive = a.currentlyActive;
        // Choosing one attachment switches off the rest of its place. With a scope active and a
        // grip chosen, the scope gets false and its deactivation callbacks, the grip gets true and
        // its activation callbacks. They run in list order, so a new attachment listed before the
        // old one is activated before the old one is undone.
        a.attachmentActive = a.currentlyActive = state && named;
        if (weaponsManager) weaponsManager->currentWeaponSystemWithAttachment = weaponSystem;
        // Does not ask whether the attachment was active before, so callers must filter out a
        // repeated choice, as checkPressedAttachmentButton does, or the stat changes add up twice.
        if (a.currentlyActive) {
            // Its activation runs once per choice: the callbacks are additive stat changes.
            activateAttachment(a);
            place.currentAttachmentSelectedIndex = k;
        } else {
            // Only an attachment that was active is undone, so that the additive changes of an
            // attachment never chosen are not taken away.
            if (wasActive) a.deactivateEvent.invoke();
            // Covers removal by name, where state is false and a name is given; the empty name is
            // handled after the loop.
            if (named) place.currentAttachmentSelectedIndex = 0;
            if (wasActive && a.useEventHandPosition) a.deactivateEventHandPosition.invoke();
        }
        if (a.attachmentGameObject) showLayered(a.attachmentGameObject.get(), a.attachmentActive);
    }
    // Set outside the loop, so the index is cleared even if the place has no unlocked attachment.
    if (attachmentName.empty()) place.currentAttachmentSelectedIndex = 0;

    // The second index serves only the sound and the final check on the object. Which attachment
    // is switched on depends on the name alone, so the two must point to the same one.
    const bool chosenIndexValid =
        attachmentPlaceListIndex >= 0 &&
        static_cast<size_t>(attachmentPlaceListIndex) < place.attachmentPlaceInfoList.size();
    if (!attachmentName.empty() && chosenIndexValid)
        playSound(place.attachmentPlaceInfoList[static_cast<size_t>(attachmentPlaceListIndex)]
                      .selectAttachmentAudioElement);
    else
        playSound(removeAttachmentAudioElement);
    // The parts are hidden only if an unlocked attachment of that name was found. With an unknown
    // or locked name they are shown, as after a removal.
    for (const Ref<SceneObject>& part : place.objectToReplace)
        showLayered(part.get(), !(state && namedExists));
    if (weaponsManager) weaponsManager->currentWeaponSystemWithAttachment = weaponSystem;
    if (!attachmentName.empty() && chosenIndexValid) {
        attachmentInfo& chosen =
            place.attachmentPlaceInfoList[static_cast<size_t>(attachmentPlaceListIndex)];
        // Attachments later in the list can have hidden the object after it was shown, either by
        // sharing it or through their deactivation callbacks, so it is checked once more.
        if (chosen.currentlyActive && chosen.attachmentGameObject &&
            !chosen.attachmentGameObject->activeSelf())
            showLayered(chosen.attachmentGameObject.get(), true);
    }
    // Counted over all places, because removing an attachment here must not clear the flag while
    // another open place still has one active.
    bool anyActive = false;
    for (const attachmentPlace& p : attachmentInfoList)
        for (const attachmentInfo& a : p.attachmentPlaceInfoList)
            anyActive = anyActive || (p.attachmentPlaceEnabled && a.attachmentActive);
    attachmentsActiveInWeapon = anyActive;
}

// Unlocks the first still locked attachment with this name, wherever it is, and returns false if
// there is none. When two attachments share a name, the first call unlocks one and a second call
// the other.
bool weaponAttachmentSystem::pickupAttachment(const std::string& attachmentName) {
    for (size_t p = 0; p < attachmentInfoList.size(); ++p) {
        attachmentPlace& place = attachmentInfoList[p];
        for (size_t i = 0; i < place.attachmentPlaceInfoList.size(); ++i) {
            attachmentInfo& a = place.attachmentPlaceInfoList[i];
            if (a.attachmentEnabled || a.Name != attachmentName) continue;
            // Has to be set before setAttachmentState is called below, which passes over locked
            // attachments.
            a.attachmentEnabled = true;
            a.attachmentActive = true;
            if (a.attachmentSlotManager.slotButton) {
                setShown(&a.attachmentSlotManager.slotButton->sceneObject(), true);
                setShown(a.attachmentSlotManager.attachmentSelectedIcon.get(), true);
            }
            // The first attachment found for a closed place opens it and brings its icon into the
            // editor, with the no-attachment mark off.
            if (!place.attachmentPlaceEnabled) {
                place.attachmentPlaceEnabled = true;
                if (place.attachmentIconManager.iconRectTransform) {
                    setShown(&place.attachmentIconManager.iconRectTransform->sceneObject(), true);
                    setShown(place.attachmentIconManager.notAttachmentButton.attachmentSelectedIcon
                                 .get(),
                             false);
                }
            }
            // Without this option the attachment is only unlocked and its callbacks do not run
            // yet.
            if (setPickedAttachments)
                setAttachmentState(true, static_cast<int>(p), static_cast<int>(i), a.Name);
            return true;
        }
    }
    return false;
}

// Looks at attachmentActive, the choice, and not at currentlyActive. A carried-only attachment
// therefore still counts after setAttachmentsState(false, false) has switched off its effect.
bool weaponAttachmentSystem::isAttachmentAlreadyActiveOnWeapon(
    const std::string& attachmentName) const {
    for (const attachmentPlace& place : attachmentInfoList)
        for (const attachmentInfo& a : place.attachmentPlaceInfoList)
            if (a.Name == attachmentName && a.attachmentActive) return true;
    return false;
}

void weaponAttachmentSystem::enableAllAttachments() {
    // Names first: a pickup may change the lists' flags while they are walked.
    std::vector<std::string> names;
    for (const attachmentPlace& place : attachmentInfoList)
        for (const attachmentInfo& a : place.attachmentPlaceInfoList) names.push_back(a.Name);
    // With setPickedAttachments on, each pickup also chooses its attachment and replaces the one
    // before it in the same place. Of three locked attachments with different names, the third
    // ends up active and the index is 3. Names already unlocked have no effect, and a name listed
    // twice is tried twice, which reaches both.
    for (const std::string& name : names) pickupAttachment(name);
}

// Switches the carried-only attachments with the weapon; the others keep their state and are
// looked at only for the HUD. With changeCurrentState the choice and the object follow state as
// well, without it only the effect does.
void weaponAttachmentSystem::setAttachmentsState(bool state, bool changeCurrentState) {
    bool hudShown = false;
    for (attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        bool activated = false;
        for (attachmentInfo& a : place.attachmentPlaceInfoList) {
            if (!a.attachmentEnabled) continue;
            if (a.onlyEnabledWhileCarrying) {
                if (changeCurrentState) {
                    a.attachmentActive = state;
                    setShown(a.attachmentGameObject.get(), state);
                }
                if (weaponsManager)
                    weaponsManager->currentWeaponSystemWithAttachment = weaponSystem;
                // With changeCurrentState false, attachmentActive survives a call with false, so
                // the next call with true finds the same attachment and runs its callbacks again.
                if (a.attachmentActive) {
                    a.currentlyActive = state;
                    if (state) {
                        a.activateEvent.invoke();
                        if (a.useEventHandPosition) a.activateEventHandPosition.invoke();
                        // Passing the object's own state changes no visibility: it only sets the
                        // layer again if the object is shown. The null test comes first because
                        // activeSelf needs an object.
                        showLayered(a.attachmentGameObject.get(),
                                    a.attachmentGameObject && a.attachmentGameObject->activeSelf());
                        activated = true;
                    } else {
                        a.deactivateEvent.invoke();
                        if (a.useEventHandPosition) a.deactivateEventHandPosition.invoke();
                    }
                }
            }
            // An attachment-mounted weapon shows its HUD while its attachment is active.
            if (a.currentlyActive && a.attachmentUseHUD && a.attachmentGameObject) hudShown = true;
        }
        // The replaced parts are hidden only where a carried-only attachment was switched on in
        // this call and the visible state was meant to change.
        if (changeCurrentState && activated)
            for (const Ref<SceneObject>& part : place.objectToReplace) setShown(part.get(), false);
    }
    // This method can only close the panel; checkAttachmentsHUD is the one that also opens it.
    if (!hudShown && weaponsManager) weaponsManager->setAttachmentPanelState(false);
}

// Works out the panel's state afresh from all open places. One active attachment with a HUD is
// enough to show it, and with none it is hidden.
void weaponAttachmentSystem::checkAttachmentsHUD() {
    bool shown = false;
    for (const attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        for (const attachmentInfo& a : place.attachmentPlaceInfoList)
            shown = shown || (a.attachmentEnabled && a.currentlyActive && a.attachmentUseHUD);
    }
    if (weaponsManager) weaponsManager->setAttachmentPanelState(shown);
}

// Reaches each active attachment that listens for the press, not just the first, so two places can
// respond to the same input. Locked or inactive attachments are passed over.
void weaponAttachmentSystem::useEventOnPress() {
    for (attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        for (attachmentInfo& a : place.attachmentPlaceInfoList)
            if (a.attachmentEnabled && a.currentlyActive && a.useEventOnPress)
                a.eventOnPress.invoke();
    }
}

// Has its own flag, so an attachment can answer the start of a press without answering the press
// itself.
void weaponAttachmentSystem::useEventOnPressDown() {
    for (attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        for (attachmentInfo& a : place.attachmentPlaceInfoList)
            if (a.attachmentEnabled && a.currentlyActive && a.useEventOnPressDown)
                a.eventOnPressDown.invoke();
    }
}

// Filters in the same way at the moment of release. An attachment removed while the input is held
// no longer gets this call.
void weaponAttachmentSystem::useEventOnPressUp() {
    for (attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        for (attachmentInfo& a : place.attachmentPlaceInfoList)
            if (a.attachmentEnabled && a.currentlyActive && a.useEventOnPressUp)
                a.eventOnPressUp.invoke();
    }
}

// Locked places and attachments are recorded too, because initializeAttachmentValues matches by
// position; leaving one out would shift the entries after it onto the wrong attachments. Changing
// the order of the lists has the same effect on existing saves.
std::vector<persistanceWeaponAttachmentPlaceInfo>
weaponAttachmentSystem::getPersistanceAttachmentWeaponInfoList() const {
    std::vector<persistanceWeaponAttachmentPlaceInfo> list;
    for (const attachmentPlace& place : attachmentInfoList) {
        persistanceWeaponAttachmentPlaceInfo record;
        record.attachmentPlaceEnabled = place.attachmentPlaceEnabled;
        for (const attachmentInfo& a : place.attachmentPlaceInfoList) {
            persistanceAttachmentInfo entry;
            entry.attachmentEnabled = a.attachmentEnabled;
            // The selected index and currentlyActive are not stored; initializeAttachmentsState
            // derives them from this flag.
            entry.attachmentActive = a.attachmentActive;
            record.attachmentList.push_back(entry);
        }
        list.push_back(std::move(record));
    }
    return list;
}

// Writes only the flags, with no callbacks and no change to objects. It has to come before
// initializeAttachmentsState, which turns the flags into visible state and does so only once. A
// null list keeps the configured values.
void weaponAttachmentSystem::initializeAttachmentValues(
    const std::vector<persistanceWeaponAttachmentPlaceInfo>* weaponAttachmentList) {
    if (!weaponAttachmentList) return;
    // Matched by position: extra records are ignored, places beyond the save keep their values.
    for (size_t i = 0; i < attachmentInfoList.size() && i < weaponAttachmentList->size(); ++i) {
        attachmentPlace& place = attachmentInfoList[i];
        const persistanceWeaponAttachmentPlaceInfo& record = (*weaponAttachmentList)[i];
        place.attachmentPlaceEnabled = record.attachmentPlaceEnabled;
        for (size_t j = 0;
             j < place.attachmentPlaceInfoList.size() && j < record.attachmentList.size(); ++j) {
            place.attachmentPlaceInfoList[j].attachmentEnabled =
                record.attachmentList[j].attachmentEnabled;
            place.attachmentPlaceInfoList[j].attachmentActive =
                record.attachmentList[j].attachmentActive;
        }
    }
}

// Ties the attachments to a held weapon and takes over its manager, its firearm and the shared
// editor UI. Null clears only IKWeaponManager and leaves the other references as they are.
void weaponAttachmentSystem::assignWeaponToAttachment(IKWeaponSystem* newIKWeaponSystem) {
    IKWeaponManager = newIKWeaponSystem;
    if (!newIKWeaponSystem) return;
    weaponsManager = newIKWeaponSystem->weaponsManager;
    weaponSystem = newIKWeaponSystem->weaponSystemManager;
    const playerWeaponsManager* manager = weaponsManager.get();
    SceneObject* character = manager ? manager->getPlayerGameObject() : nullptr;
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    // The character's own registry comes first; the manager's object is tried when there is no
    // character or it carries none.
    if (!registry)
        registry =
            manager ? manager->sceneObject().getComponent<playerComponentsManager>() : nullptr;
    const weaponsAttachmentUIManager* ui =
        registry ? registry->getWeaponsAttachmentUIManager() : nullptr;
    // Without a UI manager the earlier UI references stay, while the weapon references above are
    // already replaced.
    if (!ui) return;
    attachmentInfoGameObject = ui->attachmentInfoGameObject;
    attachmentSlotGameObject = ui->attachmentSlotGameObject;
    weaponAttachmentsMenu = ui->weaponAttachmentsMenu;
    attachmentHoverInfoPanelGameObject = ui->attachmentHoverInfoPanelGameObject;
    attachmentHoverInfoText = ui->attachmentHoverInfoText;
    weaponsCamera = ui->weaponsCamera;
}

// Keeps the manager and the UI references. With the firearm gone, weaponDrawn returns false, so
// setAttachmentState no longer runs activation callbacks for carried-only attachments.
void weaponAttachmentSystem::removeWeaponFromAttachment() {
    IKWeaponManager = nullptr;
    weaponSystem = nullptr;
}

// Changes the flag alone: opening a place unlocks none of its attachments, and closing it runs no
// deactivation callbacks and hides no objects.
void weaponAttachmentSystem::enableOrDisableAllAttachmentPlaces(bool value) {
    for (attachmentPlace& place : attachmentInfoList) place.attachmentPlaceEnabled = value;
}

// Unlocks or locks the attachments of one place, again through the flag only. An index outside the
// list is ignored, and the place itself is not opened.
void weaponAttachmentSystem::enableOrDisableAllAttachment(bool value, int attachmentPlaceIndex) {
    if (attachmentPlaceIndex < 0 ||
        static_cast<size_t>(attachmentPlaceIndex) >= attachmentInfoList.size())
        return;
    for (attachmentInfo& a :
         attachmentInfoList[static_cast<size_t>(attachmentPlaceIndex)].attachmentPlaceInfoList)
        a.attachmentEnabled = value;
}
