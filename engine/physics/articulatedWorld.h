// Bullet's world with reduced-coordinate articulations (a ragdoll's limbs as one body), chosen
// by `Physics::setArticulatedRagdolls` before the engine starts. As the island solver world, it
// finds each simulation island's joints by a search of the island-sorted joint lists instead of
// a walk over every joint per island, so kinematic ragdolls' joints cost no islands x joints.
// Its solver is Bullet's multibody solver: rigid bodies alone do not step bit for bit as in the
// island solver world (the last bits differ from the first step on). Internal to engine/physics.
#pragma once

#include <BulletDynamics/Featherstone/btMultiBodyConstraintSolver.h>
#include <BulletDynamics/Featherstone/btMultiBodyDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class ArticulatedWorld : public btMultiBodyDynamicsWorld {
  public:
    ArticulatedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                      btMultiBodyConstraintSolver* solver, btCollisionConfiguration* configuration);
};

}  // namespace engine::detail
