/*
 * Carries a tutorial from request to close. activateTutorialByName picks the record from the UI
 * system's list, checkOpenOrCloseTutorial delays or cancels the opening, and openOrCloseTutorial
 * switches panel, player, camera and time scale in both directions. While the tutorial is open,
 * the pageKeys and videoTask tasks feed setNextPanelOnTutorial, which closes it after the last
 * page. These steps share currentTutorialInfo, currentTutorialPanelIndex and tutorialOpened, so a
 * record has to be chosen before anything can open. currentTutorialInfo points into the UI
 * system's vector, which must not be resized while the pointer is in use.
 */
#include "src/ui/tutorials/playerTutorialSystem.h"

#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/videoPlayer.h"
#include "engine/ui/rawImage.h"
#include "src/character/controller/playerController.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/tutorials/tutorialUISystem.h"

void playerTutorialSystem::start() {
    if (tutorialUISystem* ui = engine::findObjectOfType<tutorialUISystem>()) {
        for (tutorialInfo& t : ui->tutorialInfoList) {
            t.onTutorialOpenAudioElement.clip = t.soundOnTutorialOpen;
            if (mainAudioSource) t.onTutorialOpenAudioElement.audioSource = mainAudioSource;
        }
        setTutorialUISystem(ui);
    }
}

// Links the two systems to each other. A null system clears this side only; the former UI system
// keeps its pointer here.
void playerTutorialSystem::setTutorialUISystem(tutorialUISystem* system) {
    mainTutorialUISystem = system;
    mainTutorialUISystemFound = system != nullptr;
    if (system) system->mainPlayerTutorialSystem = this;
}

// Without a pause manager the game counts as running.
bool playerTutorialSystem::gamePaused() const {
    return pauseManager && pauseManager->gamePaused;
}

std::vector<tutorialInfo>* playerTutorialSystem::list() const {
    return mainTutorialUISystem ? &mainTutorialUISystem->tutorialInfoList : nullptr;
}

const std::vector<engine::KeyCode>& playerTutorialSystem::getValidKeyCodes() {
    // The key list is stored on first use, because pageKeys walks it at each poll.
    if (!validKeyCodesStored) {
        validKeyCodes = engine::allKeyCodes();
        validKeyCodesStored = true;
    }
    return validKeyCodes;
}

void playerTutorialSystem::instantiateTutorialPanelPrefab() {
    SceneObject* prefab = tutorialPanelPrefab.get();
    if (!prefab) return;
    SceneObject& canvas = engine::instantiate(*prefab, Vector3::zero(), Quaternion::identity());
    canvas.setName(prefab->name());
    if (auto* ui = canvas.getComponentInChildren<tutorialUISystem>()) setTutorialUISystem(ui);
}

void playerTutorialSystem::activateTutorialByName(const std::string& tutorialName) {
    // Tutorials that are switched off can still be opened while the game is paused.
    if (!tutorialsEnabled && !gamePaused()) return;
    if (!mainTutorialUISystem) {
        if (instantiateTutorialPanelIfNotFound) instantiateTutorialPanelPrefab();
        // Reached with the prefab option off, with no prefab set, or when the new canvas holds no
        // UI system.
        if (!mainTutorialUISystem)
            if (auto* ui = engine::findObjectOfType<tutorialUISystem>()) setTutorialUISystem(ui);
        if (!mainTutorialUISystem) {
            engine::Debug::logWarning(
                "WARNING: No tutorial UI system found, make sure to drop it on the scene");
            return;
        }
    }
    tutorialsPanel = mainTutorialUISystem->tutorialsPanel;
    videoAudioSource = mainTutorialUISystem->videoAudioSource;
    std::vector<tutorialInfo>& tutorials = *list();
    const auto found = std::find_if(tutorials.begin(), tutorials.end(),
                                    [&](const tutorialInfo& t) { return t.Name == tutorialName; });
    if (found == tutorials.end()) {
        engine::Debug::logWarning("WARNING: no tutorial was found with the name " + tutorialName +
                                  ", check if the name is properly configured in the event and "
                                  "in the player tutorial system inspector");
        return;
    }
    currentTutorialInfo = &*found;
    // start() sets this source only for the UI system it finds then; a canvas linked later gets it
    // here.
    if (mainAudioSource)
        currentTutorialInfo->onTutorialOpenAudioElement.audioSource = mainAudioSource;
    if (!activatingTutorialByNameFromEditorState && currentTutorialInfo->playTutorialOnlyOnce &&
        currentTutorialInfo->tutorialPlayed && !gamePaused())
        return;
    currentTutorialIndex = static_cast<int>(found - tutorials.begin());
    currentTutorialPanelIndex = 0;
    checkOpenOrCloseTutorial(true);
}

