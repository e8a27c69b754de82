// The translations of a dialog content: per language, the texts, owner names and line sounds of
// its conversations, nodes and answers, matched to the content's own records by position.
#pragma once

#include <string>
#include <vector>

#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class simpleDialogLineInfo {
  public:
    std::string Name;
    int ID = 0;
    std::string dialogLineContent;
};

class simpleDialogInfo {
  public:
    std::string Name;
    int ID = 0;
    std::string dialogOwnerName;
    std::string dialogContent;
    Ref<AudioClip> dialogLineSound;
    Trelvik::Audio::AudioElement dialogLineAudioElement;
    std::vector<simpleDialogLineInfo> dialogLineInfoList;

    void InitializeAudioElements() {
        if (dialogLineSound) dialogLineAudioElement.clip = dialogLineSound;
    }
};

class simpleCompleteDialogInfo {
  public:
    std::string Name;
    int ID = 0;
    std::vector<simpleDialogInfo> dialogInfoList;
};

class completeDialogInfoTemplate {
  public:
    // Matched exactly against the game's current language.
    std::string language;
    std::vector<simpleCompleteDialogInfo> completeDialogInfoList;
};

class dialogContentTemplate {
  public:
    std::string Name;
    int ID = 0;
    std::vector<completeDialogInfoTemplate> completeDialogInfoTemplateList;
};
