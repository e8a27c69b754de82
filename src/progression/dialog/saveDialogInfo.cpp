/*
 * Keeps dialog progress in a file nested as save slot, player and content entry. Saving reads the
 * whole file, replaces the active scene's entries of one player in one slot and writes everything
 * back, so other slots and players pass through as read. Loading filters the same nesting down to
 * the active scene into persistanceInfoList, which initializeValuesOnComponent then applies to the
 * contents and empties. Both directions get their contents from manager() and do nothing without
 * an enabled dialog manager.
 */
#include "src/progression/dialog/saveDialogInfo.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/dialog/dialogContentSystem.h"
#include "src/progression/dialog/dialogManager.h"
#include "src/save/system/saveFileStore.h"
#include "src/ui/pause/menuPause.h"

namespace {

// The flag gates only the output; callers build the text either way.
void debugLine(bool show, const std::string& line) {
    if (show) engine::Debug::log(line);
}

}  // namespace

dialogManager* saveDialogInfo::manager() {
    if (dialogManager* m = mainDialogManager.get()) return m;
    dialogManager* found = dialogManager::Instance();
    if (!found) {
        // The administrator adds the manager unregistered: the scene search below finds it.
        QRN_Utils::instantiateMainManagerOnSceneWithType(dialogManager::getMainManagerName(),
                                                         componentClass::of<dialogManager>());
        found = dialogManager::Instance();
    }
    if (!found) found = engine::findObjectOfType<dialogManager>();
    // Kept so that later calls return at the top. A failed search stores null, and the next call
    // goes through all the steps again.
    mainDialogManager = found;
    return found;
}

// The last parameter, whether the game is saved for a scene change, has no effect here and so
// stays unnamed.
void saveDialogInfo::saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                              bool showDebugInfo, bool) {
    // Set before the early return, so that a save with nothing to write does not count as a failed
    // write.
    lastWriteSucceeded = true;
    dialogManager* m = manager();
    if (!m || !m->dialogSystemEnabled || !m->saveCurrentDialogContentToSaveFile) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving dialog");
    // A snapshot of the live contents, taken before the file is read; list entries whose content
    // is gone are passed over.
    std::vector<persistanceDialogContentInfo> current;
    for (const auto& entry : m->dialogContentSystemList)
        if (const dialogContentSystem* content = entry.get())
            current.push_back({content->dialogContentID, content->dialogContentScene,
                               content->currentDialogIndex});

    std::vector<persistanceDialogContentListBySaveSlotInfo> slots;
    // An empty list after the read is a normal case: the slot and player records are then created
    // below.
    saveFileStore::readList(currentSaveDataPath, slots);
    persistanceDialogContentListBySaveSlotInfo* slot = nullptr;
    for (auto& candidate : slots)
        if (candidate.saveNumber == saveNumber) {
            slot = &candidate;
            break;
        }
    if (!slot) {
        slots.push_back({});
        // Taken only after the push_back, which may move the vector's elements. Nothing is added
        // to slots from here on, so the pointer stays valid until the write.
        slot = &slots.back();
        slot->saveNumber = saveNumber;
    }
    persistancePlayerDialogContentInfo* player = nullptr;
    for (auto& candidate : slot->playerDialogContentList)
        if (candidate.playerID == playerID) {
            player = &candidate;
            break;
        }
    if (!player) {
        slot->playerDialogContentList.push_back({});
        // The same order as for the slot: the address is taken once the list has grown.
        player = &slot->playerDialogContentList.back();
        player->playerID = playerID;
    }
    // Only this scene's entries are replaced: the file keeps the progress of every scene the
    // player has been through.
    const int sceneIndex = menuPause::getCurrentActiveSceneIndex();
    auto& stored = player->dialogContentList;
    // Walks backwards so that an erase shifts only entries already checked. The test comes before
    // the decrement, so the unsigned index ends at 0 without wrapping. With stored scenes 1, 2, 2,
    // 1 and active scene 2, the two entries of scene 1 remain and the snapshot is added behind
    // them.
    for (std::size_t i = stored.size(); i-- > 0;)
        if (stored[i].dialogContentScene == sceneIndex) stored.erase(stored.begin() + i);
    stored.insert(stored.end(), current.begin(), current.end());
    lastWriteSucceeded = saveFileStore::writeList(currentSaveDataPath, slots);

    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving Dialogs ");
    debugLine(showDebugInfo, "Number of dialog: " + std::to_string(current.size()));
    for (const auto& entry : current) {
        // Only the active scene's entries are listed, while the number logged above counts the
        // whole snapshot, so the two can differ.
        if (entry.dialogContentScene != sceneIndex) continue;
        debugLine(showDebugInfo, "Dialog Content ID " + std::to_string(entry.dialogContentID));
        debugLine(showDebugInfo, "Dialog Scene " + std::to_string(entry.dialogContentScene));
        debugLine(showDebugInfo, "Dialog Index " + std::to_string(entry.currentDialogIndex));
        debugLine(showDebugInfo, "\n\n");
    }
}

