#include "content/levels/course/demoTradePost.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/levels/usableObject.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/button.h"
#include "engine/ui/gridLayoutGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/bank/inventoryBankUISystem.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/craftingObjectButtonInfo.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/stations/craftingWorkbenchSystem.h"
#include "src/items/vendors/currencySystem.h"
#include "src/items/vendors/vendorCategorySlotPanelInfo.h"
#include "src/items/vendors/vendorObjectSlotPanelInfo.h"
#include "src/items/vendors/vendorSystem.h"
#include "src/items/vendors/vendorUISystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

const Vector3 kCounter(25, 0, -30), kCounterStand(25, 0, -28.6f);
const Vector3 kChest(29, 0, -30), kChestStand(29, 0, -28.6f);
const Vector3 kBench(33, 0, -30), kBenchStand(33, 0, -28.6f);
constexpr float kCraftSeconds = 3;

// Everything the area needs to reach while it plays, found or made on the player's first frame.
// The crafting panel's name, by which the player's menu hub knows it.
constexpr const char* kCraftingMenuName = "Crafting System Menu";

struct TradePost {
    std::vector<std::string>* journal = nullptr;
    engine::Ref<inventoryBankSystem> counter, chest;
    engine::Ref<craftingWorkbenchSystem> bench;
    engine::Ref<SceneObject> tradeCanvas;
};

// The bench's blueprints, kept by a component of the scene so that they live as long as it.
class TradePostBlueprints : public engine::Behaviour {
  public:
    craftingBlueprintInfoTemplate kit;
    craftingBlueprintInfoTemplate pistol;
    craftingBlueprintInfoTemplateData consumables;
    craftingBlueprintInfoTemplateData weapons;
};

TradePost& post() {
    static TradePost p;
    return p;
}

engine::RectTransform& rectOf(SceneObject& object, Vector2 size, Vector2 position) {
    auto* rt = object.getComponent<engine::RectTransform>();
    if (!rt) rt = &object.addComponent<engine::RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return *rt;
}

// A list of rows in `columns` columns.
SceneObject& column(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                    int columns = 1) {
    SceneObject& list = SceneObject::create(name, &parent.transform());
    rectOf(list, size, at);
    auto& layout = list.addComponent<engine::GridLayoutGroup>();
    layout.spacing = Vector2(6, 6);
    layout.cellSize = Vector2((size.x - 6 * static_cast<float>(columns - 1)) / columns, 40);
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = columns;
    return list;
}

// A row's margin left of its label, and the room at its right end for an amount.
constexpr float kRowMargin = 8, kAmountWidth = 40;

// A row template: a button with a plain label (the lists write the names), hidden; the lists
// copy it.
SceneObject& rowTemplate(SceneObject& list, const std::string& name, engine::Text*& label) {
    SceneObject& row = SceneObject::create(name, &list.transform());
    rectOf(row, Vector2(300, 40), Vector2(0, 0));
    auto& background = row.addComponent<engine::Image>();
    background.color = Color(0.16f, 0.2f, 0.28f, 1);
    auto& button = row.addComponent<engine::Button>();
    button.targetGraphic = &background;
    // The label spans the row (the list's cell) but for a margin, and the room on the right
    // that an amount takes; a long name is drawn smaller, on two lines if need be.
    SceneObject& text = SceneObject::create("Label", &row.transform());
    engine::RectTransform& textRect = rectOf(text, Vector2(-kRowMargin - kAmountWidth, -4),
                                             Vector2((kRowMargin - kAmountWidth) / 2, 0));
    textRect.anchorMin = Vector2(0, 0);
    textRect.anchorMax = Vector2(1, 1);
    label = &text.addComponent<engine::Text>();
    label->font = engine::TrueTypeFont::systemDefault();
    label->fontSize = 20;
    label->color = Color(1, 1, 1, 1);
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = 20;
    label->resizeTextMinSize = 10;
    label->raycastTarget = false;
    row.setActive(false);
    return row;
}

// The height of a menu's row of buttons, at the foot of its panel.
constexpr float kButtonRowY = -204;

// A button of that row, `width` wide so that it keeps clear of its neighbours.
engine::Button& footButton(SceneObject& panel, const char* name, const char* key, float x,
                           float width) {
    engine::Button& button = menuButton(panel, name, key, Vector2(x, kButtonRowY));
    button.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(width, 56);
    return button;
}

