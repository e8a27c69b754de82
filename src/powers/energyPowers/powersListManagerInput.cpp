// The power wheel's pointer handling: steering the open wheel, the touch panel's hold and
// double tap, and the slot editor's drag and drop.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/screen.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/uiRaycaster.h"
#include "src/powers/energyPowers/powerSlotElement.h"
#include "src/powers/energyPowers/powersListManager.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/widgets/slotWheel.h"

namespace {

// Only the very object counts: a hit on a child of the part does not match, and an empty reference
// on either side matches nothing.
bool isPartOf(const SceneObject* hit, const SceneObject* part) {
    return hit && part && hit == part;
}

}  // namespace

// Traced with doubleTapTime 0.5: a press at 10.0 sets lastButtonTime to 10.0 and tapCount to 1; a
// press at 10.3 lies before 10.5 and toggles the editor. tapCount was 1, so both fields are
// cleared and a third press at 10.5 starts a new pair instead of toggling again.
void powersListManager::setTouchingMenuPanelState(bool state) {
    fingerPressingTouchPanel = state;
    if (state) {
        if (Time::time() < lastButtonTime + doubleTapTime) {
            lastButtonTime = 0;
            editPowersSlots();
        }
        lastButtonTime = Time::time();
        if (tapCount++ == 1) {
            tapCount = 0;
            lastButtonTime = 0;
        }
    }
    // Held, the panel keeps the touch zones the hub would otherwise put away.
    if (menuPause* hub = pauseManager.get())
        hub->setIgnoreDisableTouchZoneListState(fingerPressingTouchPanel);
}

void powersListManager::update() {
    if (!startDone || usedByAI || !powerListManagerEnabled) return;
    const bool hubUsesTouch = pauseManager && pauseManager->isUsingTouchControls();
    if (!selectingPower && !editingPowers && !hubUsesTouch && !fingerPressingTouchPanel) return;

    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    const std::vector<engine::Touch> pointers =
        slotWheel::pointers(touchPlatform, selectingPower, true);

    for (const engine::Touch& pointer : pointers) {
        currentTouchPosition = pointer.position;
        if (pointer.phase == engine::TouchPhase::Began) {
            touching = true;
            // A hold is timed only if setTouchingMenuPanelState(true) arrived before this
            // pointer's Began phase is handled here.
            if (fingerPressingTouchPanel) {
                touchingScreenCenter = true;
                initialTouchPosition = currentTouchPosition;
                lastTimeTouching = Time::time();
            }
            if (editingPowers) {
                pickUpIcon();
                // An icon taken from the wheel ends this update, other pointers included; it
                // starts to follow the pointer on a later one.
                if (slotDraggedFromWheel) return;
            }
        }
        if ((pointer.phase == engine::TouchPhase::Moved ||
             pointer.phase == engine::TouchPhase::Stationary) &&
            editingPowers && buttonToMove) {
            buttonToMove->transform().setPosition(
                Vector3(currentTouchPosition.x, currentTouchPosition.y, 0));
        }
        if (pointer.phase == engine::TouchPhase::Ended ||
            pointer.phase == engine::TouchPhase::Canceled) {
            touching = false;
            touchingScreenCenter = false;
            if (editingPowers && buttonToMove) dropIcon();
            // Lifting the pointer ends a selection.
            if (selectingPower) selectPowersSlots();
            fingerPressingTouchPanel = false;
        }
        if (selectingPower)
            steerWheel();
        else if (slotArrow)
            slotArrow->sceneObject().setActive(false);
        // A press held past holdTapTime opens the wheel: with 0.7 and a press at 20.0, the first
        // update after 20.7 does it, provided the finger has not lifted.
        if (touching && touchingScreenCenter && fingerPressingTouchPanel && !selectingPower &&
            Time::time() > lastTimeTouching + holdTapTime) {
            // Opening may move the start to a second touch. On a touch platform the held press is
            // put back, so steering is measured from there.
            const Vector2 pressPoint = initialTouchPosition;
            selectPowersSlots();
            if (touchPlatform) initialTouchPosition = pressPoint;
        }
    }
    // A lone tap must be forgotten. If tapCount stayed 1, a much later press would be taken for
    // the second of a pair and clear lastButtonTime, and the quick press after it would not toggle
    // the editor.
    if (tapCount >= 1 && Time::time() > lastButtonTime + doubleTapTime) tapCount = 0;
}

