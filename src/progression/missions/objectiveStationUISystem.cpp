/*
 * Runs the menu in which a player looks through a station's missions, accepts them and claims
 * rewards, either as a board with a list or as a character's single offer. The station is set
 * first, then opening copies its list and fills the panel; pressing a board entry selects it by
 * index, and accepting and claiming work on that selection. A mission is then started or only put
 * in the log. Delays are timer fields counted down in update, while lateUpdate keeps touch
 * controls, camera and pointer in line with the open panels.
 */
#include "src/progression/missions/objectiveStationUISystem.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/mobile/rewards/MissionRewardMultiplier.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveMenuIconElement.h"
#include "src/progression/objectiveManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/missionLocalizationManager.h"
#include "src/ui/pause/ingameMenuPanel.h"
#include "src/ui/pause/menuPause.h"

namespace {

void setText(const Ref<engine::Text>& widget, const std::string& value) {
    if (engine::Text* text = widget.get()) text->text = value;
}

// A mission text as shown: through the missions table while language checking is on. The
// stored texts stay as authored, so a language change shows them anew.
std::string localized(const std::string& text) {
    if (text.empty() || !gameLanguageSelector::isCheckLanguageActive()) return text;
    return QRN::Localization::missionLocalizationManager::GetLocalizedValue(text);
}

// The game's language, read without making a selector where the scene has none.
std::string languageNow() {
    const gameLanguageSelector* selector = gameLanguageSelector::Instance();
    return selector ? selector->currentLanguage : std::string("English");
}

void show(const Ref<SceneObject>& object, bool state) {
    if (SceneObject* o = object.get()) o->setActive(state);
}

// Asks for active in the hierarchy, so a panel that is itself switched on under a hidden parent
// counts as closed.
bool shown(const Ref<SceneObject>& object) {
    const SceneObject* o = object.get();
    return o && o->activeInHierarchy();
}

}  // namespace

// The mission manager is looked up or created only if none is assigned. A disabled interface
// returns before componentInitialized is set, and showMissionAcceptedMessage depends on that flag.
void objectiveStationUISystem::start() {
    if (!objectiveStationUIEnabled) return;
    if (!mainObjectiveManager)
        mainObjectiveManager =
            findOrCreateMainManager<objectiveManager>(objectiveManager::getMainManagerName());
    clearDetails();
    componentInitialized = true;
}

// Each timer is idle below zero. It is reduced only while at zero or above, so its action runs
// once, in the frame that takes it below: 0.5 with steps of 0.2 goes 0.3, 0.1, -0.1 and fires on
// the third. Setting a timer to -1 cancels it.
void objectiveStationUISystem::update() {
    const float dt = engine::Time::deltaTime();
    if (acceptedPanelTimer >= 0 && (acceptedPanelTimer -= dt) < 0)
        show(missionAcceptedPanel, false);
    // The untranslated message is kept, so after a language change the new text is made from the
    // authored one and not from the last translation. The table is asked again only when the
    // language differs.
    if (!acceptedMessage.empty())
        if (std::string language = languageNow(); language != acceptedMessageLanguage) {
            acceptedMessageLanguage = std::move(language);
            setText(missionAcceptedNameText, localized(acceptedMessage));
        }
    if (completeCloseTimer >= 0 && (completeCloseTimer -= dt) < 0) {
        disableMissionCompletePanel();
        if (usingDevicesSystem* devices = usingDevicesManager.get())
            devices->setUseDeviceButtonEnabledState(true);
    }
    // Slow motion starts after a second of real time, whatever the time scale.
    if (slowMoTimer >= 0 && (slowMoTimer -= engine::Time::unscaledDeltaTime()) < 0)
        if (menuPause* hub = pauseManager.get()) hub->setTimeScale(0.2f);
    // The menu is closed by using the device, which toggles the station. If the player has closed
    // it in the meantime, another use would open it again, hence the menuOpened test.
    if (characterCloseTimer >= 0 && (characterCloseTimer -= dt) < 0 && menuOpened)
        if (usingDevicesSystem* devices = usingDevicesManager.get()) devices->useDevice();
    if (startMissionTimer >= 0 && (startMissionTimer -= dt) < 0) startCurrentMission();
}

