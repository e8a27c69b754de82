/*
 * Saves and restores the objects a character carries, along with the slot count, the infinite-slot
 * flag, the last weapon in hand and the crafting state. A save brings durability up to date, turns
 * the live inventory into one player record and writes it into the file's slot list. A load fills
 * persistanceInfoList and pendingValues, puts the crafting state straight on the character, and
 * leaves the rest to loadInfoOnMainComponent, which initializes the inventory before it applies
 * them. A memory snapshot fills the same list without a file and leaves pendingValues empty.
 * Saving and loading each have their own switch on the inventory.
 */
#include "src/save/sections/savePlayerInventoryInfo.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryStockOperations.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveSectionSlots.h"
#include "src/save/system/savedAmount.h"

namespace {

void debugLine(bool show, const std::string& line) {
    if (show) engine::Debug::log(line);
}

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

namespace {

// The character's crafting state from a saved record: the only-unlocked switch, the unlocked
// list when it applies, the timed jobs when there were any, and the categories when not empty.
void restoreCraftingState(const persistanceInventoryListByPlayerInfo& player,
                          SceneObject* character) {
    // No categories pointer means the character has no crafting system, so there is nothing to
    // restore the state to.
    if (!QRN_Utils::getObjectCategoriesToCraftAvailableAtAnyMomentValue(character)) return;
    // The switch is set for both values, but the unlocked list only when it is on. A save with the
    // switch off leaves the character's present list alone.
    QRN_Utils::setUseOnlyBlueprintsUnlockedState(character, player.useOnlyBlueprintsUnlocked);
    if (player.useOnlyBlueprintsUnlocked)
        QRN_Utils::setBlueprintsUnlockedListValue(character, player.blueprintsUnlockedList);
    // A save without timed jobs does not clear the character's job list; it is left as it stands.
    if (player.anyObjectToCraftInTimeActive)
        QRN_Utils::setCraftObjectInTimeInfoList(character, player.craftObjectInTimeSimpleInfoList);
    // The optional is tested before it is read, since it is null for a character saved without
    // crafting. An empty saved list is skipped too, so the character keeps his own categories.
    if (player.objectCategoriesToCraftAvailableAtAnyMoment &&
        !player.objectCategoriesToCraftAvailableAtAnyMoment->empty())
        QRN_Utils::setObjectCategoriesToCraftAvailableAtAnyMomentValue(
            character, *player.objectCategoriesToCraftAvailableAtAnyMoment);
}

}  // namespace

void savePlayerInventoryInfo::saveGame(int saveNumber, int playerID,
                                       const std::string& currentSaveDataPath, bool showDebugInfo,
                                       bool) {
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo, false);
}

