/*
 * Stands between one character's systems and the crafting menu, passing requests on to the
 * inventory, stats and menu objects it refers to. Unlocked blueprints and timed jobs can be set
 * before a menu exists; they are held here and handed over once, when a menu is first found or
 * first used. Code that needs the menu goes through menu(), which does that hand-over when
 * necessary. When a collaborator is absent, queries return a neutral value such as null, false or
 * -1, and most commands do nothing.
 */
#include "src/items/crafting/craftingSystem.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObjectGiver.h"
#include "src/items/stats/objectsStatsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/pause/menuPause.h"

// With crafting disabled, the menu entry is switched off and no menu is looked up here.
void craftingSystem::start() {
    if (!craftingSystemEnabled) {
        if (pauseManager) pauseManager->setMenuCanBeUsedState(craftingSystemMenuName, false);
        return;
    }
    if (!mainCraftingUISystemAssigned) findCraftingMenu();
}

// Each early return leaves mainCraftingUISystemAssigned false, so opening the menu or repairing an
// object tries the search again.
void craftingSystem::findCraftingMenu() {
    menuPause* hub = pauseManager.get();
    if (!hub) return;
    ingameMenuPanel* panel = hub->getIngameMenuPanelByName(craftingSystemMenuName);
    // The panel may not have been created yet, so it is requested once and looked up a second
    // time.
    if (!panel) {
        hub->checkcreateIngameMenuPanel(craftingSystemMenuName);
        panel = hub->getIngameMenuPanelByName(craftingSystemMenuName);
    }
    if (!panel) return;
    auto* found = panel->sceneObject().getComponent<craftingUISystem>();
    if (!found) return;
    assignCraftingMenu(*found);
    QRN_Utils::updateCanvasValuesByPlayer(nullptr, &hub->sceneObject(), &panel->sceneObject());
}

void craftingSystem::assignCraftingMenu(craftingUISystem& newMenu) {
    mainCraftingUISystem = &newMenu;
    mainCraftingUISystemAssigned = true;
    // Recorded before the menu is called: if the menu calls back into this object meanwhile,
    // menu() sees it as already handed over and does not start a second hand-over.
    menuHandedOver = &newMenu;
    newMenu.setUseOnlyBlueprintsUnlockedState(useOnlyBlueprintsUnlocked);
    newMenu.setBlueprintsUnlockedListValue(blueprintsUnlockedList);
    if (!craftObjectInTimeInfoList.empty()) {
        // Cleared before the hand-over: the menu may ask the facade back while it takes them.
        const std::vector<craftObjectInTimeSimpleInfo> jobs = std::move(craftObjectInTimeInfoList);
        craftObjectInTimeInfoList.clear();
        newMenu.setCraftObjectInTimeInfoList(jobs);
    }
}

// Also covers a menu that was put into mainCraftingUISystem without assignCraftingMenu: the first
// call notices the difference from menuHandedOver and passes the held state on. Later calls just
// return the same menu, or null when there is none.
craftingUISystem* craftingSystem::menu() {
    craftingUISystem* current = mainCraftingUISystem.get();
    if (current && menuHandedOver.get() != current) assignCraftingMenu(*current);
    return current;
}

// Repeating the current state is ignored, so the events fire once per change. The workbench events
// depend on menuOpenedFromWorkbench at the moment of the call, so that flag has to be set before
// opening and still be set when closing.
void craftingSystem::openOrCloseCraftingMenu(bool state) {
    if (menuOpened == state) return;
    menuOpened = state;
    if (state && !mainCraftingUISystemAssigned) findCraftingMenu();
    if (state) {
        eventOnOpenMenu.invoke();
        if (menuOpenedFromWorkbench) eventOnOpenWorkbench.invoke();
    } else {
        eventOnCloseMenu.invoke();
        if (menuOpenedFromWorkbench) eventOnCloseWorkbench.invoke();
    }
}

