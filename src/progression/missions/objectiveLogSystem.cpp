/*
 * Keeps the player's mission log as a list of slots and keeps the menu entries, button colours and
 * detail texts in step with it. Missions report in through the overloads that take a mission,
 * which look the slot up by object, while the menu handlers act on the slot at
 * currentObjectiveSlot and call the mission itself. A slot can also exist without its mission,
 * when it was loaded from a save for a mission that is not in the scene; such a slot is found by
 * its pair of missionID and missionScene. initializeMissionValues must have located the mission
 * manager before saved slots are loaded.
 */
#include "src/progression/missions/objectiveLogSystem.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveMenuIconElement.h"
#include "src/progression/objectiveManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/missionLocalizationManager.h"
#include "src/ui/pause/menuPause.h"

namespace {

// An unset widget is skipped, so the log keeps working when a menu lacks some of its texts or a
// slot has no menu entry.
void setText(const Ref<engine::Text>& widget, const std::string& value) {
    if (engine::Text* text = widget.get()) text->text = value;
}

// Mission texts in the player's language while language checking is on.
std::string localized(const std::string& text) {
    // Empty text goes back before the lookup, so optional texts that were left blank stay blank.
    if (text.empty() || !gameLanguageSelector::isCheckLanguageActive()) return text;
    return QRN::Localization::missionLocalizationManager::GetLocalizedValue(text);
}

// Both numbers must match, because the same missionID may occur with another missionScene.
bool sameKey(const objectiveLogSystem::objectiveSlotInfo& slot, const objectiveEventSystem& m) {
    return slot.missionID == m.missionID && slot.missionScene == m.missionScene;
}

}  // namespace

// Does nothing for an unset object, which is the case for every icon and panel of a slot created
// without a prefab.
void objectiveLogSystem::show(const Ref<SceneObject>& object, bool state) {
    if (SceneObject* o = object.get()) o->setActive(state);
}

// Adds a slot for a mission, or adopts one that was restored without it. With a null mission
// nothing is searched and a slot is always appended; loadSavedSlot relies on that and fills in the
// key and the state flags afterwards.
void objectiveLogSystem::addObjective(const std::string& objectiveName,
                                      const std::string& objectiveDescription,
                                      const std::string& objectiveFullDescription,
                                      const std::string& objectiveLocation,
                                      const std::string& objectiveRewards,
                                      objectiveEventSystem* mission,
                                      bool addObjectiveToPlayerLogSystem) {
    // Index of a restored slot to adopt, or -1 when a new slot has to be made. An adopted slot
    // keeps its menu entry and texts and gains the mission.
    int taken = -1;
    if (mission) {
        for (size_t i = 0; i < objectiveSlotInfoList.size(); ++i) {
            objectiveSlotInfo& slot = objectiveSlotInfoList[i];
            // Already in the log: no second slot.
            if (slot.objectiveEventManager.get() == mission) return;
            // Only a slot whose mission reference is empty can be adopted. A slot with the same
            // key that still holds another mission object is left alone.
            if (!slot.objectiveEventManager && sameKey(slot, *mission)) {
                // A slot restored without its mission: a complete one blocks the mission.
                if (slot.missionComplete) return;
                taken = static_cast<int>(i);
                break;
            }
        }
    }
    // The new slot is built outside the list and moved in at the end, so both cases can be filled
    // through the one reference below. Nothing may be added to the list before that move, as
    // growth could leave the reference to an adopted slot dangling.
    objectiveSlotInfo created;
    objectiveSlotInfo& slot =
        taken >= 0 ? objectiveSlotInfoList[static_cast<size_t>(taken)] : created;
    if (taken < 0) {
        // Without a prefab the slot is still recorded and tracks the mission; it just has no entry
        // in the menu.
        if (const SceneObject* model = objectiveSlotPrefab.get()) {
            Transform* parent = objectiveListContent.get();
            SceneObject& entry = engine::instantiate(*model, model->transform().position(),
                                                     Quaternion::identity(), parent);
            entry.setActive(true);
            entry.transform().setLocalScale(Vector3(1, 1, 1));
            // Replaces the model's world position passed to instantiate, so the entry sits at the
            // origin of its parent.
            entry.transform().setLocalPosition(Vector3::zero());
            slot.objectiveSlotGameObject = &entry;
            if (auto* icons = entry.getComponentInChildren<objectiveMenuIconElement>(true)) {
                slot.objectiveMenuIconElementManager = icons;
                setText(icons->objectiveNameText, localized(objectiveName));
                setText(icons->objectiveLocationText, localized(objectiveLocation));
                slot.currentObjectiveIcon = icons->currentObjectiveIcon;
                slot.objectiveCompletePanel = icons->objectiveCompletePanel;
                slot.selectedObjectiveIcon = icons->selectedObjectiveIcon;
                slot.objectiveCompleteText = icons->objectiveCompleteText;
                slot.objectiveAcceptedText = icons->objectiveAcceptedText;
            }
        }
        // The name and location are kept in the player's language, the other texts as given.
        slot.objectiveName = localized(objectiveName);
        slot.objectiveDescription = objectiveDescription;
        slot.objectiveFullDescription = objectiveFullDescription;
        slot.objectiveLocation = localized(objectiveLocation);
        slot.objectiveRewards = objectiveRewards;
        slot.addObjectiveToPlayerLogSystem = addObjectiveToPlayerLogSystem;
    }
    if (mission) {
        slot.objectiveEventManager = mission;
        slot.disableObjectivePanelOnMissionComplete =
            mission->disableObjectivePanelOnMissionComplete;
        slot.missionID = mission->missionID;
        slot.missionScene = mission->missionScene;
        // Acceptance is recorded on both sides: the slot carries it for the log and the mission
        // answers isMissionAccepted from its own flag.
        slot.missionAccepted = true;
        mission->setMissionAcceptedState(true);
        for (const objectiveEventSystem::objectiveInfo& sub : mission->objectiveInfoList)
            slot.subObjectiveCompleteList.push_back(sub.subObjectiveComplete);
    }
    // A hidden slot still exists and is saved.
    if (!addObjectiveToPlayerLogSystem) show(slot.objectiveSlotGameObject, false);
    if (taken < 0) objectiveSlotInfoList.push_back(std::move(created));
}

