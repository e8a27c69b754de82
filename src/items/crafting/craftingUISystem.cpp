/*
 * Fills the crafting menu's lists and keeps the detail panel in step with the selected row.
 * Opening creates the rows once, fills them from the blueprint templates or the inventory slots,
 * and opens the first enabled panel; that panel filters the rows by category and presses one,
 * which sets the selection and redraws the details. `showingInventoryList` decides which of the
 * two row lists these steps work on, so it must be set before they run. Inventory contents, owned
 * amounts and durability come through the facade, which is looked up from the pause menu's player
 * controller.
 */
#include "src/items/crafting/craftingUISystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/inputField.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/textCase.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/craftingObjectButtonInfo.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/stations/craftingWorkbenchSystem.h"
#include "src/items/stats/objectStatButtonInfo.h"
#include "src/ui/pause/menuPause.h"

namespace {

// A null widget is skipped, so a menu layout may leave out texts it does not use.
void setText(engine::Text* widget, const std::string& text) {
    if (widget) widget->text = text;
}

void show(SceneObject* object, bool state) {
    // The state is compared first so that an object already in the wanted state gets no needless
    // `setActive` call.
    if (object && object->activeSelf() != state) object->setActive(state);
}

void label(craftingObjectButtonInfo& row, const std::string& name, Texture* icon) {
    setText(row.objectNameText.get(), name);
    // The icon is assigned even when null, so a reused row does not keep the picture of its former
    // entry.
    if (row.objectImage) row.objectImage->sprite = icon;
}

}  // namespace

void craftingUISystem::start() {
    if (mainCraftingSystem) mainCraftingSystemAssigned = true;
}

void craftingUISystem::initializeMenuPanel() {
    if (!mainCraftingSystem) findCraftingSystem();
}

// Walks from the pause menu to the player controller and on to the component registry that holds
// the facade. Without a pause menu nothing is marked and a later call tries again.
void craftingUISystem::findCraftingSystem() {
    if (componentsAssigned) return;
    menuPause* hub = pauseManager.get();
    if (!hub) return;
    // Set before the rest of the walk, so the lookup runs once whether or not it finds a facade.
    componentsAssigned = true;
    playerController* controller = hub->playerControllerManager.get();
    if (!controller) return;
    if (auto* registry = controller->sceneObject().getComponent<playerComponentsManager>())
        mainCraftingSystem = registry->mainCraftingSystem.get();
    mainCraftingSystemAssigned = static_cast<bool>(mainCraftingSystem);
}

inventoryListManager* craftingUISystem::catalog() const {
    return inventoryListManager::Instance();
}

int craftingUISystem::ownedAmount(const std::string& objectName) {
    craftingSystem* facade = mainCraftingSystem.get();
    // -1 tells a missing facade apart from owning none; a caller that prints the amount has to
    // clamp it.
    return facade ? facade->getInventoryObjectAmountByName(objectName) : -1;
}

// Finds a blueprint by category and name. The first category with the name decides: if the object
// is not in it, the search ends with null and a later category of the same name is not tried.
craftingBlueprintInfoTemplate* craftingUISystem::getBlueprint(const std::string& categoryName,
                                                              const std::string& objectName) const {
    for (const Ref<craftingBlueprintInfoTemplateData>& category :
         craftingBlueprintInfoTemplateDataList) {
        if (!category || category->Name != categoryName) continue;
        for (const Ref<craftingBlueprintInfoTemplate>& blueprint :
             category->craftingBlueprintInfoTemplateList)
            if (blueprint && blueprint->Name == objectName) return blueprint.get();
        return nullptr;
    }
    return nullptr;
}

// Searches all categories in list order, so of two blueprints with the same name the earlier one
// is returned.
craftingBlueprintInfoTemplate* craftingUISystem::getBlueprintByName(
    const std::string& objectName) const {
    for (const Ref<craftingBlueprintInfoTemplateData>& category :
         craftingBlueprintInfoTemplateDataList)
        if (category)
            for (const Ref<craftingBlueprintInfoTemplate>& blueprint :
                 category->craftingBlueprintInfoTemplateList)
                if (blueprint && blueprint->Name == objectName) return blueprint.get();
    return nullptr;
}

