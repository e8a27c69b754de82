/*
 * Runs the bank menu, which shows the player's slots beside a bank's stock and moves amounts
 * between the two. The player side is a copy, rebuilt from the inventory manager after a move; the
 * bank side is the live stock that currentBankInventoryList picks, so
 * setCurrentInventoryBankSystem has to run before the menu is opened. A move starts with
 * pickRecord, which notes the source list and index, takes its quantity from currentAmountToMove
 * and ends in one of the two moveObjects methods. Widgets are pooled and tied to records by
 * position, so both lists are redrawn after a move. While the menu is open, the updateMenu task
 * handles input, the preview and a bank that disappears.
 */
#include "src/items/bank/inventoryBankUISystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"
#include "src/items/bank/inventoryBankManager.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/inventory/inventoryStockList.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/menus/menuAmountControls.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/inventoryLocalizationManager.h"
#include "src/ui/pause/menuPause.h"

namespace {

// The text goes through the localization lookup when the language check is on; otherwise it is
// returned unchanged.
std::string localized(const std::string& text) {
    return gameLanguageSelector::checkLanguageActiveValue
               ? QRN::Localization::inventoryLocalizationManager::GetLocalizedValue(text)
               : text;
}

// Accepts null, so callers can pass optional references directly, and calls setActive only when
// the state really changes.
void show(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// Forces the layout at once instead of leaving it to a later pass. A null object, or one without a
// RectTransform, is ignored.
void rebuild(SceneObject* object) {
    if (!object) return;
    if (auto* rect = object->getComponent<engine::RectTransform>())
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

}  // namespace

void inventoryBankUISystem::start() {
    // This value is the one the camera returns to when the menu opens or closes, and the zoom
    // target for items without a zoom range, so it is read before any zoom changes it.
    if (inventoryCamera) originalFov = inventoryCamera->fieldOfView;
    show(inventoryMenu.get(), false);
    // The two slot objects are templates: they stay hidden, and createInventoryIcons activates the
    // copies it makes of them.
    show(playerInventorySlot.get(), false);
    show(bankInventorySlot.get(), false);
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// The first successful lookup is kept in mainInventoryListManager, so later calls skip the search.
// The result can still be null, and callers test for it.
inventoryListManager* inventoryBankUISystem::catalog() {
    if (mainInventoryListManager) return mainInventoryListManager.get();
    inventoryListManager* found =
        findOrCreateMainManager<inventoryListManager>(mainInventoryManagerName);
    mainInventoryListManager = found;
    mainInventoryManagerLocated = found != nullptr;
    return found;
}

// Resolved again on each call, because the point or the shared manager can change or go away
// between calls. Null means there is no stock to work on.
inventoryStockList* inventoryBankUISystem::currentBankInventoryList() {
    if (useInventoryFromThisBank)
        return currentInventoryBankSystem ? &currentInventoryBankSystem->bankInventoryList
                                          : nullptr;
    return mainInventoryBankManager ? &mainInventoryBankManager->bankInventoryList : nullptr;
}

// Turns the selected index into a record of whichever list it was chosen from. An index of -1
// means no selection, and the range check covers a list that has shrunk since. The pointer goes
// into the list itself, so it must not be kept across a rebuild, an insertion or an erase.
inventoryInfo* inventoryBankUISystem::currentInventoryObject() {
    if (currentInventoryObjectIndex < 0) return nullptr;
    const size_t index = static_cast<size_t>(currentInventoryObjectIndex);
    if (currentInventoryObjectInPlayerList)
        return index < playerInventoryList.size() ? &playerInventoryList[index] : nullptr;
    inventoryStockList* bank = currentBankInventoryList();
    return bank && index < bank->size() ? &(*bank)[index] : nullptr;
}

// Picks the stock for the next opening and takes over its slot limit, unless
// useCustomMaxInventoryBankSlotsAmount keeps the limit set on this menu. A null object, or one
// without a bank component, leads to the shared bank.
void inventoryBankUISystem::setCurrentInventoryBankSystem(SceneObject* inventoryBankGameObject) {
    currentInventoryBankSystem = inventoryBankGameObject
                                     ? inventoryBankGameObject->getComponent<inventoryBankSystem>()
                                     : nullptr;
    inventoryBankSystem* point = currentInventoryBankSystem.get();
    useInventoryFromThisBank = point && point->useInventoryFromThisBank;
    if (useInventoryFromThisBank) {
        if (!allowToDropPlayerInventoryIntoCustomInventoryBanks)
            canDropObjectsToInventoryBank = false;
        if (!useCustomMaxInventoryBankSlotsAmount) {
            useMaxInventoryBankSlotsAmount = point->useMaxInventoryBankSlotsAmount;
            maxInventoryBankSlotsAmount = point->maxInventoryBankSlotsAmount;
        }
    } else {
        // Without a catalog, the bank manager found earlier stays in use.
        if (inventoryListManager* items = catalog())
            mainInventoryBankManager = items->mainInventoryBankManager.get();
        if (inventoryBankManager* bank = mainInventoryBankManager.get()) {
            if (!useCustomMaxInventoryBankSlotsAmount) {
                useMaxInventoryBankSlotsAmount = bank->useMaxInventoryBankSlotsAmount;
                maxInventoryBankSlotsAmount = bank->maxInventoryBankSlotsAmount;
            }
        } else {
            engine::Debug::logWarning(
                "WARNING: No Inventory Bank Manager found in the scene, make sure to add the "
                "Main Inventory Manager prefab to the scene");
        }
        canDropObjectsToInventoryBank = true;
    }
    show(menuBackground.get(), !useInventoryFromThisBank);
    show(inventoryObjectRenderPanel.get(), !useInventoryFromThisBank);
}

// The pointers refer to elements of playerInventoryList and end with the next
// rebuildPlayerInventoryList, so fetch them again after each move.
std::vector<inventoryInfo*> inventoryBankUISystem::playerRecords() {
    std::vector<inventoryInfo*> out;
    for (inventoryInfo& record : playerInventoryList) out.push_back(&record);
    return out;
}

// Gives an empty list when there is no stock, so callers need no null test. The pointers are no
// longer good once the stock grows or loses a record.
std::vector<inventoryInfo*> inventoryBankUISystem::bankRecords() {
    std::vector<inventoryInfo*> out;
    if (inventoryStockList* bank = currentBankInventoryList())
        for (inventoryInfo& record : *bank) out.push_back(&record);
    return out;
}

// Copies the slots in the inventory's own order, so an index here can be handed to
// inventory->moveObjectToBank. Changing an amount in the copy does not change the inventory;
// change the inventory first, then rebuild.
void inventoryBankUISystem::rebuildPlayerInventoryList() {
    playerInventoryList.clear();
    if (inventoryManager* inventory = playerInventoryManager.get())
        for (const inventoryInfo& slot : inventory->inventoryList) {
            inventoryInfo copy(&slot);
            copy.button = nullptr;
            playerInventoryList.push_back(copy);
        }
}

// Pads the stock itself, not just the display, with blank records up to the limit: with a limit of
// 10 and 7 records, 3 are added. A stock at or over the limit is left alone.
void inventoryBankUISystem::fillBankWithEmptySlots() {
    inventoryStockList* bank = currentBankInventoryList();
    if (!bank) return;
    while (static_cast<int>(bank->size()) < maxInventoryBankSlotsAmount)
        bank->push_back(inventoryInfo());
}

// A slot counts as empty by its amount, whatever name the record still has.
bool inventoryBankUISystem::checkIfEmptySlotsOnInventoryList(const inventoryStockList& list) const {
    for (const inventoryInfo& record : list)
        if (record.amount < 1) return true;
    return false;
}

void inventoryBankUISystem::openOrCloseInventoryBankMenu(bool state) {
    // Set before anything else because the loop in updateMenu runs for as long as this flag is
    // true.
    menuOpened = state;
    // Ends the loop of an earlier opening, so that two of them never handle the same input.
    stopTask(updateCoroutine);
    // Has to come before the lists are rebuilt and the index is cleared, since it finds the
    // highlighted widget through the current selection.
    unpressSelection();
    if (menuPause* hub = pauseManager.get())
        hub->openOrClosePlayerMenu(state, inventoryMenu ? &inventoryMenu->transform() : nullptr,
                                   useBlurUIPanel);
    show(inventoryMenu.get(), state);
    if (menuPause* hub = pauseManager.get())
        hub->setIngameMenuOpenedState("Inventory Bank Manager", state, true);
    if (state) {
        // createInventoryIcons reuses inactive widgets only, so those of the last opening are
        // hidden first. Left active, they would stay on screen and new copies would be made beside
        // them.
        for (const Ref<inventoryMenuIconElement>& widget : bankIconElementList)
            if (widget) show(&widget->sceneObject(), false);
        for (const inventoryInfo& record : playerInventoryList)
            if (record.menuIconElement) show(&record.menuIconElement->sceneObject(), false);
        // The new copies must exist before their icons are made, because the widget links are
        // written into these records.
        rebuildPlayerInventoryList();
        createInventoryIcons(playerRecords(), playerInventorySlot.get(),
                             playerInventorySlotsContent.get(), playerIconElementList);
        // The padding comes before the icons so that the blank slots get widgets too.
        if (emptySlotMode()) fillBankWithEmptySlots();
        createInventoryIcons(bankRecords(), bankInventorySlot.get(),
                             bankInventorySlotsContent.get(), bankIconElementList);
        for (SceneObject* content :
             {playerInventorySlotsContent.get(), bankInventorySlotsContent.get()})
            if (content)
                if (auto* scroll = content->getComponentInParent<engine::ScrollRect>())
                    scroll->setVerticalNormalizedPosition(0.5f);
        resetScroll(playerInventoryScrollbar.get());
        resetScroll(bankInventoryScrollbar.get());
    }
    if (menuPause* hub = pauseManager.get()) hub->enableOrDisablePlayerMenu(state, true, false);
    destroyPreview();
    show(numberOfElementsWindow.get(), false);
    numberOfObjectsToUse = 1;
    setAmountText();
    if (inventoryCamera) {
        inventoryCamera->fieldOfView = originalFov;
        inventoryCamera->setEnabled(state);
    }
    // Clears the selection, so nothing counts as selected until setObjectInfo runs again.
    currentInventoryObjectIndex = -1;
    currentInventoryObjectManager = nullptr;
    if (!state) {
        resetDragDropElements();
        if (useEventsOnOpenCloseInventoryBank) eventOnCloseInventoryBank.invoke();
    } else {
        // Started last, when the lists, icons and selection are ready for the first pass of the
        // loop.
        updateCoroutine = startTask(updateMenu());
        if (useEventsOnOpenCloseInventoryBank) eventOnOpenInventoryBank.invoke();
    }
}

// Gives each record a widget: the first inactive one in the pool, or else a new copy of the
// template. Activating a widget takes it out of the search for the next record, so 5 records with
// 3 inactive widgets reuse 3 and add 2 copies. The button and widget are stored in the record,
// which is how getPressedButton later finds the record behind a click.
void inventoryBankUISystem::createInventoryIcons(
    std::vector<inventoryInfo*> records, SceneObject* slotTemplate, SceneObject* parent,
    std::vector<Ref<inventoryMenuIconElement>>& widgets) {
    if (records.empty()) return;
    // Frees the widgets these records already hold, so the search below can pick them up again.
    for (inventoryInfo* record : records)
        if (record->menuIconElement) show(&record->menuIconElement->sceneObject(), false);
    for (size_t i = 0; i < records.size(); ++i) {
        inventoryInfo& record = *records[i];
        inventoryMenuIconElement* widget = nullptr;
        for (const Ref<inventoryMenuIconElement>& candidate : widgets)
            if (candidate && !candidate->sceneObject().activeSelf()) {
                widget = candidate.get();
                break;
            }
        if (!widget) {
            // Without a template or a parent no copy can be made, so the remaining records go
            // without a widget.
            if (!slotTemplate || !parent) return;
            SceneObject& copy = engine::instantiate(*slotTemplate, &parent->transform());
            widget = copy.getComponent<inventoryMenuIconElement>();
            if (!widget) return;
            widgets.push_back(widget);
        }
        SceneObject& object = widget->sceneObject();
        object.setActive(true);
        object.transform().setLocalScale(Vector3(1, 1, 1));
        object.transform().setLocalPosition(Vector3());
        if (widget->iconName) widget->iconName->text = localized(record.Name);
        if (widget->icon)
            widget->icon->texture = record.inventoryGameObject ? record.icon.get() : nullptr;
        if (widget->amount) widget->amount->text = std::to_string(record.amount);
        show(widget->pressedIcon.get(), false);
        object.setName("Inventory Object-" + std::to_string(i + 1));
        record.button = widget->button.get();
        record.menuIconElement = widget;
        show(widget->activeSlotContent.get(), record.amount > 0);
        show(widget->emptySlotContent.get(), record.amount < 1);
    }
}

// Redraws by position: widget i shows record i and is linked to it again. With 8 widgets and 6
// records, the last 2 widgets stay hidden. It creates no widgets, so moveObjectsToBankInventory
// adds one for a new record before calling for the refresh.
void inventoryBankUISystem::updateFullInventorySlots(
    std::vector<inventoryInfo*> records, std::vector<Ref<inventoryMenuIconElement>>& widgets,
    bool checkInventorySlotAmount) {
    for (const Ref<inventoryMenuIconElement>& widget : widgets)
        if (widget) show(&widget->sceneObject(), false);
    for (size_t i = 0; i < records.size() && i < widgets.size(); ++i) {
        inventoryMenuIconElement* widget = widgets[i].get();
        if (!widget) continue;
        inventoryInfo& record = *records[i];
        show(&widget->sceneObject(), true);
        if (widget->iconName) widget->iconName->text = localized(record.Name);
        if (widget->icon) widget->icon->texture = record.icon.get();
        if (widget->amount) widget->amount->text = std::to_string(record.amount);
        widget->sceneObject().setName("Inventory Object-" + std::to_string(i + 1));
        record.button = widget->button.get();
        record.menuIconElement = widget;
        // With the flag off, the filled and empty parts of the widget keep the state they already
        // had.
        if (checkInventorySlotAmount) {
            show(widget->activeSlotContent.get(), record.amount > 0);
            show(widget->emptySlotContent.get(), record.amount < 1);
        }
    }
}

// The player side always redraws its filled and empty parts; the bank side does so only when empty
// slots are shown.
void inventoryBankUISystem::refreshBothLists() {
    updateFullInventorySlots(playerRecords(), playerIconElementList, true);
    updateFullInventorySlots(bankRecords(), bankIconElementList, emptySlotMode());
}

void inventoryBankUISystem::destroyPreview() {
    if (SceneObject* preview = objectInCamera.get()) SceneObject::destroy(preview);
    objectInCamera = nullptr;
}

// Call this before changing the selected index or list; afterwards the old highlight can no longer
// be reached through the selection.
void inventoryBankUISystem::unpressSelection() {
    if (inventoryInfo* selected = currentInventoryObject())
        if (selected->menuIconElement) show(selected->menuIconElement->pressedIcon.get(), false);
}

void inventoryBankUISystem::setAmountText() {
    if (numberOfObjectsToUseText)
        numberOfObjectsToUseText->text = std::to_string(numberOfObjectsToUse);
}

// Searches only the list named by draggedFromPlayerInventoryList, so that flag must match the side
// of the pressed button. A button that belongs to no record there is ignored.
void inventoryBankUISystem::getPressedButton(SceneObject* buttonObj) {
    int index = -1;
    const bool fromPlayer = draggedFromPlayerInventoryList;
    const std::vector<inventoryInfo*> records = fromPlayer ? playerRecords() : bankRecords();
    for (size_t i = 0; i < records.size(); ++i)
        if (buttonObj && records[i]->button && &records[i]->button->sceneObject() == buttonObj)
            index = static_cast<int>(i);
    if (index < 0) return;
    inventoryInfo& record = *records[static_cast<size_t>(index)];
    // Pressing the item that is already highlighted changes nothing, so its chosen amount and
    // preview survive.
    if (currentInventoryObject() == &record && record.menuIconElement &&
        record.menuIconElement->pressedIcon && record.menuIconElement->pressedIcon->activeSelf())
        return;
    setObjectInfo(index, fromPlayer);
}

// Selects a record: the amount goes back to 1, the highlight moves, the item's component is looked
// up, the preview is replaced and the camera zoom is started. An index without a record clears the
// old highlight and stops there.
void inventoryBankUISystem::setObjectInfo(int index, bool isPlayerInventoryList) {
    show(numberOfElementsWindow.get(), false);
    numberOfObjectsToUse = 1;
    setAmountText();
    unpressSelection();
    currentInventoryObjectIndex = index;
    currentInventoryObjectInPlayerList = isPlayerInventoryList;
    inventoryInfo* record = currentInventoryObject();
    if (!record) return;
    if (record->menuIconElement) show(record->menuIconElement->pressedIcon.get(), true);
    currentInventoryObjectManager = nullptr;
    if (inventoryListManager* items = catalog()) {
        // Items known to the catalog get their component from it; for others the item's own object
        // is searched, inactive children included.
        if (items->getInventoryInfoFromInventoryGameObject(record->inventoryGameObject.get()))
            currentInventoryObjectManager = items->getInventoryObjectComponentByInventoryGameObject(
                record->inventoryGameObject.get());
        else if (record->inventoryGameObject)
            currentInventoryObjectManager =
                record->inventoryGameObject->getComponentInChildren<inventoryObject>(true);
    }
    if (inventoryMenuRenderTexture) show(&inventoryMenuRenderTexture->sceneObject(), true);
    destroyPreview();
    if (record->inventoryGameObject && lookObjectsPosition) {
        SceneObject& preview =
            engine::instantiate(*record->inventoryGameObject, lookObjectsPosition->position(),
                                Quaternion::identity(), lookObjectsPosition.get());
        preview.setActive(true);
        objectInCamera = &preview;
    }
    inventoryObject* item = currentInventoryObjectManager.get();
    // An item with its own zoom range starts at its initial zoom; the rest use the view recorded
    // in start.
    const float target = item && item->useZoomRange ? item->initialZoom : originalFov;
    if (inventoryCamera && inventoryCamera->fieldOfView != target) {
        // The running zoom is stopped first, or two tasks would pull the view towards different
        // targets.
        stopTask(resetCameraFov);
        resetCameraFov = startTask(fovTask(target));
    }
}

// Moves the view at a steady speed and clamps the last step, so the value lands exactly on the
// target and the comparison can end the loop. With a view of 41, a target of 40 and a step of 2,
// max(40, 39) gives 40. zoomSpeed must be above zero or the target is never reached.
engine::Task inventoryBankUISystem::fovTask(float target) {
    while (inventoryCamera && inventoryCamera->fieldOfView != target) {
        float& fov = inventoryCamera->fieldOfView;
        const float step = zoomSpeed * engine::Time::deltaTime();
        fov = fov < target ? std::min(target, fov + step) : std::max(target, fov - step);
        co_await engine::nextFrame();
    }
}

void inventoryBankUISystem::checkResetCameraFov(float targetValue) {
    stopTask(resetCameraFov);
    resetCameraFov = startTask(fovTask(targetValue));
}

// Starts a new amount at 1. The flag set at the end makes updateMenu ignore slot input while the
// window is in use, unless selecting another slot is allowed; resetDragDropElements clears it
// again. The position argument is not used.
void inventoryBankUISystem::enableNumberOfObjectsToUseMenu(Vector2) {
    show(numberOfElementsWindow.get(), true);
    numberOfObjectsToUse = 1;
    currentAmountToMove = 1;
    setAmountText();
    settingAmountObjectsToMove = true;
}

// Leaves the displayed text and currentAmountToMove as they are; the method below also refreshes
// the text.
void inventoryBankUISystem::disableNumberOfObjectsToUseMenu() {
    numberOfObjectsToUse = 1;
    show(numberOfElementsWindow.get(), false);
}

void inventoryBankUISystem::resetAndDisableNumberOfObjectsToUseMenu() {
    disableNumberOfObjectsToUseMenu();
    setAmountText();
}

void inventoryBankUISystem::resetNumberOfObjectsToUse() {
    numberOfObjectsToUse = 1;
    setAmountText();
}

// The record's amount is the upper bound: for a stack of 3, repeated calls give 2, 3, 3.
// currentAmountToMove follows, as it is the value that the move methods read.
void inventoryBankUISystem::addObjectToUse() {
    inventoryInfo* record = currentInventoryObject();
    if (!record) return;
    numberOfObjectsToUse = std::min(numberOfObjectsToUse + 1, record->amount);
    currentAmountToMove = numberOfObjectsToUse;
    setAmountText();
}

// Does not go below 1, so lowering the amount cannot turn the move into an empty one.
void inventoryBankUISystem::removeObjectToUse() {
    if (!currentInventoryObject()) return;
    numberOfObjectsToUse = std::max(numberOfObjectsToUse - 1, 1);
    currentAmountToMove = numberOfObjectsToUse;
    setAmountText();
}

void inventoryBankUISystem::startToAddObjectToUse() {
    menuAmountControls::startToAddObjectToUse(*this);
}

void inventoryBankUISystem::stopToAddObjectToUse() {
    menuAmountControls::stopToAddObjectToUse(*this);
}

void inventoryBankUISystem::startToRemoveObjectToUse() {
    menuAmountControls::startToRemoveObjectToUse(*this);
}

void inventoryBankUISystem::stopToRemoveObjectToUse() {
    menuAmountControls::stopToRemoveObjectToUse(*this);
}

void inventoryBankUISystem::enableObjectRotation() {
    if (objectInCamera) enableRotation = true;
}

// Notes what is to be moved, as a copy plus its index, and sets exactly one of the two source
// flags. The copy keeps the name and item data usable while the lists change. An index out of
// range leaves the earlier pick in place.
void inventoryBankUISystem::pickRecord(bool fromPlayerList, int index) {
    const std::vector<inventoryInfo*> records = fromPlayerList ? playerRecords() : bankRecords();
    if (index < 0 || static_cast<size_t>(index) >= records.size()) return;
    currentSlotToMoveInventoryObject = *records[static_cast<size_t>(index)];
    objectToMoveIndex = index;
    draggedFromPlayerInventoryList = fromPlayerList;
    draggedFromBankInventoryList = !fromPlayerList;
    slotToMoveFound = true;
}

// Looks for the first bank record with the picked name, so that a move can add to it instead of
// taking a new slot. Run it after pickRecord and before each moveObjectsToBankInventory, which
// relies on the index found here; -1 means no match.
void inventoryBankUISystem::checkIfObjecToMoveAlreadyInBankList() {
    currentObjectAlreadyInBankList = false;
    currentBankInventoryListIndex = -1;
    if (!slotToMoveFound) return;
    const std::vector<inventoryInfo*> bank = bankRecords();
    for (size_t i = 0; i < bank.size(); ++i)
        if (bank[i]->Name == currentSlotToMoveInventoryObject.Name) {
            currentObjectAlreadyInBankList = true;
            currentBankInventoryListIndex = static_cast<int>(i);
            if (showDebugPrint)
                engine::Debug::log(
                    "Current Object Already In Bank List, adding amount to that "
                    "object");
            return;
        }
}

// Writes to the bank first and takes from the player afterwards, so a full bank can refuse the
// move while the player still has everything. A match adds to the existing record: 4 held plus 3
// moved gives 7. Without a match, a new record is stored.
void inventoryBankUISystem::moveObjectsToBankInventory() {
    inventoryStockList* bank = currentBankInventoryList();
    inventoryManager* inventory = playerInventoryManager.get();
    if (!bank || !inventory || currentAmountToMove < 1) return;
    if (currentObjectAlreadyInBankList && currentBankInventoryListIndex >= 0 &&
        static_cast<size_t>(currentBankInventoryListIndex) < bank->size()) {
        (*bank)[static_cast<size_t>(currentBankInventoryListIndex)].amount += currentAmountToMove;
        if (showDebugPrint)
            engine::Debug::log("combine objects amount + " + std::to_string(currentAmountToMove));
    } else {
        inventoryInfo copy(&currentSlotToMoveInventoryObject);
        copy.Name = currentSlotToMoveInventoryObject.Name;
        copy.amount = currentAmountToMove;
        // The button, the equipped state and the quick access slot belong to the player's side and
        // must not follow the item into the bank.
        copy.button = nullptr;
        copy.isEquipped = false;
        copy.quickAccessSlotIndex = -1;
        if (emptySlotMode() && !replacingObjectsActive) {
            bool stored = false;
            for (inventoryInfo& record : *bank)
                if (record.amount < 1) {
                    // The blank slot is already on screen, so its button and widget are put back
                    // after the record has been overwritten.
                    const Ref<engine::Button> button = record.button;
                    const Ref<inventoryMenuIconElement> widget = record.menuIconElement;
                    record = copy;
                    record.button = button;
                    record.menuIconElement = widget;
                    stored = true;
                    break;
                }
            if (!stored) {
                inventory->showObjectMessage(inventoryBankFullMessage, 5);
                return;
            }
        } else {
            bank->push_back(copy);
            if (!emptySlotMode()) {
                // The address is taken after push_back, since growing the list can move its
                // elements.
                inventoryInfo* added = &bank->back();
                createInventoryIcons({added}, bankInventorySlot.get(),
                                     bankInventorySlotsContent.get(), bankIconElementList);
            }
        }
        if (showDebugPrint)
            engine::Debug::log("new object added +" + std::to_string(currentAmountToMove));
    }
    // The index still fits the inventory, because playerInventoryList has not been rebuilt since
    // the pick.
    inventory->moveObjectToBank(objectToMoveIndex, currentAmountToMove);
    rebuildPlayerInventoryList();
    refreshBothLists();
    resetDragDropElements();
    resetBankInventoryRectTransform();
}

// Moves up to currentAmountToMove from the picked bank record to the player and leaves behind
// whatever the inventory did not take. Emptied records are then removed, and both lists are
// redrawn.
void inventoryBankUISystem::moveObjectsToPlayerInventory() {
    inventoryStockList* bank = currentBankInventoryList();
    inventoryManager* inventory = playerInventoryManager.get();
    if (!bank || !inventory || objectToMoveIndex < 0 ||
        static_cast<size_t>(objectToMoveIndex) >= bank->size())
        return;
    inventoryInfo& record = (*bank)[static_cast<size_t>(objectToMoveIndex)];
    const int held = record.amount;
    if (held > 0) {
        // tryToPickUpObject receives the record itself, so the record briefly carries the amount
        // to move and is corrected afterwards. With 10 held, 4 requested and 3 taken, 4 is offered
        // and 7 remain. If nothing is taken, the full amount is put back.
        record.amount = std::min(currentAmountToMove, held);
        if (inventory->isInventoryFull()) {
            inventory->showInventoryFullMessage();
            record.amount = held;
        } else {
            const int taken = inventory->tryToPickUpObject(record);
            if (showDebugPrint) engine::Debug::log("amount taken " + std::to_string(taken));
            if (taken < 1) {
                inventory->showInventoryFullMessage();
                record.amount = held;
            } else {
                record.amount = held - taken;
            }
        }
    }
    rebuildPlayerInventoryList();
    // Runs from the end so that an erase does not shift records still to be checked. It drops each
    // record with an amount of 0, earlier blank slots included, which closes the gaps; the padding
    // below then restores the slot count.
    for (size_t i = bank->size(); i-- > 0;)
        if ((*bank)[i].amount == 0) {
            if (SceneObject* widget = (*bank)[i].menuIconElement
                                          ? &(*bank)[i].menuIconElement->sceneObject()
                                          : nullptr)
                show(widget, false);
            bank->erase(i);
        }
    if (emptySlotMode()) fillBankWithEmptySlots();
    enableRotation = false;
    destroyPreview();
    unpressSelection();
    // Positions may have shifted, so the old index could now point to another item.
    currentInventoryObjectIndex = -1;
    refreshBothLists();
    rebuild(bankInventorySlotsContent.get());
    resetDragDropElements();
    resetBankInventoryRectTransform();
}

// With drag and drop, the item must have been dropped on the opposite list; dropping it back on
// its own side moves nothing. Without it, the source flag alone decides the direction.
void inventoryBankUISystem::confirmMoveObjects() {
    if (draggedFromPlayerInventoryList && (!dragAndDropIcons || droppedInBankInventoryList)) {
        checkIfObjecToMoveAlreadyInBankList();
        moveObjectsToBankInventory();
    } else if (draggedFromBankInventoryList &&
               (!dragAndDropIcons || droppedInPlayerInventoryList)) {
        moveObjectsToPlayerInventory();
    }
}

void inventoryBankUISystem::confirmMoveAllObjects() {
    // The amount comes from the selected record, while the item moved is the one noted by
    // pickRecord. With no selection, the amount set earlier stays.
    if (inventoryInfo* record = currentInventoryObject()) currentAmountToMove = record->amount;
    confirmMoveObjects();
}

void inventoryBankUISystem::cancelMoveObjects() {
    resetDragDropElements();
    // Repeated here because resetDragDropElements does nothing while resetDragDropElementsEnabled
    // is off, and a cancel must close the window either way.
    show(numberOfElementsWindow.get(), false);
    numberOfObjectsToUse = 1;
    setAmountText();
}

void inventoryBankUISystem::confirmMoveFullInventoryBankToPlayerInventory() {
    inventoryManager* inventory = playerInventoryManager.get();
    if (!inventory) return;
    // Goes from last to first because a move can erase records; those not yet visited can then
    // only shift to lower positions, which the loop still reaches. The records are fetched again
    // on each pass, as a move makes the old pointers useless.
    for (int i = static_cast<int>(bankRecords().size()) - 1; i >= 0; --i) {
        const std::vector<inventoryInfo*> bank = bankRecords();
        if (static_cast<size_t>(i) >= bank.size()) continue;
        const inventoryInfo& record = *bank[static_cast<size_t>(i)];
        if (record.amount < 1) continue;
        // With no free slot, an item is still tried if the inventory says it can store that
        // amount; otherwise it is skipped and the loop goes on with the next one.
        if ((inventory->getNumberOfFreeSlots() < 1 || inventory->isInventoryFull()) &&
            !inventory->checkIfObjectCanBeStored(record.inventoryGameObject.get(), record.amount))
            continue;
        pickRecord(false, i);
        currentAmountToMove = record.amount;
        moveObjectsToPlayerInventory();
    }
}

void inventoryBankUISystem::confirmMoveFullPlayerInventoryToBankInventory() {
    for (int i = static_cast<int>(playerInventoryList.size()) - 1; i >= 0; --i) {
        // Each move rebuilds the list, possibly shorter, so the index is checked again.
        if (static_cast<size_t>(i) >= playerInventoryList.size()) continue;
        if (playerInventoryList[static_cast<size_t>(i)].amount <= 0) continue;
        if (useMaxInventoryBankSlotsAmount) {
            inventoryStockList* bank = currentBankInventoryList();
            // Without shown empty slots the limit is the bank's record count.
            const bool room = emptySlotMode() ? bank && checkIfEmptySlotsOnInventoryList(*bank)
                                              : bank && static_cast<int>(bank->size()) <
                                                            maxInventoryBankSlotsAmount;
            if (!room) {
                // A full bank can still take an item it already holds, as the amount is added to
                // that record and needs no new slot. Other items are skipped and stay with the
                // player.
                bool already = false;
                if (bank)
                    for (const inventoryInfo& record : *bank)
                        already = already ||
                                  record.Name == playerInventoryList[static_cast<size_t>(i)].Name;
                if (!already) continue;
            }
        }
        pickRecord(true, i);
        currentAmountToMove = playerInventoryList[static_cast<size_t>(i)].amount;
        checkIfObjecToMoveAlreadyInBankList();
        moveObjectsToBankInventory();
    }
}

// Without a slot limit there is always room. With a limit of 20 and empty slots not shown, 19
// records pass and 20 do not. This is more than a query: when there is no room, it also shows the
// message and drops the current pick.
bool inventoryBankUISystem::checkBankHasRoom() {
    bool room = true;
    if (useMaxInventoryBankSlotsAmount) {
        inventoryStockList* bank = currentBankInventoryList();
        if (emptySlotMode())
            room = bank && checkIfEmptySlotsOnInventoryList(*bank);
        else
            // Without shown empty slots, a bank slot is a record of the bank's list.
            room = bank && static_cast<int>(bank->size()) < maxInventoryBankSlotsAmount;
    }
    if (!room) {
        if (playerInventoryManager)
            playerInventoryManager->showObjectMessage(inventoryBankFullMessage, 5);
        resetDragDropElements();
    }
    return room;
}

// Ends the current pick or drag and hides the amount window. objectToMoveIndex and
// currentAmountToMove keep their old values, so judge by the flags, not the index, whether a pick
// still stands.
void inventoryBankUISystem::resetDragDropElements() {
    if (!resetDragDropElementsEnabled) return;
    slotFound = nullptr;
    currentSlotToMoveInventoryObject = inventoryInfo();
    currentSlotFoundInventoryObject = inventoryInfo();
    slotToMoveFound = false;
    draggedFromPlayerInventoryList = false;
    draggedFromBankInventoryList = false;
    droppedInPlayerInventoryList = false;
    droppedInBankInventoryList = false;
    settingAmountObjectsToMove = false;
    lastTimeSlotToMoveFound = 0;
    show(numberOfElementsWindow.get(), false);
    numberOfObjectsToUse = 1;
    setAmountText();
}

void inventoryBankUISystem::resetScroll(engine::Scrollbar* scrollBarToReset) {
    if (scrollBarToReset) startTask(scrollTask(scrollBarToReset));
}

engine::Task inventoryBankUISystem::scrollTask(engine::Scrollbar* bar) {
    // The bar may be destroyed during the two waits, so a reference is held and tested again
    // before use.
    Ref<engine::Scrollbar> kept = bar;
    co_await engine::waitForEndOfFrame();
    co_await engine::waitForEndOfFrame();
    if (kept) kept->setValue(1);
}

// Lays out the bank's content at once and the scrollbar four frame ends later, through the task
// below.
void inventoryBankUISystem::resetBankInventoryRectTransform() {
    rebuild(bankInventorySlotsContent.get());
    startTask(bankLayoutTask());
}

engine::Task inventoryBankUISystem::bankLayoutTask() {
    for (int i = 0; i < 4; ++i) co_await engine::waitForEndOfFrame();
    if (bankInventoryScrollbar) rebuild(&bankInventoryScrollbar->sceneObject());
}

// Runs one pass after another until the menu closes. The wait at the end of each pass hands
// control back to the engine; without it the loop would block the frame.
engine::Task inventoryBankUISystem::updateMenu() {
    while (menuOpened) {
        const float now = engine::Time::time();
        const float frame = engine::Time::deltaTime();
        menuAmountControls::rotateAndZoomPreview(*this, frame);
        menuAmountControls::stepHeldAmountButtons(*this, now);
        // Slot input is skipped while an amount is being set, so the item cannot change under the
        // open amount window.
        if (!settingAmountObjectsToMove ||
            allowToSelectNewSlotObjectIfSettingAmountOnPreviousEnabled)
            checkInventoryObjectSlotsInput();
        // Both references are empty once the bank is gone, and the menu then closes by itself if
        // this option is on.
        if (closeMenuIfInventoryBankObjectDestroyed && !currentInventoryBankObject &&
            !currentInventoryBankSystem)
            openOrCloseInventoryBankMenuByButton();
        co_await engine::waitForSecondsRealtime(0.00001f);
    }
}

// Goes through the device system instead of switching the menu directly, so the bank point and the
// player's device state follow the same path as normal use.
void inventoryBankUISystem::openOrCloseInventoryBankMenuByButton() {
    SceneObject* point = currentInventoryBankObject.get();
    bool removeAfter = false;
    closeDestroyedBank = false;
    if (usingDevicesSystem* devices = usingDevicesManager.get()) {
        if (!point) {
            devices->useDevice();
            closeDestroyedBank = true;
        } else if (devices->existInDeviceList(point)) {
            devices->useDevice();
        } else {
            devices->useCurrentDevice(point);
            // The point was not in the device list, so it is taken out again after this one use.
            removeAfter = true;
        }
    }
    // Comes after the device call, so the bank receives the menu state that the call left behind.
    if (inventoryBankSystem* bank = currentInventoryBankSystem.get())
        bank->setUsingInventoryBankState(menuOpened);
    if (removeAfter && usingDevicesManager) {
        usingDevicesManager->removeDeviceFromList(point);
        usingDevicesManager->updateClosestDeviceList();
    }
    // Without a bank, the device call may not have closed the menu, so it is closed here directly.
    // If the menu is already closed, menuOpened is false and the closing steps do not run twice.
    if (closeDestroyedBank && menuOpened && !currentInventoryBankSystem) {
        // The player no longer uses the point that is gone.
        if (pauseManager) pauseManager->setUsingDeviceState(false);
        openOrCloseInventoryBankMenu(false);
    }
}
