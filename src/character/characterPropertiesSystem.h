// A character's list of status effects, started and stopped by name. Every enabled entry of the
// name is reached, in list order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class characterStateAffectedInfo;

class characterPropertiesSystem : public engine::Behaviour {
  public:
    bool characeterStatesAffectedEnabled = true;
    std::vector<Ref<characterStateAffectedInfo>> characterStateAffectedInfoList;

    void activateStateAffected(const std::string& stateName, float stateDuration,
                               float stateAmount);
    void activateStateAffected(const std::string& stateName) {
        activateOrDeactivateStateAffected(stateName, true);
    }
    void deactivateStateAffected(const std::string& stateName) {
        activateOrDeactivateStateAffected(stateName, false);
    }
    void activateOrDeactivateStateAffected(const std::string& stateName, bool state);
    // The first entry of the name, enabled or not.
    characterStateAffectedInfo* getCharacterStateAffectedInfoByName(
        const std::string& stateName) const;
    SceneObject* getCharacterStateAffectedInfoGameObjectByName(const std::string& stateName) const;
};
