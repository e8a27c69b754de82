/*
 * Saves the elements of the running scene as records and puts them back on a load. A save turns
 * the manager's list into fresh records, joins them with the player's records of other scenes and
 * rewrites the slot. A load keeps the player's whole list in
 * `temporalPersistancePlayerElementOnSceneInfo`, which later saves and stat searches draw on, and
 * filters this scene's records into `persistanceInfoList`. Those are then applied to elements
 * found by identity or recreated from a template. Recreated copies get new IDs, so
 * `recreatedElements` ties each saved identity to its copy.
 */
#include "src/save/sections/saveElementsOnSceneInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/save/records/persistanceElementsOnSceneBySaveSlotInfo.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneIndex.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sceneElements/elementsOnSceneData.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveSectionSlots.h"
#include "src/ui/pause/menuPause.h"

namespace {

using engine::Debug;

std::string flag(bool value) {
    return value ? "True" : "False";
}

// The shortest text that reads back as the same float, as numbers print in the log.
std::string number(float value) {
    // `to_chars` writes no terminating zero, so the string is built from the pointer range. The
    // shortest form of a float fits well within 32 characters.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

// Keeps the manager between calls and looks it up again, creating it by name if needed, once the
// held reference is empty. The callers still check the result for null.
elementOnSceneManager* saveElementsOnSceneInfo::getMainManager() {
    elementOnSceneManager* manager = mainElementOnSceneManager.get();
    if (!manager)
        manager = findOrCreateMainManager<elementOnSceneManager>(
            elementOnSceneManager::getMainManagerName());
    mainElementOnSceneManager = manager;
    return manager;
}

void saveElementsOnSceneInfo::initializeValues() {
    if (elementOnSceneManager* manager = getMainManager()) manager->initializeValues();
}

void saveElementsOnSceneInfo::saveGame(int saveNumber, int playerID, const std::string& path,
                                       bool showDebugInfo, bool) {
    saveGameContent(saveNumber, playerID, path, showDebugInfo, false);
}

void saveElementsOnSceneInfo::loadGame(int saveNumberToLoad, int playerID, const std::string& path,
                                       bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, path, showDebugInfo);
}

// Applies the pending records again without reading the file. Before any load or memory save there
// are none, and only the manager is initialized.
void saveElementsOnSceneInfo::initializeValuesOnComponent() {
    loadInfoOnMainComponent();
}

// Both numbers must match, since IDs repeat from scene to scene. With duplicates the first record
// answers.
int saveElementsOnSceneInfo::getElementOnSceneIndex(
    const std::vector<persistanceElementOnSceneInfo>& list, int elementID, int elementScene) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].elementID == elementID && list[i].elementScene == elementScene)
            return static_cast<int>(i);
    return -1;
}

