/*
 * Builds the ability slots and drives the opening, layout and closing of the menu that holds them,
 * as a wheel or as a grid. start copies a slot template per entry of the ability system's list and
 * collects pointers in abilitySlotInfoList, which the layout and selection methods walk, so it has
 * to run before them. An input request passes the checks in inputOpenOrCloseAbilityWheel and goes
 * on to selectAbilitySlots, which informs the ability system and the pause hub and calls
 * updateSlotsInfo for the layout. On closing, the slot left in closestSlot can become the current
 * ability through selectAbility.
 */
#include "src/powers/abilities/playerAbilitiesUISystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/input/touch/touchJoystick.h"
#include "src/powers/abilities/abilitySlotElement.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/timeControl/timeBullet.h"
#include "src/ui/pause/menuPause.h"

using Trelvik::Audio::AudioPlayer;

namespace {

// selectAbilitySlots reports the menu to the pause hub under this name for opening and for
// closing, so both calls have to use the same text.
constexpr const char* kMenuName = "Ability List Manager";

// Accepts null, so callers can pass an unassigned reference without testing it, and skips
// setActive when the object already has the wanted state.
void showObject(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

// Maps message names to methods on top of the entries taken from the base class table. The names
// are plain strings, so renaming a method leaves its message name as it was, and a sender's text
// has to match the string here.
const engine::MessageTable* playerAbilitiesUISystem::messageTable() const {
    using self = playerAbilitiesUISystem;
    // A function-local static is built once, on the first call, and shared by all instances, which
    // is why the returned pointer stays valid.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputOpenOrCloseAbilityWheel", &self::inputOpenOrCloseAbilityWheel)
            .add("inputStartToPressAbilityWheelPanel", &self::inputStartToPressAbilityWheelPanel)
            .add("inputStopToPressAbilityWheelPanel", &self::inputStopToPressAbilityWheelPanel)
            .add("selectAbilitySlots", &self::selectAbilitySlots)
            .add("selectAbilityByName", &self::selectAbilityByName)
            .add("setTouchingMenuPanelState", &self::setTouchingMenuPanelState)
            .add("setOpenMenuEnabled", &self::setOpenMenuEnabled)
            .add("setInputPausedState", &self::setInputPausedState)
            .add("setUsedByAIState", &self::setUsedByAIState)
            .add("setNumberOfAbilitySlotsValue", &self::setNumberOfAbilitySlotsValue)
            .add("updateNumberOfAbilitySlotsWithAbilitiesAmount",
                 &self::updateNumberOfAbilitySlotsWithAbilitiesAmount)
            .add("setPauseCheckUsingDeviceOnAbilityInputState",
                 &self::setPauseCheckUsingDeviceOnAbilityInputState)
            .add("togglePauseCheckUsingDeviceOnAbilityInputState",
                 &self::togglePauseCheckUsingDeviceOnAbilityInputState)
            .add("enableOrDisableExtraElementsOnAbilitiesUI",
                 &self::enableOrDisableExtraElementsOnAbilitiesUI)
            .add("inputUseDpadDirectionPressDown", &self::inputUseDpadDirectionPressDown)
            .add("inputUseDpadDirectionPressHold", &self::inputUseDpadDirectionPressHold)
            .add("inputUseDpadDirectionPressUp", &self::inputUseDpadDirectionPressUp)
            .add("inputTouchPressDown", &self::inputTouchPressDown)
            .add("inputTouchPressUp", &self::inputTouchPressUp)
            .add("activateAbilityCoolDown", &self::activateAbilityCoolDown)
            .add("activateAbilityLimit", &self::activateAbilityLimit)
            .add("resetCurrentAbilityPressedIndexByName",
                 &self::resetCurrentAbilityPressedIndexByName)
            .add("updateEnergySlider", &self::updateEnergySlider)
            .add("setUseDpadPanelState", &self::setUseDpadPanelState);
    return &table;
}

// The input methods use "return log(...)" to report and leave in one statement, which works
// because both they and log return void.
void playerAbilitiesUISystem::log(const std::string& line) const {
    if (showDebugPrint) engine::Debug::log(line);
}

// Leaves early, without slots and with startDone still false, when the ability system is missing
// or disabled, when the manager is switched off, or when an AI uses the character. Code that walks
// abilitySlotInfoList then finds it empty.
void playerAbilitiesUISystem::start() {
    // The sound is set up before the early returns, so playSound has its clip even when no slots
    // are built. Without a mainAudioSource the element keeps the source it already has.
    soundEffectAudioElement.clip = soundEffect;
    if (mainAudioSource) soundEffectAudioElement.audioSource = mainAudioSource;
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities || !abilities->isAbilitiesSystemEnabled()) {
        // Clearing the flag makes later requests fail in inputOpenOrCloseAbilityWheel and
        // canBeOpened, not just here.
        abilityListManagerEnabled = false;
        showObject(dpadPanel.get(), false);
        return;
    }
    if (!abilityListManagerEnabled) {
        showObject(dpadPanel.get(), false);
        return;
    }
    if (usedByAI) return;

    // The two modes differ in the panels shown, the parent and the template; the loop below serves
    // both.
    Transform* parent = nullptr;
    SceneObject* slotTemplate = nullptr;
    if (useWheelMenu) {
        showObject(slotsGridPanelGameObject.get(), false);
        showObject(slotsGridBackground.get(), false);
        showObject(slotArrow.get(), true);
        // The ring of slots and its background; the whole wheel shows only while it is open.
        if (Transform* ring = abilitySlotsWheel.get()) showObject(&ring->sceneObject(), true);
        showObject(wheelBackground.get(), true);
        parent = abilitySlotsWheel.get();
        slotTemplate = wheelAbilityListElement.get();
    } else {
        showObject(slotsGridPanelGameObject.get(), true);
        showObject(slotsGridBackground.get(), true);
        showObject(slotArrow.get(), false);
        showObject(wheelBackground.get(), false);
        parent = slotsGridTransformParent.get();
        slotTemplate = gridAbilityListElement.get();
    }

    if (slotTemplate) {
        // A slot is made even for a null entry, so slot i always belongs to list index i. Such a
        // slot gets no name or icon here, and updateSlotsInfo passes over it.
        for (size_t i = 0; i < abilities->abilityInfoList.size(); ++i) {
            const abilityInfo* ability = abilities->abilityInfoList[i].get();
            SceneObject& slot = engine::instantiate(*slotTemplate, parent);
            // Object names count from 1 while abilityIndex counts from 0: the first entry becomes
            // "Ability Slot 1" with index 0.
            slot.setName("Ability Slot " + std::to_string(i + 1));
            slot.transform().setLocalScale(Vector3::one());
            slot.transform().setLocalPosition(slotTemplate->transform().localPosition());
            // The record lives inside the component, so the component has to exist before its
            // slotInfo can be filled and pointed to.
            auto* element = slot.getComponent<abilitySlotElement>();
            if (!element) element = &slot.addComponent<abilitySlotElement>();
            abilitySlotInfo& info = element->slotInfo;
            info.slot = &slot;
            if (ability) {
                info.Name = ability->Name;
                info.abilityDescription = ability->abilityDescription;
                if (engine::RawImage* icon = info.abilityIcon.get()) {
                    icon->transform().setRotation(Quaternion::identity());
                    icon->texture = ability->abilityTexture.get();
                }
            }
            info.abilityIndex = static_cast<int>(i);
            // The list stores the address of the record in the component, not a copy. It stays
            // valid as long as the slot's component exists, so destroying a slot means removing
            // its pointer here too.
            abilitySlotInfoList.push_back(&info);
        }
        // The template is not a slot itself, so it is hidden once the copies have been made.
        slotTemplate->setActive(false);
    }
    if (abilitySlotsWheel) mStart = abilitySlotsWheel->localRotation();
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!useDpadPanel) showObject(dpadPanel.get(), false);
    startDone = true;
}

