/*
 * Runs a drag-and-drop screen on which enabled abilities are moved between a full list and the
 * abilities wheel. Opening it builds or refreshes the list and borrows the wheel from its normal
 * parent; closing gives the wheel back. While it is open, each frame's pointer goes through press,
 * drag and release: the press clones the slot under it, the clone follows the pointer, and the
 * release turns the drop place into a wheel flag on the ability. The list slots carry their own
 * visibility, which must change together with that flag, and a refresh then applies it to the
 * scene.
 */
#include "src/powers/abilities/playerAbilitiesUIEditorSystem.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/uiRaycaster.h"
#include "src/input/touch/touchJoystick.h"
#include "src/powers/abilities/abilitySlotElement.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"

using slotInfo = playerAbilitiesUISystem::abilitySlotInfo;

const engine::MessageTable* playerAbilitiesUIEditorSystem::messageTable() const {
    // Built on the first call, on top of the base class's table, and shared by all instances;
    // being static, it stays valid for callers that keep the pointer.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("openOrCloseAbilitiesUIEditor",
                 &playerAbilitiesUIEditorSystem::openOrCloseAbilitiesUIEditor)
            .add("updateAbilitiesUIEditorValues",
                 &playerAbilitiesUIEditorSystem::updateAbilitiesUIEditorValues)
            .add("resetInventorySlotsRectTransform",
                 &playerAbilitiesUIEditorSystem::resetInventorySlotsRectTransform);
    return &table;
}

void playerAbilitiesUIEditorSystem::log(const std::string& line) const {
    if (showDebugPrint) engine::Debug::log(line);
}

void playerAbilitiesUIEditorSystem::start() {
    // Read once here; update() uses it to choose between real touches and the mouse turned into a
    // finger.
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// Acts only on a change of state, so a repeated open does not move the wheel or reset the scroll a
// second time.
void playerAbilitiesUIEditorSystem::openOrCloseAbilitiesUIEditor(bool state) {
    if (state == abilitiesUIEditorActive) return;
    abilitiesUIEditorActive = state;
    if (SceneObject* panel = abilitiesUIEditorObject.get()) panel->setActive(state);
    playerAbilitiesUISystem* hud = mainPlayerAbilitiesUISystem.get();
    Transform* wheel = mainAbilitiesWheelTransform.get();
    if (state) {
        updateAbilitiesUIEditorValues();
        if (wheel) {
            // The parent is changed first because the local position and scale set next are
            // relative to it. With abilitiesWheelScale at 1.5, the wheel is drawn at one and a
            // half times its new parent's scale.
            wheel->setParent(abilitiesWheelPosition.get(), false);
            wheel->setLocalPosition(Vector3::zero());
            wheel->setLocalScale(Vector3::one() * abilitiesWheelScale);
            wheel->sceneObject().setActive(true);
        }
        if (hud) hud->updateSlotsInfo();
        if (wheel)
            if (auto* group = wheel->sceneObject().getComponent<engine::CanvasGroup>())
                group->alpha = 1;
        resetScroll(fullAbilitiesUIEditorScrollbar.get());
        resetInventorySlotsRectTransform();
    } else if (wheel) {
        // Position and scale go back to zero and one, undoing the editor's scaling, and the wheel
        // is left hidden.
        wheel->setParent(originalAbilitiesWheelParent.get(), false);
        wheel->setLocalPosition(Vector3::zero());
        wheel->setLocalScale(Vector3::one());
        wheel->sceneObject().setActive(false);
    }
    // The extra elements are the inverse of the editor state: off while it is open, on again once
    // it closes.
    if (hud) hud->enableOrDisableExtraElementsOnAbilitiesUI(!state);
}

// Fills the list on the first call, then on every call works out which slots show. It runs at
// opening and after each completed drag, so flags changed by setWheelFlag reach the scene objects
// here.
void playerAbilitiesUIEditorSystem::updateAbilitiesUIEditorValues() {
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities) return;
    if (!fullAbilitiesUIEditorContentCreated) {
        // Set before the template is looked up, so the building is tried once only. Slots pair
        // with abilities by index, which relies on abilityInfoList keeping its order afterwards.
        fullAbilitiesUIEditorContentCreated = true;
        if (SceneObject* element = abilityListElement.get()) {
            for (size_t i = 0; i < abilities->abilityInfoList.size(); ++i) {
                const abilityInfo* ability = abilities->abilityInfoList[i].get();
                SceneObject& slot =
                    engine::instantiate(*element, fullAbilitiesUIEditorContent.get());
                slot.setName("Ability Slot " + std::to_string(i + 1));
                slot.transform().setLocalScale(Vector3::one());
                slot.transform().setLocalPosition(element->transform().localPosition());
                auto* component = slot.getComponent<abilitySlotElement>();
                if (!component) component = &slot.addComponent<abilitySlotElement>();
                // A reference, not a copy: the list below stores this address, so the entry lives
                // exactly as long as the slot's component.
                slotInfo& info = component->slotInfo;
                info.slot = &slot;
                // A null ability still gets a slot, which keeps slot and ability indexes equal;
                // the loop below hides it.
                if (ability) {
                    info.Name = ability->Name;
                    if (engine::RawImage* icon = info.abilityIcon.get())
                        icon->texture = ability->abilityTexture.get();
                }
                info.abilityIndex = static_cast<int>(i);
                abilitySlotInfoList.push_back(&info);
            }
            // The template is only the source of the clones and is not a slot itself, so it is
            // hidden.
            element->setActive(false);
        }
    }
    for (slotInfo* slot : abilitySlotInfoList) {
        // The index is checked again on each refresh: with 4 abilities, index 4 gives a null
        // ability and the slot is hidden instead of reading past the end.
        const int i = slot->abilityIndex;
        const abilityInfo* ability =
            i >= 0 && i < static_cast<int>(abilities->abilityInfoList.size())
                ? abilities->abilityInfoList[i].get()
                : nullptr;
        if (!ability || !ability->abilityEnabled) {
            slot->slotVisible = false;
        } else if (!slot->slotActive && ability->abilityVisibleOnWheelSelection) {
            // Happens once per slot, the first time its ability is enabled and allowed on the
            // wheel. An ability already on the wheel starts hidden in the list, and one not on it
            // starts visible. Later refreshes skip this branch, so the value set by setWheelFlag
            // after a drag is kept.
            slot->slotActive = true;
            slot->slotVisible = !ability->abilityCanBeShownOnWheelSelection;
        }
        if (SceneObject* o = slot->slot.get()) o->setActive(slot->slotVisible);
    }
}