// Hiding is repeated each frame while a mission panel is open, so touch controls that something
// else turns on meanwhile go off again. The accepted message does not count as a panel here.
void objectiveStationUISystem::lateUpdate() {
    if (isAnyMissionPanelOpen()) {
        setMobileControlsHiddenState(true);
        if (isMissionCompletePanelOpen()) {
            // The reward panel holds the view still and wants the pointer.
            playerController* motor = playerControllerManager.get();
            // Only a camera that is in use is paused, and the flag records that it was done here.
            // A camera held still for another reason is therefore not set going when the reward
            // panel closes.
            if (playerCamera* camera = motor ? motor->playerCameraManager.get() : nullptr;
                camera && camera->cameraCanBeUsedActive()) {
                camera->pauseOrPlayCamera(false);
                cameraPausedByCompletePanel = true;
            }
            if (!isUsingTouchControlsActive() && !menuPause::isCursorVisible())
                if (menuPause* hub = pauseManager.get()) hub->showOrHideCursor(true);
        }
    } else if (mobileControlsForcedHidden) {
        setTouchControlsShown(true);
        mobileControlsForcedHidden = false;
    }
    // The view that the reward panel held still is given back once the panel is gone.
    if (cameraPausedByCompletePanel && !isMissionCompletePanelOpen()) {
        cameraPausedByCompletePanel = false;
        playerController* motor = playerControllerManager.get();
        if (playerCamera* camera = motor ? motor->playerCameraManager.get() : nullptr)
            camera->pauseOrPlayCamera(true);
    }
}

// A second message while one is showing replaces the text and begins the wait afresh. The language
// is stored with it so that update does not translate it again at once.
void objectiveStationUISystem::showMissionAcceptedMessage(const std::string& message) {
    if (!componentInitialized) return;
    show(missionAcceptedPanel, true);
    acceptedMessage = message;
    acceptedMessageLanguage = languageNow();
    setText(missionAcceptedNameText, localized(message));
    eventOnMissionAccepted.invoke();
    acceptedPanelTimer = dissableObjectiveAcceptedPanelDelay;
}

void objectiveStationUISystem::showMissionCompleteMessageTemporarily(float delayToDisablePanel) {
    if (usingDevicesSystem* devices = usingDevicesManager.get())
        devices->setUseDeviceButtonEnabledState(false);
    enableAndSetMissionCompletePanelInfo();
    completeCloseTimer = delayToDisablePanel;
}

void objectiveStationUISystem::enableAndSetMissionCompletePanelInfo() {
    objectiveEventSystem* mission = currentEntryMission();
    // The station's current mission comes first. Without one, as when a board's closing has
    // cleared the selection, the log's current mission fills the panel.
    if (!mission)
        if (objectiveLogSystem* log = mainObjectiveLogSystem.get())
            mission = log->getCurrentObjectiveEventSystem();
    currentObjectiveEventSystem = mission;
    // A panel that is a menu panel of its own opens through it, with the pause hub it needs.
    if (ingameMenuPanel* panel = completePanelMenu()) {
        if (!panel->pauseManager && pauseManager) panel->setPauseManager(pauseManager.get());
        panel->openOrCloseMenuPanel(true);
    } else {
        show(missionCompletePanel, true);
        // A plain panel has no menu of its own to tell the hub, so the hub is called here;
        // disableMissionCompletePanel makes the matching calls on closing.
        if (menuPause* hub = pauseManager.get()) {
            hub->openOrClosePlayerMenu(
                true, missionCompletePanel ? &missionCompletePanel->transform() : nullptr,
                useBlurUIPanel);
            hub->setIngameMenuOpenedState(completeMenuName, true, true);
            hub->enableOrDisablePlayerMenu(true, true, false);
        }
    }
    if (playerController* player = playerControllerManager.get()) player->changeScriptState(false);
    setText(missionCompleteNameText, mission ? localized(mission->generalObjectiveName) : "");
    setText(missionCompleteRewardsText, mission ? localized(mission->objectiveRewards) : "");
    setMobileControlsHiddenState(true);
    // The panel's reward doubler offers this mission's reward, even when the panel was open.
    if (SceneObject* panel = missionCompletePanel.get())
        if (auto* doubler = panel->getComponent<MissionRewardMultiplier>())
            doubler->SetupForCurrentMission();
    // Slow motion waits for one unscaled second. disableMissionCompletePanel cancels the wait and
    // sets the time scale back to 1.
    slowMoTimer = 1;
}