void playerTutorialSystem::checkOpenOrCloseTutorial(bool state) {
    if (!state) {
        // Cancels an opening still waiting out its delay, which would otherwise show the panel
        // after the close.
        stopTask(openTutorialCoroutine);
        openOrCloseTutorial(false);
        return;
    }
    if (gamePaused()) {
        openOrCloseTutorial(true);
        return;
    }
    // A new request replaces one that is still waiting, so a single opening follows.
    stopTask(openTutorialCoroutine);
    if (playerController* motor = playerControllerManager.get())
        if (playerInputManager* router = motor->playerInput.get()) router->inputPaused = true;
    openTutorialCoroutine =
        startTask(openAfterDelay(currentTutorialInfo ? currentTutorialInfo->openTutorialDelay : 0));
}

// The record is not passed in: what opens is whatever currentTutorialInfo holds when the wait
// ends.
engine::Task playerTutorialSystem::openAfterDelay(float delay) {
    co_await engine::waitForSeconds(delay);
    openOrCloseTutorial(true);
}

void playerTutorialSystem::showPage(int index, bool shown) {
    if (!currentTutorialInfo) return;
    auto& pages = currentTutorialInfo->tutorialPanelList;
    // An index outside the list is ignored, so a tutorial without pages can come through here with
    // index 0.
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    if (SceneObject* page = pages[static_cast<size_t>(index)].panelGameObject.get())
        page->setActive(shown);
}

void playerTutorialSystem::openOrCloseTutorial(bool opened) {
    tutorialInfo* t = currentTutorialInfo;
    if (!t) return;
    // Set before the rest because resumePlayerInput, called further down, copies this value into
    // inputPaused.
    tutorialOpened = opened;
    if (opened) {
        lastTimeKeyPressed = 0;
        getValidKeyCodes();
        // One key task runs at a time. A task ends itself only when its own key press closed the
        // tutorial; after any other close it idles until this line replaces it.
        stopTask(tutorialOpenedCoroutine);
        tutorialOpenedCoroutine = startTask(pageKeys());
        if (t->panelGameObject) t->panelGameObject->setActive(true);
        showPage(currentTutorialPanelIndex, true);
        lastTimeTutorialOpened = engine::Time::unscaledTime();
        if (t->containsVideo) playTutorialVideo(*t);
    }
    playerController* motor = playerControllerManager.get();
    menuPause* pause = pauseManager.get();
    const bool paused = gamePaused();
    const bool driving = motor && motor->driving;
    if (!paused && pause) {
        // While driving, the cursor, camera and head bob are left as they are and only the submenu
        // state changes.
        if (!driving) {
            if (opened) {
                if (t->unlockCursorOnTutorialActive) pause->showOrHideCursor(true);
            } else {
                pause->showOrHideCursor(false);
            }
            pause->changeCameraState(!opened);
            pause->setHeadBobPausedState(opened);
        }
        pause->usingSubMenuState(opened);
    }
    if (pause) pause->openOrClosePlayerMenu(opened, tutorialsPanel.get(), true);
    playerInputManager* router = motor ? motor->playerInput.get() : nullptr;
    if (motor) {
        // On foot the controller itself is switched off and on; while driving, the input manager's
        // active flag is switched in its place.
        if (!driving) {
            if (pause) pause->usingDevice = opened;
            motor->setUsingDeviceState(opened);
            motor->changeScriptState(!opened);
        } else if (router) {
            router->inputCurrentlyActive = !opened;
        }
    }
    if (opened) {
        stopTask(resumeCoroutine);
        if (router) router->inputPaused = true;
    } else {
        resumePlayerInput();
    }
    // In the pause menu the work ends here: no played mark, no opening sound and no change of time
    // scale.
    if (paused) {
        if (!opened && pause) pause->resetPauseMenuBlurPanel();
        return;
    }
    if (!activatingTutorialByNameFromEditorState) t->tutorialPlayed = true;
    activatingTutorialByNameFromEditorState = false;
    if (opened && t->useSoundOnTutorialOpen)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&t->onTutorialOpenAudioElement, &sceneObject(), 1);
    // The scale in force at opening is kept for the close: with 1 running and customTimeScale 0,
    // previousTimeScale becomes 1, the game stops, and closing sets 1 again.
    if (t->setCustomTimeScale) {
        if (opened) {
            previousTimeScale = engine::Time::timeScale();
            engine::Time::setTimeScale(t->customTimeScale);
        } else {
            engine::Time::setTimeScale(previousTimeScale);
        }
    }
}