void playerAbilitiesUIEditorSystem::update() {
    if (!abilitiesUIEditorActive) return;
    std::vector<engine::Touch> pointers;
    // The mouse yields a pointer on the press, held and release frames. The release frame must be
    // included, or the Ended phase would not arrive and the dragged clone would stay.
    if (touchPlatform)
        pointers = engine::Input::touches();
    else if (engine::Input::getMouseButton(0) || engine::Input::getMouseButtonDown(0) ||
             engine::Input::getMouseButtonUp(0))
        pointers.push_back(touchJoystick::convertMouseIntoFinger());
    for (const engine::Touch& pointer : pointers) {
        currentTouchPosition = pointer.position;
        if (pointer.phase == engine::TouchPhase::Began) pressBegan();
        if ((pointer.phase == engine::TouchPhase::Moved ||
             pointer.phase == engine::TouchPhase::Stationary) &&
            buttonToMove)
            buttonToMove->transform().setPosition(
                Vector3(currentTouchPosition.x, currentTouchPosition.y, 0));
        // The touching flag pairs each end with an earlier press, so a release whose press was not
        // seen while the editor was open is ignored.
        if ((pointer.phase == engine::TouchPhase::Ended ||
             pointer.phase == engine::TouchPhase::Canceled) &&
            touching)
            pressEnded();
    }
}

