// Crafting: blueprints found by category and name, the can-create check and the amount to
// create, creating objects unit by unit with their messages, stat requirements, the menu's
// lists and filter, workbench banks and timed crafting (interrupted, paused, saved and resumed).
#include <filesystem>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/ui/inputField.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/craftingObjectButtonInfo.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/stations/craftingWorkbenchSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/sections/savePlayerInventoryInfo.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Wires one character, its crafting facade and the menu by hand, with three blueprints that cover
// the main cases: a plain recipe, a timed one and one that needs a stat. Tests act through the
// menu or the facade, then read the inventory and the recorded messages.
class Crafting : public ItemsScene {
  protected:
    itemsCharacter hero;
    craftingSystem* facade = nullptr;
    craftingUISystem* menu = nullptr;
    playerStatsSystem* stats = nullptr;
    // The menu holds pointers to these templates, so they have to live as long as the fixture, and
    // a test can change a recipe in place after the setup.
    craftingBlueprintInfoTemplate healthKit;
    craftingBlueprintInfoTemplate cannedFood;
    craftingBlueprintInfoTemplate pistol;
    craftingBlueprintInfoTemplateData consumables;
    craftingBlueprintInfoTemplateData weapons;
    // Filled by the listeners added in SetUp, one list for each event, so a test can check both
    // the text and the number of messages.
    std::vector<std::string> created, notCreated, statsShown;

    void SetUp() override {
        buildCatalog();
        hero = character(4, 10);
        auto& registry = *hero.object->getComponent<playerComponentsManager>();
        stats = &hero.object->addComponent<playerStatsSystem>();
        playerStatsSystem::statInfo strength;
        strength.Name = "Strength";
        // Below the 5 that the pistol asks for, so crafting it is refused until a test raises the
        // value.
        strength.currentValue = 3;
        stats->statInfoList.push_back(strength);
        facade = &hero.object->addComponent<craftingSystem>();
        facade->craftingSystemEnabled = true;
        facade->mainInventorymanager = hero.inventory;
        facade->mainPlayerStatsSystem = stats;
        facade->playerGameObject = hero.object;
        facade->positionToSpawnObjectsIfNotSpaceOnInventory = &hero.object->transform();
        // Objects that are handed just the character, such as a workbench, find the crafting
        // system through this entry.
        registry.mainCraftingSystem = facade;

        auto& panel = object("Crafting Menu");
        menu = &panel.addComponent<craftingUISystem>();
        menu->mainCraftingSystem = facade;
        menu->componentsAssigned = true;
        menu->craftingButtonInfoPrefab = &rowTemplate("Blueprint Row");
        menu->craftingButtonInfoPanelList = &object("Blueprint Rows");
        menu->hoverBlueprintPanelListElementPrefab = &rowTemplate("Ingredient Row");
        menu->hoverBlueprintPanelList = &object("Ingredient Rows");
        menu->craftObjectsInTimePanelListElementPrefab = &rowTemplate("Job Row", true);
        menu->craftObjectsInTimePanelList = &object("Job Rows");
        menu->amountOfObjectButtonsToSpawn = 5;
        menu->amountOfIngredientsButtonsToSpawn = 3;
        menu->amountOfObjectToCraftInTimeButtonToSpawn = 2;
        // There is no space before -AMOUNT- because the inserted text brings its own: two units
        // give "Health Kit crafted x 2", a single one gives "Health Kit crafted".
        menu->messageOnObjectCreated = "-OBJECT- crafted-AMOUNT-";
        menu->messageOnUnableToCreateObject = "Not enough materials for -OBJECT-";
        menu->messageOnUnableToCreateObjectFromStats = "-OBJECT- needs more skill";
        // The inserted stats text starts with a line break and ends with one, which gives
        // "Needs:\n -Strength: 5\n".
        menu->messageToShowObjectStats = "Needs:-STATS-";
        craftingUISystem::panelCategoryInfo group;
        craftingUISystem::panelInfo all;
        all.Name = "All";
        // This single panel covers both categories, so the menu can list consumables and weapons
        // together.
        all.showAllCategories = true;
        all.panelButton = &object("All Button");
        // The list takes a copy, so the panel must be complete before it is pushed; the same holds
        // for the group.
        group.panelInfoList.push_back(all);
        menu->panelCategoryInfoList.push_back(group);
        // The listeners capture this fixture, whose lists outlive each call made by a test.
        menu->eventOnObjectCreated.addListener(
            [this](const std::string& m) { created.push_back(m); });
        menu->eventOnObjectNotCreated.addListener(
            [this](const std::string& m) { notCreated.push_back(m); });
        menu->eventOnShowObjectStats.addListener(
            [this](const std::string& m) { statsShown.push_back(m); });
        facade->mainCraftingUISystem = menu;
        facade->mainCraftingUISystemAssigned = true;

        healthKit.Name = content::kHealthKit;
        healthKit.craftingIngredientObjectInfoList = {{content::kBattery, 2}};
        cannedFood.Name = content::kCannedFood;
        // One crafted unit yields three cans, so the amounts held afterwards are multiples of 3.
        cannedFood.amountObtained = 3;
        cannedFood.craftObjectInTime = true;
        // The time counts for one unit: a job of three units takes 6 s.
        cannedFood.timeToCraftObject = 2;
        cannedFood.craftingIngredientObjectInfoList = {{content::kFuelCan, 1}};
        pistol.Name = content::kPistol;
        pistol.checkStatsInfoToCraft = true;
        // A minimum of 5 that is checked but not used up. The pistol has no ingredients, so the
        // stat alone decides.
        pistol.craftingStatInfoToCraftList = {{"Strength", 5, false, 0}};
        consumables.Name = "Consumables";
        consumables.craftingBlueprintInfoTemplateList = {&healthKit, &cannedFood};
        weapons.Name = "Weapons";
        weapons.craftingBlueprintInfoTemplateList = {&pistol};
        menu->craftingBlueprintInfoTemplateDataList = {&consumables, &weapons};
        // Components start here, after the links and blueprint lists are in place.
        step(1);
    }

