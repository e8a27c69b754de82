// Bullet's discrete world, solving each simulation island with the joints found by a search of
// the island-sorted joint list instead of a walk over every joint per island. Animated ragdolls
// keep their joints between kinematic parts in the world, so with the walk one step cost
// islands x joints: 200 characters made it grow with the square of their number. The islands
// are solved exactly as the stock world solves them: the same sort, the same batches of
// islands, the same order, so results are bit for bit the same. Internal to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class IslandSolverWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    void solveConstraints(btContactSolverInfo& solverInfo) override;
};

}  // namespace engine::detail