ingameMenuPanel* objectiveStationUISystem::completePanelMenu() const {
    SceneObject* panel = missionCompletePanel.get();
    return panel ? panel->getComponent<ingameMenuPanel>() : nullptr;
}

// Also called when no reward panel is open, by each opening and closing of the station menu.
// wasOpen is read before the panel is hidden and guards the hub calls: without it, opening a board
// would tell the hub that a menu is open and then at once that it is closed.
void objectiveStationUISystem::disableMissionCompletePanel() {
    const bool wasOpen = shown(missionCompletePanel);
    // A slow motion still waiting must not start after the panel has gone, nor an old automatic
    // close hit a panel opened later.
    slowMoTimer = -1;
    completeCloseTimer = -1;
    menuPause* hub = pauseManager.get();
    if (hub) hub->setTimeScale(1);
    if (playerController* player = playerControllerManager.get()) player->changeScriptState(true);
    if (ingameMenuPanel* panel = completePanelMenu()) {
        if (panel->menuPanelOpened) panel->openOrCloseMenuPanel(false);
        return;
    }
    show(missionCompletePanel, false);
    if (hub && wasOpen) {
        hub->openOrClosePlayerMenu(false, nullptr, false);
        hub->setIngameMenuOpenedState(completeMenuName, false, false);
        hub->enableOrDisablePlayerMenu(false, true, false);
    }
}

void objectiveStationUISystem::showMissionCompleteMessage() {
    if (disableMissionCompletePanelAfterTime)
        showMissionCompleteMessageTemporarily(delayToDisableMissionPanel);
    else
        enableAndSetMissionCompletePanelInfo();
}

void objectiveStationUISystem::setCurrentObjectiveStationSystem(objectiveStationSystem* station) {
    currentObjectiveStationSystem = station;
    if (station) useCharacterObjectivePanel = station->useCharacterObjectivePanel;
}

// Both directions share one path: the hub and the panel are switched, then selection, texts,
// reward panel and accepted message are reset, so nothing of the last visit shows. After that,
// opening fills the panel, and closing starts a mission that waited for it. The station must be
// set before opening, as its flag chooses the panel.
void objectiveStationUISystem::openOrCloseObjectiveStationMenu(bool state) {
    menuOpened = state;
    menuPause* hub = pauseManager.get();
    const Ref<SceneObject>& panel =
        useCharacterObjectivePanel ? characterObjectivePanelGameObject : objectiveStationMenu;
    if (hub) {
        Transform* blurParent = !useCharacterObjectivePanel && objectiveStationMenu
                                    ? &objectiveStationMenu->transform()
                                    : nullptr;
        hub->openOrClosePlayerMenu(state, blurParent,
                                   useCharacterObjectivePanel ? false : useBlurUIPanel);
    }
    show(panel, state);
    if (hub) {
        hub->setIngameMenuOpenedState(
            useCharacterObjectivePanel ? characterMenuName : boardMenuName, state, true);
        hub->enableOrDisablePlayerMenu(state, true, false);
    }
    if (state) setMobileControlsHiddenState(true);
    if (playerController* player = playerControllerManager.get()) player->changeScriptState(!state);

    // The icon goes off while the index still points to its slot; after the reset to -1 the slot
    // could not be found.
    if (objectiveLogSystem::objectiveSlotInfo* slot = selectedSlot())
        show(slot->selectedObjectiveIcon, false);
    currentObjectiveSlot = -1;
    currentObjectiveInfo = -1;
    setAcceptTint(false);
    clearDetails();
    disableMissionCompletePanel();
    show(missionAcceptedPanel, false);
    acceptedPanelTimer = -1;
    stopAcceptMissionFromCharacterObjectivePanelCoroutine();

    if (state) {
        // The menu works on its own copy, so a mission added to the station while the menu is open
        // appears at the next opening. The copy is kept on closing, which lets currentEntryMission
        // still find a character's mission.
        currentObjectiveInfoList.clear();
        if (objectiveStationSystem* station = currentObjectiveStationSystem.get())
            currentObjectiveInfoList = station->objectiveInfoList;
        setObjectiveInfoList();
        // The first mission is shown without claiming its reward.
        if (!useCharacterObjectivePanel && !objectiveSlotInfoList.empty()) {
            objectiveSlotInfoList[0].slotSelectedByPlayer = false;
            checkPressedMission(objectiveSlotInfoList[0].objectiveSlotGameObject.get());
        }
    } else if (startMissionAfterPressingClosingStationActive) {
        checkStartCurrentMission();
        startMissionAfterPressingClosingStationActive = false;
    }
}