    // The row itself serves as its button. Only job rows get a slider, which shows the progress of
    // timed crafting.
    engine::SceneObject& rowTemplate(const std::string& name, bool withSlider = false) {
        auto& row = engine::SceneObject::createTemplate(name);
        auto& info = row.addComponent<craftingObjectButtonInfo>();
        info.buttonGameObject = &row;
        info.amountAvailableText = &row.addComponent<engine::Text>();
        if (withSlider) info.objectSlider = &row.addComponent<engine::Slider>();
        return row;
    }
    // Gives -1, not 0, when the character carries none, which is why the tests compare with -1
    // after something has been used up.
    int held(const std::string& name) {
        return hero.inventory->getInventoryObjectAmountByName(name);
    }
    // Selects a blueprint the way a test needs it: the amount goes back to 1, so a number left
    // from an earlier choice has no effect.
    void choose(const std::string& category, const std::string& name) {
        menu->updateObjectSelectedName(category, name);
        menu->resetAmountToCreate();
    }
};

TEST_F(Crafting, blueprintsAreFoundByExactCategoryAndNameAndGiveTheirStatsText) {
    EXPECT_EQ(menu->getBlueprint("Consumables", content::kHealthKit), &healthKit);
    // The category is compared with its case, so a lower-case initial finds nothing.
    EXPECT_EQ(menu->getBlueprint("consumables", content::kHealthKit), nullptr);
    EXPECT_EQ(menu->getBlueprint("Weapons", content::kHealthKit), nullptr);
    craftingBlueprintInfoTemplate both;
    // The third value selects which number is shown: Strength with false shows its minimum 5,
    // Energy with true shows the 10 to be used instead of its 0.
    both.craftingStatInfoToCraftList = {{"Strength", 5, false, 0}, {"Energy", 0, true, 10}};
    EXPECT_EQ(both.statsText(), "\n -Strength: 5\n -Energy: 10\n");
    // Even without stats one line break remains, so the text is not empty.
    EXPECT_EQ(craftingBlueprintInfoTemplate().statsText(), "\n");
}