// A menu panel with its title, hidden until its menu opens. It fills the band between the
// survival bars (top left) and the hotbar with its selected slot's marker (bottom), so the HUD
// stays whole beside it.
SceneObject& tradePanel(SceneObject& parent, const std::string& name, const std::string& title) {
    SceneObject& panel =
        menuPanel(parent, name, Vector2(900, 488), Color(0.06f, 0.08f, 0.1f, 0.94f));
    panel.getComponent<engine::RectTransform>()->anchoredPosition = Vector2(0, -4);
    menuLabel(panel, title, Vector2(0, 214), 30);
    panel.setActive(false);
    return panel;
}

void buildVendorMenu(vendorUISystem& menu) {
    SceneObject& panel = tradePanel(*post().tradeCanvas, "Vendor Menu", "Quartermaster");
    menu.vendorMenu = &panel;
    SceneObject& categories =
        column(panel, "Vendor Categories", Vector2(300, 200), Vector2(-260, 80));
    engine::Text* label = nullptr;
    SceneObject& category = rowTemplate(categories, "Category Slot", label);
    auto& categoryInfo = category.addComponent<vendorCategorySlotPanelInfo>();
    categoryInfo.button = category.getComponent<engine::Button>();
    categoryInfo.categoryNameText = label;
    categoryInfo.button->onClick.addPersistentListener(
        menu, &vendorUISystem::getCategoryPressedButton, &category);
    menu.categorySlotsParent = &categories;
    menu.categorySlotPrefab = &category;

    SceneObject& objects = column(panel, "Vendor Objects", Vector2(300, 200), Vector2(80, 80));
    SceneObject& slot = rowTemplate(objects, "Object Slot", label);
    auto& slotInfo = slot.addComponent<vendorObjectSlotPanelInfo>();
    slotInfo.button = slot.getComponent<engine::Button>();
    slotInfo.objectNameText = label;
    slotInfo.button->onClick.addPersistentListener(menu, &vendorUISystem::getObjectPressedButton,
                                                   &slot);
    menu.objectSlotsParent = &objects;
    menu.objectSlotPrefab = &slot;

    menu.totalMoneyAmountAvailable = &menuLabel(panel, "", Vector2(0, -150), 22);
    menu.currentObjectNameText = &menuLabel(panel, "", Vector2(320, 100), 22);
    menu.totalPriceText = &menuLabel(panel, "", Vector2(320, 40), 22);
    footButton(panel, "Buy Button", "Buy", -220, 200)
        .onClick.addPersistentListener(menu, &vendorUISystem::confirmBuyObject);
    // Sell mode, used by the gunsmith on the strip (the same menu serves every counter).
    footButton(panel, "Sell Button", "Sell", 0, 200)
        .onClick.addPersistentListener(menu, &vendorUISystem::confirmSellObject);
    // The two modes, small, on either side of the money.
    engine::Button& buyMode =
        menuButton(panel, "Buy Mode Button", "Buy goods", Vector2(-330, -150));
    buyMode.onClick.addPersistentListener(menu, &vendorUISystem::setBuyMode);
    engine::Button& sellMode =
        menuButton(panel, "Sell Mode Button", "Sell goods", Vector2(330, -150));
    sellMode.onClick.addPersistentListener(menu, &vendorUISystem::setSellMode);
    for (engine::Button* mode : {&buyMode, &sellMode})
        if (auto* rect = mode->sceneObject().getComponent<engine::RectTransform>())
            rect->sizeDelta = Vector2(200, 48);
    footButton(panel, "Vendor Close Button", "Close", 220, 200)
        .onClick.addPersistentListener(menu, &vendorUISystem::openOrCloseVendorMenuByButton);
}

// A bank slot widget template bound to the bank menu's press.
SceneObject& bankSlot(SceneObject& list, inventoryBankUISystem& menu, const std::string& name) {
    engine::Text* label = nullptr;
    SceneObject& slot = rowTemplate(list, name, label);
    auto& widget = slot.addComponent<inventoryMenuIconElement>();
    widget.button = slot.getComponent<engine::Button>();
    widget.iconName = label;
    widget.button->onClick.addPersistentListener(menu, &inventoryBankUISystem::getPressedButton,
                                                 &slot);
    return slot;
}

