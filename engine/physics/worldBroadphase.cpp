#include "engine/physics/worldBroadphase.h"

#include "engine/physics/physicsWorldState.h"

namespace engine::detail {

namespace {

// How much looser than its shape's a moving limb's broadphase bounds are kept: metres on every
// side, and the distance it travels in this many seconds on the side it moves to. Limbs slower
// than kLimbBoundsSpeed (m/s) have their shape's bounds, as other bodies do.
constexpr btScalar kLimbBoundsMargin = 0.1f;
constexpr btScalar kLimbBoundsLead = 0.1f;
constexpr btScalar kLimbBoundsSpeed = 0.5f;

// The ragdoll group of a body's collision object (BodyState::ragdollGroup), 0 for any other.
std::uint32_t ragdollGroupOf(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyTag
               ? static_cast<const BodyState*>(o->getUserPointer())->ragdollGroup
               : 0;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // Most pairs offered are a ragdoll's limbs meeting their fellow limbs, which ignore
    // one another: their shared group says so without a look at their colliders.
    if (const std::uint32_t group = ragdollGroupOf(a); group != 0 && group == ragdollGroupOf(b))
        return false;
    return state_.objectsMayTouch(a, b);
}

btBroadphaseProxy* WorldBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                int shapeType, void* userPtr,
                                                int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
    applyDeferredBounds();
    btBroadphaseProxy* proxy =
        btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                      collisionFilterMask, dispatcher);
    queries_.follow(*proxy);
    return proxy;
}

void WorldBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    applyDeferredBounds();
    queries_.forget(*proxy);
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void WorldBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                              const btVector3& aabbMax, btDispatcher* dispatcher) {
    if (deferring_ && defer(*proxy, aabbMin, aabbMax, dispatcher)) return;
    applyDeferredBounds();
    setTreeBounds(proxy, aabbMin, aabbMax, dispatcher);
    queries_.follow(*proxy);
}

bool WorldBroadphase::defer(btBroadphaseProxy& proxy, const btVector3& aabbMin,
                            const btVector3& aabbMax, btDispatcher* dispatcher) {
    // A limb's bounds depend on its velocity and its loose bounds when they are set, so they
    // are never deferred; nor are a record's whose entry names another proxy (a record with
    // two: an articulation's part).
    if (static_cast<const btCollisionObject*>(proxy.m_clientObject)->getUserIndex2() ==
        kLimbBoundsTag)
        return false;
    int* slot = deferredSlot(proxy);
    if (!slot) return false;
    if (*slot < 0) {
        *slot = deferred_.size();
        deferred_.push_back(Deferred{aabbMin, aabbMax, &proxy, false});
    } else if (*slot < deferred_.size() && deferred_[*slot].proxy == &proxy) {
        deferred_[*slot].aabbMin = aabbMin;
        deferred_[*slot].aabbMax = aabbMax;
        deferred_[*slot].reserved = false;
    } else {
        return false;
    }
    deferredDispatcher_ = dispatcher;
    queries_.follow(proxy, aabbMin, aabbMax);
    return true;
}

void WorldBroadphase::reserve(btBroadphaseProxy& proxy) {
    if (static_cast<const btCollisionObject*>(proxy.m_clientObject)->getUserIndex2() ==
        kLimbBoundsTag)
        return;
    int* slot = deferredSlot(proxy);
    if (!slot || *slot >= 0) return;
    *slot = deferred_.size();
    deferred_.push_back(Deferred{btVector3(0, 0, 0), btVector3(0, 0, 0), &proxy, true});
}

void WorldBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    applyDeferredBounds();
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    queries_.optimize();
}

btOverlappingPairCache* WorldBroadphase::getOverlappingPairCache() {
    applyDeferredBounds();
    return btDbvtBroadphase::getOverlappingPairCache();
}

void WorldBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin,
                              btVector3& aabbMax) const {
    if (const int* slot = deferredSlot(*proxy); slot && *slot >= 0 && *slot < deferred_.size() &&
                                                deferred_[*slot].proxy == proxy &&
                                                !deferred_[*slot].reserved) {
        aabbMin = deferred_[*slot].aabbMin;
        aabbMax = deferred_[*slot].aabbMax;
        return;
    }
    btDbvtBroadphase::getAabb(proxy, aabbMin, aabbMax);
}

void WorldBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                              btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                              const btVector3& aabbMax) {
    applyDeferredBounds();
    btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
}

void WorldBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                               btBroadphaseAabbCallback& callback) {
    applyDeferredBounds();
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
}

void WorldBroadphase::resetPool(btDispatcher* dispatcher) {
    applyDeferredBounds();
    btDbvtBroadphase::resetPool(dispatcher);
}