// Finds the record of the slot and player, picks out the active scene's entries and applies them
// at once. If no record matches, the list stays empty and no content is touched, while
// temporalPersistancePlayerDialogContentInfo keeps what an earlier load put there.
void saveDialogInfo::loadGame(int saveNumberToLoad, int playerID,
                              const std::string& currentSaveDataPath, bool showDebugInfo) {
    dialogManager* m = manager();
    if (!m || !m->dialogSystemEnabled) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Loading dialog");
    // Entries can be left from a load that found no manager when applying; they must not mix with
    // this slot's.
    persistanceInfoList.clear();
    const int sceneIndex = menuPause::getCurrentActiveSceneIndex();
    std::vector<persistanceDialogContentListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    for (const auto& slot : slots) {
        if (slot.saveNumber != saveNumberToLoad) continue;
        for (const auto& player : slot.playerDialogContentList)
            if (player.playerID == playerID) {
                // The whole record (every scene) is kept; only this scene's entries are applied.
                temporalPersistancePlayerDialogContentInfo = player;
                debugLine(showDebugInfo, "\n\n");
                debugLine(showDebugInfo, "Total number of elements saved in game " +
                                             std::to_string(player.dialogContentList.size()));
                for (const auto& entry : player.dialogContentList)
                    if (entry.dialogContentScene == sceneIndex)
                        persistanceInfoList.push_back(entry);
                break;
            }
        // Ends the search at the first slot record with this number, whether or not it held the
        // player; the break above leaves only the player loop.
        break;
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Dialogs Loaded in Save Number " + std::to_string(saveNumberToLoad));
    debugLine(showDebugInfo, "Number of dialog: " + std::to_string(persistanceInfoList.size()));
    debugLine(showDebugInfo, "Scene Index " + std::to_string(sceneIndex));
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "\n\n");
    for (const auto& entry : persistanceInfoList) {
        debugLine(showDebugInfo, "Dialog Content ID " + std::to_string(entry.dialogContentID));
        debugLine(showDebugInfo, "Dialog Scene " + std::to_string(entry.dialogContentScene));
        debugLine(showDebugInfo, "Dialog Index " + std::to_string(entry.currentDialogIndex));
    }
    initializeValuesOnComponent();
}

void saveDialogInfo::initializeValuesOnComponent() {
    dialogManager* m = manager();
    // Returning here leaves the list filled, so a later call can still apply it.
    if (!m) return;
    for (const auto& saved : persistanceInfoList) {
        dialogContentSystem* content =
            m->getDialogContentSystem(saved.dialogContentID, saved.dialogContentScene);
        // A content that is no longer in the scene keeps nothing; an index below zero names no
        // conversation and is not given back.
        if (!content || saved.currentDialogIndex < 0) continue;
        content->setCompleteDialogIndex(saved.currentDialogIndex);
    }
    // Emptied once applied, so that a second call does not set contents back to the loaded index
    // after they have moved on.
    persistanceInfoList.clear();
}
