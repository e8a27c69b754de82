// What one character (or object) can say: its conversations, which one plays next, who speaks,
// and what happens around a dialog (callback lists, the speaker's AI paused, the speaker's dialog
// animator state). It is used through an electronic device: the device hands over the player
// (setCurrentPlayer) and its use starts the dialog on the player's dialog player
// (activateDialog); a second use, which the dialog player makes itself when its panel closes,
// switches the content back off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"
#include "src/progression/dialog/completeDialogInfo.h"

class playerController;
class dialogContentTemplate;
class completeDialogInfoTemplate;
namespace engine {
class Task;
}

class dialogContentSystem : public engine::Behaviour {
  public:
    int dialogContentID = 0;
    int dialogContentScene = 0;
    std::vector<completeDialogInfo> completeDialogInfoList;
    int currentDialogIndex = 0;
    Ref<SceneObject> dialogOwner;
    bool showDialogOnwerName = false;
    bool dialogActive = false;
    bool dialogInProcess = false;
    bool playingExternalDialog = false;
    bool useEventsOnStartEndDialog = false;
    Event<> eventOnStartDialog;
    Event<> eventOnEndDialog;
    bool pauseAIOnDialogStart = false;
    bool resumeAIOnDialogEnd = false;
    bool interruptWanderAroundStateIfActiveOnDialogStart = false;
    bool disableWanderAroundStateOnDialogEnd = false;
    bool useAnimations = false;
    Ref<Animator> mainAnimator;
    Ref<playerController> mainPlayerController;
    bool playerAnimationsOnDialogEnabled = true;
    std::string dialogueActiveAnimatorName = "Dialogue Active";
    Ref<SceneObject> newCharacterToAddDialog;
    bool useDialogContentTemplate = false;
    std::shared_ptr<dialogContentTemplate> mainDialogContentTemplate;
    Ref<SceneObject> currentPlayer;

    void start() override;

    void setCurrentPlayer(SceneObject* newPlayer) { currentPlayer = newPlayer; }
    // Starts the dialog on the current player, or ends it when it is active.
    void activateDialog();
    void setDialogInProcessState(bool state);
    void setPlayingExternalDialogState(bool state) { playingExternalDialog = state; }
    bool isDialogActive() const { return dialogActive; }
    bool isDialogInProcess() const { return dialogInProcess; }
    bool isPlayingExternalDialog() const { return playingExternalDialog; }

    void setNextCompleteDialogIndex();
    void setPrevioustCompleteDialogIndex();
    // Taken as given, but an index at or past the end selects the last conversation.
    void setCompleteDialogIndex(int value);
    int getCurrentDialogIndex() const { return currentDialogIndex; }
    // The conversation at currentDialogIndex, or none.
    completeDialogInfo* currentCompleteDialog();

    void activateEventOnDialogStopped();
    // At the end of the frame, fires the current conversation's trigger-enter callbacks.
    void checkIfPlayDialogOnTriggerEnter();
    void checkEventsOnDialog(bool state);
    void checkIfPauseOrResumeAI(bool state);

    void setDialogAnimatorState(bool state);
    void disableDialogCharacterAnimatorState(float delayToDisable);
    void stopDisableDialogCharacterAnimatorStateCoroutine();
    void enableAnimatorLayerWeight(const std::string& layerName);

    // What condition components call back with; passed on to the player's dialog player while
    // the content is active, ignored otherwise.
    void setDialogAnswerConditionCheckResult(bool state);
    void setNextDialogWithConditionCheckResult(bool state);

    completeDialogInfoTemplate* getCompleteDialogInfoTemplateByLanguageName(
        const std::string& languageName);
    void InitializeAudioElements();

    // Authoring.
    void addNewDialog();
    void addNewLine(int dialogIndex);
    void addNewAnswer(int dialogIndex, int lineIndex);
    void assignIDToDialog(int newID) { dialogContentID = newID; }
    void assignDialogContentScene(int newScene) { dialogContentScene = newScene; }
    void addDialogToCharacterManually();
    void addDialogContentToTemplate();
    void setDialogOwnerGameObject(SceneObject* newOwner);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle triggerCoroutine;
    engine::TaskHandle animatorCoroutine;
    engine::Task playOnTriggerEnterAtEndOfFrame();
    engine::Task disableAnimatorStateAfter(float delay);
};
