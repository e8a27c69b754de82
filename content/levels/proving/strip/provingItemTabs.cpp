/*
 * Adds a row of category tabs to the player's inventory menu, then has the player collect four
 * items and click through the tabs. The tabs manager does the filtering; the code here builds its
 * widgets and connects their clicks. The station finds the buttons by object name under the menu
 * panel, clicks them, and reads the slots to note what is left showing. The build function only
 * clears the shared parts, so it has to run before the play function, which adds the tabs and
 * fills them.
 */
#include "content/levels/proving/strip/provingItemTabs.h"

#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/playerInventoryCategoriesListManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The catalog's categories a tab is made for, left to right.
const char* const kTabs[] = {"Consumables", "Ammunition", "Parts", "Tools"};
// What lies along the strip's line for the player to take before he opens the menu: food and
// water, a battery and a flashlight. Put down as the window opens, so no earlier walk takes them.
const char* const kLaidOut[] = {kCannedFood, kWaterBottle, kBattery, kFlashlight};
// The items go down at x 5, 6.2, 7.4 and 8.6 on this same z, so the walk from 3 to 10 passes over
// all four.
const Vector3 kFrom(3, 0, -2.5f), kTo(10, 0, -2.5f), kStand(6, 0, -2.5f);
// How far the slot grid moves down, and shortens, while the tabs are open: the tabs' row.
constexpr float kTabRow = 56;

struct TabsParts {
    engine::Ref<playerInventoryCategoriesListManager> tabs;
    engine::Ref<inventoryManager> inventory;
    engine::Ref<SceneObject> panel;
};
TabsParts& tabsParts() {
    static TabsParts parts;
    return parts;
}

// Searches depth first, the root included, and returns the first match, or null if there is none.
// Names under the panel must stay unique for a press to reach the intended button.
SceneObject* namedUnder(SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (engine::Transform* child : root->transform().children())
        if (SceneObject* found = namedUnder(&child->sceneObject(), name)) return found;
    return nullptr;
}
SceneObject* named(const std::string& name) {
    return namedUnder(tabsParts().panel.get(), name);
}

class ItemTabsStation : public ProvingStation {
  public:
    ItemTabsStation() : ProvingStation("item tabs", kItemTabsStart, kItemTabsEnd) {}

  private:
    // The state of the tab row at the last call of watch, so that opening and closing are each
    // noted once.
    bool wasOpen = false;

    // The names of the items whose slots the menu shows, in slot order.
    static std::string shown() {
        inventoryManager* inventory = tabsParts().inventory.get();
        if (!inventory) return "nothing";
        std::string names;
        for (const inventoryInfo& slot : inventory->getInventoryList()) {
            engine::Button* button = slot.button.get();
            // A slot counts as shown when it holds something and its button is itself switched on.
            // activeSelf looks at the button's own switch, so a hidden parent does not make a slot
            // drop out of the list.
            if (slot.amount <= 0 || !button || !button->sceneObject().activeSelf()) continue;
            names += (names.empty() ? "" : ", ") + slot.Name;
        }
        return names.empty() ? "nothing" : names;
    }
    // Gives the selected names in the manager's order, for example "Consumables, Parts, combined"
    // with both chosen and Combine on, or "none".
    static std::string selectedTabs() {
        playerInventoryCategoriesListManager* tabs = tabsParts().tabs.get();
        if (!tabs) return "none";
        std::string names;
        for (const auto& tab : tabs->categoryInfoList)
            if (tab.categorySelected) names += (names.empty() ? "" : ", ") + tab.Name;
        return (names.empty() ? "none" : names) +
               (tabs->selectingMultipleCategories ? ", combined" : "");
    }
    void press(const std::string& button, const std::string& what) {
        // The button is looked up when the step runs, not when it is queued. The strings are
        // captured by value because the arguments are gone by then.
        actions.push_back({0.3f, [this, button, what] { return click(named(button), what); }});
        // A separate step, 0.3 later, so the menu can react to the click before it is read.
        actions.push_back({0.3f, [this] {
                               note("the menu shows " + shown() +
                                    "; tabs selected: " + selectedTabs());
                               return true;
                           }});
    }

    void watch() override {
        inventoryManager* inventory = tabsParts().inventory.get();
        playerInventoryCategoriesListManager* tabs = tabsParts().tabs.get();
        if (!inventory || !tabs) return;
        const bool open = tabs->categoryListPanelActive;
        if (open != wasOpen) {
            // The list's place and height are noted with the change, which shows the grid making
            // room for the row and taking it back.
            const engine::RectTransform* list = tabs->inventoryListPanel.get();
            note(std::string(open ? "the tabs open" : "the tabs close") +
                 (list ? format(": the slot list at y %.0f", list->anchoredPosition.y) +
                             format(", %.0f high", list->sizeDelta.y)
                       : std::string()));
        }
        wasOpen = open;
    }