// The device use goes first, as it toggles the menu through the station. The station's state is
// then set from menuOpened: if the two differed, the next use would try to close a closed menu or
// open an open one.
void objectiveStationUISystem::openOrCloseObjectiveStationMenuByButton() {
    if (usingDevicesSystem* devices = usingDevicesManager.get()) devices->useDevice();
    if (objectiveStationSystem* station = currentObjectiveStationSystem.get())
        station->setUsingObjectiveStationState(menuOpened);
}

void objectiveStationUISystem::setObjectiveInfoList() {
    if (useCharacterObjectivePanel) {
        if (objectiveStationSystem* station = currentObjectiveStationSystem.get())
            currentCharacterObjectiveIndex = station->currentCharacterObjectiveIndex;
        // An empty station gives -1 here, and an index past the end of the list is caught as well;
        // no mission is then filled in.
        if (currentCharacterObjectiveIndex < 0 ||
            currentCharacterObjectiveIndex >= static_cast<int>(currentObjectiveInfoList.size())) {
            engine::Debug::logWarning(
                "WARNING: index of the mission station is not correct, make sure the index of "
                "the current mission index on the station system is managed properly");
            return;
        }
        currentObjectiveInfo = currentCharacterObjectiveIndex;
        showCharacterEntry();
        return;
    }

    destroySlots();
    const objectiveLogSystem* log = mainObjectiveLogSystem.get();
    const bool checkLevels = log && log->checkMinLevelOnMissions;
    // Without an experience system the player counts as level 1.
    const int level = mainPlayerExperienceSystem ? mainPlayerExperienceSystem->currentLevel : 1;
    for (const objectiveStationSystem::objectiveInfo& entry : currentObjectiveInfoList) {
        objectiveEventSystem* mission = entry.mainObjectiveEventSystem.get();
        if (!mission) continue;
        const bool hasMinLevel = mission->useMinPlayerLevel;
        // Left out only when the log checks levels, the mission has a minimum and higher ones are
        // not to be shown: at level 3 a minimum of 5 is skipped and a minimum of 3 is kept.
        if (checkLevels && hasMinLevel && !showMissionsWithHigherLevel &&
            level < mission->minPlayerLevel)
            continue;
        objectiveLogSystem::objectiveSlotInfo slot;
        // The texts are copied untranslated and pass through localized only when shown. The flags
        // are the mission's state at this moment, not a live view of it.
        slot.objectiveName = mission->generalObjectiveName;
        slot.objectiveDescription = mission->generalObjectiveDescription;
        slot.objectiveFullDescription = mission->objectiveFullDescription;
        slot.objectiveLocation = mission->objectiveLocaltion;
        slot.objectiveRewards = mission->objectiveRewards;
        slot.objectiveEventManager = mission;
        slot.missionID = mission->missionID;
        slot.missionScene = mission->missionScene;
        slot.missionComplete = mission->isObjectiveComplete();
        slot.missionInProcess = mission->isObjectiveInProcess();
        slot.missionAccepted = mission->isMissionAccepted();
        slot.rewardObtained = mission->isRewardsObtained();
        if (const SceneObject* model = objectiveSlotPrefab.get()) {
            SceneObject& created = engine::instantiate(*model, objectiveListContent.get(), false);
            created.setActive(true);
            created.transform().setLocalScale(Vector3(1, 1, 1));
            created.transform().setLocalPosition(Vector3(0, 0, 0));
            slot.objectiveSlotGameObject = &created;
            // Pressing the entry shows it (a second press on a complete one claims its reward).
            if (auto* button = created.getComponent<engine::Button>())
                button->onClick.addListener([menu = Ref<objectiveStationUISystem>(this),
                                             entry = Ref<SceneObject>(&created)] {
                    // The press carries the entry object and not an index, since indices change
                    // with each rebuild. Both references are tested because menu or entry may be
                    // gone by then.
                    if (menu && entry) menu->checkPressedMission(entry.get());
                });
            if (auto* icons = created.getComponent<objectiveMenuIconElement>()) {
                slot.objectiveMenuIconElementManager = icons;
                slot.currentObjectiveIcon = icons->currentObjectiveIcon;
                slot.objectiveCompletePanel = icons->objectiveCompletePanel;
                slot.selectedObjectiveIcon = icons->selectedObjectiveIcon;
                slot.objectiveCompleteText = icons->objectiveCompleteText;
                slot.objectiveAcceptedText = icons->objectiveAcceptedText;
                setText(icons->objectiveNameText, localized(slot.objectiveName));
                setText(icons->objectiveLocationText, localized(slot.objectiveLocation));
                if (checkLevels && hasMinLevel && showMissionsWithHigherLevel)
                    setText(icons->objectiveMinLevelText,
                            localized("Level") + ": " + std::to_string(mission->minPlayerLevel));
                show(icons->selectedObjectiveIcon, false);
                if (slot.missionComplete) {
                    show(icons->objectiveCompletePanel, true);
                    show(icons->objectiveCompleteText, true);
                    show(icons->objectiveAcceptedText, false);
                    show(icons->getRewardsText, !slot.rewardObtained);
                } else {
                    show(icons->getRewardsText, false);
                    show(icons->objectiveAcceptedText, slot.missionAccepted);
                    show(icons->currentObjectiveIcon, slot.missionAccepted);
                }
            }
        }
        // Starts true, so a player's press on a complete entry with an unclaimed reward claims it
        // at once. Only the first board entry, which the menu shows by itself on opening, has the
        // flag taken off for that showing.
        slot.slotSelectedByPlayer = true;
        objectiveSlotInfoList.push_back(std::move(slot));
    }
}

