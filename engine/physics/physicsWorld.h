// The physics world of one engine: a Bullet dynamics world stepped once per physics step
// (no substeps of its own), with the engine's semantics on top. Each step:
//   1. transform writes made since the last step reach the world (poses, shapes, attachments);
//   2. queued forces and velocity changes are applied (after every fixedUpdate, so they survive
//      velocity writes made there), wheels and springs add their forces, joints are built;
//   3. Bullet steps once by the physics step;
//   4. dynamic bodies write their poses back to their transforms, angular speed is clamped;
//   5. trigger and collision enter/stay/exit are worked out from the step's contacts and
//      delivered, then broken joints are reported ("OnJointBreak" message with the force).
// Game code never runs inside Bullet callbacks.
#pragma once

#include <memory>

#include "engine/core/engineSystem.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;
class WheelCollider;
namespace detail {
struct WorldState;
}

class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void physicsStep(float stepSeconds) override;

    // Component registration (called from the components' onEnable / onDisable).
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    // A collider destroyed for good: its pair ignores go with it.
    void forgetCollider(const Collider& c);
    void colliderShapeChanged(Collider& c);
    void colliderTriggerChanged(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void bodySettingsChanged(Rigidbody& rb);
    void bodyMassChanged(Rigidbody& rb);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    void jointChanged(Joint& j);

    // Applies pending transform writes, shape edits and attachment changes. A query gives its
    // layer mask: moved bodies and colliders it cannot meet, on none of those layers, may be
    // left for the next query that can meet them or the step.
    void syncTransforms(int layerMask = ~0);

    detail::WorldState& state() { return *state_; }

  private:
    std::unique_ptr<detail::WorldState> state_;
};

}  // namespace engine