// Without a controller there is no close combat to wait for, so a missing reference counts as
// allowed.
bool playerAbilitiesUISystem::canUseInput() const {
    const playerController* motor = playerControllerManager.get();
    return !motor || !motor->iscloseCombatAttackInProcess();
}

// A missing ability system counts as not busy here; selectAbilitySlots tests for it again before
// using it.
bool playerAbilitiesUISystem::playerIsBusy() const {
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    return abilities && abilities->isActionActive();
}

bool playerAbilitiesUISystem::menuHubPaused() const {
    const menuPause* hub = pauseManager.get();
    return hub && hub->openOrClosePlayerOpenMenuByNamePaused;
}

// The checks apply to closing requests as well as opening ones, since both come through this
// method. A direct call to selectAbilitySlots passes them by and meets the conditions there
// instead.
void playerAbilitiesUISystem::inputOpenOrCloseAbilityWheel(bool openAbilityWheel) {
    if (!openMenuEnabled) return log("open Menu not Enabled, cancelling");
    if (!abilityListManagerEnabled) return log("ability list manager not Enabled, cancelling");
    if (inputPaused) return log("Wheel menu can't be opened due to input paused, cancelling");
    if (!canUseInput()) return log("Wheel menu can't be opened due to can't use input, cancelling");
    if (playerIsBusy()) return log("Wheel menu can't be opened due to player busy, cancelling");
    if (menuHubPaused()) return log("player open menu by name paused, cancelling");
    selectAbilitySlots(openAbilityWheel);
}

