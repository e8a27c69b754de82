// The inventory menu: opening and closing through the menu hub, one widget per slot mirroring
// its record, selecting a slot and the option buttons of the selected item.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/inventory/useInventoryObject.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/menus/inventoryMenuPanelsSystem.h"
#include "src/items/menus/inventorySlotOptionsButtons.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// A null object is accepted, so callers can pass optional references unchecked. setActive runs
// only on a real change of the object's own flag, which keeps repeated refreshes from switching
// objects that already have the wanted state.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

void colour(engine::Image* image, const Color& color) {
    if (image) image->color = color;
}

// The hub is looked up on the inventory's own scene object at each call and may be null, so
// callers test the result before using it.
menuPause* hubOf(const inventoryManager& inventory) {
    return inventory.sceneObject().getComponent<menuPause>();
}

}  // namespace

// The guards come before the first write, so a refused request leaves the menu, the hub and the
// character untouched. After them the order is flag, hub, character, panel and then the shared
// step setOpenOrCloseInventoryMenuState, which reads the flag and needs the panel already
// switched.
void inventoryManager::openOrCloseInventory(bool state) {
    menuPause* hub = hubOf(*this);
    // The hub is asked for consent only when opening; a close request is not held back here.
    if (state && hub && !hub->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    if (const playerController* controller = playerControllerManager.get()) {
        // An active player menu while the inventory is closed means that some other menu is up, so
        // the request is dropped. While the inventory itself is open the same flag is expected and
        // must not block closing.
        if (controller->playerMenuActive && !inventoryOpened) return;
        if (controller->usingDevice) return;
    }
    if (playerInput && playerInput->isGameManagerPaused()) return;
    // A request for the state already held ends here, so icons are not rebuilt and the opened and
    // closed events do not fire twice.
    if (state == inventoryOpened) return;

    inventoryOpened = state;
    if (hub)
        hub->openOrClosePlayerMenu(state, inventoryPanel ? &inventoryPanel->transform() : nullptr,
                                   useBlurUIPanel);
    // The character knows a player menu is open: taps on the menu do not walk it, and its
    // quick-access keys wait.
    if (playerController* controller = playerControllerManager.get())
        controller->setPlayerMenuActiveState(state);
    setShown(inventoryPanel.get(), state);
    if (hub) hub->setIngameMenuOpenedState(menuPanelName, state, true);
    setOpenOrCloseInventoryMenuState();
}

// The key press obeys the two enable flags and the hub's pause on opening by name, then toggles.
// The touch entry skips these three checks and relies on the guards of openOrCloseInventory alone.
void inventoryManager::inputOpenOrCloseInventory() {
    if (!inventoryEnabled || !openInventoryMenuEnabled) return;
    if (menuPause* hub = hubOf(*this); hub && hub->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCloseInventory(!inventoryOpened);
}

void inventoryManager::openOrCLoseInventoryFromTouch() {
    openOrCloseInventory(!inventoryOpened);
}

// Both ways of opening and closing end here. inventoryOpened must already hold the new state,
// because nearly every branch below reads it. What belongs to the last session (pressed mark,
// combine icons, examined object, zoom, selection) is cleared in both directions.
void inventoryManager::setOpenOrCloseInventoryMenuState() {
    // The mark is removed while currentSlotIndex still points at the old slot. After
    // clearCurrentObject or a rebuild of the icons that slot could no longer be reached this way.
    setMenuIconElementPressedState(false);
    disableObjectsToCombineIcon();
    if (menuPause* hub = hubOf(*this)) hub->enableOrDisablePlayerMenu(inventoryOpened, true, false);
    // An examination cut short by opening or closing is undone here: both camera movements stop,
    // the flag drops and the examine panel and its take button are hidden.
    if (examiningObject) {
        stopObjectInCameraPositionMovevement();
        stopObjectInCameraRotationMovevement();
        examiningObject = false;
        setShown(examineObjectPanel.get(), false);
        setShown(takeObjectInExaminePanelButton.get(), false);
    }
    destroyObjectInCamera();
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (inventoryOpened) {
        // Widgets are built anew at each opening, so changes made to the list while the menu was
        // closed need no tracking. The scroll and layout resets follow because they act on the new
        // content.
        createInventoryIcons();
        resetScroll(inventorySlotsScrollbar.get());
        resetScroll(inventoryObjectInforScrollbar.get());
        resetInventorySlotsRectTransform();
        // A quick access bar that can be seen on the main screen is moved into the menu. Its
        // pending hide is stopped first, so that it cannot take effect on the bar once it has been
        // moved.
        if (bar && (bar->showQuickAccessSlotsAlways || bar->showQuickAccessSlotsWhenChangingSlot)) {
            bar->stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine();
            bar->moveQuickAccessSlotsToInventory();
        }
        if (bar) bar->updateAllQuickAccessSlotsAmount();
    } else {
        disableCurrentObjectInfo();
        // A bar kept hidden on the main screen stays in the menu.
        if (bar && bar->showQuickAccessSlotsAlways && !bar->keepQuickAccessSlotsHiddenOnMainScreen) {
            bar->moveQuickAccessSlotsOutOfInventory();
            if (playerWeaponsManager* weapons = weaponsManager.get())
                weapons->updateCurrentChoosedDualWeaponIndex();
            bar->checkModeToUpdateWeaponCurrentlySelectedIcon();
        }
    }
    resetAndDisableNumberOfObjectsToUseMenu();
    if (engine::Camera* camera = inventoryCamera.get()) {
        // The field of view goes back to its original value on opening and on closing, so the zoom
        // chosen for one item does not carry over into the next session.
        camera->fieldOfView = originalFov;
        camera->setEnabled(inventoryOpened);
    }
    if (engine::Light* light = inventoryLight.get()) light->setEnabled(inventoryOpened);
    // The selection is emptied before the first slot is chosen further down; in the other order
    // the new selection would be lost at once.
    clearCurrentObject();
    currentInventoryObjectManager = nullptr;
    // The use place takes what the player did in the menu into account once it closes.
    if (useInventoryObject* place = currentUseInventoryObject.get(); place && !inventoryOpened)
        place->updateUseInventoryObjectState();
    setShown(unequipButton.get(), false);
    checkInventoryOptionsOnSlot(false);
    if (inventoryOpened)
        eventOnInventoryOpened.invoke();
    else
        eventOnInventoryClosed.invoke();

    if (inventoryOpened && selectFirstInventoryObjectWhenOpeningMenu && !isInventoryEmpty() &&
        !menuIconElementList.empty()) {
        // The first slot is selected, for the mouse and for key and gamepad navigation alike.
        for (const Ref<inventoryMenuIconElement>& widget : menuIconElementList) {
            // Slots with hideSlotOnMenu have inactive widgets and are passed over, so the first
            // slot the player can see is taken.
            if (!widget || !widget->button || !widget->sceneObject().activeInHierarchy()) continue;
            // This goes through the same path as a real press, which also shows the option panel.
            // The next call hides that panel again, so the menu opens with an item selected but no
            // options over it.
            getPressedButton(widget->button.get());
            checkInventoryOptionsOnSlot(false);
            if (engine::EventSystem* events = engine::EventSystem::current())
                events->setSelectedGameObject(&widget->button->sceneObject());
            // Just one visible widget is tried. If its slot is empty, getPressedButton clears the
            // selection and no later slot is searched for.
            break;
        }
    }
    if (bar) bar->setOpenOrCloseInventoryMenuState(inventoryOpened);
}

// Throws away the old widgets and makes one per record in list order. Position i in
// menuIconElementList has to match position i in inventoryList, since updateFullInventorySlots
// pairs them by index.
void inventoryManager::createInventoryIcons() {
    for (const Ref<inventoryMenuIconElement>& widget : menuIconElementList)
        if (widget) {
            // Hiding the widget before destroying it takes it out of sight and out of the layout
            // no matter when the destruction takes effect.
            widget->sceneObject().setActive(false);
            SceneObject::destroy(widget->sceneObject());
        }
    menuIconElementList.clear();
    for (size_t i = 0; i < inventoryList.size(); ++i)
        createInventoryIcon(inventoryList[i], static_cast<int>(i));
}

// Without a template or a content parent no widget is made, and the inventory itself goes on
// working. On success the record and the widget are linked, and the record's button is what
// getPressedButton later compares with.
void inventoryManager::createInventoryIcon(inventoryInfo& record, int index) {
    SceneObject* objectTemplate = objectIcon.get();
    SceneObject* content = inventoryListContent.get();
    if (!objectTemplate || !content) return;
    SceneObject& copy = engine::instantiate(*objectTemplate, &content->transform());
    copy.setActive(!record.hideSlotOnMenu);
    // Scale and position are set after parenting, so the copy does not keep offsets from the
    // template or from the change of parent.
    copy.transform().setLocalScale(Vector3(1, 1, 1));
    copy.transform().setLocalPosition(Vector3(0, 0, 0));
    // Names count from one: the slot at index 0 becomes "Inventory Object-1".
    copy.setName("Inventory Object-" + std::to_string(index + 1));
    auto* widget = copy.getComponent<inventoryMenuIconElement>();
    if (!widget) return;
    showSlotOnWidget(*widget, record);
    setShown(widget->pressedIcon.get(), false);
    checkDurabilityStateOnInventoryIcon(record, widget);
    record.menuIconElement = widget;
    record.button = widget->button.get();
    menuIconElementList.push_back(widget);
}

// Writes the record's state into the widget and changes nothing in the record. It serves new
// widgets and refreshed ones alike, so parts that do not apply have to be switched off as well as
// on.
void inventoryManager::showSlotOnWidget(inventoryMenuIconElement& widget,
                                        const inventoryInfo& record) {
    // An amount below one means an empty slot, even if the record still carries a name or an icon
    // from the item it held before.
    const bool filled = record.amount >= 1;
    if (widget.iconName)
        widget.iconName->text = showInventoryObjectsName && filled
                                    ? localizedInventoryText(record.Name)
                                    : std::string();
    if (widget.icon)
        widget.icon->texture = record.inventoryGameObject ? record.icon.get() : nullptr;
    setShown(widget.activeSlotContent.get(), filled);
    setShown(widget.emptySlotContent.get(), !filled);
    setShown(widget.equipedIcon.get(), filled && record.isEquipped);

    std::string amount;
    if (record.amountPerUnit > 0 && record.showAmountPerUnitInAmountText) {
        // The text shows the total of units: 3 boxes of 20 read "60". The separate panel for units
        // per box is hidden, since the total already includes them.
        amount = std::to_string(record.amount * record.amountPerUnit);
        setShown(widget.amountPerUnitPanel.get(), false);
    } else {
        setShown(widget.amountPerUnitPanel.get(), record.amountPerUnit > 0);
        if (widget.amountPerUnitText && record.amountPerUnit > 0)
            widget.amountPerUnitText->text = std::to_string(record.amountPerUnit);
        if (record.infiniteAmount) {
            setShown(widget.infiniteAmountIcon.get(), true);
        } else {
            // A single item shows no number unless showObjectAmountIfEqualOne asks for it: amount
            // 5 reads "5", amount 1 normally reads nothing.
            if (record.amount > 1 || (showObjectAmountIfEqualOne && record.amount == 1))
                amount = std::to_string(record.amount);
            setShown(widget.infiniteAmountIcon.get(), false);
        }
    }
    // An empty slot with units per box would otherwise read "0", from 0 times 20, so the text is
    // dropped for all empty slots at the end.
    if (!filled) amount.clear();
    if (widget.amount) widget.amount->text = amount;
}

// Refreshes the existing widgets in place, without creating or destroying any. With no widgets it
// returns at once, so other parts of the inventory can call it when the menu has not been built.
void inventoryManager::updateFullInventorySlots() {
    if (menuIconElementList.empty()) return;
    playerWeaponsManager* weapons = weaponsManager.get();
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    if (!melee) melee = sceneObject().getComponent<meleeWeaponsGrabbedManager>();
    // The loop stops at the shorter of the two lists, because slots can be added or removed before
    // the widgets catch up.
    for (size_t i = 0; i < inventoryList.size() && i < menuIconElementList.size(); ++i) {
        inventoryMenuIconElement* widget = menuIconElementList[i].get();
        if (!widget) continue;
        inventoryInfo& slot = inventoryList[i];
        // The links are renewed by position. A record that moved to another slot may bring the
        // links of its former widget along, and a press would then find the wrong slot.
        slot.menuIconElement = widget;
        slot.button = widget->button.get();
        showSlotOnWidget(*widget, slot);
        // The pressed mark follows the selected slot when slots move.
        setShown(widget->pressedIcon.get(),
                 static_cast<int>(i) == currentSlotIndex && slot.amount >= 1);
        // The weapon link follows the weapon of the slot's name, from the manager that owns it.
        if (slot.isMeleeWeapon) {
            // The melee test comes before the isWeapon test because a melee weapon can carry both
            // flags; the other order would look it up among the firearms' manager.
            if (melee) slot.mainWeaponObjectInfo = melee->getWeaponGrabbedByName(slot.Name);
        } else if (slot.isWeapon) {
            if (weapons) slot.mainWeaponObjectInfo = weapons->getIKWeaponSystem(slot.Name);
        } else {
            slot.mainWeaponObjectInfo = nullptr;
        }
        checkDurabilityStateOnInventoryIcon(slot, widget);
    }
}

void inventoryManager::updateAmountsInventoryPanel() {
    updateFullInventorySlots();
}

// Called after an action from the menu has changed the list. The widgets are brought into line
// first, by rebuilding when the number of slots differs and by refreshing otherwise; the item
// panel follows.
void inventoryManager::refreshMenuAfterChange() {
    if (!inventoryOpened) return;
    // Tidying may add or remove slots: the widgets follow the list.
    if (menuIconElementList.size() != inventoryList.size()) {
        // The index is kept so the slot can be selected again on its new widget, as the pressed
        // mark was lost together with the old one.
        const int selected = currentSlotIndex;
        createInventoryIcons();
        if (selected >= 0 && selected < static_cast<int>(inventoryList.size()))
            setObjectInfo(selected);
    } else {
        updateFullInventorySlots();
    }
    if (currentSlotIndex >= 0 && inventoryList[static_cast<size_t>(currentSlotIndex)].amount >= 1) {
        // Running setObjectInfo again for a slot that still holds units renews texts and button
        // colours, for example after equipping, when Unequip has to replace Equip.
        setObjectInfo(currentSlotIndex);
    } else {
        disableCurrentObjectInfo();
    }
}

// Finds the slot whose record is linked to the button, and has three outcomes: an empty slot
// clears the selection, the slot already marked reopens its options, and a different filled slot
// becomes the selection. A button linked to no slot has no effect.
void inventoryManager::getPressedButton(engine::Button* pressedButton) {
    if (!pressedButton) return;
    for (size_t i = 0; i < inventoryList.size(); ++i) {
        if (inventoryList[i].button.get() != pressedButton) continue;
        if (inventoryList[i].amount < 1) {
            // The mark goes first because it is found through currentSlotIndex, which
            // clearCurrentObject is about to give up.
            setMenuIconElementPressedState(false);
            disableCurrentObjectInfo();
            clearCurrentObject();
            eventOnInventorySlotUnSelected.invoke();
            return;
        }
        inventoryMenuIconElement* widget = inventoryList[i].menuIconElement.get();
        // The index alone does not prove a second press. The current object must be set and the
        // mark visible too, so a slot whose mark was removed is selected afresh.
        if (static_cast<int>(i) == currentSlotIndex && isCurrentObjectNotNull() && widget &&
            widget->pressedIcon && widget->pressedIcon->activeSelf()) {
            // Pressing the selected slot again offers its options and ends combining.
            checkInventoryOptionsOnSlot(true);
            if (combiningObjects) {
                combiningObjects = false;
                disableObjectsToCombineIcon();
                firstObjectToCombine = inventoryInfo();
                if (showDebugPrint) engine::Debug::log("stop combine objects");
            }
            return;
        }
        // Selection precedes the option panel, since checkInventoryOptionsOnSlot works on the
        // current object and hides the panel when there is none.
        setObjectInfo(static_cast<int>(i));
        adjustCameraFovToSeeInventoryObject();
        checkInventoryOptionsOnSlot(true);
        eventOnInventorySlotSelected.invoke();
        return;
    }
}

// Makes the slot the selection and fills the item panel from its record: texts, button colours and
// the display object in front of the inventory camera. An index outside the list is ignored.
void inventoryManager::setObjectInfo(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(inventoryList.size())) return;
    resetAndDisableNumberOfObjectsToUseMenu();
    // The old mark must go before selectSlot and the new one come after it, because both calls
    // find their widget through currentSlotIndex.
    setMenuIconElementPressedState(false);
    const inventoryInfo& record = inventoryList[static_cast<size_t>(slotIndex)];
    // Without a prefab there is nothing to display, so the method warns and leaves before
    // selectSlot. By then the amount menu is reset and the old mark is off.
    if (!getInventoryPrefab(record.inventoryGameObject.get())) {
        engine::Debug::logWarning(
            "WARNING: the inventory object to search " + record.Name +
                " hasn't been found on the inventory list. Please make sure that the component "
                "Inventory List Manager is properly configured and with the inventory list "
                "updated",
            this);
        return;
    }
    currentInventoryObjectManager =
        getInventoryObjectComponentByInventoryGameObject(record.inventoryGameObject.get());
    selectSlot(slotIndex);
    setMenuIconElementPressedState(true);
    if (currentObjectName) currentObjectName->text = localizedInventoryText(record.Name);
    if (currentObjectInfo) currentObjectInfo->text = localizedInventoryText(record.objectInfo);
    resetScroll(inventoryObjectInforScrollbar.get());
    setButtonColors(record);
    if (objectImage) objectImage->setEnabled(true);
    showObjectInCamera(record);
    noteSelectionForCombining(slotIndex);
}

// Sets colours and swaps Equip with Unequip, but does not disable any button. Being broken counts
// against an item only if the matching setting says so: with brokenObjectsCantBeUsed off, a broken
// usable item keeps the usable colour.
void inventoryManager::setButtonColors(const inventoryInfo& record) {
    const bool usable = record.canBeUsed && !(record.objectIsBroken && brokenObjectsCantBeUsed);
    colour(useButtonImage.get(), usable ? buttonUsable : buttonNotUsable);
    const bool equipable =
        record.canBeEquiped && !(record.objectIsBroken && brokenObjectsCantBeEquipped);
    if (equipable) {
        // One of the two exclusive buttons stands for what can be done now.
        setShown(equipButton.get(), !record.isEquipped);
        setShown(unequipButton.get(), record.isEquipped);
        colour(equipButtonImage.get(), buttonUsable);
        colour(unequipButtonImage.get(), buttonUsable);
    } else {
        colour(equipButtonImage.get(), buttonNotUsable);
        colour(unequipButtonImage.get(), buttonNotUsable);
        // An item that cannot be equipped still shows Equip, in the unusable colour, so one button
        // of the pair remains in the row.
        setShown(equipButton.get(), true);
        setShown(unequipButton.get(), false);
    }
    colour(dropButtonImage.get(), record.canBeDropped ? buttonUsable : buttonNotUsable);
    colour(discardButtonImage.get(), record.canBeDiscarded ? buttonUsable : buttonNotUsable);
    colour(combineButtonImage.get(), record.canBeCombined ? buttonUsable : buttonNotUsable);
    colour(examineButtonImage.get(), buttonUsable);
    colour(dropAllUnitsObjectButtonImage.get(), buttonUsable);
}

// Puts the item panel into its empty look: no texts, no image, all buttons in the unusable colour.
// It does not touch the selection; callers that want that gone also call clearCurrentObject.
void inventoryManager::disableCurrentObjectInfo() {
    if (currentObjectName) currentObjectName->text.clear();
    if (currentObjectInfo) currentObjectInfo->text.clear();
    for (engine::Image* image :
         {useButtonImage.get(), equipButtonImage.get(), unequipButtonImage.get(),
          dropButtonImage.get(), discardButtonImage.get(), combineButtonImage.get(),
          examineButtonImage.get(), dropAllUnitsObjectButtonImage.get()})
        colour(image, buttonNotUsable);
    setShown(equipButton.get(), true);
    setShown(unequipButton.get(), false);
    if (objectImage) objectImage->setEnabled(false);
    checkInventoryOptionsOnSlot(false);
}

// The flag is again set before the shared step, which depends on it. That step still invokes
// eventOnInventoryOpened or eventOnInventoryClosed on this path.
void inventoryManager::openOrClosePlayerMenuFromUseInventoryObject(bool state) {
    // A use place opens the menu itself: no consent or busy checks, no blur, no menu events.
    if (state == inventoryOpened) return;
    inventoryOpened = state;
    menuPause* hub = hubOf(*this);
    if (hub) hub->openOrClosePlayerMenu(state, nullptr, false);
    if (playerController* controller = playerControllerManager.get())
        controller->setPlayerMenuActiveState(state);
    setShown(inventoryPanel.get(), state);
    if (hub) hub->setIngameMenuOpenedState(menuPanelName, state, false);
    setOpenOrCloseInventoryMenuState();
}

// Switches the panel alone. inventoryOpened, the hub and the character are not told, so this is no
// replacement for opening or closing the menu.
void inventoryManager::enableOrDisableInventoryMenu(bool state) {
    setShown(inventoryPanel.get(), state);
}

// Shows or hides the option buttons next to the selected slot. With no current object the panel is
// hidden even when state is true.
void inventoryManager::checkInventoryOptionsOnSlot(bool state) {
    if (!useInventoryOptionsOnSlot) return;
    if (!isCurrentObjectNotNull()) {
        setInventoryOptionsOnSlotPanelActiveState(false);
        return;
    }
    setInventoryOptionsOnSlotPanelActiveState(state);
    if (!state) return;
    // The live slot is preferred to the stored copy in currentInventoryObject, so that changes
    // such as a new equipped state reach the buttons.
    const inventoryInfo* record = currentSlot();
    if (!record) record = &currentInventoryObject;
    if (const inventoryMenuIconElement* widget = record->menuIconElement.get())
        inventoryOptionsOnSlotPanelTargetToFollow = widget->inventoryOptionsOnSlotPanelPosition;
    // The panel has to be active by now, because followOptionsPanelAnchor does nothing while the
    // active flag is off.
    followOptionsPanelAnchor();
    if (inventorySlotOptionsButtons* buttons = mainInventorySlotOptionsButtons.get()) {
        const bool broken = record->objectIsBroken;
        const bool equipable = record->canBeEquiped;
        // Equip and Unequip are never both offered. A broken item that is equipped can still be
        // taken off: with brokenObjectsCantBeEquipped on, Equip is false and Unequip is true.
        buttons->setButtonsState(
            record->canBeUsed && !(broken && brokenObjectsCantBeUsed),
            equipable && !record->isEquipped && !(broken && brokenObjectsCantBeEquipped),
            equipable && record->isEquipped, record->canBeDropped, record->canBeCombined,
            record->canBeExamined, record->canBeHeld, record->canBeDiscarded,
            record->canBeSetOnQuickSlots, broken);
    }
}

void inventoryManager::setInventoryOptionsOnSlotPanelActiveState(bool state) {
    if (engine::RectTransform* panel = inventoryOptionsOnSlotPanel.get())
        setShown(&panel->sceneObject(), state);
    // The flag is kept even without a panel object, and followOptionsPanelAnchor reads it to
    // decide whether to move the panel.
    inventoryOptionsOnSlotPanelActive = state;
}

void inventoryManager::followOptionsPanelAnchor() {
    engine::RectTransform* panel = inventoryOptionsOnSlotPanel.get();
    const engine::RectTransform* anchor = inventoryOptionsOnSlotPanelTargetToFollow.get();
    if (inventoryOptionsOnSlotPanelActive && panel && anchor)
        panel->setPosition(anchor->position());
}

void inventoryManager::setInventoryPanelByName(const std::string& panelName) {
    if (inventoryMenuPanelsSystem* layouts = mainInventoryMenuPanelsSystem.get())
        layouts->setInventoryPanelByName(panelName);
}

void inventoryManager::setMenuIconElementPressedState(bool state) {
    // With no selection the index is outside the list, which makes the call harmless; callers rely
    // on this and clear the mark without checking first.
    if (currentSlotIndex < 0 || currentSlotIndex >= static_cast<int>(inventoryList.size())) return;
    if (inventoryMenuIconElement* widget =
            inventoryList[static_cast<size_t>(currentSlotIndex)].menuIconElement.get())
        setShown(widget->pressedIcon.get(), state);
}

// The display object decides, not the name or the slot index. An item without one counts as
// nothing selected, and the menu actions below ignore it.
bool inventoryManager::isCurrentObjectNotNull() const {
    return currentInventoryObject.inventoryGameObject.get() != nullptr;
}

void inventoryManager::inputUseCurrentObjectFromMenu() {
    if (!inventoryOpened || !isCurrentObjectNotNull()) return;
    // Name and index are copied before the use, since using the last unit can clear or replace the
    // current object that they come from.
    const std::string name = currentInventoryObject.Name;
    const int index = currentSlotIndex;
    useCurrentObject();
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotAmountByName(name);
    eventOnClickInventoryChange.invoke();
    // The slot stays selected while it holds units.
    if (index >= 0 && index < static_cast<int>(inventoryList.size()) &&
        inventoryList[static_cast<size_t>(index)].Name == name)
        selectSlot(index);
    refreshMenuAfterChange();
}

void inventoryManager::inputEquipCurrentObjectFromMenu() {
    if (!inventoryOpened || !isCurrentObjectNotNull()) return;
    // The index is saved because equipping may change the current selection. The same slot is then
    // selected again, so the refresh describes the item the player acted on.
    const int index = currentSlotIndex;
    equipCurrentObject();
    if (index >= 0 && index < static_cast<int>(inventoryList.size())) selectSlot(index);
    refreshMenuAfterChange();
}

void inventoryManager::inputUnEquipCurrentObjectFromMenu() {
    if (!inventoryOpened || !isCurrentObjectNotNull()) return;
    const int index = currentSlotIndex;
    unEquipCurrentObject();
    if (index >= 0 && index < static_cast<int>(inventoryList.size())) selectSlot(index);
    refreshMenuAfterChange();
}

const engine::MessageTable* inventoryManager::messageTable() const {
    // The table is built once, on the first call, from the base class's table plus the entries
    // here, and the returned pointer stays valid while the program runs. Methods are found by
    // these strings, so renaming a method must not change its string unless all senders change
    // too.
    static const engine::MessageTable table =
        engine::MessageTable(inventoryManagerInfo::messageTable())
            .add("inputOpenOrCloseInventory", &inventoryManager::inputOpenOrCloseInventory)
            .add("openOrCLoseInventoryFromTouch", &inventoryManager::openOrCLoseInventoryFromTouch)
            .add("inputUseCurrentObjectFromMenu", &inventoryManager::inputUseCurrentObjectFromMenu)
            .add("inputEquipCurrentObjectFromMenu",
                 &inventoryManager::inputEquipCurrentObjectFromMenu)
            .add("inputUnEquipCurrentObjectFromMenu",
                 &inventoryManager::inputUnEquipCurrentObjectFromMenu)
            .add("inputDropCurrentObject", &inventoryManager::inputDropCurrentObject)
            .add("inputSetZoomInState", &inventoryManager::inputSetZoomInState)
            .add("inputSetZoomOutState", &inventoryManager::inputSetZoomOutState)
            .add("inputConfirmToPickCurrentObjectInExaminingPanel",
                 &inventoryManager::inputConfirmToPickCurrentObjectInExaminingPanel);
    return &table;
}

void inventoryManager::resetScroll(engine::Scrollbar* scrollBarToReset) {
    if (scrollBarToReset) startTask(resetScrollTask(scrollBarToReset));
}

// The scrollbar is held as a Ref and looked up again after the waits, because the menu can close
// and the bar disappear in the two frames between. The delay also puts the new value after the
// work done in the frame of opening.
engine::Task inventoryManager::resetScrollTask(Ref<engine::Scrollbar> scrollBarToReset) {
    co_await engine::waitForEndOfFrame();
    co_await engine::waitForEndOfFrame();
    if (engine::Scrollbar* bar = scrollBarToReset.get()) bar->setValue(1);
}

// The layout is rebuilt at once because the icons were created in this same frame; the scroll
// position follows later in a task of its own.
void inventoryManager::resetInventorySlotsRectTransform() {
    if (SceneObject* content = inventoryListContent.get())
        if (auto* rect = content->getComponent<engine::RectTransform>())
            engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    if (inventoryListScrollRect) startTask(resetSlotsScrollTask());
}

engine::Task inventoryManager::resetSlotsScrollTask() {
    co_await engine::waitForEndOfFrame();
    co_await engine::waitForEndOfFrame();
    if (engine::ScrollRect* scroll = inventoryListScrollRect.get())
        scroll->setVerticalNormalizedPosition(1);
}
