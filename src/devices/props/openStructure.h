// Fades a set of walls or barriers out until they are invisible and no longer block, and back in
// on the next request. Scene wiring calls `changeStructureState`.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Shader;
}

class openStructure : public engine::Behaviour {
  public:
    // Each with a renderer (its material is faded) and a collider.
    std::vector<Ref<SceneObject>> objectsToFade;
    Ref<engine::Shader> transparent;
    Ref<engine::Shader> normalShader;
    bool activate = false;
    bool changed = false;
    // Direction of the last requested fade: -1 out, 1 in.
    int option = 1;

    void update() override;

    // Starts a fade opposite to the last one (the first fades out); a request during a fade
    // reverses it from the present alpha.
    void changeStructureState();
    void changeShader();
    void disableObjects();

    const engine::MessageTable* messageTable() const override;
};