// Records that a mission is running; it does not start it. The mission becomes the current one
// even when no slot holds it, so cancelPreviousObjective can still reach it.
void objectiveLogSystem::activeObjective(objectiveEventSystem& mission) {
    for (objectiveSlotInfo& slot : objectiveSlotInfoList) {
        if (slot.objectiveEventManager.get() != &mission) continue;
        show(slot.currentObjectiveIcon, true);
        slot.missionInProcess = true;
    }
    objectiveInProcess = true;
    currentObjectiveEventManager = &mission;
}

void objectiveLogSystem::cancelObjective(objectiveEventSystem& mission) {
    for (objectiveSlotInfo& slot : objectiveSlotInfoList) {
        if (slot.objectiveEventManager.get() != &mission) continue;
        show(slot.currentObjectiveIcon, false);
        slot.missionInProcess = false;
        objectiveInProcess = false;
        if (mission.removeMissionSlotFromObjectiveLogOnCancelMission) {
            removeObjectiveSlotFromMenu(mission.missionID, mission.missionScene);
            // The removal erases from the list this loop is walking, so the method must leave at
            // once instead of taking another step.
            return;
        }
    }
}

// Works by index because the slot update is shared with loadSavedSlot, which has no mission object
// to offer.
void objectiveLogSystem::objectiveComplete(objectiveEventSystem& mission) {
    for (size_t i = 0; i < objectiveSlotInfoList.size(); ++i)
        if (objectiveSlotInfoList[i].objectiveEventManager.get() == &mission)
            updateObjectiveCompleteSlotInfo(static_cast<int>(i));
    objectiveInProcess = false;
}

// Matches by key and not by object, so slots whose mission is not in the scene are updated too. An
// index outside the stored list is ignored: with three entries, 0 to 2 are written, while -1 and 3
// change nothing. Passing false takes a completed step back.
void objectiveLogSystem::setSubObjectiveCompleteState(int missionID, int missionScene,
                                                      int subObjectiveIndex, bool state) {
    for (objectiveSlotInfo& slot : objectiveSlotInfoList) {
        if (slot.missionID != missionID || slot.missionScene != missionScene) continue;
        if (subObjectiveIndex >= 0 &&
            subObjectiveIndex < static_cast<int>(slot.subObjectiveCompleteList.size()))
            slot.subObjectiveCompleteList[static_cast<size_t>(subObjectiveIndex)] = state;
    }
}

void objectiveLogSystem::setObtainedRewardState(int missionID, int missionScene, bool state) {
    for (objectiveSlotInfo& slot : objectiveSlotInfoList)
        if (slot.missionID == missionID && slot.missionScene == missionScene)
            slot.rewardObtained = state;
}

