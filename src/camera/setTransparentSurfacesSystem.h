// The scene's list of surfaces made transparent between cameras and characters. A named scene
// manager: one per scene, found through `Instance` or created by name through the manager
// administrator.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setTransparentSurfacesSystem : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Set Transparent Surfaces Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static setTransparentSurfacesSystem* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<setTransparentSurfacesSystem> _setTransparentSurfacesSystemInstance;
    bool instanceInitialized = false;
};