bool craftingUISystem::unlocked(const std::string& objectName) const {
    // With the switch off every name counts as unlocked and the list is not consulted.
    return !useOnlyBlueprintsUnlocked ||
           std::find(blueprintsUnlockedList.begin(), blueprintsUnlockedList.end(), objectName) !=
               blueprintsUnlockedList.end();
}

// Builds the fixed pools of rows that the lists later reuse. No rows are added afterwards, so the
// amounts to spawn set how many entries can be shown.
void craftingUISystem::createRows() {
    if (!spawnObjectButtonsEnabled || objectButtonsCreated) return;
    auto make = [](int count, SceneObject* rowTemplate, SceneObject* parent,
                   std::vector<Ref<craftingObjectButtonInfo>>& rows) {
        // A pool whose template or parent is not set is skipped and its list stays as it was.
        if (!rowTemplate || !parent) return;
        for (int i = 0; i < count; ++i) {
            SceneObject& copy = engine::instantiate(*rowTemplate, &parent->transform());
            // The local pose is reset so that an offset, turn or scale on the template does not
            // carry over to its copies.
            copy.transform().setLocalPosition(Vector3());
            copy.transform().setLocalRotation(Quaternion::identity());
            copy.transform().setLocalScale(Vector3(1, 1, 1));
            // A new row shows nothing until a list gives it an entry.
            if (auto* row = copy.getComponent<craftingObjectButtonInfo>()) {
                row->setShown(false);
                // Only copies that carry the row component enter the list, so a list can be
                // shorter than `count`.
                rows.push_back(row);
            }
        }
    };
    make(amountOfObjectButtonsToSpawn, craftingButtonInfoPrefab.get(),
         craftingButtonInfoPanelList.get(), craftingObjectButtonInfoList);
    make(amountOfIngredientsButtonsToSpawn, hoverBlueprintPanelListElementPrefab.get(),
         hoverBlueprintPanelList.get(), currentObjectIngredientsInfoList);
    make(amountOfInventoryButtonsToSpawn, inventoryPanelListElementPrefab.get(),
         inventoryPanelList.get(), currentInventoryInfoList);
    make(amountOnRepareIngredientsButtonsToSpawn, repairPanelListElementPrefab.get(),
         repairPanelList.get(), currentRepairIngredientsInfoList);
    make(amountOfObjectToCraftInTimeButtonToSpawn, craftObjectsInTimePanelListElementPrefab.get(),
         craftObjectsInTimePanelList.get(), currentCraftObjectInTimeInfoList);
    // Stat rows carry another component type, so the lambda above cannot make them.
    if (SceneObject* statRow = objectStatPanelListElementPrefab.get())
        if (SceneObject* parent = objectStatsPanelList.get())
            for (int i = 0; i < amountOfObjectStatsButtonToSpawn; ++i) {
                SceneObject& copy = engine::instantiate(*statRow, &parent->transform());
                copy.transform().setLocalPosition(Vector3());
                copy.transform().setLocalRotation(Quaternion::identity());
                copy.transform().setLocalScale(Vector3(1, 1, 1));
                if (auto* row = copy.getComponent<objectStatButtonInfo>()) {
                    if (SceneObject* shown = row->buttonGameObject.get()) shown->setActive(false);
                    objectStatButtonInfoList.push_back(row);
                }
            }
    // Set even if some pools were skipped, since a second run would duplicate the rows of the
    // others.
    objectButtonsCreated = true;
}

