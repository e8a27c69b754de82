#include "engine/physics/islandSolverWorld.h"

#include <algorithm>

#include "engine/core/workerPool.h"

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
    bool operator()(const IslandManifold& lhs, const IslandManifold& rhs) const {
        return lhs.island < rhs.island;
    }
    bool operator()(const btElement& lhs, const btElement& rhs) const {
        return lhs.m_id < rhs.m_id;
    }
};

// A manifold belongs to the island of its first body, or of the second when the first has
// none, as Bullet sorts them.
int islandOf(const btPersistentManifold* m) {
    const int a = m->getBody0()->getIslandTag();
    return a >= 0 ? a : m->getBody1()->getIslandTag();
}

// Whether a solve writes to the object: Bullet's solver keeps its solver body's index in every
// moving or kinematic body it works on, and writes their velocities (and, with split impulses,
// their poses) back. Static bodies all map to one fixed solver body and are only read.
bool solverWrites(const btCollisionObject* o) {
    const btRigidBody* rb = btRigidBody::upcast(o);
    return rb && (rb->getInvMass() != 0 || rb->isKinematicObject());
}

// Appends `count` pointers to `to` at once, its storage growing as push_back grows it.
template <typename T>
void append(btAlignedObjectArray<T*>& to, T* const* from, int count) {
    if (count <= 0) return;
    const int at = to.size();
    if (to.capacity() < at + count) to.reserve(std::max(at + count, 2 * to.capacity()));
    to.resizeNoInitialize(at + count);
    std::copy(from, from + count, &to[at]);
}

int findGroup(std::vector<int>& parent, int b) {
    while (parent[b] != b) b = parent[b] = parent[parent[b]];
    return b;
}

}  // namespace

// Gathers islands into batches (bodies, contacts, joints), closing a batch once it holds more
// than the solver info's minimum, as the stock world does. The batch arrays are the world's,
// so they keep their storage from step to step.
class IslandBatcher : public btSimulationIslandManager::IslandCallback {
  public:
    IslandBatcher(btConstraintSolver& solver, btDispatcher* dispatcher,
                  const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                  btTypedConstraint** sorted, const int* islands, int sortedCount,
                  std::vector<IslandBatch>& batches, int& batchCount)
        : solver_(solver),
          dispatcher_(dispatcher),
          info_(info),
          debugDrawer_(debugDrawer),
          sorted_(sorted),
          islands_(islands),
          sortedCount_(sortedCount),
          batches_(batches),
          batchCount_(batchCount) {}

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
        IslandBatch& batch = current();
        append(batch.bodies, bodies, numBodies);
        append(batch.manifolds, manifolds, numManifolds);
        append(batch.constraints, start, count);
        // Each island alone, or once the batch holds more than the minimum.
        if (info_.m_minimumSolverBatchSize <= 1 ||
            batch.constraints.size() + batch.manifolds.size() > info_.m_minimumSolverBatchSize)
            close();
    }

    // Ends the batch being gathered; an empty one is dropped (its solve would do nothing).
    void close() {
        if (batchCount_ == static_cast<int>(batches_.size())) return;
        const IslandBatch& batch = batches_[batchCount_];
        if (batch.bodies.size() + batch.manifolds.size() + batch.constraints.size() > 0)
            ++batchCount_;
    }

  private:
    IslandBatch& current() {
        if (batchCount_ == static_cast<int>(batches_.size())) batches_.emplace_back();
        return batches_[batchCount_];
    }

    btConstraintSolver& solver_;
    btDispatcher* dispatcher_;
    const btContactSolverInfo& info_;
    btIDebugDraw* debugDrawer_;
    btTypedConstraint** sorted_;
    const int* islands_;  // the island of each sorted joint
    int sortedCount_;
    std::vector<IslandBatch>& batches_;
    int& batchCount_;
};

IslandSolverWorld::~IslandSolverWorld() = default;

void IslandSolverWorld::setWorkers(WorkerPool* workers, SolverMaker makeSolver) {
    workers_ = workers;
    makeSolver_ = std::move(makeSolver);
}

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

