#include "src/progression/dialog/saveDialogInfo.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/dialog/dialogContentSystem.h"
#include "src/progression/dialog/dialogManager.h"
#include "src/save/saveFileStore.h"

namespace {

void debugLine(bool show, const std::string& line) {
    if (show) engine::Debug::log(line);
}

}  // namespace

dialogManager* saveDialogInfo::manager() {
    if (dialogManager* m = mainDialogManager.get()) return m;
    dialogManager* found = dialogManager::Instance();
    if (!found) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            dialogManager::getMainManagerName(), componentClass::of<dialogManager>(), true);
        found = dialogManager::Instance();
    }
    if (!found) found = engine::findObjectOfType<dialogManager>();
    mainDialogManager = found;
    return found;
}

void saveDialogInfo::saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                              bool showDebugInfo, bool) {
    lastWriteSucceeded = true;
    dialogManager* m = manager();
    if (!m || !m->dialogSystemEnabled || !m->saveCurrentDialogContentToSaveFile) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving dialog contents");
    persistancePlayerDialogContentInfo record;
    record.playerID = playerID;
    for (const auto& entry : m->dialogContentSystemList)
        if (const dialogContentSystem* content = entry.get())
            record.dialogContentList.push_back({content->dialogContentID,
                                                content->dialogContentScene,
                                                content->currentDialogIndex});

    std::vector<persistanceDialogContentListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    persistanceDialogContentListBySaveSlotInfo* slot = nullptr;
    for (auto& candidate : slots)
        if (candidate.saveNumber == saveNumber) {
            slot = &candidate;
            break;
        }
    if (!slot) {
        slots.push_back({});
        slot = &slots.back();
        slot->saveNumber = saveNumber;
    }
    bool replaced = false;
    for (auto& player : slot->playerDialogContentList)
        if (player.playerID == playerID) {
            player.dialogContentList = record.dialogContentList;
            replaced = true;
            break;
        }
    if (!replaced) slot->playerDialogContentList.push_back(std::move(record));
    lastWriteSucceeded = saveFileStore::writeList(currentSaveDataPath, slots);
}

void saveDialogInfo::loadGame(int saveNumberToLoad, int playerID,
                              const std::string& currentSaveDataPath, bool showDebugInfo) {
    dialogManager* m = manager();
    if (!m || !m->dialogSystemEnabled) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Loading dialog contents");
    persistanceInfoList.clear();
    std::vector<persistanceDialogContentListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    for (const auto& slot : slots) {
        if (slot.saveNumber != saveNumberToLoad) continue;
        for (const auto& player : slot.playerDialogContentList)
            if (player.playerID == playerID) {
                persistanceInfoList = player.dialogContentList;
                break;
            }
        break;
    }
    debugLine(showDebugInfo,
              "Dialog contents loaded: " + std::to_string(persistanceInfoList.size()));
    initializeValuesOnComponent();
}

void saveDialogInfo::initializeValuesOnComponent() {
    dialogManager* m = manager();
    if (!m) return;
    for (const auto& saved : persistanceInfoList) {
        dialogContentSystem* content =
            m->getDialogContentSystem(saved.dialogContentID, saved.dialogContentScene);
        // A content that is no longer in the scene keeps nothing; an index below zero names no
        // conversation and is not given back.
        if (!content || saved.currentDialogIndex < 0) continue;
        content->setCompleteDialogIndex(saved.currentDialogIndex);
    }
    persistanceInfoList.clear();
}
