// Bullet's discrete world, solving each simulation island with the joints found by a search of
// the island-sorted joint list instead of a walk over every joint per island. Animated ragdolls
// keep their joints between kinematic parts in the world, so with the walk one step cost
// islands x joints: 200 characters made it grow with the square of their number. The islands
// are solved exactly as the stock world solves them: the same sort, the same batches of
// islands, the same order, so results are bit for bit the same. Internal to engine/physics.
//
// Given a worker pool, the batches are gathered first and then solved side by side, one solver
// per thread. A batch touches only its own islands' bodies, contacts and joints, except for
// kinematic bodies, which any island may touch: the solver marks them while it works on them
// and writes their (unchanged) velocities and poses back. Batches that share one are solved one
// after the other, in their order, on the same thread. Every batch is solved as alone, so the
// results are bit for bit those of one thread, whatever the count.
#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class WorkerPool;
}

namespace engine::detail {

// A joint with its island, read once per step: the sort and the searches compare the numbers
// only, so they visit no body. The sort makes exactly the comparisons the stock world's makes,
// so it leaves the joints in the same order.
struct IslandJoint {
    int island;
    btTypedConstraint* joint;
};

// A contact manifold with its island, as the island sort compares them.
struct IslandManifold {
    int island;
    btPersistentManifold* manifold;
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
    ~IslandSolverWorld() override;

    // Solves batches of islands on `workers` (null: all on the calling thread). The threads
    // other than the caller each get a solver made by `makeSolver`, which must solve as the
    // world's own solver does (the same class, the same settings).
    using SolverMaker = std::function<std::unique_ptr<btConstraintSolver>()>;
    void setWorkers(WorkerPool* workers, SolverMaker makeSolver);

    // The batches of the last step, and the groups of them it handed to the pool (0: it solved
    // them on the caller).
    int lastBatchCount() const { return batchCount_; }
    int lastParallelGroups() const { return lastParallelGroups_; }

  protected:
    void solveConstraints(btContactSolverInfo& solverInfo) override;
    // Continuous collision detection is never asked for here (no body has a swept-motion
    // threshold), so the stock pass's prediction of every moving body's next pose is never
    // used; while that holds, only its reset of the bodies' hit fractions is done.
    void createPredictiveContacts(btScalar timeStep) override;

  private:
    // btSimulationIslandManager::buildAndProcessIslands, step for step: the islands' bodies
    // sorted by island, each island's sleep state settled, the contact manifolds that need a
    // response sorted by island, and each island with an awake body handed to `callback`. Its
    // two sorts, which make most of its cost, are skipped when their input is last step's (the
    // same bodies or manifolds in the same islands and order): their result depends on nothing
    // else, so last step's is used again.
    void buildAndProcessIslands(btSimulationIslandManager::IslandCallback& callback);
    void sortIslandBodies(btUnionFind& unionFind);
    void sortIslandManifolds();
    void prepareSolvers();
    // Groups the gathered batches that share a kinematic body; returns the number of groups.
    int groupBatches();
    void solveBatch(btConstraintSolver& solver, IslandBatch& batch,
                    const btContactSolverInfo& info);

    btAlignedObjectArray<IslandJoint> keyed_;
    btAlignedObjectArray<IslandJoint> unsorted_;  // the joints and islands last sorted, unsorted
    btAlignedObjectArray<int> islands_;           // the island of each joint in m_sortedConstraints
    // The union-find elements (island, object index) last sorted, before and after the sort.
    btAlignedObjectArray<btElement> elementsIn_;
    btAlignedObjectArray<btElement> elementsOut_;
    btAlignedObjectArray<IslandManifold> manifolds_;               // this step's, unsorted
    btAlignedObjectArray<IslandManifold> manifoldsIn_;             // the ones last sorted, unsorted
    btAlignedObjectArray<IslandManifold> manifoldsOut_;            // and sorted
    btAlignedObjectArray<btPersistentManifold*> sortedManifolds_;  // manifoldsOut_'s manifolds
    btAlignedObjectArray<btCollisionObject*> islandBodies_;
    std::vector<IslandBatch> batches_;  // this step's, the first batchCount_ in use
    int batchCount_ = 0;

    WorkerPool* workers_ = nullptr;
    SolverMaker makeSolver_;
    std::vector<std::unique_ptr<btConstraintSolver>> solvers_;  // for threads 1, 2, ...
    unsigned long long prepared_ = 0;  // solve rounds the world's solver was prepared for
    // Per collision object (its world array index): the step and batch that last claimed it.
    struct Claim {
        unsigned long long step = 0;
        int batch = -1;
    };
    std::vector<Claim> claims_;
    std::vector<int> parent_;        // per batch: a batch of its group (union-find)
    std::vector<int> groupOf_;       // per batch: its group
    std::vector<int> groupStart_;    // per group: its first entry in groupBatches_
    std::vector<int> groupBatches_;  // batches by group, in order within each
    int lastParallelGroups_ = 0;
};

}  // namespace engine::detail