void buildBankMenu(inventoryBankUISystem& menu) {
    SceneObject& panel = tradePanel(*post().tradeCanvas, "Bank Menu", "Bank Chest");
    menu.inventoryMenu = &panel;
    menu.dragAndDropIcons = false;
    menu.allowToDropPlayerInventoryIntoCustomInventoryBanks = true;
    SceneObject& mine = column(panel, "Player Slots", Vector2(460, 320), Vector2(-190, 20), 3);
    menu.playerInventorySlots = &mine;
    menu.playerInventorySlotsContent = &mine;
    menu.playerInventorySlot = &bankSlot(mine, menu, "Player Slot");
    SceneObject& theirs = column(panel, "Bank Slots", Vector2(300, 320), Vector2(260, 20));
    menu.bankInventorySlots = &theirs;
    menu.bankInventorySlotsContent = &theirs;
    menu.bankInventorySlot = &bankSlot(theirs, menu, "Bank Slot");
    menuButton(panel, "Store All Button", "Store all", Vector2(-300, kButtonRowY))
        .onClick.addPersistentListener(
            menu, &inventoryBankUISystem::confirmMoveFullPlayerInventoryToBankInventory);
    menuButton(panel, "Take All Button", "Take all", Vector2(0, kButtonRowY))
        .onClick.addPersistentListener(
            menu, &inventoryBankUISystem::confirmMoveFullInventoryBankToPlayerInventory);
    menuButton(panel, "Bank Close Button", "Close", Vector2(300, kButtonRowY))
        .onClick.addPersistentListener(
            menu, &inventoryBankUISystem::openOrCloseInventoryBankMenuByButton);
}

SceneObject& craftingRow(SceneObject& list, craftingUISystem& menu, const std::string& name,
                         bool withSlider) {
    engine::Text* label = nullptr;
    SceneObject& row = rowTemplate(list, name, label);
    auto& info = row.addComponent<craftingObjectButtonInfo>();
    info.buttonGameObject = &row;
    info.objectNameText = label;
    // The amount at the row's right end, whatever width the list gives the row.
    SceneObject& amount = SceneObject::create("Amount", &row.transform());
    engine::RectTransform& amountRect =
        rectOf(amount, Vector2(kAmountWidth - 4, 36), Vector2(-4, 0));
    amountRect.anchorMin = amountRect.anchorMax = amountRect.pivot = Vector2(1, 0.5f);
    info.amountAvailableText = &amount.addComponent<engine::Text>();
    info.amountAvailableText->font = engine::TrueTypeFont::systemDefault();
    info.amountAvailableText->fontSize = 18;
    info.amountAvailableText->color = Color(1, 0.9f, 0.6f, 1);
    info.amountAvailableText->alignment = engine::TextAnchor::MiddleRight;
    info.amountAvailableText->resizeTextForBestFit = true;
    info.amountAvailableText->resizeTextMaxSize = 18;
    info.amountAvailableText->resizeTextMinSize = 10;
    info.amountAvailableText->raycastTarget = false;
    if (withSlider) info.objectSlider = &row.addComponent<engine::Slider>();
    row.getComponent<engine::Button>()->onClick.addPersistentListener(
        menu, &craftingUISystem::checkButtonPressed, &row);
    return row;
}

