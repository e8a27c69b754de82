// Bullet's world with reduced-coordinate articulations (a ragdoll's limbs as one body), chosen
// by `Physics::setArticulatedRagdolls` before the engine starts. As the island solver world, it
// finds each simulation island's joints by a search of the island-sorted joint lists instead of
// a walk over every joint per island, so kinematic ragdolls' joints cost no islands x joints.
// Its solver is Bullet's multibody solver, set up as the island solver world's: in a step with no
// articulation, rigid bodies step bit for bit as there. A step with one gives every contact two
// friction directions (the links' contacts need them). Internal to engine/physics.
#pragma once

#include <BulletDynamics/Featherstone/btMultiBodyConstraintSolver.h>
#include <BulletDynamics/Featherstone/btMultiBodyDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class ArticulatedWorld : public btMultiBodyDynamicsWorld {
  public:
    ArticulatedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                      btMultiBodyConstraintSolver* solver, btCollisionConfiguration* configuration);

  protected:
    void internalSingleStepSimulation(btScalar timeStep) override;
};

}  // namespace engine::detail
