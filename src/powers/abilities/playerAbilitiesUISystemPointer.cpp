// The abilities wheel's frame work: the first-frame d-pad set-up, the long press on the touch
// panel that opens the wheel, and pointing at a slot (the arrow and tilt of the radial wheel, or
// the nearest cell of the grid).
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/screen.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/widgets/slotWheel.h"

void playerAbilitiesUISystem::update() {
    if (usedByAI || !startDone) return;
    // The flag is set even when the panel is off, so switching the panel on later does not run
    // this set-up from here.
    if (!dpadInitialized) {
        dpadInitialized = true;
        if (useDpadPanel) setDpadIconsInfo();
    }
    // Comes after the set-up above because checkCurrentAbilityIcon also counts the icons that it
    // filled.
    if (!currentAbilityIconChecked) {
        currentAbilityIconChecked = true;
        if (useDpadPanel) checkCurrentAbilityIcon();
    }
    const menuPause* hub = pauseManager.get();
    const bool hubUsesTouch = hub && hub->isUsingTouchControls();
    const bool paused = hub && hub->isGamePaused();
    if (!(selectingAbility || hubUsesTouch) || paused) return;
    handlePointers();
}

// Follows a touch from start to end: it notes where and when the touch began, opens the wheel
// after a long press, then points at slots or passes on the hold.
void playerAbilitiesUISystem::handlePointers() {
    const std::vector<engine::Touch> pointers =
        slotWheel::pointers(touchPlatform, selectingAbility, true);
    for (const engine::Touch& pointer : pointers) {
        currentTouchPosition = pointer.position;
        // Runs once per touch, as touching stays true until the end. The start position is what
        // the pointing methods measure their distance from.
        if (fingerPressingTouchPanel && !touching) {
            touching = true;
            initialTouchPosition = currentTouchPosition;
            lastTimeTouching = Time::time();
        }
        const bool held = pointer.phase == engine::TouchPhase::Stationary ||
                          pointer.phase == engine::TouchPhase::Moved;
        // A touch begun at 10.0 with a delay of 0.5 opens the wheel on the first frame after 10.5.
        // A finger that moves counts as held too.
        if (touching && held && !selectingAbility &&
            Time::time() > lastTimeTouching + timeToShowAbilitySlotsWheel)
            selectAbilitySlots(true);
        // The end of a touch closes the wheel and resets the touch state, and the remaining
        // pointers are skipped for this frame.
        if (pointer.phase == engine::TouchPhase::Ended ||
            pointer.phase == engine::TouchPhase::Canceled) {
            if (touching && selectingAbility) selectAbilitySlots(false);
            touching = false;
            fingerPressingTouchPanel = false;
            return;
        }
        if (selectingAbility) {
            if (useWheelMenu)
                pointWheel();
            else
                pointGrid();
        } else if (touchPressHoldActive) {
            inputUseDpadDirectionPressHold();
        }
    }
}

// Turns the arrow toward the pointer, then picks the slot nearest to the arrow's tip.
void playerAbilitiesUISystem::pointWheel() {
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    const Vector2 arrowAt =
        slotArrowRectTransform ? slotArrowRectTransform->anchoredPosition : Vector2(0, 0);
    // The angle is taken from the screen's centre, shifted by the arrow's offset. The 90 is
    // subtracted because an unturned arrow points up: with no offset, a pointer straight above the
    // centre gives 90 - 90 = 0, and one straight to the right gives 0 - 90 = -90.
    currentArrowAngle = std::atan2(currentTouchPosition.y - arrowAt.y - screenHeight / 2,
                                   currentTouchPosition.x - arrowAt.x - screenWidth / 2) *
                            Mathf::rad2Deg -
                        90;
    if (slotArrowRectTransform)
        slotArrowRectTransform->setLocalRotation(Quaternion::euler(0, 0, currentArrowAngle));
    currentDistance = (currentTouchPosition - initialTouchPosition).magnitude();
    // Within this distance no slot is pointed at. previousClosestSlot is kept, so coming back to
    // the same slot does not repeat its text and sound.
    if (currentDistance <= distanceFromCenterToSelectAbility) {
        if (SceneObject* arrow = slotArrow.get(); arrow && arrow->activeSelf())
            arrow->setActive(false);
        touchPressHoldActive = false;
        closestSlot = nullptr;
        return;
    }
    if (SceneObject* arrow = slotArrow.get(); arrow && !arrow->activeSelf()) arrow->setActive(true);

    const Quaternion tilted =
        slotWheel::tiltToward(currentTouchPosition, screenWidth, screenHeight, rotationHUDSpeed,
                              mRot, mStart, abilityWheelMenuRotationRange);
    if (abilitySlotsWheel) abilitySlotsWheel->setLocalRotation(tilted);

    const Vector3 tip =
        slotArrowIcon ? slotWheel::laidOutPosition(*slotArrowIcon) : Vector3::zero();
    // Measured from the arrow's tip and not from the pointer, so the direction decides and not how
    // far out the finger is.
    closestSlot = slotWheel::nearestSlot(abilitySlotInfoList, &abilitySlotInfo::abilityIcon, tip);
    if (closestSlot) onSlotPointed();
}

void playerAbilitiesUISystem::pointGrid() {
    if ((currentTouchPosition - initialTouchPosition).magnitude() <=
        distanceFromCenterToSelectAbility) {
        touchPressHoldActive = false;
        closestSlot = nullptr;
        return;
    }
    // The first usable slot is taken through the null test, so the starting value of best is never
    // compared. On a tie the earlier slot stays.
    abilitySlotInfo* nearest = nullptr;
    float best = 0;
    const Vector3 pointer(currentTouchPosition.x, currentTouchPosition.y, 0);
    for (abilitySlotInfo* slot : abilitySlotInfoList) {
        if (!slot->slotActive) continue;
        // A slot without a rect transform of its own is measured at its object's transform; one
        // with neither is passed over.
        Transform* cell = slot->slotRectTransform
                              ? slot->slotRectTransform.get()
                              : (slot->slot ? &slot->slot->transform() : nullptr);
        if (!cell) continue;
        const float d = Vector3::distance(slotWheel::laidOutPosition(*cell), pointer);
        if (!nearest || d < best) {
            nearest = slot;
            best = d;
        }
    }
    closestSlot = nearest;
    if (closestSlot) onSlotPointed();
}

// Needs a non-null closestSlot, which both callers check. It runs on each frame that points at a
// slot, while the size, text and sound change only when the slot does.
void playerAbilitiesUISystem::onSlotPointed() {
    if (closestSlot != previousClosestSlot) {
        if (changeCurrentSlotSize) {
            if (previousClosestSlot) changeSlotSize(*previousClosestSlot, true, 0, true);
            changeSlotSize(*closestSlot, false, changeCurrentSlotMultiplier, true);
        }
        previousClosestSlot = closestSlot;
        updateAbilityText(closestSlot->Name, closestSlot->abilityDescription);
        if (useSoundOnSlot) playSound(soundEffectAudioElement);
    }
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    const bool isCurrent =
        abilities && abilities->getCurrentAbilityIndex() == closestSlot->abilityIndex;
    // The ability that is already current is skipped only after a first selection, so the first
    // slot pointed at goes through even if its ability is the current one.
    if (isCurrent && isFirstAbilitySelected) return;
    isFirstAbilitySelected = true;
    // With selectAbilityOnMenuClose set, pointing only updates closestSlot and the display, and
    // selects nothing here.
    if (!selectAbilityOnMenuClose) selectAbility(*closestSlot);
    touchPressHoldActive = false;
}
