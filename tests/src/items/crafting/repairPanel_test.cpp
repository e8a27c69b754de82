// The crafting menu's inventory list: repairing a broken object costs its repair materials and
// refills it through the inventory, taking an object apart gives back its intact or broken
// list, the panel's buttons follow the object and the workbench rules, and an object registered
// with the character's object stats shows its stats on the upgrade panel.
#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/craftingObjectButtonInfo.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/stations/craftingWorkbenchSystem.h"
#include "src/items/stats/objectStatButtonInfo.h"
#include "src/items/stats/objectStatsInfoTemplate.h"
#include "src/items/stats/objectStatsSystem.h"
#include "src/items/stats/objectStatsSystemOnMeleeWeapons.h"
#include "src/items/stats/objectsStatsSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Drives the crafting menu over a small hand-built scene: one character whose crafting facade,
// inventory and menu point at each other, one blueprint, and two broken swords in slot 0. The
// tests change the sword, the menu's switches or a bench, act through the menu or the facade, then
// read the result from the inventory counts, the buttons and the messages collected from events.
// Button state is read after a row press, so a changed setting is followed by a new selection
// before it is checked.
class RepairPanel : public ItemsScene {
  protected:
    itemsCharacter hero;
    craftingSystem* facade = nullptr;
    craftingUISystem* menu = nullptr;
    craftingBlueprintInfoTemplate sword;
    craftingBlueprintInfoTemplateData weapons;
    // The repair event carries refusals as well as successes, so a refused repair adds a message
    // to `repaired` too. `unableEvents` counts the inventory's own event for the refusal.
    std::vector<std::string> repaired, disassembled;
    int unableEvents = 0;

    // Wires the menu, its row templates and the blueprint first, takes one step, and only then
    // writes the sword into slot 0, replacing whatever that slot held.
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
        // One row is enough: the sword's repair list has a single ingredient, and the button test
        // reads only row 0.
        menu->amountOnRepareIngredientsButtonsToSpawn = 1;
        menu->repairObjectButton = &object("Repair Button");
        menu->repairIngredientsPanel = &object("Repair Panel");
        menu->disassembleObjectButton = &object("Disassemble Button");
        // The menu puts the object's name in place of -OBJECT-, so this text arrives in the
        // listener as "Sword repaired".
        menu->messageOnObjectRepaired = "-OBJECT- repaired";
        menu->messageOnUnableToRepairObject = "Not enough materials to repair -OBJECT-";
        menu->messageOnObjectDisassembled = "-OBJECT- taken apart";
        menu->eventOnObjectRepaired.addListener(
            [this](const std::string& m) { repaired.push_back(m); });
        menu->eventOnObjectDisassembled.addListener(
            [this](const std::string& m) { disassembled.push_back(m); });
        craftingUISystem::panelCategoryInfo group;
        // A single panel that shows every category, so the sword's "Weapons" category needs no
        // panel of its own.
        craftingUISystem::panelInfo all;
        all.Name = "All";
        all.showAllCategories = true;
        all.panelButton = &object("All Button");
        group.panelInfoList.push_back(all);
        menu->panelCategoryInfoList.push_back(group);
        facade->mainCraftingUISystem = menu;
        facade->mainCraftingUISystemAssigned = true;
        hero.inventory->eventOnUnableToRepairCurrentObject.addListener([this] { ++unableEvents; });