// Opens or closes the menu. On opening, the facade lookup and the rows must come before the
// filling, which asks the facade which categories are available and writes into the rows.
void craftingUISystem::openOrCloseMenuPanel(bool state) {
    // Only opening asks the pause menu for permission; a close is never refused.
    if (state && pauseManager && !pauseManager->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    ingameMenuPanel::openOrCloseMenuPanel(state);
    menuOpened = state;
    findCraftingSystem();
    objectFilterActive = false;
    // The search field is emptied without notifying its listeners, so clearing it does not count
    // as a new search.
    if (objectSearchInputField) objectSearchInputField->setTextWithoutNotify("");
    bool closedAgain = false;
    if (state) {
        createRows();
        for (panelCategoryInfo& group : panelCategoryInfoList)
            for (panelInfo& panel : group.panelInfoList)
                show(panel.panelButton.get(), panel.panelButtonEnabled);
        fillCurrentList();
        selectFirstPanel();
        if (craftingMenuOnlyUsableOnWorkbenchesEnabled && !menuOpenedFromWorkbench) {
            // A menu restricted to workbenches is shut again at once when it was not opened from
            // one. `closedAgain` then ends this call before it reports to the facade.
            openOrCloseMenuFromTouch();
            closedAgain = true;
        }
    } else {
        // The preview model is a copy made by `showPreviewModel`, so the menu has to destroy it.
        // The selected name and index are kept; only the references to pressed objects are
        // dropped.
        if (SceneObject* mesh = currentObjectMesh.get()) SceneObject::destroy(mesh);
        currentObjectMesh = nullptr;
        currentButtonPressed = nullptr;
        currentCraftingObjectButtonInfo = nullptr;
    }
    if (closedAgain) return;
    if (craftingSystem* facade = mainCraftingSystem.get())
        facade->openOrCloseCraftingMenu(menuOpened);
    // An opening that reaches this point ends on the blueprint list, even if the flag still named
    // the inventory list.
    if (state && showingInventoryList) showBlueprintList();
    showingInventoryList = false;
}

void craftingUISystem::showInventoryList() {
    // Set first because filling, filtering and selecting below all read it to choose their rows.
    showingInventoryList = true;
    eventOnShowInventoryList.invoke();
    fillCurrentList();
    selectFirstPanel();
    show(disassembleObjectButton.get(), true);
    show(repairObjectButton.get(), true);
}

void craftingUISystem::showBlueprintList() {
    showingInventoryList = false;
    // Holds only if no panel is enabled; otherwise `openPanelInfo` replaces it with the setting of
    // the panel it opens.
    showAllCategoriesActive = true;
    show(repairIngredientsPanel.get(), false);
    eventOnShowBlueprintList.invoke();
    fillCurrentList();
    selectFirstPanel();
    // These three buttons act on an owned object, so they are hidden whatever the last inventory
    // selection left visible.
    show(placeObjectButton.get(), false);
    show(disassembleObjectButton.get(), false);
    show(repairObjectButton.get(), false);
}

void craftingUISystem::hideIngredientRows() {
    for (const Ref<craftingObjectButtonInfo>& row : currentObjectIngredientsInfoList)
        if (row && row->shown()) row->setShown(false);
}

// Writes the entries into the pooled rows. Inventory rows mirror the slots one to one, while
// blueprint rows are taken in order across all categories.
void craftingUISystem::fillCurrentList() {
    if (showingInventoryList) {
        for (const Ref<craftingObjectButtonInfo>& row : currentInventoryInfoList)
            if (row && row->shown()) {
                row->setShown(false);
                row->objectAssigned = false;
            }
        std::vector<inventoryInfo>* slots =
            mainCraftingSystem ? mainCraftingSystem->getInventoryList() : nullptr;
        // The rows were hidden above, so without an inventory the list simply stays empty.
        if (!slots) return;
        // Row i must stand for slot i, because the pressed row's index is later used as the slot
        // index for details and durability. Slots beyond the last row are not shown: with 30 slots
        // and 24 rows, slots 24 to 29 are left out.
        for (size_t i = 0; i < slots->size() && i < currentInventoryInfoList.size(); ++i) {
            craftingObjectButtonInfo* row = currentInventoryInfoList[i].get();
            // A missing row is passed over together with its slot; moving the entry to the next
            // row would break the match of indices.
            if (!row) continue;
            const inventoryInfo& slot = (*slots)[i];
            row->objectName = slot.Name;
            row->objectCategoryName = slot.categoryName;
            row->setShown(true);
            row->objectAssigned = true;
            label(*row, slot.Name, slot.icon.get());
            setText(row->amountAvailableText.get(), std::to_string(slot.amount));
        }
        return;
    }
    hideIngredientRows();
    // Counts the rows used so far and is not reset between categories, so their blueprints follow
    // each other without gaps.
    size_t next = 0;
    for (const Ref<craftingBlueprintInfoTemplateData>& category :
         craftingBlueprintInfoTemplateDataList) {
        if (!category) continue;
        for (const Ref<craftingBlueprintInfoTemplate>& blueprint :
             category->craftingBlueprintInfoTemplateList) {
            if (!blueprint) continue;
            // The loop goes on after the warning, so it is logged once for each blueprint without
            // a row: 12 blueprints and 10 rows give two warnings.
            if (next >= craftingObjectButtonInfoList.size()) {
                engine::Debug::logWarning(
                    "WARNING: There are not enough buttons, increase the initial amount to spawn "
                    "on start");
                continue;
            }
            craftingObjectButtonInfo* row = craftingObjectButtonInfoList[next++].get();
            if (!row) continue;
            row->objectName = blueprint->Name;
            row->objectCategoryName = category->Name;
            // Locked and unavailable blueprints take a row too; this test decides only whether it
            // is turned on now.
            if (!blueprint->isRawMaterial && unlocked(blueprint->Name) &&
                isCurrentObjectCategoryAvailable(category->Name))
                row->setShown(true);
            inventoryListManager* items = catalog();
            label(*row, blueprint->Name,
                  items ? items->getInventoryObjectIconByName(blueprint->Name) : nullptr);
            // Marked for hidden rows as well, so that `setListElementsActiveState` can show them
            // once their category is chosen or they are unlocked.
            row->objectAssigned = true;
        }
    }
}

// A category is available if the facade allows all of them, if the bench in use offers it, or if
// it is on the facade's anywhere list. The bench adds to that list and does not replace it: with
// "Ammo" on the list and "Armor" on the bench, both are available at the bench and only "Ammo"
// elsewhere.
bool craftingUISystem::isCurrentObjectCategoryAvailable(const std::string& categoryName) const {
    const craftingSystem* facade = mainCraftingSystem.get();
    if (facade && facade->allowAllObjectCategoriesToCraftAtAnyMomentEnabled) return true;
    const auto holds = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), categoryName) != list.end();
    };
    if (menuOpenedFromWorkbench && objectCategoriesOnCurrentBenchSet &&
        !objectCategoriesToCraftAvailableOnCurrentBench.empty() &&
        holds(objectCategoriesToCraftAvailableOnCurrentBench))
        return true;
    // Without a facade only the bench's own categories can count, so the answer here is false.
    return facade && holds(facade->objectCategoriesToCraftAvailableAtAnyMoment);
}