// Builds the player's records for the manager's scene in two passes: first the listed elements,
// then the remembered states of elements that may be gone by now.
persistancePlayerElementOnSceneInfo saveElementsOnSceneInfo::getPersistanceList(int playerID,
                                                                                bool) {
    persistancePlayerElementOnSceneInfo player;
    player.playerID = playerID;
    elementOnSceneManager* manager = getMainManager();
    if (!manager) return player;
    // Must run before the list is walked: it registers elements created while playing that nobody
    // listed, which would otherwise get no record.
    manager->checkForInstantiatedElementsOnSceneOnSave();
    std::vector<persistanceElementOnSceneInfo>& records = player.elementOnSceneList;
    for (const Ref<elementOnScene>& ref : manager->elementOnSceneList) {
        elementOnScene* element = ref.get();
        if (!element || !element->saveElementEnabled) continue;
        persistanceElementOnSceneInfo record;
        record.elementScene = element->elementScene;
        record.elementID = element->elementID;
        record.elementActiveState = element->elementActiveState;
        record.savePositionValues = element->savePositionValues;
        // Position and rotation are recorded even when the element does not restore them; the
        // flags next to them say whether they matter, and `applyRecord` asks the element's own
        // flags.
        const Vector3 position = element->getElementPosition();
        record.positionX = position.x;
        record.positionY = position.y;
        record.positionZ = position.z;
        record.saveRotationValues = element->saveRotationValues;
        const Vector3 rotation = element->getElementRotation();
        record.rotationX = rotation.x;
        record.rotationY = rotation.y;
        record.rotationZ = rotation.z;
        record.elementPrefabID = element->elementPrefabID;
        record.useElementPrefabID = element->useElementPrefabID;
        if (element->useStats) {
            // Lets the element bring its stat list up to date first, as the values are read from
            // that list right after.
            element->checkEventOnStatsSave();
            record.useStats = true;
            // The values are split by kind and keep their order within it. Stats of amount 50,
            // state true and amount 3 become the amounts {50, 3} and the states {true}.
            // `applyStats` walks the list the same way, so reordering an element's stats of one
            // kind shifts the values in existing saves.
            for (const elementOnScene::statInfo& stat : element->statInfoList) {
                if (stat.statIsAmount)
                    record.floatValueStatList.push_back(stat.currentFloatValue);
                else
                    record.boolValueStatList.push_back(stat.currentBoolState);
            }
        }
        records.push_back(std::move(record));
    }
    // Level-placed elements taken or destroyed since the scene started are saved as the
    // manager remembered them, whether or not they are still listed.
    for (const auto& temporal : manager->temporalElementOnSceneInfoList) {
        const int index =
            getElementOnSceneIndex(records, temporal.elementID, temporal.elementScene);
        if (index >= 0) {
            // Only the active state is overridden; pose and stats stay those of the listed
            // element. With several entries for one identity the last one stands.
            records[static_cast<size_t>(index)].elementActiveState = temporal.elementActiveState;
            continue;
        }
        // The element is no longer listed, so no pose or stats are known and those fields keep the
        // record's defaults.
        persistanceElementOnSceneInfo record;
        record.elementScene = temporal.elementScene;
        record.elementID = temporal.elementID;
        record.elementActiveState = temporal.elementActiveState;
        record.useElementPrefabID = true;
        records.push_back(std::move(record));
    }
    return player;
}