void buildCraftingMenu(craftingUISystem& menu, TradePostBlueprints& p) {
    SceneObject& panel = tradePanel(menu.sceneObject(), "Crafting Menu", "Workbench");
    menu.menuPanelName = kCraftingMenuName;
    menu.menuPanelObject = &panel;
    SceneObject& rows = column(panel, "Blueprint Rows", Vector2(300, 160), Vector2(-260, 100));
    menu.craftingButtonInfoPrefab = &craftingRow(rows, menu, "Blueprint Row", false);
    menu.craftingButtonInfoPanelList = &rows;
    menu.amountOfObjectButtonsToSpawn = 4;
    SceneObject& carried =
        column(panel, "Inventory Rows", Vector2(300, 180), Vector2(-260, -60), 2);
    menu.inventoryPanelListElementPrefab = &craftingRow(carried, menu, "Inventory Row", false);
    menu.inventoryPanelList = &carried;
    menu.amountOfInventoryButtonsToSpawn = 8;
    SceneObject& needs = column(panel, "Ingredient Rows", Vector2(300, 100), Vector2(120, 100));
    menu.hoverBlueprintPanelListElementPrefab = &craftingRow(needs, menu, "Ingredient Row", false);
    menu.hoverBlueprintPanelList = &needs;
    menu.amountOfIngredientsButtonsToSpawn = 2;
    SceneObject& jobs = column(panel, "Job Rows", Vector2(300, 60), Vector2(120, -20));
    menu.craftObjectsInTimePanelListElementPrefab = &craftingRow(jobs, menu, "Job Row", true);
    menu.craftObjectsInTimePanelList = &jobs;
    menu.amountOfObjectToCraftInTimeButtonToSpawn = 1;
    menu.objectNameText = &menuLabel(panel, "", Vector2(300, 180), 24);
    // Within the panel's right edge.
    menu.objectNameText->sceneObject().getComponent<engine::RectTransform>()->sizeDelta =
        Vector2(280, 40);
    menu.messageOnObjectCreated = "-OBJECT- crafted-AMOUNT-";
    menu.messageOnObjectRepaired = "-OBJECT- repaired";
    menu.messageOnUnableToRepairObject = "Not enough materials to repair -OBJECT-";
    craftingUISystem::panelCategoryInfo group;
    craftingUISystem::panelInfo all;
    all.Name = "All";
    all.showAllCategories = true;
    all.panelButton = &SceneObject::create("All Button", &panel.transform());
    group.panelInfoList.push_back(all);
    menu.panelCategoryInfoList.push_back(group);
    footButton(panel, "Create Button", "Create", -300, 190)
        .onClick.addPersistentListener(menu, &craftingUISystem::confirmToCreate);
    footButton(panel, "Carried Button", "Carried", -100, 190)
        .onClick.addPersistentListener(menu, &craftingUISystem::showInventoryList);
    engine::Button& repair = footButton(panel, "Repair Button", "Repair", 100, 190);
    repair.onClick.addPersistentListener(menu, &craftingUISystem::repairObject);
    menu.repairObjectButton = &repair.sceneObject();
    footButton(panel, "Crafting Close Button", "Close", 300, 190)
        .onClick.addPersistentListener(menu, &craftingUISystem::openOrCloseMenuPanel, false);

    p.kit.Name = kHealthKit;
    p.kit.craftObjectInTime = true;
    p.kit.timeToCraftObject = kCraftSeconds;
    p.kit.craftingIngredientObjectInfoList = {{kBattery, 2}};
    p.consumables.Name = "Consumables";
    p.consumables.craftingBlueprintInfoTemplateList = {&p.kit};
    p.pistol.Name = kPistol;
    p.pistol.repairIngredientObjectInfoList = {{kBattery, 1}};
    p.weapons.Name = "Weapons";
    p.weapons.craftingBlueprintInfoTemplateList = {&p.pistol};
    menu.craftingBlueprintInfoTemplateDataList = {&p.consumables, &p.weapons};
}

// The bench as a device: the use key starts using it and opens the crafting menu; the menu's
// Close button leaves it.
class WorkbenchDevice : public engine::Behaviour {
  public:
    engine::Ref<SceneObject> user;
    void setCurrentUser(SceneObject* character) { user = character; }
    void activateDevice() {
        auto* registry = user ? user->getComponent<playerComponentsManager>() : nullptr;
        craftingSystem* facade = registry ? registry->getCraftingSystem() : nullptr;
        craftingUISystem* menu = facade ? facade->mainCraftingUISystem.get() : nullptr;
        if (!menu || !post().bench) return;
        post().bench->activateWorkbench(user.get());
        menu->openOrCloseMenuPanel(!menu->menuOpened);
        if (!menu->menuOpened) post().bench->deactivateWorkBench(user.get());
    }

  protected:
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("setCurrentUser", &WorkbenchDevice::setCurrentUser)
                .add("activateDevice", &WorkbenchDevice::activateDevice);
        return &table;
    }
};

SceneObject& device(const char* name, Vector3 at, const char* action) {
    SceneObject& o = usableObject(name, at + Vector3(0, 1, 0.6f), Vector3(2.2f, 2, 2.4f), action);
    box((std::string(name) + " Body").c_str(), at + Vector3(0, 0.5f, -0.6f),
        Vector3(1.6f, 1, 0.8f));
    return o;
}

