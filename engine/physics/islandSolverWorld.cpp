#include "engine/physics/islandSolverWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>

namespace engine::detail {

namespace {

// A joint belongs to the island of its first body, or of the second when the first is static
// or kinematic (no island, -1).
int islandOf(const btTypedConstraint* c) {
    const int a = c->getRigidBodyA().getIslandTag();
    return a >= 0 ? a : c->getRigidBodyB().getIslandTag();
}

struct ByIsland {
    bool operator()(const IslandJoint& lhs, const IslandJoint& rhs) const {
        return lhs.island < rhs.island;
    }
};

}  // namespace

// Gathers islands into batches (bodies, contacts, joints) and solves a batch once it holds more
// than the solver info's minimum, as the stock world does. The batch arrays are the world's,
// so they keep their storage from step to step.
class IslandBatcher : public btSimulationIslandManager::IslandCallback {
  public:
    IslandBatcher(btConstraintSolver& solver, btDispatcher* dispatcher,
                  const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                  btTypedConstraint** sorted, const int* islands, int sortedCount,
                  IslandBatch& batch)
        : solver_(solver),
          dispatcher_(dispatcher),
          info_(info),
          debugDrawer_(debugDrawer),
          sorted_(sorted),
          islands_(islands),
          sortedCount_(sortedCount),
          bodies_(batch.bodies),
          manifolds_(batch.manifolds),
          constraints_(batch.constraints) {}

    void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                       int numManifolds, int islandId) override {
        if (islandId < 0) {
            // Islands not split: everything in one solve.
            solver_.solveGroup(bodies, numBodies, manifolds, numManifolds, sorted_, sortedCount_,
                               info_, debugDrawer_, dispatcher_);
            return;
        }
        // The island's joints: the run of its id in the sorted list.
        btTypedConstraint** start = nullptr;
        int count = 0;
        if (sortedCount_ > 0) {
            const int* end = islands_ + sortedCount_;
            const int* first = std::lower_bound(islands_, end, islandId);
            const int* last = std::upper_bound(first, end, islandId);
            if (first != last) {
                start = sorted_ + (first - islands_);
                count = static_cast<int>(last - first);
            }
        }
        if (info_.m_minimumSolverBatchSize <= 1) {
            solver_.solveGroup(bodies, numBodies, manifolds, numManifolds, start, count, info_,
                               debugDrawer_, dispatcher_);
            return;
        }
        for (int i = 0; i < numBodies; ++i) bodies_.push_back(bodies[i]);
        for (int i = 0; i < numManifolds; ++i) manifolds_.push_back(manifolds[i]);
        for (int i = 0; i < count; ++i) constraints_.push_back(start[i]);
        if (constraints_.size() + manifolds_.size() > info_.m_minimumSolverBatchSize) flush();
    }

    void flush() {
        btCollisionObject** bodies = bodies_.size() ? &bodies_[0] : nullptr;
        btPersistentManifold** manifolds = manifolds_.size() ? &manifolds_[0] : nullptr;
        btTypedConstraint** constraints = constraints_.size() ? &constraints_[0] : nullptr;
        solver_.solveGroup(bodies, bodies_.size(), manifolds, manifolds_.size(), constraints,
                           constraints_.size(), info_, debugDrawer_, dispatcher_);
        bodies_.resize(0);
        manifolds_.resize(0);
        constraints_.resize(0);
    }

  private:
    btConstraintSolver& solver_;
    btDispatcher* dispatcher_;
    const btContactSolverInfo& info_;
    btIDebugDraw* debugDrawer_;
    btTypedConstraint** sorted_;
    const int* islands_;  // the island of each sorted joint
    int sortedCount_;
    btAlignedObjectArray<btCollisionObject*>& bodies_;
    btAlignedObjectArray<btPersistentManifold*>& manifolds_;
    btAlignedObjectArray<btTypedConstraint*>& constraints_;
};

void IslandSolverWorld::createPredictiveContacts(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) {
            btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
            return;
        }
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        m_nonStaticRigidBodies[i]->setHitFraction(1.f);
}

void IslandSolverWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    const int n = m_constraints.size();
    keyed_.resize(n);
    for (int i = 0; i < n; ++i) keyed_[i] = {islandOf(m_constraints[i]), m_constraints[i]};
    keyed_.quickSort(ByIsland());
    m_sortedConstraints.resize(n);
    islands_.resize(n);
    for (int i = 0; i < n; ++i) {
        m_sortedConstraints[i] = keyed_[i].joint;
        islands_[i] = keyed_[i].island;
    }
    btTypedConstraint** sorted = n ? &m_sortedConstraints[0] : nullptr;
    IslandBatcher batcher(*m_constraintSolver, getDispatcher(), solverInfo, getDebugDrawer(),
                          sorted, n ? &islands_[0] : nullptr, n, batch_);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &batcher);
    batcher.flush();
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace engine::detail