// Takes the first enabled panel in group order. If none is enabled nothing is opened and the
// current selection stays.
void craftingUISystem::selectFirstPanel() {
    for (panelCategoryInfo& group : panelCategoryInfoList)
        for (panelInfo& panel : group.panelInfoList)
            if (panel.panelButtonEnabled) {
                openPanelInfo(panel.panelButton.get());
                return;
            }
}

// Applies each panel that uses this button. The category name and the all-categories flag must be
// set before the rows are filtered, and the filter must run before a row is chosen, because the
// choice within one category looks only at shown rows.
void craftingUISystem::openPanelInfo(SceneObject* button) {
    panelInfo* matched = nullptr;
    for (panelCategoryInfo& group : panelCategoryInfoList)
        for (panelInfo& panel : group.panelInfoList) {
            if (panel.panelButton.get() != button) continue;
            matched = &panel;
            currentObjectCategorySelectedName = panel.Name;
            setText(currentObjectCategoryNameText.get(), panel.Name);
            showAllCategoriesActive = panel.showAllCategories;
            setListElementsActiveState(
                showingInventoryList ? currentInventoryInfoList : craftingObjectButtonInfoList,
                !showingInventoryList);
            resetAmountToCreate();
            selectFirstAvailableRow();
        }
    // Raised after the loop, so listeners find the new category and selection in place. If several
    // panels share the button, only the last one's event runs.
    if (matched && matched->useEventsOnSelectPanel) matched->eventOnSelectPanel.invoke();
}

