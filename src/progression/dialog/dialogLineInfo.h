// One answer of a dialog node: its text, the node it leads to (fixed, drawn at random or asked
// of a condition) and an optional test against one of the player's stats.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

namespace engine {
class Button;
}

class dialogLineInfo {
  public:
    std::string Name;
    int ID = 0;
    std::string dialogLineContent;
    int dialogInfoIDToActivate = 0;

    bool useRandomDialogInfoID = false;
    bool useRandomDialogRange = false;
    Vector2 randomDialogRange;
    std::vector<int> randomDialogIDList;

    // Run time: the option widget that shows this answer.
    Ref<engine::Button> dialogLineButton;
    bool disableLineAfterSelect = false;
    bool lineDisabled = false;

    bool useStatToShowLine = false;
    std::string statName;
    bool statIsAmount = true;
    float minStateValue = 0;
    bool boolStateValue = false;
    // Run time: the stat test failed; the note appended to the answer's text.
    bool answerNotAvailable = false;
    std::string extraDialogLineContent;

    bool checkConditionForNextLine = false;
    int dialogInfoIDToActivateOnConditionTrue = 0;
    int dialogInfoIDToActivateOnConditionFalse = 0;
    Event<> eventToCheckConditionForNextLine;
    bool useEventToSendPlayerToCondition = false;
    Event<SceneObject*> eventToSendPlayerToCondition;
};