// One scripted action of the pilot's hands: waits `after` seconds from the end of the action
// before it, then runs each frame until it reports done. The actions are timed from one another,
// not from the clock: the walk in from the strip takes as long as the player's starting point
// makes it, and each device is worked only once the player stands at it.
using Action = AreaDriver::Action;

// The walk back to the strip takes under 12 s from the bench: past this point on the clock the
// hands give up what they are doing and send the player back, so that the area ends on the strip.
constexpr float kLatestWalkBack = kTradeEnd - 12.0f;
const Vector3 kLaneSouth(20.8f, 0, -28.6f), kLaneNorth(20.8f, 0, -3);

// Plays the area with the keys and the mouse, and writes what happens into the journal.
class TradePostDriver : public AreaDriver {
  public:
    TradePostDriver() : AreaDriver("trade") {}

    void update() override {
        if (!letGoOfTaps()) return;
        reportMoney();
        const float now = levelTime();
        if (now < kTradeStart) return;
        if (!started) {
            started = true;
            startActions(kTradeStart);
        }
        // Walked back before the load: the slot has him where the walk took him.
        if (LevelClock::passedAtLoad(kLatestWalkBack)) walkingBack = true;
        // Out of time: whatever is left undone, the player walks back to the strip.
        if (!walkingBack && now >= kLatestWalkBack) {
            if (actionsLeft() > 0)
                note("out of time: " + std::to_string(actionsLeft()) + " actions left undone");
            dropActions();
            // A menu left open holds the player where he stands: it is closed first.
            for (const char* close :
                 {"Vendor Close Button", "Bank Close Button", "Crafting Close Button"})
                if (SceneObject* button = SceneObject::find(close);
                    button && button->activeInHierarchy())
                    click(button, "click Close");
            walkBack();
        }
        // One action per frame, a few frames apart, as a hand moves from one control to the
        // next.
        stepActions(now);
    }

    // The walk back to the open strip, once.
    bool walkBack() {
        if (walkingBack) return true;
        walkingBack = true;
        if (DemoPilot* pilot = sceneObject().getComponent<DemoPilot>()) {
            const float now = levelTime();
            pilot->addSteps({
                DemoPilot::walkToStep(now, "walk back to the lane", kLaneSouth, true),
                DemoPilot::walkToStep(now + 0.01f, "walk north up the lane", kLaneNorth, true),
                DemoPilot::walkToStep(now + 0.02f, "walk back onto the open strip",
                                      Vector3(15.5f, 0, -3), true),
            });
        }
        return true;
    }

    // The use key at a device once the device user has it selected.
    bool use(SceneObject& target, const std::string& what) {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        usingDevicesSystem* devices = registry ? registry->getUsingDevicesSystem() : nullptr;
        if (!devices || devices->getCurrentDeviceToUse() != &target) return false;
        return tap(engine::KeyCode::E, what);
    }

  private:
    bool started = false, walkingBack = false;
    int money = -1;

    void reportMoney() {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        currencySystem* wallet = registry ? registry->getCurrencySystem() : nullptr;
        if (!wallet || wallet->currentMoneyAmount == money) return;
        if (money >= 0 && levelTime() >= kTradeStart)
            note("money " + std::to_string(wallet->currentMoneyAmount));
        money = wallet->currentMoneyAmount;
    }
};

SceneObject* named(SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (engine::Transform* child : root->transform().children())
        if (SceneObject* found = named(&child->sceneObject(), name)) return found;
    return nullptr;
}

// The pistol has seen hard use by the time the player reaches the bench: its slot is at 0 of
// 100.
bool wearPistolOut(TradePostDriver& d, inventoryManager& inventory) {
    // A player who came without one is lent the quartermaster's.
    if (inventory.getInventoryObjectAmountByName(kPistol) < 1)
        inventory.tryToPickUpObjectByName(kPistol, 1);
    inventoryInfo* gun = inventory.getPlayerInventoryInfoByName(kPistol);
    if (!gun) return true;
    // The bench finds its blueprint by the slot's category.
    if (gun->categoryName.empty()) gun->categoryName = "Weapons";
    gun->useDurability = true;
    gun->maxDurabilityAmount = 100;
    gun->durabilityAmount = 0;
    gun->objectIsBroken = true;
    d.note("the pistol is worn out: durability 0 of 100");
    return true;
}