// Replaces this scene's records of one player in one slot and writes the file. The result goes to
// `lastWriteSucceeded`.
void saveElementsOnSceneInfo::saveGameContent(int currentSaveNumber, int playerID,
                                              const std::string& path, bool showDebugInfo, bool) {
    // Set before the early return, so a save that is switched off or has no manager does not count
    // as a failed write.
    lastWriteSucceeded = true;
    elementOnSceneManager* manager = getMainManager();
    if (!manager || !manager->saveCurrentPlayerElementsOnSceneToSaveFile) return;
    if (showDebugInfo) {
        Debug::log("\n\n");
        Debug::log("Saving elements on scene");
    }
    persistancePlayerElementOnSceneInfo fresh = getPersistanceList(playerID, showDebugInfo);
    const size_t count = fresh.elementOnSceneList.size();
    // The fresh records carry the manager's `elementsScene`, while old records are filtered by
    // this index. Both must name the same scene, or the old records would stay beside the new
    // ones.
    const int sceneIndex = menuPause::getCurrentActiveSceneIndex();

    std::vector<persistanceElementsOnSceneBySaveSlotInfo> slots;
    saveFileStore::readListToRewrite(path, slots);
    // This pointer and `player` below point into `slots`. The vector grows only in the branch
    // where no slot was found, so neither is used after a reallocation.
    persistanceElementsOnSceneBySaveSlotInfo* slot = nullptr;
    for (auto& candidate : slots)
        if (candidate.saveNumber == currentSaveNumber) {
            slot = &candidate;
            break;
        }
    persistancePlayerElementOnSceneInfo* player = nullptr;
    if (slot)
        for (auto& candidate : slot->playerElementsOnSceneList)
            if (candidate.playerID == playerID) {
                player = &candidate;
                break;
            }
    const bool saveLocated = slot != nullptr;
    const bool playerLocated = player != nullptr;
    // The one slot this save changes (or adds): the others are written back as they were read.
    const size_t changed = slot ? static_cast<size_t>(slot - slots.data()) : slots.size();
    // After a load the other scenes' records are those of the game being played, the ones the
    // load brought, whatever the slot held before: a journey's save into a fresh slot keeps the
    // levels the player has left, and a save into another game's slot takes none of its levels.
    const bool carried = temporalPersistancePlayerElementOnSceneInfo.has_value();
    // Filled only after a load. If the load brought records of scenes 1, 2 and 3 and scene 2 is
    // running, this holds those of 1 and 3, and the fresh records of scene 2 are added behind
    // them.
    std::vector<persistanceElementOnSceneInfo> others;
    if (carried)
        for (const persistanceElementOnSceneInfo& record :
             temporalPersistancePlayerElementOnSceneInfo->elementOnSceneList)
            if (record.elementScene != sceneIndex) others.push_back(record);
    if (player) {
        // The current scene's old records go; every other scene's stay.
        std::vector<persistanceElementOnSceneInfo>& kept = player->elementOnSceneList;
        if (carried)
            kept = others;
        else
            std::erase_if(kept, [sceneIndex](const persistanceElementOnSceneInfo& record) {
                return record.elementScene == sceneIndex;
            });
        // Copied rather than moved, because the debug lines further down still read `fresh`.
        for (persistanceElementOnSceneInfo& record : fresh.elementOnSceneList)
            kept.push_back(record);
    } else {
        // A player new to this slot: the carried scenes come first, then the current one, in the
        // same order as in the branch above.
        others.insert(others.end(), fresh.elementOnSceneList.begin(),
                      fresh.elementOnSceneList.end());
        fresh.elementOnSceneList = std::move(others);
        if (slot) {
            slot->playerElementsOnSceneList.push_back(fresh);
        } else {
            persistanceElementsOnSceneBySaveSlotInfo added;
            added.saveNumber = currentSaveNumber;
            added.playerElementsOnSceneList.push_back(fresh);
            slots.push_back(std::move(added));
        }
    }
    if (showDebugInfo) {
        Debug::log("\n\n");
        Debug::log("EXTRA INFO\n");
        Debug::log("Number of elements on scene: " + std::to_string(count));
        Debug::log("Current Save Number " + std::to_string(currentSaveNumber));
        Debug::log("Save Located " + flag(saveLocated));
        Debug::log("Player Located " + flag(playerLocated));
        Debug::log("Player ID " + std::to_string(playerID));
        Debug::log("Scene Index " + std::to_string(sceneIndex));
        Debug::log("\n\n");
        // `fresh` may now hold carried records of other scenes too, so the details are limited to
        // the current one.
        for (const persistanceElementOnSceneInfo& record : fresh.elementOnSceneList)
            if (record.elementScene == sceneIndex) showDetailedDebugInfo(record);
    }
    lastWriteSucceeded = saveFileStore::writeList(path, std::move(slots), changed);
}

// Reads the player's records from the slot, keeps them all for later saves, picks out this scene's
// and applies them. When saving elements is switched off, only the manager is initialized and the
// file is not read.
void saveElementsOnSceneInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                              const std::string& path, bool showDebugInfo) {
    elementOnSceneManager* manager = getMainManager();
    if (!manager) return;
    if (!manager->saveCurrentPlayerElementsOnSceneToSaveFile) {
        initializeValues();
        return;
    }
    if (showDebugInfo) {
        Debug::log("\n\n");
        Debug::log("Loading elements on scene");
    }
    // Starts from an empty but present list, so records of an earlier load are not applied again.
    // Present and empty means that a load ran and found nothing.
    persistanceInfoList.emplace();
    const int sceneIndex = menuPause::getCurrentActiveSceneIndex();
    // A damaged file is reported and kept aside by the store; it loads as no records.
    std::vector<persistanceElementsOnSceneBySaveSlotInfo> slots;
    saveFileStore::readList(path, slots);
    // A negative number selects no slot; the steps below then run with an empty list.
    if (saveNumberToLoad >= 0) {
        for (const auto& slot : slots) {
            if (slot.saveNumber != saveNumberToLoad) continue;
            const int index =
                saveSectionSlots::findLoadedPlayer(slot.playerElementsOnSceneList, playerID);
            if (index >= 0) {
                const auto& player = slot.playerElementsOnSceneList[static_cast<size_t>(index)];
                // The unfiltered list of all scenes. `saveGameContent` takes the other scenes'
                // records from it and `setStatsSearchingByInfo` searches it.
                temporalPersistancePlayerElementOnSceneInfo = player;
                if (showDebugInfo) {
                    Debug::log("\n\n");
                    Debug::log("Total number of elements saved in game " +
                               std::to_string(player.elementOnSceneList.size()));
                }
                takeSceneRecords(player.elementOnSceneList, sceneIndex, path);
            }
            // Slot numbers are taken as unique: the first match ends the search even when the
            // player is not in it.
            break;
        }
    }
    if (showDebugInfo) {
        Debug::log("\n\n");
        Debug::log("Elements Loaded in Save Number " + std::to_string(saveNumberToLoad));
        Debug::log("Number of Elements: " + std::to_string(persistanceInfoList->size()));
        Debug::log("Scene Index " + std::to_string(sceneIndex));
        Debug::log("\n\n");
        Debug::log("\n\n");
        for (const persistanceElementOnSceneInfo& record : *persistanceInfoList)
            showDetailedDebugInfo(record);
    }
    // Kept as a member because `loadInfoOnMainComponent` takes no arguments and can also run later
    // on its own.
    showCurrentDebugInfo = showDebugInfo;
    loadInfoOnMainComponent();
}

