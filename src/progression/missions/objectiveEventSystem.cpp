/*
 * Runs one mission from its start to completion, failure, cancelling or a restore as complete.
 * Starting it finds the player, whose components manager supplies the log, the HUD, the experience
 * and the save system. Each reported step or count raises currentSubObjectiveIndex, and reaching
 * numberOfObjectives completes the mission. A step out of order, an expired timer and a cancel all
 * end in stopObjective. objectiveInProcess and objectiveComplete decide which calls have an
 * effect, and the HUD texts are kept as contents that updateUIElements copies to the screen.
 */
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationUISystem.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/hud/showGameInfoHud.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/missionLocalizationManager.h"

// Sets the count that currentSubObjectiveIndex has to reach. Counter mode takes the configured
// target; list mode counts enabled entries, so enabled, disabled, enabled gives 2. The flag lets a
// mission that is started before start has run compute the count by itself.
void objectiveEventSystem::computeNumberOfObjectives() {
    numberOfObjectivesComputed = true;
    if (useObjectiveCounterInsteadOfList) {
        numberOfObjectives = objectiveCounterToComplete;
        return;
    }
    numberOfObjectives = 0;
    for (const objectiveInfo& entry : objectiveInfoList)
        if (entry.objectiveEnabled) ++numberOfObjectives;
}

void objectiveEventSystem::start() {
    // An unset clip is skipped, so a clip already stored in the audio element survives.
    const auto assign = [](Trelvik::Audio::AudioElement& element, const Ref<AudioClip>& clip) {
        if (clip) element.clip = clip;
    };
    assign(secondTimerAudioElement, secondTimerSound);
    assign(subObjectiveCompleteAudioElement, soundOnSubObjectiveComplete);
    assign(objectiveNotCompleteAudioElement, soundOnObjectiveNotComplete);
    for (objectiveInfo& entry : objectiveInfoList)
        assign(entry.subObjectiveCompleteAudioElement, entry.soundOnSubObjectiveComplete);
    computeNumberOfObjectives();
    if (setCurrentPlayerManually) setCurrentPlayer(currentPlayerToConfigure.get());
}

// Replaces the player together with all references taken from it. A null player, or one without a
// components manager, clears them and leaves playerAssignedProperly false, so no system of the
// former player stays in use.
void objectiveEventSystem::setCurrentPlayer(SceneObject* newPlayer) {
    currentPlayer = newPlayer;
    playerComponentsManager* registry =
        newPlayer ? newPlayer->getComponent<playerComponentsManager>() : nullptr;
    mainPlayerComponentsManager = registry;
    playerAssignedProperly = registry != nullptr;
    mainPlayerExperienceSystem = registry ? registry->getPlayerExperienceSystem() : nullptr;
    currentObjectiveLogSystem = registry ? registry->getObjectiveLogSystem() : nullptr;
    gameInfoHudManager = registry ? registry->getGameInfoHudManager() : nullptr;
}