// Every solver is prepared for every step, used or not: a solver may count its steps (ours
// does, to tell whether a joint's impulses are last step's), and a joint solved by one thread
// this step and another the next must find both counts alike. A solver made later is brought
// up to the count first.
void IslandSolverWorld::prepareSolvers() {
    const int threads = workers_ && makeSolver_ ? workers_->threadCount() : 1;
    while (static_cast<int>(solvers_.size()) < threads - 1) {
        solvers_.push_back(makeSolver_());
        for (unsigned long long i = 0; i < prepared_; ++i) solvers_.back()->prepareSolve(0, 0);
    }
    const int objects = getNumCollisionObjects();
    const int manifolds = getDispatcher()->getNumManifolds();
    m_constraintSolver->prepareSolve(objects, manifolds);
    for (auto& s : solvers_) s->prepareSolve(objects, manifolds);
    ++prepared_;
}

int IslandSolverWorld::groupBatches() {
    const int n = batchCount_;
    parent_.resize(n);
    for (int b = 0; b < n; ++b) parent_[b] = b;
    claims_.resize(getNumCollisionObjects());
    const unsigned long long step = prepared_;
    bool serial = false;
    auto claim = [&](const btCollisionObject* o, int b) {
        if (!solverWrites(o)) return;
        const int index = o->getWorldArrayIndex();
        if (index < 0 || index >= static_cast<int>(claims_.size())) {
            serial = true;  // not in this world: keep every batch on one thread
            return;
        }
        Claim& c = claims_[index];
        if (c.step == step && c.batch != b) {
            const int x = findGroup(parent_, c.batch), y = findGroup(parent_, b);
            if (x != y) parent_[std::max(x, y)] = std::min(x, y);
        }
        c = {step, b};
    };
    for (int b = 0; b < n && !serial; ++b) {
        const IslandBatch& batch = batches_[b];
        for (int i = 0; i < batch.bodies.size(); ++i) claim(batch.bodies[i], b);
        for (int i = 0; i < batch.manifolds.size(); ++i) {
            claim(batch.manifolds[i]->getBody0(), b);
            claim(batch.manifolds[i]->getBody1(), b);
        }
        for (int i = 0; i < batch.constraints.size(); ++i) {
            claim(&batch.constraints[i]->getRigidBodyA(), b);
            claim(&batch.constraints[i]->getRigidBodyB(), b);
        }
    }
    if (serial) return 1;
    // A group is numbered by its first batch (the root of its tree, the lowest of it), and
    // lists its batches in their order.
    groupOf_.resize(n);
    int groups = 0;
    for (int b = 0; b < n; ++b) {
        const int root = findGroup(parent_, b);
        groupOf_[b] = root == b ? groups++ : groupOf_[root];
    }
    groupStart_.assign(groups + 1, 0);
    for (int b = 0; b < n; ++b) ++groupStart_[groupOf_[b] + 1];
    for (int g = 0; g < groups; ++g) groupStart_[g + 1] += groupStart_[g];
    groupBatches_.resize(n);
    std::vector<int>& next = parent_;  // reused: the next free entry of each group
    next.assign(groupStart_.begin(), groupStart_.end() - 1);
    for (int b = 0; b < n; ++b) groupBatches_[next[groupOf_[b]]++] = b;
    return groups;
}

void IslandSolverWorld::solveBatch(btConstraintSolver& solver, IslandBatch& batch,
                                   const btContactSolverInfo& info) {
    btCollisionObject** bodies = batch.bodies.size() ? &batch.bodies[0] : nullptr;
    btPersistentManifold** manifolds = batch.manifolds.size() ? &batch.manifolds[0] : nullptr;
    btTypedConstraint** constraints = batch.constraints.size() ? &batch.constraints[0] : nullptr;
    solver.solveGroup(bodies, batch.bodies.size(), manifolds, batch.manifolds.size(), constraints,
                      batch.constraints.size(), info, m_debugDrawer, getDispatcher());
    batch.bodies.resize(0);
    batch.manifolds.resize(0);
    batch.constraints.resize(0);
}