std::vector<Action> script(TradePostDriver& d, SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    inventoryManager* inventory = registry->getInventoryManager();
    vendorUISystem* vendor = registry->getVendorUISystem();
    craftingSystem* facade = registry->getCraftingSystem();
    craftingUISystem* crafting = facade->mainCraftingUISystem.get();
    SceneObject* canvas = post().tradeCanvas.get();
    auto held = [inventory](const char* name) {
        return std::max(0, inventory->getInventoryObjectAmountByName(name));
    };
    auto kitsBefore = std::make_shared<int>(0);
    auto firstShown = [](const auto& list) -> SceneObject* {
        for (const auto& entry : list)
            if (entry && entry->sceneObject().activeInHierarchy()) return &entry->sceneObject();
        return nullptr;
    };
    auto arrived = [&d](Vector3 spot, const char* where) {
        return [&d, spot, where] {
            if (!d.standsAt(spot, 0.5f)) return false;
            d.note(std::string("stands at the ") + where);
            return true;
        };
    };
    return {
        // A player who came without a pistol is lent the quartermaster's.
        {0.5f,
         [inventory] {
             if (inventory->getInventoryObjectAmountByName(kPistol) < 1)
                 inventory->tryToPickUpObjectByName(kPistol, 1);
             return true;
         }},
        {0.2f, arrived(kCounterStand, "counter")},
        // The inventory menu: examine the first item, then close the menu.
        {0.3f, [&d] { return d.tap(engine::KeyCode::I, "press the inventory key I"); }},
        {0.6f,
         [&d, inventory] {
             return d.click(named(inventory->inventoryPanel.get(), "Examine Button"),
                            "click Examine: " + inventory->getCurrentInventoryObjectInfo().Name);
         }},
        {0.4f,
         [&d, inventory] {
             d.note(std::string("the examine panel ") +
                    (inventory->playerIsExaminingInventoryObject() ? "shows " : "is closed, ") +
                    inventory->examineObjectName->text);
             return true;
         }},
        {1.0f,
         [&d, inventory] {
             return d.click(named(inventory->examineObjectPanel.get(), "Examine Close Button"),
                            "click Close on the examine panel");
         }},
        {0.4f, [&d] { return d.tap(engine::KeyCode::I, "press the inventory key I again"); }},
        // The counter: three batteries.
        {0.4f, [&d] { return d.use(post().counter->sceneObject(), "press E at the counter"); }},
        {0.5f,
         [&d, vendor, firstShown] {
             return d.click(firstShown(vendor->vendorCategorySlotPanelInfoList),
                            "click the category Parts");
         }},
        {0.4f,
         [&d, vendor, firstShown] {
             return d.click(firstShown(vendor->vendorObjectSlotPanelInfoList),
                            "click Battery in the stock");
         }},
        {0.4f, [&d, canvas] { return d.click(named(canvas, "Buy Button"), "click Buy"); }},
        {0.4f, [&d, canvas] { return d.click(named(canvas, "Buy Button"), "click Buy"); }},
        {0.4f, [&d, canvas] { return d.click(named(canvas, "Buy Button"), "click Buy"); }},
        {0.4f,
         [&d, held] {
             d.note("carries " + std::to_string(held(kBattery)) + " batteries");
             return true;
         }},
        {0.3f,
         [&d, canvas] { return d.click(named(canvas, "Vendor Close Button"), "click Close"); }},
        // The chest: store everything, then take it back.
        {0.4f, [&d] { return d.walkTo(kChestStand, "walk to the bank chest"); }},
        {0.2f, arrived(kChestStand, "bank chest")},
        {0.3f, [&d] { return d.use(post().chest->sceneObject(), "press E at the bank chest"); }},
        {0.6f,
         [&d, canvas] { return d.click(named(canvas, "Store All Button"), "click Store all"); }},
        {0.4f,
         [&d, held] {
             d.note("the chest holds " +
                    std::to_string(post().chest->getInventoryObjectAmountByName(kBattery)) +
                    " batteries, the player " + std::to_string(held(kBattery)));
             return true;
         }},
        {0.6f,
         [&d, canvas] { return d.click(named(canvas, "Take All Button"), "click Take all"); }},
        {0.4f,
         [&d, held] {
             d.note("took back: " + std::to_string(held(kBattery)) + " batteries");
             return true;
         }},
        {0.3f, [&d, canvas] { return d.click(named(canvas, "Bank Close Button"), "click Close"); }},
        // The bench: a timed health kit, then the pistol's repair.
        {0.4f, [&d] { return d.walkTo(kBenchStand, "walk to the workbench"); }},
        {0.2f, arrived(kBenchStand, "workbench")},
        {0.2f, [&d, inventory] { return wearPistolOut(d, *inventory); }},
        {0.3f, [&d] { return d.use(post().bench->sceneObject(), "press E at the workbench"); }},
        {0.6f,
         [&d, crafting, firstShown] {
             return d.click(firstShown(crafting->craftingObjectButtonInfoList),
                            "click the blueprint Health Kit");
         }},
        {0.4f,
         [&d, canvas, held, kitsBefore] {
             // Earlier areas may have left kits in the bag: the craft is counted from here.
             *kitsBefore = held(kHealthKit);
             return d.click(named(canvas, "Create Button"), "click Create");
         }},
        // The kit is counted once the bench's job has run its time.
        {kCraftSeconds - 0.5f,
         [&d, crafting, held, kitsBefore] {
             if (crafting->anyObjectToCraftInTimeActive()) return false;
             d.note("health kits crafted: " + std::to_string(held(kHealthKit) - *kitsBefore));
             return true;
         }},
        {0.4f, [&d, canvas] { return d.click(named(canvas, "Carried Button"), "click Carried"); }},
        {0.4f,
         [&d, crafting, inventory] {
             const int slot = inventory->getInventoryObjectIndexByName(kPistol);
             if (slot < 0 || slot >= static_cast<int>(crafting->currentInventoryInfoList.size()))
                 return true;
             return d.click(
                 &crafting->currentInventoryInfoList[static_cast<size_t>(slot)]->sceneObject(),
                 "click the Pistol among the carried objects");
         }},
        {0.4f, [&d, canvas] { return d.click(named(canvas, "Repair Button"), "click Repair"); }},
        {0.4f,
         [&d, inventory] {
             const inventoryInfo* gun = inventory->getPlayerInventoryInfoByName(kPistol);
             if (gun)
                 d.note("the pistol's durability is " +
                        std::to_string(static_cast<int>(gun->durabilityAmount)) +
                        (gun->objectIsBroken ? ", still broken" : ", repaired"));
             return true;
         }},
        {0.4f,
         [&d, canvas] { return d.click(named(canvas, "Crafting Close Button"), "click Close"); }},
        {0.4f, [&d] { return d.walkBack(); }},
    };
}