// Consulted by selectAbilitySlots while the menu is not yet open. A missing hub or controller
// skips its own checks, whereas a missing ability system refuses the opening.
bool playerAbilitiesUISystem::canBeOpened() {
    const menuPause* hub = pauseManager.get();
    const playerController* motor = playerControllerManager.get();
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if ((hub && hub->isGamePaused()) || (motor && motor->isGamePaused())) {
        log("game paused, cancelling opening menu");
        return false;
    }
    // pauseCheckUsingDeviceOnAbilityInput waives this one condition, letting the menu open while
    // the character uses a device.
    if (motor && motor->isUsingDevice() && !pauseCheckUsingDeviceOnAbilityInput) {
        log("using device, cancelling opening menu");
        return false;
    }
    if (!abilityListManagerEnabled) {
        log("ability list manager not enabled, cancelling opening menu");
        return false;
    }
    // This test also covers null, which is what allows abilities to be dereferenced further down
    // without another check.
    if (!abilities || !abilities->isAbilitiesModeActive()) {
        log("abilities mode not active, cancelling opening menu");
        return false;
    }
    if (motor && motor->isPlayerMenuActive()) {
        log("player menu active, cancelling opening menu");
        return false;
    }
    if (abilities->disableAbilitySystemOnFirstPerson && motor && motor->isPlayerOnFirstPerson()) {
        log("first person without abilities, cancelling opening menu");
        return false;
    }
    return true;
}

// Turning it off passes a scale of 1, not the menu's scale. Whether slowing is wanted at all is
// decided by the callers through slowDownTimeWhenMenuActive.
void playerAbilitiesUISystem::setSlowMotion(bool state) {
    if (timeBullet* slowMotion = timeBulletManager.get())
        slowMotion->setBulletTimeState(state, state ? timeScaleWhenMenuActive : 1);
}