void objectiveLogSystem::cancelPreviousObjective() {
    objectiveEventSystem* mission = currentObjectiveEventManager.get();
    // Completing or cancelling a mission does not clear currentObjectiveEventManager here, so the
    // reference may point at a mission that has already ended. The in-process test keeps such a
    // mission from being cancelled again.
    if (mission && mission->isObjectiveInProcess()) mission->cancelPreviousObjective();
}

// Changes the look only. The handlers behind the buttons test the mission's state themselves and
// do not depend on these colours.
void objectiveLogSystem::setButtonsColor(bool activeUsable, bool cancelUsable) {
    if (engine::Image* image = activeObjectiveButtonImage.get())
        image->color = activeUsable ? buttonUsable : buttonNotUsable;
    if (engine::Image* image = cancelObjectiveButtonImage.get())
        image->color = cancelUsable ? buttonUsable : buttonNotUsable;
}

void objectiveLogSystem::clearDetails() {
    setText(objectiveNameText, "");
    setText(objectiveDescriptionText, "");
    setText(objectiveFullDescriptionText, "");
    setText(objectiveRewardsText, "");
}

// The icon has to be switched off before the index is reset, since the index is the only way to
// find the slot.
void objectiveLogSystem::clearSelection() {
    if (objectiveSlotInfo* slot = selectedSlot()) show(slot->selectedObjectiveIcon, false);
    currentObjectiveSlot = -1;
}

// Returns null when nothing is selected (-1) or the index is past the end. The pointer leads into
// the vector, so fetch it again after any call that may add or remove slots.
objectiveLogSystem::objectiveSlotInfo* objectiveLogSystem::selectedSlot() {
    if (currentObjectiveSlot < 0 ||
        currentObjectiveSlot >= static_cast<int>(objectiveSlotInfoList.size()))
        return nullptr;
    return &objectiveSlotInfoList[static_cast<size_t>(currentObjectiveSlot)];
}

