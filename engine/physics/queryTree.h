// The trees the world's queries walk: a leaf for each broadphase proxy whose object has a collider
// a query can meet, kept beside the broadphase's own trees. Those also hold the proxies of bodies
// without shapes (the ragdoll limbs of an animated character, eleven a character), which a query
// never reports but would walk past: in a crowd they are most of the leaves. They stay in the
// broadphase's trees, whose shape decides the order pairs are found in.
//
// A leaf's box holds its proxy's bounds (exactly as they were when the leaf was made; grown by a
// margin when they had to move out of it), so a walk meets every object the broadphase's trees
// would give it, and a few more near their edges. The queries' results do not depend on the
// order a walk meets objects in: hits are ordered by distance and instance id. As in the
// broadphase, what moves is kept apart from what mostly stays: bodies' leaves in one tree,
// colliders' own objects (static colliders and triggers) in another, so a body's update
// reinserts its leaf among the few that move, not among a level's thousands of static shapes.
// Internal to engine/physics.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::detail {

class QueryTree {
  public:
    QueryTree() = default;
    QueryTree(const QueryTree&) = delete;
    QueryTree& operator=(const QueryTree&) = delete;

    // Brings the proxy's leaf in line with its bounds and with whether its object answers
    // queries now (a body whose colliders all went is taken out; one given a collider comes in).
    void follow(btBroadphaseProxy& proxy) { follow(proxy, proxy.m_aabbMin, proxy.m_aabbMax); }
    // The same with the bounds the proxy is to have (the broadphase applies them later).
    void follow(btBroadphaseProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax);
    // Takes the proxy's leaf out, if it has one.
    void forget(btBroadphaseProxy& proxy);
    // A little of the balance of each tree that changed since the last call mended: once a
    // step, as the broadphase does for its own.
    void optimize() {
        for (int t = 0; t < treeCount; ++t)
            if (changed_[t]) {
                trees_[t].optimizeIncremental(1);
                changed_[t] = false;
            }
    }
    // Rebuilds a tree whole once many leaves came into it since it was last built: leaves
    // inserted one by one in the order a level makes them (row by row, say) make a deep,
    // lopsided tree that every walk pays for. Called after each sync, before queries walk.
    void settle();

    // The trees' roots (null: empty), for walks of the queries' own.
    const btDbvtNode* root(int tree) const { return trees_[tree].m_root; }
    static constexpr int treeCount = 2;
    int leafCount() const { return trees_[0].m_leaves + trees_[1].m_leaves; }
    // btBroadphaseInterface's two walks, over these trees. Callbacks may query again.
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin, const btVector3& aabbMax) const;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) const;

    // Whether a query could report anything of this object: a collider's own object, or a
    // body's with at least one collider with a shape.
    static bool answersQueries(const btCollisionObject& object);

  private:
    // The proxy's leaf, found through the slot its object keeps in userIndex3 (null: none).
    btDbvtNode* leafOf(const btBroadphaseProxy& proxy) const;
    // The tree an object's leaf is in: 0 for a collider's own object, 1 for a body's.
    static int treeOf(const btCollisionObject& object);

    btDbvt trees_[treeCount];
    int inserted_[treeCount] = {};     // leaves inserted since the tree was last built whole
    bool changed_[treeCount] = {};     // a leaf came, moved or went since the last optimize
    std::vector<btDbvtNode*> leaves_;  // by slot
    std::vector<int> freeSlots_;
};

}  // namespace engine::detail
