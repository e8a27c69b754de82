// One conversation: its nodes and how it plays (in the dialog panel, or as overlay lines while
// the player keeps control, with their timing, reveal and distance stop).
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "src/prelude.h"
#include "src/progression/dialog/dialogInfo.h"

class completeDialogInfo {
  public:
    std::string Name;
    int ID = 0;
    bool playDialogWithoutPausingPlayerActions = false;
    bool playDialogsAutomatically = true;
    bool pausePlayerActionsInput = false;
    bool pausePlayerMovementInput = false;
    bool canUseInputToSetNextDialog = true;
    bool showFullDialogLineOnInputIfTextPartByPart = true;
    bool showDialogLineWordByWord = false;
    float dialogLineWordSpeed = 0.5f;
    bool showDialogLineLetterByLetter = false;
    float dialogLineLetterSpeed = 0.03f;
    bool useCustomTextAnchorAndAligment = false;
    engine::TextAnchor textAnchor = engine::TextAnchor::MiddleCenter;
    bool stopDialogIfPlayerDistanceTooFar = false;
    float maxDistanceToStopDialog = 0;
    bool rewindLastDialogIfStopped = false;
    Event<> eventOnDialogStopped;
    bool playDialogOnTriggerEnter = false;
    Event<> eventToPlayDialogOnTriggerEnter;
    std::vector<dialogInfo> dialogInfoList;
};