// Applies the pending records one by one. Each goes to the copy made for it earlier, to the listed
// element with its identity, or to a new copy of its template. The pending list stays in place, so
// the method can run again.
void saveElementsOnSceneInfo::loadInfoOnMainComponent() {
    // Also fills `mainElementOnSceneManager`, which is read directly below.
    initializeValues();
    if (!persistanceInfoList) return;
    elementOnSceneManager* manager = mainElementOnSceneManager.get();
    if (!manager) return;
    const bool debug = showCurrentDebugInfo;
    // Copied: recreating elements registers them with the manager while the records are read.
    const std::vector<persistanceElementOnSceneInfo> records = *persistanceInfoList;
    // Built once for all records. It follows the manager's list, so elements registered inside the
    // loop are found as well.
    elementOnSceneIndex elements(*manager);
    for (const persistanceElementOnSceneInfo& record : records) {
        // A record applied again (the same load run twice) takes the copy made the first time,
        // or none when that copy has been taken or destroyed since. It is looked for before the
        // record's ID: the copies were given new IDs, and one of them may hold the saved ID of
        // another record, whose state it would take.
        const auto earlier = recreatedElements.find(identityOf(record));
        elementOnScene* element = earlier != recreatedElements.end()
                                      ? earlier->second.get()
                                      : elements.find(record.elementID, record.elementScene);
        if (earlier != recreatedElements.end()) {
            // The copy made for this record has since gone, so nothing is recreated: a pickup
            // already taken does not come back when the same load is applied again.
            if (!element) continue;
        } else if (!element && manager->useElementsOnSceneData && record.useElementPrefabID &&
                   record.elementActiveState) {
            // Reached only for a record that is active and flagged as made from a template. An
            // element saved as absent is not recreated just to be switched off.
            const elementsOnSceneData* data = manager->mainElementsOnSceneData.get();
            SceneObject* prefab =
                data ? data->getElementScenePrefabById(record.elementPrefabID) : nullptr;
            if (prefab) {
                const Transform& pose = prefab->transform();
                SceneObject& copy = engine::instantiate(*prefab, pose.position(), pose.rotation());
                // Gives the copy exactly its template's name. The registration below looks up the
                // template ID by the name of the element's object, so a copy that carries the
                // element itself matches its template.
                copy.setName(prefab->name());
                element = copy.getComponentInChildren<elementOnScene>(true);
                if (element) {
                    element->setSaveElementEnabledState(true);
                    // Assigns a new ID: an element saved as 7 may come back as 12. The next save
                    // writes it under the new number.
                    manager->setNewInstantiatedElementOnSceneManagerIngameWithInfo(*element);
                    // Keyed by the saved identity, not the new one, since the same record asks for
                    // it when the load is applied again.
                    recreatedElements.try_emplace(identityOf(record), element);
                    if (debug)
                        Debug::log("INSTANTIATING ELEMENT ON SCENE FROM PREFAB " + copy.name() +
                                   " " + std::to_string(element->elementID));
                }
            } else if (debug) {
                Debug::log("INSTANTIATING ERROR ON ELEMENT ON SCENE FROM PREFAB ID" +
                           std::to_string(record.elementPrefabID));
            }
        }
        if (debug)
            Debug::log(element ? "Element On Scene found " + std::to_string(element->elementID)
                               : std::string("Element On Scene Not Found"));
        // The record stays in `persistanceInfoList`, so an element that turns up later can still
        // take it through `applyPendingRecordTo`.
        if (!element) continue;
        if (debug) showDetailedDebugInfo(record);
        applyRecord(record, *element, *manager);
    }
}

