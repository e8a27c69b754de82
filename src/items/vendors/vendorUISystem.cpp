/*
 * Drives the shop screen from a list of records: slots are built from it, a pressed category
 * filters it, and the selected record feeds the preview, texts and price. In buy mode the list
 * shares record objects with the shop counter or the scene vendor; in sell mode it holds copies of
 * the player's sellable items. setCurrentInventoryBankSystem has to fill the list before the menu
 * opens, since opening builds slots for what is already there. resetVendorUIState is the common
 * step of opening, closing and mode changes. Slots and records are paired by index, so both lists
 * must stay in step.
 */
#include "src/items/vendors/vendorUISystem.h"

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
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/menus/itemNumberText.h"
#include "src/items/menus/menuAmountControls.h"
#include "src/items/vendors/currencySystem.h"
#include "src/items/vendors/vendorCategorySlotPanelInfo.h"
#include "src/items/vendors/vendorObjectSlotPanelInfo.h"
#include "src/items/vendors/vendorSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/inventoryLocalizationManager.h"
#include "src/ui/pause/menuPause.h"

namespace {

// For display only: slots keep the untranslated names, because categories are matched by those and
// labels can then be translated again.
std::string localized(const std::string& text) {
    return gameLanguageSelector::checkLanguageActiveValue
               ? QRN::Localization::inventoryLocalizationManager::GetLocalizedValue(text)
               : text;
}

void setText(engine::Text* widget, const std::string& text) {
    if (widget) widget->text = text;
}

void showObject(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// Gives null for an unset button. Code that compares the result must first check that the pressed
// object is not null, or a slot without a button would match it.
SceneObject* buttonObject(const Ref<engine::Button>& button) {
    return button ? &button->sceneObject() : nullptr;
}

}  // namespace

void vendorUISystem::start() {
    // Read before a preview can change the camera; this is the value that a reset and items
    // without a zoom range go back to.
    if (inventoryCamera) originalFov = inventoryCamera->fieldOfView;
    // The slot templates are hidden here, and each copy is switched on when it is made.
    for (SceneObject* object : {vendorMenu.get(), categorySlotPrefab.get(), objectSlotPrefab.get()})
        if (object && object->activeSelf()) object->setActive(false);
}

inventoryListManager* vendorUISystem::catalog() {
    if (mainInventoryListManager) return mainInventoryListManager.get();
    inventoryListManager* found =
        findOrCreateMainManager<inventoryListManager>(mainInventoryManagerName);
    mainInventoryListManager = found;
    mainInventoryManagerLocated = found != nullptr;
    return found;
}

// The scene is searched only while no vendor is set, so a vendor assigned beforehand is kept.
bool vendorUISystem::findVendorSystem() {
    if (!mainVendorSystem) mainVendorSystem = engine::findObjectOfType<vendorSystem>();
    return static_cast<bool>(mainVendorSystem);
}

int vendorUISystem::playerLevel() const {
    // Without an experience component the level counts as 0, so a record with a minimum level
    // above 0 is out of reach.
    return mainPlayerExperienceSystem ? mainPlayerExperienceSystem->currentLevel : 0;
}

// Chooses the stock to buy from: the counter's own when it acts as a vendor with its own
// inventory, otherwise the scene vendor's. A null object is allowed and leads to the scene vendor.
// setBuyMode calls this again with the same object to reload the stock.
void vendorUISystem::setCurrentInventoryBankSystem(SceneObject* inventoryBankGameObject) {
    currentInventoryBankGameObject = inventoryBankGameObject;
    currentInventoryBankSystem = inventoryBankGameObject
                                     ? inventoryBankGameObject->getComponent<inventoryBankSystem>()
                                     : nullptr;
    inventoryBankSystem* point = currentInventoryBankSystem.get();
    positionToSpawnObjects = point ? point->positionToSpawnObjects.get() : nullptr;
    if (point && point->useAsVendorSystem && point->useInventoryFromThisBank) {
        useInventoryBankAsVendorSystem = true;
        // The list is new but its records are the counter's own objects, so an amount changed
        // through the shop changes the counter's stock, while clearing this list leaves the
        // counter's list intact.
        inventoryStockList shown;
        for (size_t i = 0; i < point->bankInventoryList.size(); ++i)
            shown.pushShared(point->bankInventoryList.shared(i));
        vendorInventoryList = std::move(shown);
        return;
    }
    useInventoryBankAsVendorSystem = false;
    // Without a vendor the method ends here and the list keeps its previous content.
    if (!findVendorSystem()) {
        engine::Debug::logWarning(
            "WARNING: No Vendor System found in the scene, make sure to add the Main Inventory "
            "Manager prefab to the scene");
        return;
    }
    inventoryStockList shown;
    for (size_t i = 0; i < mainVendorSystem->vendorInventoryList.size(); ++i)
        shown.pushShared(mainVendorSystem->vendorInventoryList.shared(i));
    vendorInventoryList = std::move(shown);
}

void vendorUISystem::openOrCloseVendorMenu(bool state) {
    // Set before anything else, because resetVendorUIState chooses between building and tearing
    // down by this flag.
    menuOpened = state;
    // Ends the loop of an earlier opening, so opening twice in a row does not leave two loops
    // running.
    stopTask(updateCoroutine);
    if (menuPause* hub = pauseManager.get()) {
        hub->openOrClosePlayerMenu(state, vendorMenu ? &vendorMenu->transform() : nullptr,
                                   useBlurUIPanel);
    }
    showObject(vendorMenu.get(), state);
    if (menuPause* hub = pauseManager.get())
        hub->setIngameMenuOpenedState("Vendor System", state, true);
    resetVendorUIState();
    if (menuPause* hub = pauseManager.get()) hub->enableOrDisablePlayerMenu(state, true, false);
    if (inventoryCamera) inventoryCamera->setEnabled(state);
    // Set after the reset and on closing too, so a menu closed while selling starts in buy mode at
    // its next opening.
    buyingObjects = true;
    sellingObjects = false;
    eventOnSetBuyMode.invoke();
    if (!state) {
        if (inventoryManager* inventory = playerInventoryManager.get())
            inventory->updateAllWeaponSlotAmmo();
    } else {
        updateCoroutine = startTask(updateMenu());
    }
}

void vendorUISystem::destroyPreview() {
    if (SceneObject* preview = objectInCamera.get()) SceneObject::destroy(preview);
    objectInCamera = nullptr;
}

// Drops the selection, then follows menuOpened: when closed, it returns sold objects and destroys
// the slots; when open, it builds missing slots and presses the first category. Callers must set
// menuOpened, the mode flags and the record list beforehand.
void vendorUISystem::resetVendorUIState() {
    // The pressed marks are hidden while the current slots are still known; once the references
    // are cleared, nothing here could find them.
    if (vendorCategorySlotPanelInfo* slot = currentVendorCategorySlotPanelInfo.get())
        showObject(slot->pressedIcon.get(), false);
    if (vendorObjectSlotPanelInfo* slot = currentVendorObjectSlotPanelInfo.get())
        showObject(slot->pressedIcon.get(), false);
    currentVendorCategorySlotPanelInfo = nullptr;
    currentVendorObjectSlotPanelInfo = nullptr;
    currentInventoryObject = nullptr;
    currentInventoryObjectManager = nullptr;
    resetNumberOfObjectsToUse();
    if (inventoryCamera) inventoryCamera->fieldOfView = originalFov;
    destroyPreview();
    if (!menuOpened) {
        // Has to run before the clearing below, while the list still holds its records.
        returnSoldObjectsOnClose();
        destroyAndClearAllList();
        return;
    }
    if (buyingObjects) returnSoldObjectsInBuyMode();
    // Slots are built only when their list is empty, so a reset within one mode keeps the existing
    // ones. A mode change gets new ones because destroyAndClearAllList has emptied both lists.
    if (vendorCategorySlotPanelInfoList.empty()) createCategorySlots();
    if (vendorObjectSlotPanelInfoList.empty()) createInventoryIcons();
    resetScrollRectAndScrollBarPositions();
    // Pressing the first category also filters the object slots and selects an object, so an
    // opened menu does not wait for a click.
    if (!vendorCategorySlotPanelInfoList.empty())
        if (vendorCategorySlotPanelInfo* first = vendorCategorySlotPanelInfoList.front().get())
            getCategoryPressedButton(buttonObject(first->button));
    showMoney();
}

void vendorUISystem::showMoney() {
    // A character without a currency component is shown as having no money.
    const float money = mainCurrencySystem ? mainCurrencySystem->getCurrentMoneyAmount() : 0;
    setText(totalMoneyAmountAvailable.get(),
            itemNumberText(money) + currentObjectSelectedPriceExtraText);
}

void vendorUISystem::destroyAndClearAllList() {
    for (inventoryInfo& record : vendorInventoryList)
        if (SceneObject* slot = buttonObject(record.button)) SceneObject::destroy(slot);
    // Slots whose records have left the list (sold copies) go too.
    for (const Ref<vendorObjectSlotPanelInfo>& slot : vendorObjectSlotPanelInfoList)
        if (slot) SceneObject::destroy(&slot->sceneObject());
    for (const Ref<vendorCategorySlotPanelInfo>& slot : vendorCategorySlotPanelInfoList)
        if (slot)
            if (SceneObject* object = buttonObject(slot->button)) SceneObject::destroy(object);
    // The lists are cleared last, since the loops above reach the slot objects through them.
    vendorInventoryList.clear();
    vendorCategorySlotPanelInfoList.clear();
    vendorObjectSlotPanelInfoList.clear();
}

// The order matters: the flags come first because unitPrice reads them while slots are built, and
// the clearing comes before the loading, or it would wipe the stock just loaded.
void vendorUISystem::setBuyMode() {
    buyingObjects = true;
    sellingObjects = false;
    destroyAndClearAllList();
    setCurrentInventoryBankSystem(currentInventoryBankGameObject.get());
    resetVendorUIState();
    eventOnSetBuyMode.invoke();
    resetScrollRectAndScrollBarPositions();
}

void vendorUISystem::setSellMode() {
    inventoryManager* inventory = playerInventoryManager.get();
    // With nothing to sell the call has no effect: the current mode, its slots and its list stay,
    // and no event is raised.
    if (!inventory || inventory->isInventoryEmpty()) return;
    buyingObjects = false;
    sellingObjects = true;
    destroyAndClearAllList();
    for (const inventoryInfo& slot : inventory->inventoryList)
        if (slot.amount > 0 && slot.canBeSold) {
            // A copy, so the joining and the unit conversion below leave the player's own
            // inventory amounts alone.
            inventoryInfo copy(&slot);
            // The copied references belong to the player's inventory menu. If they stayed,
            // destroyAndClearAllList could destroy that menu's button through the record.
            copy.button = nullptr;
            copy.currentVendorObjectSlotPanelInfo = nullptr;
            vendorInventoryList.push_back(copy);
        }
    joinSameInventoryObjectsAmount();
    for (inventoryInfo& record : vendorInventoryList)
        if (record.storeTotalAmountPerUnit) {
            const int perUnit = catalog()
                                    ? catalog()->getInventoryAmountPerUnitFromInventoryGameObject(
                                          record.inventoryGameObject.get())
                                    : 0;
            // The amount becomes whole units and the remainder is cut: 35 rounds at 10 per unit
            // give 3. An unknown unit size gives 0, and the category filter then hides the slot.
            record.amount = perUnit > 0 ? record.amount / perUnit : 0;
            record.amountPerUnit = perUnit;
        }
    // Runs once the records have their final amounts, because the slot texts are written from them
    // here.
    resetVendorUIState();
    eventOnSetSellMode.invoke();
    resetScrollRectAndScrollBarPositions();
}

// Makes a slot for each catalog category that at least one record belongs to, in catalog order.
// Without a catalog, template or parent no category slots appear.
void vendorUISystem::createCategorySlots() {
    inventoryListManager* items = catalog();
    if (!items || !categorySlotPrefab || !categorySlotsParent) return;
    const auto& categories = items->inventoryCategoryInfoList;
    for (size_t c = 0; c < categories.size(); ++c) {
        bool used = false;
        for (const inventoryInfo& record : vendorInventoryList)
            if (record.categoryName == categories[c].Name) {
                used = true;
                break;
            }
        if (!used) continue;
        SceneObject& copy =
            engine::instantiate(*categorySlotPrefab, &categorySlotsParent->transform());
        copy.setActive(true);
        copy.transform().setLocalScale(Vector3(1, 1, 1));
        copy.transform().setLocalPosition(Vector3());
        // The number is the category's place in the catalog, so it can skip: with only the first
        // and third in use, the names end in 1 and 3.
        copy.setName("Vendor Category-" + std::to_string(c + 1));
        auto* info = copy.getComponent<vendorCategorySlotPanelInfo>();
        if (!info) continue;
        info->Name = categories[c].Name;
        setText(info->categoryNameText.get(), localized(categories[c].Name));
        if (info->categoryIcon) info->categoryIcon->texture = categories[c].cateogryTexture.get();
        vendorCategorySlotPanelInfoList.push_back(info);
    }
}

std::string vendorUISystem::stockText(const inventoryInfo& record) const {
    // Tested before the amount, so an endless record with an amount of 0 is not shown as out of
    // stock.
    if (record.infiniteVendorAmountAvailable) return priceExtraText + "Inf";
    if (record.amount < 1) return outOfStockText;
    return priceExtraText + std::to_string(record.amount);
}

// Price of one piece in the current mode. The factor for broken objects counts only above 0, so an
// unset 0 leaves the full price instead of making the object free; a price of 80 with a factor of
// 0.25 gives 20.
float vendorUISystem::unitPrice(const inventoryInfo& record) const {
    float price = buyingObjects ? record.vendorPrice : record.sellPrice;
    if (record.objectIsBroken && record.sellMultiplierIfObjectIsBroken > 0)
        price *= record.sellMultiplierIfObjectIsBroken;
    return price;
}

// Makes one slot per record in list order, which is what lets the filter and the selection use one
// index for both lists. Prices are written for the mode in force now, so the slots have to be
// rebuilt when it changes.
void vendorUISystem::createInventoryIcons() {
    if (!objectSlotPrefab || !objectSlotsParent) return;
    for (size_t i = 0; i < vendorInventoryList.size(); ++i) {
        inventoryInfo& record = vendorInventoryList[i];
        SceneObject& copy = engine::instantiate(*objectSlotPrefab, &objectSlotsParent->transform());
        copy.setActive(true);
        copy.transform().setLocalScale(Vector3(1, 1, 1));
        copy.transform().setLocalPosition(Vector3());
        copy.setName("Vendor Object-" + std::to_string(i + 1));
        auto* info = copy.getComponent<vendorObjectSlotPanelInfo>();
        if (!info) continue;
        info->Name = record.Name;
        info->categoryName = record.categoryName;
        setText(info->objectNameText.get(), localized(record.Name));
        if (record.useMinLevelToBuy && info->objectLevelText) {
            showObject(&info->objectLevelText->sceneObject(), true);
            setText(info->objectLevelText.get(), "Level: " + itemNumberText(record.minLevelToBuy));
        }
        setText(info->objectAmountAvailableText.get(), stockText(record));
        setText(info->objectPriceText.get(),
                itemNumberText(unitPrice(record)) + currentObjectSelectedPriceExtraText);
        // Links the record back to its slot; destroyAndClearAllList later uses the button to find
        // the object to destroy.
        record.button = info->button.get();
        record.currentVendorObjectSlotPanelInfo = info;
        vendorObjectSlotPanelInfoList.push_back(info);
    }
}

void vendorUISystem::getCategoryPressedButton(SceneObject* buttonObj) {
    if (vendorCategorySlotPanelInfo* previous = currentVendorCategorySlotPanelInfo.get())
        showObject(previous->pressedIcon.get(), false);
    currentVendorCategorySlotPanelInfo = nullptr;
    for (const Ref<vendorCategorySlotPanelInfo>& slot : vendorCategorySlotPanelInfoList)
        if (slot && buttonObj && buttonObject(slot->button) == buttonObj)
            currentVendorCategorySlotPanelInfo = slot;
    // When no slot matches the pressed object the name is empty, so slots that have a category
    // name are all hidden.
    const std::string category =
        currentVendorCategorySlotPanelInfo ? currentVendorCategorySlotPanelInfo->Name : "";
    int firstShown = -1;
    // Stops at the shorter list, so an index is valid for both the slot and its record.
    for (size_t i = 0; i < vendorObjectSlotPanelInfoList.size() && i < vendorInventoryList.size();
         ++i) {
        vendorObjectSlotPanelInfo* slot = vendorObjectSlotPanelInfoList[i].get();
        if (!slot) continue;
        const inventoryInfo& record = vendorInventoryList[i];
        bool shown = slot->categoryName == category;
        // Reaching the minimum level is enough: with a minimum of 5, level 4 hides the slot and
        // level 5 shows it, unless the menu is set to show higher-level objects as well.
        if (shown && record.useMinLevelToBuy && !showObjectsWithHigherLevelThanPlayer &&
            static_cast<float>(playerLevel()) < record.minLevelToBuy)
            shown = false;
        if (shown && firstShown < 0) firstShown = static_cast<int>(i);
        // Applies to selling only; while buying, a record that has run out stays visible with its
        // stock text.
        if (shown && sellingObjects && record.amount == 0) shown = false;
        showObject(&slot->sceneObject(), shown);
    }
    // Still -1 when the category has nothing to show, which clears the selection and the detail
    // panel.
    selectObjectByIndex(firstShown);
    if (vendorCategorySlotPanelInfo* slot = currentVendorCategorySlotPanelInfo.get())
        showObject(slot->pressedIcon.get(), true);
    setText(currentCategoryNameText.get(), localized(category));
    startTask(scrollTask());
}

void vendorUISystem::getObjectPressedButton(SceneObject* buttonObj) {
    // Stays -1 for a null or unknown button, so such a press deselects instead of keeping the old
    // object.
    int index = -1;
    if (buttonObj)
        for (size_t i = 0; i < vendorObjectSlotPanelInfoList.size(); ++i)
            if (vendorObjectSlotPanelInfoList[i] &&
                buttonObject(vendorObjectSlotPanelInfoList[i]->button) == buttonObj)
                index = static_cast<int>(i);
    selectObjectByIndex(index);
}

// Makes one record the current object and refreshes the mark, preview, texts and amount. An index
// outside the list, -1 included, means no selection: the references are dropped, the preview is
// removed and the detail texts are blanked.
void vendorUISystem::selectObjectByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= vendorInventoryList.size()) {
        if (vendorObjectSlotPanelInfo* previous = currentVendorObjectSlotPanelInfo.get())
            showObject(previous->pressedIcon.get(), false);
        currentInventoryObject = nullptr;
        currentVendorObjectSlotPanelInfo = nullptr;
        currentInventoryObjectManager = nullptr;
        if (inventoryMenuRenderTexture)
            showObject(&inventoryMenuRenderTexture->sceneObject(), false);
        destroyPreview();
        setText(currentObjectNameText.get(), "");
        setText(currentObjectInformationText.get(), "");
        setText(currentObjectSelectedPriceText.get(), "0");
        setText(totalPriceText.get(), "0");
        setText(numberOfObjectsToUseText.get(), "0");
        if (showDebugPrint) engine::Debug::log("no object selected");
        resetNumberOfObjectsToUse();
        return;
    }
    if (vendorObjectSlotPanelInfo* previous = currentVendorObjectSlotPanelInfo.get())
        showObject(previous->pressedIcon.get(), false);
    // Holds the record object itself, not its index, so later changes to its amount are seen here
    // and in the price texts.
    currentInventoryObject = vendorInventoryList.shared(static_cast<size_t>(index));
    // The slot list can be shorter than the stock, for example when no slot template is set; the
    // object is then selected without a slot to mark.
    currentVendorObjectSlotPanelInfo =
        static_cast<size_t>(index) < vendorObjectSlotPanelInfoList.size()
            ? vendorObjectSlotPanelInfoList[static_cast<size_t>(index)].get()
            : nullptr;
    if (vendorObjectSlotPanelInfo* slot = currentVendorObjectSlotPanelInfo.get())
        showObject(slot->pressedIcon.get(), true);
    const inventoryInfo& record = *currentInventoryObject;
    // The preview's zoom range comes from the item's template component.
    currentInventoryObjectManager = nullptr;
    if (inventoryListManager* items = catalog()) {
        // An object known to the catalog gets its component from there; for others the component
        // is looked for on the object itself.
        if (items->getInventoryInfoFromInventoryGameObject(record.inventoryGameObject.get()))
            currentInventoryObjectManager = items->getInventoryObjectComponentByInventoryGameObject(
                record.inventoryGameObject.get());
        else if (record.inventoryGameObject)
            currentInventoryObjectManager =
                record.inventoryGameObject->getComponentInChildren<inventoryObject>(true);
    }
    if (inventoryMenuRenderTexture) showObject(&inventoryMenuRenderTexture->sceneObject(), true);
    // The old preview goes first, because objectInCamera can hold just one and the new one would
    // replace the only reference to it.
    destroyPreview();
    if (record.inventoryGameObject && lookObjectsPosition) {
        SceneObject& preview =
            engine::instantiate(*record.inventoryGameObject, lookObjectsPosition->position(),
                                Quaternion::identity(), lookObjectsPosition.get());
        preview.setActive(true);
        objectInCamera = &preview;
        if (inventoryCamera) {
            inventoryObject* itemComponent = currentInventoryObjectManager.get();
            // Set for each new preview, so the zoom of the previously shown item does not carry
            // over to one without its own range.
            inventoryCamera->fieldOfView = itemComponent && itemComponent->useZoomRange
                                               ? itemComponent->initialZoom
                                               : originalFov;
        }
    }
    setText(currentObjectNameText.get(), localized(record.Name));
    setText(currentObjectInformationText.get(), localized(record.objectInfo));
    // Comes after the record is set, since the starting amount, the unit price and the total are
    // worked out from it.
    resetNumberOfObjectsToUse();
}

