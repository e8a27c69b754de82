// The crafting menu's inventory list: repairing a broken object costs its repair materials and
// refills it through the inventory, taking an object apart gives back its intact or broken
// list, and the panel's buttons follow the object and the workbench rules.
#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/items/craftingBlueprintInfoTemplate.h"
#include "src/items/craftingBlueprintInfoTemplateData.h"
#include "src/items/craftingObjectButtonInfo.h"
#include "src/items/craftingSystem.h"
#include "src/items/craftingUISystem.h"
#include "src/items/craftingWorkbenchSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Sets up a crafting menu by hand around one character whose first inventory slot holds two broken
// swords, with one blueprint that lists the repair and take-apart materials. The tests drive the
// menu through its own calls and judge the result by the messages its events send, the amounts
// left in the inventory and which buttons are active. Selecting an object comes before reading the
// buttons, because the selection decides them.
class RepairPanel : public ItemsScene {
  protected:
    itemsCharacter hero;
    craftingSystem* facade = nullptr;
    craftingUISystem* menu = nullptr;
    // The menu's lists keep pointers to the blueprint and its group, so both are fixture members
    // that live as long as the test.
    craftingBlueprintInfoTemplate sword;
    craftingBlueprintInfoTemplateData weapons;
    // The repaired list collects refusals as well as successes, since both messages arrive through
    // eventOnObjectRepaired.
    std::vector<std::string> repaired, disassembled;
    int unableEvents = 0;

    void SetUp() override {
        buildCatalog();
        hero = character(4, 10);
        auto& registry = *hero.object->getComponent<playerComponentsManager>();
        facade = &hero.object->addComponent<craftingSystem>();
        facade->craftingSystemEnabled = true;
        facade->mainInventorymanager = hero.inventory;
        facade->playerGameObject = hero.object;
        facade->positionToSpawnObjectsIfNotSpaceOnInventory = &hero.object->transform();
        registry.mainCraftingSystem = facade;
        menu = &object("Crafting Menu").addComponent<craftingUISystem>();
        menu->mainCraftingSystem = facade;
        menu->componentsAssigned = true;
        menu->inventoryPanelListElementPrefab = &rowTemplate("Inventory Row");
        menu->inventoryPanelList = &object("Inventory Rows");
        menu->repairPanelListElementPrefab = &rowTemplate("Repair Row");
        menu->repairPanelList = &object("Repair Rows");
        menu->amountOfInventoryButtonsToSpawn = 4;
        menu->amountOnRepareIngredientsButtonsToSpawn = 1;
        menu->repairObjectButton = &object("Repair Button");
        menu->repairIngredientsPanel = &object("Repair Panel");
        menu->disassembleObjectButton = &object("Disassemble Button");
        // The -OBJECT- mark is replaced by the object's name, so this text arrives as "Sword
        // repaired".
        menu->messageOnObjectRepaired = "-OBJECT- repaired";
        menu->messageOnUnableToRepairObject = "Not enough materials to repair -OBJECT-";
        menu->messageOnObjectDisassembled = "-OBJECT- taken apart";
        menu->eventOnObjectRepaired.addListener(
            [this](const std::string& m) { repaired.push_back(m); });
        menu->eventOnObjectDisassembled.addListener(
            [this](const std::string& m) { disassembled.push_back(m); });
        craftingUISystem::panelCategoryInfo group;
        craftingUISystem::panelInfo all;
        all.Name = "All";
        all.showAllCategories = true;
        all.panelButton = &object("All Button");
        // push_back stores a copy, so the panel and then the group have to be complete before they
        // are added.
        group.panelInfoList.push_back(all);
        menu->panelCategoryInfoList.push_back(group);
        facade->mainCraftingUISystem = menu;
        facade->mainCraftingUISystemAssigned = true;
        hero.inventory->eventOnUnableToRepairCurrentObject.addListener([this] { ++unableEvents; });

        sword.Name = "Sword";
        // The intact and broken lists use different materials, so the amounts held afterwards show
        // which list was paid out: two fuel cans for an intact sword, one battery for a broken
        // one.
        sword.repairIngredientObjectInfoList = {{content::kBattery, 1}};
        sword.disassembleIngredientObjectInfoList = {{content::kFuelCan, 2}};
        sword.brokenIngredientObjectInfoList = {{content::kBattery, 1}};
        weapons.Name = "Weapons";
        weapons.craftingBlueprintInfoTemplateList = {&sword};
        menu->craftingBlueprintInfoTemplateDataList = {&weapons};
        step(1);
        // Two units in one slot, so the sword can be taken apart twice. The category matches the
        // name of the blueprint group.
        inventoryInfo blade = item("Sword", 2);
        blade.categoryName = "Weapons";
        blade.useDurability = true;
        blade.durabilityAmount = 0;
        blade.maxDurabilityAmount = 100;
        blade.objectIsBroken = true;
        // The slot receives a copy, so later changes have to go through blade(), which returns the
        // live entry.
        hero.inventory->inventoryList[0] = blade;
    }
    // Makes a row whose button is the row object itself, with separate text components for the
    // name and the amount.
    engine::SceneObject& rowTemplate(const std::string& name) {
        auto& row = engine::SceneObject::createTemplate(name);
        auto& info = row.addComponent<craftingObjectButtonInfo>();
        info.buttonGameObject = &row;
        info.objectNameText = &row.addComponent<engine::Text>();
        info.amountAvailableText = &row.addComponent<engine::Text>();
        return row;
    }
    inventoryInfo& blade() { return hero.inventory->inventoryList[0]; }
    // Gives -1, not 0, when the inventory holds none of the object; the expectations below rely on
    // that.
    int held(const std::string& name) {
        return hero.inventory->getInventoryObjectAmountByName(name);
    }
    bool shown(engine::SceneObject* o) { return o->activeSelf(); }
    // Shows the inventory list (which shows both buttons) and presses the sword's row.
    void selectSword() {
        // The list is shown anew before the press because that shows both buttons again; a button
        // hidden afterwards was therefore hidden by this selection and not by an earlier one.
        menu->showInventoryList();
        menu->checkButtonPressed(menu->currentInventoryInfoList[0]->buttonGameObject.get());
    }
};