void savePlayerInventoryInfo::loadGame(int saveNumberToLoad, int playerID,
                                       const std::string& currentSaveDataPath, bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

// Needs mainInventoryManager to be set, because the inventory is used without a test.
// saveGameContent makes that test before it calls.
persistanceInventoryListByPlayerInfo savePlayerInventoryInfo::getPersistanceList(
    int playerID, bool showDebugInfo) {
    persistanceInventoryListByPlayerInfo record;
    record.playerID = playerID;
    inventoryManagerInfo* inventory = mainInventoryManager.get();
    record.inventorySlotAmount = inventory->getInventorySlotAmount();
    record.infiniteSlots = inventory->isInfiniteSlotsActive();
    // Without a crafting system the categories list is stored as null.
    record.objectCategoriesToCraftAvailableAtAnyMoment.reset();
    SceneObject* character = &inventory->sceneObject();
    // The pointers returned here lead to the character's own lists. Their contents are copied into
    // the record, so later changes on the character do not reach it.
    if (std::vector<std::string>* categories =
            QRN_Utils::getObjectCategoriesToCraftAvailableAtAnyMomentValue(character)) {
        // The unlocked list and the timed jobs are copied only when their flag is on.
        // restoreCraftingState reads the same flags, so an absent list is not mistaken for an
        // empty one.
        record.useOnlyBlueprintsUnlocked = QRN_Utils::isUseOnlyBlueprintsUnlockedActive(character);
        if (record.useOnlyBlueprintsUnlocked)
            if (std::vector<std::string>* unlocked =
                    QRN_Utils::getBlueprintsUnlockedListValue(character))
                record.blueprintsUnlockedList = *unlocked;
        record.anyObjectToCraftInTimeActive = QRN_Utils::anyObjectToCraftInTimeActive(character);
        if (record.anyObjectToCraftInTimeActive)
            if (auto* jobs = QRN_Utils::getCraftObjectInTimeInfoList(character))
                record.craftObjectInTimeSimpleInfoList = *jobs;
        // From here the optional holds a value, even if the list is empty. Null stands for no
        // crafting system, an empty list for a crafting system without categories.
        record.objectCategoriesToCraftAvailableAtAnyMoment = *categories;
    }
    record.lastWeaponCarriedOnHandsName = inventory->getLastWeaponCarriedOnHandsName();
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo,
              "Number of inventory slots available: " + std::to_string(record.inventorySlotAmount));
    debugLine(showDebugInfo, "\n\n");
    for (const inventoryInfo& item : inventory->getInventoryList()) {
        // Entries with no amount are left out. The object list can therefore be shorter than
        // inventorySlotAmount, which is stored separately.
        if (item.amount <= 0) continue;
        persistanceInventoryObjectInfo saved;
        saved.Name = item.Name;
        saved.amount = item.amount;
        saved.infiniteAmount = item.infiniteAmount;
        // Both name fields of the record are filled from the item's one name, as the memory
        // snapshot does too.
        saved.inventoryObjectName = item.Name;
        saved.categoryIndex = item.categoryIndex;
        saved.elementIndex = item.elementIndex;
        saved.isEquipped = item.isEquipped;
        saved.quickAccessSlotIndex = item.quickAccessSlotIndex;
        saved.useDurability = item.useDurability;
        saved.durabilityAmount = item.durabilityAmount;
        saved.maxDurabilityAmount = item.maxDurabilityAmount;
        saved.objectIsBroken = item.objectIsBroken;
        saved.isWeapon = item.isWeapon;
        saved.isMeleeWeapon = item.isMeleeWeapon;
        // Only a weapon that is not a melee weapon has a magazine to store; other objects keep the
        // record's default.
        if (item.isWeapon && !item.isMeleeWeapon)
            saved.projectilesInMagazine = item.projectilesInMagazine;
        debugLine(showDebugInfo, "Object Name: " + saved.Name +
                                     " Amount: " + std::to_string(saved.amount) +
                                     " category index " + std::to_string(saved.categoryIndex) +
                                     " element index " + std::to_string(saved.elementIndex));
        // The debug line comes before this move, which leaves the strings of saved without a
        // dependable content.
        record.inventoryObjectList.push_back(std::move(saved));
    }
    return record;
}

