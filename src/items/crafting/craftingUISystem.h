// The crafting menu of one player character, an in-game menu panel: the blueprint list (what the
// character may craft) or the inventory list, category panels, a search filter and the object
// panel with its ingredients. Creating objects is in craftingUISystemCreate.cpp and the timed
// jobs in craftingUISystemTimed.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/core/events/eventParameters.h"
#include "src/items/crafting/craftObjectInTimeSimpleInfo.h"
#include "src/ui/pause/ingameMenuPanel.h"

// Holds the state of the crafting panel and the operations that several source files implement on
// it. A selection is kept as a category name plus an object name, and the blueprint is looked up
// from those names when it is needed. confirmToCreate takes the selection and
// currentAmountToCreate, then either starts a timed job or has createObjects make the units at
// once. Creation takes ingredients and stats through mainCraftingSystem, while
// menuOpenedFromWorkbench and currentCraftingWorkbenchSystem help decide whether the units go to a
// bench or to the character. Results are reported as finished text through the string events.
class craftingSystem;
class craftingWorkbenchSystem;
class craftingBlueprintInfoTemplate;
class craftingBlueprintInfoTemplateData;
class craftingObjectButtonInfo;
class objectStatButtonInfo;
class inventoryInfo;
class inventoryListManager;
namespace engine {
class InputField;
class RawImage;
class Text;
}  // namespace engine

class craftingUISystem : public ingameMenuPanel {
  public:
    // A category panel button.
    struct panelInfo {
        std::string Name;
        bool panelButtonEnabled = true;
        bool showAllCategories = false;
        Ref<SceneObject> panelButton;
        bool useEventsOnSelectPanel = false;
        Event<> eventOnSelectPanel;
    };
    struct panelCategoryInfo {
        std::string Name;
        std::vector<panelInfo> panelInfoList;
    };
    // One timed job.
    struct craftObjectInTimeInfo {
        // The job holds its own copies of both names, so it keeps its target when the menu's
        // selection moves to another object.
        std::string objectName;
        std::string objectCategoryName;
        int amount = 0;
        float timeToCraftObject = 0;
        engine::TaskHandle craftObjectCoroutine;
        bool objectCreatedOnWorkbench = false;
        // The bench is remembered by number, not by reference; createObjects can find it again in
        // the scene from this id.
        int workbenchID = 0;
        Ref<craftingObjectButtonInfo> currentCraftingObjectButtonInfo;
        // Identifies the job while it runs (the list changes around it).
        int jobId = 0;
    };