void IslandSolverWorld::sortIslandBodies(btUnionFind& unionFind) {
    const int n = unionFind.getNumElements();
    for (int i = 0; i < n; ++i) unionFind.getElement(i).m_id = unionFind.find(i);
    bool same = n == elementsIn_.size();
    for (int i = 0; same && i < n; ++i) {
        const btElement& e = unionFind.getElement(i);
        same = e.m_id == elementsIn_[i].m_id && e.m_sz == elementsIn_[i].m_sz;
    }
    if (!same) {
        elementsIn_.resize(n);
        for (int i = 0; i < n; ++i) elementsIn_[i] = unionFind.getElement(i);
        elementsOut_ = elementsIn_;
        elementsOut_.quickSort(ByIsland());
    }
    for (int i = 0; i < n; ++i) unionFind.getElement(i) = elementsOut_[i];
}

void IslandSolverWorld::sortIslandManifolds() {
    const int n = manifolds_.size();
    bool same = n == manifoldsIn_.size();
    for (int i = 0; same && i < n; ++i)
        same = manifolds_[i].island == manifoldsIn_[i].island &&
               manifolds_[i].manifold == manifoldsIn_[i].manifold;
    if (same) return;
    manifoldsIn_ = manifolds_;
    manifoldsOut_ = manifolds_;
    manifoldsOut_.quickSort(ByIsland());
    sortedManifolds_.resize(n);
    for (int i = 0; i < n; ++i) sortedManifolds_[i] = manifoldsOut_[i].manifold;
}

void IslandSolverWorld::buildAndProcessIslands(
    btSimulationIslandManager::IslandCallback& callback) {
    btSimulationIslandManager& manager = *m_islandManager;
    // Islands not split, or manifolds sorted by their bodies too: Bullet's own.
    if (!manager.getSplitIslands() || getDispatchInfo().m_deterministicOverlappingPairs) {
        manager.buildAndProcessIslands(getDispatcher(), this, &callback);
        return;
    }
    btUnionFind& unionFind = manager.getUnionFind();
    sortIslandBodies(unionFind);
    const int count = unionFind.getNumElements();
    btCollisionObjectArray& objects = getCollisionObjectArray();

    // An island whose bodies all sleep or want to falls asleep; in one with a body awake, the
    // sleeping ones wake up wanting to sleep.
    for (int start = 0, end = 0; start < count; start = end) {
        const int island = unionFind.getElement(start).m_id;
        for (end = start + 1; end < count && unionFind.getElement(end).m_id == island; ++end) {
        }
        bool allSleeping = true;
        for (int k = start; k < end && allSleeping; ++k) {
            const btCollisionObject* o = objects[unionFind.getElement(k).m_sz];
            const int state = o->getActivationState();
            if (o->getIslandTag() == island &&
                (state == ACTIVE_TAG || state == DISABLE_DEACTIVATION))
                allSleeping = false;
        }
        for (int k = start; k < end; ++k) {
            btCollisionObject* o = objects[unionFind.getElement(k).m_sz];
            if (o->getIslandTag() != island) continue;
            if (allSleeping) {
                o->setActivationState(ISLAND_SLEEPING);
            } else if (o->getActivationState() == ISLAND_SLEEPING) {
                o->setActivationState(WANTS_DEACTIVATION);
                o->setDeactivationTime(0.f);
            }
        }
    }

    // The manifolds with a body awake; kinematic bodies wake what they touch.
    btDispatcher* dispatcher = getDispatcher();
    manifolds_.resize(0);
    const int total = dispatcher->getNumManifolds();
    for (int i = 0; i < total; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (!((a && a->getActivationState() != ISLAND_SLEEPING) ||
              (b && b->getActivationState() != ISLAND_SLEEPING)))
            continue;
        if (a->isKinematicObject() && a->getActivationState() != ISLAND_SLEEPING &&
            a->hasContactResponse())
            b->activate();
        if (b->isKinematicObject() && b->getActivationState() != ISLAND_SLEEPING &&
            b->hasContactResponse())
            a->activate();
        if (dispatcher->needsResponse(a, b)) manifolds_.push_back({islandOf(m), m});
    }
    sortIslandManifolds();

    // Each island with a body awake, with its manifolds.
    const int manifoldCount = manifoldsOut_.size();
    int firstManifold = 0;
    islandBodies_.resizeNoInitialize(count);  // room for the largest island
    for (int start = 0, end = 0; start < count; start = end) {
        const int island = unionFind.getElement(start).m_id;
        bool sleeping = true;
        int n = 0;
        for (end = start; end < count && unionFind.getElement(end).m_id == island; ++end) {
            btCollisionObject* o = objects[unionFind.getElement(end).m_sz];
            islandBodies_[n++] = o;
            if (o->isActive()) sleeping = false;
        }
        int last = firstManifold;
        while (last < manifoldCount && manifoldsOut_[last].island == island) ++last;
        btPersistentManifold** manifolds =
            last > firstManifold ? &sortedManifolds_[firstManifold] : nullptr;
        if (!sleeping)
            callback.processIsland(&islandBodies_[0], n, manifolds, last - firstManifold, island);
        firstManifold = last;
    }
    islandBodies_.resize(0);
}

void IslandSolverWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    const int n = m_constraints.size();
    keyed_.resize(n);
    for (int i = 0; i < n; ++i) keyed_[i] = {islandOf(m_constraints[i]), m_constraints[i]};
    // The sort's result depends on its input only: the same joints with the same islands in the
    // same order as last step's (the usual case while islands neither merge nor split) are left
    // in last step's order, which m_sortedConstraints and islands_ still hold.
    bool same = n == unsorted_.size();
    for (int i = 0; same && i < n; ++i)
        same = keyed_[i].island == unsorted_[i].island && keyed_[i].joint == unsorted_[i].joint;
    if (!same) {
        unsorted_ = keyed_;
        keyed_.quickSort(ByIsland());
        m_sortedConstraints.resize(n);
        islands_.resize(n);
        for (int i = 0; i < n; ++i) {
            m_sortedConstraints[i] = keyed_[i].joint;
            islands_[i] = keyed_[i].island;
        }
    }
    btTypedConstraint** sorted = n ? &m_sortedConstraints[0] : nullptr;
    batchCount_ = 0;
    IslandBatcher batcher(*m_constraintSolver, getDispatcher(), solverInfo, getDebugDrawer(),
                          sorted, n ? &islands_[0] : nullptr, n, batches_, batchCount_);
    prepareSolvers();
    // A step like the last one will hand batches to the pool: its workers wake up while the
    // islands are gathered, and stay awake until the solve is done.
    const bool handOff = lastParallelGroups_ > 0 && !solvers_.empty();
    if (handOff) {
        workers_->hold();
        workers_->wake();
    }
    buildAndProcessIslands(batcher);
    batcher.close();

    // One batch, or one thread: on the caller, in order, as the stock world does.
    const int threads = solvers_.empty() ? 1
                                         : std::min<int>(workers_->threadCount(),
                                                         static_cast<int>(solvers_.size()) + 1);
    const int groups = threads > 1 && batchCount_ > 1 ? groupBatches() : 1;
    lastParallelGroups_ = groups > 1 ? groups : 0;
    if (groups == 1) {
        for (int b = 0; b < batchCount_; ++b)
            solveBatch(*m_constraintSolver, batches_[b], solverInfo);
    } else {
        workers_->run(static_cast<std::size_t>(groups), [&](std::size_t g, int thread) {
            btConstraintSolver& solver = thread == 0 ? *m_constraintSolver : *solvers_[thread - 1];
            for (int k = groupStart_[g]; k < groupStart_[g + 1]; ++k)
                solveBatch(solver, batches_[groupBatches_[k]], solverInfo);
        });
    }
    if (handOff) workers_->release();
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
    for (auto& s : solvers_) s->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace engine::detail
