/*
 * Ties a collider component to the engine's physics world and answers geometry questions about
 * that one collider. Enabling registers it; disabling, destroying and the destructor take it out
 * again. In between, `state_` points at the world's record: setters notify the world only while it
 * is set, and queries without it return a fallback. Queries sync transforms before reading the
 * shape, so moves made since the last step count.
 */
#include "engine/physics/collider.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/physicsQueries.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Null without an engine, so callers must check. During teardown even `create` only looks up an
// existing world, so late calls can't bring a new one up.
PhysicsWorld* currentPhysicsWorld(bool create) {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    if (!create || e->isTearingDown()) return e->findSystem<PhysicsWorld>();
    return &e->system<PhysicsWorld>();
}

// The copy starts unregistered: sharing `state_` would leave two colliders owning one world
// record.
Collider::Collider(const Collider& other)
    : Component(other),
      kind_(other.kind_),
      isTrigger_(other.isTrigger_),
      material_(other.material_),
      state_(nullptr) {}

Collider::~Collider() {
    if (PhysicsWorld* w = currentPhysicsWorld(false)) {
        if (state_) w->removeCollider(*this);
        w->forgetCollider(*this);
    }
}

void Collider::awake() {}

PhysicMaterial* Collider::material() const {
    return material_.get();
}
void Collider::setMaterial(PhysicMaterial* material) {
    material_ = material;
}

void Collider::onEnable() {
    if (PhysicsWorld* w = currentPhysicsWorld()) w->addCollider(*this);
}

void Collider::onDisable() {
    if (PhysicsWorld* w = currentPhysicsWorld(false)) w->removeCollider(*this);
}

void Collider::onDestroy() {
    if (PhysicsWorld* w = currentPhysicsWorld(false)) w->removeCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->colliderTriggerChanged(*this);
}

void Collider::shapeChanged() {
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->colliderShapeChanged(*this);
}

// A registered, attached collider answers from its record, which may be null; otherwise the
// hierarchy is searched.
Rigidbody* Collider::attachedRigidbody() const {
    if (state_ && state_->attached) return state_->body ? state_->body->rb : nullptr;
    return sceneObject().getComponentInParent<Rigidbody>(true);
}

// World-space and axis-aligned, so it grows with rotation: a unit cube turned 45 degrees about Y
// spans about 1.41 in X and Z. Without a shape it is a zero-size box at the transform's position.
Bounds Collider::bounds() const {
    PhysicsWorld* w = currentPhysicsWorld(false);
    if (!state_ || !w) return Bounds(transform().position(), Vector3::zero());
    w->syncTransforms();
    if (!state_->shape) return Bounds(transform().position(), Vector3::zero());
    btVector3 mn, mx;
    state_->shape->getAabb(detail::WorldState::shapeWorld(*state_), mn, mx);
    return Bounds::fromMinMax(detail::toEngine(mn), detail::toEngine(mx));
}

Vector3 Collider::closestPoint(const Vector3& point) const {
    PhysicsWorld* w = currentPhysicsWorld(false);
    if (!state_ || !w) return point;
    w->syncTransforms();
    if (!state_->shape) return point;
    return detail::closestPointOn(*state_, detail::WorldState::shapeWorld(*state_), point);
}

// Tests this collider alone; the early returns leave `hit` untouched.
bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    PhysicsWorld* w = currentPhysicsWorld(false);
    if (!state_ || !w) return false;
    w->syncTransforms();
    detail::RayQuery q;
    if (!q.set(ray.origin, ray.direction, maxDistance)) return false;
    return detail::rayAgainst(*state_, q, hit);
}

}  // namespace engine