TEST_F(RepairPanel, aRepairCostsItsMaterialsRefillsTheObjectAndIsRefusedWithoutThem) {
    hero.inventory->setObjectsAsBrokenOnEmptyDurability = true;
    // No battery is held yet, so the repair is refused: the sword stays broken and the inventory
    // raises its own event once.
    menu->repairObjectExternallyByIndex(0);
    EXPECT_EQ(repaired, (std::vector<std::string>{"Not enough materials to repair Sword"}));
    EXPECT_TRUE(blade().objectIsBroken);
    EXPECT_EQ(unableEvents, 1);

    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    menu->repairObjectExternallyByIndex(0);
    EXPECT_EQ(repaired.back(), "Sword repaired");
    // The one battery was spent, and -1 means none is left.
    EXPECT_EQ(held(content::kBattery), -1);
    EXPECT_FLOAT_EQ(blade().durabilityAmount, 100);
    EXPECT_FALSE(blade().objectIsBroken);

    // An object that is not broken is not repaired, and nothing is sent.
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    menu->repairObjectExternallyByIndex(0);
    // Index 7 is a place where the test put nothing. The message count stays at 2, one refusal and
    // one repair, and the new battery is not spent.
    menu->repairObjectExternallyByIndex(7);
    EXPECT_EQ(repaired.size(), 2u);
    EXPECT_EQ(held(content::kBattery), 1);
}

TEST_F(RepairPanel, takingApartRemovesOneUnitAndGivesTheIntactOrBrokenList) {
    // The amounts are running totals over both cases: the intact sword gives two fuel cans and no
    // battery, then the broken one adds a battery while the cans stay at 2.
    struct Case {
        bool broken;
        int fuelCans, batteries;
    } cases[] = {{false, 2, -1}, {true, 2, 1}};
    for (const Case& c : cases) {
        // The selection is set by hand instead of pressing a row. The name is set before asking
        // whether the object can be taken apart, since that question takes no argument and
        // concerns the current selection.
        menu->showingInventoryList = true;
        menu->currentObjectSelectedIndex = 0;
        menu->updateObjectSelectedName("Weapons", "Sword");
        menu->currentObjectCanbeDisassembled = menu->canCurrentObjectBeDisassembled();
        // This flag on the menu picks the list, not the state of the stored sword: the stack is
        // still marked broken from the setup, yet the first case pays out the intact list.
        menu->currentObjectIsBroken = c.broken;
        menu->disassembleObject();
        EXPECT_EQ(held(content::kFuelCan), c.fuelCans) << c.broken;
        EXPECT_EQ(held(content::kBattery), c.batteries) << c.broken;
    }
    EXPECT_EQ(held("Sword"), -1) << "each take-apart removed one unit";
    EXPECT_EQ(disassembled, (std::vector<std::string>{"Sword taken apart", "Sword taken apart"}));
}

TEST_F(RepairPanel, theButtonsFollowTheObjectAndTheWorkbenchRules) {
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 3);
    menu->openOrCloseMenuPanel(true);
    selectSword();
    EXPECT_TRUE(shown(menu->repairObjectButton.get()));
    EXPECT_TRUE(shown(menu->disassembleObjectButton.get()));
    craftingObjectButtonInfo& row = *menu->currentRepairIngredientsInfoList[0];
    EXPECT_TRUE(row.shown());
    // The text reads needed/held: one battery for the repair, three in the inventory.
    EXPECT_EQ(row.amountAvailableText->text, "1/3");

    // Worn but not broken: only an object that is not full counts when the menu allows it.
    blade().objectIsBroken = false;
    // At 60 of 100 the sword is worn but whole, so the button stays hidden until
    // repairObjectsOnlyIfFullyBroken is switched off.
    blade().durabilityAmount = 60;
    selectSword();
    EXPECT_FALSE(shown(menu->repairObjectButton.get()));
    menu->repairObjectsOnlyIfFullyBroken = false;
    selectSword();
    EXPECT_TRUE(shown(menu->repairObjectButton.get()));

    // Reserved for benches: offered only at a bench whose own switch allows it.
    menu->repairObjectsOnlyOnWorkbenchEnabled = true;
    menu->disassembleObjectsOnlyOnWorkbenchEnabled = true;
    // No bench is active yet, so both reserved actions are hidden, although the object and the
    // materials would allow them.
    selectSword();
    EXPECT_FALSE(shown(menu->repairObjectButton.get()));
    EXPECT_FALSE(shown(menu->disassembleObjectButton.get()));
    auto& bench = objectWith<craftingWorkbenchSystem>("Bench");
    // The menu's rule and the bench's switch are separate fields with the same name. With the
    // bench's switch off, taking apart stays hidden there while repair, left at its default, comes
    // back.
    bench.disassembleObjectsOnlyOnWorkbenchEnabled = false;
    bench.activateWorkbench(hero.object);
    selectSword();
    EXPECT_TRUE(shown(menu->repairObjectButton.get()));
    EXPECT_FALSE(shown(menu->disassembleObjectButton.get()));
}

}  // namespace