// Opens or closes the menu unless one of the tests refuses; a refusal leaves objectiveMenuOpened
// and the screen as they were. The permission by name is asked for opening only, whereas the
// device and pause tests apply to closing as well.
void objectiveLogSystem::openOrCloseObjectiveMenu(bool state) {
    menuPause* hub = pauseManager.get();
    if (state && hub && !hub->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    if (const playerController* player = playerControllerManager.get()) {
        // An active player menu blocks this one only while this one is closed. Once it is open,
        // the active menu may be this very menu, and it must still be possible to close it.
        if (player->isPlayerMenuActive() && !objectiveMenuOpened) return;
        if (player->isUsingDevice() && !player->isPlayerDriving()) return;
    }
    if (hub && hub->isGamePaused()) return;
    objectiveMenuOpened = state;
    if (hub) {
        hub->openOrClosePlayerMenu(
            state, objectiveMenuGameObject ? &objectiveMenuGameObject->transform() : nullptr, true);
        hub->setIngameMenuOpenedState("Objective Log System", state, true);
        hub->enableOrDisablePlayerMenu(state, true, false);
    }
    show(objectiveMenuGameObject, state);
    // Selection, colours and details are reset on opening and on closing alike, so each opening
    // starts with nothing selected.
    clearSelection();
    setButtonsColor(false, false);
    clearDetails();
}

void objectiveLogSystem::inputOpenOrCloseObjectiveMenu() {
    if (!openMenuEnabled || !objectiveMenuActive) return;
    if (pauseManager && pauseManager->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCloseObjectiveMenu(!objectiveMenuOpened);
}

void objectiveLogSystem::checkOpenOrCloseObjectiveMenuFromTouch() {
    if (pauseManager && pauseManager->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCLoseObjectiveMenuFromTouch();
}

// Selects the slot whose menu entry is the given object and fills the detail texts from it. A null
// object skips the search and ends like an unknown one, with no selection and both buttons shown
// as unusable.
void objectiveLogSystem::showObjectiveInformation(SceneObject* objectiveSlot) {
    clearSelection();
    int found = -1;
    for (size_t i = 0; objectiveSlot && i < objectiveSlotInfoList.size(); ++i)
        if (objectiveSlotInfoList[i].objectiveSlotGameObject.get() == objectiveSlot)
            found = static_cast<int>(i);
    if (found < 0) {
        setButtonsColor(false, false);
        return;
    }
    currentObjectiveSlot = found;
    objectiveSlotInfo& slot = *selectedSlot();
    setText(objectiveNameText, localized(slot.objectiveName));
    setText(objectiveDescriptionText, localized(slot.objectiveDescription));
    setText(objectiveFullDescriptionText, localized(slot.objectiveFullDescription));
    setText(objectiveRewardsText, localized(slot.objectiveRewards));
    show(slot.selectedObjectiveIcon, true);
    const objectiveEventSystem* mission = slot.objectiveEventManager.get();
    // At most one button is usable. A slot without its mission can be read but not acted on, and a
    // completed one is final; a running mission offers cancel if it allows it, and an idle one
    // offers start.
    if (!mission || mission->isObjectiveComplete())
        setButtonsColor(false, false);
    else if (mission->isObjectiveInProcess())
        setButtonsColor(false, mission->isMissionCanBeCancelledEnabled());
    else
        setButtonsColor(true, false);
}

void objectiveLogSystem::activeObjective() {
    objectiveSlotInfo* slot = selectedSlot();
    objectiveEventSystem* mission = slot ? slot->objectiveEventManager.get() : nullptr;
    // Starting needs a selected slot whose mission is present, not complete and not already
    // running; otherwise the press is ignored.
    if (!mission || mission->isObjectiveComplete() || mission->isObjectiveInProcess()) return;
    mission->startObjective();
    show(slot->currentObjectiveIcon, true);
    setButtonsColor(false, mission->isMissionCanBeCancelledEnabled());
    currentObjectiveEventManager = mission;
}

void objectiveLogSystem::cancelObjective() {
    objectiveSlotInfo* slot = selectedSlot();
    objectiveEventSystem* mission = slot ? slot->objectiveEventManager.get() : nullptr;
    if (!mission || !mission->isMissionCanBeCancelledEnabled() || mission->isObjectiveComplete())
        return;
    // stopObjective may lead back into this log and remove the slot, which resets
    // currentObjectiveSlot to -1. The index is remembered to detect that, and the slot pointer
    // from above is not used after the stop.
    const int selected = currentObjectiveSlot;
    mission->stopObjective();
    // The stop may have removed the slot from the log.
    if (currentObjectiveSlot == selected)
        if (objectiveSlotInfo* still = selectedSlot()) show(still->currentObjectiveIcon, false);
    // Start becomes usable again only if the slot survived the stop and is still selected.
    setButtonsColor(currentObjectiveSlot >= 0, false);
}

void objectiveLogSystem::cancelCurrentMissionOnPlayerDead() {
    const objectiveEventSystem* mission = currentObjectiveEventManager.get();
    // The mission must have opted in to being cancelled on death. Whether it is actually running
    // is tested in cancelPreviousObjective.
    if (mission && mission->cancelMissionIfPlayerDiesEnabled) cancelPreviousObjective();
}

// Writes the texts again in the current language: first the running mission's own, then the name
// and location of every menu entry. The detail texts of a selected slot are not touched.
void objectiveLogSystem::updateUIElements() {
    if (objectiveEventSystem* mission = currentObjectiveEventManager.get())
        if (mission->isObjectiveInProcess()) mission->updateUIElements();
    for (const objectiveSlotInfo& slot : objectiveSlotInfoList)
        if (const objectiveMenuIconElement* icons = slot.objectiveMenuIconElementManager.get()) {
            setText(icons->objectiveNameText, localized(slot.objectiveName));
            setText(icons->objectiveLocationText, localized(slot.objectiveLocation));
        }
}

// Locates the mission manager that getObjectiveEventSystem depends on. With the log disabled it
// only raises the optional event and looks for no manager.
void objectiveLogSystem::initializeMissionValues() {
    if (!objectiveMenuActive) {
        if (useEventIfSystemDisabled) eventIfSystemDisabled.invoke();
        return;
    }
    objectiveManager* manager = mainObjectiveManager.get();
    if (!manager) manager = findOrCreateMainManager<objectiveManager>(mainMissionManagerName);
    mainObjectiveManager = manager;
    mainObjectiveManagerLocated = manager != nullptr;
    clearDetails();
}

objectiveEventSystem* objectiveLogSystem::getObjectiveEventSystem(int missionID,
                                                                  int missionSceneToSearch) {
    // Null means either that no manager has been located yet or that the manager returned no
    // mission. loadSavedSlot treats both as a mission outside this scene, which is why the manager
    // has to be located first.
    if (!mainObjectiveManagerLocated || !mainObjectiveManager) return nullptr;
    return mainObjectiveManager->getObjectiveEventSystem(missionID, missionSceneToSearch);
}

// Marks a slot complete and picks its final look. A slot that belongs in the log and is not set to
// disappear gets its complete panel and text; any other has its whole entry hidden.
void objectiveLogSystem::updateObjectiveCompleteSlotInfo(int objectiveSlotIndex) {
    if (objectiveSlotIndex < 0 ||
        objectiveSlotIndex >= static_cast<int>(objectiveSlotInfoList.size()))
        return;
    objectiveSlotInfo& slot = objectiveSlotInfoList[static_cast<size_t>(objectiveSlotIndex)];
    if (slot.addObjectiveToPlayerLogSystem && !slot.disableObjectivePanelOnMissionComplete) {
        show(slot.currentObjectiveIcon, false);
        show(slot.objectiveCompletePanel, true);
        show(slot.objectiveCompleteText, true);
        show(slot.objectiveSlotGameObject, true);
    } else {
        show(slot.objectiveSlotGameObject, false);
    }
    // Set for hidden slots too. addObjective reads missionComplete to refuse a mission whose
    // restored slot is already finished.
    slot.missionComplete = true;
    slot.missionInProcess = false;
}

// Replaces the whole list, including its length, unlike setSubObjectiveCompleteState, which
// changes one existing entry.
void objectiveLogSystem::updateSubObjectiveCompleteListSlotInfo(
    int objectiveSlotIndex, const std::vector<bool>& subObjectiveCompleteList) {
    if (objectiveSlotIndex < 0 ||
        objectiveSlotIndex >= static_cast<int>(objectiveSlotInfoList.size()))
        return;
    objectiveSlotInfoList[static_cast<size_t>(objectiveSlotIndex)].subObjectiveCompleteList =
        subObjectiveCompleteList;
}

void objectiveLogSystem::removeObjectiveSlotFromMenu(int missionID, int missionScene) {
    for (size_t i = 0; i < objectiveSlotInfoList.size(); ++i) {
        objectiveSlotInfo& slot = objectiveSlotInfoList[i];
        if (slot.missionID != missionID || slot.missionScene != missionScene) continue;
        SceneObject* entry = slot.objectiveSlotGameObject.get();
        if (!entry) return;
        engine::Object::destroy(entry);
        objectiveSlotInfoList.erase(objectiveSlotInfoList.begin() + static_cast<long>(i));
        // Erasing moves every later slot down by one, so a kept index could point at the wrong
        // mission: with slot 4 selected, removing slot 1 puts that mission at 3. The selection is
        // dropped instead, along with its details and button colours.
        currentObjectiveSlot = -1;
        setButtonsColor(false, false);
        clearDetails();
        return;
    }
}

namespace {

// Packs both numbers into one map key, missionID in the high half and missionScene in the low
// half: 2 and 3 give 2 * 2^32 + 3 = 8589934595. The casts to 32 bits come first so that a negative
// scene is not sign-extended over the ID; -1 fills the low half only.
std::uint64_t missionKey(int missionID, int missionScene) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(missionID)) << 32) |
           static_cast<std::uint32_t>(missionScene);
}

}  // namespace

