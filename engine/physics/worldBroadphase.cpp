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

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // Most pairs offered are a ragdoll's limbs meeting their fellow limbs, which ignore
    // one another: their shared group says so without a look at their colliders.
    if (a->getUserIndex() == kBodyTag && b->getUserIndex() == kBodyTag) {
        const std::uint32_t group =
            static_cast<const BodyState*>(a->getUserPointer())->ragdollGroup;
        if (group != 0 && group == static_cast<const BodyState*>(b->getUserPointer())->ragdollGroup)
            return false;
    }
    return state_.objectsMayTouch(a, b);
}

void WorldBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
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
        btDbvtBroadphase::setAabb(p, lo, hi, dispatcher);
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
    btDbvtBroadphase::setAabb(p, aabbMin, aabbMax, dispatcher);
}

void WorldBroadphase::keepMoving(btDbvtProxy& p) {
    ++m_updates_call;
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
