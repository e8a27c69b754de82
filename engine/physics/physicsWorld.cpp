#include "engine/physics/physicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/objectHeap.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/articulatedWorld.h"
#include "engine/physics/articulation.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/collider.h"
#include "engine/physics/islandSolverWorld.h"
#include "engine/physics/joint.h"
#include "engine/physics/limbBoxCollision.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/physics.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/ragdollConstraint.h"
#include "engine/physics/ragdollSolver.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheelCollider.h"
#include "engine/physics/worldBroadphase.h"
#include "engine/physics/worldDynamics.h"

namespace engine {

using namespace detail;

namespace {

// Bullet's own allocations (bodies, shapes, broadphase proxies and tree nodes) come from the
// engine's slabs as well: the step and every query walk them, and they are created with the
// records of the same character. Bullet frees by address alone, so each block carries its size
// ahead of it (16 bytes, keeping Bullet's alignment). Installed while the program loads, before
// anything can ask Bullet for memory, and never changed after.
constexpr std::size_t kBulletHeader = 16;
void* bulletAllocate(std::size_t size) {
    const std::size_t total = size + kBulletHeader;
    auto* block = static_cast<char*>(ObjectHeap::objects().allocate(total));
    *reinterpret_cast<std::size_t*>(block) = total;
    return block + kBulletHeader;
}
void bulletFree(void* memory) {
    if (!memory) return;
    char* block = static_cast<char*>(memory) - kBulletHeader;
    ObjectHeap::objects().release(block, *reinterpret_cast<std::size_t*>(block));
}
[[maybe_unused]] const bool bulletUsesEngineSlabs =
    (btAlignedAllocSetCustom(&bulletAllocate, &bulletFree), true);

template <typename T>
void eraseFrom(std::vector<T*>& v, T* item) {
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
}

// Transform::lossyScale, the same products in the same order, and whether every scale on the way
// up is even (the same on all three axes).
Vector3 lossyScale(const Transform& t, bool& uniform) {
    Vector3 s = t.localScale();
    bool even = (s.x == s.y) & (s.y == s.z);
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        const Vector3 ps = p->localScale();
        even &= (ps.x == ps.y) & (ps.y == ps.z);
        s = Vector3::scale(s, ps);
    }
    uniform = even;
    return s;
}

// Whether the step moves `b` (a dynamic body; null: none).
bool movedByStep(const BodyState* b) {
    return b && b->body && !b->kinematic;
}

bool nearlyIdentity(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    return t.getOrigin().length2() < 1e-12f && std::abs(std::abs(q.w()) - 1.0f) < 1e-7f;
}

}  // namespace

// ---- WorldState basics ----

WorldState::WorldState() {
    // The dispatcher's pool hands out blocks of the largest algorithm the configuration is told
    // of, without checking a request's size: ours is named so it always fits.
    btDefaultCollisionConstructionInfo pools;
    pools.m_customCollisionAlgorithmMaxElementSize = int(sizeof(LimbBoxCollision));
    configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    // Box pairs: a ragdoll limb over a static box's face takes a short path to the same contacts.
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                            LimbBoxCollision::createFunc());
    broadphase = std::make_unique<WorldBroadphase>();
    if (Physics::articulatedRagdolls()) {
        auto multiBodySolver = std::make_unique<btMultiBodyConstraintSolver>();
        auto articulated = std::make_unique<ArticulatedWorld>(
            dispatcher.get(), broadphase.get(), multiBodySolver.get(), configuration.get());
        articulatedWorld = articulated.get();
        solver = std::move(multiBodySolver);
        world = std::move(articulated);
    } else {
        solver = std::make_unique<RagdollSolver>();
        auto islands = std::make_unique<WorldDynamics>(dispatcher.get(), broadphase.get(),
                                                       solver.get(), configuration.get());
        // Where asked for, islands are solved on the engine's worker threads, a solver of the
        // same kind each.
        if (Engine* engine = Engine::current(); engine && Physics::parallelIslands())
            islands->setWorkers(&engine->workers(),
                                [] { return std::make_unique<RagdollSolver>(); });
        world = std::move(islands);
    }
    filter = std::make_unique<PairFilter>(*this);
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(toBt(gravity));
    // Transforms are written by the engine; Bullet's own interpolation is not used.
    world->setSynchronizeAllMotionStates(false);
    // Only awake objects get their bounds refreshed each step; the sync refreshes those of
    // sleeping and static objects it moves.
    world->setForceUpdateAllAabbs(false);
    layerCollides.fill(~0u);
    installMaterialCallback();
}

WorldState::~WorldState() {
    dissolveAll();
    for (Transform* t : leftMoves)
        if (TransformMirrors* m = t->mirrors(); m && m->left) t->releaseMoves();
    for (auto& j : joints) destroyJoint(*j);
    for (auto& c : colliders) {
        removeFromWorld(*c);
        c->collider->setPhysicsState(nullptr);
        c->transform->setMirrors(nullptr);
    }
    for (auto& b : bodies) {
        removeFromWorld(*b);
        b->rb->setPhysicsState(nullptr);
        b->transform->setMirrors(nullptr);
    }
    world.reset();
}

ColliderState* WorldState::colliderOf(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == kColliderTag) return static_cast<ColliderState*>(o->getUserPointer());
    auto* b = static_cast<BodyState*>(o->getUserPointer());
    if (b->solids.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < int(b->solids.size()) && b->compound)
        return b->solids[size_t(childIndex)];
    return b->solids.front();
}

BodyState* WorldState::bodyOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyTag) return static_cast<BodyState*>(o->getUserPointer());
    return static_cast<ColliderState*>(o->getUserPointer())->body;
}

btTransform WorldState::shapeWorld(const ColliderState& c) {
    if (c.body && c.body->body && !c.object) return c.body->body->getWorldTransform() * c.local;
    if (c.object) return c.object->getWorldTransform();
    const Transform& t = *c.transform;
    return toBt(t.transformPoint(c.centre), t.rotation());
}

btTransform WorldState::bodyFrame(const BodyState& b) {
    return toBt(b.transform->transformPoint(b.comLocal), b.transform->rotation());
}

