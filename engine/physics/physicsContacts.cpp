// Contacts: after each step the touching collider pairs are read from Bullet's manifolds,
// compared with the previous step's, and reported as enter / stay / exit to the behaviours of
// both objects (and of each side's body object when it differs). A pair whose collider left the
// world since (disabled, deactivated, destroyed) ends silently: no exit.
#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/rigidbody.h"

namespace engine {

SceneObject* Collision::sceneObject() const {
    Collider* c = collider.get();
    return c ? &c->sceneObject() : nullptr;
}

namespace detail {

namespace {

constexpr std::uint64_t kTriggerBit = 1ull << 63;

bool hasBehaviour(const SceneObject& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const Behaviour*>(c.get())) return true;
    return false;
}

// Whether anyone could hear this collider's contacts; cached until its objects gain or lose
// components.
bool listening(ColliderState& c) {
    const SceneObject& own = c.collider->sceneObject();
    const SceneObject* bodyObject = c.body ? &c.body->rb->sceneObject() : nullptr;
    const size_t n = own.components().size();
    const size_t nb = bodyObject ? bodyObject->components().size() : 0;
    if (n != c.componentsSeen || nb != c.bodyComponentsSeen) {
        c.componentsSeen = n;
        c.bodyComponentsSeen = nb;
        c.listening = hasBehaviour(own) || (bodyObject && hasBehaviour(*bodyObject));
    }
    return c.listening;
}

const PhysicMaterial* materialOf(const ColliderState* c) {
    return c ? c->collider->material() : nullptr;
}

// Per-contact friction and bounce from the two colliders' materials.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    const btCollisionObject* o0 = w0->getCollisionObject();
    const btCollisionObject* o1 = w1->getCollisionObject();
    if (o0->getUserIndex() == 0 || o1->getUserIndex() == 0) return false;
    static const PhysicMaterial fallback;
    const PhysicMaterial* m0 = materialOf(WorldState::colliderOf(o0, index0));
    const PhysicMaterial* m1 = materialOf(WorldState::colliderOf(o1, index1));
    if (!m0) m0 = &fallback;
    if (!m1) m1 = &fallback;
    // A contact that starts nearly at rest takes static friction.
    btVector3 v(0, 0, 0);
    if (const btRigidBody* b = btRigidBody::upcast(o0))
        v += b->getVelocityInLocalPoint(cp.getPositionWorldOnA() - b->getCenterOfMassPosition());
    if (const btRigidBody* b = btRigidBody::upcast(o1))
        v -= b->getVelocityInLocalPoint(cp.getPositionWorldOnB() - b->getCenterOfMassPosition());
    const btVector3 n = cp.m_normalWorldOnB;
    const float sliding = (v - n * v.dot(n)).length();
    const bool atRest = sliding < 0.05f;
    cp.m_combinedFriction = PhysicMaterial::combine(
        atRest ? m0->staticFriction : m0->dynamicFriction, m0->frictionCombine,
        atRest ? m1->staticFriction : m1->dynamicFriction, m1->frictionCombine);
    cp.m_combinedRestitution = PhysicMaterial::combine(m0->bounciness, m0->bounceCombine,
                                                       m1->bounciness, m1->bounceCombine);
    return true;
}

struct PointRecord {
    std::uint64_t key;
    ColliderState* a;  // lower serial
    ColliderState* b;
    btVector3 point;
    btVector3 normalTowardA;
    float separation;
    float impulse;
};

enum class Phase { Enter, Stay, Exit };

struct PendingEvent {
    Phase phase;
    bool trigger;
    Ref<Collider> a, b;
    Collision forA, forB;
};

Collision makeCollision(const ColliderState& self, const ColliderState& other,
                        const std::vector<PointRecord>& points, size_t first, size_t last,
                        bool selfIsA) {
    Collision c;
    c.collider = other.collider;
    Rigidbody* otherBody = other.body ? other.body->rb : nullptr;
    c.rigidbody = otherBody;
    c.transform = otherBody ? &otherBody->transform() : other.transform;
    const btVector3 vSelf = self.body ? self.body->preStepVelocity : btVector3(0, 0, 0);
    const btVector3 vOther = other.body ? other.body->preStepVelocity : btVector3(0, 0, 0);
    c.relativeVelocity = toEngine(vOther - vSelf);
    btVector3 impulse(0, 0, 0);
    for (size_t i = first; i < last; ++i) {
        const PointRecord& p = points[i];
        const btVector3 n = selfIsA ? p.normalTowardA : -p.normalTowardA;
        ContactPoint cp;
        cp.point = toEngine(p.point);
        cp.normal = toEngine(n);
        cp.thisCollider = self.collider;
        cp.otherCollider = other.collider;
        cp.separation = p.separation;
        c.contacts.push_back(std::move(cp));
        impulse += n * p.impulse;
    }
    c.impulse = toEngine(impulse);
    return c;
}

// Behaviours of the collider's object, then of its body's object when that differs; objects
// inactive in the hierarchy hear nothing. Disabled behaviours are called too.
void collectReceivers(Collider* c, std::vector<Ref<Behaviour>>& out) {
    out.clear();
    if (!c) return;
    auto add = [&](const SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& comp : o.components())
            if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->alive())
                out.emplace_back(b);
    };
    add(c->sceneObject());
    if (Rigidbody* rb = c->attachedRigidbody(); rb && &rb->sceneObject() != &c->sceneObject())
        add(rb->sceneObject());
}

