/*
 * Builds the player's power wheel and power list, opens and closes them, and keeps slots and power
 * records in step. start() clones the two templates and runs the first fill; after that
 * selectPowersSlots() and editPowersSlots() toggle the screens and call updateSlotsInfo() to
 * refresh and lay out the ring. Slots point at records of the powers component, so assigning a
 * power writes to both sides: the slot takes the record's name and address, the record takes the
 * slot's number. The flags selectingPower and editingPowers tell which screen is open, and each
 * blocks the other screen's toggle.
 */
#include "src/powers/energyPowers/powersListManager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/input/touch/touchJoystick.h"
#include "src/powers/energyPowers/powerSlotElement.h"
#include "src/powers/timeControl/timeBullet.h"
#include "src/ui/pause/menuPause.h"

using Trelvik::Audio::AudioPlayer;

namespace {

// Both screens report opening and closing to the pause hub under this one name.
constexpr const char* kMenuName = "Powers List Manager";

void showObject(const Ref<SceneObject>& object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

void powersListManager::start() {
    soundEffectAudioElement.clip = soundEffect;
    if (mainAudioSource) soundEffectAudioElement.audioSource = mainAudioSource;
    // A manager that is off or belongs to an AI builds no interface. startDone then stays false,
    // which keeps update() idle even if the manager is enabled later.
    if (usedByAI || !powerListManagerEnabled) return;
    startDone = true;
    otherPowers* powers = powersManager.get();

    // One list element per power record, in list order; a disabled power's element is hidden.
    if (SceneObject* listTemplate = powersListElement.get(); listTemplate && powers) {
        for (otherPowers::Powers& power : powers->shootsettings.powersList) {
            SceneObject& element = engine::instantiate(*listTemplate, powersListContent.get());
            element.setName(power.Name);
            element.transform().setLocalScale(Vector3::one());
            powerSlotInfo info;
            // The references set on the cloned component are taken over first and the record's
            // data is laid on top. The result is stored twice, on the component and in
            // powersListElements, as separate copies: a later change to one does not show in the
            // other.
            if (auto* component = element.getComponent<powerSlotElement>())
                info = component->slotInfo;
            info.Name = power.Name;
            // The record's address is kept, so the records must stay where they are while elements
            // and slots point at them.
            info.powerInfo = &power;
            info.slot = &element;
            info.slotActive = true;
            setPowerIcon(info, power);
            if (auto* component = element.getComponent<powerSlotElement>())
                component->slotInfo = info;
            if (power.powerEnabled)
                ++numberOfEnabledPowers;
            else
                element.setActive(false);
            // pickUpIcon() keeps a pointer into this vector, so it must not grow while an icon is
            // being dragged.
            powersListElements.push_back(info);
        }
        listTemplate->setActive(false);
    }

    if (SceneObject* slotTemplate = powerListWheelElement.get()) {
        for (int i = 0; i < numberOfPowerSlots; ++i) {
            SceneObject& slot = engine::instantiate(*slotTemplate, powersSlotsWheel.get());
            slot.setName("Power Slot " + std::to_string(i + 1));
            slot.transform().setLocalPosition(slotTemplate->transform().localPosition());
            slot.transform().setLocalScale(Vector3::one());
            if (auto* element = slot.getComponent<powerSlotElement>()) {
                element->slotInfo.slot = &slot;
                // Unlike the list elements, a wheel slot is not copied: the pointer leads to the
                // component's own slotInfo, so the component must outlive its entry here.
                powerSlotInfoList.push_back(&element->slotInfo);
            }
        }
        slotTemplate->setActive(false);
    }

    if (engine::Scrollbar* bar = powerListScrollBar.get()) bar->setValue(1);
    if (powersSlotsWheel) mStart = powersSlotsWheel->localRotation();
    touchPlatform = touchJoystick::checkTouchPlatform();
    // First fill, with initializingPowerSlots still set: slots are dealt out to the records. The
    // flag is cleared only afterwards, so that later calls keep the existing assignments and just
    // refresh them.
    updateSlotsInfo(false);
    initializingPowerSlots = false;
}

// A missing hub or player controller does not prevent opening, but a missing powers component
// does. The toggles ask this only when opening, so a screen can still be closed after the
// conditions have changed.
bool powersListManager::canBeOpened() const {
    const menuPause* hub = pauseManager.get();
    if (hub && hub->isGamePaused()) return false;
    const playerController* motor = playerControllerManager.get();
    if (motor && (motor->isUsingDevice() || motor->isPlayerMenuActive() ||
                  motor->iscloseCombatAttackInProcess()))
        return false;
    if (!powerListManagerEnabled) return false;
    const otherPowers* powers = powersManager.get();
    return powers && powers->isPowersModeActive();
}

// The argument is ignored: each message toggles the wheel.
void powersListManager::inputOpenOrClosePowersWheel(bool) {
    if (!powerListManagerEnabled) return;
    if (pauseManager && pauseManager->openOrClosePlayerOpenMenuByNamePaused) return;
    selectPowersSlots();
}

void powersListManager::inputEditPowerSlots() {
    if (!powerListManagerEnabled) return;
    if (pauseManager && pauseManager->openOrClosePlayerOpenMenuByNamePaused) return;
    editPowersSlots();
}

void powersListManager::setSlowMotion(bool state) {
    if (timeBullet* slowMotion = timeBulletManager.get())
        slowMotion->setBulletTimeState(state, state ? timeScaleWhenMenuActive : 1);
}

// The flag is flipped before anything else happens, so the nested call that updateSlotsInfo() may
// make sees an open wheel and closes it.
void powersListManager::selectPowersSlots() {
    if ((!selectingPower && !canBeOpened()) || editingPowers) return;
    selectingPower = !selectingPower;
    const bool open = selectingPower;
    // Shrink the candidate at once, without a task: closestSlot is cleared at the end, and after
    // that nothing would know which slot to bring back to size.
    if (!open && changeCurrentSlotSize && closestSlot) changeSlotSize(*closestSlot, true, 0, false);
    if (menuPause* hub = pauseManager.get()) {
        hub->openOrClosePlayerMenu(open, powersSlotsMenu ? &powersSlotsMenu->transform() : nullptr,
                                   useBlurUIPanel);
        hub->setIngameMenuOpenedState(kMenuName, open, true);
        hub->enableOrDisablePlayerMenu(open, playerCanMoveStatePausedOnMenuOpened, false);
    }
    showObject(completePowersWheel, open);
    if (powersSlotsWheel) powersSlotsWheel->setLocalRotation(Quaternion::identity());
    if (slotArrow) slotArrow->setLocalRotation(Quaternion::identity());

    if (open) {
        updateSlotsInfo(false);
        if (!selectingPower) return;  // no slot holds a power: the fill closed the wheel again
        // On a touch platform the second touch is the one steering; with one touch only, the
        // press point of the touch that opened the wheel stays the start.
        if (touchPlatform && engine::Input::touchCount() > 1) {
            initialTouchPosition = engine::Input::getTouch(1).position;
        } else if (!touchPlatform) {
            const Vector3 mouse = engine::Input::mousePosition();
            initialTouchPosition = Vector2(mouse.x, mouse.y);
        }
        if (slowDownTimeWhenMenuActive) setSlowMotion(true);
    } else {
        isFirstPowerSelected = false;
        if (slowDownTimeWhenMenuActive) setSlowMotion(false);
        // Must run before the candidate is cleared below.
        if (selectPowerOnMenuClose && closestSlot) selectPower(*closestSlot);
    }
    closestSlot = previousClosestSlot = nullptr;
}

void powersListManager::editPowersSlots() {
    if ((!editingPowers && !canBeOpened()) || selectingPower || numberOfEnabledPowers <= 0) return;
    editingPowers = !editingPowers;
    const bool open = editingPowers;
    menuPause* hub = pauseManager.get();
    if (hub)
        hub->openOrClosePlayerMenu(open, powersSlotsMenu ? &powersSlotsMenu->transform() : nullptr,
                                   useBlurUIPanel);
    showObject(completePowersList, open);
    showObject(completePowersWheel, open);
    if (hub) hub->setIngameMenuOpenedState(kMenuName, open, true);
    if (slotArrow) showObject(Ref<SceneObject>(&slotArrow->sceneObject()), !open);
    if (currentPowerNameText) currentPowerNameText->text.clear();
    if (hub) hub->enableOrDisablePlayerMenu(open, playerCanMoveStatePausedOnMenuOpened, false);
    if (powersSlotsWheel) powersSlotsWheel->setLocalRotation(Quaternion::identity());
    if (open) updateSlotsInfo(true);
}

void powersListManager::closePowerListManagerMenus() {
    // A set flag turns its toggle toward closing, which does not ask canBeOpened().
    editingPowers = true;
    editPowersSlots();
    selectingPower = true;
    selectPowersSlots();
    // A toggle that refused leaves its flag set; both screens are closed here outright.
    if (editingPowers || selectingPower) {
        editingPowers = selectingPower = false;
        showObject(completePowersList, false);
        showObject(completePowersWheel, false);
    }
}

// Returns a copy, so callers compare by name, not by address; an empty Name means there is no
// current power.
otherPowers::Powers powersListManager::currentPowerOrEmpty() const {
    otherPowers* powers = powersManager.get();
    if (powers)
        if (const otherPowers::Powers* current = powers->getCurrentPower()) return *current;
    return {};
}

void powersListManager::setPowerIcon(powerSlotInfo& slot, const otherPowers::Powers& power) {
    // A record without a texture leaves the slot's old one in place; hiding the icon is done
    // separately through showObject().
    if (!power.texture) return;
    slot.powerTexture = power.texture;
    if (slot.powerIcon) slot.powerIcon->texture = power.texture.get();
}

void powersListManager::setNumberText(powerSlotInfo& slot, const std::string& text) {
    if (slot.powerNumberKeyText) slot.powerNumberKeyText->text = text;
}

// Works in three passes: take the data from the records, mark the current power, then set number,
// angle and visibility. The layout pass is reached only if at least one slot was filled.
void powersListManager::updateSlotsInfo(bool isEditingPowers) {
    otherPowers* powers = powersManager.get();
    const int slotCount = static_cast<int>(powerSlotInfoList.size());
    int n = numberOfPowerSlots;
    // By default each of numberOfPowerSlots gets a place, so 8 slots stand 45 degrees apart. With
    // the adjustment on, the ring shrinks to the enabled powers: 3 of them give n = 3 and 120
    // degrees.
    if (adjustSlotNumberToAmountOfPowers) {
        int enabled = 0;
        if (powers)
            for (const auto& p : powers->shootsettings.powersList)
                if (p.powerEnabled) ++enabled;
        numberOfCurrentPowers = std::min(enabled, numberOfPowerSlots);
        numberOfEnabledPowers = std::min(numberOfEnabledPowers, numberOfPowerSlots);
        if (isEditingPowers || numberOfEnabledPowers < numberOfCurrentPowers)
            numberOfCurrentPowers = numberOfEnabledPowers;
        n = numberOfCurrentPowers;
    }
    currentAngle = 0;
    anglePerSlot = n > 0 ? 360.0f / n : 0;

    const otherPowers::Powers current = currentPowerOrEmpty();
    int filled = 0;
    auto fill = [&](powerSlotInfo& slot, otherPowers::Powers& record) {
        slot.Name = record.Name;
        slot.powerInfo = &record;
        slot.slotWithPowerAssigned = true;
        setPowerIcon(slot, record);
        ++filled;
    };
    // The first fill gives out slots in record order and renumbers from 1. Enabled records with
    // keys 5 and 2 take slot indexes 0 and 1 and get keys 1 and 2; a record that is disabled, has
    // a negative key or finds no slot left ends with key -1 and no assignment.
    if (powers && initializingPowerSlots) {
        int next = 0;
        for (otherPowers::Powers& record : powers->shootsettings.powersList) {
            if (record.powerEnabled && record.numberKey >= 0 && next < slotCount) {
                powerSlotInfo& slot = *powerSlotInfoList[next];
                record.numberKey = ++next;
                fill(slot, record);
            } else {
                record.powerAssigned = false;
                record.numberKey = -1;
            }
        }
    } else if (powers) {
        // Later fills start from the slots. Slot i is looked up under key i + 1; if no record
        // answers, it keeps what it showed but does not count toward filled.
        for (int i = 0; i < slotCount; ++i) {
            powerSlotInfo& slot = *powerSlotInfoList[i];
            if (!slot.slotWithPowerAssigned) continue;
            const int index = powers->getPowerIndexByNumberKey(i + 1);
            if (index >= 0) fill(slot, powers->shootsettings.powersList[index]);
        }
    }
    for (powerSlotInfo* slot : powerSlotInfoList) {
        const bool isCurrent =
            slot->slotWithPowerAssigned && !current.Name.empty() && slot->Name == current.Name;
        showObject(slot->currentPowerSelectedIcon, isCurrent);
        if (isCurrent && currentPowerNameText) currentPowerNameText->text = current.Name;
    }
    if (filled == 0) {
        // Nothing to choose from: an open wheel closes again.
        if (selectingPower) selectPowersSlots();
        return;
    }

    int withPowerLaidOut = 0;
    for (int i = 0; i < slotCount; ++i) {
        powerSlotInfo& slot = *powerSlotInfoList[i];
        bool skip = false;
        // While editing, the first numberOfCurrentPowers slots are shown, empty ones too, so a
        // power can be dropped on them. When selecting, empty slots are left out and the ring
        // closes up.
        if (adjustSlotNumberToAmountOfPowers) {
            if (isEditingPowers)
                skip = i >= numberOfCurrentPowers;
            else
                skip = !slot.slotWithPowerAssigned || withPowerLaidOut >= numberOfCurrentPowers;
        }
        if (skip) {
            slot.slotActive = false;
            showObject(slot.slot, false);
            continue;
        }
        if (slot.slotWithPowerAssigned) ++withPowerLaidOut;
        // The key follows the slot's index, not its place in the ring. With slots 1 and 3 filled
        // and n = 2, they stand at 0 and 180 degrees and keep keys 1 and 3, as the lookup above
        // expects.
        slot.numberKey = i + 1;
        setNumberText(slot, slot.slotWithPowerAssigned ? std::to_string(slot.numberKey) : "");
        if (slot.slot)
            slot.slot->transform().setLocalRotation(Quaternion::euler(0, 0, currentAngle));
        currentAngle += anglePerSlot;
        // The badge and the icon stay upright whatever the slot's angle.
        if (slot.powerNumberKeyIcon) slot.powerNumberKeyIcon->setRotation(Quaternion::identity());
        if (slot.powerIcon) {
            slot.powerIcon->transform().setRotation(Quaternion::identity());
            showObject(Ref<SceneObject>(&slot.powerIcon->sceneObject()),
                       slot.slotWithPowerAssigned);
        }
        slot.slotActive = true;
        showObject(slot.slot, true);
    }
}

// Binds slot and record to each other. It also empties a slot: the caller passes a blank record
// and false, which clears the number text and hides the icon. A record displaced from the slot is
// not touched here; dropIcon() releases it.
void powersListManager::assignPowerToSlot(otherPowers::Powers& currentPowerToAssign,
                                          powerSlotInfo& powerSlotToUse,
                                          bool slotWithPowerAssigned) {
    if (showDebugPrint)
        Debug::log(currentPowerToAssign.Name + " " + std::to_string(powerSlotToUse.numberKey));
    powerSlotToUse.Name = currentPowerToAssign.Name;
    powerSlotToUse.powerInfo = &currentPowerToAssign;
    // Relies on the slot number set during layout in updateSlotsInfo(); before that it is 0.
    currentPowerToAssign.numberKey = powerSlotToUse.numberKey;
    setNumberText(powerSlotToUse,
                  slotWithPowerAssigned ? std::to_string(powerSlotToUse.numberKey) : "");
    setPowerIcon(powerSlotToUse, currentPowerToAssign);
    if (powerSlotToUse.powerIcon)
        showObject(Ref<SceneObject>(&powerSlotToUse.powerIcon->sceneObject()),
                   slotWithPowerAssigned);
    const otherPowers::Powers current = currentPowerOrEmpty();
    const bool isCurrent = !current.Name.empty() && currentPowerToAssign.Name == current.Name;
    showObject(powerSlotToUse.currentPowerSelectedIcon, isCurrent);
    if (isCurrent && currentPowerNameText) currentPowerNameText->text = current.Name;
    powerSlotToUse.slotActive = true;
    showObject(powerSlotToUse.slot, true);
    powerSlotToUse.slotWithPowerAssigned = slotWithPowerAssigned;
    currentPowerToAssign.powerAssigned = slotWithPowerAssigned;
}

void powersListManager::updateCurrentSelectedPowerSlotIcon(
    const otherPowers::Powers& currentPowerOnPowersManager) {
    const std::string name = currentPowerOnPowersManager.Name;
    bool found = false;
    for (powerSlotInfo* slot : powerSlotInfoList) {
        const bool match = slot->slotWithPowerAssigned && !name.empty() && slot->Name == name;
        showObject(slot->currentPowerSelectedIcon, match);
        found = found || match;
    }
    // A power that sits in no slot clears the text, though its name is still passed on to the
    // powers component.
    if (currentPowerNameText) currentPowerNameText->text = found ? name : "";
    if (otherPowers* powers = powersManager.get()) powers->setCurrentPowerByName(name);
    if (showDebugPrint) Debug::log("Set current power selected " + name);
}

void powersListManager::selectPower(powerSlotInfo& slotInfo) {
    otherPowers* powers = powersManager.get();
    if (!powers || !slotInfo.powerInfo) return;
    powers->setPower(*slotInfo.powerInfo);
    for (powerSlotInfo* slot : powerSlotInfoList)
        showObject(slot->currentPowerSelectedIcon,
                   slot->slotActive && slot->slotWithPowerAssigned && slot->Name == slotInfo.Name);
}

void powersListManager::changeSlotSize(powerSlotInfo& slotInfo, bool setRegularSize,
                                       float sizeMultiplier, bool smoothSizeChange) {
    // A size task still running would pull the scale toward its old target, so it is stopped
    // before the new size is applied.
    stopTask(slotInfo.sizeCoroutine);
    const Vector3 target = setRegularSize ? Vector3::one() : Vector3::one() * sizeMultiplier;
    if (!slotInfo.slotCenter) return;
    if (!smoothSizeChange) {
        slotInfo.slotCenter->setLocalScale(target);
        return;
    }
    slotInfo.sizeCoroutine = startTask(slotSizeTask(&slotInfo, target));
}

engine::Task powersListManager::slotSizeTask(powerSlotInfo* slotInfo, Vector3 target) {
    Ref<Transform> centre = slotInfo->slotCenter;
    // Ends within 0.00001 of the target (the limit is squared) or when the transform reference is
    // empty, tested anew each frame. The candidate's scale doubles as speed: with 1.2, growing
    // from 1 to 1.2 on three axes is a distance of about 0.35 and takes about 0.29 seconds.
    while (centre && (centre->localScale() - target).sqrMagnitude() > 1e-10f) {
        centre->setLocalScale(Vector3::moveTowards(
            centre->localScale(), target, Time::deltaTime() * changeCurrentSlotMultiplier));
        co_await engine::nextFrame();
    }
}

void powersListManager::playSound(Trelvik::Audio::AudioElement& sound) {
    if (sound.clip) AudioPlayer::PlayOneShot(&sound, &sceneObject(), 1);
}

void powersListManager::enableOrDisablePowerSlot(const std::string& powerName, bool state) {
    // Elements are found by the object name given in start(), and all with that name are switched.
    // The count moves by one for each, so it relies on the call being a real change of state.
    for (auto& element : powersListElements) {
        SceneObject* object = element.slot.get();
        if (!object || object->name() != powerName) continue;
        object->setActive(state);
        numberOfEnabledPowers += state ? 1 : -1;
    }
}

int powersListManager::getPowerByNumberKeyIndex(int numberKeyToSearch) const {
    const otherPowers* powers = powersManager.get();
    return powers ? powers->getPowerIndexByNumberKey(numberKeyToSearch) : -1;
}

bool powersListManager::checkDuplicatedSlot(const std::string& powerName) const {
    // Slots out of view count as well. An emptied slot has taken its blank record's name, so a
    // removed power can be added again.
    for (const powerSlotInfo* slot : powerSlotInfoList)
        if (slot->Name == powerName) return true;
    return false;
}

const engine::MessageTable* powersListManager::messageTable() const {
    // Extends the base class table. Senders use these strings, so renaming one cuts them off.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputOpenOrClosePowersWheel", &powersListManager::inputOpenOrClosePowersWheel)
            .add("inputEditPowerSlots", &powersListManager::inputEditPowerSlots)
            .add("setTouchingMenuPanelState", &powersListManager::setTouchingMenuPanelState)
            .add("closePowerListManagerMenus", &powersListManager::closePowerListManagerMenus);
    return &table;
}