bool WorldState::pairIgnored(const Collider& a, const Collider& b) const {
    if (ignoredPairs.empty()) return false;
    std::uint32_t ia = std::uint32_t(a.instanceId()), ib = std::uint32_t(b.instanceId());
    if (ia < ib) std::swap(ia, ib);
    return ignoredPairs.count((std::uint64_t(ia) << 32) | ib) != 0;
}

namespace {

void insertSorted(std::vector<std::uint32_t>& v, std::uint32_t id) {
    const auto at = std::lower_bound(v.begin(), v.end(), id);
    if (at == v.end() || *at != id) v.insert(at, id);
}

void eraseSorted(std::vector<std::uint32_t>& v, std::uint32_t id) {
    const auto at = std::lower_bound(v.begin(), v.end(), id);
    if (at != v.end() && *at == id) v.erase(at);
}

}  // namespace

bool WorldState::setPairIgnored(const Collider& a, const Collider& b, bool ignore) {
    std::uint32_t ia = std::uint32_t(a.instanceId()), ib = std::uint32_t(b.instanceId());
    if (ia < ib) std::swap(ia, ib);
    const std::uint64_t key = (std::uint64_t(ia) << 32) | ib;
    if (ignore ? !ignoredPairs.insert(key).second : ignoredPairs.erase(key) == 0) return false;
    // The pair by each id, and in the records of the colliders in the world.
    const auto note = [&](const Collider& c, std::uint32_t self, std::uint32_t other) {
        std::vector<std::uint32_t>& partners = ignoredPartners[self];
        ignore ? insertSorted(partners, other) : eraseSorted(partners, other);
        if (partners.empty()) ignoredPartners.erase(self);
        if (ColliderState* st = c.physicsState())
            ignore ? insertSorted(st->ignored, other) : eraseSorted(st->ignored, other);
    };
    note(a, std::uint32_t(a.instanceId()), std::uint32_t(b.instanceId()));
    if (&a != &b) note(b, std::uint32_t(b.instanceId()), std::uint32_t(a.instanceId()));
    if (!ignore) {
        // The pair may touch again: its bodies' limb group no longer holds (see markLimbs).
        for (const Collider* c : {&a, &b})
            if (ColliderState* st = c->physicsState(); st && st->body) st->body->ragdollGroup = 0;
        limbsDirty = true;
    }
    return true;
}

void WorldState::forgetIgnoredPairsOf(std::uint32_t id) {
    const auto found = ignoredPartners.find(id);
    if (found == ignoredPartners.end()) return;
    for (const std::uint32_t other : found->second) {
        ignoredPairs.erase((std::uint64_t(std::max(id, other)) << 32) | std::min(id, other));
        if (other == id) continue;
        if (const auto o = ignoredPartners.find(other); o != ignoredPartners.end()) {
            eraseSorted(o->second, id);
            if (o->second.empty()) ignoredPartners.erase(o);
        }
    }
    ignoredPartners.erase(found);
}

bool WorldState::objectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) const {
    BodyState* ba = bodyOf(a);
    BodyState* bb = bodyOf(b);
    if (ba && ba == bb) return false;
    // Layers and pair ignores first: they read only the colliders' records, and they turn away
    // most of the pairs offered (the limbs of a ragdoll overlap where they meet, and a limb
    // that moves is offered its neighbours again). The objects may touch when any of their
    // colliders may.
    auto forEachCollider = [](const btCollisionObject* o, auto&& f) {
        if (o->getUserIndex() == kColliderTag) {
            return f(*static_cast<const ColliderState*>(o->getUserPointer()));
        }
        for (const ColliderState* c : static_cast<const BodyState*>(o->getUserPointer())->solids)
            if (f(*c)) return true;
        return false;
    };
    const bool anyPair = forEachCollider(a, [&](const ColliderState& ca) {
        return forEachCollider(b,
                               [&](const ColliderState& cb) { return collidersMayTouch(ca, cb); });
    });
    if (!anyPair) return false;
    const bool triggerA = a->getUserIndex() == kColliderTag &&
                          static_cast<const ColliderState*>(a->getUserPointer())->trigger;
    const bool triggerB = b->getUserIndex() == kColliderTag &&
                          static_cast<const ColliderState*>(b->getUserPointer())->trigger;
    if (triggerA || triggerB) {
        // A trigger pair needs a body (kinematic is fine) on one side.
        if (!ba && !bb) return false;
    } else {
        // Solid contacts need a dynamic body that detects collisions on one side.
        auto dynamicBody = [](BodyState* s) {
            return s && !s->rb->isKinematic() && s->rb->detectCollisions();
        };
        if (!dynamicBody(ba) && !dynamicBody(bb)) return false;
        if ((ba && !ba->rb->detectCollisions()) || (bb && !bb->rb->detectCollisions()))
            return false;
    }
    return true;
}

void WorldState::refilter(btCollisionObject* o) {
    if (!o || !o->getBroadphaseHandle()) return;
    if (o->getUserIndex() == kBodyTag && bodyOf(o)->poseWaiting) syncWaitingPoses();
    if (o->getUserIndex() == kColliderTag)
        if (auto* c = static_cast<ColliderState*>(o->getUserPointer()); !c->body) wakeStatic(*c);
    // Dropping the object's pairs (and their manifolds) lets the filter decide them anew.
    broadphase->getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(),
                                                               dispatcher.get());
    btBroadphaseProxy* h = o->getBroadphaseHandle();
    if (auto* rb = btRigidBody::upcast(o)) {
        world->removeRigidBody(rb);
        world->addRigidBody(rb);
    } else {
        const int group = h->m_collisionFilterGroup, mask = h->m_collisionFilterMask;
        world->removeCollisionObject(o);
        world->addCollisionObject(o, group, mask);
    }
}

void WorldState::refilterAll() {
    syncWaitingPoses();  // the bodies join the world again with their poses' bounds
    dissolveAll();
    for (auto& b : bodies)
        if (b->inWorld) refilter(b->body.get());
    for (auto& c : colliders)
        if (c->inWorld && c->object) refilter(c->object.get());
}

