/*
 * Filters the inventory menu's slot buttons by category and keeps tab marks, side panel and scroll
 * position in step with the filter. A pick goes through selectInventoryCategory, which either
 * replaces the filter with one category or, in multiple mode, toggles the name in
 * categoriesStringList and filters by that list. Slots are shown and hidden through their button
 * objects, so the inventory list itself keeps its entries. Closing the panel brings the slots back
 * and clears the marks, the list and multiple mode.
 */
#include "src/items/menus/playerInventoryCategoriesListManager.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"

namespace {

// Accepts null, and calls setActive just on a real change, so filtering again does not switch
// objects already in the wanted state.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

void showSlot(inventoryInfo& slot, bool state) {
    if (engine::Button* button = slot.button.get()) setShown(&button->sceneObject(), state);
}

// A slot with no inventoryGameObject, or one marked hideSlotOnMenu, stays hidden whichever
// category is picked.
bool takesPart(const inventoryInfo& slot) {
    return slot.inventoryGameObject && !slot.hideSlotOnMenu;
}

}  // namespace

void playerInventoryCategoriesListManager::start() {
    setShown(categoryListPanel.get(), false);
}

// The template can be defined here rather than in the header because its callers are in this file.
template <typename Shown>
void playerInventoryCategoriesListManager::filterSlots(Shown shown) {
    inventoryManager* inventory = mainInventoryManager.get();
    if (!inventory) return;
    for (inventoryInfo& slot : inventory->getInventoryList())
        showSlot(slot, takesPart(slot) && shown(slot));
}

void playerInventoryCategoriesListManager::setTabSelected(categoryInfo& tab, bool state) {
    tab.categorySelected = state;
    setShown(tab.categoryLowerIcon.get(), state);
    if (engine::Image* icon = tab.categoryButtonIcon.get())
        icon->color = state ? categorySelectedIconColor : categorUnSelectedIconColor;
}

void playerInventoryCategoriesListManager::selectInventoryCategory(
    const std::string& categoryName) {
    // A pick toggles in this mode: with Weapons in the list, picking Ammo gives Weapons and Ammo,
    // and picking Weapons again leaves Ammo. A name that matches no tab leaves the list as it was.
    if (selectingMultipleCategories) {
        for (categoryInfo& tab : categoryInfoList) {
            if (tab.Name != categoryName) continue;
            setTabSelected(tab, !tab.categorySelected);
            auto at =
                std::find(categoriesStringList.begin(), categoriesStringList.end(), categoryName);
            // The search result guards both branches: a name is not added twice, and erase is not
            // handed end(), which would be undefined behaviour.
            if (tab.categorySelected && at == categoriesStringList.end())
                categoriesStringList.push_back(categoryName);
            else if (!tab.categorySelected && at != categoriesStringList.end())
                categoriesStringList.erase(at);
        }
        // An empty list matches no slot, so unselecting the last category hides them all.
        filterSlots([this](const inventoryInfo& slot) {
            return std::find(categoriesStringList.begin(), categoriesStringList.end(),
                             slot.categoryName) != categoriesStringList.end();
        });
    } else {
        filterSlots([&categoryName](const inventoryInfo& slot) {
            return slot.categoryName == categoryName;
        });
        for (categoryInfo& tab : categoryInfoList) setTabSelected(tab, tab.Name == categoryName);
        // Names left from an earlier multiple selection would otherwise rejoin the filter when
        // that mode is switched on again.
        categoriesStringList.clear();
    }
    resetScroll();
    closeSlotOptions();
}

void playerInventoryCategoriesListManager::selectInventoryCategoryList(
    const std::vector<std::string>& names) {
    // Multiple mode must be on before the loop; in single mode each name would replace the filter
    // of the one before it.
    if (!selectingMultipleCategories) setSelectingMultipleCategoriesState(true);
    for (const std::string& name : names) selectInventoryCategory(name);
}

void playerInventoryCategoriesListManager::setCategoryListPanelState(bool state) {
    // Set before the events, so their listeners see the new value, and before the call below that
    // reads it when multiple mode ends.
    categoryListPanelActive = state;
    if (state)
        eventOnCategoriesPanelOpened.invoke();
    else
        eventOnCategoriesPanelClosed.invoke();
    setShown(categoryListPanel.get(), state);
    const engine::RectTransform* layout = state ? inventoryListPanelScaleOnCategoryOpened.get()
                                                : inventoryListPanelScaleOnCategoryClosed.get();
    // With no layout for the new state, the list keeps its present position and size.
    if (engine::RectTransform* list = inventoryListPanel.get(); list && layout) {
        list->anchoredPosition = layout->anchoredPosition;
        list->sizeDelta = layout->sizeDelta;
    }
    if (!state) {
        if (inventoryManager* inventory = mainInventoryManager.get())
            for (inventoryInfo& slot : inventory->getInventoryList())
                showSlot(slot, !slot.hideSlotOnMenu);
        if (selectingMultipleCategories) setSelectingMultipleCategoriesState(false);
        disableAllCategoriesIcons();
        categoriesStringList.clear();
    }
    resetScroll();
    closeSlotOptions();
}

void playerInventoryCategoriesListManager::setSelectingMultipleCategoriesState(bool state) {
    selectingMultipleCategories = state;
    if (engine::Image* icon = combineCategoriesIcon.get())
        icon->color = state ? categorySelectedIconColor : categorUnSelectedIconColor;
    if (state) {
        // A tab picked in single mode is marked but absent from the list; adding it here lets the
        // next pick extend that choice.
        for (const categoryInfo& tab : categoryInfoList)
            if (tab.categorySelected &&
                std::find(categoriesStringList.begin(), categoriesStringList.end(), tab.Name) ==
                    categoriesStringList.end())
                categoriesStringList.push_back(tab.Name);
    } else if (!categoryListPanelActive) {
        // While the panel is open the marks stay, since the slots on screen are still filtered by
        // them.
        disableAllCategoriesIcons();
    }
    closeSlotOptions();
}

void playerInventoryCategoriesListManager::enableAllCategories() {
    if (inventoryManager* inventory = mainInventoryManager.get())
        for (inventoryInfo& slot : inventory->getInventoryList())
            showSlot(slot, !slot.hideSlotOnMenu);
    closeSlotOptions();
}

void playerInventoryCategoriesListManager::disableAllCategoriesIcons() {
    for (categoryInfo& tab : categoryInfoList) setTabSelected(tab, false);
}

void playerInventoryCategoriesListManager::closeSlotOptions() {
    if (inventoryManager* inventory = mainInventoryManager.get())
        inventory->setInventoryOptionsOnSlotPanelActiveState(false);
}

void playerInventoryCategoriesListManager::resetScroll() {
    // Stopping the pending reset keeps two of them from writing to the scrollbar in turn.
    stopTask(scrollTask);
    scrollTask = startTask(resetScrollTask());
}

engine::Task playerInventoryCategoriesListManager::resetScrollTask() {
    // Going to 0 now and to 1 a frame later changes the bar's value even if it already stood at 1.
    if (engine::Scrollbar* bar = inventorySlotsScrollbar.get()) bar->setValue(0);
    co_await engine::nextFrame();
    if (engine::Scrollbar* bar = inventorySlotsScrollbar.get()) bar->setValue(1);
}