// Selects the entry by its object. A null or unknown object ends with no selection and the accept
// button in its unusable colour. The null test keeps slots made without a prefab, whose object is
// empty too, from matching.
void objectiveStationUISystem::checkPressedMission(SceneObject* objectiveSlot) {
    if (objectiveLogSystem::objectiveSlotInfo* previous = selectedSlot())
        show(previous->selectedObjectiveIcon, false);
    currentObjectiveSlot = -1;
    for (size_t i = 0; i < objectiveSlotInfoList.size(); ++i)
        if (objectiveSlot &&
            objectiveSlotInfoList[i].objectiveSlotGameObject.get() == objectiveSlot)
            currentObjectiveSlot = static_cast<int>(i);
    objectiveLogSystem::objectiveSlotInfo* slot = selectedSlot();
    if (!slot) {
        setAcceptTint(false);
        return;
    }
    setText(objectiveNameText, localized(slot->objectiveName));
    setText(objectiveDescriptionText, localized(slot->objectiveDescription));
    setText(objectiveFullDescriptionText, localized(slot->objectiveFullDescription));
    setText(objectiveRewardsText, localized(slot->objectiveRewards));
    show(slot->selectedObjectiveIcon, true);
    objectiveEventSystem* mission = slot->objectiveEventManager.get();
    // The place in the station's list is searched by mission, since skipped missions shift the
    // slots: if mission 0 is hidden by its level, slot 0 is mission 1.
    currentObjectiveInfo = -1;
    for (size_t i = 0; i < currentObjectiveInfoList.size(); ++i)
        if (mission && currentObjectiveInfoList[i].mainObjectiveEventSystem.get() == mission)
            currentObjectiveInfo = static_cast<int>(i);
    if (!mission) {
        setAcceptTint(false);
        return;
    }
    if (mission->isObjectiveComplete()) {
        // The reward is claimed by pressing the entry again, never by the first showing.
        if (slot->slotSelectedByPlayer && !mission->giveRewardOnObjectiveComplete &&
            !mission->isRewardsObtained()) {
            showMissionCompleteMessage();
            mission->giveRewardToPlayer();
            slot = selectedSlot();
            slot->rewardObtained = true;
            if (objectiveMenuIconElement* icons = slot->objectiveMenuIconElementManager.get())
                show(icons->getRewardsText, false);
        }
        slot->slotSelectedByPlayer = true;
        setAcceptTint(false);
    } else if (mission->isObjectiveInProcess()) {
        setAcceptTint(false);
    } else {
        // A mission can be accepted without being in process, and the button is then unusable too.
        setAcceptTint(!mission->isMissionAccepted());
    }
}