void WorldState::removeMirror(BodyState& b) {
    const auto found = mirrors.find(b.transform);
    if (found == mirrors.end()) return;
    eraseFrom(found->second.bodies, &b);
    if (found->second.bodies.empty() && found->second.colliders.empty()) {
        if (found->second.left) b.transform->releaseMoves();
        std::erase(leftMoves, b.transform);  // flagged or not, it must not outlive its entry
        b.transform->setMirrors(nullptr);
        mirrors.erase(found);
    }
}

void WorldState::removeMirror(ColliderState& c) {
    const auto found = mirrors.find(c.transform);
    if (found == mirrors.end()) return;
    eraseFrom(found->second.colliders, &c);
    if (found->second.bodies.empty() && found->second.colliders.empty()) {
        if (found->second.left) c.transform->releaseMoves();
        std::erase(leftMoves, c.transform);  // flagged or not, it must not outlive its entry
        c.transform->setMirrors(nullptr);
        mirrors.erase(found);
    }
}

void WorldState::removeFromWorld(ColliderState& c) {
    if (c.object && c.inWorld) world->removeCollisionObject(c.object.get());
    c.inWorld = false;
    if (std::exchange(c.waking, false)) eraseFrom(wakingStatics, &c);
}

void WorldState::wakeStatic(ColliderState& c) {
    if (!c.object || c.body) return;
    // Sleeping bodies do not collide with sleeping static objects: Bullet only wakes a static
    // object by force.
    c.object->forceActivationState(ACTIVE_TAG);
    if (!std::exchange(c.waking, true)) wakingStatics.push_back(&c);
}

void WorldState::settleStatics() {
    for (ColliderState* c : wakingStatics) {
        c->waking = false;
        if (c->object) c->object->forceActivationState(ISLAND_SLEEPING);
    }
    wakingStatics.clear();
}

void WorldState::removeFromWorld(BodyState& b) {
    if (b.articulation) dissolve(*b.articulation);
    if (b.body && b.inWorld && !b.apart) world->removeRigidBody(b.body.get());
    b.inWorld = false;
    b.apart = false;
    b.boundsStep = 0;  // back in the world with new bounds
}

void WorldState::noteBounds(BodyState& b) {
    // A body taken out of the simulation for bounds too large has had none set.
    b.boundsStep = b.kinematic && b.body->getActivationState() != DISABLE_SIMULATION
                       ? stepSerial
                       : 0;
}

// ---- attachments ----

void WorldState::detach(ColliderState& c) {
    removeFromWorld(c);
    c.object.reset();
    if (BodyState* b = c.body) {
        eraseFrom(b->attached, &c);
        if (c.collider->kind() == ColliderKind::Wheel) {
            eraseFrom(b->wheels, static_cast<WheelCollider*>(c.collider));
        } else if (c.trigger) {
            eraseFrom(b->triggers, &c);
        } else {
            eraseFrom(b->solids, &c);
            // The body's shape still refers to this collider's: take the body out at once.
            removeFromWorld(*b);
            b->shapeDirty = true;
        }
    }
    c.body = nullptr;
    c.attached = false;
}

void WorldState::attach(ColliderState& c, BodyState* body) {
    c.body = body;
    c.attached = true;
    c.poseVersion = ~0ull;
    if (body) body->attached.push_back(&c);
    if (c.collider->kind() == ColliderKind::Wheel) {
        if (body) body->wheels.push_back(static_cast<WheelCollider*>(c.collider));
        return;
    }
    if (body && !c.trigger) {
        auto at = std::upper_bound(body->solids.begin(), body->solids.end(), &c,
                                   [](auto* x, auto* y) { return x->serial < y->serial; });
        body->solids.insert(at, &c);
        removeFromWorld(*body);
        body->shapeDirty = true;
        return;
    }
    if (body) body->triggers.push_back(&c);
    c.object = std::make_unique<btCollisionObject>();
    c.object->setUserPointer(&c);
    c.object->setUserIndex(kColliderTag);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Triggers that ride on a body move every step: kinematic, never asleep.
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    c.object->setCollisionFlags(flags);
    if (body) c.object->setActivationState(DISABLE_DEACTIVATION);
    if (c.shape) c.object->setCollisionShape(c.shape.get());
}

void WorldState::rebuildAttachments() {
    attachmentsDirty = false;
    for (auto& cp : colliders) {
        ColliderState& c = *cp;
        BodyState* target = nullptr;
        for (const Transform* t = c.transform; t; t = t->parent()) {
            if (Rigidbody* rb = t->sceneObject().getComponent<Rigidbody>();
                rb && rb->physicsState()) {
                target = rb->physicsState();
                break;
            }
        }
        if (c.collider->kind() == ColliderKind::Terrain && target) {
            Debug::logWarning("A terrain collider is always static; its rigid body is ignored",
                              c.collider);
            target = nullptr;
        }
        if (!c.attached || target != c.body) {
            detach(c);
            attach(c, target);
        }
    }
}

// ---- shapes and bodies ----

void WorldState::placeOwnObject(ColliderState& c) {
    if (!c.object) return;
    btTransform pose = c.body && c.body->body
                           ? c.body->body->getWorldTransform() * c.local
                           : toBt(c.transform->transformPoint(c.centre), c.transform->rotation());
    c.object->setWorldTransform(pose);
    c.object->setInterpolationWorldTransform(pose);
    if (c.inWorld) world->updateSingleAabb(c.object.get());
    wakeStatic(c);
}

void WorldState::applyBodySettings(BodyState& b) {
    btRigidBody& body = *b.body;
    const Rigidbody& rb = *b.rb;
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rb.isKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (body.getActivationState() == DISABLE_DEACTIVATION)
            body.forceActivationState(ACTIVE_TAG);
    }
    body.setCollisionFlags(flags);
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity() ? toBt(gravity) : btVector3(0, 0, 0));
    const RigidbodyConstraints k = rb.constraints();
    auto factor = [&](RigidbodyConstraints f) { return hasFlag(k, f) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                   factor(RigidbodyConstraints::FreezePositionY),
                                   factor(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                    factor(RigidbodyConstraints::FreezeRotationY),
                                    factor(RigidbodyConstraints::FreezeRotationZ)));
    b.dampingDt = -1;  // recomputed at the next step
    // Object friction is a fallback: every contact gets its combined value from the materials.
    body.setFriction(0.6f);
}

