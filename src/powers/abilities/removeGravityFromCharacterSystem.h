// Throws a character's ragdoll upward without gravity for a while: every part is pushed up, the
// hips get a tumbling torque, and optionally the push fades after a delay. Started from callback
// lists bound in scene data.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class ragdollActivator;

class removeGravityFromCharacterSystem : public engine::Behaviour {
  public:
    float removeGravityDuration = 5;
    float extraGravityForce = 5;
    float extraTorqueForce = 8;
    engine::ForceMode torqueForceMode = engine::ForceMode::Force;
    bool pauseExtraForceAfterDelay = false;
    float pauseExtraForceDelay = 0;
    float pauseExtraForceSpeed = 0;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<Transform> characterTransform;

    engine::TaskHandle removeGravityCoroutine;
    // The push every part is given, as it fades.
    Vector3 currentPush;

    // Stops a running throw and starts a new one.
    void activateRemoveGravity();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task removeGravityTask();
    void setPartsGravity(bool state);
    void setPartsVelocity(Vector3 velocity);
};