// Opens or closes the menu. The order matters: the state flag changes before the layout runs,
// since the layout may close the menu again, and closestSlot is cleared at the very end, since
// closing still needs it to reset the size and select the ability.
void playerAbilitiesUISystem::selectAbilitySlots(bool state) {
    // The value -1 means no ability is being pressed; with any other index the request is dropped,
    // whether it opens or closes.
    if (currentAbilityPressedIndex != -1)
        return log(
            "Wheel menu can't be opened due current Ability Pressed Index != -1, cancelling");
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities) return;
    // When the menu is already open, canBeOpened is not evaluated, so a pause or a device taken
    // into use meanwhile does not block closing through that check. The availability of abilities
    // is required either way.
    if (!((selectingAbility || canBeOpened()) && abilities->checkIfAbilitiesAvailable())) return;
    if (abilities->isAbilityInputInUse()) {
        engine::Debug::log("ability input in use, cancelling ");
        return;
    }
    // Taken before the flag changes, so that a closing request on a menu that was not open does
    // not touch the time scale below.
    const bool wasOpen = selectingAbility;
    selectingAbility = state;
    abilities->setSelectingAbilityActiveState(state);
    // The highlighted slot returns to normal size at once instead of gradually, so it is not still
    // enlarged when the menu is next shown. The 0 is unused because the regular size is asked for.
    if (!state && changeCurrentSlotSize && closestSlot)
        changeSlotSize(*closestSlot, true, 0, false);
    if (menuPause* hub = pauseManager.get()) {
        hub->openOrClosePlayerMenu(
            state, abilitySlotsMenu ? &abilitySlotsMenu->transform() : nullptr, useBlurUIPanel);
        hub->setIngameMenuOpenedState(kMenuName, state, true);
        hub->enableOrDisablePlayerMenu(state, playerCanMoveStatePausedOnMenuOpened, false);
    }
    showObject(completeAbilityWheel.get(), state);
    // Any turn that pointing gave the wheel or the arrow is undone on opening and on closing, so
    // each opening starts from the same pose.
    if (abilitySlotsWheel) abilitySlotsWheel->setLocalRotation(Quaternion::identity());
    if (slotArrowRectTransform) slotArrowRectTransform->setLocalRotation(Quaternion::identity());

    if (state) {
        updateSlotsInfo();
        // No slot could be shown: the layout closed the wheel again, and the opening ends here
        // (no slowed time, no open callbacks).
        if (!selectingAbility) return;
        // The pointer's start: on a touch platform the touch steering the wheel (the second
        // when two fingers are down, else the only one); otherwise the mouse.
        if (touchPlatform) {
            const int touches = engine::Input::touchCount();
            if (touches > 0)
                initialTouchPosition = engine::Input::getTouch(touches > 1 ? 1 : 0).position;
        } else {
            // The mouse position is three-dimensional; x and y are kept to match the
            // two-dimensional touch position.
            const Vector3 mouse = engine::Input::mousePosition();
            initialTouchPosition = Vector2(mouse.x, mouse.y);
        }
        if (slowDownTimeWhenMenuActive) setSlowMotion(true);
        if (engine::RectTransform* wheel = completeAbilityWheelRectTransform.get())
            wheel->anchoredPosition = Vector2(0, 0);
    } else {
        isFirstAbilitySelected = false;
        // Time is given back whenever an open wheel closes.
        if (slowDownTimeWhenMenuActive && wasOpen) setSlowMotion(false);
        // Runs while closestSlot still holds the slot pointed at. If nothing was pointed at, the
        // current ability stays as it was.
        if (selectAbilityOnMenuClose && closestSlot) selectAbility(*closestSlot);
    }
    if (state)
        eventOnOpenAbilitiesWheel.invoke();
    else
        eventOnCloseAbilitiesWheel.invoke();
    // Cleared after the callbacks, so listeners can still read the chosen slot, and the next
    // opening begins with no slot pointed at.
    closestSlot = previousClosestSlot = nullptr;
}