void WorldState::rebuildBody(BodyState& b) {
    limbsDirty = true;
    b.ragdollGroup = 0;  // its colliders may have changed; found again by markLimbs
    removeFromWorld(b);
    Rigidbody& rb = *b.rb;
    // Centre of mass: set by the game, else the volume-weighted centre of the solid shapes.
    if (rb.hasCustomCenterOfMass()) {
        b.comLocal = rb.customCenterOfMass();
    } else {
        Vector3 sum;
        float weight = 0;
        for (ColliderState* c : b.solids) {
            if (!c->shape) continue;
            const float v = std::max(shapeVolume(*c), 1e-9f);
            sum += b.transform->inverseTransformPoint(c->transform->transformPoint(c->centre)) * v;
            weight += v;
        }
        b.comLocal = weight > 0 ? sum / weight : Vector3::zero();
    }
    const btTransform frame = bodyFrame(b);
    const btTransform inverse = frame.inverse();
    std::vector<ColliderState*> shaped;
    for (ColliderState* c : b.solids) {
        c->local =
            inverse * toBt(c->transform->transformPoint(c->centre), c->transform->rotation());
        c->poseVersion = c->transform->poseVersion();
        if (c->shape) shaped.push_back(c);
    }
    // Only colliders with a shape are children; contacts map child indices through solids.
    b.solids.erase(std::remove_if(b.solids.begin(), b.solids.end(),
                                  [](ColliderState* c) { return !c->shape; }),
                   b.solids.end());
    btCollisionShape* shape = nullptr;
    b.compound.reset();
    if (shaped.size() == 1 && nearlyIdentity(shaped[0]->local)) {
        shape = shaped[0]->shape.get();
    } else if (!shaped.empty()) {
        b.compound = std::make_unique<btCompoundShape>(shaped.size() > 8);
        for (ColliderState* c : shaped) b.compound->addChildShape(c->local, c->shape.get());
        shape = b.compound.get();
    } else {
        shape = &emptyShape;
    }
    const float mass = rb.isKinematic() ? 0.0f : rb.mass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        if (shaped.empty()) {
            inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f);  // a 0.5 m sphere
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
    }
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = 0.6f;
        info.m_linearSleepingThreshold = 0.8f;  // Bullet's own defaults
        info.m_angularSleepingThreshold = 1.0f;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kBodyTag);
        b.body->setLinearVelocity(toBt(rb.storedVelocity()));
        b.body->setAngularVelocity(toBt(rb.storedAngularVelocity()));
    } else {
        b.body->setCollisionShape(shape);
        b.body->setMassProps(mass, inertia);
        b.body->updateInertiaTensor();
    }
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    b.body->setCenterOfMassTransform(frame);
    b.poseVersion = b.transform->poseVersion();
    applyBodySettings(b);
    bool tied = false;  // to a body the step moves, by a joint built already
    for (auto& j : joints) {
        if (j->bodyA == &b || j->bodyB == &b || !j->constraint) j->dirty = true, jointsDirty = true;
        tied = tied || (j->bodyA == &b && movedByStep(j->bodyB)) ||
               (j->bodyB == &b && movedByStep(j->bodyA));
    }
    // A kinematic body without shapes takes no part in Bullet's step: nothing meets it, the
    // step never moves it, and a joint between it and another kinematic body (or the world) is
    // never solved. Unless a joint ties it to a body the step moves, it stays out of Bullet's
    // world, and the step's passes over every object never visit it: in a crowd of animated
    // characters, whose ragdoll limbs are such bodies, that is most of the bodies.
    b.apart = !articulatedWorld && shaped.empty() && rb.isKinematic() && b.triggers.empty() &&
              b.wheels.empty() && !tied;
    if (b.apart) {
        // As Bullet marks a kinematic body in its world at every step: in no island, so its
        // joints are solved with none (one that was dynamic keeps its last island otherwise).
        b.body->setIslandTag(-1);
        b.body->setCompanionId(-2);
    } else {
        world->addRigidBody(b.body.get());
    }
    b.inWorld = true;
    b.shapeDirty = false;
    b.body->activate(true);
    for (ColliderState* t : b.triggers) {
        t->local =
            inverse * toBt(t->transform->transformPoint(t->centre), t->transform->rotation());
        placeOwnObject(*t);
    }
}

void WorldState::joinIfTied(BodyState& b, const BodyState* other) {
    // Tied to a body the step moves, it is one the solver reads: it takes its place in Bullet's
    // world, where the islands solved side by side find the bodies they share (a body outside
    // it would have them all solved on one thread).
    if (!b.apart || !movedByStep(other)) return;
    b.apart = false;
    world->addRigidBody(b.body.get());
}

void WorldState::sync(bool forQuery, std::uint32_t layers) {
    // Only watched transforms (bodies and colliders) that moved are listed; a full pass runs
    // only when something was added, removed, reshaped or reattached.
    if (Engine* engine = Engine::current()) engine->takeMoved(moved);
    // A query's sync leaves the broadphase's own tree and pairs to the step.
    broadphase->deferBounds(forQuery);
    if (!forQuery) layers = ~0u;
    if (structureChanged || attachmentsDirty) {
        structureChanged = false;
        syncAll();
    } else {
        if (!moved.empty() || (leftLayers & layers) != 0 || (!forQuery && !leftMoves.empty()))
            syncMoved(forQuery, layers);
        if (!forQuery) syncWaitingPoses();
    }
    moved.clear();
    broadphase->deferBounds(false);
    if (!forQuery) broadphase->applyDeferredBounds();
    broadphase->settleQueries();
}