// Resolves an ID from the save file to the element that stands for it now. If saved ID 7 was
// recreated as 12, asking for 7 gives that copy, even when another element holds 7 by now. The
// answer is null when the copy has gone.
elementOnScene* saveElementsOnSceneInfo::findLoadedElement(int elementScene, int savedID) {
    persistanceElementOnSceneInfo saved;
    saved.elementScene = elementScene;
    saved.elementID = savedID;
    const auto recreated = recreatedElements.find(identityOf(saved));
    if (recreated != recreatedElements.end()) return recreated->second.get();
    // Any other element holding that ID now is one a load numbered anew (a copy made from
    // another record) or one set down since: not the element that was saved under it.
    elementOnSceneManager* manager = getMainManager();
    if (!manager) return nullptr;
    elementOnScene* element = elementOnSceneIndex(*manager).find(savedID, elementScene);
    return element && element->objectOriginallyOnScene ? element : nullptr;
}

std::uint64_t saveElementsOnSceneInfo::identityOf(const persistanceElementOnSceneInfo& record) {
    // Scene in the upper half, ID in the lower: scene 2 and ID 5 give 2 * 4294967296 + 5 =
    // 8589934597. The casts to 32 bits come first because a negative ID would otherwise extend its
    // sign into the scene's half.
    return std::uint64_t(std::uint32_t(record.elementScene)) << 32 |
           std::uint32_t(record.elementID);
}

// Moves this scene's usable records into `persistanceInfoList`, which must already be present.
// Refusals are counted and reported once per kind after the loop, not once per record.
void saveElementsOnSceneInfo::takeSceneRecords(
    const std::vector<persistanceElementOnSceneInfo>& saved, int sceneIndex,
    const std::string& path) {
    std::size_t inScene = 0, unplaced = 0, unsoundStats = 0;
    for (const persistanceElementOnSceneInfo& record : saved) {
        if (record.elementScene != sceneIndex) continue;
        ++inScene;
        // A place or turn that is not a number would go onto the element's transform and its
        // body, where the physics world cannot hold it.
        if (!isFinitePose(record)) {
            ++unplaced;
            continue;
        }
        // Goes on counting instead of leaving the loop, since the last warning reports how many
        // records the scene has in all.
        if (persistanceInfoList->size() >= maxRecordsPerScene) continue;
        persistanceInfoList->push_back(record);
        // An amount past any whole number would reach the element's own conversion of it.
        if (!holdsStatsTheGameSaves(record)) {
            ++unsoundStats;
            // Only the stats are dropped; pose and active state still load. With both value lists
            // empty, `applyStats` has the element read its holders' own values instead.
            persistanceInfoList->back().floatValueStatList.clear();
            persistanceInfoList->back().boolValueStatList.clear();
        }
    }
    if (unsoundStats > 0)
        Debug::logWarning("WARNING: the save file " + path + " gives " +
                          std::to_string(unsoundStats) + " element(s) of scene " +
                          std::to_string(sceneIndex) + " a stat amount that the game never " +
                          "saves (not a number, or past " + number(maxStatAmount) +
                          "); their stats are refused and the elements keep the level's own");
    if (unplaced > 0)
        Debug::logWarning("WARNING: the save file " + path + " places " + std::to_string(unplaced) +
                          " element(s) of scene " + std::to_string(sceneIndex) +
                          " at a position or rotation that is not a number; those records are "
                          "refused and the elements keep the level's own state");
    // Compares only records with a usable pose: with 10 in the scene and 2 refused for their pose,
    // 8 are measured against the limit.
    if (inScene - unplaced > maxRecordsPerScene)
        Debug::logWarning("WARNING: the save file " + path + " holds " +
                          std::to_string(inScene - unplaced) + " element records of scene " +
                          std::to_string(sceneIndex) + ", more than a scene takes (" +
                          std::to_string(maxRecordsPerScene) + "); the first " +
                          std::to_string(maxRecordsPerScene) + " are loaded, the rest refused");
}