// Nothing happens without a selected mission or with a complete one, and a level that is too low
// only fires the event. Otherwise the mission gets its player before it is added or started, and
// the entry is marked afterwards.
void objectiveStationUISystem::acceptMissionFromObjectiveStationPanel() {
    objectiveLogSystem::objectiveSlotInfo* slot = selectedSlot();
    objectiveEventSystem* mission = slot ? slot->objectiveEventManager.get() : nullptr;
    if (!mission || mission->isObjectiveComplete()) return;
    if (levelTooLow(*mission)) {
        eventOnMissionWithHigherLevel.invoke();
        return;
    }
    mission->setCurrentPlayer(playerControllerGameObject.get());
    addOrStart(*mission);
    // The pointer into the slot list is fetched anew, as the old one would dangle if the start had
    // led to a rebuild. With no selection left, the marks and the message are skipped.
    slot = selectedSlot();
    if (!slot) return;
    slot->missionAccepted = true;
    show(slot->currentObjectiveIcon, true);
    show(slot->objectiveAcceptedText, true);
    setAcceptTint(false);
    showMissionAcceptedMessage(mission->generalObjectiveName);
}

// The offer is accepted now but may start later: with startMissionAfterPressingClosingStation the
// closing of the menu starts it, otherwise checkStartCurrentMission is called here. In both cases
// a timer then closes the menu, which also hides the accepted message if that has a longer delay.
void objectiveStationUISystem::acceptMissionFromCharacterObjectivePanel() {
    objectiveEventSystem* mission = currentEntryMission();
    if (!mission || mission->isObjectiveComplete() || mission->isObjectiveInProcess()) return;
    if (levelTooLow(*mission)) {
        eventOnMissionWithHigherLevel.invoke();
        return;
    }
    mission->setCurrentPlayer(playerControllerGameObject.get());
    const objectiveStationSystem* station = currentObjectiveStationSystem.get();
    startMissionAfterPressingClosingStationActive =
        station && station->startMissionAfterPressingClosingStation;
    if (!startMissionAfterPressingClosingStationActive) checkStartCurrentMission();
    showMissionAcceptedMessage(mission->generalObjectiveName);
    characterCloseTimer = delayToDissableCharacterPanelAfterAcceptMission;
    show(characterAcceptMissionButton, false);
}

void objectiveStationUISystem::getMissionRewardFromCharacterObjectivePanel() {
    objectiveEventSystem* mission = currentEntryMission();
    if (mission && !mission->isRewardsObtained()) showMissionCompleteMessage();
    show(chracterGetMissionRewardButton, false);
}

// The wait is counted in update, so even a delay of 0 starts the mission in a later step and not
// within this call.
void objectiveStationUISystem::checkStartCurrentMission() {
    const objectiveStationSystem* station = currentObjectiveStationSystem.get();
    if (station && station->useDelayToStartMission)
        startMissionTimer = station->delayToStartMission;
    else
        startCurrentMission();
}

void objectiveStationUISystem::startCurrentMission() {
    // Cleared for a direct start too, so a delayed start still waiting does not follow as a second
    // one.
    startMissionTimer = -1;
    if (objectiveEventSystem* mission = currentEntryMission()) addOrStart(*mission);
}

