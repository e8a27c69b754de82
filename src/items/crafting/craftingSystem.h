// The character's entry to crafting: whether it may craft, the unlocked blueprints, the
// categories craftable anywhere, the craft animations, and the open and workbench states of
// the crafting menu. Everything else it forwards to the crafting menu, the inventory and the
// stats. The save section reaches it through the QRN_Utils shortcuts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/items/crafting/craftObjectInTimeSimpleInfo.h"
#include "src/prelude.h"

class craftingUISystem;
class craftingWorkbenchSystem;
class craftingPlacementSystem;
class inventoryManager;
class inventoryInfo;
class menuPause;
class playerController;
class playerStatsSystem;
class objectsStatsSystem;
struct objectStatInfo;

class craftingSystem : public engine::Behaviour {
  public:
    bool craftingSystemEnabled = false;
    bool mainCraftingUISystemAssigned = false;
    std::string craftingSystemMenuName = "Crafting System Menu";
    bool ignoreCheckMaterialsNeededToCraftEnabled = false;
    bool useOnlyBlueprintsUnlocked = false;
    std::vector<std::string> blueprintsUnlockedList;
    bool useEventOnUnlockBlueprint = false;
    eventParameters::eventToCallWithString eventOnUnlockBlueprint;
    std::string extraMessageOnUnlockBlueprint;
    bool allowAllObjectCategoriesToCraftAtAnyMomentEnabled = true;
    // Categories craftable outside stations.
    std::vector<std::string> objectCategoriesToCraftAvailableAtAnyMoment;
    bool useAnimationOnCraftObjectAnywhere = false;
    std::string animationNameOnCraftAnywhere = "Craft Simple Object";
    bool useAnimationOnCraftObjectOnWorkbench = false;
    std::string animationNameOnCraftOnWorkbench = "Craft On Workbench";
    bool setPlacementActiveStateExternallyEnabled = true;
    Event<> eventOnSetPlacementActiveStateExternallyNotEnabled;
    Event<> eventOnNoObjectFoundToUsePlacementExternally;
    bool showDebugPrint = false;
    bool menuOpened = false;
    bool menuOpenedFromWorkbench = false;
    int currentInventoryObjectSelectedIndex = -1;
    bool placementActiveStatExternallyActive = false;
    Event<> eventOnOpenMenu;
    Event<> eventOnCloseMenu;
    Event<> eventToStopUsingWorkbenchOnDamageReceived;
    Event<> eventOnOpenWorkbench;
    Event<> eventOnCloseWorkbench;
    Ref<craftingUISystem> mainCraftingUISystem;
    Ref<inventoryManager> mainInventorymanager;
    Ref<menuPause> pauseManager;
    Ref<SceneObject> playerGameObject;
    Ref<Transform> positionToSpawnObjectsIfNotSpaceOnInventory;
    Ref<playerController> mainPlayerController;
    Ref<craftingPlacementSystem> mainCraftingPlacementSystem;
    Ref<objectsStatsSystem> mainObjectsStatsSystem;
    Ref<playerStatsSystem> mainPlayerStatsSystem;

    // Timed crafts handed over by a load before the crafting menu was found; the menu takes
    // them when it is found.
    std::vector<craftObjectInTimeSimpleInfo> craftObjectInTimeInfoList;

    void start() override;

    // Makes `menu` the crafting menu and hands it what the facade holds: the only-unlocked
    // switch, the unlocked list and the timed crafts a load or a scene change brought. Every
    // way the facade gets its menu goes through here (an area that builds its own menu too), so
    // nothing the facade keeps is left behind.
    void assignCraftingMenu(craftingUISystem& menu);

    // Menu and state.
    void openOrCloseCraftingMenu(bool state);
    void setOpenFromWorkbenchState(bool state, const std::vector<std::string>* categories);
    void setCurrentcurrentCraftingWorkbenchSystem(craftingWorkbenchSystem* workbench);
    void stopUsingWorkbenchOnDamageReceived();
    void checkStateOnCraftObject();
    std::string getCurrentObjectSelectedName();
    void updateObjectSelectedName(const std::string& categoryName, const std::string& objectName);
    bool isIgnoreCheckMaterialsNeededToCraftEnabled() const {
        return ignoreCheckMaterialsNeededToCraftEnabled;
    }
    bool isUseOnlyBlueprintsUnlockedActive() const { return useOnlyBlueprintsUnlocked; }

