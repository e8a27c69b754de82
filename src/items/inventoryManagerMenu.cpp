// The inventory menu: opening and closing through the menu hub, one widget per slot mirroring
// its record, selecting a slot and the option buttons of the selected item.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/character/playerController.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventoryManager.h"
#include "src/items/inventoryMenuIconElement.h"
#include "src/items/inventoryQuickAccessSlotsSystem.h"
#include "src/ui/menuPause.h"

namespace {

// A null object is skipped, so callers can pass optional panels and icons unchecked. Comparing
// with activeSelf first keeps a refresh that changes nothing from calling setActive again.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

void colour(engine::Image* image, const Color& color) {
    if (image) image->color = color;
}

// The hub is looked up on the inventory's own scene object and may be null. Callers treat a
// missing hub as no restriction and carry on without it.
menuPause* hubOf(const inventoryManager& inventory) {
    return inventory.sceneObject().getComponent<menuPause>();
}

}  // namespace

// The guards come before the first change, so a refused request leaves the flag, the hub and the
// character as they were.
void inventoryManager::openOrCloseInventory(bool state) {
    menuPause* hub = hubOf(*this);
    // The hub is asked only on opening, so its answer cannot keep an open inventory from being
    // closed.
    if (state && hub && !hub->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    if (const playerController* controller = playerControllerManager.get()) {
        // While the inventory is open, the active player menu may be this one. The flag therefore
        // blocks only opening; without the second condition it would refuse closing as well.
        if (controller->playerMenuActive && !inventoryOpened) return;
        if (controller->usingDevice) return;
    }
    if (playerInput && playerInput->isGameManagerPaused()) return;
    // A request for the state already held ends here, so the hub, the character and the open and
    // close events are not notified twice.
    if (state == inventoryOpened) return;

    // The member must change before the calls below: setOpenOrCloseInventoryMenuState takes no
    // argument and decides from inventoryOpened whether to build the grid or clear the display.
    inventoryOpened = state;
    if (hub) hub->openOrClosePlayerMenu(state, nullptr, false);
    // The character knows a player menu is open: taps on the menu do not walk it, and its
    // quick-access keys wait.
    if (playerController* controller = playerControllerManager.get())
        controller->setPlayerMenuActiveState(state);
    // The panel is switched on before the widgets are built, because the selection of a first slot
    // tests activeInHierarchy, which is false for a widget under an inactive parent.
    setShown(inventoryPanel.get(), state);
    if (hub) hub->setIngameMenuOpenedState(menuPanelName, state, true);
    setOpenOrCloseInventoryMenuState();
}

void inventoryManager::inputOpenOrCloseInventory() {
    if (!inventoryEnabled || !openInventoryMenuEnabled) return;
    if (menuPause* hub = hubOf(*this); hub && hub->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCloseInventory(!inventoryOpened);
}

// Skips the enabled flags and the hub's pause flag that the key handler tests; the guards inside
// openOrCloseInventory still apply.
void inventoryManager::openOrCLoseInventoryFromTouch() {
    openOrCloseInventory(!inventoryOpened);
}

// The highlight is removed first because it is found through currentSlotIndex and the record's
// widget link, and createInventoryIcons replaces those links.
void inventoryManager::setOpenOrCloseInventoryMenuState() {
    setMenuIconElementPressedState(false);
    if (menuPause* hub = hubOf(*this)) hub->enableOrDisablePlayerMenu(inventoryOpened, true, false);
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (inventoryOpened) {
        // Changes made while the menu was closed were not drawn, since refreshMenuAfterChange
        // returns early then. Building the whole grid on each opening catches up with them.
        createInventoryIcons();
        if (bar) bar->updateAllQuickAccessSlotsAmount();
    } else {
        disableCurrentObjectInfo();
    }
    numberOfObjectsToUse = 1;
    clearCurrentObject();
    setShown(unequipButton.get(), false);
    if (inventoryOpened)
        eventOnInventoryOpened.invoke();
    else
        eventOnInventoryClosed.invoke();

    if (inventoryOpened && selectFirstInventoryObjectWhenOpeningMenu && !isInventoryEmpty() &&
        !menuIconElementList.empty()) {
        // The first slot is selected, for the mouse and for key and gamepad navigation alike.
        for (const Ref<inventoryMenuIconElement>& widget : menuIconElementList) {
            // Records with hideSlotOnMenu have inactive widgets, so this picks the first visible
            // slot. With slots hidden, empty, filled it stops at the second: getPressedButton
            // treats that as a click on an empty slot, nothing is selected, and the loop still
            // ends with the focus on that button.
            if (!widget || !widget->button || !widget->sceneObject().activeInHierarchy()) continue;
            getPressedButton(widget->button.get());
            if (engine::EventSystem* events = engine::EventSystem::current())
                events->setSelectedGameObject(&widget->button->sceneObject());
            break;
        }
    }
    if (bar) bar->setOpenOrCloseInventoryMenuState(inventoryOpened);
}

void inventoryManager::createInventoryIcons() {
    for (const Ref<inventoryMenuIconElement>& widget : menuIconElementList)
        if (widget) {
            // Switching the old widget off first keeps it out of view beside its replacement even
            // if its destruction completes later.
            widget->sceneObject().setActive(false);
            SceneObject::destroy(widget->sceneObject());
        }
    menuIconElementList.clear();
    // Widgets are created in list order because updateFullInventorySlots pairs widget i with
    // record i.
    for (size_t i = 0; i < inventoryList.size(); ++i)
        createInventoryIcon(inventoryList[i], static_cast<int>(i));
}

// The record is taken as non-const because it receives links to its new widget and button.
// getPressedButton and the drag code find records through these links.
void inventoryManager::createInventoryIcon(inventoryInfo& record, int index) {
    SceneObject* objectTemplate = objectIcon.get();
    SceneObject* content = inventoryListContent.get();
    if (!objectTemplate || !content) return;
    SceneObject& copy = engine::instantiate(*objectTemplate, &content->transform());
    // A hidden slot still gets a widget, only an inactive one; leaving it out would shift every
    // later widget against its record.
    copy.setActive(!record.hideSlotOnMenu);
    copy.transform().setLocalScale(Vector3(1, 1, 1));
    copy.transform().setLocalPosition(Vector3(0, 0, 0));
    copy.setName("Inventory Object-" + std::to_string(index + 1));
    auto* widget = copy.getComponent<inventoryMenuIconElement>();
    if (!widget) return;
    showSlotOnWidget(*widget, record);
    setShown(widget->pressedIcon.get(), false);
    record.menuIconElement = widget;
    record.button = widget->button.get();
    menuIconElementList.push_back(widget);
}

// Only draws: the links between record and widget are set by the callers. A slot counts as filled
// from amount 1 upwards, whatever name or equipped flag an empty record still carries.
void inventoryManager::showSlotOnWidget(inventoryMenuIconElement& widget,
                                        const inventoryInfo& record) {
    const bool filled = record.amount >= 1;
    if (widget.iconName)
        widget.iconName->text = showInventoryObjectsName && filled ? record.Name : std::string();
    if (widget.icon)
        widget.icon->texture = record.inventoryGameObject ? record.icon.get() : nullptr;
    setShown(widget.activeSlotContent.get(), filled);
    setShown(widget.emptySlotContent.get(), !filled);
    setShown(widget.equipedIcon.get(), filled && record.isEquipped);

    std::string amount;
    // With showAmountPerUnitInAmountText the text is the total: 3 boxes of 20 read "60". Without
    // it the text is the count, "3", and the 20 goes to its own panel.
    if (record.amountPerUnit > 0 && record.showAmountPerUnitInAmountText) {
        amount = std::to_string(record.amount * record.amountPerUnit);
        setShown(widget.amountPerUnitPanel.get(), false);
    } else {
        setShown(widget.amountPerUnitPanel.get(), record.amountPerUnit > 0);
        if (widget.amountPerUnitText && record.amountPerUnit > 0)
            widget.amountPerUnitText->text = std::to_string(record.amountPerUnit);
        if (record.infiniteAmount) {
            setShown(widget.infiniteAmountIcon.get(), true);
        } else {
            // A single unit shows no number unless showObjectAmountIfEqualOne is set: amount 1
            // leaves the text empty, amount 2 gives "2".
            if (record.amount > 1 || (showObjectAmountIfEqualOne && record.amount == 1))
                amount = std::to_string(record.amount);
            setShown(widget.infiniteAmountIcon.get(), false);
        }
    }
    // Needed for the total branch above, which turns an amount of 0 into the text "0".
    if (!filled) amount.clear();
    if (widget.amount) widget.amount->text = amount;
}

// Renews the links as well as the drawing, since a record that moved within the list may still
// point to the widget of its former place. The loop stops at the end of the shorter list.
void inventoryManager::updateFullInventorySlots() {
    for (size_t i = 0; i < inventoryList.size() && i < menuIconElementList.size(); ++i) {
        inventoryMenuIconElement* widget = menuIconElementList[i].get();
        if (!widget) continue;
        inventoryList[i].menuIconElement = widget;
        inventoryList[i].button = widget->button.get();
        showSlotOnWidget(*widget, inventoryList[i]);
    }
}

void inventoryManager::updateAmountsInventoryPanel() {
    updateFullInventorySlots();
}

void inventoryManager::refreshMenuAfterChange() {
    if (!inventoryOpened) return;
    // Tidying may add or remove slots: the widgets follow the list.
    if (menuIconElementList.size() != inventoryList.size()) {
        // New widgets start with their pressed icon off, so setObjectInfo highlights the selected
        // slot again, provided its index still fits the new list.
        const int selected = currentSlotIndex;
        createInventoryIcons();
        if (selected >= 0 && selected < static_cast<int>(inventoryList.size()))
            setObjectInfo(selected);
    } else {
        updateFullInventorySlots();
    }
    // A selected slot whose last unit is gone gets its texts and option buttons cleared; otherwise
    // they are written again from the changed record.
    if (currentSlotIndex >= 0 && inventoryList[static_cast<size_t>(currentSlotIndex)].amount >= 1) {
        setObjectInfo(currentSlotIndex);
    } else {
        disableCurrentObjectInfo();
    }
}

// Matches the button against the records' links and not against a position, so a record that
// changed places is found by the cell it now owns. A button that belongs to no record changes
// nothing.
void inventoryManager::getPressedButton(engine::Button* pressedButton) {
    if (!pressedButton) return;
    for (size_t i = 0; i < inventoryList.size(); ++i) {
        if (inventoryList[i].button.get() != pressedButton) continue;
        if (inventoryList[i].amount < 1) {
            setMenuIconElementPressedState(false);
            disableCurrentObjectInfo();
            clearCurrentObject();
            eventOnInventorySlotUnSelected.invoke();
            return;
        }
        setObjectInfo(static_cast<int>(i));
        eventOnInventorySlotSelected.invoke();
        return;
    }
}

void inventoryManager::setObjectInfo(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(inventoryList.size())) return;
    // The highlight acts on whatever slot currentSlotIndex names at the moment of the call. It is
    // therefore switched off before selectSlot, for the old slot, and on after it, for the new
    // one.
    setMenuIconElementPressedState(false);
    // An amount chosen for the previous item must not carry over to this one.
    numberOfObjectsToUse = 1;
    const inventoryInfo& record = inventoryList[static_cast<size_t>(slotIndex)];
    if (!getInventoryPrefab(record.inventoryGameObject.get())) {
        engine::Debug::logWarning(
            "WARNING: the inventory object to search " + record.Name +
                " hasn't been found on the inventory list. Please make sure that the component "
                "Inventory List Manager is properly configured and with the inventory list "
                "updated",
            this);
        return;
    }
    selectSlot(slotIndex);
    setMenuIconElementPressedState(true);
    noteSelectionForCombining(slotIndex);
    if (currentObjectName) currentObjectName->text = record.Name;
    if (currentObjectInfo) currentObjectInfo->text = record.objectInfo;
    setButtonColors(record);
    if (objectImage) objectImage->setEnabled(true);
}

void inventoryManager::setButtonColors(const inventoryInfo& record) {
    // A broken item is ruled out only if the matching setting is on. Using and equipping have
    // separate settings, so a broken item may still be equipable while it is not usable.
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
        // An item that cannot be equipped shows the equip button in the not usable colour, the
        // same layout disableCurrentObjectInfo leaves when nothing is selected.
        colour(equipButtonImage.get(), buttonNotUsable);
        colour(unequipButtonImage.get(), buttonNotUsable);
        setShown(equipButton.get(), true);
        setShown(unequipButton.get(), false);
    }
    colour(dropButtonImage.get(), record.canBeDropped ? buttonUsable : buttonNotUsable);
    colour(discardButtonImage.get(), record.canBeDiscarded ? buttonUsable : buttonNotUsable);
}