// Moves a character on to the next mission. With missions 0, 1 and 2, where 0 is rewarded and 1 is
// open, the index goes to 1, the station takes it, and the panel shows mission 1. With all
// complete, the text for no missions appears; after the last one the index is 3, outside the list,
// so further calls find no mission and return.
void objectiveStationUISystem::checkIfMissionsAvailableInCharacter() {
    objectiveEventSystem* mission = currentEntryMission();
    if (!useCharacterObjectivePanel || !mission || !mission->isObjectiveComplete() ||
        !mission->isRewardsObtained())
        return;
    ++currentCharacterObjectiveIndex;
    objectiveStationSystem* station = currentObjectiveStationSystem.get();
    if (station && station->isThereMissionsAvailableOnStation(currentCharacterObjectiveIndex)) {
        // The station must get the index first: setObjectiveInfoList reads it back from there and
        // would otherwise show the old mission.
        station->setCurrentCharacterObjectiveIndex(currentCharacterObjectiveIndex);
        setObjectiveInfoList();
    } else {
        setText(characterObjectiveNameText, localized(noMissionsAvailableText));
        setText(characterObjectiveDescriptionText, "");
        setText(characterObjectiveFullDescriptionText, "");
        setText(characterObjectiveRewardsText, "");
    }
}

objectiveEventSystem* objectiveStationUISystem::GetCurrentMission() const {
    if (useCharacterObjectivePanel) return currentEntryMission();
    const objectiveLogSystem::objectiveSlotInfo* slot = selectedSlot();
    return slot ? slot->objectiveEventManager.get() : nullptr;
}

// Hides only; with false it does nothing. The flag it sets makes lateUpdate bring the controls
// back once no mission panel is open.
void objectiveStationUISystem::setMobileControlsHiddenState(bool hide) {
    if (!hide) return;
    setTouchControlsShown(false);
    mobileControlsForcedHidden = true;
}

bool objectiveStationUISystem::isAnyMissionPanelOpen() const {
    return shown(characterObjectivePanelGameObject) || shown(objectiveStationMenu) ||
           isMissionCompletePanelOpen();
}

bool objectiveStationUISystem::isMissionCompletePanelOpen() const {
    return shown(missionCompletePanel);
}

bool objectiveStationUISystem::isMissionAcceptedPanelOpen() const {
    return shown(missionAcceptedPanel);
}

bool objectiveStationUISystem::isUsingTouchControlsActive() const {
    const menuPause* hub = pauseManager.get();
    if (!hub) return false;
    if (hub->isUsingTouchControls()) return true;
    const playerInputManager* router = hub->playerInput.get();
    return router && router->isUsingTouchControls();
}

objectiveLogSystem::objectiveSlotInfo* objectiveStationUISystem::selectedSlot() {
    // An index outside the list, -1 included, gives null, so callers need only test the pointer.
    // It stays valid until the slot list is changed.
    if (currentObjectiveSlot < 0 ||
        currentObjectiveSlot >= static_cast<int>(objectiveSlotInfoList.size()))
        return nullptr;
    return &objectiveSlotInfoList[static_cast<size_t>(currentObjectiveSlot)];
}

const objectiveLogSystem::objectiveSlotInfo* objectiveStationUISystem::selectedSlot() const {
    return const_cast<objectiveStationUISystem*>(this)->selectedSlot();
}

objectiveEventSystem* objectiveStationUISystem::currentEntryMission() const {
    // A character offers the mission at its index; it stays the current one after the menu
    // closes, so a start pending until closing has its mission.
    if (useCharacterObjectivePanel) {
        if (currentCharacterObjectiveIndex < 0 ||
            currentCharacterObjectiveIndex >= static_cast<int>(currentObjectiveInfoList.size()))
            return nullptr;
        return currentObjectiveInfoList[static_cast<size_t>(currentCharacterObjectiveIndex)]
            .mainObjectiveEventSystem.get();
    }
    const objectiveLogSystem::objectiveSlotInfo* slot = selectedSlot();
    return slot ? slot->objectiveEventManager.get() : nullptr;
}

// The same rule that leaves entries out in setObjectiveInfoList, applied again on accepting
// because higher missions may be listed. Reaching the minimum is enough: at level 5 a minimum of 5
// passes. Without a log there is no limit.
bool objectiveStationUISystem::levelTooLow(const objectiveEventSystem& mission) const {
    const objectiveLogSystem* log = mainObjectiveLogSystem.get();
    const int level = mainPlayerExperienceSystem ? mainPlayerExperienceSystem->currentLevel : 1;
    return log && log->checkMinLevelOnMissions && mission.useMinPlayerLevel &&
           level < mission.minPlayerLevel;
}