// Rebuilds the key-to-index map. try_emplace keeps the first entry, so if two slots share a key
// the earlier one is found.
void objectiveLogSystem::indexSlots() {
    slotIndexByMission_.clear();
    for (std::size_t i = 0; i < objectiveSlotInfoList.size(); ++i)
        slotIndexByMission_.try_emplace(
            missionKey(objectiveSlotInfoList[i].missionID, objectiveSlotInfoList[i].missionScene),
            i);
    indexedSlots_ = objectiveSlotInfoList.size();
    // The size shows slots added or removed, and the buffer address shows a list that was moved or
    // replaced at equal size.
    indexedData_ = objectiveSlotInfoList.data();
}

// Returns the slot's index or -1, through the map instead of a scan of the list.
int objectiveLogSystem::findSlotIndex(int missionID, int missionScene) {
    // The slot list is public: an index made before someone else changed it is made again.
    if (indexedSlots_ != objectiveSlotInfoList.size() ||
        indexedData_ != objectiveSlotInfoList.data())
        indexSlots();
    const auto found = slotIndexByMission_.find(missionKey(missionID, missionScene));
    if (found == slotIndexByMission_.end()) return -1;
    // The sizes matched above, so the stored index is within the list. Its content may still have
    // changed, for example when one slot was erased and another added in the same buffer; the key
    // is therefore compared, and a mismatch rebuilds the index and looks once more.
    const objectiveSlotInfo& slot = objectiveSlotInfoList[found->second];
    if (slot.missionID == missionID && slot.missionScene == missionScene)
        return static_cast<int>(found->second);
    indexSlots();
    const auto again = slotIndexByMission_.find(missionKey(missionID, missionScene));
    return again == slotIndexByMission_.end() ? -1 : static_cast<int>(again->second);
}

