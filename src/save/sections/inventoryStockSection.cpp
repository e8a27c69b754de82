/*
 * Reads and writes the single item stock that a save slot holds in its first player record. A
 * write reads the whole file, changes or adds one slot and hands the full list back to the store
 * together with the index of that slot. A read returns the stock of one slot, or nothing.
 */
#include "src/save/sections/inventoryStockSection.h"

#include <vector>

#include "engine/core/debug.h"
#include "src/save/records/persistanceInventoryListBySaveSlotInfo.h"
#include "src/save/system/saveFileStore.h"

bool inventoryStockSection::writeStock(const std::string& path, int saveNumber,
                                       persistanceInventoryListByPlayerInfo record,
                                       const char* section, bool showDebugInfo) {
    std::vector<persistanceInventoryListBySaveSlotInfo> slots;
    saveFileStore::readListToRewrite(path, slots);
    // Points into `slots`, so the vector must not grow while it is in use; the only `push_back`
    // below runs when it is null.
    persistanceInventoryListBySaveSlotInfo* slot = nullptr;
    for (auto& candidate : slots)
        if (candidate.saveNumber == saveNumber) {
            slot = &candidate;
            break;
        }
    // Counted now because `record` is moved from further down, before the debug lines print the
    // number.
    const size_t count = record.inventoryObjectList.size();
    const bool found = slot != nullptr;
    // The one slot this save changes (or adds): the others are written back as they were read.
    const std::size_t changed = slot ? static_cast<std::size_t>(slot - slots.data()) : slots.size();
    if (!slot) {
        persistanceInventoryListBySaveSlotInfo fresh;
        fresh.saveNumber = saveNumber;
        fresh.playerInventoryList.push_back(std::move(record));
        slots.push_back(std::move(fresh));
    } else if (slot->playerInventoryList.empty()) {
        slot->playerInventoryList.push_back(std::move(record));
    } else {
        // Only the item list is replaced. The other fields of the stored player record, its player
        // included, stay as they were read.
        slot->playerInventoryList[0].inventoryObjectList = std::move(record.inventoryObjectList);
    }
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log(section);
        engine::Debug::log("Number of objects: " + std::to_string(count));
        engine::Debug::log("Current Save Number " + std::to_string(saveNumber));
        engine::Debug::log(std::string("Save Located ") + (found ? "True" : "False"));
    }
    return saveFileStore::writeList(path, std::move(slots), changed);
}

std::optional<persistanceInventoryListByPlayerInfo> inventoryStockSection::readStock(
    const std::string& path, int saveNumber) {
    // A negative number names no slot, so the file is not even read.
    if (saveNumber < 0) return std::nullopt;
    std::vector<persistanceInventoryListBySaveSlotInfo> slots;
    saveFileStore::readList(path, slots);
    // The first slot with the number decides: when it has no player record the answer is empty,
    // and later slots are not tried.
    for (auto& slot : slots)
        if (slot.saveNumber == saveNumber)
            return slot.playerInventoryList.empty()
                       ? std::nullopt
                       : std::optional(std::move(slot.playerInventoryList[0]));
    return std::nullopt;
}
