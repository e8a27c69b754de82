// Switches a computer-run character's current behaviour between a short-range and a long-range
// attack mode by the distance to its target, and makes it sprint while the target is far.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class findObjectivesSystem;
class playerController;

class changeAIAttackModeByDistance : public engine::Behaviour {
  public:
    bool changeAttackModeBasedOnDistanceToTarget = false;
    float maxDistanceForShortRangeAttackMode = 0;
    std::string shortRangeAttackModeName;
    std::string longRangeAttackModeName;
    bool useRandomShortRangeAttackMode = false;
    std::vector<std::string> randomShortRangeAttackModeList;
    bool useRandomLongRangeAttackMode = false;
    std::vector<std::string> randomLongRangeAttackModeList;
    bool useSprintBasedOnDistanceToTarget = false;
    float minDistanceToTargetToSprint = 0;
    bool showDebugPrint = false;
    bool shortRangeAttackModeActive = false, longRangeAttackModeActive = false;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<playerController> mainPlayerController;
    bool sprintActive = false;

    void checkChangeAttackModeBasedOnDistanceToTarget();
    void resetAttackModeActiveState();
    void setChangeAttackModeBasedOnDistanceToTargetState(bool s) {
        changeAttackModeBasedOnDistanceToTarget = s;
    }
    void setUseSprintBasedOnDistanceToTargetState(bool s) { useSprintBasedOnDistanceToTarget = s; }

  private:
    void apply(bool shortRange);
    // The character's current player mode name (empty without a modes manager).
    std::string currentModeName() const;
    // The navigation driver's distance to its target.
    float distanceToTarget() const;
};
