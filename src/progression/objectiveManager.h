// The scene's missions and objectives. A named scene manager: one per scene, found
// through `Instance` or created by name through the manager administrator.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectiveManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Mission Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static objectiveManager* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<objectiveManager> _objectiveManagerInstance;
    bool instanceInitialized = false;
};
