// The vendor menu's trades: buying the selected record, selling the selected inventory item,
// and bringing sold objects back into the shop's stock.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/itemNumberText.h"
#include "src/items/vendors/currencySystem.h"
#include "src/items/vendors/vendorCategorySlotPanelInfo.h"
#include "src/items/vendors/vendorObjectSlotPanelInfo.h"
#include "src/items/vendors/vendorSystem.h"
#include "src/items/vendors/vendorUISystem.h"
#include "src/progression/experience/playerExperienceSystem.h"

namespace {

// The price multiplier of a record: 1 for an intact object, and also for a broken one whose
// multiplier is zero or negative, so an unset multiplier means full price, not free. A broken
// record at 100 with multiplier 0.4 is priced at 40.
float brokenFactor(const inventoryInfo& record) {
    return record.objectIsBroken && record.sellMultiplierIfObjectIsBroken > 0
               ? record.sellMultiplierIfObjectIsBroken
               : 1.0f;
}

// Does nothing for a null parent or one without a RectTransform, so callers need no checks.
void rebuildLayout(SceneObject* parent) {
    if (!parent) return;
    if (auto* rect = parent->getComponent<engine::RectTransform>())
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

}  // namespace

// Checks stock, level and money in that order and stops at the first failure with its own event.
// Then it hands the objects over, and takes payment and stock only for what was really handed
// over.
void vendorUISystem::confirmBuyObject() {
    if (!currentInventoryObject) return;
    inventoryInfo& record = *currentInventoryObject;
    const int ordered = numberOfObjectsToUse;
    // Infinite records skip the stock check, so their amount may hold anything here.
    if (!record.infiniteVendorAmountAvailable && record.amount < 1) {
        eventOnObjectOutOfStock.invoke();
        return;
    }
    // A level equal to the minimum is enough: minimum 5 refuses level 4 and accepts level 5.
    if (record.useMinLevelToBuy && record.minLevelToBuy > static_cast<float>(playerLevel())) {
        eventOnNotEnoughLevel.invoke();
        return;
    }
    // The full order must be affordable up front, even if the inventory later takes only part of
    // it.
    const float unitCost = record.vendorPrice * brokenFactor(record);
    currencySystem* money = mainCurrencySystem.get();
    if (!money || !money->canSpendMoneyAmount(unitCost * static_cast<float>(ordered))) {
        eventOnNotEnoughMoney.invoke();
        return;
    }
    // The record's amount is about to be overwritten with the order, so the stock count is kept
    // aside. For an infinite record it is one more than the order: ordering 3 gives 4, and 4 - 3
    // leaves 1, so the count never drops to zero after a full hand-over.
    const int baseStock = record.infiniteVendorAmountAvailable ? ordered + 1 : record.amount;
    // The receiver reads the quantity from the record itself, so amount briefly means objects to
    // hand over. With 20 per unit, an order of 3 becomes 60. Each exit below must write a stock
    // count back, because in buy mode this is the stock's own record.
    record.amount = record.storeTotalAmountPerUnit ? ordered * record.amountPerUnit : ordered;
    if (showDebugPrint) engine::Debug::log("amount to take " + std::to_string(record.amount));

    int taken = 0;
    inventoryManager* inventory = playerInventoryManager.get();
    // Objects that go into the world instead of the inventory count as handed over in full, so no
    // partial result is possible on this branch.
    if (record.spawnObject || record.cantBeStoredOnInventory) {
        SceneObject* itemTemplate =
            record.useCustomObjectToDrop
                ? record.customObjectToDrop.get()
                : (catalog() ? catalog()->getInventoryPrefab(record.inventoryGameObject.get())
                             : nullptr);
        // Without a spawn position the bank object's own place is used.
        Transform* place = positionToSpawnObjects.get();
        if (!place && currentInventoryBankGameObject)
            place = &currentInventoryBankGameObject->transform();
        if (!itemTemplate || !place) {
            // Nothing to hand over: the purchase does not happen.
            record.amount = baseStock;
            return;
        }
        inventoryListManager::spawnInventoryObject(itemTemplate, *place, record.amount, record);
        taken = ordered;
    } else {
        if (!inventory || inventory->isInventoryFull()) {
            record.amount = baseStock;
            if (inventory) inventory->showInventoryFullMessage();
            return;
        }
        taken = inventory->tryToPickUpObject(record);
        if (showDebugPrint) engine::Debug::log("amount taken " + std::to_string(taken));
        if (taken < 1) {
            record.amount = baseStock;
            inventory->showInventoryFullMessage();
            return;
        }
        // The inventory answers in single objects while stock and price count units. With 20 per
        // unit, 40 taken out of 60 means 2 units, so 2 are paid for and a stock of 10 falls to 8.
        if (record.storeTotalAmountPerUnit && record.amountPerUnit >= 1)
            taken /= record.amountPerUnit;
    }
    record.amount = baseStock - taken;
    // Only the objects handed over are paid for: an inventory that took fewer than ordered
    // does not cost the player the rest.
    money->useMoney(unitCost * static_cast<float>(taken));
    // The slot text is built from the record, so it is refreshed only after the final stock count
    // is in place.
    updateCurrentInventoryObjectSlot();
    eventOnPurchase.invoke();
    showMoney();
    resetNumberOfObjectsToUse();
}

// Takes the objects out of the player's inventory, notes them in soldObjectList for the shop, and
// then pays.
void vendorUISystem::confirmSellObject() {
    if (!currentInventoryObject) return;
    // This second shared reference keeps the record alive: removeButton drops the selection and
    // the list entry, yet the price is still read from the record afterwards.
    inventoryStockList::Shared selected = currentInventoryObject;
    inventoryInfo& record = *selected;
    inventoryManager* inventory = playerInventoryManager.get();
    const int slot = inventory ? inventory->getInventoryObjectIndexByName(record.Name) : -1;
    if (slot < 0) {
        if (showDebugPrint)
            engine::Debug::log(
                "WARNING: Not inventory object found on player's inventory with "
                "name " +
                record.Name +
                ", make sure that object exist and is configured "
                "properly");
        return;
    }
    // Copied first, because the amount chooser is reset at the end and can also change when the
    // selection moves on.
    const int sold = numberOfObjectsToUse;
    // The inventory is reduced in single objects, the shown record in units: selling 2 units of 20
    // removes 40 from the inventory and 2 from the record.
    int removed = sold;
    if (record.storeTotalAmountPerUnit && catalog())
        removed *= catalog()->getInventoryAmountPerUnitFromInventoryGameObject(
            record.inventoryGameObject.get());
    inventory->sellObjectOnVendorSystem(slot, removed);
    record.amount -= sold;
    // Done before removeButton, which may switch the menu to buy mode when nothing is left to
    // sell.
    if (addSoldObjectsToShop) {
        bool merged = false;
        for (inventoryInfo& entry : soldObjectList)
            if (entry.inventoryGameObject == record.inventoryGameObject) {
                entry.amount += sold;
                merged = true;
                break;
            }
        if (!merged) {
            // The copy must not keep pointing at the sell slot's button and panel, which can be
            // destroyed.
            inventoryInfo copy(&record);
            copy.amount = sold;
            copy.button = nullptr;
            copy.currentVendorObjectSlotPanelInfo = nullptr;
            soldObjectList.push_back(copy);
        }
    }
    if (record.amount < 1) {
        removeButton();
        resetScrollRectAndScrollBarPositions();
    } else {
        updateCurrentInventoryObjectSlot();
    }
    if (mainCurrencySystem)
        mainCurrencySystem->increaseTotalMoneyAmount(record.sellPrice * static_cast<float>(sold) *
                                                     brokenFactor(record));
    eventOnSale.invoke();
    rebuildLayout(categorySlotsParent.get());
    rebuildLayout(objectSlotsParent.get());
    showMoney();
    resetNumberOfObjectsToUse();
}

void vendorUISystem::updateCurrentInventoryObjectSlot() {
    if (!currentInventoryObject) return;
    if (vendorObjectSlotPanelInfo* slot = currentVendorObjectSlotPanelInfo.get())
        if (slot->objectAmountAvailableText)
            slot->objectAmountAvailableText->text = stockText(*currentInventoryObject);
}

// Removes the selected slot and its record, then moves the selection to the first slot left in the
// category, else to the first category left, else to buy mode.
void vendorUISystem::removeButton() {
    // A local reference, since the member is cleared below while the slot is still needed.
    Ref<vendorObjectSlotPanelInfo> slot = currentVendorObjectSlotPanelInfo;
    if (slot) {
        if (slot->button) SceneObject::destroy(&slot->button->sceneObject());
        std::erase(vendorObjectSlotPanelInfoList, slot);
    }
    if (currentInventoryObject) vendorInventoryList.remove(currentInventoryObject.get());
    currentInventoryObject = nullptr;
    currentVendorObjectSlotPanelInfo = nullptr;

    Ref<vendorCategorySlotPanelInfo> category = currentVendorCategorySlotPanelInfo;
    const std::string categoryName = category ? category->Name : "";
    int remaining = 0;
    vendorObjectSlotPanelInfo* first = nullptr;
    // The removed slot has already left the list, so it is not counted.
    for (const Ref<vendorObjectSlotPanelInfo>& other : vendorObjectSlotPanelInfoList)
        if (other && other->categoryName == categoryName) {
            if (!first) first = other.get();
            ++remaining;
        }
    if (showDebugPrint) engine::Debug::log(std::to_string(remaining));
    if (remaining == 0) {
        if (showDebugPrint)
            engine::Debug::log("no more objects on this category, setting the first one");
        if (category) {
            if (category->button) SceneObject::destroy(&category->button->sceneObject());
            std::erase(vendorCategorySlotPanelInfoList, category);
        }
        currentVendorCategorySlotPanelInfo = nullptr;
        if (vendorCategorySlotPanelInfoList.empty()) {
            setBuyMode();
        } else if (vendorCategorySlotPanelInfo* next =
                       vendorCategorySlotPanelInfoList.front().get()) {
            getCategoryPressedButton(next->button ? &next->button->sceneObject() : nullptr);
        }
        return;
    }
    if (showDebugPrint)
        engine::Debug::log("more objects on this category, moving to " + first->Name);
    getObjectPressedButton(first->button ? &first->button->sceneObject() : nullptr);
}

// Adds to the record of the same name, or appends a copy without UI links when the list has none.
void vendorUISystem::sendInventoryObjectSoldToVendorInventoryList(
    const inventoryInfo& currentObjectToSend) {
    for (inventoryInfo& record : vendorInventoryList)
        if (record.Name == currentObjectToSend.Name) {
            record.amount += currentObjectToSend.amount;
            return;
        }
    inventoryInfo copy(&currentObjectToSend);
    copy.button = nullptr;
    copy.currentVendorObjectSlotPanelInfo = nullptr;
    vendorInventoryList.push_back(copy);
}

void vendorUISystem::joinSameInventoryObjectsAmount() {
    // Every pair of records of one name becomes one record (the first one's fields), whatever
    // their amounts: two equal amounts are two records of the same item all the same.
    for (size_t i = 0; i < vendorInventoryList.size(); ++i)
        for (size_t j = i + 1; j < vendorInventoryList.size();) {
            if (vendorInventoryList[i].Name != vendorInventoryList[j].Name) {
                ++j;
                continue;
            }
            if (showDebugPrint)
                engine::Debug::log(vendorInventoryList[i].Name + " " + vendorInventoryList[j].Name);
            vendorInventoryList[i].amount += vendorInventoryList[j].amount;
            vendorInventoryList.erase(j);
        }
}

// A point that uses its own inventory is left alone; otherwise the list goes to the scene's
// vendor, which is looked up once and then remembered.
void vendorUISystem::updateInventoryListOnVendorSystem() {
    inventoryBankSystem* point = currentInventoryBankSystem.get();
    if (!point || point->useInventoryFromThisBank) return;
    if (!mainVendorSystem) mainVendorSystem = engine::findObjectOfType<vendorSystem>();
    if (mainVendorSystem) mainVendorSystem->setVendorInventoryList(vendorInventoryList);
}

void vendorUISystem::returnSoldObjectsInBuyMode() {
    if (addSoldObjectsToShop) {
        for (const inventoryInfo& sold : soldObjectList)
            sendInventoryObjectSoldToVendorInventoryList(sold);
        soldObjectList.clear();
    }
    joinSameInventoryObjectsAmount();
    updateInventoryListOnVendorSystem();
}

// The shown list may hold the player's goods at closing, so it is first replaced by the vendor's
// stock. The records are shared, not copied, so added amounts reach the vendor's own records.
void vendorUISystem::returnSoldObjectsOnClose() {
    if (!addSoldObjectsToShop || soldObjectList.empty() || !mainVendorSystem) return;
    inventoryStockList stock;
    for (size_t i = 0; i < mainVendorSystem->vendorInventoryList.size(); ++i)
        stock.pushShared(mainVendorSystem->vendorInventoryList.shared(i));
    vendorInventoryList = std::move(stock);
    for (const inventoryInfo& sold : soldObjectList)
        sendInventoryObjectSoldToVendorInventoryList(sold);
    soldObjectList.clear();
    joinSameInventoryObjectsAmount();
    updateInventoryListOnVendorSystem();
}
