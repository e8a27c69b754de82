// The default dynamics world. Internal to engine/physics.
#pragma once

#include "engine/physics/islandSolverWorld.h"

namespace engine::detail {

// The default world, with the damping of each body's velocity before the step (Bullet's
// btRigidBody::applyDamping, v *= (1 - d)^dt) made from factors each body keeps for its step
// length and damping, instead of two powers a body a step. The factors are Bullet's own values
// and are applied as it applies them, so the results are bit for bit the same. Ragdoll limbs are
// integrated by a loop of its own, with Bullet's arithmetic, without its per-body calls.
class WorldDynamics : public IslandSolverWorld {
  public:
    using IslandSolverWorld::IslandSolverWorld;

    // The limbs awake as the last step began (counted by predictUnconstraintMotion).
    int activeLimbs() const { return activeLimbs_; }
    // The step about to run (WorldState::stepSerial): a kinematic body whose bounds were noted
    // in it keeps them in the bounds pass.
    void setBoundsStep(std::uint64_t step) { boundsStep_ = step; }

  protected:
    // As btDiscreteDynamicsWorld's: damping, then the predicted pose from the damped velocity.
    void predictUnconstraintMotion(btScalar timeStep) override;
    // As btCollisionWorld's, with one bounds computation for a limb instead of two: Bullet also
    // takes a moving body's bounds at its interpolation pose (for continuous collision), which
    // predictUnconstraintMotion has made a limb's world pose, so the second would equal the
    // first. A kinematic body whose bounds were set earlier in the step, at the pose it still
    // has (BodyState::boundsStep), is told them again as Bullet's update would, without working
    // them out. Every other object is updated by Bullet's updateSingleAabb, in the same order.
    void updateAabbs() override;
    // As btDiscreteDynamicsWorld's, in its order; ragdoll limbs without a continuous collision
    // check are moved by integrateLimb, the rest by Bullet's own loop.
    void integrateTransforms(btScalar timeStep) override;

  private:
    // Bullet's integration of one body (predictIntegratedTransform, then proceedToTransform)
    // with the same arithmetic, made inline: a limb has no sweep to make.
    static void integrateLimb(btRigidBody& body, btScalar timeStep);
    // With none, Bullet integrates every body.
    int activeLimbs_ = 0;
    std::uint64_t boundsStep_ = 0;
};

}  // namespace engine::detail
