// The player's side of tutorials: opens a tutorial by name (after its delay, pausing the
// player's input at once), shows its pages and turns them on keys or the action button, plays
// its clips, applies its time scale and closes it, resuming the input half a second later so the
// closing key is not taken as game input. Once-only tutorials open once from the world; the
// pause menu and the tutorial list open them again. Nothing of it is saved.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/input/keyCode.h"
#include "src/prelude.h"
#include "src/ui/tutorials/tutorialInfo.h"

namespace engine {
class AudioSource;
}
class menuPause;
class playerController;
class tutorialUISystem;

class playerTutorialSystem : public engine::Behaviour {
  public:
    bool tutorialsEnabled = false;
    float minTimeToPressKey = 0.4f;
    int currentTutorialIndex = 0;
    int currentTutorialPanelIndex = 0;
    bool tutorialOpened = false;
    bool instantiateTutorialPanelIfNotFound = false;
    bool mainTutorialUISystemFound = false;
    Ref<SceneObject> tutorialPanelPrefab;
    Ref<playerController> playerControllerManager;
    Ref<menuPause> pauseManager;
    Ref<engine::AudioSource> mainAudioSource;
    Ref<tutorialUISystem> mainTutorialUISystem;

    // The open tutorial: a record of the UI system's list (the one marked played).
    tutorialInfo* currentTutorialInfo = nullptr;
    std::vector<engine::KeyCode> validKeyCodes;
    float lastTimeTutorialOpened = 0;
    float previousTimeScale = 1;
    engine::TaskHandle resumeCoroutine, openTutorialCoroutine, tutorialOpenedCoroutine,
        currentTutorialVideoCoroutine;
    bool activatingTutorialByNameFromEditorState = false;
    Ref<Transform> tutorialsPanel;
    Ref<engine::AudioSource> videoAudioSource;
    bool validKeyCodesStored = false;
    float lastTimeKeyPressed = 0;

    void start() override;

    void activateTutorialByName(const std::string& tutorialName);
    // The action button: the next page, when the open tutorial turns pages that way.
    void callNextTutorialPanel();
    void setNextPanelOnTutorial();
    void setPreviousPanelOnTutorial();
    void closeTutorial();
    void checkOpenOrCloseTutorial(bool state);
    void openOrCloseTutorial(bool opened);
    void playTutorialVideo(tutorialInfo& tutorial);
    void stopTutorialVideoCoroutine();
    void resumePlayerInput();
    void resetAllTutorials();
    void setTutorialsEnabledState(bool state) { tutorialsEnabled = state; }
    void setTutorialUISystem(tutorialUISystem* system);
    tutorialUISystem* getTutorialUISystem() const { return mainTutorialUISystem.get(); }
    const std::vector<engine::KeyCode>& getValidKeyCodes();
    void activatingTutorialByNameFromEditor() { activatingTutorialByNameFromEditorState = true; }
    void instantiateTutorialPanelPrefab();
    void updateComponent() {}

  private:
    bool gamePaused() const;
    std::vector<tutorialInfo>* list() const;
    void showPage(int index, bool shown);
    engine::Task openAfterDelay(float delay);
    engine::Task pageKeys();
    engine::Task resumeAfterDelay();
    engine::Task videoTask(tutorialInfo* tutorial, int clipIndex);
};