// Gives the player the area's menus on its first frame (the player is built after the areas)
// and wears the pistol out, so the bench has something to repair.
class TradePostSetup : public engine::Behaviour {
  public:
    void update() override {
        SceneObject* player = SceneObject::findWithTag("Player");
        if (!player) return;
        auto* registry = player->getComponent<playerComponentsManager>();
        inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr;
        if (!inventory) return;
        setEnabled(false);
        TradePost& p = post();

        // The menus reach the player's hub, which freezes the player and the camera while one
        // is open.
        menuPause* hub = registry->getPauseManager();
        auto& vendor = player->addComponent<vendorUISystem>();
        vendor.playerInventoryManager = inventory;
        vendor.pauseManager = hub;
        vendor.playerInput = registry->getPlayerInputManager();
        vendor.mainCurrencySystem = registry->getCurrencySystem();
        // The menus' Close buttons leave the counter and the chest through the device user.
        vendor.usingDevicesManager = registry->getUsingDevicesSystem();
        registry->mainVendorUISystem = &vendor;
        buildVendorMenu(vendor);
        auto& bank = player->addComponent<inventoryBankUISystem>();
        bank.playerInventoryManager = inventory;
        bank.pauseManager = hub;
        bank.playerInput = registry->getPlayerInputManager();
        bank.usingDevicesManager = registry->getUsingDevicesSystem();
        registry->mainInventoryBankUISystem = &bank;
        buildBankMenu(bank);
        // The player's crafting facade takes the post's crafting menu, and hands it what it
        // brought: the blueprints learnt and the crafts still running at a save or a door.
        craftingSystem* facade = registry->getCraftingSystem();
        if (!facade) return;
        facade->assignCraftingMenu(
            craftingMenu(hub, *facade, sceneObject().addComponent<TradePostBlueprints>()));

        auto& driver = player->addComponent<TradePostDriver>();
        driver.journal = p.journal;
        driver.actions = script(driver, *player);
    }