// Writes the names again in the current language from the stored untranslated ones. The slots are
// not rebuilt, so the selection and the chosen amount survive.
void vendorUISystem::updateAllInventoryVendorUI() {
    for (const Ref<vendorCategorySlotPanelInfo>& slot : vendorCategorySlotPanelInfoList)
        if (slot) setText(slot->categoryNameText.get(), localized(slot->Name));
    for (const Ref<vendorObjectSlotPanelInfo>& slot : vendorObjectSlotPanelInfoList)
        if (slot) setText(slot->objectNameText.get(), localized(slot->Name));
    if (currentInventoryObject) {
        setText(currentObjectNameText.get(), localized(currentInventoryObject->Name));
        setText(currentObjectInformationText.get(), localized(currentInventoryObject->objectInfo));
    }
}

bool vendorUISystem::selectionAvailable() const {
    return currentInventoryObject && (currentInventoryObject->infiniteVendorAmountAvailable ||
                                      currentInventoryObject->amount > 0);
}

// Raises the amount by one up to what is in stock, or up to 99 for an endless record. With 3 in
// stock, repeated calls give 2, 3, 3; a record that has run out goes to 0.
void vendorUISystem::addObjectToUse() {
    if (!currentInventoryObject) return;
    const inventoryInfo& record = *currentInventoryObject;
    if (record.infiniteVendorAmountAvailable)
        numberOfObjectsToUse = std::min(numberOfObjectsToUse + 1, 99);
    else if (record.amount >= 1)
        numberOfObjectsToUse = std::min(numberOfObjectsToUse + 1, record.amount);
    else
        numberOfObjectsToUse = 0;
    setNumberOfObjectsToUseText();
}