// Checks all six numbers, whatever the record's flags say, because `applyRecord` goes by the
// element's flags and may use a pose that the record marks as unused.
bool saveElementsOnSceneInfo::isFinitePose(const persistanceElementOnSceneInfo& record) {
    for (const float value : {record.positionX, record.positionY, record.positionZ,
                              record.rotationX, record.rotationY, record.rotationZ})
        if (!std::isfinite(value)) return false;
    return true;
}

bool saveElementsOnSceneInfo::holdsStatsTheGameSaves(const persistanceElementOnSceneInfo& record) {
    // Comparing with `<=` also refuses a value that is not a number, as every such comparison with
    // it is false. A record without amounts passes.
    return std::all_of(record.floatValueStatList.begin(), record.floatValueStatList.end(),
                       [](float value) { return std::fabs(value) <= maxStatAmount; });
}

// Restores one element in a fixed order: pose, active state, the element's load reaction, then
// stats. An element that does not save is left untouched.
void saveElementsOnSceneInfo::applyRecord(const persistanceElementOnSceneInfo& record,
                                          elementOnScene& element, elementOnSceneManager& manager) {
    if (!element.saveElementEnabled) return;
    // The element's own flags decide what is restored, not the record's.
    if (element.savePositionValues)
        element.setNewPositionValues(Vector3(record.positionX, record.positionY, record.positionZ));
    if (element.saveRotationValues)
        element.setNewRotationValues(Vector3(record.rotationX, record.rotationY, record.rotationZ));
    element.setElementActiveState(record.elementActiveState);
    // A level-placed element loaded as absent stays absent in the saves that follow, also once
    // its load reaction has removed it from the scene (and from the list).
    if (!record.elementActiveState && element.objectOriginallyOnScene)
        manager.setTemporalElementActiveState(element.elementID, element.elementScene, false);
    // Runs after the absence has been noted, as the reaction may remove the element from the
    // manager's list.
    element.checkStateOnLoad();
    // An absent element gets no stats.
    if (!record.elementActiveState) return;
    if (manager.canLoadStatsOn(element) && element.useStats) applyStats(record, element);
}

// Gives one element its pending record, if there is one under its current identity. True means
// that a record was found; an element with saving switched off is still left unchanged by
// `applyRecord`.
bool saveElementsOnSceneInfo::applyPendingRecordTo(elementOnScene& element) {
    if (!persistanceInfoList) return false;
    elementOnSceneManager* manager = getMainManager();
    if (!manager) return false;
    const int index =
        getElementOnSceneIndex(*persistanceInfoList, element.elementID, element.elementScene);
    if (index < 0) return false;
    // Copied: the element's load reaction may change the pending list.
    const persistanceElementOnSceneInfo record = (*persistanceInfoList)[static_cast<size_t>(index)];
    applyRecord(record, element, *manager);
    return true;
}

// Copies the values into the element's stat list by position within each kind, then has the
// element pass them on.
void saveElementsOnSceneInfo::applyStats(const persistanceElementOnSceneInfo& record,
                                         elementOnScene& element) {
    // A record that holds fewer values than the element has stats of a kind was saved when the
    // element kept less (an older build): the stats it holds no value for are handed the
    // holders' own values, read first, rather than what the element held before (zero for one
    // never saved, which would be a character's health).
    size_t amountStats = 0, stateStats = 0;
    for (const elementOnScene::statInfo& stat : element.statInfoList)
        ++(stat.statIsAmount ? amountStats : stateStats);
    if (record.floatValueStatList.size() < amountStats ||
        record.boolValueStatList.size() < stateStats)
        element.checkEventOnStatsSave();
    // Two separate positions, one for each kind. With stats of amount, state and amount, the third
    // stat takes the second amount of the record.
    size_t amounts = 0, states = 0;
    for (elementOnScene::statInfo& stat : element.statInfoList) {
        if (stat.statIsAmount) {
            if (amounts < record.floatValueStatList.size())
                stat.currentFloatValue = record.floatValueStatList[amounts];
            // Advances even when the record has no value here. If an element has three amounts and
            // the record two, the third keeps what `checkEventOnStatsSave` has just read.
            ++amounts;
        } else {
            if (states < record.boolValueStatList.size())
                stat.currentBoolState = record.boolValueStatList[states];
            ++states;
        }
    }
    // Comes last, once the list is complete, because this call hands the whole list over.
    element.setStatsOnLoad();
}

