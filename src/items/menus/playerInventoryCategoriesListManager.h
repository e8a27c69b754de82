// Category tabs on the player's inventory menu: a side panel of category buttons that filters
// the menu's slots by category, one at a time or several at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class inventoryInfo;
class inventoryManager;
namespace engine {
class Image;
class RectTransform;
class Scrollbar;
}  // namespace engine

class playerInventoryCategoriesListManager : public engine::Behaviour {
  public:
    // One tab. Its Name is compared exactly, case included, with the categoryName of the inventory
    // slots.
    struct categoryInfo {
        std::string Name;
        Ref<engine::Image> categoryButtonIcon;
        Ref<SceneObject> categoryLowerIcon;
        // Changed through setTabSelected, which updates the lower icon and the icon colour along
        // with it.
        bool categorySelected = false;
    };

    Color categorySelectedIconColor = Color(1, 1, 1, 1);
    Color categorUnSelectedIconColor = Color(1, 1, 1, 1);
    std::vector<categoryInfo> categoryInfoList;
    bool categoryListPanelActive = false;
    bool selectingMultipleCategories = false;
    // The names filtered by in multiple mode. A pick in single mode empties it, and so does
    // closing the panel.
    std::vector<std::string> categoriesStringList;
    // Both events fire on each request, even when the panel is already in that state, and before
    // the panel object is switched.
    Event<> eventOnCategoriesPanelOpened;
    Event<> eventOnCategoriesPanelClosed;
    Ref<SceneObject> categoryListPanel;
    Ref<engine::RectTransform> inventoryListPanel;
    // These two serve as layout templates: their anchoredPosition and sizeDelta are copied to
    // inventoryListPanel.
    Ref<engine::RectTransform> inventoryListPanelScaleOnCategoryOpened;
    Ref<engine::RectTransform> inventoryListPanelScaleOnCategoryClosed;
    // When unset, tabs still change their marks, but no slot is filtered and no options panel is
    // closed.
    Ref<inventoryManager> mainInventoryManager;
    Ref<engine::Scrollbar> inventorySlotsScrollbar;
    Ref<engine::Image> combineCategoriesIcon;

    // Hides the panel without firing the closed event or touching the slots.
    void start() override;

    void selectInventoryCategory(const std::string& categoryName);
    void selectInventoryCategoryList(const std::vector<std::string>& names);
    void enableOrDisableCategoryListPanel() { setCategoryListPanelState(!categoryListPanelActive); }
    void enableCategoryListPanel() { setCategoryListPanelState(true); }
    void disableCategoryListPanel() { setCategoryListPanelState(false); }
    void enableOrDisableSelectingMultipleCategories() {
        setSelectingMultipleCategoriesState(!selectingMultipleCategories);
    }
    void enableSelectingMultipleCategories() { setSelectingMultipleCategoriesState(true); }
    void disableSelectingMultipleCategories() { setSelectingMultipleCategoriesState(false); }
    // Changes slot visibility alone; the tab marks and categoriesStringList keep their state.
    void enableAllCategories();
    void disableAllCategoriesIcons();
    void resetScroll();

  private:
    void setCategoryListPanelState(bool state);
    void setSelectingMultipleCategoriesState(bool state);
    void setTabSelected(categoryInfo& tab, bool state);
    // Shows the slots that take part in filtering for which `shown` answers true; the others
    // are hidden.
    template <typename Shown>
    void filterSlots(Shown shown);
    void closeSlotOptions();
    engine::Task resetScrollTask();
    // Handle of the running scroll reset, kept so that a new request can stop it.
    engine::TaskHandle scrollTask;
};