void craftingUISystem::setListElementsActiveState(
    const std::vector<Ref<craftingObjectButtonInfo>>& rows, bool blueprintList) {
    for (const Ref<craftingObjectButtonInfo>& row : rows) {
        // Rows that hold no entry are left alone and do not appear as blanks.
        if (!row || !row->objectAssigned) continue;
        const std::string& category = row->objectCategoryName;
        // With all categories active it is enough that the entry has a category; otherwise the
        // name must equal the selected one exactly.
        bool shown = showAllCategoriesActive ? !category.empty()
                                             : category == currentObjectCategorySelectedName;
        // The availability and unlock rules cover crafting only, so inventory rows are matched by
        // category alone.
        if (blueprintList)
            shown =
                shown && isCurrentObjectCategoryAvailable(category) && unlocked(row->objectName);
        if (row->shown() != shown) row->setShown(shown);
    }
}

// Applies the current category again to the visible list without pressing a row, so the detail
// panel keeps its object.
void craftingUISystem::updateCategoryObjectPanelInfoActive() {
    setListElementsActiveState(
        showingInventoryList ? currentInventoryInfoList : craftingObjectButtonInfoList,
        !showingInventoryList);
}

// Picks the row to press after a panel has opened. The all-categories view takes the first
// permitted entry, while a single category prefers something that can be created now.
void craftingUISystem::selectFirstAvailableRow() {
    auto press = [&](craftingObjectButtonInfo* row) {
        // Either object will do, because `checkButtonPressedWithoutCheckIfPreviouslyPressed` looks
        // for the row component on the object and then on its parents.
        checkButtonPressed(row->buttonGameObject ? row->buttonGameObject.get()
                                                 : &row->sceneObject());
    };
    if (showAllCategoriesActive) {
        if (showingInventoryList) {
            // Row 0 stands for slot 0, so the inventory view starts on the first slot.
            if (!currentInventoryInfoList.empty() && currentInventoryInfoList[0])
                press(currentInventoryInfoList[0].get());
            return;
        }
        for (const Ref<craftingObjectButtonInfo>& row : craftingObjectButtonInfoList) {
            if (!row || !row->objectAssigned) continue;
            if (useOnlyBlueprintsUnlocked) {
                if (!unlocked(row->objectName)) continue;
                // The first unlocked blueprint decides: in an unavailable category nothing is
                // pressed and the panel keeps what it shows.
                if (isCurrentObjectCategoryAvailable(row->objectCategoryName)) press(row.get());
                return;
            }
            if (isCurrentObjectCategoryAvailable(row->objectCategoryName)) {
                press(row.get());
                return;
            }
        }
        // Reached when no row qualified, so the details of an earlier object do not stay on
        // screen.
        clearObjectPanel();
        return;
    }
    const auto& rows =
        showingInventoryList ? currentInventoryInfoList : craftingObjectButtonInfoList;
    craftingObjectButtonInfo* firstShown = nullptr;
    for (const Ref<craftingObjectButtonInfo>& row : rows) {
        if (!row || !row->shown()) continue;
        // Remembered as the fallback. If rows A, B and C are shown and only C can be created, C is
        // pressed; if none can, A is.
        if (!firstShown) firstShown = row.get();
        const bool available =
            showingInventoryList || isCurrentObjectCategoryAvailable(row->objectCategoryName);
        if (available && canObjectBeCreated(row->objectCategoryName, row->objectName, 1, false)) {
            press(row.get());
            return;
        }
    }
    if (firstShown)
        press(firstShown);
    else
        clearObjectPanel();
}

// Empties the visible details only; the selected name and index are not changed.
void craftingUISystem::clearObjectPanel() {
    hideIngredientRows();
    setText(objectNameText.get(), "");
    setText(objectDescriptionText.get(), "");
    if (objectImage) objectImage->texture = nullptr;
}

void craftingUISystem::checkButtonPressed(SceneObject* row) {
    if (showDebugPrint && row) engine::Debug::log(row->name());
    checkButtonPressedWithoutCheckIfPreviouslyPressed(row);
}

