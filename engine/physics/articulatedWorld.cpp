#include "engine/physics/articulatedWorld.h"

#include <BulletDynamics/Featherstone/btMultiBodyInplaceSolverIslandCallback.h>

#include <algorithm>

namespace engine::detail {

namespace {

// The run of `islandId` in a list sorted by island (as the world sorts it before solving).
template <typename T, typename IslandOf>
void findRun(T** sorted, int count, int islandId, IslandOf islandOf, T**& start, int& run) {
    start = nullptr;
    run = 0;
    if (count <= 0) return;
    T** end = sorted + count;
    T** first = std::lower_bound(sorted, end, islandId,
                                 [&](const T* c, int id) { return islandOf(c) < id; });
    T** last = std::upper_bound(first, end, islandId,
                                [&](int id, const T* c) { return id < islandOf(c); });
    if (first == last) return;
    start = first;
    run = int(last - first);
}

// The stock island callback with a binary search for each island's joints: islands are
// gathered into batches (bodies, contacts, joints) and a batch is solved once it holds more
// than the solver info's minimum, in the same order as the stock callback.
struct IslandSearch : MultiBodyInplaceSolverIslandCallback {
    using MultiBodyInplaceSolverIslandCallback::MultiBodyInplaceSolverIslandCallback;

    void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                       int numManifolds, int islandId) override {
        if (islandId < 0) {
            // Islands not split: everything in one solve.
            m_solver->solveMultiBodyGroup(bodies, numBodies, manifolds, numManifolds,
                                          m_sortedConstraints, m_numConstraints,
                                          m_multiBodySortedConstraints, m_numMultiBodyConstraints,
                                          *m_solverInfo, m_debugDrawer, m_dispatcher);
            return;
        }
        btTypedConstraint** start = nullptr;
        int count = 0;
        findRun(m_sortedConstraints, m_numConstraints, islandId, btGetConstraintIslandId2, start,
                count);
        btMultiBodyConstraint** mbStart = nullptr;
        int mbCount = 0;
        findRun(m_multiBodySortedConstraints, m_numMultiBodyConstraints, islandId,
                btGetMultiBodyConstraintIslandId, mbStart, mbCount);
        for (int i = 0; i < numBodies; ++i) m_bodies.push_back(bodies[i]);
        for (int i = 0; i < numManifolds; ++i) m_manifolds.push_back(manifolds[i]);
        for (int i = 0; i < count; ++i) m_constraints.push_back(start[i]);
        for (int i = 0; i < mbCount; ++i) m_multiBodyConstraints.push_back(mbStart[i]);
        if (m_multiBodyConstraints.size() + m_constraints.size() + m_manifolds.size() >
            m_solverInfo->m_minimumSolverBatchSize)
            processConstraints(islandId);
    }
};

}  // namespace

ArticulatedWorld::ArticulatedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                     btMultiBodyConstraintSolver* solver,
                                     btCollisionConfiguration* configuration)
    : btMultiBodyDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // The world deletes its island callback; ours takes the stock one's place.
    delete m_solverMultiBodyIslandCallback;
    m_solverMultiBodyIslandCallback = new IslandSearch(solver, dispatcher);
    // The multibody world asks for two friction directions per contact, which the links'
    // contacts need (with one they sink into the ground); a step with no articulation keeps the
    // island solver world's one, so rigid bodies alone step as in that world.
    getSolverInfo().m_solverMode &= ~SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void ArticulatedWorld::internalSingleStepSimulation(btScalar timeStep) {
    if (getNumMultibodies() > 0)
        getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    else
        getSolverInfo().m_solverMode &= ~SOLVER_USE_2_FRICTION_DIRECTIONS;
    btMultiBodyDynamicsWorld::internalSingleStepSimulation(timeStep);
}

}  // namespace engine::detail