void playerTutorialSystem::resumePlayerInput() {
    stopTask(resumeCoroutine);
    playerController* motor = playerControllerManager.get();
    playerInputManager* router = motor ? motor->playerInput.get() : nullptr;
    if (!router) return;
    // A stopped clock gets the input state at once, without the delayed task. On closing, this
    // runs before openOrCloseTutorial restores the time scale, so a tutorial that set the scale to
    // 0 takes this branch.
    if (engine::Time::timeScale() == 0) {
        router->inputPaused = tutorialOpened;
        return;
    }
    resumeCoroutine = startTask(resumeAfterDelay());
}

engine::Task playerTutorialSystem::resumeAfterDelay() {
    co_await engine::waitForSeconds(0.5f);
    // Reads tutorialOpened after the wait, so a tutorial opened in the meantime keeps the input
    // paused.
    if (playerController* motor = playerControllerManager.get())
        if (playerInputManager* router = motor->playerInput.get())
            router->inputPaused = tutorialOpened;
}

engine::Task playerTutorialSystem::pageKeys() {
    for (;;) {
        // Waits in real time, since a tutorial may set the time scale to 0 and its pages must
        // still turn.
        co_await engine::waitForSecondsRealtime(0.0001f);
        tutorialInfo* t = currentTutorialInfo;
        if (!tutorialOpened || !t) continue;
        const bool paused = gamePaused();
        if (!t->pressAnyButtonToNextTutorial && !paused) continue;
        const float now = engine::Time::unscaledTime();
        // Keys count only after timeToEnableKeys seconds, so a key pressed in play does not skip
        // the first page. A paused game or a custom time scale lifts this wait.
        if (!(now > lastTimeTutorialOpened + t->timeToEnableKeys || paused ||
              t->setCustomTimeScale))
            continue;
        // Spaces out page turns: with minTimeToPressKey 0.4 and a press taken at 10.0, one at 10.3
        // is dropped and one at 10.5 counts.
        if (now <= lastTimeKeyPressed + minTimeToPressKey) continue;
        bool pressed = false;
        for (engine::KeyCode key : getValidKeyCodes())
            if (engine::Input::getKeyDown(key)) {
                pressed = true;
                break;
            }
        if (!pressed) continue;
        lastTimeKeyPressed = now;
        setNextPanelOnTutorial();
        if (!tutorialOpened) co_return;
    }
}

void playerTutorialSystem::callNextTutorialPanel() {
    if (tutorialOpened && currentTutorialInfo &&
        currentTutorialInfo->useActionButtonToMoveThroughTutorial)
        setNextPanelOnTutorial();
}

void playerTutorialSystem::setNextPanelOnTutorial() {
    tutorialInfo* t = currentTutorialInfo;
    if (!t) return;
    const int pages = static_cast<int>(t->tutorialPanelList.size());
    // With no pages to turn, the first request for the next one closes the tutorial.
    if (pages == 0) {
        closeTutorial();
        return;
    }
    showPage(currentTutorialPanelIndex, false);
    ++currentTutorialPanelIndex;
    if (currentTutorialPanelIndex < pages) {
        showPage(currentTutorialPanelIndex, true);
        if (t->containsVideo) {
            // Clips advance together with pages, so the clip list is expected in page order.
            ++t->currentVideoIndex;
            playTutorialVideo(*t);
        }
        return;
    }
    // Puts the index back in range before closing: with 3 pages, turning from index 2 gives 3,
    // which returns to 2 so that closeTutorial addresses a real page.
    currentTutorialPanelIndex = pages - 1;
    closeTutorial();
}

void playerTutorialSystem::setPreviousPanelOnTutorial() {
    tutorialInfo* t = currentTutorialInfo;
    if (!t || t->tutorialPanelList.empty()) return;
    showPage(currentTutorialPanelIndex, false);
    // On the first page the index stays 0, and the page is hidden and shown again.
    currentTutorialPanelIndex = std::max(0, currentTutorialPanelIndex - 1);
    showPage(currentTutorialPanelIndex, true);
}