void vendorUISystem::removeObjectToUse() {
    if (!currentInventoryObject) return;
    // Stops at 1 while the object can be had, so the amount falls to 0 only when there is no
    // stock.
    numberOfObjectsToUse = selectionAvailable() ? std::max(numberOfObjectsToUse - 1, 1) : 0;
    setNumberOfObjectsToUseText();
}

void vendorUISystem::resetNumberOfObjectsToUse() {
    // The condition groups as "nothing selected, or selection available": both give 1, and only a
    // selected object without stock gives 0.
    numberOfObjectsToUse = !currentInventoryObject || selectionAvailable() ? 1 : 0;
    setNumberOfObjectsToUseText();
}

void vendorUISystem::setNumberOfObjectsToUseText() {
    setText(numberOfObjectsToUseText.get(), std::to_string(numberOfObjectsToUse));
    // Without a selection there is no price to work out, so only the amount text is written.
    if (!currentInventoryObject) return;
    const float unit = unitPrice(*currentInventoryObject);
    setText(currentObjectSelectedPriceText.get(),
            itemNumberText(unit) + currentObjectSelectedPriceExtraText);
    // The sign is only part of the text: four pieces at 12.5 make a total of 50 in both modes,
    // with a minus for buying or a plus for selling if the matching switch is on.
    std::string sign;
    // One character, not a one-letter literal: GCC 12 falsely warns (-Wrestrict) there.
    if (buyingObjects && showBuyObjectAmountSign) sign.assign(1, '-');
    if (sellingObjects && showSellObjectAmountSign) sign.assign(1, '+');
    setText(totalPriceText.get(),
            sign + itemNumberText(unit * static_cast<float>(numberOfObjectsToUse)) +
                currentObjectSelectedPriceExtraText);
}