    // Blueprints and categories.
    void setUseOnlyBlueprintsUnlockedState(bool state);
    void setBlueprintsUnlockedListValue(const std::vector<std::string>& newList);
    std::vector<std::string>& getBlueprintsUnlockedListValue() { return blueprintsUnlockedList; }
    void addNewBlueprintsUnlockedElement(const std::string& newBlueprintsUnlockedElement);
    void setObjectCategoriesToCraftAvailableAtAnyMomentValue(
        const std::vector<std::string>& newList);
    std::vector<std::string>& getObjectCategoriesToCraftAvailableAtAnyMomentValue() {
        return objectCategoriesToCraftAvailableAtAnyMoment;
    }
    void addObjectCategoriesToCraftAvailableAtAnyMomentElement(const std::string& name);

    // Timed jobs, kept by the crafting menu.
    std::vector<craftObjectInTimeSimpleInfo>* getCraftObjectInTimeInfoList();
    bool anyObjectToCraftInTimeActive();
    void setCraftObjectInTimeInfoList(
        const std::vector<craftObjectInTimeSimpleInfo>& newCraftObjectInTimeSimpleInfoList);

    // Placement (craftingSystemPlacement.cpp).
    void setPlacementActiveState(bool state);
    void setPlacementActiveStateExternally(bool state);
    // Chooses the next or previous placeable inventory slot; whether one was found.
    bool selectNextOrPreviousObjectForPlacement(bool next);
    void setCurrentInventoryObjectSelectedIndex(int index) {
        currentInventoryObjectSelectedIndex = index;
    }
    void setPlacementActivePausedState(bool state);
    void setOriginalPlacementActivePausedState();
    SceneObject* getCurrentObjectToPlace();
    SceneObject* getCurrentObjectToPlaceByName(const std::string& objectName);
    int getCurrentObjectLayerMaskToAttachObjectByName(const std::string& objectName);
    Vector3 getCurrentObjectToPlacePositionOffsetByName(const std::string& objectName);
    bool checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(const std::string& objectName);
    int getCurrentObjectCustomLayerMaskToPlaceObjectByName(const std::string& objectName);
    void getCurrentObjectCanBeRotatedValuesByName(const std::string& objectName, bool& onYAxis,
                                                  bool& onXAxis);

    // Inventory and stats forwards.
    void removeObjectAmountFromInventoryByName(const std::string& objectName, int amount);
    void removeObjectAmountFromInventoryByIndex(int index, int amount);
    std::vector<inventoryInfo>* getInventoryList();
    inventoryInfo* getInventoryInfoByName(const std::string& objectName);
    inventoryInfo* getInventoryInfoByIndex(int index);
    int getInventoryObjectAmountByName(const std::string& objectName);
    Texture* getInventoryObjectIconByName(const std::string& objectName);
    SceneObject* getInventoryMeshByName(const std::string& objectName);
    int getCurrentInventoryObjectIndex();
    bool repairDurabilityObjectByIndex(int index);
    bool isObjectBroken(int index);
    bool isObjectDurabilityComplete(int index);
    void updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool repaired);
    void repairCurrentObjectSelectedOnInventoryMenu();
    // The object's stats and whether it has any to upgrade, from the character's object stats
    // registry (none without one).
    const std::vector<objectStatInfo>* getStatsFromObjectByName(const std::string& objectName);
    bool objectCanBeUpgraded(const std::string& objectName);
    // Gives objects to the character; what the inventory cannot store is dropped as pickups at
    // `positionToSpawnObjectsIfNotSpaceOnInventory`.
    void giveInventoryObjectToCharacter(const std::string& objectName, int amount);
    bool checkIfStatValueAvailable(const std::string& statName, int amount);
    void addOrRemovePlayerStatAmount(const std::string& statName, int amount);

  private:
    void findCraftingMenu();
    // The crafting menu, handed what the facade holds first when it was set without
    // `assignCraftingMenu`; null while none is set.
    craftingUISystem* menu();
    // The menu that has received the facade's values.
    Ref<craftingUISystem> menuHandedOver;
    // The last value that `getCraftObjectInTimeInfoList` produced (the save section keeps the
    // pointer only while it copies the records).
    std::vector<craftObjectInTimeSimpleInfo> craftObjectInTimeSnapshot;
};