// Replaces the pending records with the present state of the listed elements, without touching the
// file. There is no sweep for unregistered elements here, and the records carry no stats, so for
// an element with stats `applyStats` later falls back on its holders' own values.
void saveElementsOnSceneInfo::saveCurrentElementsOnSceneToMemory() {
    elementOnSceneManager* manager = getMainManager();
    if (!manager) return;
    persistanceInfoList.emplace();
    for (const Ref<elementOnScene>& ref : manager->elementOnSceneList) {
        const elementOnScene* element = ref.get();
        if (!element || !element->saveElementEnabled) continue;
        persistanceElementOnSceneInfo record;
        record.elementScene = element->elementScene;
        record.elementID = element->elementID;
        record.elementActiveState = element->elementActiveState;
        record.elementPrefabID = element->elementPrefabID;
        // Unlike the save to file, the pose is read only when the element restores it; otherwise
        // the record keeps its default pose.
        if (element->savePositionValues) {
            record.savePositionValues = true;
            const Vector3 p = const_cast<elementOnScene*>(element)->getElementPosition();
            record.positionX = p.x;
            record.positionY = p.y;
            record.positionZ = p.z;
        }
        if (element->saveRotationValues) {
            record.saveRotationValues = true;
            const Vector3 r = const_cast<elementOnScene*>(element)->getElementRotation();
            record.rotationX = r.x;
            record.rotationY = r.y;
            record.rotationZ = r.z;
        }
        persistanceInfoList->push_back(std::move(record));
    }
}

// Gives an element the stats saved under another identity, for example when it takes the place of
// one from a different scene. It searches the loaded player's records of all scenes and does
// nothing before a load has brought any.
void saveElementsOnSceneInfo::setStatsSearchingByInfo(int currentElementScene, int currentElementID,
                                                      elementOnScene& currentElementOnScene) {
    if (!temporalPersistancePlayerElementOnSceneInfo) return;
    Debug::log("searching stats on " + std::to_string(currentElementScene) + " " +
               std::to_string(currentElementID) + " " + currentElementOnScene.sceneObject().name());
    const elementOnSceneManager* manager = getMainManager();
    for (const persistanceElementOnSceneInfo& record :
         temporalPersistancePlayerElementOnSceneInfo->elementOnSceneList) {
        if (record.elementScene != currentElementScene || record.elementID != currentElementID)
            continue;
        // The ignore lists are asked about the element that receives the stats, not about the
        // identity they were saved under.
        if (manager && !manager->canLoadStatsOn(currentElementOnScene)) continue;
        if (!currentElementOnScene.useStats) continue;
        // This list was stored before `takeSceneRecords` filtered anything, so the amounts have to
        // be checked again here.
        if (!holdsStatsTheGameSaves(record)) {
            Debug::logWarning("WARNING: the saved stats of element " +
                              std::to_string(currentElementID) + " of scene " +
                              std::to_string(currentElementScene) +
                              " hold an amount that the game never saves; the element keeps "
                              "its own");
            return;
        }
        applyStats(record, currentElementOnScene);
        // The first record that fits is the only one applied.
        return;
    }
}

void saveElementsOnSceneInfo::showDetailedDebugInfo(const persistanceElementOnSceneInfo& record) {
    Debug::log("Element Scene " + std::to_string(record.elementScene));
    Debug::log("Element ID " + std::to_string(record.elementID));
    Debug::log("Element Active State " + flag(record.elementActiveState));
    Debug::log("Element Save Position Values " + flag(record.savePositionValues));
    Debug::log("Element Position X-Y-Z " + number(record.positionX) + " " +
               number(record.positionY) + " " + number(record.positionZ));
    Debug::log("Element Save Rotation Values " + flag(record.saveRotationValues));
    Debug::log("Element Rotation X-Y-Z " + number(record.rotationX) + " " +
               number(record.rotationY) + " " + number(record.rotationZ));
    Debug::log("Element Prefab ID " + std::to_string(record.elementPrefabID));
    Debug::log("\n\n");
}