void savePlayerInventoryInfo::saveGameContent(int currentSaveNumber, int playerID,
                                              const std::string& currentSaveDataPath,
                                              bool showDebugInfo, bool) {
    // An inventory that is missing or switched off for saving is no failure. Only the write at the
    // end can turn this false.
    lastWriteSucceeded = true;
    inventoryManagerInfo* inventory = mainInventoryManager.get();
    if (!inventory || !inventory->isSaveCurrentPlayerInventoryToSaveFileActive()) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving player inventory");
    // The carried objects' current durability goes into their slots before the slots are read.
    inventory->updateDurabilityAmountStateOnAllInventoryObjects();

    persistanceInventoryListByPlayerInfo record = getPersistanceList(playerID, showDebugInfo);
    std::vector<persistanceInventoryListBySaveSlotInfo> slots;
    saveFileStore::readListToRewrite(currentSaveDataPath, slots);
    debugLine(showDebugInfo,
              "Number of save list for player inventory " + std::to_string(slots.size()));

    // Points into slots. It is last used before a fresh slot is appended, as a push_back could
    // move the elements it points to.
    persistanceInventoryListBySaveSlotInfo* slot = nullptr;
    for (auto& candidate : slots)
        if (candidate.saveNumber == currentSaveNumber) {
            slot = &candidate;
            break;
        }
    // An index and not a pointer, because the debug lines print it. With players 1, 4 and 7 in the
    // slot, player 4 gives 1, and an unknown player leaves -1.
    int playerIndex = -1;
    if (slot)
        for (size_t i = 0; i < slot->playerInventoryList.size(); ++i)
            if (slot->playerInventoryList[i].playerID == record.playerID) {
                playerIndex = static_cast<int>(i);
                break;
            }
    const bool slotFound = slot != nullptr;
    // The one slot this save changes (or adds): the others are written back as they were read.
    const size_t changed = slot ? static_cast<size_t>(slot - slots.data()) : slots.size();
    // Taken while the record still owns its list; each of the branches below moves the record
    // away.
    const size_t objectCount = record.inventoryObjectList.size();
    // A known player's record is replaced as a whole, so slot count, crafting state and objects
    // come from the same save. Nothing of the older record is merged in.
    if (slot && playerIndex >= 0) {
        slot->playerInventoryList[static_cast<size_t>(playerIndex)] = std::move(record);
    } else if (slot) {
        slot->playerInventoryList.push_back(std::move(record));
    } else {
        persistanceInventoryListBySaveSlotInfo fresh;
        fresh.saveNumber = currentSaveNumber;
        // The home-menu mark is given only when a slot is created. Saving into an existing slot
        // keeps the mark that slot already has, and loadGameContent relies on it to find the
        // starting inventory.
        fresh.gameSavedOnHomeMenu = gameSavedOnHomeMenu;
        if (gameSavedOnHomeMenu) {
            debugLine(showDebugInfo, "Game saved on home menu");
            debugLine(showDebugInfo, "\n\n");
        }
        fresh.playerInventoryList.push_back(std::move(record));
        slots.push_back(std::move(fresh));
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "EXTRA INFO\n");
    debugLine(showDebugInfo, "PLAYER INVENTORY");
    debugLine(showDebugInfo, "Number of objects: " + std::to_string(objectCount));
    debugLine(showDebugInfo, "Current Save Number " + std::to_string(currentSaveNumber));
    debugLine(showDebugInfo, std::string("Save Located ") + trueFalse(slotFound));
    debugLine(showDebugInfo, std::string("Player Located ") + trueFalse(playerIndex >= 0));
    debugLine(showDebugInfo, "Player ID " + std::to_string(playerID));
    // This is the position found before the write, so a player who was just added is reported as
    // -1.
    debugLine(showDebugInfo, "Save List Index " + std::to_string(playerIndex));
    lastWriteSucceeded = saveFileStore::writeList(currentSaveDataPath, std::move(slots), changed);
}

void savePlayerInventoryInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                              const std::string& currentSaveDataPath,
                                              bool showDebugInfo) {
    inventoryManagerInfo* inventory = mainInventoryManager.get();
    if (!inventory) return;
    // Dropped before the switch is tested, so values from an earlier load cannot be applied after
    // this one ends early.
    pendingValues.reset();
    if (!inventory->isLoadCurrentPlayerInventoryFromSaveFileActive()) {
        inventory->initializeInventoryValues();
        return;
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Loading player inventory with PLAYER ID " + std::to_string(playerID) +
                                 " and saveNumberToLoad " + std::to_string(saveNumberToLoad));
    persistanceInfoList.clear();
    std::vector<persistanceInventoryListBySaveSlotInfo> slots;
    // The state only chooses the debug text. The load goes on with whatever is in slots, and an
    // empty list means that no player is found.
    const auto state = saveFileStore::readList(currentSaveDataPath, slots);
    debugLine(showDebugInfo,
              (state == saveFileStore::readState::loaded ? "Save File located "
                                                         : "Save File not located ") +
                  currentSaveDataPath);
    debugLine(showDebugInfo, "\n\n");

    if (saveNumberToLoad >= 0) {
        // Holds only when a slot number is set aside and it is the one being loaded. With 9 set
        // aside, loading 9 turns the rule on and loading 2 does not; a negative number keeps it
        // off.
        const bool homeMenuRule = saveNumberToIgnoreSaveLoadInfo >= 0 &&
                                  saveNumberToIgnoreSaveLoadInfo == saveNumberToLoad;
        int slotIndex = -1;
        bool removeSlot = false;
        // The first slot that fits either test wins, in file order. Take slot 2 marked as saved on
        // the home menu, followed by an unmarked slot 9. Loading 9 under the home-menu rule picks
        // slot 2 at index 0, while without the rule it picks slot 9 at index 1.
        for (size_t i = 0; i < slots.size(); ++i) {
            const bool byNumber = slots[i].saveNumber == saveNumberToLoad;
            const bool byHomeMenu = homeMenuRule && slots[i].gameSavedOnHomeMenu;
            if (byNumber || byHomeMenu) {
                slotIndex = static_cast<int>(i);
                // Depends on the mark alone, so a slot that fits by number and by home menu is
                // removed after loading as well.
                removeSlot = byHomeMenu;
                break;
            }
        }
        // Points into slots, so everything needed from the record has to be read before a slot is
        // erased.
        const persistanceInventoryListByPlayerInfo* player = nullptr;
        if (slotIndex >= 0) {
            const auto& players = slots[static_cast<size_t>(slotIndex)].playerInventoryList;
            const int index = saveSectionSlots::findLoadedPlayer(players, playerID, homeMenuRule);
            if (index >= 0) player = &players[static_cast<size_t>(index)];
        }
        if (player) {
            for (const persistanceInventoryObjectInfo& saved : player->inventoryObjectList) {
                inventoryListElement element;
                element.Name = saved.Name;
                element.inventoryObjectName = saved.inventoryObjectName;
                element.amount = saved.amount;
                element.infiniteAmount = saved.infiniteAmount;
                element.categoryIndex = saved.categoryIndex;
                element.elementIndex = saved.elementIndex;
                element.isEquipped = saved.isEquipped;
                element.quickAccessSlotIndex = saved.quickAccessSlotIndex;
                element.useDurability = saved.useDurability;
                element.durabilityAmount = saved.durabilityAmount;
                element.maxDurabilityAmount = saved.maxDurabilityAmount;
                // A durability the game never writes would break or mend the item at random and
                // go into the next save: the item takes the catalog's own.
                if (!savedAmount::isPossible(saved.durabilityAmount) ||
                    !savedAmount::isPossible(saved.maxDurabilityAmount)) {
                    // Both figures are replaced even if only one is impossible, so they stay a
                    // matching pair. With an impossible durability, a saved maximum of 100 and a
                    // catalog entry of 50 of 80, the item gets 50 of 80 and not 50 of 100. If the
                    // catalog has no such entry, the defaults of a new inventoryInfo are used.
                    const inventoryInfo* record = inventoryStockOperations::catalogRecordAt(
                        inventoryListManager::Instance(), saved.categoryIndex, saved.elementIndex);
                    const inventoryInfo fresh;
                    element.durabilityAmount = (record ? *record : fresh).durabilityAmount;
                    element.maxDurabilityAmount = (record ? *record : fresh).maxDurabilityAmount;
                    engine::Debug::logWarning("WARNING: the save file " + currentSaveDataPath +
                                              " gives the object " + saved.Name +
                                              " the durability " +
                                              savedAmount::text(saved.durabilityAmount) + " of " +
                                              savedAmount::text(saved.maxDurabilityAmount) +
                                              ", which the game never saves; it takes its own " +
                                              savedAmount::text(element.durabilityAmount) + " of " +
                                              savedAmount::text(element.maxDurabilityAmount));
                }
                element.objectIsBroken = saved.objectIsBroken;
                element.isWeapon = saved.isWeapon;
                element.isMeleeWeapon = saved.isMeleeWeapon;
                // Copied without a weapon test: for other objects the save left this field at the
                // record's default.
                element.projectilesInMagazine = saved.projectilesInMagazine;
                persistanceInfoList.push_back(std::move(element));
            }
            int slotAmount = player->inventorySlotAmount;
            // A count above the limit is turned into -1, which the apply step reads as no stored
            // count. If the limit were 200, a saved 5000 would become -1 and 200 would pass. A
            // negative count in the file ends the same way, without a warning.
            if (slotAmount > maxSlotAmount) {
                engine::Debug::logWarning("WARNING: the save file " + currentSaveDataPath +
                                          " gives the inventory " + std::to_string(slotAmount) +
                                          " slots, more than an inventory holds (" +
                                          std::to_string(maxSlotAmount) + "); it keeps its own " +
                                          std::to_string(inventory->getInventorySlotAmount()));
                slotAmount = -1;
            }
            // Set only when a player record was found. Without one the apply step leaves slot
            // count, infinite-slot flag and last weapon to the inventory's own initialization.
            pendingValues = savedValues{slotAmount, player->infiniteSlots,
                                        player->lastWeaponCarriedOnHandsName};
            // Crafting state does not wait in pendingValues; it goes to the character at once,
            // before the inventory is initialized.
            restoreCraftingState(*player, &inventory->sceneObject());
            // The home-menu inventory is used up by the load: its slot leaves the file, so a later
            // load does not find it again. This comes after the last use of player, which points
            // into the erased slot. If the slot has no record for the player, it stays in the
            // file.
            if (removeSlot) {
                slots.erase(slots.begin() + slotIndex);
                saveFileStore::writeList(currentSaveDataPath, slots);
                debugLine(showDebugInfo, "REMOVE SLOT FROM INITIAL INVENTORY ON NEW GAME");
            }
        }
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "PLAYER INVENTORY");
    debugLine(showDebugInfo, "Inventory Loaded in Save Number " + std::to_string(saveNumberToLoad));
    debugLine(showDebugInfo, "Number of objects: " + std::to_string(persistanceInfoList.size()));
    for (const inventoryListElement& element : persistanceInfoList)
        debugLine(showDebugInfo,
                  "Object Name: " + element.Name + " Amount: " + std::to_string(element.amount));
    // Runs also when nothing was found, so the inventory is still initialized, with no saved
    // objects.
    loadInfoOnMainComponent();
}