        sword.Name = "Sword";
        // The intact and broken lists name different materials, so the counts tell which one was
        // given: fuel cans come only from taking apart an intact sword, batteries only from a
        // broken one. A repair spends a battery as well.
        sword.repairIngredientObjectInfoList = {{content::kBattery, 1}};
        sword.disassembleIngredientObjectInfoList = {{content::kFuelCan, 2}};
        sword.brokenIngredientObjectInfoList = {{content::kBattery, 1}};
        weapons.Name = "Weapons";
        // The lists hold addresses, which is why both templates are members of the fixture and not
        // locals of SetUp.
        weapons.craftingBlueprintInfoTemplateList = {&sword};
        menu->craftingBlueprintInfoTemplateDataList = {&weapons};
        step(1);
        // Two units in one slot, so that the take-apart test can run twice on the same slot.
        // Durability 0 of 100 together with the broken flag makes the sword repairable under the
        // menu's default rule.
        inventoryInfo blade = item("Sword", 2);
        blade.categoryName = "Weapons";
        blade.useDurability = true;
        blade.durabilityAmount = 0;
        blade.maxDurabilityAmount = 100;
        blade.objectIsBroken = true;
        hero.inventory->inventoryList[0] = blade;
    }
    // Serves both the inventory rows and the repair rows. The row object is its own button, so
    // hiding the button hides the whole row.
    engine::SceneObject& rowTemplate(const std::string& name) {
        auto& row = engine::SceneObject::createTemplate(name);
        auto& info = row.addComponent<craftingObjectButtonInfo>();
        info.buttonGameObject = &row;
        info.objectNameText = &row.addComponent<engine::Text>();
        info.amountAvailableText = &row.addComponent<engine::Text>();
        return row;
    }
    // Looks the slot up afresh at each call, so a check after a repair reads what the slot holds
    // now and not an earlier copy.
    inventoryInfo& blade() { return hero.inventory->inventoryList[0]; }
    // The inventory answers -1, not 0, when none of the object is carried. The expectations below
    // therefore use -1 for "all gone".
    int held(const std::string& name) {
        return hero.inventory->getInventoryObjectAmountByName(name);
    }
    bool shown(engine::SceneObject* o) { return o->activeSelf(); }
    // Shows the inventory list (which shows both buttons) and presses the sword's row.
    void selectSword() {
        menu->showInventoryList();
        // Row 0 is the sword's because the sword is in slot 0. Since showing the list turns both
        // buttons on, a button found hidden afterwards was hidden by this press.
        menu->checkButtonPressed(menu->currentInventoryInfoList[0]->buttonGameObject.get());
    }
};

TEST_F(RepairPanel, aRepairCostsItsMaterialsRefillsTheObjectAndIsRefusedWithoutThem) {
    hero.inventory->setObjectsAsBrokenOnEmptyDurability = true;
    menu->repairObjectExternallyByIndex(0);
    // The refusal comes through the same event as a success, while the inventory's own event is
    // counted separately.
    EXPECT_EQ(repaired, (std::vector<std::string>{"Not enough materials to repair Sword"}));
    EXPECT_TRUE(blade().objectIsBroken);
    EXPECT_EQ(unableEvents, 1);

    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    menu->repairObjectExternallyByIndex(0);
    EXPECT_EQ(repaired.back(), "Sword repaired");
    // One battery picked up and one spent leaves none, which reads as -1.
    EXPECT_EQ(held(content::kBattery), -1);
    EXPECT_FLOAT_EQ(blade().durabilityAmount, 100);
    EXPECT_FALSE(blade().objectIsBroken);

    // An object that is not broken is not repaired, and nothing is sent.
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    menu->repairObjectExternallyByIndex(0);
    // Index 7 is not the sword's slot and must be ignored just as quietly. The message count stays
    // at two: one refusal and one repair.
    menu->repairObjectExternallyByIndex(7);
    EXPECT_EQ(repaired.size(), 2u);
    EXPECT_EQ(held(content::kBattery), 1);
}

