// The world's broadphase and its pair filter. Internal to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>

#include "engine/physics/queryTree.h"

namespace engine::detail {

struct WorldState;

// Broadphase filter: layers, pair ignores, and which kinds of pairs exist at all.
class PairFilter : public btOverlapFilterCallback {
  public:
    explicit PairFilter(WorldState& s) : state_(s) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

  private:
    WorldState& state_;
};

// Kept in btCollisionObject::userIndex2 of the bodies whose bounds this broadphase handles as
// a limb's (limbs, and former limbs whose bounds are still loose), so the bounds of every other
// object are passed on without reading their records.
constexpr int kLimbBoundsTag = 1;

// The tree broadphase, with loose bounds for moving ragdoll limbs. A falling limb leaves the
// tree's own small margin every step or two, and each time the tree is updated and searched for
// what the limb now overlaps, mostly its fellow limbs, which the filter turns away again. A
// moving limb's bounds are therefore registered grown and kept while its shape's bounds stay
// inside them. The bounds are only wider, so no pair is missed. Once the limb slows down they
// shrink back: the pairs that wide bounds keep also join simulation islands, and a ragdoll
// lying near another would otherwise sleep only when both lie still.
//
// Queries walk trees of their own (queryTree.h), kept here in step with every proxy's bounds.
//
// A query's sync needs only those trees, so the bounds it sets (`deferBounds`) reach the
// queries' trees at once and wait for the broadphase's own tree and its pair search: they are
// applied, in the order first set, before anything else uses the broadphase (a proxy made or
// destroyed, bounds set otherwise, the pair cache asked for, the step's pair search). The
// broadphase then does just what it would have done at the query, once a proxy however many
// times it was moved, and no pairs are made for queries.
class WorldBroadphase : public btDbvtBroadphase {
  public:
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int collisionFilterGroup,
                                   int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                 btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                 const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void resetPool(btDispatcher* dispatcher) override;

    // What setAabb does with a limb's new bounds that its loose bounds hold (they are kept): a
    // moving limb's proxy stays with the moving ones, its leaves in the trees as they are.
    // False: nothing done (not such a limb, the bounds leave its loose ones, or a slow limb's
    // loose bounds go), the bounds are to be set.
    bool keepsLimb(btBroadphaseProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax);
    // The proxy is told again the bounds it was last given, as setAabb would be: what that does
    // for a moving proxy whose leaves hold its bounds (keepMoving). False, with nothing done,
    // for a proxy setAabb treats otherwise (a limb's, a resting one, or while bounds wait).
    bool keepsBounds(btBroadphaseProxy& proxy);

    // While on, bounds set for bodies and colliders other than limbs wait (see above).
    void deferBounds(bool on) { deferring_ = on; }
    bool deferring() const { return deferring_; }
    // Keeps a proxy's place among the bounds that wait, for bounds a query's sync left for a
    // later sync (WorldState::leftMoves): set then, they are applied where that query would
    // have put them, so the broadphase takes bounds in the same order whatever a query left.
    // A place never filled is passed over.
    void reserve(btBroadphaseProxy& proxy);
    // Applies the bounds that wait.
    void applyDeferredBounds() {
        if (deferred_.size() > 0) applyDeferred();
    }

    const QueryTree& queries() const { return queries_; }
    // After a sync: the queries' trees made ready for walks (QueryTree::settle).
    void settleQueries() { queries_.settle(); }

  private:
    // The broadphase's own part of setAabb.
    void setTreeBounds(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                       btDispatcher* dispatcher);
    // btDbvtBroadphase::setAabb for a limb's proxy, step for step (the same tree updates,
    // counts and stage lists), with a cheaper search for what its new leaf overlaps: the trees
    // are searched against the leaf's volume with a stack kept here, in the order Bullet's
    // search visits them, and the fellow limbs of its ragdoll, which the filter would turn
    // away, are passed over before the pair cache is asked. The pairs made, their order and
    // the count of pairs offered (which sizes the next cleanup) are Bullet's.
    void updateLimb(btDbvtProxy& p, const btVector3& aabbMin, const btVector3& aabbMax);
    void findPairs(const btDbvt& tree, btDbvtProxy& p, std::uint32_t group);
    // What btDbvtBroadphase::setAabb does for a moving proxy given the bounds it has, which its
    // leaf contains: the leaf stays, the call is counted, and the proxy goes to the head of the
    // current stage's list (whose order the tree of resting proxies is later built in).
    void keepMoving(btDbvtProxy& p);
    // Takes the proxy from its stage's list to the head of the current stage's.
    void restage(btDbvtProxy& p);

    // The slot of the proxy's record that holds its entry in deferred_ (null: never deferred).
    static int* deferredSlot(const btBroadphaseProxy& proxy);
    // Keeps the bounds waiting (false: they cannot wait, and are to be set now).
    [[gnu::noinline]] bool defer(btBroadphaseProxy& proxy, const btVector3& aabbMin,
                                 const btVector3& aabbMax, btDispatcher* dispatcher);
    void applyDeferred();

    struct Deferred {
        btVector3 aabbMin, aabbMax;
        btBroadphaseProxy* proxy;
        bool reserved;  // a place kept, with no bounds yet
    };
    btAlignedObjectArray<Deferred> deferred_;
    btDispatcher* deferredDispatcher_ = nullptr;
    bool deferring_ = false;
    btAlignedObjectArray<const btDbvtNode*> stack_;
    QueryTree queries_;
};

}  // namespace engine::detail
