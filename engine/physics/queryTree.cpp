#include "engine/physics/queryTree.h"

#include <memory>

#include "engine/physics/physicsState.h"

namespace engine::detail {

namespace {

// How far a leaf's box is grown when its proxy's bounds leave it, as the broadphase grows the
// leaves of moving proxies (there by 0.05 m): a character walking 3 m/s then updates its leaf
// every few frames instead of every frame, and a walk meets a few more boxes near it.
constexpr btScalar kLeafMargin = btScalar(0.2);
// A leaf is grown further on the side its proxy is heading to, by kLeafLead times the distance
// its bounds' centre moved from the leaf's, up to kLeafLeadMax on each axis: something moving
// steadily stays in its leaf about twice as long. The cap keeps a teleport from leaving a long
// leaf behind, which every walk across it would meet.
constexpr btScalar kLeafLead = btScalar(2);
constexpr btScalar kLeafLeadMax = btScalar(0.5);

// A rebuild splits the leaves in halves down to groups this small, then pairs each group's
// leaves bottom up. The pairing's cost grows with the cube of a group's size: with Bullet's
// default of 128, a level of 4,000 colliders took 260 million instructions at its first query
// (about 0.1 s); with 8, 4.5 million, and walks are no slower.
constexpr int kBottomUpLeaves = 8;

struct RayLeaves : btDbvt::ICollide {
    btBroadphaseRayCallback& callback;
    explicit RayLeaves(btBroadphaseRayCallback& c) : callback(c) {}
    void Process(const btDbvtNode* leaf) override {
        callback.process(static_cast<const btBroadphaseProxy*>(leaf->data));
    }
};

struct BoxLeaves : btDbvt::ICollide {
    btBroadphaseAabbCallback& callback;
    explicit BoxLeaves(btBroadphaseAabbCallback& c) : callback(c) {}
    void Process(const btDbvtNode* leaf) override {
        callback.process(static_cast<const btBroadphaseProxy*>(leaf->data));
    }
};

}  // namespace

bool QueryTree::answersQueries(const btCollisionObject& object) {
    if (object.getUserIndex() == kColliderTag) return true;
    if (object.getUserIndex() == kBodyTag)
        return !static_cast<const BodyState*>(object.getUserPointer())->solids.empty();
    return false;
}

int QueryTree::treeOf(const btCollisionObject& object) {
    return object.getUserIndex() == kColliderTag ? 0 : 1;
}

btDbvtNode* QueryTree::leafOf(const btBroadphaseProxy& proxy) const {
    // The slot is checked against the leaf's proxy, so an object that never had one (whatever
    // its userIndex3 holds) or whose proxy was made again is told apart.
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    const int slot = object->getUserIndex3();
    if (slot < 0 || slot >= static_cast<int>(leaves_.size())) return nullptr;
    btDbvtNode* leaf = leaves_[slot];
    return leaf && leaf->data == &proxy ? leaf : nullptr;
}

void QueryTree::follow(btBroadphaseProxy& proxy, const btVector3& aabbMin,
                       const btVector3& aabbMax) {
    auto* object = static_cast<btCollisionObject*>(proxy.m_clientObject);
    btDbvtNode* leaf = leafOf(proxy);
    if (!answersQueries(*object)) {
        if (leaf) forget(proxy);
        return;
    }
    ATTRIBUTE_ALIGNED16(btDbvtVolume)
    volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (!leaf) {
        int slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slot = static_cast<int>(leaves_.size());
            leaves_.push_back(nullptr);
        }
        const int t = treeOf(*object);
        leaves_[slot] = trees_[t].insert(volume, &proxy);
        ++inserted_[t];
        changed_[t] = true;
        object->setUserIndex3(slot);
        return;
    }
    if (leaf->volume.Contain(volume)) return;
    btVector3 lead = (volume.Center() - leaf->volume.Center()) * kLeafLead;
    for (int i = 0; i < 3; ++i) lead[i] = btMax(-kLeafLeadMax, btMin(lead[i], kLeafLeadMax));
    volume.Expand(btVector3(kLeafMargin, kLeafMargin, kLeafMargin));
    volume.SignedExpand(lead);
    const int t = treeOf(*object);
    trees_[t].update(leaf, volume);
    changed_[t] = true;
}

void QueryTree::settle() {
    // A quarter of the leaves new (and more than a handful): the whole rebuild costs about what
    // a few hundred walks through a lopsided tree would lose.
    constexpr int kFewLeaves = 16;
    for (int t = 0; t < treeCount; ++t)
        if (inserted_[t] > kFewLeaves && inserted_[t] * 4 > trees_[t].m_leaves) {
            trees_[t].optimizeTopDown(kBottomUpLeaves);
            inserted_[t] = 0;
        }
}

void QueryTree::forget(btBroadphaseProxy& proxy) {
    btDbvtNode* leaf = leafOf(proxy);
    if (!leaf) return;
    auto* object = static_cast<btCollisionObject*>(proxy.m_clientObject);
    const int slot = object->getUserIndex3();
    const int t = treeOf(*object);
    trees_[t].remove(leaf);
    changed_[t] = true;
    leaves_[slot] = nullptr;
    freeSlots_.push_back(slot);
    object->setUserIndex3(-1);
}

void QueryTree::rayTest(const btVector3& from, const btVector3& to,
                        btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                        const btVector3& aabbMax) const {
    // A stack for each depth of queries made from inside a callback.
    // (Each its own allocation: a deeper query may add one while a shallower one uses its own.)
    using Stack = btAlignedObjectArray<const btDbvtNode*>;
    thread_local std::vector<std::unique_ptr<Stack>> stacks;
    thread_local std::size_t depth = 0;
    if (stacks.size() <= depth) stacks.push_back(std::make_unique<Stack>());
    Stack& stack = *stacks[depth];
    ++depth;
    RayLeaves leaves(callback);
    for (const btDbvt& tree : trees_)
        if (tree.m_root)
            tree.rayTestInternal(tree.m_root, from, to, callback.m_rayDirectionInverse,
                                 callback.m_signs, callback.m_lambda_max, aabbMin, aabbMax, stack,
                                 leaves);
    --depth;
}

void QueryTree::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                         btBroadphaseAabbCallback& callback) const {
    ATTRIBUTE_ALIGNED16(btDbvtVolume) bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    BoxLeaves leaves(callback);
    for (const btDbvt& tree : trees_)
        if (tree.m_root) tree.collideTV(tree.m_root, bounds, leaves);
}

}  // namespace engine::detail