  private:
    // The crafting panel, made by the player's hub from its template as the hub makes every
    // in-game panel it lists: the hub hands itself to the panel. Without a hub the panel is made
    // on the area's canvas.
    static craftingUISystem& craftingMenu(menuPause* hub, craftingSystem& facade,
                                          TradePostBlueprints& blueprints) {
        SceneObject& canvas = *post().tradeCanvas;
        if (hub) {
            SceneObject& holder = SceneObject::createTemplate("Crafting Menu Holder");
            auto& rect = holder.addComponent<engine::RectTransform>();
            rect.anchorMin = Vector2(0, 0);
            rect.anchorMax = Vector2(1, 1);
            rect.sizeDelta = Vector2(0, 0);
            auto& menu = holder.addComponent<craftingUISystem>();
            menu.mainCraftingSystem = &facade;
            menu.componentsAssigned = true;
            buildCraftingMenu(menu, blueprints);
            menuPause::ingameMenuInfo entry;
            entry.Name = kCraftingMenuName;
            entry.menuPanelPrefab = &holder;
            entry.parentForMenuPanelInstantiated = &canvas.transform();
            hub->ingameMenuInfoList.push_back(entry);
            hub->checkcreateIngameMenuPanel(kCraftingMenuName);
            if (auto* made = dynamic_cast<craftingUISystem*>(
                    hub->getIngameMenuPanelByName(kCraftingMenuName)))
                return *made;
        }
        auto& menu = canvas.addComponent<craftingUISystem>();
        menu.mainCraftingSystem = &facade;
        menu.componentsAssigned = true;
        buildCraftingMenu(menu, blueprints);
        return menu;
    }
};

}  // namespace

void buildTradePostArea(std::vector<std::string>& journal) {
    TradePost& p = post();
    p.journal = &journal;
    p.tradeCanvas = &menuCanvas("Trade Post Menus", 40);

    SceneObject& counterDevice = device("Quartermaster Counter", kCounter, "Trade");
    auto& shop = counterDevice.addComponent<vendorSystem>();
    inventoryListElement batteries;
    batteries.categoryIndex = 4;  // parts
    batteries.elementIndex = 0;   // the battery
    batteries.amount = 6;
    batteries.vendorPrice = kBatteryPrice;
    batteries.sellPrice = 2;
    shop.inventoryListManagerList = {batteries};
    shop.mainInventoryManager = inventoryListManager::Instance();
    auto& counter = counterDevice.addComponent<inventoryBankSystem>();
    counter.useAsVendorSystem = true;
    p.counter = &counter;

    SceneObject& chestDevice = device("Bank Chest", kChest, "Open");
    auto& chest = chestDevice.addComponent<inventoryBankSystem>();
    chest.useInventoryFromThisBank = true;
    p.chest = &chest;

    SceneObject& benchDevice = device("Workbench", kBench, "Craft");
    auto& bench = benchDevice.addComponent<craftingWorkbenchSystem>();
    benchDevice.addComponent<WorkbenchDevice>();
    p.bench = &bench;

    SceneObject::create("Trade Post Setup").addComponent<TradePostSetup>();
    journal.push_back("Trade post built: a quartermaster's counter, a bank chest, a workbench");
}

std::vector<DemoPilot::Step> tradePostAreaSteps() {
    using S = DemoPilot;
    const float t = kTradeStart;
    // The walk in; the hands send the player on from stand to stand, and back to the strip.
    return {
        S::walkToStep(t, "walk east along the strip", kLaneNorth, true),
        S::walkToStep(t + 0.1f, "walk south down the lane", kLaneSouth, true),
        S::walkToStep(t + 0.2f, "walk up to the counter", kCounterStand, true),
        DemoPilot::Step{kTradeEnd - 0.5f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