void deliverSide(Phase phase, bool trigger, const Ref<Collider>& self, const Ref<Collider>& other,
                 const Collision& collision, std::vector<Ref<Behaviour>>& receivers) {
    collectReceivers(self.get(), receivers);
    for (const Ref<Behaviour>& r : receivers) {
        Behaviour* b = r.get();
        if (!b || !b->sceneObject().activeInHierarchy()) continue;
        if (trigger) {
            Collider* o = other.get();
            if (!o) return;
            if (phase == Phase::Enter)
                b->onTriggerEnter(*o);
            else if (phase == Phase::Stay)
                b->onTriggerStay(*o);
            else
                b->onTriggerExit(*o);
        } else {
            if (phase == Phase::Enter)
                b->onCollisionEnter(collision);
            else if (phase == Phase::Stay)
                b->onCollisionStay(collision);
            else
                b->onCollisionExit(collision);
        }
    }
}

}  // namespace

void installMaterialCallback() {
    gContactAddedCallback = &combineMaterials;
}

void WorldState::processContacts() {
    // 1. Touching points of listened pairs, from every manifold.
    static thread_local std::vector<PointRecord> points;
    points.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const int n = manifold->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (o0->getUserIndex() == 0 || o1->getUserIndex() == 0) continue;
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            ColliderState* c0 = colliderOf(o0, p.m_index0);
            ColliderState* c1 = colliderOf(o1, p.m_index1);
            if (!c0 || !c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            // Triggers need a true overlap; solid pairs count while Bullet keeps the contact.
            if (trigger && p.getDistance() > 0) continue;
            if (!listening(*c0) && !listening(*c1)) continue;
            if (!collidersMayTouch(*c0, *c1)) continue;
            const bool swap = c1->serial < c0->serial;
            ColliderState* a = swap ? c1 : c0;
            ColliderState* b = swap ? c0 : c1;
            std::uint64_t key = (std::uint64_t(a->serial) << 32) | b->serial;
            if (trigger) key |= kTriggerBit;
            // m_normalWorldOnB points from body 1 toward body 0.
            const btVector3 towardA = swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
            const btVector3 at = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
            points.push_back(
                {key, a, b, at, towardA, float(p.getDistance()), float(p.getAppliedImpulse())});
        }
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const PointRecord& x, const PointRecord& y) { return x.key < y.key; });

    // 2. Compare with the previous step's pairs (both sorted by key).
    std::vector<PendingEvent> events;
    std::vector<TouchingPair> now;
    size_t prev = 0;
    auto exitPrevious = [&](const TouchingPair& old) {
        // Only when both colliders are still in the world: leaving it reports no exit.
        if (!liveSerials.count(old.serialA) || !liveSerials.count(old.serialB)) return;
        if (!old.a || !old.b) return;
        PendingEvent e{Phase::Exit, old.trigger, old.a, old.b, {}, {}};
        if (!old.trigger) {
            ColliderState* sa = old.a->physicsState();
            ColliderState* sb = old.b->physicsState();
            if (sa && sb) {
                e.forA = makeCollision(*sa, *sb, points, 0, 0, true);
                e.forB = makeCollision(*sb, *sa, points, 0, 0, false);
            }
        }
        events.push_back(std::move(e));
    };
    for (size_t i = 0; i < points.size();) {
        size_t j = i;
        while (j < points.size() && points[j].key == points[i].key) ++j;
        const PointRecord& first = points[i];
        while (prev < touching.size() && touching[prev].key < first.key)
            exitPrevious(touching[prev++]);
        const bool existed = prev < touching.size() && touching[prev].key == first.key;
        if (existed) ++prev;
        const bool trigger = (first.key & kTriggerBit) != 0;
        PendingEvent e{existed ? Phase::Stay : Phase::Enter,
                       trigger,
                       first.a->collider,
                       first.b->collider,
                       {},
                       {}};
        if (!trigger) {
            e.forA = makeCollision(*first.a, *first.b, points, i, j, true);
            e.forB = makeCollision(*first.b, *first.a, points, i, j, false);
        }
        events.push_back(std::move(e));
        now.push_back({first.key, first.a->serial, first.b->serial, first.a->collider,
                       first.b->collider, trigger});
        i = j;
    }
    while (prev < touching.size()) exitPrevious(touching[prev++]);
    touching = std::move(now);

    // 3. Deliver, after the step: receivers may change the world freely.
    std::vector<Ref<Behaviour>> receivers;
    for (const PendingEvent& e : events) {
        deliverSide(e.phase, e.trigger, e.a, e.b, e.forA, receivers);
        deliverSide(e.phase, e.trigger, e.b, e.a, e.forB, receivers);
    }
}

}  // namespace detail

}  // namespace engine