int* WorldBroadphase::deferredSlot(const btBroadphaseProxy& proxy) {
    const auto* o = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    switch (o->getUserIndex()) {
        case kBodyTag:
            return &static_cast<BodyState*>(o->getUserPointer())->deferredBounds;
        case kColliderTag:
            return &static_cast<ColliderState*>(o->getUserPointer())->deferredBounds;
        default:
            return nullptr;
    }
}

void WorldBroadphase::applyDeferred() {
    for (int i = 0; i < deferred_.size(); ++i) {
        const Deferred d = deferred_[i];
        *deferredSlot(*d.proxy) = -1;
        if (d.reserved) continue;
        setTreeBounds(d.proxy, d.aabbMin, d.aabbMax, deferredDispatcher_);
        queries_.follow(*d.proxy);
    }
    deferred_.resize(0);
}

void WorldBroadphase::setTreeBounds(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                                    const btVector3& aabbMax, btDispatcher* dispatcher) {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex2() != kLimbBoundsTag) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    const btRigidBody* rb = btRigidBody::upcast(o);
    auto* b = static_cast<BodyState*>(o->getUserPointer());
    auto* p = static_cast<btDbvtProxy*>(proxy);
    const btVector3 min = p->m_aabbMin, max = p->m_aabbMax;
    const bool inside = min.x() <= aabbMin.x() && min.y() <= aabbMin.y() &&
                        min.z() <= aabbMin.z() && max.x() >= aabbMax.x() &&
                        max.y() >= aabbMax.y() && max.z() >= aabbMax.z();
    const btVector3& v = rb->getLinearVelocity();
    if (b->limb && v.length2() > kLimbBoundsSpeed * kLimbBoundsSpeed) {
        if (inside) {
            // A moving proxy is told its bounds again, which its tree leaf holds already,
            // so it stays with the moving ones: moving it to the tree of resting proxies
            // and back would cost two tree updates and a search.
            if (p->stage != STAGECOUNT) keepMoving(*p);
            return;
        }
        // Grown on every side, and further ahead where the limb is heading.
        const btVector3 margin(kLimbBoundsMargin, kLimbBoundsMargin, kLimbBoundsMargin);
        btVector3 lo = aabbMin - margin, hi = aabbMax + margin;
        const btVector3 lead = v * kLimbBoundsLead;
        for (int i = 0; i < 3; ++i) (lead[i] < 0 ? lo[i] : hi[i]) += lead[i];
        b->looseBounds = true;
        updateLimb(*p, lo, hi);
        return;
    }
    // Slow again, or no limb any more. Left alone, a proxy with loose bounds joins the
    // resting ones within two steps, and the next update there takes its shape's bounds
    // exactly (one that leaves its loose bounds first takes them at once).
    if (b->looseBounds) {
        if (inside && p->stage != STAGECOUNT) return;
        b->looseBounds = false;
        if (!b->limb) o->setUserIndex2(0);
    }
    updateLimb(*p, aabbMin, aabbMax);
}

bool WorldBroadphase::keepsLimb(btBroadphaseProxy& proxy, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
    // The cases of setTreeBounds that keep the bounds, reached without setAabb's general path.
    // The proxy's bounds stay those its leaf in the queries' trees was last given, so that leaf
    // holds them.
    const auto* o = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (o->getUserIndex2() != kLimbBoundsTag) return false;
    auto& p = static_cast<btDbvtProxy&>(proxy);
    const btVector3 &min = p.m_aabbMin, &max = p.m_aabbMax;
    if (!(min.x() <= aabbMin.x() && min.y() <= aabbMin.y() && min.z() <= aabbMin.z() &&
          max.x() >= aabbMax.x() && max.y() >= aabbMax.y() && max.z() >= aabbMax.z()))
        return false;
    const auto& b = *static_cast<const BodyState*>(o->getUserPointer());
    const bool moving = b.limb && btRigidBody::upcast(o)->getLinearVelocity().length2() >
                                      kLimbBoundsSpeed * kLimbBoundsSpeed;
    // A slow limb keeps loose bounds that hold it only while it is among the moving proxies.
    if (!moving && !(b.looseBounds && p.stage != STAGECOUNT)) return false;
    // As setAabb: the bounds that wait go first.
    applyDeferredBounds();
    if (moving && p.stage != STAGECOUNT) keepMoving(p);
    return true;
}