// Resets only the display. The selection itself stays, so callers that mean to drop it also call
// clearCurrentObject.
void inventoryManager::disableCurrentObjectInfo() {
    if (currentObjectName) currentObjectName->text.clear();
    if (currentObjectInfo) currentObjectInfo->text.clear();
    for (engine::Image* image :
         {useButtonImage.get(), equipButtonImage.get(), unequipButtonImage.get(),
          dropButtonImage.get(), discardButtonImage.get()})
        colour(image, buttonNotUsable);
    setShown(equipButton.get(), true);
    setShown(unequipButton.get(), false);
    if (objectImage) objectImage->setEnabled(false);
}

// The range check covers both no selection, an index below 0, and an index beyond a list that has
// become shorter.
void inventoryManager::setMenuIconElementPressedState(bool state) {
    if (currentSlotIndex < 0 || currentSlotIndex >= static_cast<int>(inventoryList.size())) return;
    if (inventoryMenuIconElement* widget =
            inventoryList[static_cast<size_t>(currentSlotIndex)].menuIconElement.get())
        setShown(widget->pressedIcon.get(), state);
}

bool inventoryManager::isCurrentObjectNotNull() const {
    return currentInventoryObject.inventoryGameObject.get() != nullptr;
}

void inventoryManager::inputUseCurrentObjectFromMenu() {
    if (!inventoryOpened || !isCurrentObjectNotNull()) return;
    // Copied before the use, because using the last unit can change the current object, and the
    // quick-access bar still has to be updated under the old name.
    const std::string name = currentInventoryObject.Name;
    // After the use the index alone does not identify the item: if slot 2 held the last unit and
    // the list closes up, another item may stand there. The name test below keeps that one from
    // being selected.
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
    const int index = currentSlotIndex;
    equipCurrentObject();
    // Selected again by index alone, without the name test of the use action. The refresh then
    // shows the equip or the unequip button according to the record's isEquipped.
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

// Built on the first call and shared by all inventory managers. It starts from the base class's
// table so that inherited messages stay reachable; the qualified call matters, as a plain one
// would call this method again. The strings are the keys senders use, so renaming a method must
// not change its string.
const engine::MessageTable* inventoryManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(inventoryManagerInfo::messageTable())
            .add("inputOpenOrCloseInventory", &inventoryManager::inputOpenOrCloseInventory)
            .add("openOrCLoseInventoryFromTouch", &inventoryManager::openOrCLoseInventoryFromTouch)
            .add("inputUseCurrentObjectFromMenu", &inventoryManager::inputUseCurrentObjectFromMenu)
            .add("inputEquipCurrentObjectFromMenu",
                 &inventoryManager::inputEquipCurrentObjectFromMenu)
            .add("inputUnEquipCurrentObjectFromMenu",
                 &inventoryManager::inputUnEquipCurrentObjectFromMenu)
            .add("inputDropCurrentObject", &inventoryManager::inputDropCurrentObject);
    return &table;
}
