// The abilities wheel's frame work: the first-frame d-pad set-up, the long press on the touch
// panel that opens the wheel, and pointing at a slot (the arrow and tilt of the radial wheel, or
// the nearest cell of the grid).
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/screen.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/input/touch/touchJoystick.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// The world position of a UI element with its layout applied.
Vector3 laidOutPosition(Transform& t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t)) rect->applyLayout();
    return t.position();
}

}  // namespace

void playerAbilitiesUISystem::update() {
    if (usedByAI || !startDone) return;
    if (!dpadInitialized) {
        dpadInitialized = true;
        if (useDpadPanel) setDpadIconsInfo();
    }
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

void playerAbilitiesUISystem::handlePointers() {
    std::vector<engine::Touch> pointers;
    if (touchPlatform) {
        pointers = engine::Input::touches();
    } else if (engine::Input::getMouseButton(0) || engine::Input::getMouseButtonDown(0) ||
               engine::Input::getMouseButtonUp(0)) {
        pointers.push_back(touchJoystick::convertMouseIntoFinger());
    } else if (selectingAbility) {
        // Opened by its input action: the mouse points without a button held.
        engine::Touch pointer;
        pointer.fingerId = 11;
        const Vector3 mouse = engine::Input::mousePosition();
        pointer.position = pointer.rawPosition = Vector2(mouse.x, mouse.y);
        pointer.phase = engine::TouchPhase::Moved;
        pointers.push_back(pointer);
    }
    for (const engine::Touch& pointer : pointers) {
        currentTouchPosition = pointer.position;
        if (fingerPressingTouchPanel && !touching) {
            touching = true;
            initialTouchPosition = currentTouchPosition;
            lastTimeTouching = Time::time();
        }
        const bool held = pointer.phase == engine::TouchPhase::Stationary ||
                          pointer.phase == engine::TouchPhase::Moved;
        if (touching && held && !selectingAbility &&
            Time::time() > lastTimeTouching + timeToShowAbilitySlotsWheel)
            selectAbilitySlots(true);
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

void playerAbilitiesUISystem::pointWheel() {
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    const Vector2 arrowAt =
        slotArrowRectTransform ? slotArrowRectTransform->anchoredPosition : Vector2(0, 0);
    currentArrowAngle = std::atan2(currentTouchPosition.y - arrowAt.y - screenHeight / 2,
                                   currentTouchPosition.x - arrowAt.x - screenWidth / 2) *
                            Mathf::rad2Deg -
                        90;
    if (slotArrowRectTransform)
        slotArrowRectTransform->setLocalRotation(Quaternion::euler(0, 0, currentArrowAngle));
    currentDistance = (currentTouchPosition - initialTouchPosition).magnitude();
    if (currentDistance <= distanceFromCenterToSelectAbility) {
        if (SceneObject* arrow = slotArrow.get(); arrow && arrow->activeSelf())
            arrow->setActive(false);
        touchPressHoldActive = false;
        closestSlot = nullptr;
        return;
    }
    if (SceneObject* arrow = slotArrow.get(); arrow && !arrow->activeSelf()) arrow->setActive(true);

    const float halfW = screenWidth > 0 ? screenWidth / 2 : 1;
    const float halfH = screenHeight > 0 ? screenHeight / 2 : 1;
    const Vector2 toward(Mathf::clamp((currentTouchPosition.x - halfW) / halfW, -1.0f, 1.0f),
                         Mathf::clamp((currentTouchPosition.y - halfH) / halfH, -1.0f, 1.0f));
    const float f = Mathf::clamp01(rotationHUDSpeed * Time::deltaTime());
    mRot = Vector2(mRot.x + (toward.x - mRot.x) * f, mRot.y + (toward.y - mRot.y) * f);
    if (abilitySlotsWheel)
        abilitySlotsWheel->setLocalRotation(
            mStart * Quaternion::euler(mRot.y * abilityWheelMenuRotationRange.y,
                                       -mRot.x * abilityWheelMenuRotationRange.x, 0));

    abilitySlotInfo* nearest = nullptr;
    float best = 0;
    const Vector3 tip = slotArrowIcon ? laidOutPosition(*slotArrowIcon) : Vector3::zero();
    for (abilitySlotInfo* slot : abilitySlotInfoList) {
        if (!slot->slotActive) continue;
        Transform* icon = slot->abilityIcon ? &slot->abilityIcon->transform()
                                            : (slot->slot ? &slot->slot->transform() : nullptr);
        if (!icon) continue;
        const float d = Vector3::distance(laidOutPosition(*icon), tip);
        if (!nearest || d < best) {
            nearest = slot;
            best = d;
        }
    }
    closestSlot = nearest;
    if (closestSlot) onSlotPointed();
}

void playerAbilitiesUISystem::pointGrid() {
    if ((currentTouchPosition - initialTouchPosition).magnitude() <=
        distanceFromCenterToSelectAbility) {
        touchPressHoldActive = false;
        closestSlot = nullptr;
        return;
    }
    abilitySlotInfo* nearest = nullptr;
    float best = 0;
    const Vector3 pointer(currentTouchPosition.x, currentTouchPosition.y, 0);
    for (abilitySlotInfo* slot : abilitySlotInfoList) {
        if (!slot->slotActive) continue;
        Transform* cell = slot->slotRectTransform
                              ? slot->slotRectTransform.get()
                              : (slot->slot ? &slot->slot->transform() : nullptr);
        if (!cell) continue;
        const float d = Vector3::distance(laidOutPosition(*cell), pointer);
        if (!nearest || d < best) {
            nearest = slot;
            best = d;
        }
    }
    closestSlot = nearest;
    if (closestSlot) onSlotPointed();
}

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
    if (isCurrent && isFirstAbilitySelected) return;
    isFirstAbilitySelected = true;
    if (!selectAbilityOnMenuClose) selectAbility(*closestSlot);
    touchPressHoldActive = false;
}