void craftingUISystem::checkButtonPressedWithoutCheckIfPreviouslyPressed(SceneObject* rowObject) {
    if (!rowObject) return;
    auto* row = rowObject->getComponent<craftingObjectButtonInfo>();
    // The press may come from a button below the row, so the parents are searched when the object
    // itself has no row component.
    if (!row) row = rowObject->getComponentInParent<craftingObjectButtonInfo>(true);
    if (!row) return;
    currentButtonPressed = rowObject;
    currentCraftingObjectButtonInfo = row;
    currentObjectSelectedName = row->objectName;
    auto indexIn = [&](const std::vector<Ref<craftingObjectButtonInfo>>& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].get() == row) return static_cast<int>(i);
        return -1;
    };
    int index = indexIn(craftingObjectButtonInfoList);
    // The blueprint list is searched first, then the inventory list, so the index is a position in
    // whichever list holds the row. A row in neither list leaves the former index standing.
    if (index < 0) index = indexIn(currentInventoryInfoList);
    if (index >= 0) currentObjectSelectedIndex = index;
    updateObjectPanelInfo();
}

// Redraws the details from the selected name, category and index. It also recomputes
// `currentObjectCanBePlaced`, which the placement code reads, so it must run after the selection
// fields are set.
void craftingUISystem::updateObjectPanelInfo() {
    hideIngredientRows();
    const inventoryInfo* record = nullptr;
    if (showingInventoryList) {
        std::vector<inventoryInfo>* slots =
            mainCraftingSystem ? mainCraftingSystem->getInventoryList() : nullptr;
        // The rows can outnumber the slots, so the index is checked before it is used on the
        // inventory.
        if (slots && currentObjectSelectedIndex >= 0 &&
            static_cast<size_t>(currentObjectSelectedIndex) < slots->size())
            record = &(*slots)[static_cast<size_t>(currentObjectSelectedIndex)];
    } else if (inventoryListManager* items = catalog()) {
        record = items->getInventoryInfoFromName(currentObjectSelectedName);
    }
    // With all categories shown, the panel's name is not the object's category. It is taken from
    // the record before the lookup below, which needs the real category to find the blueprint.
    if (showAllCategoriesActive && record) currentObjectCategorySelectedName = record->categoryName;
    currentObjectIsBroken = false;
    currentObjectCanBePlaced = false;
    bool checksStats = false;
    craftingBlueprintInfoTemplate* blueprint =
        getBlueprint(currentObjectCategorySelectedName, currentObjectSelectedName);
    if (blueprint) {
        currentObjectCanBePlaced = blueprint->useObjectToPlace;
        inventoryListManager* items = catalog();
        const auto& ingredients = blueprint->craftingIngredientObjectInfoList;
        // The shorter of the two lists sets the limit: five ingredients and four rows show the
        // first four.
        for (size_t i = 0; i < ingredients.size() && i < currentObjectIngredientsInfoList.size();
             ++i) {
            craftingObjectButtonInfo* row = currentObjectIngredientsInfoList[i].get();
            if (!row) continue;
            row->setShown(true);
            row->objectAssigned = true;
            row->objectName = ingredients[i].Name;
            label(*row, ingredients[i].Name,
                  items ? items->getInventoryObjectIconByName(ingredients[i].Name) : nullptr);
            // Turns the -1 of a missing facade into 0 for display.
            const int owned = std::max(0, ownedAmount(ingredients[i].Name));
            // The required amount comes first: needing 3 and owning 5 reads "3/5".
            setText(row->amountAvailableText.get(),
                    std::to_string(ingredients[i].amountRequired) + "/" + std::to_string(owned));
        }
        checksStats = blueprint->checkStatsInfoToCraft;
    }
    setText(objectNameText.get(), currentObjectSelectedName);
    if (record) {
        // A copy, so the stats text added below does not end up in the stored description.
        std::string description = record->objectInfo;
        // `checksStats` can be true only when a blueprint was found, which is why the pointer is
        // used without another check.
        if (checksStats && !ignoreStatsOnCraftObjectsEnabled) {
            description += "\nStats Required:" + blueprint->statsText();
            if (showObjectStatsOnSelectObject) showObjectStatsInfo();
        }
        setText(objectDescriptionText.get(), description);
        if (objectImage) objectImage->texture = record->icon.get();
        // Runs after the blueprint lookup, since it uses `currentObjectCanBePlaced` and the
        // blueprint's disassembly list.
        if (showingInventoryList) updateInventoryObjectButtons(blueprint);
        showPreviewModel();
    }
    if (showDebugPrint)
        engine::Debug::log("Updating object panel info " + currentObjectSelectedName);
    if (upgradePanelActive) updateObjectStatsPanelListInfo();
}

