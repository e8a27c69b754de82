/*
 * Runs the weapon wheel: it opens over the game, fills its slots from the weapons carried, follows
 * the pointer to the nearest slot and hands the choice to the weapons manager. start builds a
 * fixed set of slots that each opening refills. While the wheel is open, update feeds pointer
 * positions to steerWheel, which tracks the closest slot, and selectWeapon applies it at once or
 * when the wheel closes. selectingWeapon marks the wheel as open, and the closest-slot pointers
 * are cleared at the end of each switch. In dual weapon use, each hand keeps its own closest slot.
 */
#include "src/combat/weaponHUD/weaponListManager.h"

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
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponHUD/weaponSlotElement.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/input/touch/touchJoystick.h"
#include "src/powers/timeControl/timeBullet.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/widgets/slotWheel.h"

using Trelvik::Audio::AudioPlayer;

namespace {

// The pause hub gets this same name on opening and on closing.
constexpr const char* kMenuName = "Weapon List Manager";

// Null objects are skipped, and setActive is called only on a real change.
void showObject(const Ref<SceneObject>& object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

// The slots are cloned once from the template and reused. numberOfWeaponSlots is therefore the
// upper limit on weapons the wheel can show.
void weaponListManager::start() {
    if (usedByAI || !weaponListManagerEnabled) return;
    startDone = true;
    soundEffectAudioElement.clip = soundEffect;
    if (mainAudioSource) soundEffectAudioElement.audioSource = mainAudioSource;
    if (SceneObject* slotTemplate = weaponsListElement.get()) {
        for (int i = 0; i < numberOfWeaponSlots; ++i) {
            SceneObject& slot = engine::instantiate(*slotTemplate, weaponsSlotsWheel.get());
            slot.setName("Weapon Slot " + std::to_string(i + 1));
            slot.transform().setLocalScale(Vector3::one());
            slot.transform().setLocalPosition(slotTemplate->transform().localPosition());
            slotObjects.push_back(&slot);
            // The list points into the slot's own component, so the slot objects must outlive it.
            // A clone without that component gets no entry and is never filled.
            if (auto* element = slot.getComponent<weaponSlotElement>()) {
                element->slotInfo.slot = &slot;
                weaponSlotInfoList.push_back(&element->slotInfo);
            }
        }
        slotTemplate->setActive(false);
    }
    weaponSlotInfoListCount = static_cast<int>(weaponSlotInfoList.size());
    // The resting rotation is kept as the base from which steerWheel tilts the wheel.
    if (weaponsSlotsWheel) mStart = weaponsSlotsWheel->localRotation();
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// A missing pause hub or player controller does not block opening, but a missing weapons manager
// does.
bool weaponListManager::canBeOpened() const {
    const menuPause* hub = pauseManager.get();
    if (hub && hub->isGamePaused()) return false;
    const playerController* motor = playerControllerManager.get();
    // Nor is the character dead: the wheel would open over the death screen.
    if (motor && (motor->isDead || motor->isUsingDevice() || motor->isPlayerMenuActive() ||
                  motor->iscloseCombatAttackInProcess()))
        return false;
    if (!weaponListManagerEnabled) return false;
    const playerWeaponsManager* weapons = weaponsManager.get();
    return weapons && weapons->weaponsModeActive;
}

void weaponListManager::setSlowMotion(bool state) {
    if (timeBullet* slowMotion = timeBulletManager.get())
        slowMotion->setBulletTimeState(state, state ? timeScaleWhenMenuActive : 1);
    else
        Time::setTimeScale(state ? timeScaleWhenMenuActive : 1);
}

void weaponListManager::selectWeaponsSlots(bool state) {
    // An open wheel can be closed even when it could no longer be opened, for instance because the
    // character died meanwhile.
    if (!canBeOpened() && !selectingWeapon) return;
    playerWeaponsManager* weapons = weaponsManager.get();
    if (!weapons || !weapons->checkIfWeaponsAvailable()) return;

    // This is set before the slots are filled, because updateSlotsInfo may call back here to close
    // the wheel, and that nested call gets past the first check through this flag.
    selectingWeapon = state;
    // The enlarged slot returns to normal size at once, while closestSlot still points to it; the
    // pointer is cleared below.
    if (!state && changeCurrentSlotSize && closestSlot)
        changeSlotSize(*closestSlot, true, 0, false);
    if (menuPause* hub = pauseManager.get()) {
        hub->openOrClosePlayerMenu(state, weaponSlotsMenu ? &weaponSlotsMenu->transform() : nullptr,
                                   useBlurUIPanel);
        hub->setIngameMenuOpenedState(kMenuName, state, true);
        hub->enableOrDisablePlayerMenu(state, playerCanMoveStatePausedOnMenuOpened, false);
    }
    showObject(completeWeaponsWheel, state);
    if (weaponsSlotsWheel) weaponsSlotsWheel->setLocalRotation(Quaternion::identity());
    if (slotArrow) slotArrow->setLocalRotation(Quaternion::identity());

    if (state) {
        updateSlotsInfo();
        if (!selectingWeapon) return;  // the fill placed no weapon and closed the wheel
        // A touch platform reads the press point of the finger that went down on the button;
        // that finger's tracked press point is the one to use when no second touch exists.
        if (touchPlatform && engine::Input::touchCount() > 1)
            initialTouchPosition = engine::Input::getTouch(1).position;
        else if (!touchPlatform) {
            const Vector3 mouse = engine::Input::mousePosition();
            initialTouchPosition = Vector2(mouse.x, mouse.y);
        }
        if (slowDownTimeWhenMenuActive) setSlowMotion(true);
        // The dual mode carries over from an earlier opening, and picking starts again with the
        // right hand.
        if (usingDualWepaon) {
            if (dualHandIcon && !dualHandIcon->sceneObject().activeSelf())
                dualHandIcon->sceneObject().setActive(true);
            setRightOrLeftWeapon(true);
        } else {
            if (dualHandIcon) dualHandIcon->sceneObject().setActive(false);
            if (auto* wheel = dynamic_cast<engine::RectTransform*>(weaponsSlotsWheel.get()))
                wheel->anchoredPosition = Vector2(0, 0);
        }
    } else {
        // The next opening may then apply its first slot even if that weapon is already the
        // current one.
        isFirstWeaponSelected = false;
        if (slowDownTimeWhenMenuActive) setSlowMotion(false);
        // When the right hand is being picked, only a slot chosen for that hand counts. The
        // selection must come before the pointers are cleared, since selectWeapon reads both
        // hands' slots.
        weaponSlotInfo* chosen = selectingRightWeapon ? closestRightSlot : closestSlot;
        if ((selectWeaponOnMenuClose || (usingDualWepaon && selectingRightWeapon)) && chosen)
            selectWeapon(*chosen);
    }
    closestSlot = previousClosestSlot = closestRightSlot = closestLeftSlot = nullptr;
}

// All slots are emptied and hidden first, then filled in the order of the weapons list, so slots
// left over from a larger set of weapons stay hidden.
void weaponListManager::updateSlotsInfo() {
    playerWeaponsManager* weapons = weaponsManager.get();
    if (!weapons) return;
    numberOfCurrentWeapons = weapons->getNumberOfWeaponsAvailable();
    // Four weapons stand 90 degrees apart, at 0, 90, 180 and 270; with no weapons the division is
    // skipped.
    anglePerSlot = numberOfCurrentWeapons > 0 ? 360.0f / numberOfCurrentWeapons : 0;
    currentAngle = 0;
    for (weaponSlotInfo* slot : weaponSlotInfoList) {
        slot->slotActive = false;
        slot->Name.clear();
        slot->weaponSystem = nullptr;
        showObject(slot->slot, false);
    }
    size_t next = 0;
    for (const Ref<IKWeaponSystem>& w : weapons->weaponsList) {
        // Weapons beyond the number of slots are left off the wheel.
        if (next >= weaponSlotInfoList.size()) break;
        // A skipped weapon uses up neither a slot nor an angle, so the shown ones follow each
        // other without a gap.
        if (!w || !w->weaponEnabled || !w->weaponSystemManager) continue;
        weaponSlotInfo& slot = *weaponSlotInfoList[next++];
        playerWeaponSystem* firearm = w->weaponSystemManager.get();
        if (slot.slot)
            slot.slot->transform().setLocalRotation(Quaternion::euler(0, 0, currentAngle));
        currentAngle += anglePerSlot;
        slot.Name = w->getWeaponName();
        slot.weaponSystem = firearm;
        slot.slotActive = true;
        if (slot.weaponAmmoText) slot.weaponAmmoText->text = firearm->getCurrentAmmoText();
        // The icons stay upright whatever the slot's angle.
        if (slot.ammoAmountIcon)
            slot.ammoAmountIcon->transform().setRotation(Quaternion::identity());
        if (slot.weaponIcon) {
            slot.weaponIcon->transform().setRotation(Quaternion::identity());
            if (Texture* icon = firearm->weaponSettings.weaponIcon.get()) {
                slot.weaponTexture = icon;
                slot.weaponIcon->texture = icon;
            }
        }
        const bool current = weapons->currentWeaponSystem.get() == firearm;
        showObject(slot.currentWeaponSelectedIcon, current);
        if (current && currentWeaponNameText) currentWeaponNameText->text = slot.Name;
        showObject(slot.slot, true);
    }
    // An empty wheel closes itself, and selectWeaponsSlots checks selectingWeapon after the fill
    // to notice it.
    if (next == 0) selectWeaponsSlots(false);
}

// Each frame this turns pointer input into three things: a long press on the touch panel opens the
// wheel, movement steers it, and a release closes it.
void weaponListManager::update() {
    if (!startDone || usedByAI || !weaponListManagerEnabled) return;
    playerWeaponsManager* weapons = weaponsManager.get();
    if (!weapons || !weapons->weaponsModeActive) return;
    const bool usingTouch = touchPlatform || fingerPressingTouchPanel;
    // With the wheel closed there is work only for touch input, where a press may still grow into
    // an opening.
    if (!selectingWeapon && !usingTouch) return;
    if (pauseManager && pauseManager->isGamePaused()) return;

    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    // The weapon wheel reads the mouse while its button is held or released, not on a press
    // alone.
    const std::vector<engine::Touch> touches =
        slotWheel::pointers(touchPlatform, selectingWeapon, false);

    for (const engine::Touch& touch : touches) {
        currentTouchPosition = touch.position;
        // The start point and time are taken once per press; pressTracked keeps later frames from
        // moving them.
        if (fingerPressingTouchPanel && !pressTracked) {
            pressTracked = true;
            touching = true;
            initialTouchPosition = touch.position;
            lastTimeTouching = Time::time();
        }
        // The press has to outlast the delay: with a timeToShowWeaponSlotsWheel of 0.5, a press
        // begun at 10.0 opens the wheel on the first frame after 10.5.
        if (pressTracked && !selectingWeapon &&
            (touch.phase == engine::TouchPhase::Stationary ||
             touch.phase == engine::TouchPhase::Moved) &&
            Time::time() > lastTimeTouching + timeToShowWeaponSlotsWheel) {
            // Opening may overwrite initialTouchPosition, so the real press point is put back for
            // the distance test in steerWheel.
            const Vector2 pressPoint = initialTouchPosition;
            selectWeaponsSlots(true);
            initialTouchPosition = pressPoint;
        }
        if (touch.phase == engine::TouchPhase::Ended ||
            touch.phase == engine::TouchPhase::Canceled) {
            // A release closes only a wheel that goes with a tracked press. The return that
            // follows keeps the release position from steering once more.
            if (pressTracked && selectingWeapon) selectWeaponsSlots(false);
            pressTracked = false;
            touching = false;
            fingerPressingTouchPanel = false;
            return;
        }
        if (selectingWeapon) steerWheel(touch.position);
    }
}

// Angle and distance have different origins: the arrow's angle is taken from the screen centre
// shifted by the arrow's position, the distance from the point where the press began.
void weaponListManager::steerWheel(Vector2 position) {
    const Vector2 arrowPosition = slotArrow ? slotArrow->anchoredPosition : Vector2(0, 0);
    currentArrowAngle = std::atan2(position.y - arrowPosition.y - screenHeight / 2,
                                   position.x - arrowPosition.x - screenWidth / 2);
    // A pointer straight above the centre gives 90 - 90 = 0 degrees, and one straight to the right
    // gives -90.
    const float arrowDegrees = currentArrowAngle * Mathf::rad2Deg - 90;
    if (slotArrow) slotArrow->setLocalRotation(Quaternion::euler(0, 0, arrowDegrees));

    currentDistance = (position - initialTouchPosition).magnitude();
    // Inside this radius nothing new is picked, but closestSlot keeps its last value, so coming
    // back to the middle does not undo a choice already made.
    if (currentDistance <= distanceFromCenterToSelectWeapon) {
        if (slotArrow) slotArrow->sceneObject().setActive(false);
        return;
    }
    if (slotArrow && !slotArrow->sceneObject().activeSelf())
        slotArrow->sceneObject().setActive(true);

    // The wheel tilts toward the finger.
    const Quaternion tilted = slotWheel::tiltToward(position, screenWidth, screenHeight,
                                                    rotationHUDSpeed, mRot, mStart, range);
    if (weaponsSlotsWheel) weaponsSlotsWheel->setLocalRotation(tilted);

    // The slot whose icon is nearest the arrow's tip.
    const Vector3 tip =
        slotArrowIcon ? slotWheel::laidOutPosition(*slotArrowIcon) : Vector3::zero();
    closestSlot = slotWheel::nearestSlot(weaponSlotInfoList, &weaponSlotInfo::weaponIcon, tip);
    if (!closestSlot) return;
    // The size change, name and sound happen only when the nearest slot changes, not on every
    // frame spent over it.
    if (closestSlot != previousClosestSlot) {
        if (changeCurrentSlotSize && previousClosestSlot)
            changeSlotSize(*previousClosestSlot, true, 0, true);
        previousClosestSlot = closestSlot;
        // Only the hand being picked is updated, so the other hand's choice survives a switch
        // between hands.
        if (usingDualWepaon)
            (selectingRightWeapon ? closestRightSlot : closestLeftSlot) = closestSlot;
        if (changeCurrentSlotSize)
            changeSlotSize(*closestSlot, false, changeCurrentSlotMultiplier, true);
        if (currentWeaponNameText && !closestSlot->Name.empty())
            currentWeaponNameText->text = closestSlot->Name;
        if (useSoundOnSlot) playSound(soundEffectAudioElement);
    }
    const playerWeaponsManager* weapons = weaponsManager.get();
    const bool otherWeapon = !weapons || weapons->currentWeaponSystem != closestSlot->weaponSystem;
    // A slot whose weapon is already current is not selected again, except for the first pick of
    // an opening and in dual use, where the pair may still differ.
    if (otherWeapon || !isFirstWeaponSelected || usingDualWepaon) {
        isFirstWeaponSelected = true;
        // With selectWeaponOnMenuClose, or while the right hand of a pair is picked, the choice
        // waits for the wheel to close. Otherwise it takes effect while steering.
        if (!selectWeaponOnMenuClose && !(usingDualWepaon && selectingRightWeapon))
            selectWeapon(*closestSlot);
    }
}

// In dual use this tries to equip a pair; outside it, or when both names turn out equal, it
// selects the slot's single weapon.
void weaponListManager::selectWeapon(weaponSlotInfo& slotInfo) {
    playerWeaponsManager* weapons = weaponsManager.get();
    if (!weapons) return;
    if (usingDualWepaon && weapons->checkIfWeaponsAvailable()) {
        std::string rightName = closestRightSlot ? closestRightSlot->Name : "";
        std::string leftName = closestLeftSlot ? closestLeftSlot->Name : "";
        // If only one hand was picked, the current weapon fills the other: right "A", nothing on
        // the left and "B" in use gives A on the right and B on the left.
        if (rightName.empty() != leftName.empty())
            (rightName.empty() ? rightName : leftName) = weapons->currentWeaponName;
        // Equal names, including two empty ones, make no pair, and control falls through to the
        // single selection below.
        if (rightName == leftName) {
            if (showDebugPrint)
                Debug::log(
                    "the player is trying to use the same weapon on both slots or hasn't selected "
                    "two weapons in the weapons wheel menu");
        } else {
            bool rightCleared = false;
            if (playerWeaponSystem* right = weapons->getWeaponSystemByName(rightName);
                right && right->weaponSettings.numberKey >= 0) {
                // Each weapon is taken out of any earlier pairing before the new pair is formed. A
                // weapon that is not found or has a negative numberKey stops the change before
                // changeDualWeapons.
                weapons->removeWeaponConfiguredAsDualWeaponState(right->weaponSettings.numberKey);
                rightCleared = true;
            }
            playerWeaponSystem* left = weapons->getWeaponSystemByName(leftName);
            if (!left || left->weaponSettings.numberKey < 0) return;
            weapons->removeWeaponConfiguredAsDualWeaponState(left->weaponSettings.numberKey);
            if (!rightCleared) return;
            weapons->changeDualWeapons(rightName, leftName);
            weapons->updateWeaponSlotInfo();
            // The marker stands for a single current weapon, so no slot carries it after a pair is
            // set.
            for (weaponSlotInfo* slot : weaponSlotInfoList)
                showObject(slot->currentWeaponSelectedIcon, false);
            return;
        }
    }
    weapons->selectWeaponByName(slotInfo.Name, drawSelectedWeapon);
    // The weapon pointer decides which slot is marked, and slotActive keeps emptied slots out of
    // the comparison.
    for (weaponSlotInfo* slot : weaponSlotInfoList)
        showObject(slot->currentWeaponSelectedIcon,
                   slot->slotActive && slot->weaponSystem == slotInfo.weaponSystem);
}

// This works only while the wheel is open and more than one weapon is available, so
// selectWeaponsSlots calls it after setting selectingWeapon.
void weaponListManager::setRightOrLeftWeapon(bool state) {
    playerWeaponsManager* weapons = weaponsManager.get();
    if (!weapons || !weapons->activateDualWeaponsEnabled || !selectingWeapon) return;
    if (!weapons->storePickedWeaponsOnInventory) {
        Debug::log(
            "WARNING: the weapons need to be managed with the inventory system to use the dual "
            "weapon system, make sure to active the option Store Picked Weapons On Inventory in "
            "bothplayer weapons manager and inventory manager components in the player controller "
            "gameObject");
        return;
    }
    if (weapons->getNumberOfWeaponsAvailable() <= 1) return;
    usingDualWepaon = true;
    if (dualHandIcon) dualHandIcon->sceneObject().setActive(true);
    selectingRightWeapon = state;
    const engine::RectTransform* place =
        state ? rightHandWheelPosition.get() : leftHandWheelPosition.get();
    // Only a RectTransform has an anchored position, so a wheel with a plain transform stays where
    // it is.
    if (auto* wheel = dynamic_cast<engine::RectTransform*>(weaponsSlotsWheel.get()); wheel && place)
        wheel->anchoredPosition = place->anchoredPosition;
    // Half a turn about the vertical axis mirrors the one hand icon for the left hand.
    if (dualHandIcon) dualHandIcon->setLocalRotation(Quaternion::euler(0, state ? 0 : 180, 0));
}

void weaponListManager::setTouchingMenuPanelState(bool state) {
    fingerPressingTouchPanel = state;
    // Held, the panel keeps the touch zones the hub would otherwise put away.
    if (menuPause* hub = pauseManager.get()) hub->setIgnoreDisableTouchZoneListState(state);
}

void weaponListManager::changeSlotSize(weaponSlotInfo& slotInfo, bool setRegularSize,
                                       float sizeMultiplier, bool smoothSizeChange) {
    // A resize still running for this slot is stopped first; otherwise two tasks would pull its
    // scale toward different targets.
    stopTask(slotInfo.sizeCoroutine);
    const Vector3 target =
        setRegularSize ? Vector3::one() : Vector3(sizeMultiplier, sizeMultiplier, sizeMultiplier);
    if (!slotInfo.slotCenter) return;
    if (!smoothSizeChange) {
        slotInfo.slotCenter->setLocalScale(target);
        return;
    }
    slotInfo.sizeCoroutine = startTask(slotSizeTask(&slotInfo, target));
}

// The slot moves to its target at a constant rate, and changeCurrentSlotMultiplier serves as the
// rate as well as the enlarged size. From scale 1 to 1.5 the vector distance is about 0.87, which
// at 1.5 per second takes about 0.58 s.
engine::Task weaponListManager::slotSizeTask(weaponSlotInfo* slotInfo, Vector3 target) {
    Ref<Transform> centre = slotInfo->slotCenter;
    // The reference is tested again each frame, so the task ends if the slot's centre goes away.
    // The small tolerance avoids an exact float comparison.
    while (centre && Vector3::distance(centre->localScale(), target) > 1e-5f) {
        centre->setLocalScale(Vector3::moveTowards(
            centre->localScale(), target, Time::deltaTime() * changeCurrentSlotMultiplier));
        co_await engine::nextFrame();
    }
}

void weaponListManager::playSound(Trelvik::Audio::AudioElement& sound) {
    if (sound.clip) AudioPlayer::PlayOneShot(&sound, &sceneObject(), 1);
}

// The table is built on the first call and shared by all instances. It starts from the base
// class's table, so messages handled there still work, and senders must use exactly these strings.
const engine::MessageTable* weaponListManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputOpenOrCloseWeaponsWheel", &weaponListManager::inputOpenOrCloseWeaponsWheel)
            .add("inputOpenWeaponsWheel", &weaponListManager::inputOpenWeaponsWheel)
            .add("inputCloseWeaponsWheel", &weaponListManager::inputCloseWeaponsWheel)
            .add("setTouchingMenuPanelState", &weaponListManager::setTouchingMenuPanelState)
            .add("setRightOrLeftWeapon", &weaponListManager::setRightOrLeftWeapon);
    return &table;
}
