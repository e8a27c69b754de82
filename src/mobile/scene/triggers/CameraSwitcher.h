// Swaps two cameras each time the player enters its trigger; the first is on at the start.
// Nothing happens unless both are set.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Camera;
}

class CameraSwitcher : public engine::Behaviour {
  public:
    Ref<engine::Camera> camera1;
    Ref<engine::Camera> camera2;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};
