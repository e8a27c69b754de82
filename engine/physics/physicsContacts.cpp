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

// The behaviours that hear this collider's contacts: those of its object, then of its body's
// object when that differs (disabled ones too). Cached until either object's components change.
const std::vector<Behaviour*>& receiversOf(ColliderState& c) {
    const SceneObject& own = c.collider->sceneObject();
    const SceneObject* bodyObject = c.body ? &c.body->rb->sceneObject() : nullptr;
    if (bodyObject == &own) bodyObject = nullptr;
    const std::uint64_t version = (std::uint64_t(own.componentsVersion()) << 32) |
                                  (bodyObject ? bodyObject->componentsVersion() : 0u);
    if (version != c.receiversVersion || c.body != c.receiversBody) {
        c.receiversVersion = version;
        c.receiversBody = c.body;
        c.receivers.clear();
        auto add = [&](const SceneObject& o) {
            for (const auto& comp : o.components())
                if (auto* b = dynamic_cast<Behaviour*>(comp.get())) c.receivers.push_back(b);
        };
        add(own);
        if (bodyObject) add(*bodyObject);
    }
    return c.receivers;
}

// Whether anyone hears the collider, looked up once per contact pass.
bool listening(ColliderState& c, std::uint32_t pass) {
    if (c.listenPass != pass) {
        c.listenPass = pass;
        c.listens = !receiversOf(c).empty();
    }
    return c.listens;
}