TEST_F(Crafting, theAmountRisesOnlyAsFarAsTheMaterialsGoAndCreatingTakesThem) {
    // Four batteries at 2 a kit are enough for two kits. The first increase goes from 1 to 2; the
    // second would need 6 batteries and is refused.
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 4);
    menu->openOrCloseMenuPanel(true);
    choose("Consumables", content::kHealthKit);
    menu->increaseOrDecreaseAmountToCreate(true);
    menu->increaseOrDecreaseAmountToCreate(true);
    EXPECT_EQ(menu->currentAmountToCreate, 2);
    menu->confirmToCreate();
    EXPECT_EQ(held(content::kBattery), -1);
    EXPECT_EQ(held(content::kHealthKit), 2);
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 2);
    // Back to one unit, so the 2 new batteries are enough and the message carries no amount.
    menu->resetAmountToCreate();
    menu->confirmToCreate();
    EXPECT_EQ(created, (std::vector<std::string>{"Health Kit crafted x 2", "Health Kit crafted"}));
    // No battery is left now, so this call adds a refusal and the number of kits stays at 3.
    menu->confirmToCreate();
    EXPECT_EQ(notCreated, (std::vector<std::string>{"Not enough materials for Health Kit"}));
    EXPECT_EQ(held(content::kHealthKit), 3);
}

TEST_F(Crafting, ingredientsComeFromEverySlotOfTheirNameInOrder) {
    // Changes the recipe the menu already points to; 12 is more than one slot of 10 can supply.
    healthKit.craftingIngredientObjectInfoList = {{content::kBattery, 12}};
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 15);
    // The 15 batteries lie as 10 and 5. Crafting empties the first slot and takes 2 from the
    // second, which leaves 3.
    ASSERT_EQ(amounts(*hero.inventory)[0], 10);
    EXPECT_TRUE(menu->createObjects(1, "Consumables", content::kHealthKit, false, -1));
    EXPECT_EQ(held(content::kBattery), 3);
    // The 3 batteries left do not cover another 12, so the call reports failure.
    EXPECT_FALSE(menu->createObjects(1, "Consumables", content::kHealthKit, false, -1));
    // An ingredient needed 0 times passes even when none is carried.
    healthKit.craftingIngredientObjectInfoList = {{content::kDoorKey, 0}};
    // The lookup answers -1 for an item that is not carried, so a bare comparison with the needed
    // 0 would refuse here.
    EXPECT_TRUE(menu->canObjectBeCreated("Consumables", content::kHealthKit, 1, true));
}

TEST_F(Crafting, aStatBelowItsMinimumRefusesWithTheStatsMessageFirst) {
    menu->openOrCloseMenuPanel(true);
    choose("Weapons", content::kPistol);
    menu->confirmToCreate();
    // One refusal raises two events: the stats text, and the message for missing skill in place of
    // the one for missing materials.
    EXPECT_EQ(statsShown, (std::vector<std::string>{"Needs:\n -Strength: 5\n"}));
    EXPECT_EQ(notCreated, (std::vector<std::string>{"Pistol needs more skill"}));
    EXPECT_EQ(held(content::kPistol), -1);
    // The stat is read again at the next attempt, and a value equal to the minimum is enough.
    stats->statInfoList[0].currentValue = 5;
    menu->confirmToCreate();
    EXPECT_EQ(held(content::kPistol), 1);
}

TEST_F(Crafting, atAWorkbenchThatStoresCraftedObjectsTheUnitsGoToItsBank) {
    auto& bench = objectWith<craftingWorkbenchSystem>("Bench");
    auto& store = bench.sceneObject().addComponent<inventoryBankSystem>();
    // Gives the bench's bank a stock of its own, so the crafted unit is counted in this bank and
    // not in a shared one.
    store.useInventoryFromThisBank = true;
    bench.storeCraftedObjectsOnInventoryBank = true;
    bench.mainInventoryBankSystem = &store;
    step(1);
    // Opens the menu for this character and marks it as opened from a workbench, which makes the
    // bench's storage setting count.
    bench.activateWorkbench(hero.object);
    EXPECT_TRUE(menu->menuOpenedFromWorkbench);
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 2);
    EXPECT_TRUE(menu->createObjects(1, "Consumables", content::kHealthKit, true, -1));
    // The finished kit goes to the bank, while the batteries still come out of the character's
    // inventory.
    EXPECT_EQ(store.getInventoryObjectAmountByName(content::kHealthKit), 1);
    EXPECT_EQ(held(content::kHealthKit), -1);
    EXPECT_EQ(held(content::kBattery), -1);
}

