// Shows a lens flare object for a while, then hides it again.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class simpleLensFlareSystem : public engine::Behaviour {
  public:
    // Not read by the component.
    Ref<Component> mainLensFlare;
    float fadeLensFlareSpeed = 4;
    float lensActiveDuration = 2;
    Ref<SceneObject> lensFlareGameObject;

    // True shows the flare for `lensActiveDuration` seconds (a new request restarts the full
    // duration); false hides it at once.
    void enableOrDisableLesnFlare(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task showTask();
    engine::TaskHandle lensFlareCoroutine;
};