// Points a link at `target` unless it already does: storage reused from step to step keeps its
// links, so steady contacts cost no link updates. A link reads non-null only while its target
// lives, so one that reads `target` needs no new assignment.
template <typename T>
void relink(Ref<T>& ref, T* target) {
    if (!target || ref.get() != target) ref = target;
}
// The same for the object of a record in the world, alive, whose life block the record keeps:
// no read of the block.
template <typename T>
void relink(Ref<T>& ref, T* target, LifeBlock* life) {
    if (ref.rawPointer() != target || ref.lifeBlock() != life) ref = target;
}
template <typename T>
void relink(Ref<T>& ref, const Ref<T>& from) {
    if (ref.lifeBlock() != from.lifeBlock() || ref.rawPointer() != from.rawPointer()) ref = from;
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
    // An articulation's link moves as the part's body, which follows it.
    auto motionOf = [](const btCollisionObject* o) -> const btRigidBody* {
        if (o->getInternalType() == btCollisionObject::CO_FEATHERSTONE_LINK)
            return WorldState::bodyOf(o)->body.get();
        return btRigidBody::upcast(o);
    };
    if (const btRigidBody* b = motionOf(o0))
        v += b->getVelocityInLocalPoint(cp.getPositionWorldOnA() - b->getCenterOfMassPosition());
    if (const btRigidBody* b = motionOf(o1))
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

// One pair's call of this step. The Collision of a side is built only when that side had
// receivers as the events were gathered (`built`); entries are reused from step to step, so
// their point lists keep their storage.
struct PendingEvent {
    Phase phase;
    bool trigger;
    Ref<Collider> a, b;
    size_t first = 0, last = 0;  // the pair's points
    bool builtA = false, builtB = false;
    Collision forA, forB;
};

void fillCollision(Collision& c, const ColliderState& self, const ColliderState& other,
                   const std::vector<PointRecord>& points, size_t first, size_t last,
                   bool selfIsA) {
    relink(c.collider, other.collider, other.colliderLife);
    // The body record keeps the body's transform: no look through its component.
    if (other.body) {
        relink(c.rigidbody, other.body->rb, other.body->rbLife);
        relink(c.transform, other.body->transform, other.body->transformLife);
    } else {
        relink(c.rigidbody, static_cast<Rigidbody*>(nullptr));
        relink(c.transform, other.transform, other.transformLife);
    }
    const btVector3 vSelf = self.body ? self.body->preStepVelocity : btVector3(0, 0, 0);
    const btVector3 vOther = other.body ? other.body->preStepVelocity : btVector3(0, 0, 0);
    c.relativeVelocity = toEngine(vOther - vSelf);
    btVector3 impulse(0, 0, 0);
    c.contacts.resize(last - first);
    for (size_t i = first; i < last; ++i) {
        const PointRecord& p = points[i];
        const btVector3 n = selfIsA ? p.normalTowardA : -p.normalTowardA;
        ContactPoint& cp = c.contacts[i - first];
        cp.point = toEngine(p.point);
        cp.normal = toEngine(n);
        relink(cp.thisCollider, self.collider, self.colliderLife);
        relink(cp.otherCollider, other.collider, other.colliderLife);
        cp.separation = p.separation;
        impulse += n * p.impulse;
    }
    c.impulse = toEngine(impulse);
}

void clearCollision(Collision& c) {
    c.collider = nullptr;
    c.rigidbody = nullptr;
    c.transform = nullptr;
    c.relativeVelocity = Vector3::zero();
    c.impulse = Vector3::zero();
    c.contacts.clear();
}

// Inactive objects hear nothing; behaviours destroyed by an earlier call are skipped. The
// collision is asked of `collisionOf` only when the side has receivers.
template <typename CollisionOf>
void deliverSide(Phase phase, bool trigger, const Ref<Collider>& self, const Ref<Collider>& other,
                 CollisionOf&& collisionOf, std::vector<Behaviour*>& receivers) {
    Collider* c = self.get();
    if (!c) return;
    // A copy: calls may add components, which refreshes the cache. A collider taken out of
    // the world by an earlier call has no cache: its objects are searched.
    if (ColliderState* st = c->physicsState()) {
        receivers = receiversOf(*st);
    } else {
        receivers.clear();
        auto add = [&](const SceneObject& o) {
            for (const auto& comp : o.components())
                if (auto* b = dynamic_cast<Behaviour*>(comp.get())) receivers.push_back(b);
        };
        add(c->sceneObject());
        if (Rigidbody* rb = c->attachedRigidbody(); rb && &rb->sceneObject() != &c->sceneObject())
            add(rb->sceneObject());
    }
    if (receivers.empty()) return;
    const Collision& collision = collisionOf();
    for (Behaviour* b : receivers) {
        if (!b->alive() || !b->sceneObject().activeInHierarchy()) continue;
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

// Storage kept from step to step.
struct PointRun {
    std::uint64_t key;
    size_t start, end;
};

struct ContactScratch {
    std::vector<PointRecord> points, sorted;
    std::vector<PointRun> runs;
    std::vector<PendingEvent> events;
    size_t eventCount = 0;
    std::vector<TouchingPair> now;
    std::vector<Behaviour*> receivers;
    Collision late;  // a side that gained receivers during the calls
};

void ContactScratchDeleter::operator()(ContactScratch* s) const {
    delete s;
}

void WorldState::processContacts() {
    if (!contactScratch) contactScratch.reset(new ContactScratch());
    ContactScratch& scratch = *contactScratch;
    const std::uint32_t pass = ++contactPass;
    auto listened = [pass](ColliderState& c) { return listening(c, pass); };
    // 1. Touching points of listened pairs, from every manifold.
    std::vector<PointRecord>& points = scratch.points;
    points.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const int n = manifold->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (o0->getUserIndex() == 0 || o1->getUserIndex() == 0) continue;
        // Objects with one collider name it for every point: a pair nobody hears is skipped
        // whole, without reading its points.
        auto single = [](const btCollisionObject* o) -> ColliderState* {
            if (o->getUserIndex() == kColliderTag)
                return static_cast<ColliderState*>(o->getUserPointer());
            const auto* b = static_cast<const BodyState*>(o->getUserPointer());
            return b->solids.size() == 1 ? b->solids.front() : nullptr;
        };
        ColliderState* s0 = single(o0);
        ColliderState* s1 = single(o1);
        // Two single colliders decide every point alike: hearing and filtering are read once.
        if (s0 && s1 && ((!listened(*s0) && !listened(*s1)) || !collidersMayTouch(*s0, *s1)))
            continue;
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            ColliderState* c0 = s0 ? s0 : colliderOf(o0, p.m_index0);
            ColliderState* c1 = s1 ? s1 : colliderOf(o1, p.m_index1);
            if (!c0 || !c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            // Triggers need a true overlap; solid pairs count while Bullet keeps the contact.
            if (trigger && p.getDistance() > 0) continue;
            if (!(s0 && s1)) {
                if (!listened(*c0) && !listened(*c1)) continue;
                if (!collidersMayTouch(*c0, *c1)) continue;
            }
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
    // Pairs in key order, the points of a pair in the order read. Points come in runs of one
    // key (a manifold's): the runs are sorted, not the points.
    if (!std::is_sorted(points.begin(), points.end(),
                        [](const PointRecord& x, const PointRecord& y) { return x.key < y.key; })) {
        std::vector<PointRun>& runs = scratch.runs;
        runs.clear();
        for (size_t i = 0; i < points.size(); ++i)
            if (i == 0 || points[i].key != points[i - 1].key) runs.push_back({points[i].key, i, 0});
        for (size_t r = 0; r < runs.size(); ++r)
            runs[r].end = r + 1 < runs.size() ? runs[r + 1].start : points.size();
        std::sort(runs.begin(), runs.end(), [](const PointRun& x, const PointRun& y) {
            return x.key != y.key ? x.key < y.key : x.start < y.start;
        });
        std::vector<PointRecord>& sorted = scratch.sorted;
        sorted.clear();
        for (const PointRun& r : runs)
            sorted.insert(sorted.end(), points.begin() + std::ptrdiff_t(r.start),
                          points.begin() + std::ptrdiff_t(r.end));
        points.swap(sorted);
    }

    // 2. Compare with the previous step's pairs (both sorted by key).
    std::vector<PendingEvent>& events = scratch.events;
    scratch.eventCount = 0;
    // The caller names the pair's colliders.
    auto nextEvent = [&](Phase phase, bool trigger) -> PendingEvent& {
        if (scratch.eventCount == events.size()) events.emplace_back();
        PendingEvent& e = events[scratch.eventCount++];
        e.phase = phase;
        e.trigger = trigger;
        e.first = e.last = 0;
        e.builtA = e.builtB = false;
        return e;
    };
    // This step's pairs are written over the entries of two steps ago, which mostly name the
    // same colliders at the same places.
    std::vector<TouchingPair>& now = scratch.now;
    size_t nowCount = 0;
    size_t prev = 0;
    auto exitPrevious = [&](const TouchingPair& old) {
        // Only when both colliders are still in the world: leaving it reports no exit.
        if (!liveSerials.count(old.serialA) || !liveSerials.count(old.serialB)) return;
        if (!old.a || !old.b) return;
        PendingEvent& e = nextEvent(Phase::Exit, old.trigger);
        relink(e.a, old.a);
        relink(e.b, old.b);
        if (!old.trigger) {
            ColliderState* sa = old.a->physicsState();
            ColliderState* sb = old.b->physicsState();
            if (sa && sb) {
                if ((e.builtA = listened(*sa))) fillCollision(e.forA, *sa, *sb, points, 0, 0, true);
                if ((e.builtB = listened(*sb)))
                    fillCollision(e.forB, *sb, *sa, points, 0, 0, false);
            }
        }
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
        PendingEvent& e = nextEvent(existed ? Phase::Stay : Phase::Enter, trigger);
        relink(e.a, first.a->collider, first.a->colliderLife);
        relink(e.b, first.b->collider, first.b->colliderLife);
        e.first = i;
        e.last = j;
        if (!trigger) {
            if ((e.builtA = listened(*first.a)))
                fillCollision(e.forA, *first.a, *first.b, points, i, j, true);
            if ((e.builtB = listened(*first.b)))
                fillCollision(e.forB, *first.b, *first.a, points, i, j, false);
        }
        if (nowCount == now.size()) now.emplace_back();
        TouchingPair& pair = now[nowCount++];
        pair.key = first.key;
        pair.serialA = first.a->serial;
        pair.serialB = first.b->serial;
        relink(pair.a, first.a->collider, first.a->colliderLife);
        relink(pair.b, first.b->collider, first.b->colliderLife);
        pair.trigger = trigger;
        i = j;
    }
    while (prev < touching.size()) exitPrevious(touching[prev++]);
    now.resize(nowCount);
    touching.swap(now);

    // 3. Deliver, after the step: receivers may change the world freely. A side that had no
    // receivers when the events were gathered but gained one meanwhile gets its Collision now.
    auto collisionFor = [&](const PendingEvent& e, bool sideA) -> const Collision& {
        if (sideA ? e.builtA : e.builtB) return sideA ? e.forA : e.forB;
        clearCollision(scratch.late);
        Collider* self = (sideA ? e.a : e.b).get();
        Collider* other = (sideA ? e.b : e.a).get();
        ColliderState* ss = self ? self->physicsState() : nullptr;
        ColliderState* so = other ? other->physicsState() : nullptr;
        if (!e.trigger && ss && so)
            fillCollision(scratch.late, *ss, *so, points, e.first, e.last, sideA);
        return scratch.late;
    };
    for (size_t k = 0; k < scratch.eventCount; ++k) {
        const PendingEvent& e = events[k];
        deliverSide(
            e.phase, e.trigger, e.a, e.b,
            [&]() -> const Collision& { return collisionFor(e, true); }, scratch.receivers);
        deliverSide(
            e.phase, e.trigger, e.b, e.a,
            [&]() -> const Collision& { return collisionFor(e, false); }, scratch.receivers);
    }
}

}  // namespace detail

}  // namespace engine
