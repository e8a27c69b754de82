/*
 * Replaces the engine's gravity on a rigidbody with a force along a direction of its own. That
 * direction, held in normal, points the way the object falls, so it is the reverse of a surface's
 * normal; callers set it, a collision can replace it while normalAssigned is false, and a centre
 * point overrides it for the step. fixedUpdate applies the force and then casts a ray whose
 * result, onGround, decides whether the next step pushes again. A turret that hits a wall or
 * ceiling leaves this loop and is moved into place by stickToSurface.
 */
#include "src/character/gravity/artificialObjectGravity.h"

#include <cmath>

#include "engine/core/messageArgument.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

// Compares with a tolerance of 0.00001 in length, since a normal returned by a ray is seldom
// exactly equal to a constant.
bool sameVector(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

// Triggers and colliders that belong to a rigidbody do not count as ground, so an object cannot
// come to rest on something that may move away, nor on its own body.
bool solidStatic(const engine::RaycastHit& h) {
    Collider* c = h.collider.get();
    return c && !c->isTrigger() && !c->attachedRigidbody();
}

// The direction from `from` to `to`; an object exactly at its centre keeps `fallback`.
Vector3 directionOr(Vector3 from, Vector3 to, Vector3 fallback) {
    const Vector3 d = to - from;
    return d.sqrMagnitude() < 1e-10f ? fallback : d.normalized();
}

}  // namespace

// Does its work once, on whichever entry point runs first. originalGravityForce therefore keeps
// the force as it was at that moment, and later changes do not alter it.
void artificialObjectGravity::locateReferences() {
    if (objectActivated) return;
    objectActivated = true;
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    if (!mainCollider) mainCollider = sceneObject().getComponent<Collider>();
    mainRigidbodyLocated = mainRigidbody.get() != nullptr;
    originalGravityForce = gravityForce;
}

void artificialObjectGravity::enableGravity(LayerMask newLayer,
                                            engine::PhysicMaterial* frictionMaterial,
                                            Vector3 normalDirection) {
    locateReferences();
    highFrictionMaterial = frictionMaterial;
    layer = newLayer;
    if (Rigidbody* body = mainRigidbody.get()) body->setUseGravity(false);
    normal = normalDirection;
    // Leaves the direction open, so the first suitable collision may replace it; setCurrentGravity
    // sets the flag instead and so shuts collisions out.
    normalAssigned = false;
}

void artificialObjectGravity::setCurrentGravity(Vector3 newNormal) {
    locateReferences();
    if (Rigidbody* body = mainRigidbody.get()) body->setUseGravity(false);
    normal = newNormal;
    normalAssigned = true;
}

void artificialObjectGravity::setZeroGravityActiveState(bool state) {
    locateReferences();
    zeroGravityActive = state;
    // Switching the state off does not turn the engine's gravity back on: the component's own
    // force takes over again in the next fixedUpdate.
    if (state)
        if (Rigidbody* body = mainRigidbody.get()) body->setUseGravity(false);
}

void artificialObjectGravity::setUseCenterPointActiveState(bool state, Transform* newCenterPoint) {
    currentCenterPoint = newCenterPoint;
    useCenterPointActive = state;
}

void artificialObjectGravity::setUseCenterPointListForRigidbodiesState(
    bool state, const std::vector<Ref<Transform>>& newList) {
    useCenterPointListForRigidbodies = state;
    centerPointList = newList;
}

void artificialObjectGravity::setGravityForceValue(bool setOriginal, float newValue) {
    gravityForce = setOriginal ? originalGravityForce : newValue;
}

// Hands the object back to the engine's gravity. The two methods below leave the body's gravity
// setting as it is, and the last of them leaves the layer alone too.
void artificialObjectGravity::removeGravity() {
    sceneObject().setLayer(LayerMask::nameToLayer("Default"));
    if (Rigidbody* body = mainRigidbody.get()) body->setUseGravity(true);
    Object::destroy(this);
}

void artificialObjectGravity::removeGravityComponent() {
    sceneObject().setLayer(LayerMask::nameToLayer("Default"));
    Object::destroy(this);
}

void artificialObjectGravity::removeJustGravityComponent() {
    Object::destroy(this);
}