void craftingSystem::setOpenFromWorkbenchState(bool state,
                                               const std::vector<std::string>* categories) {
    // Without a menu the local flag stays unchanged as well.
    craftingUISystem* menu = this->menu();
    if (!menu) return;
    // The categories travel only with a change of state; calling again with the same state and
    // other categories does not pass them on.
    if (menu->menuOpenedFromWorkbench != state) menu->setOpenFromWorkbenchState(state, categories);
    menuOpenedFromWorkbench = state;
}

void craftingSystem::setCurrentcurrentCraftingWorkbenchSystem(craftingWorkbenchSystem* workbench) {
    if (craftingUISystem* menu = this->menu())
        menu->setCurrentcurrentCraftingWorkbenchSystem(workbench);
}

// Applies only while the menu is open from a workbench. The event of this object is invoked before
// the menu runs its own check.
void craftingSystem::stopUsingWorkbenchOnDamageReceived() {
    if (!menuOpened || !menuOpenedFromWorkbench) return;
    eventToStopUsingWorkbenchOnDamageReceived.invoke();
    if (craftingUISystem* menu = this->menu())
        menu->checkEventToStopUsingWorkbenchOnDamageReceived();
}

void craftingSystem::checkStateOnCraftObject() {
    playerController* controller = mainPlayerController.get();
    if (!controller) return;
    // The two settings are not fallbacks for each other: at a workbench with its animation turned
    // off, no animation plays even if the one for crafting anywhere is on.
    if (menuOpenedFromWorkbench) {
        if (useAnimationOnCraftObjectOnWorkbench)
            controller->playerCrossFadeInFixedTime(animationNameOnCraftOnWorkbench);
    } else if (useAnimationOnCraftObjectAnywhere) {
        controller->playerCrossFadeInFixedTime(animationNameOnCraftAnywhere);
    }
}

// An empty string is returned when there is no menu.
std::string craftingSystem::getCurrentObjectSelectedName() {
    craftingUISystem* menu = this->menu();
    return menu ? menu->getCurrentObjectSelectedName() : std::string();
}

void craftingSystem::updateObjectSelectedName(const std::string& categoryName,
                                              const std::string& objectName) {
    if (craftingUISystem* menu = this->menu())
        menu->updateObjectSelectedName(categoryName, objectName);
}

void craftingSystem::setUseOnlyBlueprintsUnlockedState(bool state) {
    // Stored before menu() is called, so a hand-over triggered by that call already carries the
    // new value.
    useOnlyBlueprintsUnlocked = state;
    if (craftingUISystem* menu = this->menu()) menu->setUseOnlyBlueprintsUnlockedState(state);
}

void craftingSystem::setBlueprintsUnlockedListValue(const std::vector<std::string>& newList) {
    blueprintsUnlockedList = newList;
    if (craftingUISystem* menu = this->menu())
        menu->setBlueprintsUnlockedListValue(blueprintsUnlockedList);
}

// A blueprint already in the list is not added again and raises no event, but the menu is told in
// both cases.
void craftingSystem::addNewBlueprintsUnlockedElement(
    const std::string& newBlueprintsUnlockedElement) {
    if (std::find(blueprintsUnlockedList.begin(), blueprintsUnlockedList.end(),
                  newBlueprintsUnlockedElement) == blueprintsUnlockedList.end()) {
        blueprintsUnlockedList.push_back(newBlueprintsUnlockedElement);
        // The event receives one text: element "Lamp" with the extra message "unlocked" gives
        // "Lamp unlocked".
        if (useEventOnUnlockBlueprint)
            eventOnUnlockBlueprint.invoke(newBlueprintsUnlockedElement + " " +
                                          extraMessageOnUnlockBlueprint);
    }
    if (craftingUISystem* menu = this->menu())
        menu->addNewBlueprintsUnlockedElement(newBlueprintsUnlockedElement);
}

