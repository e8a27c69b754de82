/*
 * Holds a body's settings in plain fields and passes changes on to the physics world for as long
 * as state_ is set; without it, setters only store. Velocities live in two places: the Bullet
 * body's value wins when one exists, and the fields answer otherwise. Forces, torques and the move
 * requests aren't applied here but gathered in state_ and flagged. Setters that check their input
 * refuse a bad value with a warning and leave the old one in place.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/physicsWorldState.h"

namespace engine {

using detail::toBt;
using detail::toEngine;

namespace {
bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Callers cast the result to void so that a setter can warn and return in one statement.
bool refuse(const Rigidbody* rb, const char* what) {
    Debug::logWarning(std::string("Rigidbody: ") + what + "; value ignored", rb);
    return false;
}
}  // namespace

// The copy starts with no state_, so two components never share one simulated body. Velocities are
// read through the getters, because the source's fields may lag behind what its Bullet body is
// doing now.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      detectCollisions_(other.detectCollisions_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      constraints_(other.constraints_),
      customCenterOfMass_(other.customCenterOfMass_),
      centerOfMass_(other.centerOfMass_),
      collisionDetectionMode_(other.collisionDetectionMode_),
      interpolation_(other.interpolation_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()),
      state_(nullptr) {}

Rigidbody::~Rigidbody() {
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->removeBody(*this);
}

void Rigidbody::awake() {}
void Rigidbody::onEnable() {
    if (PhysicsWorld* w = currentPhysicsWorld()) w->addBody(*this);
}
void Rigidbody::onDisable() {
    if (PhysicsWorld* w = currentPhysicsWorld(false)) w->removeBody(*this);
}
void Rigidbody::onDestroy() {
    onDisable();
}

// Does nothing before the body has state_; the fields already hold the new setting by then.
void Rigidbody::settingsChanged() {
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->bodySettingsChanged(*this);
}

void Rigidbody::setMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0) return (void)refuse(this, "mass must be positive");
    // The floor keeps the division by mass_ in addForce from blowing up on tiny positive masses:
    // 1e-9 is stored as 1e-7.
    mass_ = std::max(mass, 1e-7f);
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->bodyMassChanged(*this);
}
void Rigidbody::setDrag(float d) {
    if (!std::isfinite(d) || d < 0) return (void)refuse(this, "drag must be 0 or more");
    drag_ = d;
}
void Rigidbody::setAngularDrag(float d) {
    if (!std::isfinite(d) || d < 0) return (void)refuse(this, "angular drag must be 0 or more");
    angularDrag_ = d;
}
void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    settingsChanged();
    // Bullet doesn't integrate a sleeping body, so without this a resting one would hang in place
    // after the change.
    wakeUp();
}
void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // The copy in state_ must agree with the field before the world is told of the change on the
    // next lines.
    if (state_) state_->kinematic = kinematic;
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->bodyMassChanged(*this);
}
void Rigidbody::setDetectCollisions(bool detect) {
    if (detect == detectCollisions_) return;
    detectCollisions_ = detect;
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->bodyMassChanged(*this);
}

Vector3 Rigidbody::velocity() const {
    if (state_ && state_->body) return toEngine(state_->body->getLinearVelocity());
    return velocity_;
}
void Rigidbody::setVelocity(const Vector3& v) {
    if (!finite(v)) return (void)refuse(this, "velocity must be finite");
    // Stored even when a body exists, though velocity() then answers from the body. For a
    // kinematic body only this field changes.
    velocity_ = v;
    if (state_ && state_->body && !isKinematic_) {
        state_->body->setLinearVelocity(toBt(v));
        // Setting a velocity doesn't wake a Bullet body; a sleeping one would keep the value and
        // not move.
        state_->body->activate(true);
    }
}
Vector3 Rigidbody::angularVelocity() const {
    if (state_ && state_->body) return toEngine(state_->body->getAngularVelocity());
    return angularVelocity_;
}
void Rigidbody::setAngularVelocity(const Vector3& w) {
    if (!finite(w)) return (void)refuse(this, "angular velocity must be finite");
    Vector3 clamped = w;
    // Scales the whole vector, so the axis of spin is kept: with a limit of 7, (0, 14, 0) becomes
    // (0, 7, 0).
    if (clamped.magnitude() > maxAngularVelocity_)
        clamped = clamped.normalized() * maxAngularVelocity_;
    angularVelocity_ = clamped;
    if (state_ && state_->body && !isKinematic_) {
        state_->body->setAngularVelocity(toBt(clamped));
        state_->body->activate(true);
    }
}
void Rigidbody::setMaxAngularVelocity(float w) {
    if (!std::isfinite(w) || w < 0)
        return (void)refuse(this, "max angular velocity must be 0 or more");
    // Limits later calls of setAngularVelocity; the spin the body has now isn't clamped here.
    maxAngularVelocity_ = w;
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    settingsChanged();
}
void Rigidbody::setFreezeRotation(bool freeze) {
    // Touches only the bits of FreezeRotation, so other constraints survive both freezing and
    // releasing.
    setConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

// In the transform's local space. With neither a custom centre nor state_ it is the local origin.
Vector3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_) return centerOfMass_;
    return state_ ? state_->comLocal : Vector3::zero();
}
void Rigidbody::setCenterOfMass(const Vector3& p) {
    if (!finite(p)) return (void)refuse(this, "centre of mass must be finite");
    // Skips the mass update when nothing changes. The exact component tests let a tiny move
    // through even if == allows a tolerance. The flag comes first: a value equal to the stored one
    // still counts as new while the centre isn't custom.
    if (customCenterOfMass_ && p == centerOfMass_ && p.x == centerOfMass_.x &&
        p.y == centerOfMass_.y && p.z == centerOfMass_.z)
        return;
    customCenterOfMass_ = true;
    centerOfMass_ = p;
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->bodyMassChanged(*this);
}
void Rigidbody::resetCenterOfMass() {
    customCenterOfMass_ = false;
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->bodyMassChanged(*this);
}
Vector3 Rigidbody::worldCenterOfMass() const {
    return transform().transformPoint(centerOfMass());
}

bool Rigidbody::isSleeping() const {
    return state_ && state_->body && !state_->body->isActive();
}
void Rigidbody::sleep() {
    if (state_ && state_->body && !isKinematic_) {
        state_->body->setLinearVelocity(btVector3(0, 0, 0));
        state_->body->setAngularVelocity(btVector3(0, 0, 0));
        // Velocities are cleared first, so the body doesn't resume its old motion when something
        // wakes it.
        state_->body->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::wakeUp() {
    if (state_ && state_->body) state_->body->activate(true);
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
void Rigidbody::setPosition(const Vector3& p) {
    if (!finite(p)) return (void)refuse(this, "position must be finite");
    transform().setPosition(p);
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::setRotation(const Quaternion& q) {
    transform().setRotation(q);
}

// With state_, records a target instead of moving at once; a second call before the target is used
// replaces the first. Without state_ the transform moves immediately.
void Rigidbody::movePosition(const Vector3& p) {
    if (!finite(p)) return (void)refuse(this, "movePosition needs a finite position");
    if (!state_) return transform().setPosition(p);
    state_->hasMovePosition = true;
    state_->movePosition = p;
}
void Rigidbody::moveRotation(const Quaternion& q) {
    if (!state_) return transform().setRotation(q);
    state_->hasMoveRotation = true;
    state_->moveRotation = q.normalized();
}

// Adds to per-mode sums, so several calls before a step combine. Without state_ the force is
// dropped, not kept for later.
void Rigidbody::addForce(const Vector3& f, ForceMode mode) {
    if (!finite(f)) return (void)refuse(this, "addForce needs a finite force");
    if (!state_) return;
    detail::BodyState& s = *state_;
    switch (mode) {
        case ForceMode::Force:
            s.force += f;
            break;
        case ForceMode::Acceleration:
            s.acceleration += f;
            break;
        case ForceMode::Impulse:
            // Divided by the mass at the time of the call: an impulse of 10 on a mass of 2 adds 5
            // to deltaV, and a later setMass doesn't alter it.
            s.deltaV += f / mass_;
            break;
        case ForceMode::VelocityChange:
            s.deltaV += f;
            break;
    }
    s.pending = true;
}
void Rigidbody::addRelativeForce(const Vector3& f, ForceMode mode) {
    addForce(transform().transformDirection(f), mode);
}
void Rigidbody::addTorque(const Vector3& t, ForceMode mode) {
    if (!finite(t)) return (void)refuse(this, "addTorque needs a finite torque");
    if (!state_) return;
    detail::BodyState& s = *state_;
    switch (mode) {
        case ForceMode::Force:
            s.torque += t;
            break;
        case ForceMode::Acceleration:
            s.angularAcceleration += t;
            break;
        case ForceMode::Impulse:
            // An angular impulse: divided by the world inertia at step time.
            s.torque += t / std::max(Time::fixedDeltaTime(), 1e-6f);
            break;
        case ForceMode::VelocityChange:
            s.deltaW += t;
            break;
    }
    s.pending = true;
}
void Rigidbody::addRelativeTorque(const Vector3& t, ForceMode mode) {
    // Turned into world space now, so the torque doesn't follow the body if it rotates afterwards.
    addTorque(transform().transformDirection(t), mode);
}
void Rigidbody::addForceAtPosition(const Vector3& f, const Vector3& point, ForceMode mode) {
    if (!finite(f) || !finite(point))
        return (void)refuse(this, "addForceAtPosition needs finite values");
    addForce(f, mode);
    // The lever arm runs from the world centre of mass, so a force whose line passes through that
    // centre adds no torque.
    addTorque(Vector3::cross(point - worldCenterOfMass(), f), mode);
}

void Rigidbody::addExplosionForce(float force, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(force) || !finite(position) || !std::isfinite(radius) ||
        !std::isfinite(upwardsModifier))
        return (void)refuse(this, "addExplosionForce needs finite values");
    // Lowering the centre tilts the push upwards. It affects direction only; the falloff below
    // still measures from the real position.
    const Vector3 centre = position - Vector3::up() * upwardsModifier;
    const Vector3 at = closestPointOnBounds(position);
    const float d = Vector3::distance(at, position);
    float scale = 1.0f;
    if (radius > 0) {
        // Linear falloff: with force 100 and radius 10, bounds 4 away get a scale of 0.6 and a
        // push of 60, and at 10 or more nothing. A radius of 0 or less means full strength at any
        // distance.
        if (d >= radius) return;
        scale = 1.0f - d / radius;
    }
    Vector3 dir = worldCenterOfMass() - centre;
    // With the blast centre on the centre of mass there is no direction to normalize, so the push
    // goes straight up.
    dir = dir.magnitude() > 1e-6f ? dir.normalized() : Vector3::up();
    addForce(dir * (force * scale), mode);
}

Vector3 Rigidbody::getPointVelocity(const Vector3& p) const {
    return velocity() + Vector3::cross(angularVelocity(), p - worldCenterOfMass());
}
// Takes a local point, but the velocity returned is in world space.
Vector3 Rigidbody::getRelativePointVelocity(const Vector3& p) const {
    return getPointVelocity(transform().transformPoint(p));
}

Vector3 Rigidbody::closestPointOnBounds(const Vector3& p) const {
    bool any = false;
    Bounds all;
    for (Collider* c : sceneObject().getComponentsInChildren<Collider>()) {
        // Child objects may carry colliders that belong to another body; these, triggers and
        // colliders without physics state don't count towards the bounds.
        if (c->attachedRigidbody() != this || c->isTrigger() || !c->physicsState()) continue;
        const Bounds b = c->bounds();
        // The first box replaces the default one, which would otherwise stretch the result by its
        // own extent.
        if (!any)
            all = b, any = true;
        else
            all.encapsulate(b);
    }
    // With no usable collider the centre of mass stands in, so addExplosionForce still has a point
    // to measure to.
    return any ? all.closestPoint(p) : worldCenterOfMass();
}

}  // namespace engine