// Decides whether an action may be offered at this place. An unrestricted action is allowed
// anywhere; a restricted one needs the menu opened from a workbench, a bench set, and that bench's
// consent.
bool craftingUISystem::allowedHere(bool onlyOnWorkbench, bool benchAllows) const {
    return !onlyOnWorkbench ||
           (menuOpenedFromWorkbench && currentCraftingWorkbenchSystem && benchAllows);
}

void craftingUISystem::updateInventoryObjectButtons(
    const craftingBlueprintInfoTemplate* blueprint) {
    craftingSystem* facade = mainCraftingSystem.get();
    const craftingWorkbenchSystem* bench = currentCraftingWorkbenchSystem.get();
    // Depending on the switch, "broken" means fully broken or merely below complete durability, so
    // a worn but working object can be repaired only with the switch off. Without a facade the
    // flag keeps the false set by `updateObjectPanelInfo`.
    if (facade)
        currentObjectIsBroken =
            repairObjectsOnlyIfFullyBroken
                ? facade->isObjectBroken(currentObjectSelectedIndex)
                : !facade->isObjectDurabilityComplete(currentObjectSelectedIndex);
    // An object can be taken apart only if its blueprint lists something to get back. Arguments
    // are evaluated before the call, so `bench` has to be tested here and not inside
    // `allowedHere`.
    currentObjectCanbeDisassembled =
        blueprint && !blueprint->disassembleIngredientObjectInfoList.empty() &&
        allowedHere(disassembleObjectsOnlyOnWorkbenchEnabled,
                    bench && bench->disassembleObjectsOnlyOnWorkbenchEnabled);
    show(disassembleObjectButton.get(), currentObjectCanbeDisassembled);
    const bool repairShown =
        currentObjectIsBroken && allowedHere(repairObjectsOnlyOnWorkbenchEnabled,
                                             bench && bench->repairObjectsOnlyOnWorkbenchEnabled);
    show(repairObjectButton.get(), repairShown);
    show(repairIngredientsPanel.get(), repairShown);
    if (repairShown) updateRepairIngredientsPanelListInfo();
    // Placing is offered only away from a workbench.
    show(placeObjectButton.get(), !menuOpenedFromWorkbench && currentObjectCanBePlaced);
    if (useUpgradePanelEnabled)
        show(upgradeObjectButton.get(),
             facade && facade->objectCanBeUpgraded(currentObjectSelectedName) &&
                 allowedHere(upgradeObjectsOnlyOnWorkbencheEnabled,
                             bench && bench->upgradeObjectsOnlyOnWorkbencheEnabled));
}

void craftingUISystem::showPreviewModel() {
    craftingWorkbenchSystem* bench = currentCraftingWorkbenchSystem.get();
    // The model stands at the bench, so without one that displays models there is nothing to do.
    if (!menuOpenedFromWorkbench || !bench || !bench->showCurrentObjectMesh) return;
    // The old copy goes before the new one is looked up, so at most one is kept, and an object
    // without a mesh leaves the place empty.
    if (SceneObject* previous = currentObjectMesh.get()) SceneObject::destroy(previous);
    currentObjectMesh = nullptr;
    inventoryListManager* items = catalog();
    SceneObject* mesh = items ? items->getInventoryMeshByName(currentObjectSelectedName) : nullptr;
    if (!mesh || !bench->currentObjectMeshPlaceTransform) return;
    SceneObject& copy = engine::instantiate(*mesh, bench->currentObjectMeshPlaceTransform.get());
    copy.transform().setLocalPosition(Vector3());
    copy.transform().setLocalRotation(Quaternion::identity());
    // The copy is switched on explicitly, as a copy of an inactive object starts inactive.
    copy.setActive(true);
    currentObjectMesh = &copy;
}