void powersListManager::steerWheel() {
    const Vector2 position = currentTouchPosition;
    const Vector2 arrowPosition = slotArrow ? slotArrow->anchoredPosition : Vector2(0, 0);
    // The angle is taken from the screen centre plus the arrow's offset. atan2 gives 0 for a
    // pointer to the right, while the unrotated arrow points up, hence the quarter turn: on a 1920
    // by 1080 screen with no offset, a pointer at (960, 900) gives 90 - 90 = 0 degrees, and one at
    // (1500, 540) gives -90 and turns the arrow right.
    currentArrowAngle = std::atan2(position.y - arrowPosition.y - screenHeight / 2,
                                   position.x - arrowPosition.x - screenWidth / 2) -
                        Mathf::pi / 2;
    if (slotArrow)
        slotArrow->setLocalRotation(Quaternion::euler(0, 0, currentArrowAngle * Mathf::rad2Deg));
    // The dead zone is measured from the start of the touch, not from the centre. With a limit of
    // 10, a move of (6, 8) is exactly 10 and still changes nothing but the arrow's angle. A
    // candidate chosen earlier stays chosen when the pointer returns.
    if ((position - initialTouchPosition).magnitude() <= distanceFromCenterToSelectPower) return;
    if (slotArrow && !slotArrow->sceneObject().activeSelf())
        slotArrow->sceneObject().setActive(true);

    // The wheel tilts toward the pointer.
    const Quaternion tilted = slotWheel::tiltToward(position, screenWidth, screenHeight,
                                                    rotationHUDSpeed, mRot, mStart, range);
    if (powersSlotsWheel) powersSlotsWheel->setLocalRotation(tilted);

    // The active slot whose icon is nearest the arrow's tip.
    const Vector3 tip =
        slotArrowIcon ? slotWheel::laidOutPosition(*slotArrowIcon) : Vector3::zero();
    closestSlot = slotWheel::nearestSlot(powerSlotInfoList, &powerSlotInfo::powerIcon, tip);
    if (!closestSlot) return;
    if (closestSlot != previousClosestSlot) {
        if (changeCurrentSlotSize && previousClosestSlot)
            changeSlotSize(*previousClosestSlot, true, 0, true);
        previousClosestSlot = closestSlot;
        if (changeCurrentSlotSize)
            changeSlotSize(*closestSlot, false, changeCurrentSlotMultiplier, true);
        if (currentPowerNameText && !closestSlot->Name.empty())
            currentPowerNameText->text = closestSlot->Name;
        if (useSoundOnSlot) playSound(soundEffectAudioElement);
    }
    const otherPowers* powers = powersManager.get();
    const bool otherPower = !powers || powers->currentPowerName != closestSlot->Name;
    // The first candidate after opening is applied even if its power is already current; later
    // ones only if the name differs. With selectPowerOnMenuClose the choice waits for
    // selectPowersSlots().
    if (otherPower || !isFirstPowerSelected) {
        isFirstPowerSelected = true;
        if (!selectPowerOnMenuClose) selectPower(*closestSlot);
    }
}

void powersListManager::pickUpIcon() {
    std::vector<engine::RaycastResult> hits;
    engine::UiRaycaster::raycastAll(currentTouchPosition, hits);
    slotDraggedFromWheel = false;
    for (const engine::RaycastResult& hit : hits) {
        SceneObject* object = hit.gameObject.get();
        for (powerSlotInfo* slot : powerSlotInfoList) {
            if (!slot->slotActive || !slot->slotWithPowerAssigned) continue;
            if (!isPartOf(object, slot->powerIconSlot.get())) continue;
            SceneObject& icon = engine::instantiate(*slot->powerIconSlot,
                                                    slot->powerIconSlot->transform().parent());
            icon.transform().setPosition(slot->powerIconSlot->transform().position());
            buttonToMove = &icon;
            buttonToMoveRectTransform = icon.getComponent<engine::RectTransform>();
            // Blanked after the copy is made, so that the copy still shows the icon. The record
            // keeps its texture, from which assignPowerToSlot() restores the icon if it is dropped
            // on the same slot.
            if (slot->powerIcon) slot->powerIcon->texture = nullptr;
            slotSelected = slot;
            currentPowerSlotSelected = slot->slot;
            slotDraggedFromWheel = true;
            return;
        }
        for (powerSlotInfo& element : powersListElements) {
            if (!element.slot || !element.slot->activeInHierarchy()) continue;
            if (!isPartOf(object, element.powerIconSlot.get())) continue;
            SceneObject& icon = engine::instantiate(*element.powerIconSlot,
                                                    element.powerIconSlot->transform().parent());
            icon.transform().setPosition(element.powerIconSlot->transform().position());
            buttonToMove = &icon;
            buttonToMoveRectTransform = icon.getComponent<engine::RectTransform>();
            slotSelected = &element;
            currentPowerSlotSelected = element.slot;
        }
    }
}