bool WorldState::poseWaits(const BodyState& b) {
    // A body rebuilt with no shaped collider has the empty shape until one is added, which
    // marks it shapeDirty.
    return b.body && !b.shapeDirty && b.inWorld && b.solids.empty() && b.triggers.empty() &&
           b.wheels.empty() && !b.articulation && b.body->isKinematicObject();
}

void WorldState::waitForStep(BodyState& b) {
    if (b.poseWaiting || b.transform->poseVersion() == b.poseVersion) return;
    b.poseWaiting = true;
    waitingPoses.push_back(&b);
    // The steps sync it whatever moves it, so those moves need not be listed: an animated
    // character's limbs, turned every frame, are listed once, not once a frame, and the
    // queries' syncs do not visit them (see syncWaitingPoses).
    b.transform->removePoseWatcher();
}

void WorldState::syncWaitingPoses() {
    // A body that can still wait stays listed, unwatched: its pose is taken here step after
    // step, and its moves between (an animated limb's, every frame) are never listed, nor
    // visited by the queries' syncs. What could end its wait (a collider, a wheel or a joint
    // added, a change of its kinematic flag or mass) changes the world's structure, whose full
    // pass drops the list; one rebuilt in a sync (shapeDirty) is watched again here.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waitingPoses.size(); ++i) {
        prefetchRecords(waitingPoses, i, [](const BodyState& ahead) { prefetchBodyParts(ahead); });
        BodyState* b = waitingPoses[i];
        const bool stillWaits =
            b->body && !b->shapeDirty && b->inWorld && !b->articulation && b->kinematic;
        if (!stillWaits) {
            b->poseWaiting = false;
            b->transform->addPoseWatcher();
        }
        syncBodyPose(*b);
        if (stillWaits) waitingPoses[kept++] = b;
    }
    waitingPoses.resize(kept);
}

void WorldState::dropWaitingPoses() {
    for (BodyState* b : waitingPoses) {
        b->poseWaiting = false;
        b->transform->addPoseWatcher();
    }
    waitingPoses.clear();
}

// Asked for each moved transform by a query's sync, and mostly answered by its first lines.
[[gnu::always_inline]] inline WorldState::Leave WorldState::leaveFor(const Transform& t,
                                                                     const TransformMirrors& m,
                                                                     std::uint32_t layers,
                                                                     std::uint32_t& held) {
    // Only a kinematic body in the world, whole, can wait: a dynamic one's sleep and an
    // articulation's parts are seen before the step. Its records move together (a collider
    // turned or scaled changes its body's shape, and with it its other colliders' poses), so
    // it waits only when none of its colliders is on a layer asked for.
    auto bodyLayers = [](const BodyState& b, std::uint32_t& bits) {
        if (!b.body || !b.inWorld || b.shapeDirty || b.articulation || !b.body->isKinematicObject())
            return false;
        for (const ColliderState* c : b.attached) bits |= 1u << (c->layer & 31);
        return true;
    };
    // A collider's layer is its object's; one that changed is synced with everything left,
    // which was filed under the layers it had.
    const int live = m.colliders.empty() ? 0 : t.sceneObject().layer();
    for (const ColliderState* c : m.colliders)
        if (c->layer != live) return Leave::LayerChanged;
    // Listed again while left (its moves are held, so by a change of layer that was undone):
    // what made it wait holds until a change of the world's structure, whose full pass drops
    // it, or a change of a layer, whose sync takes every move left (the same record of a body
    // is left only as a whole).
    if (m.left) {
        if ((m.leftLayers & layers) != 0) return Leave::No;
        held = m.leftLayers;
        return Leave::Yes;
    }
    std::uint32_t bits = 0;
    for (const BodyState* b : m.bodies)
        if (!bodyLayers(*b, bits)) return Leave::No;
    for (const ColliderState* c : m.colliders) {
        if (!c->body)
            bits |= 1u << (live & 31);
        else if (!bodyLayers(*c->body, bits))
            return Leave::No;
    }
    // No layers: bodies without colliders, which poseWaits handles.
    if (bits == 0 || (bits & layers) != 0) return Leave::No;
    held = bits;
    return Leave::Yes;
}

void WorldState::syncLeftMoves(bool forQuery, std::uint32_t layers) {
    std::uint32_t kept = 0;
    std::size_t n = 0;
    // Left in the order they were first left; a sync may leave more as it goes.
    for (std::size_t i = 0; i < leftMoves.size(); ++i) {
        Transform* t = leftMoves[i];
        TransformMirrors* m = t->mirrors();
        if (!m || !m->left) continue;
        if ((m->leftLayers & layers) == 0) {
            leftMoves[n++] = t;
            kept |= m->leftLayers;
            continue;
        }
        m->left = false;
        t->releaseMoves();
        syncRecords(*m, forQuery);
    }
    leftMoves.resize(n);
    leftLayers = kept;
    settleTouched();
}

void WorldState::dropLeftMoves() {
    // The full pass syncs them all, but their bounds first take the places their queries kept,
    // as those queries would have set them.
    const bool deferring = broadphase->deferring();
    broadphase->deferBounds(true);
    for (Transform* t : leftMoves)
        if (TransformMirrors* m = t->mirrors(); m && m->left) {
            m->left = false;
            t->releaseMoves();
            for (BodyState* b : m->bodies) syncBodyPose(*b);
            for (ColliderState* c : m->colliders)
                if (c->object && !c->shapeDirty) placeOwnObject(*c);
        }
    broadphase->deferBounds(deferring);
    leftMoves.clear();
    leftLayers = 0;
}

void WorldState::syncAll() {
    limbsDirty = true;
    dropWaitingPoses();  // every body is synced below
    if (attachmentsDirty) rebuildAttachments();
    dropLeftMoves();
    for (auto& bp : bodies) syncBodyPose(*bp);
    for (auto& cp : colliders) syncCollider(*cp);
    for (auto& bp : bodies)
        if (bp->shapeDirty || !bp->body) rebuildBody(*bp);
    for (auto& cp : colliders) joinWorld(*cp);
    // Triggers riding on bodies follow them.
    for (auto& bp : bodies)
        for (ColliderState* t : bp->triggers) placeOwnObject(*t);
    if (jointsDirty) rebuildJoints();
}