void artificialObjectGravity::fixedUpdate() {
    locateReferences();
    Rigidbody* body = mainRigidbody.get();
    // A kinematic body ignores forces, so the step is skipped; this also keeps the loop out of the
    // way while stickToSurface moves the object.
    if (active && body && !body->isKinematic()) {
        Vector3 direction = normal;
        currentPosition = transform().position();
        if (useCenterPointActive) {
            if (useCenterPointListForRigidbodies) {
                // Looks for the nearest centre anew in each step, so the pull changes over as the
                // object drifts. Empty entries are skipped, and if none is left the previous
                // centre stays in use.
                float best = INFINITY;
                for (const Ref<Transform>& c : centerPointList) {
                    Transform* centre = c.get();
                    if (!centre) continue;
                    const float d = (centre->position() - currentPosition).magnitude();
                    if (d < best) {
                        best = d;
                        currentCenterPoint = centre;
                    }
                }
            }
            if (Transform* centre = currentCenterPoint.get())
                direction = useInverseDirectionToCenterPoint
                                ? directionOr(centre->position(), currentPosition, direction)
                                : directionOr(currentPosition, centre->position(), direction);
        }
        currentNormalDirection = direction;
        Collider* collider = mainCollider.get();
        if (!zeroGravityActive) {
            if (!onGround) {
                // onGroundChecked remembers which material is in place, so it is swapped only when
                // the ground state changes and not in every step.
                if (onGroundChecked) {
                    if (collider) collider->setMaterial(nullptr);
                    onGroundChecked = false;
                }
                // Multiplying by the mass makes the acceleration the same for all bodies: a
                // gravityForce of 10 moves 1 kg and 5 kg alike.
                body->addForce(direction * gravityForce * body->mass());
                if (body->useGravity()) body->setUseGravity(false);
            } else if (!onGroundChecked) {
                if (collider) collider->setMaterial(highFrictionMaterial.get());
                onGroundChecked = true;
            }
            // The ray starts at the object's centre, so half its x scale is added to get past its
            // own extent: scale 2 with a rayDistance of 0.5 gives 1.5.
            const float length = rayDistance + transform().localScale().x * 0.5f;
            if (!engine::Physics::raycast(currentPosition, direction, hit, length, layer)) {
                onGround = false;
            } else if (solidStatic(hit)) {
                // Set after the force was applied, so the push stops from the next step. A hit on
                // something that is not solid and static leaves onGround as it was.
                onGround = true;
                const float dt = engine::Time::deltaTime();
                downVelocity = Vector3::dot(body->velocity(), transform().up());
                // The value is measured along the object's own up, so above 0.5 it is lifting off.
                // It is then drawn to the contact by at most groundAdherence * dt, for example 0.2
                // with 10 and 0.02.
                if (downVelocity > 0.5f)
                    body->setPosition(
                        Vector3::moveTowards(body->position(), hit.point, groundAdherence * dt));
                // Clears the whole velocity, not just the part along up, so a settled object does
                // not creep sideways.
                if (std::fabs(downVelocity) < 0.01f) body->setVelocity(Vector3::zero());
            }
        } else if (onGround) {
            // Clears the ground state along with the material, so that when zero gravity ends the
            // object is pushed again at once.
            onGround = false;
            onGroundChecked = false;
            if (collider) collider->setMaterial(nullptr);
        }
    }
    // Without a rigidbody there is nothing to push, so the component removes itself.
    if (!mainRigidbodyLocated) {
        sceneObject().setLayer(LayerMask::nameToLayer("Default"));
        Object::destroy(this);
    }
}

void artificialObjectGravity::onCollisionEnter(const engine::Collision& collision) {
    if (!active || normalAssigned) return;
    Rigidbody* body = mainRigidbody.get();
    if (body && body->isKinematic()) return;
    if (SceneObject* other = collision.sceneObject())
        if (other->layer() == LayerMask::nameToLayer("Ignore Raycast")) return;
    if (collision.contacts.empty()) return;
    engine::RaycastHit surface;
    // The contact only tells where to look: a ray of up to 3 units against its normal finds the
    // surface itself, whose own normal and point are then used.
    if (!engine::Physics::raycast(transform().position(), -collision.contacts.front().normal,
                                  surface, 3, layer) ||
        !solidStatic(surface))
        return;
    // Reversed to become the direction of the pull: a ceiling's normal of (0, -1, 0) gives (0, 1,
    // 0), so the object falls upwards.
    normal = -surface.normal;
    hitPoint = surface.point;
    // Other objects stop here with normalAssigned still false, so their next collision can turn
    // the pull again.
    if (!sceneObject().compareTag("turret")) return;
    // On level ground the pull equals the engine's own direction, so the component is no longer
    // needed.
    if (sameVector(normal, Vector3::down())) {
        removeGravity();
        return;
    }
    normalAssigned = true;
    if (body && !body->isKinematic()) {
        stopTask(stickTask);
        stickTask = startTask(stickToSurface());
    }
}

// A turret thrown against a wall or a ceiling turns its up to the surface's normal and settles
// 0.5 m above the contact, within a third of a second.
engine::Task artificialObjectGravity::stickToSurface() {
    Rigidbody* body = mainRigidbody.get();
    if (body) {
        body->setUseGravity(true);
        // Keeps physics from moving the body while the loop below sets its transform directly.
        body->setIsKinematic(true);
    }
    useGravityActive = true;
    Transform& t = transform();
    const Quaternion start = t.rotation();
    // Turned so its up is the surface's normal; when its right already lies along that normal
    // the look direction is undefined and the shortest turn of its up is taken instead.
    const Vector3 forward = Vector3::cross(t.right(), -normal);
    const Quaternion target = forward.sqrMagnitude() > 1e-6f
                                  ? Quaternion::lookRotation(forward, -normal)
                                  : Quaternion::fromToRotation(t.up(), -normal) * start;
    float progress = 0;
    while (progress < 1) {
        // At 0.02 s a frame this adds 0.06, so the loop ends after 17 frames.
        progress += 3 * engine::Time::deltaTime();
        t.setRotation(Quaternion::slerp(start, target, progress));
        // Uses the up just set by the rotation, so the target shifts as the object turns. The step
        // limit is progress itself, so the approach speeds up: 0.06 in the first frame, 0.12 in
        // the second.
        t.setPosition(Vector3::moveTowards(t.position(), hitPoint + t.up() * 0.5f, progress));
        co_await engine::nextFrame();
    }
    sceneObject().setLayer(LayerMask::nameToLayer("Default"));
    // onCollisionEnter does not start this task for a downward pull, so this holds only if the
    // direction was changed during the turn, as setCurrentGravity can do.
    if (sameVector(normal, Vector3::down())) {
        sceneObject().sendMessage("enabledKinematic", engine::MessageArgument(false));
        removeGravity();
    }
}
