/*
 * Stores a character's blend-shape values and accessories and gives them back, using the helper's
 * two temporal lists as the meeting point. A save has the helper store the current look, copies
 * those lists into a player record and places it in the file's slot list. A load filters the saved
 * values into persistanceInfoList, gathers the accessories, appends both to the helper's lists and
 * finally has the helper set them. The ignore flags and the set-aside slot number decide whether
 * slot and player have to match. Without a helper nothing is read, written or applied.
 */
#include "src/save/sections/savePlayerBlendshapesInfo.h"

#include "engine/core/debug.h"
#include "src/save/records/characterCustomizationBlendshapesInfo.h"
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

void savePlayerBlendshapesInfo::saveGame(int saveNumber, int playerID,
                                         const std::string& currentSaveDataPath, bool showDebugInfo,
                                         bool) {
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo);
}

void savePlayerBlendshapesInfo::loadGame(int saveNumberToLoad, int playerID,
                                         const std::string& currentSaveDataPath,
                                         bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

// Only has the helper check its customization manager. It applies no saved look; that is done by
// loadInfoOnMainComponent at the end of a load.
void savePlayerBlendshapesInfo::initializeValues() {
    if (auto* helper = mainCharacterCustomizationBlendshapesHelper.get())
        helper->checkMainCHaracterCustomizatationManager();
}

// Without a helper the record carries the player ID and two empty lists. The debug flag is not
// used here.
persistancePlayerBlendshapesInfo savePlayerBlendshapesInfo::getPersistanceList(int playerID, bool) {
    persistancePlayerBlendshapesInfo record;
    record.playerID = playerID;
    auto* helper = mainCharacterCustomizationBlendshapesHelper.get();
    if (!helper) return record;
    // Has to run before the copies below: they read the temporal lists, so the helper must first
    // store the present look.
    helper->storeBlendshapesCustomization();
    for (const auto& shape : helper->temporalBlendshapeInfoList)
        record.blendshapesList.push_back({shape.Name, shape.blendShapeValue});
    record.accessoriesList = helper->temporalCurrentAccessoriesList;
    return record;
}

void savePlayerBlendshapesInfo::saveGameContent(int currentSaveNumber, int playerID,
                                                const std::string& currentSaveDataPath,
                                                bool showDebugInfo) {
    // Holds for the early return as well: a character without a helper has nothing to write, and
    // that is not a failed save.
    lastWriteSucceeded = true;
    if (!mainCharacterCustomizationBlendshapesHelper) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving player blendshapes");
    persistancePlayerBlendshapesInfo record = getPersistanceList(playerID, showDebugInfo);
    // Counted now for the debug lines, because the record is moved into slots below.
    const std::size_t count = record.blendshapesList.size();
    std::vector<persistanceBlendshapesListBySaveSlotInfo> slots;
    saveFileStore::readListToRewrite(currentSaveDataPath, slots);
    debugLine(showDebugInfo,
              "Number of save list for player blendshapes " + std::to_string(slots.size()));
    // Finds or creates the place for the record and puts it there. The two member pointers tell
    // the shared routine where a slot keeps its players and where a player keeps the values. The
    // slotIndex it returns tells writeList which slot has changed.
    const auto where = saveSectionSlots::putPlayerRecord(
        slots, currentSaveNumber, std::move(record),
        &persistanceBlendshapesListBySaveSlotInfo::playerBlendshapesList,
        &persistancePlayerBlendshapesInfo::blendshapesList, ignoreSaveNumberOnSaveLoadInfo,
        ignorePlayerIDOnSaveLoadInfo, true);
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("EXTRA INFO\n");
        engine::Debug::log("PLAYER BLENDSHAPES");
        engine::Debug::log("Number of blendshpaes: " + std::to_string(count));
        engine::Debug::log("Current Save Number " + std::to_string(currentSaveNumber));
        engine::Debug::log(std::string("Save Located ") + trueFalse(where.slotFound));
        engine::Debug::log(std::string("Player Located ") + trueFalse(where.playerFound));
        // This is the player's position inside the slot, not the position of the slot in the file.
        engine::Debug::log("Save List Index " + std::to_string(where.playerIndex));
    }
    lastWriteSucceeded =
        saveFileStore::writeList(currentSaveDataPath, std::move(slots), where.slotIndex);
}

void savePlayerBlendshapesInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                                const std::string& currentSaveDataPath,
                                                bool showDebugInfo) {
    if (!mainCharacterCustomizationBlendshapesHelper) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo,
              "Loading player blendshapes with PLAYER ID " + std::to_string(playerID));
    // The shapes applied at the end come from this load alone, also when no record is found.
    persistanceInfoList.clear();
    // A negative slot number skips the file, but the apply step at the end still runs.
    if (saveNumberToLoad >= 0) {
        std::vector<persistanceBlendshapesListBySaveSlotInfo> slots;
        saveFileStore::readList(currentSaveDataPath, slots);
        debugLine(showDebugInfo,
                  "Number of save list for player blendshapes " + std::to_string(slots.size()));
        // A slot number set aside for it loads the first record, whatever its slot and player.
        const bool shared = saveNumberToIgnoreSaveLoadInfo >= 0 &&
                            saveNumberToIgnoreSaveLoadInfo == saveNumberToLoad;
        // When the set-aside number equals the number to load, both match rules are lifted at
        // once. With 5 set aside, loading 5 ignores slot and player, while loading 3 follows the
        // two flags alone. A negative set-aside number turns this off.
        if (const auto* player = saveSectionSlots::loadedPlayer(
                slots, saveNumberToLoad, playerID,
                &persistanceBlendshapesListBySaveSlotInfo::playerBlendshapesList,
                ignoreSaveNumberOnSaveLoadInfo || shared, ignorePlayerIDOnSaveLoadInfo || shared)) {
            // A weight the game never writes would go to the body's mesh: that shape keeps the
            // body's own.
            for (const persistanceBlendshapesInfo& shape : player->blendshapesList) {
                // A refused weight drops only its own shape. Of three saved shapes with an
                // impossible second one, the first and the third are kept in their order.
                if (savedAmount::isPossible(shape.blendShapeValue)) {
                    persistanceInfoList.push_back(shape);
                    continue;
                }
                engine::Debug::logWarning("WARNING: the save file " + currentSaveDataPath +
                                          " gives the blend shape " + shape.Name + " the weight " +
                                          savedAmount::text(shape.blendShapeValue) +
                                          ", which the game never saves; the body keeps its own");
            }
            // Accessories are names without a weight, so they are taken over as they are.
            accessoriesList.insert(accessoriesList.end(), player->accessoriesList.begin(),
                                   player->accessoriesList.end());
        }
    }
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("PLAYER BLENDSHAPES");
        engine::Debug::log("Blendshapes Loaded in Save Number " + std::to_string(saveNumberToLoad));
        engine::Debug::log("Number of objects: " + std::to_string(persistanceInfoList.size()));
        for (const auto& shape : persistanceInfoList)
            engine::Debug::log(shape.Name + " " + std::to_string(shape.blendShapeValue));
    }
    // Reached also when no record was found, so that the helper's manager check still takes place.
    loadInfoOnMainComponent();
}

// The manager check comes first and runs even when there is nothing to apply. With both lists
// empty the method stops there, and setBlendshapeList is not called.
void savePlayerBlendshapesInfo::loadInfoOnMainComponent() {
    auto* helper = mainCharacterCustomizationBlendshapesHelper.get();
    if (!helper) return;
    helper->checkMainCHaracterCustomizatationManager();
    // A character without blend shapes still gets back the accessories he wore.
    if (persistanceInfoList.empty() && accessoriesList.empty()) return;
    // Entries are added behind those the helper already holds; nothing is removed from its lists
    // here.
    for (const auto& shape : persistanceInfoList)
        helper->temporalBlendshapeInfoList.push_back({shape.Name, shape.blendShapeValue});
    helper->temporalCurrentAccessoriesList.insert(helper->temporalCurrentAccessoriesList.end(),
                                                  accessoriesList.begin(), accessoriesList.end());
    // Comes last because the helper works from the temporal lists, which have to be complete by
    // then.
    helper->setBlendshapeList();
}