// The order matters: the loading state is raised first, initialization follows, and the saved
// objects and values go on top of it. Initializing later would run over what was just restored.
// This method does not lower the loading state itself.
void savePlayerInventoryInfo::loadInfoOnMainComponent() {
    inventoryManagerInfo* inventory = mainInventoryManager.get();
    if (!inventory) return;
    inventory->setIsLoadingGameState(true);
    inventory->initializeInventoryValues();
    // With an empty list the inventory stays as initializeInventoryValues left it.
    if (!persistanceInfoList.empty())
        inventory->setNewInventoryListManagerList(persistanceInfoList);
    // The values read from a save: the slot count when it was stored, the infinite-slot flag when
    // the inventory takes it from saves, and the weapon that was in hand.
    if (pendingValues) {
        // Zero is a stored count and is applied; only a negative one is skipped.
        if (pendingValues->slotAmount >= 0)
            inventory->setInventorySlotAmountValue(pendingValues->slotAmount);
        if (inventory->isSetInfiniteSlotValuesOnSaveLoadActive())
            inventory->setInfiniteSlotsState(pendingValues->infiniteSlots);
        inventory->setLastWeaponCarriedOnHandsName(pendingValues->lastWeaponName);
        // The values serve one load only. persistanceInfoList is kept, so a further call applies
        // the objects again but not these values.
        pendingValues.reset();
    }
}

// Takes the carried objects as the pending list whatever the save and load switches say. Without
// an inventory it returns before the clear, and an older list stays.
void savePlayerInventoryInfo::saveCurrentInventoryToMemory() {
    inventoryManagerInfo* inventory = mainInventoryManager.get();
    if (!inventory) return;
    persistanceInfoList.clear();
    // A snapshot carries objects only. With no pending values, the apply step sets neither the
    // slot count, the infinite-slot flag nor the last weapon.
    pendingValues.reset();
    // Has to come before the loop, which copies the durability found in the slots.
    inventory->updateDurabilityAmountStateOnAllInventoryObjects();
    for (const inventoryInfo& item : inventory->getInventoryList()) {
        // The same rule as in getPersistanceList, so a snapshot and a file save keep the same
        // objects.
        if (item.amount <= 0) continue;
        inventoryListElement element;
        element.Name = item.Name;
        element.inventoryObjectName = item.Name;
        element.amount = item.amount;
        element.infiniteAmount = item.infiniteAmount;
        element.categoryIndex = item.categoryIndex;
        element.elementIndex = item.elementIndex;
        element.isEquipped = item.isEquipped;
        element.quickAccessSlotIndex = item.quickAccessSlotIndex;
        element.useDurability = item.useDurability;
        element.durabilityAmount = item.durabilityAmount;
        element.maxDurabilityAmount = item.maxDurabilityAmount;
        element.objectIsBroken = item.objectIsBroken;
        element.isWeapon = item.isWeapon;
        element.isMeleeWeapon = item.isMeleeWeapon;
        // The magazine travels with the weapon across a level change too.
        if (item.isWeapon && !item.isMeleeWeapon)
            element.projectilesInMagazine = item.projectilesInMagazine;
        persistanceInfoList.push_back(std::move(element));
    }
}

// Initializes the inventory alone: the loading state is not raised, and a pending list is neither
// applied nor cleared.
void savePlayerInventoryInfo::initializeValues() {
    if (inventoryManagerInfo* inventory = mainInventoryManager.get())
        inventory->initializeInventoryValues();
}