TEST_F(RepairPanel, takingApartRemovesOneUnitAndGivesTheIntactOrBrokenList) {
    // The cases run in order on the same inventory, so the expected counts are running totals. The
    // intact sword gives 2 fuel cans and no battery (-1); the broken one then adds 1 battery and
    // leaves the fuel cans at 2. Swapping the rows would break the numbers.
    struct Case {
        bool broken;
        int fuelCans, batteries;
    } cases[] = {{false, 2, -1}, {true, 2, 1}};
    for (const Case& c : cases) {
        menu->showingInventoryList = true;
        menu->currentObjectSelectedIndex = 0;
        // The selection is made by hand instead of by pressing the row. The name has to be set
        // before the next line, which asks about the currently selected object.
        menu->updateObjectSelectedName("Weapons", "Sword");
        menu->currentObjectCanbeDisassembled = menu->canCurrentObjectBeDisassembled();
        // The slot's own sword stays marked broken from SetUp, so in the first case only this menu
        // flag says intact. The list given back follows the flag, not the slot.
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
    // The amount needed comes before the amount carried: 1 battery needed, 3 picked up.
    EXPECT_EQ(row.amountAvailableText->text, "1/3");

    // Worn but not broken: only an object that is not full counts when the menu allows it.
    blade().objectIsBroken = false;
    // 60 of 100 is worn but not broken. The button stays hidden until the fully-broken rule, on by
    // default, is switched off below.
    blade().durabilityAmount = 60;
    selectSword();
    EXPECT_FALSE(shown(menu->repairObjectButton.get()));
    menu->repairObjectsOnlyIfFullyBroken = false;
    selectSword();
    EXPECT_TRUE(shown(menu->repairObjectButton.get()));

    // Reserved for benches: offered only at a bench whose own switch allows it.
    menu->repairObjectsOnlyOnWorkbenchEnabled = true;
    menu->disassembleObjectsOnlyOnWorkbenchEnabled = true;
    selectSword();
    EXPECT_FALSE(shown(menu->repairObjectButton.get()));
    EXPECT_FALSE(shown(menu->disassembleObjectButton.get()));
    auto& bench = objectWith<craftingWorkbenchSystem>("Bench");
    // The same name has another sense on each side: on the menu it reserves taking apart for
    // benches, on the bench it says whether this bench offers it. The bench's repair switch keeps
    // its default, so only the repair button comes back.
    bench.disassembleObjectsOnlyOnWorkbenchEnabled = false;
    bench.activateWorkbench(hero.object);
    selectSword();
    EXPECT_TRUE(shown(menu->repairObjectButton.get()));
    EXPECT_FALSE(shown(menu->disassembleObjectButton.get()));
}

// The sword registers its stats with the character's registry: the upgrade button is offered,
// and the open upgrade panel shows an amount stat on its value and slider and an on/off stat on
// its toggle; the rows left over stay hidden.
TEST_F(RepairPanel, aRegisteredObjectOffersAnUpgradeAndShowsItsStats) {
    auto& stats = hero.object->addComponent<objectsStatsSystem>();
    hero.object->getComponent<playerComponentsManager>()->mainObjectsStatsSystem = &stats;
    objectStatsInfoTemplate swordStats;
    // Each entry gives the name, whether the stat is an amount, a pointer left null here, the
    // current value, the maximum and the on/off state. Damage thus reads 12.5 of 40, and Poisoned
    // uses only its last field.
    swordStats.objectStatInfoList = {{"Damage", true, nullptr, 12.5f, 40, false},
                                     {"Poisoned", false, nullptr, 0, 0, true}};
    auto& own = objectWith<objectStatsSystem>("Sword Stats");
    // The stats sit on a separate scene object, so this name is what ties them to the inventory's
    // sword; it has to equal the item's name exactly.
    own.objectName = "Sword";
    own.mainObjectStatsInfoTemplate = &swordStats;
    menu->upgradeObjectButton = &object("Upgrade Button");
    menu->upgradePanel = &object("Upgrade Panel");
    auto& statRow = engine::SceneObject::createTemplate("Stat Row");
    auto& info = statRow.addComponent<objectStatButtonInfo>();
    info.buttonGameObject = &statRow;
    // Each part is a child object of its own, so the slider or the toggle can be hidden while the
    // rest of the row stays visible.
    info.statNameText = &object("Name", &statRow.transform()).addComponent<engine::Text>();
    info.statValueText = &object("Value", &statRow.transform()).addComponent<engine::Text>();
    info.statSlider = &object("Slider", &statRow.transform()).addComponent<engine::Slider>();
    info.statToggle = &object("Toggle", &statRow.transform()).addComponent<engine::Toggle>();
    menu->objectStatPanelListElementPrefab = &statRow;
    menu->objectStatsPanelList = &object("Stat Rows");
    // Three rows for two stats, so that one is left over. The template, the list and this amount
    // are set before the menu opens because the rows exist once it has opened.
    menu->amountOfObjectStatsButtonToSpawn = 3;
    menu->openOrCloseMenuPanel(true);
    ASSERT_EQ(menu->objectStatButtonInfoList.size(), 3u);

    // Not registered yet: no upgrade.
    selectSword();
    EXPECT_FALSE(shown(menu->upgradeObjectButton.get()));
    // The object is told its owner before it registers; without an owner the registration goes
    // nowhere.
    own.setMainCharacterGameObject(hero.object);
    own.addObjectStatsToMainManager();
    // Registering a second time must not add a second entry, hence the size of 1 below.
    own.addObjectStatsToMainManager();
    EXPECT_EQ(stats.objectStatsSystemList.size(), 1u);
    selectSword();
    EXPECT_TRUE(shown(menu->upgradeObjectButton.get()));

    menu->showUpgradePanel();
    // The sword is pressed again with the panel now open, and the rows are read only after that
    // press.
    selectSword();
    // A reference to the menu's own list, so the checks after the registry is switched off see the
    // rows as they are then.
    const auto& rows = menu->objectStatButtonInfoList;
    EXPECT_TRUE(rows[0]->objectAssigned);
    EXPECT_EQ(rows[0]->statNameText->text, "Damage");
    EXPECT_EQ(rows[0]->statValueText->text, "12.5");
    EXPECT_FLOAT_EQ(rows[0]->statSlider->maxValue(), 40);
    EXPECT_FLOAT_EQ(rows[0]->statSlider->value(), 12.5f);
    EXPECT_FALSE(rows[0]->statToggle->sceneObject().activeSelf());
    EXPECT_EQ(rows[1]->statNameText->text, "Poisoned");
    EXPECT_TRUE(rows[1]->statToggle->isOn());
    EXPECT_FALSE(rows[1]->statSlider->sceneObject().activeSelf());
    EXPECT_FALSE(rows[2]->objectAssigned);
    EXPECT_FALSE(rows[2]->buttonGameObject->activeSelf());

    // Switched off, the registry answers nothing and the rows are emptied.
    stats.setObjectsStatsSystemEnabledState(false);
    selectSword();
    EXPECT_FALSE(shown(menu->upgradeObjectButton.get()));
    EXPECT_FALSE(rows[0]->objectAssigned);
    // Nothing took the sword out of the list: being switched off is enough for the lookup to
    // answer null.
    EXPECT_EQ(stats.getStatsFromObjectByName("Sword"), nullptr);
}

// The registry: the first registered object of a name answers; nothing registers while it is
// off; an object without an owner registers nowhere.
TEST_F(RepairPanel, theObjectStatsRegistryKeepsEachObjectOnceAndAnswersWithTheFirstOfAName) {
    auto& stats = hero.object->addComponent<objectsStatsSystem>();
    hero.object->getComponent<playerComponentsManager>()->mainObjectsStatsSystem = &stats;
    // Both templates will stand under the name "Axe", and their differing stat names show which of
    // them answered.
    objectStatsInfoTemplate first, second;
    first.objectStatInfoList = {{"Damage", true, nullptr, 1, 10, false}};
    second.objectStatInfoList = {{"Speed", true, nullptr, 2, 10, false}};
    auto& a = objectWith<objectStatsSystem>("A");
    auto& b = objectWith<objectStatsSystem>("B");
    auto& lost = objectWith<objectStatsSystem>("Lost");
    for (auto [o, t] : {std::pair{&a, &first}, std::pair{&b, &second}, std::pair{&lost, &first}}) {
        o->objectName = "Axe";
        o->mainObjectStatsInfoTemplate = t;
    }
    // `a` gets its owner while the registry is off, so the switch alone accounts for the list
    // staying empty.
    stats.setObjectsStatsSystemEnabledState(false);
    a.setMainCharacterGameObject(hero.object);
    a.addObjectStatsToMainManager();
    EXPECT_TRUE(stats.objectStatsSystemList.empty());
    stats.setObjectsStatsSystemEnabledState(true);
    a.addObjectStatsToMainManager();
    b.setMainCharacterGameObject(hero.object);
    b.addObjectStatsToMainManager();
    lost.addObjectStatsToMainManager();
    EXPECT_FALSE(lost.characterLocated);
    // A melee weapon's stats find their owner in the character holding the weapon.
    auto& mace = objectWith<objectStatsSystemOnMeleeWeapons>("Mace");
    mace.objectName = "Mace";
    mace.mainObjectStatsInfoTemplate = &first;
    // The mace is never given an owner directly. It has to find one through this component on its
    // own object, so the first attempt, made before a player is set, fails and the second
    // succeeds.
    auto& held = mace.sceneObject().addComponent<grabPhysicalObjectSystem>();
    mace.addObjectStatsToMainManager();
    EXPECT_FALSE(mace.characterLocated) << "not held yet";
    held.setCurrentPlayer(hero.object);
    mace.addObjectStatsToMainManager();
    EXPECT_TRUE(mace.characterLocated);
    EXPECT_EQ(mace.mainCharacterGameObject.get(), hero.object);
    EXPECT_TRUE(stats.objectCanBeUpgraded("Mace"));
    // Removes the mace, the last to register. That leaves `a` and `b`, so a size of 2 also proves
    // that `lost` never got in.
    stats.objectStatsSystemList.pop_back();
    EXPECT_EQ(stats.objectStatsSystemList.size(), 2u);
    ASSERT_NE(stats.getStatsFromObjectByName("Axe"), nullptr);
    // `a` registered before `b`, so its Damage answers and not the Speed of `b`.
    EXPECT_EQ(stats.getStatsFromObjectByName("Axe")->front().Name, "Damage");
    EXPECT_TRUE(facade->objectCanBeUpgraded("Axe"));
    // The name is matched with its case, so "axe" finds nothing.
    EXPECT_FALSE(facade->objectCanBeUpgraded("axe"));
}

// The save exchange: each stat asks its listener, which answers into the stat of the asked name;
// after a load the stored values go back out, after the delay when one is set.
TEST_F(RepairPanel, objectStatsAreAskedBeforeASaveAndPushedBackAfterALoad) {
    auto& own = objectWith<objectStatsSystem>("Sword Stats");
    // Sized before the listeners are added, because the events are part of the list's elements.
    own.statInfoList.resize(2);
    own.statInfoList[0].Name = "Damage";
    own.statInfoList[1].Name = "Poisoned";
    own.statInfoList[1].statIsAmount = false;
    // The answer names no stat. The component has to remember which one it is asking, so the reply
    // must come while the event is being sent.
    own.statInfoList[0].eventToGetFloatStat.addListener(
        [&own] { own.setCurrentFloatValueToSave(33); });
    own.statInfoList[1].eventToGetBoolStat.addListener(
        [&own] { own.setCurrentBoolValueToSave(true); });
    std::vector<std::string> pushed;
    own.statInfoList[0].eventToInitializeFloatStat.addListener(
        [&pushed](float v) { pushed.push_back("Damage " + std::to_string(static_cast<int>(v))); });
    own.statInfoList[1].eventToInitializeBoolStat.addListener(
        [&pushed](bool v) { pushed.push_back(std::string("Poisoned ") + (v ? "on" : "off")); });

    own.checkEventOnStatsSave();  // off: nothing asked
    // The listener would have answered 33; a value still at 0 shows that it was not asked.
    EXPECT_FLOAT_EQ(own.statInfoList[0].currentFloatValue, 0);
    own.useStats = true;
    own.checkEventOnStatsSave();
    EXPECT_FLOAT_EQ(own.statInfoList[0].currentFloatValue, 33);
    EXPECT_TRUE(own.statInfoList[1].currentBoolState);

    own.loadStatsDelay = 0.5f;
    own.checkStatsStateOnLoad();
    EXPECT_TRUE(pushed.empty());
    // At 60 steps a second, 40 steps are about 0.67 s, just past the 0.5 s delay. The check before
    // this step shows that nothing goes out early.
    step(40);
    EXPECT_EQ(pushed, (std::vector<std::string>{"Damage 33", "Poisoned on"}));
}

// Damage taken while the menu is open at a bench fires the facade's and the bench's stop events
// (which scene data binds to leaving the bench); away from a bench, or with the menu closed,
// nothing fires.
TEST_F(RepairPanel, damageWhileUsingABenchFiresTheStopEventsOnlyThere) {
    auto& bench = objectWith<craftingWorkbenchSystem>("Bench");
    int facadeStops = 0, benchStops = 0;
    facade->eventToStopUsingWorkbenchOnDamageReceived.addListener([&] { ++facadeStops; });
    bench.eventToStopUsingWorkbenchOnDamageReceived.addListener([&] { ++benchStops; });
    menu->openOrCloseMenuPanel(true);
    facade->stopUsingWorkbenchOnDamageReceived();
    // The sum catches either event firing. The counters are never reset, so the final 1 and 1 also
    // show that the two earlier calls added nothing.
    EXPECT_EQ(facadeStops + benchStops, 0) << "the menu was not opened at a bench";
    // Closed before the bench is activated, to get the opposite half of the condition: a bench in
    // use but no open menu. Only the last call has both.
    menu->openOrCloseMenuPanel(false);
    bench.activateWorkbench(hero.object);
    facade->stopUsingWorkbenchOnDamageReceived();
    EXPECT_EQ(facadeStops + benchStops, 0) << "the menu is closed";
    menu->openOrCloseMenuPanel(true);
    facade->stopUsingWorkbenchOnDamageReceived();
    EXPECT_EQ(facadeStops, 1);
    EXPECT_EQ(benchStops, 1);
}

}  // namespace