void WorldState::syncMoved(bool forQuery, std::uint32_t layers) {
    touched.clear();
    // What earlier queries left and this sync must see goes first, in the order it moved. Its
    // bounds take the places their queries kept (holdPlaces), the step's too.
    if ((leftLayers & layers) != 0 || (!forQuery && !leftMoves.empty())) {
        broadphase->deferBounds(true);
        syncLeftMoves(forQuery, layers);
        broadphase->deferBounds(forQuery);
    }
    // Each moved transform leads to its records, then to theirs: the lines are asked for in
    // stages ahead of the one being synced (the transform's, its records' entry, the records),
    // so the misses of several transforms overlap instead of coming one after another.
    constexpr std::size_t ahead = 4;
    const std::size_t n = moved.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 3 * ahead < n) moved[i + 3 * ahead]->prefetchLocalPose();
        if (i + 2 * ahead < n)
            if (const TransformMirrors* m = moved[i + 2 * ahead]->mirrors()) __builtin_prefetch(m);
        if (i + ahead < n)
            if (const TransformMirrors* m = moved[i + ahead]->mirrors()) {
                // One left already is met again through its colliders' layers alone.
                if (!m->left)
                    for (const BodyState* b : m->bodies) __builtin_prefetch(b);
                for (const ColliderState* c : m->colliders) __builtin_prefetch(c);
            }
        Transform* t = moved[i];
        TransformMirrors* m = t->mirrors();
        if (!m) continue;
        // A query of every layer leaves nothing, and took everything left above.
        if (forQuery && layers != ~0u) {
            std::uint32_t held = 0;
            const Leave leave = leaveFor(*t, *m, layers, held);
            if (leave == Leave::Yes) {
                // Listed again while left: listed already.
                if (!m->left) {
                    leftMoves.push_back(t);
                    holdPlaces(*m);
                }
                m->left = true;
                m->leftLayers = held;
                leftLayers |= held;
                // Its further moves are not listed: syncLeftMoves reads whatever they set.
                t->holdMoves();
                continue;
            }
            if (leave == Leave::LayerChanged && !leftMoves.empty()) syncLeftMoves(true, ~0u);
        }
        if (std::exchange(m->left, false)) t->releaseMoves();
        syncRecords(*m, forQuery);
    }
    settleTouched();
    if (jointsDirty) {
        // Joints are built from their bodies' poses.
        if (!leftMoves.empty()) syncLeftMoves(forQuery, ~0u);
        syncWaitingPoses();
        rebuildJoints();
    }
}

void WorldState::holdPlaces(const TransformMirrors& m) {
    // As syncRecords would set them: the bodies' bounds, then the colliders' own objects'.
    for (BodyState* b : m.bodies) {
        if (b->poseWaiting) continue;
        if (poseWaits(*b)) {
            waitForStep(*b);
        } else if (b->inWorld && b->transform->poseVersion() != b->poseVersion) {
            if (btBroadphaseProxy* p = b->body->getBroadphaseHandle()) broadphase->reserve(*p);
        }
    }
    for (const ColliderState* c : m.colliders)
        if (c->object && c->inWorld)
            if (btBroadphaseProxy* p = c->object->getBroadphaseHandle()) broadphase->reserve(*p);
}

void WorldState::settleTouched() {
    for (BodyState* b : touched) {
        if (b->shapeDirty || !b->body) rebuildBody(*b);
        for (ColliderState* t : b->triggers) placeOwnObject(*t);
    }
    touched.clear();
}

void WorldState::syncRecords(const TransformMirrors& m, bool forQuery) {
    for (BodyState* b : m.bodies) {
        // A query cannot meet a kinematic body without shapes: its pose and bounds wait for
        // the step (a limb moved by several writes between steps takes them once). One listed
        // already still waits: whatever could change that is a change of the world's
        // structure, whose full pass drops the list.
        if (forQuery && b->poseWaiting) continue;
        if (forQuery && poseWaits(*b)) {
            waitForStep(*b);
            continue;
        }
        syncBodyPose(*b);
        touched.push_back(b);
    }
    for (ColliderState* c : m.colliders) {
        syncCollider(*c);
        joinWorld(*c);
        if (c->body) touched.push_back(c->body);
    }
}

void WorldState::syncBodyPose(BodyState& b) {
    // A body whose transform was written: teleport (velocity kept).
    if (!b.body || b.shapeDirty) return;
    if (b.transform->poseVersion() == b.poseVersion) return;
    if (b.articulation) dissolve(*b.articulation);
    b.poseVersion = b.transform->poseVersion();
    const btTransform frame = bodyFrame(b);
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    if (b.inWorld && !b.apart) {
        world->updateSingleAabb(b.body.get());
        noteBounds(b);
    }
    b.body->activate(true);
}

void WorldState::joinWorld(ColliderState& c) {
    // Static colliders and triggers join once they have a shape.
    if (c.object && !c.inWorld && c.shape) {
        placeOwnObject(c);
        world->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
        c.inWorld = true;
    }
}

btTransform WorldState::localPose(const ColliderState& c) {
    return bodyFrame(*c.body).inverse() *
           toBt(c.transform->transformPoint(c.centre), c.transform->rotation());
}

bool WorldState::localPoseMoved(const ColliderState& c, bool uniform) {
    const BodyState& b = *c.body;
    if (c.transform == b.transform && uniform) {
        // Scaled evenly all the way up: the world matrix is the rotation times the scale, so
        // the offset in the body's frame is the scaled offset from the centre of mass, whatever
        // the object's pose (the form below gives it too, to rounding).
        return (toBt((c.centre - b.comLocal) * c.scale.x) - c.local.getOrigin()).length2() >
                   1e-10f ||
               std::abs(c.local.getRotation().getW()) < 1.0f - 1e-7f;
    }
    if (c.transform == b.transform) {
        // On the body's own object: no turn of its own, and an offset from the centre of mass
        // that only the object's scale (and a skewing parent's) changes. The same value as the
        // general form below, from one product with the world matrix instead of four.
        const Vector3 offset = Quaternion::inverse(c.transform->rotation()) *
                               c.transform->transformVector(c.centre - b.comLocal);
        return (toBt(offset) - c.local.getOrigin()).length2() > 1e-10f ||
               std::abs(c.local.getRotation().getW()) < 1.0f - 1e-7f;
    }
    const btTransform local = localPose(c);
    return (local.getOrigin() - c.local.getOrigin()).length2() > 1e-10f ||
           std::abs(local.getRotation().dot(c.local.getRotation())) < 1.0f - 1e-7f;
}