TEST_F(Crafting, theMenuListsAvailableBlueprintsFiltersBySearchAndKeepsLockedOnesHidden) {
    auto& search = object("Search").addComponent<engine::InputField>();
    menu->objectSearchInputField = &search;
    // Switched on before the menu opens, so the first listing already leaves out the locked
    // blueprints.
    facade->setUseOnlyBlueprintsUnlockedState(true);
    facade->addNewBlueprintsUnlockedElement(content::kHealthKit);
    menu->openOrCloseMenuPanel(true);
    auto shownNames = [&] {
        std::vector<std::string> out;
        // More rows are spawned than there are blueprints, 5 against 3, so the hidden ones have to
        // be skipped.
        for (const auto& row : menu->craftingObjectButtonInfoList)
            if (row->shown()) out.push_back(row->objectName);
        return out;
    };
    EXPECT_EQ(shownNames(), (std::vector<std::string>{content::kHealthKit}));
    // "CAN" matches "Canned Food", so the search ignores case and accepts part of a name. The text
    // is set without a notification, so the test runs the filter itself.
    search.setTextWithoutNotify("CAN");
    menu->checkShowAllObjectsByFilter();
    EXPECT_TRUE(shownNames().empty()) << "Canned Food is locked";
    // The search alone was not enough: the name matched before too, and it is the unlock that
    // brings the row up.
    facade->addNewBlueprintsUnlockedElement(content::kCannedFood);
    search.setTextWithoutNotify("CAN");
    menu->checkShowAllObjectsByFilter();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{content::kCannedFood}));
}

TEST_F(Crafting, unlockingTwiceFiresOnceAndAWorkbenchOnlyMenuClosesAgainAway) {
    int unlocked = 0;
    // The unlock event is optional and fires only with this flag set.
    facade->useEventOnUnlockBlueprint = true;
    facade->eventOnUnlockBlueprint.addListener([&](const std::string&) { ++unlocked; });
    // No blueprint has this name, so unlocking records the name without looking for a recipe. The
    // repeat neither adds an entry nor fires the event.
    facade->addNewBlueprintsUnlockedElement("Rope");
    facade->addNewBlueprintsUnlockedElement("Rope");
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(menu->blueprintsUnlockedList, (std::vector<std::string>{"Rope"}));

    menu->craftingMenuOnlyUsableOnWorkbenchesEnabled = true;
    // No workbench was activated, so the menu shuts again within the call, and the facade must
    // agree that it is closed.
    menu->openOrCloseMenuPanel(true);
    EXPECT_FALSE(menu->menuOpened);
    EXPECT_FALSE(facade->menuOpened);
}

// Runs the timed recipe, 2 s and one fuel can for a unit. Ingredients leave the inventory when a
// unit is made and not when the job starts, so a test can change them in between.
class TimedCrafting : public Crafting {
  protected:
    void start(int amount) {
        // One can for each unit has to be there first, because the amount cannot be raised beyond
        // the materials carried.
        hero.inventory->tryToPickUpObjectByName(content::kFuelCan, amount);
        menu->openOrCloseMenuPanel(true);
        choose("Consumables", content::kCannedFood);
        // Starts at 1 because the amount does too: three units need two increases.
        for (int i = 1; i < amount; ++i) menu->increaseOrDecreaseAmountToCreate(true);
        menu->confirmToCreate();
    }
    // Valid once a job has started; it reads the row of the first running job.
    engine::Slider* jobSlider() {
        return menu->currentCraftObjectInTimeInfoList[0]->objectSlider.get();
    }
};

TEST_F(TimedCrafting, aJobCreatesItsUnitsAfterItsTimeAndTakesTheIngredientsThen) {
    start(3);
    // The start of a job is reported through the same event as a finished object, with its own
    // text.
    EXPECT_EQ(created, (std::vector<std::string>{"Canned Food creation in process."}));
    EXPECT_TRUE(facade->anyObjectToCraftInTimeActive());
    EXPECT_FLOAT_EQ(jobSlider()->maxValue(), 6);
    EXPECT_EQ(held(content::kFuelCan), 3) << "nothing taken at the start";
    // The job takes 360 steps. After 355 nothing is made yet, and after 365 the three units are
    // there together.
    step(355);
    EXPECT_EQ(held(content::kCannedFood), -1);
    step(10);
    EXPECT_EQ(held(content::kCannedFood), 9) << "3 units of 3 each";
    EXPECT_EQ(held(content::kFuelCan), -1);
    EXPECT_FALSE(facade->anyObjectToCraftInTimeActive());
    // The row is hidden but stays in the list, so index 0 can still be read after the job ends.
    EXPECT_FALSE(menu->currentCraftObjectInTimeInfoList[0]->shown());
}