// Lays out the slots in two passes: the first hides them all, the second shows those whose ability
// qualifies and spreads them around the circle. It can be called while the menu is closed; the
// check near the end closes the menu only if it is open.
void playerAbilitiesUISystem::updateSlotsInfo() {
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities) return;
    numberOfCurrentAbilities = showOnlyEnabledAbilitySlots
                                   ? abilities->getNumberOfAbilitiesAvailable()
                                   : abilities->getNumberOfAbilitiesCanBeShownOnWheelSelection();
    // Degrees between neighbouring slots: 8 abilities give 45, so the slots stand at 0, 45, 90 and
    // so on. With no abilities the angle is 0, which avoids a division by zero.
    anglePerSlot = numberOfCurrentAbilities > 0 ? 360.0f / numberOfCurrentAbilities : 0;
    currentAngle = 0;
    // All slots are reset before any is shown, so one whose ability has since been disabled or
    // taken off the wheel does not linger, and the slotActive test in the next pass starts from
    // false.
    for (abilitySlotInfo* slot : abilitySlotInfoList) {
        showObject(slot->slot.get(), false);
        slot->slotActive = false;
    }
    const int currentIndex = abilities->getCurrentAbilityIndex();
    int shown = 0;
    for (abilitySlotInfo* slot : abilitySlotInfoList) {
        const int index = slot->abilityIndex;
        // The index was stored when the slot was built, so it is checked against the present
        // length of the list before use.
        if (index < 0 || index >= static_cast<int>(abilities->abilityInfoList.size())) continue;
        const abilityInfo* ability = abilities->abilityInfoList[index].get();
        if (!ability || !ability->abilityEnabled || !ability->addAbilityToUIWheelActive ||
            index > numberOfAbilitySlots || slot->slotActive ||
            !ability->abilityVisibleOnWheelSelection || !ability->abilityCanBeShownOnWheelSelection)
            continue;
        // In a grid the slots are not turned; the angle matters for the wheel alone.
        if (useWheelMenu) {
            if (engine::RectTransform* rect = slot->slotRectTransform.get())
                rect->setLocalRotation(Quaternion::euler(0, 0, currentAngle));
            else if (slot->slot)
                slot->slot->transform().setLocalRotation(Quaternion::euler(0, 0, currentAngle));
            // Advanced just for slots that are shown, so a skipped ability leaves no gap in the
            // middle of the ring.
            currentAngle += anglePerSlot;
        }
        // This sets the world rotation, not the local one, and comes after the slot has been
        // turned, so the icon stays upright wherever its slot stands on the ring.
        if (engine::RawImage* icon = slot->abilityIcon.get())
            icon->transform().setRotation(Quaternion::identity());
        const bool isCurrent = index == currentIndex;
        showObject(slot->currentAbilitySelectedIcon.get(), isCurrent);
        if (isCurrent) updateAbilityText(ability->Name, ability->abilityDescription);
        slot->slotActive = true;
        showObject(slot->slot.get(), true);
        ++shown;
    }
    // With many slots, each centre is shrunk and pushed outwards to make room. This pass needs the
    // final value of shown, so it follows the loop above, and it also covers hidden slots.
    if (useWheelMenu && useSlotsChangeScale) {
        for (abilitySlotInfo* slot : abilitySlotInfoList) {
            engine::RectTransform* centre = slot->slotCenter.get();
            if (!centre) continue;
            if (shown < numberOfSlotsToChangeScale) {
                centre->setLocalScale(Vector3::one());
                centre->anchoredPosition = Vector2(0, 0);
            } else {
                // With slotScale 20, 10 shown slots give 1 - 10 / 20 = 0.5. With 16 the result is
                // 0.2, which the default minimum raises to 0.3. Dividing by a float keeps the
                // fraction; a slotScale of 0 leaves full size.
                float s = slotScale != 0 ? 1 - shown / slotScale : 1;
                if (s < minSlotScale) s = minSlotScale;
                centre->setLocalScale(Vector3::one() * s);
                const float push =
                    slotHeightOffset != 0 ? shown * wheelRadius / slotHeightOffset : wheelRadius;
                // With wheelRadius 880 and slotHeightOffset 16, 10 slots are pushed out by 10 *
                // 880 / 16 = 550. From 16 slots on the clamp holds them at 880.
                centre->anchoredPosition = Vector2(0, Mathf::clamp(push, 0.0f, wheelRadius));
            }
        }
    }
    // Calls back into selectAbilitySlots, which does not lay out again when closing, so the
    // recursion ends there. An opening in progress notices by testing selectingAbility afterwards.
    if (shown == 0 && selectingAbility) selectAbilitySlots(false);
    updateDpadIconsOnWheelMenu();
}

// Makes the slot's ability current by name, then moves the selection mark by comparing slot
// addresses, so exactly the given slot carries it even if two slots share a name.
void playerAbilitiesUISystem::selectAbility(abilitySlotInfo& slot) {
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities) return;
    abilities->setCurrentAbilityByName(slot.Name);
    for (abilitySlotInfo* other : abilitySlotInfoList)
        showObject(other->currentAbilitySelectedIcon.get(), other == &slot);
    if (useDpadPanel && useCurrentAbilityIcon) {
        setDpadIconInfo(currentAbilityIcon, getAbilityIndexByName(slot.Name));
        updateCurrentAbilityInputText();
        checkEventsOnAbilitiesAssignedOnDpad(true);
    }
}

// The first slot with this name wins; an unknown name changes nothing.
void playerAbilitiesUISystem::selectAbilityByName(const std::string& abilityName) {
    for (abilitySlotInfo* slot : abilitySlotInfoList)
        if (slot->Name == abilityName) return selectAbility(*slot);
}