void objectiveEventSystem::play(Trelvik::Audio::AudioElement& element) {
    // Without a main source the element keeps the source it already has.
    if (mainAudioSource) element.audioSource = mainAudioSource;
    Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

// Empty text, or any text while no language is active, comes back unchanged without a lookup.
std::string objectiveEventSystem::localized(const std::string& text) const {
    return !text.empty() && gameLanguageSelector::isCheckLanguageActive()
               ? QRN::Localization::missionLocalizationManager::GetLocalizedValue(text)
               : text;
}

void objectiveEventSystem::addObjectiveToPlayerLogMenu() {
    if (objectiveLogSystem* log = currentObjectiveLogSystem.get())
        log->addObjective(generalObjectiveName, generalObjectiveDescription,
                          objectiveFullDescription, objectiveLocaltion, objectiveRewards, this,
                          addObjectiveToPlayerLogSystem);
}

// The full start: find the player, check the state and the level, cancel the previous mission,
// then set the flags and update the log, HUD and map. Every refusal returns before the flags are
// set, so callers can read objectiveInProcess to learn the outcome.
void objectiveEventSystem::startObjective() {
    if (!numberOfObjectivesComputed) computeNumberOfObjectives();
    // The search also runs for a player that is set but has no components manager, since the log
    // and the HUD could not be reached through it.
    if ((!currentPlayer || !playerAssignedProperly) && searchPlayerOnSceneIfNotAssigned)
        setCurrentPlayer(QRN_Utils::findMainPlayerOnScene());
    if (!currentPlayer) {
        engine::Debug::logWarning(
            "WARNING: no player controller has been assigned to the mission. Make sure to use a "
            "trigger to activate the mission or assign the player manually");
        return;
    }
    // Remembered before the flag is set below, so that restarting a running mission does not show
    // the accepted panel again.
    const bool wasRunning = objectiveInProcess;
    // A running mission can be started again only when cancelling is allowed; a completed one
    // cannot be started at all.
    if ((objectiveInProcess && !canCancelPreviousMissionToStartNewOne) || objectiveComplete) return;
    // The log decides whether levels count; then a player without experience is refused.
    objectiveLogSystem* levelLog = currentObjectiveLogSystem.get();
    if (levelLog && levelLog->checkMinLevelOnMissions && useMinPlayerLevel) {
        playerExperienceSystem* experience = mainPlayerExperienceSystem.get();
        // With a minimum of 5, level 5 passes and level 4 is refused. The check stands before the
        // cancel below, so a refusal leaves the previous mission running.
        if (!experience || experience->currentLevel < minPlayerLevel) {
            eventOnNotEnoughLevel.invoke();
            return;
        }
    }
    // Has to come before objectiveInProcess is set: if the log's previous mission is this same
    // one, a stopObjective reached from here would clear the flag again.
    if (canCancelPreviousMissionToStartNewOne)
        if (objectiveLogSystem* log = currentObjectiveLogSystem.get())
            log->cancelPreviousObjective();
    if (hideObjectivePanelsAfterXTime) restartDisableObjectivePanel();
    // Must be set before setMissionInfoOnHUd, because updateUIElements writes no text while the
    // mission is not running.
    objectiveInProcess = true;
    missionAccepted = true;
    if (useEventOnObjectiveStart) eventOnObjectiveStart.invoke();
    if (objectiveLogSystem* log = currentObjectiveLogSystem.get()) {
        addObjectiveToPlayerLogMenu();
        log->activeObjective(*this);
    }
    if (!wasRunning && showMissionAcceptedPanel)
        if (objectiveStationUISystem* panels = stationMenu())
            panels->showMissionAcceptedMessage(generalObjectiveName);
    // Starting time for the delayed reveal of all markers in update, which sets it to 0 once that
    // is done.
    lastTimeObjectiveInProcess = engine::Time::time();
    setMissionInfoOnHUd();
    setMissionInfoOnMap();
}

// Gives null when the HUD, the element or its text component is not there; callers keep the null
// and look again on the next start.
engine::Text* objectiveEventSystem::findHudText(const std::string& group,
                                                const std::string& element) {
    showGameInfoHud* hud = gameInfoHudManager.get();
    SceneObject* found = hud ? hud->getHudElement(group, element) : nullptr;
    return found ? found->getComponent<engine::Text>() : nullptr;
}

// The common test before a step's icon is created. It does not look at whether the step is done.
bool objectiveEventSystem::hasMarker(const objectiveInfo& entry) {
    return entry.useMapObjectInformation && entry.objectiveEnabled &&
           entry.currentMapObjectInformation;
}

void objectiveEventSystem::createAllSubObjectiveMarkers() {
    for (objectiveInfo& entry : objectiveInfoList)
        if (hasMarker(entry)) entry.currentMapObjectInformation->createMapIconInfo();
}

// The first marked step's marker (or all of them), whatever is already done, and the whole
// mission's markers.
void objectiveEventSystem::setMissionInfoOnMap() {
    if (enableAllMapObjectInformationAtOnce) {
        createAllSubObjectiveMarkers();
    } else {
        // Only the first marked step gets an icon here; addSubObjectiveComplete brings on the
        // later ones as the steps are done.
        for (objectiveInfo& entry : objectiveInfoList)
            if (hasMarker(entry)) {
                entry.currentMapObjectInformation->createMapIconInfo();
                break;
            }
    }
    if (useExtraListMapObjectInformation)
        for (const Ref<mapObjectInformation>& marker : extraListMapObjectInformation)
            if (marker) marker->createMapIconInfo();
}

void objectiveEventSystem::removeExtraListMarkers() {
    if (!useExtraListMapObjectInformation) return;
    for (const Ref<mapObjectInformation>& marker : extraListMapObjectInformation)
        if (marker) marker->removeMapObject();
}

void objectiveEventSystem::restartDisableObjectivePanel() {
    // Stopping the earlier wait gives the panel its full time again, instead of letting the old
    // task hide it early.
    stopDisableObjectivePanelCoroutine();
    disableObjectivePanelCoroutine = startTask(disableObjectivePanel());
}

engine::Task objectiveEventSystem::disableObjectivePanel() {
    co_await engine::waitForSeconds(timeToHideObjectivePanel);
    const auto hide = [](SceneObject* object) {
        if (object && object->activeSelf()) object->setActive(false);
    };
    if (currentObjectiveNameText) hide(&currentObjectiveNameText->sceneObject());
    if (showObjectiveDescription && currentObjectiveDescriptionText)
        hide(&currentObjectiveDescriptionText->sceneObject());
    // The panel holds both texts, so it is left alone only when neither of them is in use.
    if (showObjectiveName || showObjectiveDescription) hide(objectiveInfoPanel.get());
}

// The time limit is set on every start, HUD or not, so a fresh timed mission never fails at
// once on a stale remaining time. The shown texts are kept in the contents either way.
void objectiveEventSystem::setMissionInfoOnHUd() {
    // Two minutes and 30 seconds give 150. The sum replaces what an earlier run left, including
    // any extra time.
    if (useTimeLimit) totalSecondsTimer = secondsToComplete + minutesToComplete * 60;
    const bool hud = gameInfoHudManager != nullptr;
    const auto show = [](engine::Text* text, bool state) {
        if (text) text->sceneObject().setActive(state);
    };
    if (hud && useTimeLimit) {
        // A text that was found once is kept, so later starts skip the lookup.
        if (!screenTimerText) screenTimerText = findHudText(timerPanelName, timerTextPanelName);
        show(screenTimerText.get(), true);
    }
    // The index is -1 for an empty list, which leaves entry null and makes the general name and
    // description the fallback below.
    const int current = currentEntryForTexts();
    const objectiveInfo* entry =
        current >= 0 ? &objectiveInfoList[static_cast<size_t>(current)] : nullptr;
    if (hud && !currentObjectiveNameText && showObjectiveName)
        currentObjectiveNameText =
            findHudText(objectiveInfoMainPanelName, objectiveTextInfoPanelName);
    if (hud && !currentObjectiveDescriptionText && showObjectiveDescription)
        currentObjectiveDescriptionText =
            findHudText(objectiveInfoMainPanelName, objectiveDescriptionTextName);
    if (showObjectiveName) {
        show(currentObjectiveNameText.get(), true);
        // The step's own name is used only if that step asks for it; otherwise the mission's
        // general name is shown.
        currentObjectiveNameTextContent =
            entry && entry->setObjectiveNameOnScreen ? entry->objectiveName : generalObjectiveName;
    } else {
        show(currentObjectiveNameText.get(), false);
    }
    if (showObjectiveDescription) {
        show(currentObjectiveDescriptionText.get(), true);
        currentObjectiveDescriptionTextContent = entry && entry->setObjectiveDescriptionOnScreen
                                                     ? entry->objectiveDescription
                                                     : generalObjectiveDescription;
    } else {
        show(currentObjectiveDescriptionText.get(), false);
    }
    updateUIElements();
    const bool anyShown = showObjectiveName || showObjectiveDescription;
    if (hud && anyShown && !objectiveInfoPanel)
        if (showGameInfoHud* lookup = gameInfoHudManager.get())
            objectiveInfoPanel =
                lookup->getHudElement(objectiveInfoMainPanelName, objectiveInfoPanelName);
    if (SceneObject* panel = objectiveInfoPanel.get()) panel->setActive(anyShown);
    const playerComponentsManager* registry = mainPlayerComponentsManager.get();
    // play sends later sounds through this source. If the player has no states manager, the source
    // set earlier is kept.
    if (playerStatesManager* states = registry ? registry->getPlayerStatesManager() : nullptr)
        mainAudioSource = states->getAudioSourceElement("Timer Audio Source");
}

// Returns the position after the last completed entry, held at the last one. With four entries of
// which 0 and 2 are done the result is 3; with all four done it is 3 as well, not 4.
int objectiveEventSystem::currentEntryForTexts() const {
    if (objectiveInfoList.empty()) return -1;
    int index = 0;
    for (size_t i = 0; i < objectiveInfoList.size(); ++i)
        if (objectiveInfoList[i].subObjectiveComplete) index = static_cast<int>(i) + 1;
    return std::min(index, static_cast<int>(objectiveInfoList.size()) - 1);
}

// With one of three steps done, "Find the keys" becomes "Find the keys (1/3)". The count is added
// after localization, so it is not part of the lookup key.
std::string objectiveEventSystem::descriptionWithCount(const std::string& text) const {
    if (!showAmountOfSubObjectivesComplete) return text;
    return text + " (" + std::to_string(currentSubObjectiveIndex) + "/" +
           std::to_string(numberOfObjectives) + ")";
}

std::string objectiveEventSystem::timerText(float remainingSeconds) {
    // A timer that has run below zero, or is not a finite number, is shown as 00:00.
    if (!std::isfinite(remainingSeconds) || remainingSeconds < 0) remainingSeconds = 0;
    const int minutes = static_cast<int>(std::floor(remainingSeconds / 60));
    // Both parts are rounded down: 125.7 seconds give 2 minutes and 5 seconds, shown as 02:05.
    const int seconds = static_cast<int>(std::floor(remainingSeconds - minutes * 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

// The shown texts live in the contents, which the HUD reads while the mission runs; texts the
// scene gives the mission are written here too.
void objectiveEventSystem::updateUIElements() {
    // Once the mission has ended the texts stay as they were, so the call after the final step
    // changes nothing.
    if (!objectiveInProcess) return;
    if (engine::Text* name = currentObjectiveNameText.get())
        name->text = localized(currentObjectiveNameTextContent);
    if (engine::Text* description = currentObjectiveDescriptionText.get())
        description->text = descriptionWithCount(localized(currentObjectiveDescriptionTextContent));
}

void objectiveEventSystem::checkRemoteEventsOnSubObjectiveComplete(
    const std::vector<std::string>& removeEventNameList) {
    // Without a remote event system the names are ignored; otherwise they are called in list
    // order.
    remoteEventSystem* remote = mainRemoteEventSystem.get();
    if (!remote) return;
    for (const std::string& name : removeEventNameList) remote->callRemoteEvent(name);
}

void objectiveEventSystem::disableHUDElements() {
    const auto hide = [](SceneObject* object) {
        if (object && object->activeSelf()) object->setActive(false);
    };
    if (useTimeLimit && screenTimerText) hide(&screenTimerText->sceneObject());
    if (currentObjectiveNameText) hide(&currentObjectiveNameText->sceneObject());
    if (currentObjectiveDescriptionText) hide(&currentObjectiveDescriptionText->sceneObject());
    hide(objectiveInfoPanel.get());
}

void objectiveEventSystem::saveGameOnMissionStateChange() {
    playerComponentsManager* registry = mainPlayerComponentsManager.get();
    // The save system is reached through the player's components manager, so a mission without one
    // is not saved from here.
    if (saveGameSystem* saves = registry ? registry->mainSaveGameSystem.get() : nullptr)
        saves->saveGameWhenReturningHomeMenu();
}

// Tells whether progress may be counted now. A running mission says yes and a completed one no. An
// idle one says yes only if it is set to start by itself and really does so here, which makes this
// call more than a plain test.
bool objectiveEventSystem::checkIfMissionCanBeStarted(const std::string& subObjectiveName) {
    if (objectiveInProcess) return true;
    if (objectiveComplete) {
        if (showDebugPrint)
            engine::Debug::log("mission already complete, avoiding to set sub objective complete " +
                               subObjectiveName);
        return false;
    }
    if (!addMissionToLogIfMissionStartsAndNotBeingInProcess) return false;
    // This search runs even when a player is already set, and its result replaces that player.
    if (searchPlayerOnSceneIfNotAssigned) setCurrentPlayer(QRN_Utils::findMainPlayerOnScene());
    if ((setCurrentPlayerManually && currentPlayerToConfigure) || playerAssignedProperly) {
        // Several list entries, or a counter target of 2 or more, lead to the full start.
        if (objectiveInfoList.size() > 1 || objectiveCounterToComplete >= 2) {
            startObjective();
            // The full start can refuse, for instance over the player's level, so the flag is read
            // back instead of assuming success.
            return objectiveInProcess;
        }
        // A one-step mission starts quietly: no level check, texts or markers.
        if (!numberOfObjectivesComputed) computeNumberOfObjectives();
        objectiveLogSystem* log = currentObjectiveLogSystem.get();
        if (canCancelPreviousMissionToStartNewOne && log) log->cancelPreviousObjective();
        objectiveInProcess = true;
        missionAccepted = true;
        if (useEventOnObjectiveStart) eventOnObjectiveStart.invoke();
        if (log) {
            addObjectiveToPlayerLogMenu();
            log->activeObjective(*this);
        }
        lastTimeObjectiveInProcess = engine::Time::time();
        return true;
    }
    engine::Debug::logWarning(
        "WARNING: If you configure the mission " + generalObjectiveName +
        " with the parameter add Mission To Log If Mission Starts And Not Being In Process, make "
        "sure to assign the player manually, so the info can be managed properly");
    return false;
}

// Completes the first entry with this name that is not done yet, so entries sharing a name are
// completed one per call in list order. An unknown name completes nothing, although the check may
// already have started the mission.
void objectiveEventSystem::addSubObjectiveComplete(const std::string& subObjectiveName) {
    if (!checkIfMissionCanBeStarted(subObjectiveName)) return;
    for (size_t i = 0; i < objectiveInfoList.size(); ++i) {
        objectiveInfo& entry = objectiveInfoList[i];
        if (entry.Name != subObjectiveName || entry.subObjectiveComplete) continue;
        entry.subObjectiveComplete = true;
        if (objectiveLogSystem* log = currentObjectiveLogSystem.get())
            log->setSubObjectiveCompleteState(missionID, missionScene, static_cast<int>(i), true);
        // Out of order fails the mission (after the entry was marked).
        if (objectivesFollowsOrder && static_cast<int>(i) != currentSubObjectiveIndex) {
            // With currentSubObjectiveIndex at 1 only entry 1 is accepted; reporting entry 2 ends
            // the mission here, before its sound, its event and the count.
            stopObjective();
            return;
        }
        if (entry.useSoundOnSubObjectiveComplete) play(entry.subObjectiveCompleteAudioElement);
        // Raised before the event, so its handlers already see the new count.
        ++currentSubObjectiveIndex;
        if (entry.useEventOnSubObjectiveComplete) entry.eventOnSubObjectiveComplete.invoke();
        if (currentSubObjectiveIndex == numberOfObjectives) {
            setObjectiveComplete();
        } else {
            // Fetched again by index because the handlers invoked above could have replaced the
            // list's storage, which would leave the earlier reference dangling.
            objectiveInfo& done = objectiveInfoList[i];
            // The bonus is added to what is left: 12 seconds and an extra time of 30 make 42.
            if (useTimeLimit && done.giveExtraTime) totalSecondsTimer += done.extraTime;
            // The entry after this one in the list (not the next one to be done) comes on.
            if (i + 1 < objectiveInfoList.size()) {
                objectiveInfo& next = objectiveInfoList[i + 1];
                if (!enableAllMapObjectInformationAtOnce && hasMarker(next))
                    next.currentMapObjectInformation->createMapIconInfo();
                // Only the stored content changes here; updateUIElements below puts it on the
                // screen. A next entry that does not ask for its own text leaves the present one
                // standing.
                if (next.setObjectiveNameOnScreen)
                    currentObjectiveNameTextContent = next.objectiveName;
                if (next.setObjectiveDescriptionOnScreen)
                    currentObjectiveDescriptionTextContent = next.objectiveDescription;
            }
            // Applies to steps before the last. The final step saves through setObjectiveComplete
            // under its own setting.
            if (saveOnEachSubObjectiveComplete) saveGameOnMissionStateChange();
        }
        updateUIElements();
        return;
    }
}

// Counts one unit in counter mode, where entry 0 supplies the sound, the event and the extra time
// for every unit. With a target of 3, two calls only raise the count; the third marks entry 0 as
// done and completes the mission.
void objectiveEventSystem::increaseObjectiveCounter() {
    if (!useObjectiveCounterInsteadOfList || objectiveInfoList.empty()) return;
    if (!checkIfMissionCanBeStarted(objectiveInfoList[0].Name)) return;
    objectiveInfo& entry = objectiveInfoList[0];
    if (entry.subObjectiveComplete) return;
    if (entry.useSoundOnSubObjectiveComplete) play(entry.subObjectiveCompleteAudioElement);
    ++currentSubObjectiveIndex;
    if (entry.useEventOnSubObjectiveComplete) entry.eventOnSubObjectiveComplete.invoke();
    if (currentSubObjectiveIndex == numberOfObjectives) {
        objectiveInfoList[0].subObjectiveComplete = true;
        if (objectiveLogSystem* log = currentObjectiveLogSystem.get())
            log->setSubObjectiveCompleteState(missionID, missionScene, 0, true);
        setObjectiveComplete();
    } else {
        if (useTimeLimit && objectiveInfoList[0].giveExtraTime)
            totalSecondsTimer += objectiveInfoList[0].extraTime;
        if (saveOnEachSubObjectiveComplete) saveGameOnMissionStateChange();
    }
    updateUIElements();
}

void objectiveEventSystem::removeSubObjectiveComplete(const std::string& subObjectiveName) {
    if (!objectiveInProcess) return;
    for (size_t i = 0; i < objectiveInfoList.size(); ++i) {
        objectiveInfo& entry = objectiveInfoList[i];
        if (entry.Name != subObjectiveName || !entry.subObjectiveComplete) continue;
        entry.subObjectiveComplete = false;
        if (objectiveLogSystem* log = currentObjectiveLogSystem.get())
            log->setSubObjectiveCompleteState(missionID, missionScene, static_cast<int>(i), false);
        if (objectivesFollowsOrder) {
            if (static_cast<int>(i) != currentSubObjectiveIndex)
                stopObjective();
            else
                currentSubObjectiveIndex = static_cast<int>(i) - 1;
        } else {
            // Without a fixed order the mission goes on, with one step fewer: 2 of 3 becomes 1 of
            // 3. The event comes first, so its handlers still see the old count.
            if (callEventWhenObjectiveNotComplete) eventWhenObjectiveNotComplete.invoke();
            --currentSubObjectiveIndex;
        }
        return;
    }
}

void objectiveEventSystem::decreaseObjectiveCounter() {
    if (!objectiveInProcess || objectiveInfoList.empty() ||
        !objectiveInfoList[0].subObjectiveComplete)
        return;
    objectiveInfoList[0].subObjectiveComplete = false;
    if (objectiveLogSystem* log = currentObjectiveLogSystem.get())
        log->setSubObjectiveCompleteState(missionID, missionScene, 0, false);
    if (callEventWhenObjectiveNotComplete) eventWhenObjectiveNotComplete.invoke();
    --currentSubObjectiveIndex;
}

// Clears the steps here and in the log alike, so the two agree. The count is left to the caller,
// which has to set it to 0.
void objectiveEventSystem::resetAllSubObjectives() {
    objectiveLogSystem* log = currentObjectiveLogSystem.get();
    for (size_t i = 0; i < objectiveInfoList.size(); ++i) {
        objectiveInfoList[i].subObjectiveComplete = false;
        if (log)
            log->setSubObjectiveCompleteState(missionID, missionScene, static_cast<int>(i), false);
    }
}

// Ends the mission without completing it. objectiveComplete stays as it was, so a failed or
// cancelled mission can be started again.
void objectiveEventSystem::stopObjective() {
    objectiveInProcess = false;
    if (useTimeLimit && screenTimerText && screenTimerText->sceneObject().activeSelf())
        screenTimerText->sceneObject().setActive(false);
    // A deliberate cancel is silent; the sound is for failures only.
    if (useSoundOnObjectiveNotComplete && !cancellingMisionActive)
        play(objectiveNotCompleteAudioElement);
    // Without the reset the finished steps and the count remain, and a later start carries on from
    // them.
    if (resetSubobjectivesIfCancellingMission) {
        resetAllSubObjectives();
        currentSubObjectiveIndex = 0;
    }
    // Goes through all entries, done or not, since icons of several steps may be on the map
    // together.
    for (objectiveInfo& entry : objectiveInfoList)
        if (mapObjectInformation* marker = entry.currentMapObjectInformation.get())
            marker->removeMapObject();
    disableHUDElements();
    if (objectiveLogSystem* log = currentObjectiveLogSystem.get()) log->cancelObjective(*this);
    removeExtraListMarkers();
    // Comes last, so handlers meet a mission that is already stopped, reset where configured and
    // cancelled in the log.
    if (callEventWhenObjectiveNotComplete) eventWhenObjectiveNotComplete.invoke();
}

// The flag is raised only for the length of this call and mutes the failure sound. The rest of the
// stop, including its event, happens as for a failure.
void objectiveEventSystem::cancelPreviousObjective() {
    cancellingMisionActive = true;
    stopObjective();
    cancellingMisionActive = false;
}

// Ends the mission as done. Both flags change before any event is raised, so a handler that
// reports another step or tries to start the mission again is turned away.
void objectiveEventSystem::setObjectiveComplete() {
    objectiveInProcess = false;
    objectiveComplete = true;
    disableHUDElements();
    eventWhenObjectiveComplete.invoke();
    // The reward is handed out after the completion event and before the event that carries the
    // player.
    if (giveRewardOnObjectiveComplete) giveRewardToPlayer();
    eventWhenObjectiveCompleteSendPlayer.invoke(currentPlayer.get());
    if (useSoundOnSubObjectiveComplete) play(subObjectiveCompleteAudioElement);
    if (objectiveLogSystem* log = currentObjectiveLogSystem.get()) log->objectiveComplete(*this);
    removeExtraListMarkers();
    if (showMissionCompletePanel)
        if (objectiveStationUISystem* panels = stationMenu()) {
            if (autoDisableMissionCompletePanel)
                panels->showMissionCompleteMessageTemporarily(delayToDisableMissionPanel);
            else
                panels->enableAndSetMissionCompletePanelInfo();
        }
    // Saving is the last step, after the reward and the log have been updated.
    if (saveGameOnMissionComplete) saveGameOnMissionStateChange();
}

objectiveStationUISystem* objectiveEventSystem::stationMenu() const {
    const playerComponentsManager* registry = mainPlayerComponentsManager.get();
    return registry ? registry->getObjectiveStationUISystem() : nullptr;
}

void objectiveEventSystem::giveRewardToPlayer() {
    // Makes the reward a one-time matter, also for a mission restored with its reward already
    // taken.
    if (rewardsObtained) return;
    if (useEventObjectiveCompleteReward) eventObjectiveCompleteReward.invoke(currentPlayer.get());
    // Recorded even when the reward event is switched off, so the log then shows the reward as
    // obtained too.
    rewardsObtained = true;
    if (objectiveLogSystem* log = currentObjectiveLogSystem.get())
        log->setObtainedRewardState(missionID, missionScene, true);
}

// Restores the steps and rebuilds the count from them: true, false, true gives 2. If the lengths
// differ only the shared part is used, and entries beyond the given list keep their state.
void objectiveEventSystem::setSubObjectiveCompleteListState(const std::vector<bool>& list) {
    currentSubObjectiveIndex = 0;
    const size_t n = std::min(list.size(), objectiveInfoList.size());
    for (size_t i = 0; i < n; ++i) {
        objectiveInfoList[i].subObjectiveComplete = list[i];
        if (list[i]) ++currentSubObjectiveIndex;
    }
}

// Restores a finished mission without the completion events, sound, panel, reward or save of
// setObjectiveComplete. An event meant for loading can be raised instead.
void objectiveEventSystem::setObjectiveAsCompleteOnLoad(bool rewardsObtainedValue) {
    objectiveInProcess = false;
    objectiveComplete = true;
    disableHUDElements();
    objectiveLogSystem* log = currentObjectiveLogSystem.get();
    if (log) log->objectiveComplete(*this);
    removeExtraListMarkers();
    // Taken from the caller, not assumed: when false, giveRewardToPlayer can still hand out the
    // reward later.
    rewardsObtained = rewardsObtainedValue;
    if (rewardsObtainedValue && log) log->setObtainedRewardState(missionID, missionScene, true);
    if (useEventWhenLoadingGameAndObjectiveComplete)
        eventWhenLoadingGameAndObjectiveComplete.invoke();
}

void objectiveEventSystem::setObjectiveCompleteFromEditor() {
    // Has no effect on a mission that is not running, unlike the step variant below, which may
    // start one.
    if (objectiveInProcess) setObjectiveComplete();
}

void objectiveEventSystem::addSubObjectiveCompleteFromEditor(const std::string& name) {
    addSubObjectiveComplete(name);
}

void objectiveEventSystem::update() {
    if (!objectiveInProcess) return;
    // timerSpeed scales the countdown: at 2, each second of game time takes 2 off. With
    // secondSoundTimerLowerThan at 5 the tick may sound from 6 seconds down; 5.05 leaves a
    // remainder of 0.05 and sounds, 5.5 does not.
    if (useTimeLimit) {
        totalSecondsTimer -= engine::Time::deltaTime() * timerSpeed;
        if (engine::Text* text = screenTimerText.get()) text->text = timerText(totalSecondsTimer);
        // The tick sounds on every frame of the first tenth of each second near the end.
        if (secondTimerAudioElement.clip && totalSecondsTimer - 1 <= secondSoundTimerLowerThan &&
            std::fmod(totalSecondsTimer, 1.0f) < 0.1f)
            play(secondTimerAudioElement);
        // Running out of time fails the mission.
        if (totalSecondsTimer <= 0) {
            stopObjective();
            // Leaves before the marker reveal below, which would otherwise put icons back on the
            // map of a mission that has just failed.
            return;
        }
    }
    if (enableAllMapObjectInformationOnTime && lastTimeObjectiveInProcess > 0 &&
        engine::Time::time() > lastTimeObjectiveInProcess + timeToEnableAllMapObjectInformation) {
        createAllSubObjectiveMarkers();
        // Zero switches the test off, so the markers are created once per start.
        lastTimeObjectiveInProcess = 0;
    }
}
