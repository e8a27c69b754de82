// Fades one renderer's colour to transparent and then removes the object, by destroying it or
// returning it to the pool. Impact effects, decals and footprints start it directly.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Renderer;
}  // namespace engine

class fadeObject : public engine::Behaviour {
  public:
    bool vanishEnabled = true;
    float vanishSpeed = 0;
    Ref<engine::Renderer> meshRenderer;
    bool vanishAtOnce = false;
    float delayToVanishAtOnce = 0;
    bool sendObjectToPoolSystemToDisable = false;

    // Run-time state, used only with pooling.
    Color originalColor;
    bool originalColorStored = false;

    // Starts a fade; a speed above 0 replaces `vanishSpeed`. A running fade is not stopped.
    void activeVanish(float newSpeed);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task vanishTask();
    void removeObject();
};