// Finds the slot under the pointer and makes the clone to drag. Hits are taken in the raycaster's
// order, and the first one matching an active slot wins; with no match nothing is dragged, and
// pressEnded only clears its flags.
void playerAbilitiesUIEditorSystem::pressBegan() {
    movingSlotFromFullAbilitiesPanel = movingSlotFromCurrentAbilitiesPanel = false;
    touching = true;
    playerAbilitiesUISystem* hud = mainPlayerAbilitiesUISystem.get();
    // Fetched again at each press, so the search uses the wheel's slots as they are now.
    temporalAbilitySlotInfoList = hud ? hud->getAbilitySlotInfoList() : std::vector<slotInfo*>{};
    std::vector<engine::RaycastResult> hits;
    engine::UiRaycaster::raycastAll(currentTouchPosition, hits);
    // The clone is placed beside the editor panel, not inside the list, so it takes no place among
    // the slots.
    Transform* dragParent =
        abilitiesUIEditorObject ? abilitiesUIEditorObject->transform().parent() : nullptr;
    for (const engine::RaycastResult& hit : hits) {
        SceneObject* object = hit.gameObject.get();
        if (!object) continue;
        for (slotInfo* slot : abilitySlotInfoList) {
            log("comparing slot to object pressed " + object->name() + "  " +
                (slot->slot ? slot->slot->name() : std::string()));
            if (!slot->slotActive || slot->slot.get() != object) continue;
            SceneObject& clone = engine::instantiate(*object, dragParent);
            clone.transform().setPosition(object->transform().position());
            buttonToMove = &clone;
            buttonToMoveRectTransform = clone.getComponent<engine::RectTransform>();
            currentSlotSelected = slot;
            movingSlotFromFullAbilitiesPanel = true;
            log("slot found from full panel");
            return;
        }
        for (slotInfo* slot : temporalAbilitySlotInfoList) {
            // Wheel slots are recognised by their icon's object, while list slots are matched by
            // the slot object itself.
            const SceneObject* icon =
                slot->abilityIcon ? &slot->abilityIcon->sceneObject() : nullptr;
            if (!slot->slotActive || icon != object) continue;
            // The hit is on the icon but the inner slot is what gets cloned; the icon itself is
            // used when there is no inner slot.
            SceneObject* inner = slot->innerSlot ? &slot->innerSlot->sceneObject() : object;
            SceneObject& clone = engine::instantiate(*inner, dragParent);
            clone.transform().setPosition(object->transform().position());
            buttonToMove = &clone;
            buttonToMoveRectTransform = clone.getComponent<engine::RectTransform>();
            currentSlotSelected = slot;
            movingSlotFromCurrentAbilitiesPanel = true;
            log("slot found from current panel");
            return;
        }
    }
}

// Puts an ability on the wheel or takes it off, keeping three things in step: the ability's own
// flag, the visibility of its list slot, and the wheel's display.
void playerAbilitiesUIEditorSystem::setWheelFlag(const std::string& abilityName, bool onWheel) {
    playerAbilitiesUISystem* hud = mainPlayerAbilitiesUISystem.get();
    // This index is used directly on abilityInfoList, so the UI system must number abilities in
    // that list's order. Without a UI system it is -1, and only the list slots below are changed.
    const int index = hud ? hud->getAbilityIndexByName(abilityName) : -1;
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (index < 0 || !abilities) {
        engine::Debug::log("ability index not found");
    } else if (abilityInfo* ability = abilities->abilityInfoList[index].get()) {
        ability->setAbilityCanBeShownOnWheelSelectionState(onWheel);
    }
    int listIndex = -1;
    for (size_t i = 0; i < abilitySlotInfoList.size(); ++i)
        if (abilitySlotInfoList[i]->Name == abilityName) {
            // Visibility is the opposite of being on the wheel, so an ability shows in one place
            // at a time. Slots sharing the name all change, but the first one's position is passed
            // on: matches at 2 and 5 give 2.
            abilitySlotInfoList[i]->slotVisible = !onWheel;
            if (listIndex < 0) listIndex = static_cast<int>(i);
        }
    if (hud) {
        // An unknown ability has no d-pad place to look for.
        if (listIndex >= 0)
            hud->checkIfAssignActivatedAbilitiesToFreeDpadSlots(abilityName, listIndex, onWheel);
        hud->updateSlotsInfo();
    }
}

