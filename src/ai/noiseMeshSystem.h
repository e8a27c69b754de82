// The scene's noise meshes: noise as a stimulus for computer-run characters. A named scene manager:
// one per scene, found through `Instance` or created by name through the manager administrator.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class noiseMeshSystem : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Noise Mesh Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static noiseMeshSystem* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<noiseMeshSystem> _noiseMeshSystemInstance;
    bool instanceInitialized = false;
};