    bool spawnObjectButtonsEnabled = true;
    int amountOfObjectButtonsToSpawn = 50;
    int amountOfIngredientsButtonsToSpawn = 50;
    int amountOfInventoryButtonsToSpawn = 100;
    int amountOnRepareIngredientsButtonsToSpawn = 30;
    int amountOfObjectStatsButtonToSpawn = 0;
    int amountOfObjectToCraftInTimeButtonToSpawn = 20;
    bool craftingMenuOnlyUsableOnWorkbenchesEnabled = false;
    bool repairObjectsOnlyOnWorkbenchEnabled = false;
    bool disassembleObjectsOnlyOnWorkbenchEnabled = false;
    bool upgradeObjectsOnlyOnWorkbencheEnabled = false;
    std::vector<Ref<craftingBlueprintInfoTemplateData>> craftingBlueprintInfoTemplateDataList;
    std::vector<panelCategoryInfo> panelCategoryInfoList;
    // Filled with the name and the amount after a direct creation. A timed job uses
    // messageOnObjectInProcess when it starts.
    std::string messageOnObjectCreated;
    // Filled with the name only, so an amount placeholder written here would stay in the text as
    // it is.
    std::string messageOnUnableToCreateObject;
    std::string messageOnObjectRepaired;
    std::string messageOnUnableToRepairObject;
    std::string messageOnObjectDisassembled;
    // Replaces messageOnUnableToCreateObject when the last check failed on a stat and not on an
    // ingredient. It also gets the name only.
    std::string messageOnUnableToCreateObjectFromStats;
    std::string messageToShowObjectStats;
    std::string messageOnObjectInProcess = "-OBJECT- creation in process.";
    // Placeholders are matched as exact text, so the templates and these fields have to change
    // together. An empty field switches its substitution off.
    std::string objectNameField = "-OBJECT-";
    // Becomes " x 3" for an amount of 3 and nothing for an amount of 1. The inserted text brings
    // its own leading space, so a template should put this directly after the name, as in
    // "-OBJECT--AMOUNT-".
    std::string objectAmountField = "-AMOUNT-";
    std::string objectStatsField = "-STATS-";
    bool useOnlyBlueprintsUnlocked = false;
    std::vector<std::string> blueprintsUnlockedList;
    bool repairObjectsOnlyIfFullyBroken = true;
    bool useUpgradePanelEnabled = true;
    // Turns off both halves of the stat rule in creation: the minimum is not checked and no stat
    // value is used up.
    bool ignoreStatsOnCraftObjectsEnabled = false;
    bool showObjectStatsOnSelectObject = false;
    bool showDebugPrint = false;
    bool showingInventoryList = false;
    bool showAllCategoriesActive = true;
    bool mainCraftingSystemAssigned = false;
    bool componentsAssigned = false;
    bool menuOpened = false;
    // Counts crafting rounds, not objects: with a blueprint whose amountObtained is 2, a value of
    // 3 yields 6 objects. The amount methods keep it at 1 or more.
    int currentAmountToCreate = 1;
    // Forms one key together with currentObjectCategorySelectedName. Both have to be changed
    // together, because getBlueprint is given the pair.
    std::string currentObjectSelectedName;
    std::string currentObjectCategorySelectedName;
    // Handed to the facade when placement starts from the inventory list with a row selected.
    int currentObjectSelectedIndex = 0;
    bool objectFilterActive = false;
    bool currentObjectIsBroken = false;
    bool currentObjectCanbeDisassembled = false;
    bool currentObjectCanBePlaced = false;
    bool upgradePanelActive = false;
    // Besides describing how the menu was opened, this blocks placement and lets createObjects
    // deliver to a bench.
    bool menuOpenedFromWorkbench = false;
    // The workbench's category list while the menu is opened at one with its own list.
    std::vector<std::string> objectCategoriesToCraftAvailableOnCurrentBench;
    bool objectCategoriesOnCurrentBenchSet = false;
    // Used for delivery when createObjects gets a workbenchID of -1. It may be unset, in which
    // case the units go to the character.
    Ref<craftingWorkbenchSystem> currentCraftingWorkbenchSystem;
    std::vector<Ref<craftingObjectButtonInfo>> craftingObjectButtonInfoList;
    std::vector<Ref<craftingObjectButtonInfo>> currentObjectIngredientsInfoList;
    std::vector<Ref<craftingObjectButtonInfo>> currentInventoryInfoList;
    std::vector<Ref<craftingObjectButtonInfo>> currentRepairIngredientsInfoList;
    // The upgrade panel's stat rows.
    std::vector<Ref<objectStatButtonInfo>> objectStatButtonInfoList;
    std::vector<Ref<craftingObjectButtonInfo>> currentCraftObjectInTimeInfoList;
    // A job has to leave this list when it ends, since anyObjectToCraftInTimeActive reports work
    // for as long as the list has an entry.
    std::vector<craftObjectInTimeInfo> craftObjectInTimeInfoList;
    // Row templates and the layout parents they are created under.
    Ref<SceneObject> craftingButtonInfoPrefab;
    Ref<SceneObject> craftingButtonInfoPanelList;
    Ref<SceneObject> hoverBlueprintPanelListElementPrefab;
    Ref<SceneObject> hoverBlueprintPanelList;
    Ref<SceneObject> inventoryPanelListElementPrefab;
    Ref<SceneObject> inventoryPanelList;
    Ref<SceneObject> repairPanelListElementPrefab;
    Ref<SceneObject> repairPanelList;
    Ref<SceneObject> craftObjectsInTimePanelListElementPrefab;
    Ref<SceneObject> craftObjectsInTimePanelList;
    Ref<SceneObject> objectStatPanelListElementPrefab;
    Ref<SceneObject> objectStatsPanelList;
    // The object panel.
    Ref<engine::Text> currentObjectCategoryNameText;
    Ref<engine::Text> objectNameText;
    Ref<engine::Text> objectDescriptionText;
    Ref<engine::RawImage> objectImage;
    Ref<engine::Text> currentAmountOfObjectsSelectedText;
    Ref<engine::InputField> objectSearchInputField;
    Ref<SceneObject> placeObjectButton;
    Ref<SceneObject> disassembleObjectButton;
    Ref<SceneObject> repairObjectButton;
    Ref<SceneObject> repairIngredientsPanel;
    Ref<SceneObject> upgradeObjectButton;
    Event<> eventOnShowInventoryList;
    Event<> eventOnShowBlueprintList;
    // Raised with text ready for display, both when objects have been created at once and when a
    // timed job has just been started, so a listener cannot take it as proof that the object
    // exists.
    eventParameters::eventToCallWithString eventOnObjectCreated;
    eventParameters::eventToCallWithString eventOnObjectNotCreated;
    eventParameters::eventToCallWithString eventOnShowObjectStats;
    eventParameters::eventToCallWithString eventOnObjectRepaired;
    eventParameters::eventToCallWithString eventOnObjectDisassembled;
    Ref<SceneObject> upgradePanel;
    Event<> eventOnOpenUpgradeObjectPanel;
    Event<> eventOnCloseUpgradeObjectPanel;
    // The way to the character's inventory and stats. It can be null, so the code tests it before
    // each use; without it no ingredient is taken and nothing is given to the character.
    Ref<craftingSystem> mainCraftingSystem;
    // confirmToCreate presses this row again after a direct creation, because the carried amounts
    // have changed by then.
    Ref<SceneObject> currentButtonPressed;
    Ref<craftingObjectButtonInfo> currentCraftingObjectButtonInfo;
    Ref<SceneObject> currentObjectMesh;
    // Second result of canObjectBeCreated, whose bool cannot say why it refused. It describes the
    // latest check only, so read it before another check overwrites it.
    bool unableToCreateObjectsFromStatsActive = false;
    bool objectButtonsCreated = false;