    void begin() override {
        // Without a catalog nothing is laid out, but the walk and the clicks still go ahead.
        if (auto* catalog = engine::findObjectOfType<inventoryListManager>()) {
            float x = 5;
            for (const char* item : kLaidOut) {
                placeItemPickup(*catalog, item, x, 0.5f, kFrom.z, 1);
                x += 1.2f;
            }
            note("food, water, a battery and a flashlight lie along the strip");
        }
        walk(kFrom, "walk to the row of items");
        walk(kTo, "walk over the items");
        walk(kStand, "walk back a few steps");
        actions.push_back(
            {0.2f, [this] { return tap(engine::KeyCode::I, "press I, the inventory"); }});
        actions.push_back({0.3f, [this] {
                               inventoryManager* inventory = tabsParts().inventory.get();
                               // Returning false keeps the step waiting until the menu is really
                               // open; the clicks after it need its buttons.
                               if (!inventory || !inventory->isInventoryMenuOpened()) return false;
                               note("the menu shows " + shown());
                               return true;
                           }});
        press("Categories Button", "click Categories");
        press("Consumables Tab", "click the Consumables tab");
        // Parts follows Consumables and is then pressed twice, all with Combine off. After Combine
        // the same two tabs are pressed again, so the journal shows how each mode treats a further
        // press.
        press("Parts Tab", "click the Parts tab");
        press("Parts Tab", "click the Parts tab again");
        press("Combine Tabs Button", "click Combine");
        press("Consumables Tab", "click the Consumables tab");
        press("Parts Tab", "click the Parts tab again");
        press("Categories Button", "click Categories");
        actions.push_back({0.3f, [this] { return tap(engine::KeyCode::I, "press I, close it"); }});
        actions.push_back({0.3f, [this] {
                               inventoryManager* inventory = tabsParts().inventory.get();
                               // Here a missing inventory lets the step finish, whereas the
                               // opening step above would go on waiting for one.
                               if (inventory && inventory->isInventoryMenuOpened()) return false;
                               note("back on the strip");
                               return true;
                           }});
    }
};

// A tab as a designer lays one out: a button with the category's name, a bar across its foot
// tinted as it is selected or not, and a marker under it shown while it is selected.
void addTab(playerInventoryCategoriesListManager& tabs, SceneObject& row, const char* category,
            Vector2 at) {
    // The object name, such as "Parts Tab", is what the station's presses search for; change one
    // and the other must follow.
    engine::Button& button = menuButton(row, std::string(category) + " Tab", category, at);
    button.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(128, 44);
    SceneObject& bar = SceneObject::create("Tab Bar", &button.sceneObject().transform());
    anchoredRect(bar, Vector2(0.5f, 0), Vector2(0, 2), Vector2(120, 6));
    auto& barImage = bar.addComponent<engine::Image>();
    // The bar and the marker take no clicks of their own, so a click on them still reaches the
    // button.
    barImage.raycastTarget = false;
    SceneObject& marker = SceneObject::create("Tab Marker", &button.sceneObject().transform());
    anchoredRect(marker, Vector2(0.5f, 0), Vector2(0, -10), Vector2(24, 8));
    auto& markerImage = marker.addComponent<engine::Image>();
    markerImage.color = tabs.categorySelectedIconColor;
    markerImage.raycastTarget = false;
    // The marker starts hidden and the bar gets the unselected colour below, to agree with a
    // category that starts unselected.
    marker.setActive(false);
    playerInventoryCategoriesListManager::categoryInfo info;
    info.Name = category;
    info.categoryButtonIcon = &barImage;
    info.categoryLowerIcon = &marker;
    barImage.color = tabs.categorUnSelectedIconColor;
    // The list takes a copy of the entry, so its name and icons have to be filled in before this.
    tabs.categoryInfoList.push_back(info);
    // The listener hands over the same text that was stored as the category's name; the two have
    // to stay equal for the tab to select its category.
    button.onClick.addPersistentListener(
        tabs, &playerInventoryCategoriesListManager::selectInventoryCategory,
        std::string(category));
}