// Clearing the references matters as much as destroying: update() moves and drops an icon only
// while buttonToMove is set.
void powersListManager::destroyDragIcon() {
    if (SceneObject* icon = buttonToMove.get()) engine::Object::destroy(*icon);
    buttonToMove = nullptr;
    buttonToMoveRectTransform = nullptr;
}

// A drop on an active slot assigns the power, unless it comes from the list and is already on the
// wheel. A wheel icon dropped elsewhere loses its slot, and a list icon dropped elsewhere changes
// nothing. In each case the dragged copy is destroyed and the drag fields are reset.
void powersListManager::dropIcon() {
    otherPowers* powers = powersManager.get();
    std::vector<engine::RaycastResult> hits;
    engine::UiRaycaster::raycastAll(currentTouchPosition, hits);
    slotDroppedOnWheel = false;
    for (const engine::RaycastResult& hit : hits) {
        SceneObject* object = hit.gameObject.get();
        if (!object || object == buttonToMove.get()) continue;
        for (powerSlotInfo* slot : powerSlotInfoList) {
            if (!slot->slotActive || !isPartOf(object, slot->powerIconSlot.get())) continue;
            slotFound = slot;
            currentPowerSlotFound = slot->slot;
            slotDroppedOnWheel = true;
            break;
        }
        if (slotDroppedOnWheel) break;
    }

    powerSlotInfo* source = slotSelected;
    otherPowers::Powers* dragged = source ? source->powerInfo : nullptr;
    // The emptied slot gets a blank record of its own to point at. emptyPowerInfo owns it, since
    // powerInfo is a plain pointer and would dangle once the lambda returns.
    auto emptySource = [&] {
        source->emptyPowerInfo = std::make_shared<otherPowers::Powers>();
        assignPowerToSlot(*source->emptyPowerInfo, *source, false);
    };
    if (slotDroppedOnWheel && slotFound && dragged && powers) {
        powerSlotInfo* target = slotFound;
        // Moving a power within the wheel is no duplicate, so the check applies to list icons
        // only.
        if (!slotDraggedFromWheel && checkDuplicatedSlot(dragged->Name)) {
            destroyDragIcon();
            if (showDebugPrint) Debug::log("power already added");
        } else {
            // Both are read before assignPowerToSlot() overwrites the target's record and flag.
            previousPower = target->slotWithPowerAssigned ? target->powerInfo : nullptr;
            const bool targetWasOccupied = target->slotWithPowerAssigned;
            assignPowerToSlot(*dragged, *target, true);
            otherPowers::Powers toMark = currentPowerOrEmpty();
            if (slotDraggedFromWheel) {
                if (target != source) {
                    if (!targetWasOccupied) {
                        if (showDebugPrint) Debug::log("changed to empty");
                    } else {
                        // Take a power with key 2 dragged onto occupied slot 5:
                        // assignPowerToSlot() has given it key 5, the displaced power is released
                        // here with -1, and slot 2 is emptied below.
                        if (previousPower) powers->changePowerState(*previousPower, -1, false, -1);
                        if (showDebugPrint) Debug::log("changed to occupied");
                    }
                    emptySource();
                } else if (showDebugPrint) {
                    Debug::log("change to the same");
                }
            } else if (!targetWasOccupied) {
                if (showDebugPrint) Debug::log("set in empty");
                powers->changePowerState(*dragged, target->numberKey, true, 1);
            } else {
                if (showDebugPrint) Debug::log("set in occupied");
                if (previousPower) powers->changePowerState(*previousPower, -1, false, -1);
                powers->changePowerState(*dragged, target->numberKey, true, 1);
                // A power from the list that replaces another is made the current one; in the
                // other cases the current power is kept.
                toMark = *dragged;
            }
            if (showDebugPrint && currentPowerSlotSelected && currentPowerSlotFound)
                Debug::log(currentPowerSlotSelected->name() + " " + currentPowerSlotFound->name());
            updateCurrentSelectedPowerSlotIcon(toMark);
            destroyDragIcon();
        }
    } else {
        if (slotDraggedFromWheel && source && dragged && powers) {
            powers->changePowerState(*dragged, -1, false, -1);
            emptySource();
            // Asked only after the removal, so the marks follow whatever the component now holds
            // as current.
            updateCurrentSelectedPowerSlotIcon(currentPowerOrEmpty());
            if (showDebugPrint) Debug::log("power removed");
        }
        destroyDragIcon();
    }
    slotSelected = slotFound = nullptr;
    currentPowerSlotSelected = currentPowerSlotFound = nullptr;
    slotDraggedFromWheel = slotDroppedOnWheel = false;
    previousPower = nullptr;
}