// The four start and stop handlers hand this menu to the shared amount controls; updateMenu calls
// their step function on each pass while the menu is open.
void vendorUISystem::startToAddObjectToUse() {
    menuAmountControls::startToAddObjectToUse(*this);
}

void vendorUISystem::stopToAddObjectToUse() {
    menuAmountControls::stopToAddObjectToUse(*this);
}

void vendorUISystem::startToRemoveObjectToUse() {
    menuAmountControls::startToRemoveObjectToUse(*this);
}

void vendorUISystem::stopToRemoveObjectToUse() {
    menuAmountControls::stopToRemoveObjectToUse(*this);
}

void vendorUISystem::enableObjectRotation() {
    // Rotation is switched on only with a preview present.
    if (objectInCamera) enableRotation = true;
}

void vendorUISystem::checkResetCameraFov(float targetValue) {
    if (inventoryCamera) inventoryCamera->fieldOfView = targetValue;
}

// Runs while the menu is open, handling the preview first and the held amount buttons second. It
// ends by itself when menuOpened turns false.
engine::Task vendorUISystem::updateMenu() {
    while (menuOpened) {
        const float now = engine::Time::time();
        const float frame = engine::Time::deltaTime();
        menuAmountControls::rotateAndZoomPreview(*this, frame);
        menuAmountControls::stepHeldAmountButtons(*this, now);
        // The wait counts real time, so the loop still wakes when game time is slowed or stopped.
        co_await engine::waitForSecondsRealtime(0.00001f);
    }
}