bool WorldBroadphase::keepsBounds(btBroadphaseProxy& proxy) {
    const auto* o = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    auto& p = static_cast<btDbvtProxy&>(proxy);
    if (deferring_ || o->getUserIndex2() == kLimbBoundsTag || p.stage == STAGECOUNT) return false;
    // As setAabb: the bounds that wait go first. The queries' trees hold the bounds already.
    applyDeferredBounds();
    keepMoving(p);
    return true;
}

void WorldBroadphase::updateLimb(btDbvtProxy& p, const btVector3& aabbMin,
                                 const btVector3& aabbMax) {
    ATTRIBUTE_ALIGNED16(btDbvtVolume) aabb = btDbvtVolume::FromMM(aabbMin, aabbMax);
    bool search = false;
    if (p.stage == STAGECOUNT) {
        // From the tree of resting proxies to the moving ones.
        m_sets[FIXED_SET].remove(p.leaf);
        p.leaf = m_sets[DYNAMIC_SET].insert(aabb, &p);
        search = true;
    } else {
        ++m_updates_call;
        if (Intersect(p.leaf->volume, aabb)) {
            // Moved: the leaf is updated (grown by the tree's margin) unless it holds the bounds.
            const btVector3 delta = aabbMin - p.m_aabbMin;
            btVector3 velocity((p.m_aabbMax - p.m_aabbMin) / 2 * m_prediction);
            for (int i = 0; i < 3; ++i)
                if (delta[i] < 0) velocity[i] = -velocity[i];
            if (m_sets[DYNAMIC_SET].update(p.leaf, aabb, velocity, gDbvtMargin)) {
                ++m_updates_done;
                search = true;
            }
        } else {
            // Teleported.
            m_sets[DYNAMIC_SET].update(p.leaf, aabb);
            ++m_updates_done;
            search = true;
        }
    }
    restage(p);
    p.m_aabbMin = aabbMin;
    p.m_aabbMax = aabbMax;
    if (!search) return;
    m_needcleanup = true;
    if (m_deferedcollide) return;
    const std::uint32_t group =
        ragdollGroupOf(static_cast<const btCollisionObject*>(p.m_clientObject));
    findPairs(m_sets[FIXED_SET], p, group);
    findPairs(m_sets[DYNAMIC_SET], p, group);
}

void WorldBroadphase::findPairs(const btDbvt& tree, btDbvtProxy& p, std::uint32_t group) {
    if (!tree.m_root) return;
    const btDbvtNode* leaf = p.leaf;
    ATTRIBUTE_ALIGNED16(const btDbvtVolume) volume = leaf->volume;
    // The stack lives in stack_, its count in a local: a node pushes two at most, so room is
    // made before each push of a pair instead of in every push and pop.
    if (stack_.size() < 64) stack_.resize(64);
    const btDbvtNode** stack = &stack_[0];
    int room = stack_.size();
    int size = 0;
    int offered = 0;  // added to m_newpairs at the end
    // Nodes are tested as they would be pushed, so only those that overlap the leaf's volume
    // are pushed; they come off in the order a stack of every child gives.
    const auto overlaps = [&](const btDbvtNode* n) {
        return n != leaf && Intersect(n->volume, volume);
    };
    if (overlaps(tree.m_root)) stack[size++] = tree.m_root;
    while (size > 0) {
        const btDbvtNode* n = stack[--size];
        if (n->isinternal()) {
            if (size + 2 > room) {
                stack_.resize(room * 2);
                stack = &stack_[0];
                room = stack_.size();
            }
            if (overlaps(n->childs[0])) stack[size++] = n->childs[0];
            if (overlaps(n->childs[1])) stack[size++] = n->childs[1];
            continue;
        }
        // Offered as Bullet's search offers it: the tree's proxy first.
        auto* other = static_cast<btDbvtProxy*>(n->data);
        ++offered;
        if (group != 0 &&
            ragdollGroupOf(static_cast<const btCollisionObject*>(other->m_clientObject)) == group)
            continue;
        m_paircache->addOverlappingPair(other, &p);
    }
    m_newpairs += offered;
}

void WorldBroadphase::keepMoving(btDbvtProxy& p) {
    ++m_updates_call;
    restage(p);
}

void WorldBroadphase::restage(btDbvtProxy& p) {
    btDbvtProxy*& from = m_stageRoots[p.stage];
    if (p.links[0])
        p.links[0]->links[1] = p.links[1];
    else
        from = p.links[1];
    if (p.links[1]) p.links[1]->links[0] = p.links[0];
    p.stage = m_stageCurrent;
    btDbvtProxy*& to = m_stageRoots[m_stageCurrent];
    p.links[0] = nullptr;
    p.links[1] = to;
    if (to) to->links[0] = &p;
    to = &p;
}

}  // namespace engine::detail