TEST_F(TimedCrafting, aJobWhoseIngredientsWereSpentMeanwhileCreatesOnlyWhatIsLeft) {
    start(2);
    // Leaves one can for a job of two units; the job itself keeps running.
    hero.inventory->removeObjectAmountFromInventoryByName(content::kFuelCan, 1);
    step(300);
    EXPECT_EQ(held(content::kCannedFood), 3) << "one unit made, the second had no can";
    // The one message is the report from the start of the job.
    EXPECT_EQ(created.size(), 1u) << "no created message";
    EXPECT_FALSE(facade->anyObjectToCraftInTimeActive());
}

TEST_F(TimedCrafting, noJobAdvancesWhileTimeIsStopped) {
    start(1);
    engine::Time::setTimeScale(0);
    // Ten seconds' worth of steps, five times the length of the job, must not move it while the
    // time scale is 0.
    step(600);
    EXPECT_EQ(held(content::kCannedFood), -1);
    engine::Time::setTimeScale(1);
    // 130 steps are about 2.2 s, enough for the 2 s job once time runs again.
    step(130);
    EXPECT_EQ(held(content::kCannedFood), 3);
}

TEST_F(TimedCrafting, aSavedJobRestartsWithItsFullTimeHalfASecondAfterTheLoad) {
    start(1);
    step(60);
    // Takes a copy of the list, because the menu's own jobs are cleared before the load.
    const std::vector<craftObjectInTimeSimpleInfo> saved = *facade->getCraftObjectInTimeInfoList();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].objectName, content::kCannedFood);
    EXPECT_EQ(saved[0].amount, 1);
    // One second has already passed, yet the full 2 s are stored: the progress of a job is not
    // part of what is saved.
    EXPECT_FLOAT_EQ(saved[0].timeToCraftObject, 2);

    // A new character loads the job before its first frame.
    menu->craftObjectInTimeInfoList.clear();
    facade->setCraftObjectInTimeInfoList(saved);
    EXPECT_TRUE(facade->anyObjectToCraftInTimeActive());
    // 140 steps are about 2.3 s. Without the wait the job would have ended after 120; with it the
    // end comes at 150, which the next 12 steps pass.
    step(140);
    EXPECT_EQ(held(content::kCannedFood), -1) << "0.5 s wait, then the full 2 s";
    step(12);
    EXPECT_EQ(held(content::kCannedFood), 3);
}

}  // namespace

namespace {

// The inventory's save section keeps the crafting state: a running job survives saving and
// restarts after the load, and the unlocked blueprints come back.
TEST_F(TimedCrafting, theInventorySaveKeepsTheRunningJobsAndTheUnlockedBlueprints) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "craftingSaveTest.txt").string();
    // A file left by an interrupted run would otherwise be mixed with what this test writes.
    std::filesystem::remove(path);
    facade->setUseOnlyBlueprintsUnlockedState(true);
    facade->addNewBlueprintsUnlockedElement(content::kCannedFood);
    // Started before the save and not stepped, so the section is written while the job is still
    // running.
    start(1);
    auto& section = object("Inventory Save").addComponent<savePlayerInventoryInfo>();
    section.mainInventoryManager = hero.inventory;
    // The inventory has separate switches for saving and loading, and the test needs both.
    hero.inventory->saveCurrentPlayerInventoryToSaveFile = true;
    hero.inventory->loadCurrentPlayerInventoryFromSaveFile = true;
    section.saveGame(1, 0, path, false, false);

    menu->craftObjectInTimeInfoList.clear();
    // The jobs and the unlocked names are emptied before the load, so what is found afterwards
    // must come from the file.
    facade->setBlueprintsUnlockedListValue({});
    section.loadGame(1, 0, path, false);
    EXPECT_EQ(facade->blueprintsUnlockedList, (std::vector<std::string>{content::kCannedFood}));
    ASSERT_TRUE(facade->anyObjectToCraftInTimeActive());
    // The restored job needs 0.5 s of wait and 2 s of work, 150 steps in all, so 160 are enough.
    step(160);
    EXPECT_EQ(held(content::kCannedFood), 3);
    std::filesystem::remove(path);
}

}  // namespace
