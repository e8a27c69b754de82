// A formation of a turn-based combat: one slot per team member, in member order, each a local
// position and Euler angles under the combat area. A data asset shared by the scene's combat
// manager, looked up by name or by team size and side.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "src/prelude.h"

class turnBasedCombatTeamPositionsInfoData : public engine::Object {
  public:
    struct turnBasedCombatCharacterPositionsInfo {
        Vector3 positionValue;
        // Local Euler angles in degrees.
        Vector3 rotationValue;
    };

    std::string Name;
    int ID = 0;
    bool usedForPlayerTeam = false;
    std::vector<turnBasedCombatCharacterPositionsInfo> turnBasedCombatCharacterPositionsInfoList;
};