    void start() override;
    void openOrCloseMenuPanel(bool state) override;
    void initializeMenuPanel() override;

    void showBlueprintList();
    void showInventoryList();
    void openPanelInfo(SceneObject* button);
    void checkButtonPressed(SceneObject* row);
    void checkButtonPressedWithoutCheckIfPreviouslyPressed(SceneObject* row);
    void checkShowAllObjectsByFilter();
    void removeObjectsFilter();
    void updateCategoryObjectPanelInfoActive();
    void setShowAllObjectsOrOnlyAvailableToCreate(bool) {}
    bool isCurrentObjectCategoryAvailable(const std::string& categoryName) const;
    void setOpenFromWorkbenchState(bool state, const std::vector<std::string>* categories);
    void setCurrentcurrentCraftingWorkbenchSystem(craftingWorkbenchSystem* workbench);
    void checkEventToStopUsingWorkbenchOnDamageReceived();
    // Only stores the flag; the rows already on show are not rebuilt here.
    void setUseOnlyBlueprintsUnlockedState(bool state) { useOnlyBlueprintsUnlocked = state; }
    bool isUseOnlyBlueprintsUnlockedActive() const { return useOnlyBlueprintsUnlocked; }
    // Replaces the whole list with a copy; names unlocked earlier are kept only if the new list
    // contains them.
    void setBlueprintsUnlockedListValue(const std::vector<std::string>& newList) {
        blueprintsUnlockedList = newList;
    }
    // Gives access to the menu's own list, not a copy, so a caller's edits take effect in the menu
    // directly.
    std::vector<std::string>& getBlueprintsUnlockedListValue() { return blueprintsUnlockedList; }
    void addNewBlueprintsUnlockedElement(const std::string& name);
    std::vector<Ref<craftingBlueprintInfoTemplateData>>&
    getCraftingBlueprintInfoTemplateDataList() {
        return craftingBlueprintInfoTemplateDataList;
    }
    // Returned by value, so the caller's string stays the same when another object is selected.
    std::string getCurrentObjectSelectedName() const { return currentObjectSelectedName; }
    void updateObjectSelectedName(const std::string& categoryName, const std::string& objectName);
    // ---- Placement queries and the place button (craftingUISystemPlacement.cpp) ----
    void setPlacementActiveState(bool state);
    bool canObjectBePlaced(const std::string& categoryName, const std::string& objectName) const;
    SceneObject* getCurrentObjectToPlace() const;
    SceneObject* getCurrentObjectToPlaceByName(const std::string& objectName) const;
    int getCurrentObjectLayerMaskToAttachObjectByName(const std::string& objectName) const;
    Vector3 getCurrentObjectToPlacePositionOffsetByName(const std::string& objectName) const;
    bool checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(const std::string& objectName) const;
    int getCurrentObjectCustomLayerMaskToPlaceObjectByName(const std::string& objectName) const;
    // Writes both outputs on every call, with false for an unknown object, so callers need not set
    // them first.
    void getCurrentObjectCanBeRotatedValuesByName(const std::string& objectName, bool& onYAxis,
                                                  bool& onXAxis) const;