void craftingSystem::setObjectCategoriesToCraftAvailableAtAnyMomentValue(
    const std::vector<std::string>& newList) {
    objectCategoriesToCraftAvailableAtAnyMoment = newList;
}

void craftingSystem::addObjectCategoriesToCraftAvailableAtAnyMomentElement(
    const std::string& name) {
    auto& list = objectCategoriesToCraftAvailableAtAnyMoment;
    // Keeps this addition from creating duplicates; the setter above stores its list unfiltered.
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The pointer leads to a snapshot held by this object, not to the live jobs. The next call
// overwrites it, and edits made through it do not reach the menu.
std::vector<craftObjectInTimeSimpleInfo>* craftingSystem::getCraftObjectInTimeInfoList() {
    craftingUISystem* current = menu();
    craftObjectInTimeSnapshot =
        current ? current->getCraftObjectInTimeInfoList() : craftObjectInTimeInfoList;
    return &craftObjectInTimeSnapshot;
}

bool craftingSystem::anyObjectToCraftInTimeActive() {
    craftingUISystem* current = menu();
    // Jobs still waiting for a menu count as active.
    if (!current) return !craftObjectInTimeInfoList.empty();
    return current->anyObjectToCraftInTimeActive();
}

// With a menu the jobs go straight to it. Without one they are appended to those already waiting,
// so two waiting jobs and three new ones make five, and assignCraftingMenu passes them on
// together.
void craftingSystem::setCraftObjectInTimeInfoList(
    const std::vector<craftObjectInTimeSimpleInfo>& newCraftObjectInTimeSimpleInfoList) {
    if (craftingUISystem* menu = this->menu()) {
        menu->setCraftObjectInTimeInfoList(newCraftObjectInTimeSimpleInfoList);
        return;
    }
    // A load runs before the first frame, when the menu is not found yet: keep the jobs until
    // it is.
    for (const craftObjectInTimeSimpleInfo& info : newCraftObjectInTimeSimpleInfoList)
        craftObjectInTimeInfoList.push_back(info);
}

void craftingSystem::removeObjectAmountFromInventoryByName(const std::string& objectName,
                                                           int amount) {
    if (mainInventorymanager)
        mainInventorymanager->removeObjectAmountFromInventoryByName(objectName, amount);
}

void craftingSystem::removeObjectAmountFromInventoryByIndex(int index, int amount) {
    if (mainInventorymanager) mainInventorymanager->removeObjectAmountFromInventory(index, amount);
}

// Gives access to the inventory's list itself rather than a copy, so changes made through the
// pointer affect the inventory. Null means there is no inventory manager.
std::vector<inventoryInfo>* craftingSystem::getInventoryList() {
    return mainInventorymanager ? &mainInventorymanager->getInventoryList() : nullptr;
}

inventoryInfo* craftingSystem::getInventoryInfoByName(const std::string& objectName) {
    return mainInventorymanager ? mainInventorymanager->getInventoryInfoByName(objectName)
                                : nullptr;
}

inventoryInfo* craftingSystem::getInventoryInfoByIndex(int index) {
    return mainInventorymanager ? mainInventorymanager->getInventoryInfoByIndex(index) : nullptr;
}

// Without an inventory manager the answer is -1, so a comparison with a required amount of zero or
// more fails.
int craftingSystem::getInventoryObjectAmountByName(const std::string& objectName) {
    return mainInventorymanager ? mainInventorymanager->getInventoryObjectAmountByName(objectName)
                                : -1;
}

Texture* craftingSystem::getInventoryObjectIconByName(const std::string& objectName) {
    return mainInventorymanager ? mainInventorymanager->getInventoryObjectIconByName(objectName)
                                : nullptr;
}

SceneObject* craftingSystem::getInventoryMeshByName(const std::string& objectName) {
    return mainInventorymanager ? mainInventorymanager->getInventoryMeshByName(objectName)
                                : nullptr;
}

int craftingSystem::getCurrentInventoryObjectIndex() {
    return mainInventorymanager ? mainInventorymanager->getCurrentInventoryObjectIndex() : -1;
}

// Goes through the giver with the character object, so it does not depend on mainInventorymanager
// being set.
void craftingSystem::giveInventoryObjectToCharacter(const std::string& objectName, int amount) {
    inventoryObjectGiver::giveInventoryObjectToCharacter(
        playerGameObject.get(), objectName, amount,
        positionToSpawnObjectsIfNotSpaceOnInventory.get(), 0, 2, engine::ForceMode::Force, 0, false,
        false, true);
}

// A stat that is not found fails even for an amount of 0. The limit is inclusive: for an amount of
// 5, a value of 5.0 passes and 4.5 does not.
bool craftingSystem::checkIfStatValueAvailable(const std::string& statName, int amount) {
    playerStatsSystem* stats = mainPlayerStatsSystem.get();
    if (!stats || stats->getStatValueIndex(statName) < 0) return false;
    return stats->getStatValue(statName) >= static_cast<float>(amount);
}

// The amount keeps its sign, so a negative one is passed on as a reduction. No minimum is tested
// here; checkIfStatValueAvailable is the separate check for that.
void craftingSystem::addOrRemovePlayerStatAmount(const std::string& statName, int amount) {
    if (playerStatsSystem* stats = mainPlayerStatsSystem.get())
        stats->addOrRemovePlayerStatAmount(statName, static_cast<float>(amount));
}

bool craftingSystem::repairDurabilityObjectByIndex(int index) {
    return mainInventorymanager && mainInventorymanager->repairDurabilityObjectByIndex(index);
}

bool craftingSystem::isObjectBroken(int index) {
    return mainInventorymanager && mainInventorymanager->isObjectBroken(index);
}

// Without an inventory manager the durability counts as complete, the opposite default to the
// other durability queries, so nothing appears to need repair.
bool craftingSystem::isObjectDurabilityComplete(int index) {
    return !mainInventorymanager || mainInventorymanager->isObjectDurabilityComplete(index);
}

void craftingSystem::repairCurrentObjectSelectedOnInventoryMenu() {
    if (!mainInventorymanager || !mainInventorymanager->checkDurabilityOnObjectEnabled) return;
    // A repair can be requested from the inventory before the crafting menu was ever opened, so
    // the menu is searched for here as well.
    if (!mainCraftingUISystemAssigned) findCraftingMenu();
    if (craftingUISystem* menu = this->menu()) menu->repairCurrentObjectSelectedOnInventoryMenu();
}

void craftingSystem::updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool repaired) {
    if (mainInventorymanager)
        mainInventorymanager->updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(repaired);
}

namespace {

// The character's object stats registry, found through its component registry the first time.
objectsStatsSystem* statsRegistry(craftingSystem& facade) {
    // The registry found is stored in the facade, so later calls skip the search. If none is found
    // the reference stays empty and the next call tries again.
    if (!facade.mainObjectsStatsSystem && facade.playerGameObject)
        if (auto* registry = facade.playerGameObject->getComponent<playerComponentsManager>())
            facade.mainObjectsStatsSystem = registry->getObjectsStatsSystem();
    return facade.mainObjectsStatsSystem.get();
}

}  // namespace

// Null is returned when the character has no stats registry, so the result must be tested before
// use.
const std::vector<objectStatInfo>* craftingSystem::getStatsFromObjectByName(
    const std::string& objectName) {
    objectsStatsSystem* stats = statsRegistry(*this);
    return stats ? stats->getStatsFromObjectByName(objectName) : nullptr;
}

// Without a registry, no object counts as upgradable.
bool craftingSystem::objectCanBeUpgraded(const std::string& objectName) {
    objectsStatsSystem* stats = statsRegistry(*this);
    return stats && stats->objectCanBeUpgraded(objectName);
}
