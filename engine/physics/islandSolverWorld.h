// Bullet's discrete world, solving each simulation island with the joints found by a search of
// the island-sorted joint list instead of a walk over every joint per island. Animated ragdolls
// keep their joints between kinematic parts in the world, so with the walk one step cost
// islands x joints: 200 characters made it grow with the square of their number. The islands
// are solved exactly as the stock world solves them: the same sort, the same batches of
// islands, the same order, so results are bit for bit the same. Internal to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

// A joint with its island, read once per step: the sort and the searches compare the numbers
// only, so they visit no body. The sort makes exactly the comparisons the stock world's makes,
// so it leaves the joints in the same order.
struct IslandJoint {
    int island;
    btTypedConstraint* joint;
};

// The islands gathered for one solve; emptied after each, its storage kept.
struct IslandBatch {
    btAlignedObjectArray<btCollisionObject*> bodies;
    btAlignedObjectArray<btPersistentManifold*> manifolds;
    btAlignedObjectArray<btTypedConstraint*> constraints;
};

class IslandSolverWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    void solveConstraints(btContactSolverInfo& solverInfo) override;
    // Continuous collision detection is never asked for here (no body has a swept-motion
    // threshold), so the stock pass's prediction of every moving body's next pose is never
    // used; while that holds, only its reset of the bodies' hit fractions is done.
    void createPredictiveContacts(btScalar timeStep) override;

  private:
    btAlignedObjectArray<IslandJoint> keyed_;
    btAlignedObjectArray<int> islands_;  // the island of each joint in m_sortedConstraints
    IslandBatch batch_;
};

}  // namespace engine::detail