void WorldState::syncCollider(ColliderState& c) {
    const int layer = c.collider->sceneObject().layer();
    if (layer != c.layer) {
        c.layer = layer;
        if (c.body && c.body->articulation) dissolve(*c.body->articulation);
        if (c.object)
            refilter(c.object.get());
        else if (c.body && c.body->inWorld)
            refilter(c.body->body.get());
    }
    if (c.transform->poseVersion() != c.poseVersion) {
        c.poseVersion = c.transform->poseVersion();
        bool uniform = true;
        const Vector3 scale = lossyScale(*c.transform, uniform);
        if (!(scale == c.scale) || scale.x != c.scale.x || scale.y != c.scale.y ||
            scale.z != c.scale.z) {
            c.scale = scale;
            c.shapeDirty = true;
        }
        if (c.body && c.body->body && !c.shapeDirty && localPoseMoved(c, uniform)) {
            c.local = localPose(c);
            if (!c.trigger && c.collider->kind() != ColliderKind::Wheel) {
                removeFromWorld(*c.body);
                c.body->shapeDirty = true;
            }
        }
        if (c.object && !c.shapeDirty) placeOwnObject(c);
    }
    if (c.shapeDirty) {
        removeFromWorld(c);
        c.shapeDirty = false;
        if (c.collider->kind() != ColliderKind::Wheel) {
            buildShape(c);
            if (c.body && !c.trigger) {
                removeFromWorld(*c.body);
                c.body->shapeDirty = true;
                if (c.shape && std::find(c.body->solids.begin(), c.body->solids.end(), &c) ==
                                   c.body->solids.end()) {
                    auto at =
                        std::upper_bound(c.body->solids.begin(), c.body->solids.end(), &c,
                                         [](auto* x, auto* y) { return x->serial < y->serial; });
                    c.body->solids.insert(at, &c);
                }
            }
            if (c.object) c.object->setCollisionShape(c.shape.get());
        }
    }
}

void WorldState::applyDamping(BodyState& b, float dt) {
    const float drag = b.rb->drag(), angular = b.rb->angularDrag();
    if (b.dampingDt == dt && b.dampingDrag == drag && b.dampingAngular == angular) return;
    b.dampingDt = dt;
    b.dampingDrag = drag;
    b.dampingAngular = angular;
    // Bullet scales velocity by (1 - d)^dt each step; pick d so that this equals
    // 1 / (1 + drag * dt), the drag law bodies document.
    auto equivalent = [dt](float k) {
        if (k <= 0 || dt <= 0) return 0.0f;
        return std::clamp(1.0f - std::pow(1.0f + k * dt, -1.0f / dt), 0.0f, 1.0f);
    };
    b.body->setDamping(equivalent(drag), equivalent(angular));
}

void WorldState::applyPending(float dt, bool recordVelocities) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        prefetchRecords(bodies, i, [](const BodyState& ahead) { prefetchBodyParts(ahead); });
        BodyState& b = *bodies[i];
        if (!b.body) continue;
        applyPendingTo(b, dt);
        if (recordVelocities) b.preStepVelocity = b.body->getLinearVelocity();
    }
}

