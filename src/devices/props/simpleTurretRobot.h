// A turret robot that raises its machine gun and cannon when its button is pressed and lowers
// them on the next press, by playing their animations forward and backward.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Animation;
}

class simpleTurretRobot : public engine::Behaviour {
  public:
    Ref<SceneObject> machineGun;
    Ref<SceneObject> cannon;
    Ref<engine::Animation> machineGunAnim;
    Ref<engine::Animation> cannonAnim;
    bool activated = false;

    void start() override;

    void pressButton();
    void stopAnimations();

    const engine::MessageTable* messageTable() const override;

  private:
    static void raise(engine::Animation* anim, const char* name);
    static void lower(engine::Animation* anim, const char* name);
};