// Restores one saved slot. It reuses the slot with the same key if there is one and otherwise
// appends a new one with no mission attached, which addObjective can adopt later when the mission
// turns up.
void objectiveLogSystem::loadSavedSlot(const savedSlot& saved) {
    if (getObjectiveEventSystem(saved.missionID, saved.missionScene)) {
        // The mission is in this scene and restores its own state from the record.
        updateUIElements();
        return;
    }
    int index = findSlotIndex(saved.missionID, saved.missionScene);
    if (index < 0) {
        addObjective(saved.objectiveName, saved.objectiveDescription,
                     saved.objectiveFullDescription, saved.objectiveLocation,
                     saved.objectiveRewards, nullptr, saved.addObjectiveToPlayerLogSystem);
        // With a null mission addObjective always appends, so the new slot is the last one.
        index = static_cast<int>(objectiveSlotInfoList.size()) - 1;
        // The new slot joins the index, so the next saved slot needs no new index.
        objectiveSlotInfoList.back().missionID = saved.missionID;
        objectiveSlotInfoList.back().missionScene = saved.missionScene;
        // Extends the index only if it covered the whole list before the append: with 5 slots
        // indexed and 6 in the list, 5 + 1 matches. The buffer address is stored again because the
        // append may have moved the list.
        if (indexedSlots_ + 1 == objectiveSlotInfoList.size()) {
            slotIndexByMission_.try_emplace(missionKey(saved.missionID, saved.missionScene),
                                            static_cast<std::size_t>(index));
            indexedSlots_ = objectiveSlotInfoList.size();
            indexedData_ = objectiveSlotInfoList.data();
        }
    }
    objectiveSlotInfo& slot = objectiveSlotInfoList[static_cast<size_t>(index)];
    slot.missionID = saved.missionID;
    slot.missionScene = saved.missionScene;
    // This flag and the next must be in place before the completion step below, which reads them
    // from the slot to choose between the complete panel and a hidden entry.
    slot.disableObjectivePanelOnMissionComplete = saved.disableObjectivePanelOnMissionComplete;
    slot.addObjectiveToPlayerLogSystem = saved.addObjectiveToPlayerLogSystem;
    slot.missionComplete = saved.missionComplete;
    slot.missionInProcess = saved.missionInProcess;
    slot.rewardObtained = saved.rewardObtained;
    slot.missionAccepted = saved.missionAccepted;
    // Completion also clears missionInProcess, whatever the save said. For an unfinished mission
    // an empty saved list leaves the slot's present one in place.
    if (saved.missionComplete)
        updateObjectiveCompleteSlotInfo(index);
    else if (!saved.subObjectiveCompleteList.empty())
        updateSubObjectiveCompleteListSlotInfo(index, saved.subObjectiveCompleteList);
    // Only this slot's texts changed: the other entries keep theirs (refreshing every entry per
    // loaded mission made loading quadratic).
    if (objectiveEventSystem* mission = currentObjectiveEventManager.get())
        if (mission->isObjectiveInProcess()) mission->updateUIElements();
    if (const objectiveMenuIconElement* icons = slot.objectiveMenuIconElementManager.get()) {
        setText(icons->objectiveNameText, localized(slot.objectiveName));
        setText(icons->objectiveLocationText, localized(slot.objectiveLocation));
    }
}

// The input handlers scene data binds by name.
const engine::MessageTable* objectiveLogSystem::messageTable() const {
    using T = objectiveLogSystem;
    // Built once, on the first call, and shared by all instances. It starts from the base class's
    // table so that the inherited handlers stay available, and being static it outlives the
    // returned pointer's use.
    static const engine::MessageTable table =
        engine::MessageTable(engine::Behaviour::messageTable())
            .add("inputOpenOrCloseObjectiveMenu", &T::inputOpenOrCloseObjectiveMenu);
    return &table;
}