void playerAbilitiesUIEditorSystem::pressEnded() {
    touching = false;
    slotDroppedOnFullAbilitiesPanel = slotDroppedOnCurrentAbilitiesPanel = false;
    if (buttonToMove && currentSlotSelected) {
        // Taken as a copy, since setWheelFlag makes the UI system refresh its slots while the name
        // is still needed.
        const std::string name = currentSlotSelected->Name;
        std::vector<engine::RaycastResult> hits;
        engine::UiRaycaster::raycastAll(currentTouchPosition, hits);
        const playerAbilitiesUISystem* hud = mainPlayerAbilitiesUISystem.get();
        // The drop target follows the display in use: the grid background when the wheel menu is
        // off, otherwise the wheel background, also when there is no UI system.
        const Transform* wheelPanel = hud && !hud->isUseWheelMenuActive()
                                          ? currentGridAbilitiesPanelBackgroundTransform.get()
                                          : currentWheelAbilitiesPanelBackgroundTransform.get();
        for (const engine::RaycastResult& hit : hits) {
            const SceneObject* object = hit.gameObject.get();
            // The clone lies under the pointer itself and must not count as a drop place.
            if (!object || object == buttonToMove.get()) continue;
            if (fullAbilitiesPanelTransform &&
                object == &fullAbilitiesPanelTransform->sceneObject())
                slotDroppedOnFullAbilitiesPanel = true;
            if (wheelPanel && object == &wheelPanel->sceneObject())
                slotDroppedOnCurrentAbilitiesPanel = true;
        }
        bool changed = false;
        // The full list is tested first, so a drop that hits both panels counts as a drop on the
        // list.
        if (slotDroppedOnFullAbilitiesPanel) {
            if (movingSlotFromFullAbilitiesPanel) {
                log("slot dropped on full abilities panel and moving slot from full abilities "
                    "panel");
            } else if (movingSlotFromCurrentAbilitiesPanel) {
                log("slot dropped on full abilities panel and moving slot from current abilities "
                    "panel");
                setWheelFlag(name, false);
                changed = true;
            }
        } else if (slotDroppedOnCurrentAbilitiesPanel) {
            if (movingSlotFromFullAbilitiesPanel) {
                log("slot dropped on current abilities panel and moving slot from full abilities "
                    "panel");
                setWheelFlag(name, true);
                changed = true;
            } else {
                log("slot dropped on current abilities panel and moving slot from current "
                    "abilities panel");
            }
        } else if (movingSlotFromCurrentAbilitiesPanel) {
            log("slot dropped outside and moving slot from current abilities panel");
            // Dropping a wheel ability outside both panels removes it, just like dropping it on
            // the list. A list ability dropped outside stays where it was.
            setWheelFlag(name, false);
            changed = true;
        } else {
            log("slot dropped outside and moving slot from full abilities panel ");
        }
        SceneObject::destroy(buttonToMove.get());
        buttonToMove = nullptr;
        buttonToMoveRectTransform = nullptr;
        currentSlotSelected = nullptr;
        updateAbilitiesUIEditorValues();
        // The scroll and layout are reset only when an ability really moved, so a cancelled drag
        // keeps the player's place in the list.
        if (changed) {
            log("update full abilities panel");
            resetScroll(fullAbilitiesUIEditorScrollbar.get());
            resetInventorySlotsRectTransform();
        }
    }
    log("end of press");
}

void playerAbilitiesUIEditorSystem::resetScroll(engine::Scrollbar* scrollbar) {
    startTask(resetScrollTask(scrollbar));
}

// Holds a Ref, not a raw pointer, because the scrollbar may be destroyed during the two-frame
// wait; it is looked up again before use.
engine::Task playerAbilitiesUIEditorSystem::resetScrollTask(Ref<engine::Scrollbar> scrollbar) {
    co_await engine::waitForEndOfFrame();
    co_await engine::waitForEndOfFrame();
    if (engine::Scrollbar* bar = scrollbar.get()) bar->setValue(1);
}

void playerAbilitiesUIEditorSystem::resetInventorySlotsRectTransform() {
    startTask(resetLayoutTask());
}

engine::Task playerAbilitiesUIEditorSystem::resetLayoutTask() {
    // The content is rebuilt before the wait, so the scroll position set afterwards applies to the
    // new layout, not the old size. Content that is not a RectTransform skips the rebuild but
    // still has its scroll reset.
    if (Transform* content = fullAbilitiesUIEditorContent.get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(content))
            engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    co_await engine::waitForEndOfFrame();
    co_await engine::waitForEndOfFrame();
    if (engine::ScrollRect* scroll = fullAbilitiesUIEditorListScrollRect.get())
        scroll->setVerticalNormalizedPosition(1);
}
