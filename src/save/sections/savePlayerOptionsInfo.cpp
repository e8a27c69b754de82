/*
 * Moves option values between the live options editor and two stores: a save list kept per slot
 * and player, and one quick-save JSON file that knows neither. Both loads fill
 * persistanceInfoList, and loadInfoOnMainComponent then copies it into the editor by option name,
 * with the frame-rate limit applied last. Both saves go the other way through getPersistanceList,
 * which reads the editor and leaves persistanceInfoList alone, so that list holds what was last
 * loaded. Without an editor, nothing is loaded or saved.
 */
#include "src/save/sections/savePlayerOptionsInfo.h"

#include "engine/core/debug.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/jsonRecord.h"
#include "engine/io/preferences.h"
#include "engine/ui/dropdown.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/save/records/playerOptionsEditorInfo.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveSectionSlots.h"
#include "src/save/system/savedAmount.h"

namespace {

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// Shortens the six decimals std::to_string gives: 0.5 starts as "0.500000" and ends as "0.5". The
// decimal point stops the zero trimming, so 100 goes from "100.000000" to "100." and then to
// "100", keeping its own zeros.
std::string number(float value) {
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void savePlayerOptionsInfo::awake() {
    if (useQuickAutoSaveFile && loadQuickAutoSaveOnStart) loadQuickAutoSaveContent();
}

void savePlayerOptionsInfo::saveGame(int saveNumber, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo,
                                     bool) {
    // The scene-change flag is dropped here: saveGameContent leaves that parameter unnamed, so an
    // options save is the same whether or not a level change follows.
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo, false);
}

void savePlayerOptionsInfo::loadGame(int saveNumberToLoad, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

// Copies all four values of every option, whichever kinds the option uses, so the record stays
// usable if its kind changes later. Without an editor the record carries the player ID and an
// empty list.
persistancePlayerOptionsInfo savePlayerOptionsInfo::getPersistanceList(int playerID, bool) {
    persistancePlayerOptionsInfo record;
    record.playerID = playerID;
    playerOptionsEditorInfo* editor = mainPlayerOptionsEditorSystem.get();
    if (!editor) return record;
    for (const playerOptionsEditorInfo::optionInfo& option : editor->optionInfoList) {
        persistanceOptionsInfo saved;
        saved.optionName = option.Name;
        saved.currentScrollBarValue = option.currentScrollBarValue;
        saved.currentSliderValue = option.currentSliderValue;
        saved.currentToggleValue = option.currentToggleValue;
        saved.currentDropDownValue = option.currentDropDownValue;
        record.optionsList.push_back(std::move(saved));
    }
    return record;
}

void savePlayerOptionsInfo::saveGameContent(int currentSaveNumber, int playerID,
                                            const std::string& currentSaveDataPath,
                                            bool showDebugInfo, bool) {
    // Set before the early return, so a save skipped because the options are disabled counts as a
    // success. Past that point only the result of writeList decides it.
    lastWriteSucceeded = true;
    playerOptionsEditorInfo* editor = mainPlayerOptionsEditorSystem.get();
    if (!editor || !editor->playerOptionsEditorEnabled ||
        !editor->saveCurrentPlayerOptionsToSaveFile)
        return;
    if (showDebugInfo) engine::Debug::log("\n\nSaving player options");
    persistancePlayerOptionsInfo record = getPersistanceList(playerID, showDebugInfo);
    // Counted now because the record is moved into the slot list below, after which its
    // optionsList can no longer be relied on for the debug line.
    const std::size_t count = record.optionsList.size();
    std::vector<persistancePlayerOptionsListBySaveSlotInfo> slots;
    // The present list is read first because the whole vector is handed back to writeList: the
    // records of other slots and players must be in it to be written again.
    saveFileStore::readListToRewrite(currentSaveDataPath, slots);
    // The two member pointers tell the shared helper where this section keeps its players and
    // their options. The result is held by value, so its slotIndex is still good after slots is
    // moved into writeList.
    const auto where = saveSectionSlots::putPlayerRecord(
        slots, currentSaveNumber, std::move(record),
        &persistancePlayerOptionsListBySaveSlotInfo::playerOptionsList,
        &persistancePlayerOptionsInfo::optionsList, ignoreSaveNumberOnSaveLoadInfo,
        ignorePlayerIDOnSaveLoadInfo);
    if (showDebugInfo) {
        engine::Debug::log("\nEXTRA INFO\nOptions: " + std::to_string(count) +
                           "  SaveNum: " + std::to_string(currentSaveNumber) +
                           "  SaveFound: " + trueFalse(where.slotFound) +
                           "  PlayerFound: " + trueFalse(where.playerFound) +
                           "  PlayerID: " + std::to_string(playerID));
        showDetailedDebugInfo();
    }
    lastWriteSucceeded =
        saveFileStore::writeList(currentSaveDataPath, std::move(slots), where.slotIndex);
    // This dump reads the live editor, not the written file, so it runs whatever writeList
    // returned. Its own failure logs a warning and leaves lastWriteSucceeded as it is.
    if (saveInfoOnRegularTxtFile) writeDetailedDebugInfo(false);
}

void savePlayerOptionsInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                            const std::string& currentSaveDataPath,
                                            bool showDebugInfo) {
    playerOptionsEditorInfo* editor = mainPlayerOptionsEditorSystem.get();
    // Unlike saving, loading does not ask for saveCurrentPlayerOptionsToSaveFile, so options
    // already in a slot are still applied when saving them is turned off.
    if (!editor || !editor->playerOptionsEditorEnabled) return;
    if (showDebugInfo) engine::Debug::log("\n\nLoading player options");
    // Emptied first so that a slot or player with no record cannot apply the values of an earlier
    // load again.
    persistanceInfoList.clear();
    // With the list just cleared, the call below returns at its empty check, so a negative slot
    // number reads no file and leaves the editor's values and isLoadingGame as they were.
    if (saveNumberToLoad < 0) {
        loadInfoOnMainComponent();
        return;
    }
    std::vector<persistancePlayerOptionsListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    // A null result means no record for this slot and player, and the list stays empty. The
    // options are copied out because slots ends with this function.
    if (const auto* player = saveSectionSlots::loadedPlayer(
            slots, saveNumberToLoad, playerID,
            &persistancePlayerOptionsListBySaveSlotInfo::playerOptionsList,
            ignoreSaveNumberOnSaveLoadInfo, ignorePlayerIDOnSaveLoadInfo))
        persistanceInfoList = player->optionsList;
    if (showDebugInfo) {
        engine::Debug::log("\nPlayer Options Loaded. SaveNum: " + std::to_string(saveNumberToLoad) +
                           "  Count: " + std::to_string(persistanceInfoList.size()));
        showDetailedDebugInfo();
    }
    loadInfoOnMainComponent();
    if (saveInfoOnRegularTxtFile) writeDetailedDebugInfo(true);
}

void savePlayerOptionsInfo::loadInfoOnMainComponent() {
    playerOptionsEditorInfo* editor = mainPlayerOptionsEditorSystem.get();
    if (!editor || persistanceInfoList.empty()) return;
    // Rebuilt on every call, since the stored positions are valid only for the option list as it
    // stands now. Names should be unique: if positions 0 and 3 share a name, the map keeps 3 and
    // option 0 receives nothing.
    _optionIndexCache.clear();
    for (std::size_t i = 0; i < editor->optionInfoList.size(); ++i)
        _optionIndexCache[editor->optionInfoList[i].Name] = static_cast<int>(i);
    for (const persistanceOptionsInfo& saved : persistanceInfoList) {
        const auto found = _optionIndexCache.find(saved.optionName);
        // A saved option the editor no longer has is skipped. The reverse holds too: an editor
        // option with no saved entry keeps its current values.
        if (found == _optionIndexCache.end()) continue;
        playerOptionsEditorInfo::optionInfo& option =
            editor->optionInfoList[static_cast<std::size_t>(found->second)];
        // Only the kinds the option uses now: an option saved as a slider and now a toggle
        // takes the saved toggle value.
        if (option.useScrollBar) option.currentScrollBarValue = saved.currentScrollBarValue;
        // A slider value the game never writes would be handed to the option's callbacks (a
        // volume, a sensitivity): the option keeps its own.
        if (option.useSlider) {
            if (savedAmount::isPossible(saved.currentSliderValue))
                option.currentSliderValue = saved.currentSliderValue;
            else
                engine::Debug::logWarning("WARNING: the saved options give " + option.Name +
                                          " the value " +
                                          savedAmount::text(saved.currentSliderValue) +
                                          ", which the game never saves; it keeps its own " +
                                          savedAmount::text(option.currentSliderValue));
        }
        if (option.useToggle) option.currentToggleValue = saved.currentToggleValue;
        if (option.useDropDown) option.currentDropDownValue = saved.currentDropDownValue;
    }
    // Has to follow the loop, which would otherwise put the saved drop-down index back over the
    // limiter's.
    applyFrameRatePriority(*editor);
    // Raised only once all values are in place, and not at all when the list was empty.
    editor->isLoadingGame = true;
}

void savePlayerOptionsInfo::applyFrameRatePriority(playerOptionsEditorInfo& editor) {
    // The frame-rate option is the one whose drop-down is the frame-rate limiter's; without a
    // limiter no option is.
    MobileFpsLocker* locker = MobileFpsLocker::Instance();
    const engine::Dropdown* fpsDropdown = locker ? locker->GetFPSDropdown() : nullptr;
    if (!fpsDropdown) return;
    for (playerOptionsEditorInfo::optionInfo& option : editor.optionInfoList) {
        // The option is recognised by its drop-down object, not by its name, so renaming it does
        // not break the match.
        if (!option.useDropDown || option.dropDown.get() != fpsDropdown) continue;
        // The limit the limiter keeps wins over whatever a slot or the quick save held.
        if (engine::Preferences::hasKey(MobileFpsLocker::PREFS_KEY)) {
            // The preference holds a frame-rate value while the option holds a position in the
            // drop-down, so the limiter has to translate one into the other.
            const int value = engine::Preferences::getInt(MobileFpsLocker::PREFS_KEY);
            option.currentDropDownValue = locker->GetIndexFromFpsValue(value);
            engine::Debug::log(
                "[savePlayerOptionsInfo.loadInfoOnMainComponent] FPS PRIORITY PlayerPrefs: value=" +
                std::to_string(value) + ", index=" + std::to_string(option.currentDropDownValue));
        } else {
            engine::Debug::log(
                "[savePlayerOptionsInfo.loadInfoOnMainComponent] FPS from JSON (no PlayerPrefs): "
                "index=" +
                std::to_string(option.currentDropDownValue));
        }
        return;
    }
}

std::string savePlayerOptionsInfo::quickAutoSavePath() const {
    return engine::Files::join(engine::Application::persistentDataPath(), quickAutoSaveFileName);
}

void savePlayerOptionsInfo::loadQuickAutoSaveContent() {
    if (!useQuickAutoSaveFile || !mainPlayerOptionsEditorSystem) return;
    const std::string path = quickAutoSavePath();
    // A missing file is normal before the first quick save, so it passes silently, while a file
    // that exists but cannot be read or parsed logs a warning.
    if (!engine::Files::exists(path)) return;
    std::string error;
    const auto text = engine::Files::readAll(path, &error);
    if (!text) {
        engine::Debug::logWarning("Error loading quick player options file: " + error);
        return;
    }
    quickAutoSaveInfo info;
    // Parsed into a local record, so a failed read leaves persistanceInfoList untouched.
    if (!engine::JsonRecord::readInto(info, *text, &error)) {
        engine::Debug::logWarning("Error loading quick player options file: " + error);
        return;
    }
    if (info.optionsList.empty()) return;
    persistanceInfoList = std::move(info.optionsList);
    loadInfoOnMainComponent();
    if (showQuickAutoSaveDebug)
        engine::Debug::log("Player Options Quick Auto Save loaded from " + path);
}

void savePlayerOptionsInfo::saveQuickAutoSaveContentFromCurrentOptions() {
    if (!useQuickAutoSaveFile || !mainPlayerOptionsEditorSystem) return;
    quickAutoSaveInfo info;
    // The player ID only fills a field that is dropped here: the quick save keeps the bare option
    // list, one set for all players.
    info.optionsList = getPersistanceList(0, false).optionsList;
    const std::string path = quickAutoSavePath();
    std::string error;
    // A failure is only logged. lastWriteSucceeded is not changed, as it reports on the slot save.
    if (!engine::Files::writeAtomic(path, engine::JsonRecord::write(info), &error)) {
        engine::Debug::logWarning("Error saving quick player options file: " + error);
        return;
    }
    if (showQuickAutoSaveDebug)
        engine::Debug::log("Player Options Quick Auto Save written to " + path);
}

// Prints the values held in persistanceInfoList; the editor is used only to confirm that an option
// of that name still exists.
void savePlayerOptionsInfo::showDetailedDebugInfo() {
    playerOptionsEditorInfo* editor = mainPlayerOptionsEditorSystem.get();
    if (!editor) return;
    for (const persistanceOptionsInfo& saved : persistanceInfoList)
        for (const auto& option : editor->optionInfoList)
            if (option.Name == saved.optionName) {
                engine::Debug::log(option.Name +
                                   " scrollbar=" + trueFalse(saved.currentScrollBarValue) +
                                   " slider=" + number(saved.currentSliderValue) +
                                   " toggle=" + trueFalse(saved.currentToggleValue) +
                                   " dropdown=" + std::to_string(saved.currentDropDownValue));
                break;
            }
    engine::Debug::log("\n");
}

void savePlayerOptionsInfo::writeDetailedDebugInfo(bool loadingFile) {
    playerOptionsEditorInfo* editor = mainPlayerOptionsEditorSystem.get();
    if (!editor) return;
    std::string text;
    // Adds one option's values to the text, only for the kinds it uses. With a loaded record each
    // kind gives the loaded value, then the current one: a slider loaded as 0.5 and now at 1 adds
    // " 0.5 1", and after a save just " 1". After a load the two differ where a slider value was
    // refused or the frame-rate limit took over.
    const auto kinds = [&text](const playerOptionsEditorInfo::optionInfo& option,
                               const persistanceOptionsInfo* loaded) {
        const auto put = [&text, loaded](const std::string& loadedValue,
                                         const std::string& current) {
            if (loaded) text += " " + loadedValue;
            text += " " + current;
        };
        // The null test is needed here as well as in put, because the arguments are evaluated
        // before put runs.
        if (option.useScrollBar)
            put(loaded ? trueFalse(loaded->currentScrollBarValue) : "",
                trueFalse(option.currentScrollBarValue));
        if (option.useSlider)
            put(loaded ? number(loaded->currentSliderValue) : "",
                number(option.currentSliderValue));
        if (option.useToggle)
            put(loaded ? trueFalse(loaded->currentToggleValue) : "",
                trueFalse(option.currentToggleValue));
        if (option.useDropDown)
            put(loaded ? std::to_string(loaded->currentDropDownValue) : "",
                std::to_string(option.currentDropDownValue));
    };
    if (!loadingFile) {
        for (const auto& option : editor->optionInfoList) {
            text += option.Name;
            kinds(option, nullptr);
            text += "\n\n";
        }
    } else {
        // After a load only the loaded options that the editor still has are listed, in the order
        // of the loaded list.
        for (const persistanceOptionsInfo& saved : persistanceInfoList)
            for (const auto& option : editor->optionInfoList)
                if (option.Name == saved.optionName) {
                    text += option.Name;
                    kinds(option, &saved);
                    text += "\n\n";
                    break;
                }
    }
    // Saving and loading use separate file names. The pieces are joined as they are, so the folder
    // path must bring its own trailing separator.
    const std::string path = QRN_Utils::getMainDataPath() +
                             (loadingFile ? loadInfoOnRegulaFileName : saveInfoOnRegulaFileName) +
                             ".txt";
    std::string error;
    if (!engine::Files::writeAtomic(path, text, &error))
        engine::Debug::logWarning("WARNING: the options text " + path +
                                  " could not be written: " + error);
}
