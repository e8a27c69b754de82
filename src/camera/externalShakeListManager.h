// The scene's named camera shakes that other components start. A named scene manager: one per
// scene, found through `Instance` or created by name through the manager administrator.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class externalShakeListManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "External Shake List Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static externalShakeListManager* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<externalShakeListManager> _externalShakeListManagerInstance;
    bool instanceInitialized = false;
};