// The tabs on the inventory menu: the Categories button by the title, the row of tabs and the
// Combine switch over the slot grid, and the grid's place with the row open and closed.
void addItemTabs(SceneObject& player) {
    auto* inventory = player.getComponent<inventoryManager>();
    SceneObject* panel = inventory ? inventory->inventoryPanel.get() : nullptr;
    engine::ScrollRect* scroll = inventory ? inventory->inventoryListScrollRect.get() : nullptr;
    auto* list = scroll ? scroll->sceneObject().getComponent<engine::RectTransform>() : nullptr;
    // Leaves before anything is added if the menu has no panel or slot list. The shared parts then
    // stay empty and watch has nothing to follow.
    if (!panel || !list) return;

    auto& tabs = panel->addComponent<playerInventoryCategoriesListManager>();
    // Both colours must be set before the tabs are made, because addTab copies them into the
    // images.
    tabs.categorySelectedIconColor = Color(1, 0.8f, 0.25f, 1);
    tabs.categorUnSelectedIconColor = Color(0.35f, 0.38f, 0.42f, 1);
    tabs.mainInventoryManager = inventory;
    tabs.inventoryListPanel = list;
    tabs.inventorySlotsScrollbar = inventory->inventorySlotsScrollbar.get();
    // The grid's two places, kept on hidden rects as a designer keeps them.
    const auto layout = [&](const char* name, float down) -> engine::RectTransform& {
        SceneObject& o = SceneObject::create(name, &panel->transform());
        auto& rect = o.addComponent<engine::RectTransform>();
        // Moving down by half of what the height loses keeps the lower edge in place. A list 400
        // high at y 0 spans -200 to 200; with the row open it is 344 high at y -28 and spans -200
        // to 144.
        rect.anchoredPosition = list->anchoredPosition - Vector2(0, down / 2);
        rect.sizeDelta = list->sizeDelta - Vector2(0, down);
        o.setActive(false);
        return rect;
    };
    // With 0 this is a plain copy of the list's present place, taken before anything moves it, so
    // closing the row can restore it.
    tabs.inventoryListPanelScaleOnCategoryClosed = &layout("Slot List Closed Layout", 0);
    tabs.inventoryListPanelScaleOnCategoryOpened = &layout("Slot List Opened Layout", kTabRow);

    // The middle of the strip the grid gives up. In the example of a 400 high list this is 172, so
    // the row fills 144 to 200.
    const float top = list->anchoredPosition.y + list->sizeDelta.y / 2 - kTabRow / 2;
    SceneObject& row = SceneObject::create("Category Tabs", &panel->transform());
    anchoredRect(row, Vector2(0.5f, 0.5f), Vector2(list->anchoredPosition.x, top),
                 Vector2(list->sizeDelta.x, kTabRow));
    // Half a tab's width of 128 in from the left edge; steps of 132 then leave gaps of 4 between
    // tabs.
    float x = -list->sizeDelta.x / 2 + 64;
    for (const char* category : kTabs) {
        addTab(tabs, row, category, Vector2(x, 0));
        x += 132;
    }
    // After four tabs x is 592 from the left edge, so Combine is centred at 612. At 150 wide it
    // runs from 537 to 687, clear of the last tab, which ends at 524.
    engine::Button& combine = menuButton(row, "Combine Tabs Button", "Combine", Vector2(x + 20, 0));
    combine.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(150, 44);
    // The button's own image serves as the icon that shows whether Combine is on.
    tabs.combineCategoriesIcon = combine.sceneObject().getComponent<engine::Image>();
    combine.onClick.addPersistentListener(
        tabs, &playerInventoryCategoriesListManager::enableOrDisableSelectingMultipleCategories);
    tabs.categoryListPanel = &row;

    engine::Button& open =
        menuButton(*panel, "Categories Button", "Categories", Vector2(-440, 296));
    open.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(200, 44);
    open.onClick.addPersistentListener(
        tabs, &playerInventoryCategoriesListManager::enableOrDisableCategoryListPanel);

    // Filled last, once the tabs are complete; from here on the station can find the panel, the
    // inventory and the manager.
    tabsParts().tabs = &tabs;
    tabsParts().inventory = inventory;
    tabsParts().panel = panel;
}

}  // namespace

void buildItemTabsStation(std::vector<std::string>& journal) {
    tabsParts() = {};
    journal.push_back("proving: the inventory menu has category tabs");
}

void playItemTabsStation(LevelPlayer& player) {
    // The menu belongs to the player, so the tabs can only be added here, where he is known, and
    // they go on before the station that presses them.
    addItemTabs(player.object);
    player.object.addComponent<ItemTabsStation>().journal = &player.journal;
}

}  // namespace content
