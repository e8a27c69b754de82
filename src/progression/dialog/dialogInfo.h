// One node of a conversation: a line said by its owner, the answers the player picks from, the
// links to the node that follows, its events, its sound and its animation.
#pragma once

#include <string>
#include <vector>

#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"
#include "src/progression/dialog/dialogLineInfo.h"

class dialogInfo {
  public:
    std::string Name;
    int ID = 0;
    std::string dialogOwnerName;
    std::string dialogContent;
    bool showPreviousDialogLineOnOptions = false;
    std::vector<dialogLineInfo> dialogLineInfoList;

    Event<> eventOnDialog;
    bool useEventToSendPlayer = false;
    Event<SceneObject*> eventToSendPlayer;
    bool activateWhenDialogClosed = false;
    bool activateRemoteTriggerSystem = false;
    std::string remoteTriggerName;

    bool useNexLineButton = true;
    bool isEndOfDialog = false;
    bool changeToDialogInfoID = false;
    int dialogInfoIDToActivate = 0;
    bool useRandomDialogInfoID = false;
    bool useRandomDialogRange = false;
    Vector2 randomDialogRange;
    std::vector<int> randomDialogIDList;

    bool checkConditionForNextLine = false;
    int dialogInfoIDToActivateOnConditionTrue = 0;
    int dialogInfoIDToActivateOnConditionFalse = 0;
    Event<> eventToCheckConditionForNextLine;
    bool useEventToSendPlayerToCondition = false;
    Event<SceneObject*> eventToSendPlayerToCondition;

    bool disableDialogAfterSelect = false;
    // Run time: left once with `disableDialogAfterSelect`; jumps to it go to dialogInfoIDToJump.
    bool dialogInfoDisabled = false;
    int dialogInfoIDToJump = 0;

    bool setNextCompleteDialogID = false;
    bool setNewCompleteDialogID = false;
    int newCompleteDialogID = 0;

    float delayToShowThisDialogLine = 0;
    float delayToShowNextDialogLine = 5;

    bool useDialogLineSound = false;
    Ref<AudioClip> dialogLineSound;
    Trelvik::Audio::AudioElement dialogLineAudioElement;

    std::string animationName;
    float delayToPlayAnimation = 0;
    bool animationUsedOnPlayer = false;
    bool useDelayToDisableAnimation = false;
    float delayToDisableAnimation = 0;
    bool enableAnimatorLayer = true;
    std::string animatorLayerToEnableName = "Dialogue";

    // The line sound becomes the clip of the line's audio element.
    void InitializeAudioElements() {
        if (dialogLineSound) dialogLineAudioElement.clip = dialogLineSound;
    }
};