void vendorUISystem::resetScrollRectAndScrollBarPositions() {
    // Position (0, 1) is the left and upper end of the category list.
    if (engine::ScrollRect* scroll = categoryScrollRect.get())
        scroll->setNormalizedPosition(Vector2(0, 1));
    if (categorySlotsParent)
        if (auto* rect = categorySlotsParent->getComponent<engine::RectTransform>())
            engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    startTask(scrollTask());
}

// Moves the object list's bar to 0 and, one frame later, to 1. Passing through 0 makes the last
// step a real change even if the bar already stood at 1. A mode change starts this more than once,
// which does no harm as each run ends at 1.
engine::Task vendorUISystem::scrollTask() {
    if (vendorObjectListScrollbar) vendorObjectListScrollbar->setValue(0);
    co_await engine::nextFrame();
    if (vendorObjectListScrollbar) vendorObjectListScrollbar->setValue(1);
}

// Operates the counter through the device system, as if the player had used it, rather than
// switching the menu directly.
void vendorUISystem::openOrCloseVendorMenuByButton() {
    bool usedExplicitly = false;
    SceneObject* counter = currentInventoryBankObject.get();
    if (usingDevicesSystem* devices = usingDevicesManager.get()) {
        // With no counter set, or one already in the device list, the normal use call is enough. A
        // counter outside the list is named explicitly and taken out of the list again at the end.
        if (!counter || devices->existInDeviceList(counter)) {
            devices->useDevice();
        } else {
            devices->useCurrentDevice(counter);
            usedExplicitly = true;
        }
    }
    // Read after the device was used, so the counter receives the menu state that this use has
    // left.
    if (inventoryBankSystem* point = currentInventoryBankSystem.get())
        point->setUsingInventoryBankState(menuOpened);
    if (usedExplicitly && usingDevicesManager) {
        usingDevicesManager->removeDeviceFromList(counter);
        usingDevicesManager->updateClosestDeviceList();
    }
}