void WorldState::applyPendingTo(BodyState& b, float dt) {
    if (!b.inWorld && !b.articulation) return;
    btRigidBody& body = *b.body;
    if ((b.hasMovePosition || b.hasMoveRotation) && b.articulation) dissolve(*b.articulation);
    if (b.hasMovePosition || b.hasMoveRotation) {
        btTransform target = body.getWorldTransform();
        const Quaternion q = b.hasMoveRotation ? b.moveRotation : b.transform->rotation();
        Vector3 objectPos = b.hasMovePosition ? b.movePosition : b.transform->position();
        const Vector3 com =
            objectPos + q * Vector3::scale(b.transform->lossyScale(), b.comLocal);
        target.setOrigin(toBt(com));
        target.setRotation(toBt(q));
        if (b.kinematic && dt > 0) {
            // A kinematic body travels to the target during the step, pushing what it meets.
            const btTransform from = body.getWorldTransform();
            btVector3 linear, angular;
            btTransformUtil::calculateVelocity(from, target, dt, linear, angular);
            body.setLinearVelocity(linear);
            body.setAngularVelocity(angular);
            body.setInterpolationWorldTransform(from);
        }
        body.setWorldTransform(target);
        if (!b.kinematic) body.setInterpolationWorldTransform(target);
        if (!b.apart) {
            world->updateSingleAabb(&body);
            noteBounds(b);
        }
        b.hasMovePosition = b.hasMoveRotation = false;
        b.reachedTarget = b.kinematic;
        targetsReached |= b.kinematic;
        body.activate(true);
    } else if (b.kinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
    if (!b.kinematic) applyDamping(b, dt);
    if (!b.pending) return;
    b.pending = false;
    if (!b.kinematic) {
        const float invMass = body.getInvMass();
        const btVector3 dv =
            toBt(b.deltaV + b.acceleration * dt) + toBt(b.force) * (invMass * dt);
        const btVector3 dw = toBt(b.deltaW + b.angularAcceleration * dt) +
                             body.getInvInertiaTensorWorld() * toBt(b.torque) * dt;
        body.setLinearVelocity(body.getLinearVelocity() + dv * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() + dw * body.getAngularFactor());
        body.activate(true);
    }
    b.deltaV = b.deltaW = b.force = b.torque = b.acceleration = b.angularAcceleration =
        Vector3::zero();
}

void WorldState::syncedRiders(BodyState& b) {
    // The body's colliders moved rigidly with it: nothing of theirs to sync but the triggers'
    // own objects.
    for (ColliderState* c : b.solids) c->poseVersion = c->transform->poseVersion();
    for (ColliderState* c : b.triggers) {
        c->poseVersion = c->transform->poseVersion();
        placeOwnObject(*c);
    }
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<WorldState>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::physicsStep(float dt) {
    WorldState& s = *state_;
    if (!(dt > 0)) return;
    s.lastStep = dt;
    ++s.stepSerial;
    if (!s.articulatedWorld) static_cast<WorldDynamics&>(*s.world).setBoundsStep(s.stepSerial);
    s.sync();
    if (s.limbsDirty) s.markLimbs();
    s.formArticulations();
    s.updateWheels(dt);
    s.applySprings(dt);
    // The velocities each body starts the step with (contacts report them) are taken as the
    // pending changes are applied, unless an articulation may still change its parts'.
    const bool recordVelocities = s.articulations.empty();
    s.applyPending(dt, recordVelocities);
    s.pushArticulations(dt);
    s.pickJointIterations();
    if (!recordVelocities)
        for (auto& b : s.bodies)
            if (b->body) b->preStepVelocity = b->body->getLinearVelocity();
    s.world->stepSimulation(dt, 0, dt);
    s.pullArticulations(dt);
    s.settleStatics();
    s.writeBack();
    s.processContacts();
    s.checkJointBreaks();
}

void PhysicsWorld::syncTransforms(int layerMask) {
    state_->sync(true, static_cast<std::uint32_t>(layerMask));
}

void PhysicsWorld::addCollider(Collider& c) {
    state_->structureChanged = true;
    if (c.physicsState()) return;
    auto st = std::make_unique<ColliderState>();
    st->collider = &c;
    st->transform = &c.transform();
    st->colliderLife = c.lifeBlock();
    st->transformLife = c.transform().lifeBlock();
    st->serial = state_->nextSerial++;
    st->id = std::uint32_t(c.instanceId());
    if (auto found = state_->ignoredPartners.find(st->id); found != state_->ignoredPartners.end())
        st->ignored = found->second;
    st->trigger = c.isTrigger();
    st->layer = c.sceneObject().layer();
    st->scale = c.transform().lossyScale();
    st->index = state_->colliders.size();
    st->transform->addPoseWatcher();
    state_->addMirror(*st);
    state_->liveSerials.insert(st->serial);
    c.setPhysicsState(st.get());
    state_->colliders.push_back(std::move(st));
    state_->attachmentsDirty = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
    state_->structureChanged = true;
    ColliderState* st = c.physicsState();
    if (!st) return;
    WorldState& s = *state_;
    s.detach(*st);
    s.liveSerials.erase(st->serial);
    st->transform->removePoseWatcher();
    s.removeMirror(*st);
    c.setPhysicsState(nullptr);
    const size_t i = st->index;
    std::swap(s.colliders[i], s.colliders.back());
    s.colliders[i]->index = i;
    s.colliders.pop_back();
}

void PhysicsWorld::forgetCollider(const Collider& c) {
    state_->forgetIgnoredPairsOf(std::uint32_t(c.instanceId()));
}

void PhysicsWorld::colliderShapeChanged(Collider& c) {
    state_->structureChanged = true;
    if (ColliderState* st = c.physicsState()) st->shapeDirty = true;
}

void PhysicsWorld::colliderTriggerChanged(Collider& c) {
    state_->structureChanged = true;
    ColliderState* st = c.physicsState();
    if (!st || st->trigger == c.isTrigger()) return;
    state_->detach(*st);
    st->trigger = c.isTrigger();
    state_->attachmentsDirty = true;
}

void PhysicsWorld::addBody(Rigidbody& rb) {
    state_->structureChanged = true;
    if (rb.physicsState()) return;
    auto st = std::make_unique<BodyState>();
    st->rb = &rb;
    st->kinematic = rb.isKinematic();
    st->transform = &rb.transform();
    st->rbLife = rb.lifeBlock();
    st->transformLife = rb.transform().lifeBlock();
    st->index = state_->bodies.size();
    st->transform->addPoseWatcher();
    state_->addMirror(*st);
    rb.setPhysicsState(st.get());
    state_->bodies.push_back(std::move(st));
    state_->attachmentsDirty = true;
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    state_->structureChanged = true;
    BodyState* st = rb.physicsState();
    if (!st) return;
    WorldState& s = *state_;
    if (st->body)
        rb.storeVelocities(toEngine(st->body->getLinearVelocity()),
                           toEngine(st->body->getAngularVelocity()));
    for (auto& j : s.joints)
        if (j->bodyA == st || j->bodyB == st) {
            s.destroyJoint(*j);
            j->dirty = true;
            s.jointsDirty = true;
        }
    // Only the body's own colliders are detached, in the world's collider order as before. A
    // solid collider without a shape is no child of the body's shape, yet attached all the same.
    std::vector<ColliderState*> owned = st->attached;
    std::sort(owned.begin(), owned.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->index < b->index; });
    for (ColliderState* c : owned) s.detach(*c);
    if (st->poseWaiting)
        std::erase(s.waitingPoses, st);  // its watch ended as it began to wait
    else
        st->transform->removePoseWatcher();
    s.removeFromWorld(*st);
    s.removeMirror(*st);
    rb.setPhysicsState(nullptr);
    const size_t i = st->index;
    std::swap(s.bodies[i], s.bodies.back());
    s.bodies[i]->index = i;
    s.bodies.pop_back();
    s.attachmentsDirty = true;
}

void PhysicsWorld::bodySettingsChanged(Rigidbody& rb) {
    state_->structureChanged = true;
    if (BodyState* st = rb.physicsState(); st && st->body) state_->applyBodySettings(*st);
}

void PhysicsWorld::bodyMassChanged(Rigidbody& rb) {
    state_->structureChanged = true;
    if (BodyState* st = rb.physicsState()) {
        state_->removeFromWorld(*st);
        st->shapeDirty = true;
    }
}

}  // namespace engine