void playerTutorialSystem::closeTutorial() {
    tutorialInfo* t = currentTutorialInfo;
    if (!t) return;
    showPage(currentTutorialPanelIndex, false);
    checkOpenOrCloseTutorial(false);
    if (t->containsVideo) {
        // Needs currentTutorialInfo still set, because the stop checks its containsVideo. The clip
        // index then returns to 0 for the next opening.
        stopTutorialVideoCoroutine();
        t->currentVideoIndex = 0;
    }
    if (t->panelGameObject) t->panelGameObject->setActive(false);
}

void playerTutorialSystem::playTutorialVideo(tutorialInfo& tutorial) {
    stopTutorialVideoCoroutine();
    // The clip index is passed by value, so a later change of currentVideoIndex does not affect
    // the running task.
    currentTutorialVideoCoroutine = startTask(videoTask(&tutorial, tutorial.currentVideoIndex));
}

void playerTutorialSystem::stopTutorialVideoCoroutine() {
    tutorialInfo* t = currentTutorialInfo;
    engine::VideoPlayer* player = mainTutorialUISystem && mainTutorialUISystem->mainVideoPlayerPanel
                                      ? mainTutorialUISystem->mainVideoPlayerPanel->sceneObject()
                                            .getComponent<engine::VideoPlayer>()
                                      : nullptr;
    // Player and sound are stopped only for a video tutorial that is playing; the task is ended in
    // any case, even while the clip is still preparing.
    if (t && t->containsVideo && player && player->isPlaying()) {
        player->stop();
        if (engine::AudioSource* sound = videoAudioSource.get()) sound->stop();
    }
    stopTask(currentTutorialVideoCoroutine);
}

engine::Task playerTutorialSystem::videoTask(tutorialInfo* tutorial, int clipIndex) {
    // A page beyond the last clip plays nothing and does not turn by itself: with 2 clips, index 2
    // ends here.
    if (clipIndex < 0 || clipIndex >= static_cast<int>(tutorial->videoInfoList.size())) co_return;
    // This reference is held across the waits below, so videoInfoList must not be resized while
    // the task runs.
    videoInfo& clip = tutorial->videoInfoList[static_cast<size_t>(clipIndex)];
    engine::VideoPlayer* player = mainTutorialUISystem && mainTutorialUISystem->mainVideoPlayerPanel
                                      ? mainTutorialUISystem->mainVideoPlayerPanel->sceneObject()
                                            .getComponent<engine::VideoPlayer>()
                                      : nullptr;
    // Without a player the clip counts as ended after one frame, so a tutorial that turns pages on
    // video end still moves on.
    if (!player) {
        co_await engine::nextFrame();
        if (tutorial->setNextPanelWhenVideoEnds) setNextPanelOnTutorial();
        co_return;
    }
    player->clip = clip.videoFile;
    player->targetAudioSource = videoAudioSource.get();
    // A clip without its own audio is silenced through volume 0, as the source stays attached to
    // the player.
    if (engine::AudioSource* sound = videoAudioSource.get())
        sound->setVolume(clip.useVideoAudio ? clip.videoAudioVolume : 0);
    player->prepare();
    while (!player->isPrepared()) co_await engine::nextFrame();
    // The clip's picture shows in its raw image (the player draws into it while it plays).
    if (clip.videoRawImage) clip.videoRawImage->sceneObject().setActive(true);
    player->play();
    if (clip.useVideoAudio)
        if (engine::AudioSource* sound = videoAudioSource.get()) sound->play();
    while (player->isPlaying()) co_await engine::nextFrame();
    if (clip.loopVideo) {
        // The replay is a new task that takes over the handle, so stopTutorialVideoCoroutine ends
        // the replay. If pages also turn on video end, the call below stops it that way.
        currentTutorialVideoCoroutine = startTask(videoTask(tutorial, clipIndex));
    }
    if (tutorial->setNextPanelWhenVideoEnds) setNextPanelOnTutorial();
}

// Hides each tutorial's frame and leaves only its first page active, ready for an opening at page
// 0. Played marks and tutorialOpened are not touched.
void playerTutorialSystem::resetAllTutorials() {
    std::vector<tutorialInfo>* tutorials = list();
    if (!tutorials) return;
    for (tutorialInfo& t : *tutorials) {
        if (t.panelGameObject) t.panelGameObject->setActive(false);
        for (size_t i = 0; i < t.tutorialPanelList.size(); ++i)
            if (SceneObject* page = t.tutorialPanelList[i].panelGameObject.get())
                page->setActive(i == 0);
    }
}
