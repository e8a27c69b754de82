// The scene object of a shared action: the two halves (one definition per character) and the
// rules that pair them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class actionSystem;

// One stat condition of a shared action.
struct sharedActionConditionStatInfo {
    std::string statName;
    bool statIsAmount = false;
    bool checkStatIsHigher = false;
    float statAmount = 0;
    bool stateValue = false;
};

class sharedActionContent : public engine::Behaviour {
  public:
    bool firstCharacterIsPlayer = false;
    // The character the shared object is moved to (the second wins when both are set).
    bool adjustPositionToFirstCharacter = false;
    bool adjustPositionToSecondCharacter = false;
    // The characters selected below are started first and walk to their halves' places.
    bool matchPositionUsedOnAction = false;
    bool adjustMatchPositionOnFirstCharacter = false;
    bool adjustMatchPositionOnSecondCharacter = false;
    // The object is turned to face from one character to the other.
    bool alignMainSharedActionGameObjectToBothCharacters = false;
    bool useProbabilityToUseAction = false;
    // Percent.
    float probabilityToUseAction = 0;
    // Authoring values that no operation reads.
    bool useMinDistanceToActivateAction = false;
    float minDistanceToActivateAction = 0;
    bool useMinAngleToActivateAction = false;
    float minAngleToActivateAction = 0;
    bool checkCharacterStats = false;
    std::vector<sharedActionConditionStatInfo> sharedActionConditionStatInfoList;
    bool stopActionIfAnyCharacterIsDead = true;
    bool stopActionIfFirstCharacterIsDead = false;
    bool stopActionIfSecondCharacterIsDead = false;
    Ref<actionSystem> firstCharacterActionSystem;
    Ref<actionSystem> secondCharacterActionSystem;
};