// With onlyActiveNewMissionIfNoPreviousInProcess, a mission is only added to the log while another
// runs, and started when none does. onlyAddNewMissionsToPlayerLogMenuWithoutActivateThem adds it
// in either case. With both off, it is started even beside a running one.
void objectiveStationUISystem::addOrStart(objectiveEventSystem& mission) {
    const objectiveLogSystem* log = mainObjectiveLogSystem.get();
    const bool running = log && log->isObjectiveInProcess();
    if ((running && onlyActiveNewMissionIfNoPreviousInProcess) ||
        onlyAddNewMissionsToPlayerLogMenuWithoutActivateThem)
        mission.addObjectiveToPlayerLogMenu();
    else
        mission.startObjective();
}

// Only the colour changes here; the accept methods make their own checks.
void objectiveStationUISystem::setAcceptTint(bool usable) {
    if (engine::Image* image = acceptObjectiveButtonImage.get())
        image->color = usable ? buttonUsable : buttonNotUsable;
}

void objectiveStationUISystem::clearDetails() {
    setText(objectiveNameText, "");
    setText(objectiveDescriptionText, "");
    setText(objectiveFullDescriptionText, "");
    setText(objectiveRewardsText, "");
}

// Entries are switched off before destroy, so they are out of sight even if the destruction comes
// later. The selection is reset with the list, since an old index could point to a different
// mission after a refill.
void objectiveStationUISystem::destroySlots() {
    for (objectiveLogSystem::objectiveSlotInfo& slot : objectiveSlotInfoList)
        if (SceneObject* o = slot.objectiveSlotGameObject.get()) {
            o->setActive(false);
            engine::Object::destroy(o);
        }
    objectiveSlotInfoList.clear();
    currentObjectiveSlot = -1;
}

// The mission's state decides the buttons. Neither complete nor accepted shows accept, complete
// with a reward to claim shows the reward button, and accepted but not complete shows neither,
// with the texts still filled in.
void objectiveStationUISystem::showCharacterEntry() {
    objectiveEventSystem* mission = currentEntryMission();
    if (!mission) return;
    show(characterAcceptMissionButton,
         !mission->isObjectiveComplete() && !mission->isMissionAccepted());
    // A mission that gives its reward on completion has nothing to claim here, whatever
    // isRewardsObtained says.
    const bool nothingLeft =
        mission->isObjectiveComplete() &&
        (mission->giveRewardOnObjectiveComplete || mission->isRewardsObtained());
    show(chracterGetMissionRewardButton, mission->isObjectiveComplete() && !nothingLeft);
    if (nothingLeft) {
        setText(characterObjectiveNameText, localized(noMissionsAvailableText));
        setText(characterObjectiveDescriptionText, "");
        setText(characterObjectiveFullDescriptionText, "");
        setText(characterObjectiveRewardsText, "");
        return;
    }
    setText(characterObjectiveNameText, localized(mission->generalObjectiveName));
    setText(characterObjectiveDescriptionText, localized(mission->generalObjectiveDescription));
    setText(characterObjectiveFullDescriptionText, localized(mission->objectiveFullDescription));
    setText(characterObjectiveRewardsText, localized(mission->objectiveRewards));
}

// Hiding is done whatever the input, showing only while touch is in use, so a player on other
// input gets no touch controls when a panel closes. The touch panel is the hub's, or the input
// manager's if the hub has none.
void objectiveStationUISystem::setTouchControlsShown(bool shownState) {
    menuPause* hub = pauseManager.get();
    if (!hub) return;
    playerInputManager* router = hub->playerInput.get();
    SceneObject* panel = hub->touchPanel.get();
    if (!panel && router) panel = router->getTouchPanel();
    if (!shownState) {
        if (panel && panel->activeSelf()) panel->setActive(false);
        if (router) router->enableOrDisableTouchControls(false);
        return;
    }
    if (!isUsingTouchControlsActive()) return;
    if (panel) panel->setActive(true);
    if (router) router->enableOrDisableTouchControls(true);
}