    // Blueprint lookups.
    craftingBlueprintInfoTemplate* getBlueprint(const std::string& categoryName,
                                                const std::string& objectName) const;
    // A name alone cannot tell apart two blueprints that share it in different categories. Use
    // getBlueprint where the category is known.
    craftingBlueprintInfoTemplate* getBlueprintByName(const std::string& objectName) const;

    // ---- Creating objects (craftingUISystemCreate.cpp) ----
    bool canObjectBeCreated(const std::string& categoryName, const std::string& objectName,
                            int amountMultiplier, bool checkForStats);
    void increaseOrDecreaseAmountToCreate(bool increase);
    void resetAmountToCreate();
    void updatecurrentAmountOfObjectsSelectedText();
    void confirmToCreate();
    // workbenchID matters only when menuOpenedFromWorkbenchValue is true. Then -1 means the bench
    // the menu is open at, and any other number is searched for among the benches in the scene.
    bool createObjects(int amountToCreate, const std::string& categoryName,
                       const std::string& objectName, bool menuOpenedFromWorkbenchValue,
                       int workbenchID);
    // Returns whether the blueprint is a timed one; time is set to 0 when it is not or when no
    // blueprint is found.
    bool isObjectCreatedInTime(const std::string& categoryName, const std::string& objectName,
                               float& time) const;
    void showObjectStatsInfo();
    std::string getCrafStatsString() const;
    bool checkIfStatValueAvailable(const std::string& statName, int amount);
    void addOrRemovePlayerStatAmount(const std::string& statName, int amount);
    // A message template with the name placeholder and, when asked, the amount placeholder
    // filled.
    std::string fillMessage(const std::string& messageTemplate, const std::string& objectName,
                            int amount, bool withAmount) const;

    // ---- Repair, disassembly and upgrades (craftingUISystemRepair.cpp) ----
    bool canObjectBeRepaired(const std::string& categoryName, const std::string& objectName);
    bool activateRepairObject(const std::string& categoryName, const std::string& objectName);
    void repairObject();
    void repairObjectExternallyByIndex(int index);
    void repairCurrentObjectSelectedOnInventoryMenu();
    void updateRepairIngredientsPanelListInfo();
    bool canCurrentObjectBeDisassembled() const;
    void disassembleObject();
    void showUpgradePanel();
    void closeUpgradePanel();
    // The selected object's stat rows, from the character's object stats registry.
    void updateObjectStatsPanelListInfo();

    // ---- Timed crafting (craftingUISystemTimed.cpp) ----
    void craftObjectInTime(float timeToCraft);
    std::vector<craftObjectInTimeSimpleInfo> getCraftObjectInTimeInfoList() const;
    bool anyObjectToCraftInTimeActive() const { return !craftObjectInTimeInfoList.empty(); }
    void setCraftObjectInTimeInfoList(const std::vector<craftObjectInTimeSimpleInfo>& list);

  private:
    void findCraftingSystem();
    void createRows();
    void fillCurrentList();
    void selectFirstPanel();
    void selectFirstAvailableRow();
    void setListElementsActiveState(const std::vector<Ref<craftingObjectButtonInfo>>& rows,
                                    bool blueprintList);
    bool unlocked(const std::string& objectName) const;
    void clearObjectPanel();
    void updateObjectPanelInfo();
    void updateInventoryObjectButtons(const craftingBlueprintInfoTemplate* blueprint);
    // Whether an action that may be reserved for workbenches is offered: always when it is not
    // reserved, else only at a bench whose own switch allows it.
    bool allowedHere(bool onlyOnWorkbench, bool benchAllows) const;
    void hideIngredientRows();
    void showPreviewModel();
    inventoryListManager* catalog() const;
    // Callers have to allow for a negative result; canObjectBeCreated raises it to 0 before
    // comparing.
    int ownedAmount(const std::string& objectName);
    // Takes the id and not an index or pointer, because entries of a vector shift or move when
    // other jobs are added or removed while the countdown runs.
    engine::Task craftObjectInTimeCountdown(int jobId);
    engine::Task resumeTimedJobs();
    // Starts at 1, so a job entry still holding the default jobId of 0 matches no number handed
    // out from here.
    int nextJobId = 1;
};