// Shows the rows whose name contains the search text. An empty text ends the filter and brings the
// normal list back.
void craftingUISystem::checkShowAllObjectsByFilter() {
    const std::string text = objectSearchInputField ? objectSearchInputField->text() : "";
    if (text.empty()) {
        removeObjectsFilter();
        return;
    }
    // Both sides are lowered, so the search ignores case: "WOOD" matches "Plywood Board".
    const std::string wanted = toLowerText(text);
    if (showDebugPrint) engine::Debug::log(wanted);
    const auto& rows =
        showingInventoryList ? currentInventoryInfoList : craftingObjectButtonInfoList;
    // All rows are hidden first, because the second loop only turns matches on and a row from the
    // previous search would otherwise remain.
    for (const Ref<craftingObjectButtonInfo>& row : rows)
        if (row && row->shown()) row->setShown(false);
    for (const Ref<craftingObjectButtonInfo>& row : rows) {
        if (!row || row->objectName.empty()) continue;
        if (toLowerText(row->objectName).find(wanted) == std::string::npos) continue;
        // A search must not reveal blueprints that the normal list holds back; inventory entries
        // have no such limit.
        if (!showingInventoryList && (!unlocked(row->objectName) ||
                                      !isCurrentObjectCategoryAvailable(row->objectCategoryName)))
            continue;
        row->setShown(true);
    }
    showAllCategoriesActive = false;
    objectFilterActive = true;
}

void craftingUISystem::removeObjectsFilter() {
    // Without an active filter the list is left alone, so an empty search field does not change
    // the open category.
    if (!objectFilterActive) return;
    if (objectSearchInputField) objectSearchInputField->setTextWithoutNotify("");
    objectFilterActive = false;
    // Removing the filter leads to the all-categories view and not back to the single category
    // open before the search.
    showAllCategoriesActive = true;
    updateCategoryObjectPanelInfoActive();
}

void craftingUISystem::setOpenFromWorkbenchState(bool state,
                                                 const std::vector<std::string>* categories) {
    menuOpenedFromWorkbench = state;
    // Null categories mean that the bench brings no list of its own. The flag is computed first
    // because it guards the dereference below.
    objectCategoriesOnCurrentBenchSet = state && categories;
    // The names are copied, so the caller's list need not outlive the call, and leaving the bench
    // empties the copy.
    objectCategoriesToCraftAvailableOnCurrentBench =
        objectCategoriesOnCurrentBenchSet ? *categories : std::vector<std::string>();
}

void craftingUISystem::setCurrentcurrentCraftingWorkbenchSystem(
    craftingWorkbenchSystem* workbench) {
    currentCraftingWorkbenchSystem = workbench;
}

void craftingUISystem::checkEventToStopUsingWorkbenchOnDamageReceived() {
    if (craftingWorkbenchSystem* bench = currentCraftingWorkbenchSystem.get())
        bench->checkEventToStopUsingWorkbenchOnDamageReceived();
}

void craftingUISystem::addNewBlueprintsUnlockedElement(const std::string& name) {
    // A name already held is ignored, so the list stays free of repeats and an open menu is not
    // redrawn for nothing.
    if (std::find(blueprintsUnlockedList.begin(), blueprintsUnlockedList.end(), name) !=
        blueprintsUnlockedList.end())
        return;
    blueprintsUnlockedList.push_back(name);
    // The rows do not follow the list by themselves, so an open menu is refilled; this also
    // switches it from the inventory to the blueprints.
    if (menuOpened) showBlueprintList();
}

// Changes the names only. The row index, the detail panel and `currentObjectCanBePlaced` stay as
// they were, so a caller that depends on them must update them itself.
void craftingUISystem::updateObjectSelectedName(const std::string& categoryName,
                                                const std::string& objectName) {
    currentObjectCategorySelectedName = categoryName;
    currentObjectSelectedName = objectName;
}
