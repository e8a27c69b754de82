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
class WorldBroadphase : public btDbvtBroadphase {
  public:
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int collisionFilterGroup,
                                   int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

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

    btAlignedObjectArray<const btDbvtNode*> stack_;
    QueryTree queries_;
};

}  // namespace engine::detail