void playerAbilitiesUISystem::changeSlotSize(abilitySlotInfo& slotInfo, bool setRegularSize,
                                             float sizeMultiplier, bool smoothSizeChange) {
    // A size change still running is stopped first; otherwise two tasks would pull the same
    // transform towards different sizes.
    stopTask(slotInfo.sizeCoroutine);
    // The multiplier is ignored for the regular size. A multiplier of 1.2 gives a target of 1.2 on
    // all three axes.
    const Vector3 target = setRegularSize ? Vector3::one() : Vector3::one() * sizeMultiplier;
    if (!slotInfo.innerSlot) return;
    if (!smoothSizeChange) {
        slotInfo.innerSlot->setLocalScale(target);
        return;
    }
    slotInfo.sizeCoroutine = startTask(slotSizeTask(&slotInfo, target));
}

engine::Task playerAbilitiesUISystem::slotSizeTask(abilitySlotInfo* slotInfo, Vector3 target) {
    // The reference is copied up front, so later frames do not read slotInfo again.
    Ref<Transform> inner = slotInfo->innerSlot;
    // Compares squared length, so 1e-10 means a distance of 0.00001. moveTowards does not
    // overshoot, so the last step lands on the target and ends the loop.
    while (inner && (inner->localScale() - target).sqrMagnitude() > 1e-10f) {
        inner->setLocalScale(Vector3::moveTowards(inner->localScale(), target,
                                                  Time::deltaTime() * changeCurrentSlotMultiplier));
        co_await engine::nextFrame();
    }
}

void playerAbilitiesUISystem::updateAbilityText(const std::string& abilityName,
                                                const std::string& abilityDescription) {
    // An empty name keeps the text shown before, while the description is written even when empty.
    if (!abilityName.empty())
        if (engine::Text* text = currentAbilityNameText.get()) text->text = abilityName;
    if (engine::Text* text = abilityDescriptionText.get()) text->text = abilityDescription;
}

void playerAbilitiesUISystem::playSound(Trelvik::Audio::AudioElement& sound) {
    if (sound.clip) AudioPlayer::PlayOneShot(&sound, &sceneObject(), 1);
}

// The wheel toggles its arrow and the grid its background; the ability's name follows the state in
// both modes.
void playerAbilitiesUISystem::enableOrDisableExtraElementsOnAbilitiesUI(bool state) {
    if (useWheelMenu)
        showObject(slotArrow.get(), state);
    else
        showObject(slotsGridBackground.get(), state);
    if (engine::Text* text = currentAbilityNameText.get()) showObject(&text->sceneObject(), state);
}

// The state is kept here and passed on to the pause hub, so the two agree as long as changes go
// through this method.
void playerAbilitiesUISystem::setTouchingMenuPanelState(bool state) {
    fingerPressingTouchPanel = state;
    if (menuPause* hub = pauseManager.get()) hub->setIgnoreDisableTouchZoneListState(state);
}

// Changes the number alone, without a new layout; without an ability system the old number stays.
void playerAbilitiesUISystem::updateNumberOfAbilitySlotsWithAbilitiesAmount() {
    if (const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get())
        numberOfAbilitySlots = abilities->getNumberOfAbilitiesAvailable();
}

int playerAbilitiesUISystem::getAbilityIndexByName(const std::string& abilityName) const {
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities) return -1;
    // Null entries are skipped but still counted, so the result is a valid position in
    // abilityInfoList. With duplicate names the first one is returned.
    for (size_t i = 0; i < abilities->abilityInfoList.size(); ++i) {
        const abilityInfo* ability = abilities->abilityInfoList[i].get();
        if (ability && ability->Name == abilityName) return static_cast<int>(i);
    }
    return -1;
}

std::string playerAbilitiesUISystem::formatLimitTime(float seconds) {
    // snprintf cuts the text off at 31 characters plus the terminator, so a huge value is
    // shortened rather than written past the end.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", seconds);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "0.4" becomes ".4" and "-0.5" becomes "-.5", while "10.0" stays whole. Rounding comes first,
    // so 0.96 prints as "1.0" and keeps its digit.
    std::string text = buffer;
    // "##.0": no leading zero before the point.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}
