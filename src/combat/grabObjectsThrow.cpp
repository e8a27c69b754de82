// The throwing side of the grab component: a charge that grows while the launch action is
// held, the release that throws (or only drops after a short press), the throw direction toward
// what the camera looks at, and the force given to the thrown object's bodies.
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/senses/noiseSystem.h"
#include "src/combat/grabObjects.h"
#include "src/combat/grabbedObjectMeleeAttackSystem.h"

namespace {
// The launch inputs wait this long after the grab input, so the press that grabbed cannot throw.
constexpr float kLaunchInputDelay = 0.3f;

// Climbs from the collider's transform through its parents, so a collider on a child counts as
// part of the object. A null collider or object gives false.
bool partOf(const engine::Collider* collider, const SceneObject* object) {
    if (!collider || !object) return false;
    for (const Transform* t = &collider->transform(); t; t = t->parent())
        if (&t->sceneObject() == object) return true;
    return false;
}
}  // namespace

// `grabbed` must already be true, so launch inputs are ignored until the hold has settled, however
// long ago the grab input was.
bool grabObjects::launchInputAllowed() const {
    return grabObjectsEnabled && !grabObjectsInputPaused && grabbed &&
           engine::Time::time() > lastTimeGrabbedObjectInput + kLaunchInputDelay;
}

// Only raises the flag. The charge itself grows in addForceToLaunchObject.
void grabObjects::inputHoldToLaunchObject() {
    if (!launchInputAllowed()) return;
    if (ignoreDropMeleeWeaponIfCarried && mainGrabbedObjectMeleeAttackSystem &&
        mainGrabbedObjectMeleeAttackSystem->carryingObject)
        return;
    holdingLaunchInputActive = true;
}

void grabObjects::inputReleaseToLaunchObject() {
    if (!launchInputAllowed()) return;
    // Cleared before the melee check, so a weapon in hand cannot leave the charge flag set.
    holdingLaunchInputActive = false;
    if (ignoreDropMeleeWeaponIfCarried && mainGrabbedObjectMeleeAttackSystem &&
        mainGrabbedObjectMeleeAttackSystem->carryingObject)
        return;
    launchObject();
}

void grabObjects::addForceToLaunchObject() {
    // Only an object held floating charges; one carried in the hands is only dropped.
    if (carryingPhysicalObject || !objectHeld) return;
    // The cap is tested before the step, so the last step may pass it: at 1500 per second and 0.02
    // s frames each adds 30, and 3480 becomes 3510, then stops. The 300 threshold takes about 0.2
    // s to reach.
    if (holdTimer < maxThrowForce) holdTimer += engine::Time::deltaTime() * increaseThrowForceSpeed;
}

// Must run while the object is still held, because it reads `objectHeld` and
// `carryingPhysicalObject`.
void grabObjects::computeDropThrowDirection() {
    // Zero means no direction, and addForceToThrownRigidbody then falls back to the camera's
    // forward.
    throwObjectDirection = Vector3();
    SceneObject* held = objectHeld.get();
    if (!useThrowObjectsLayer || !held) return;
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    const Vector3 forward = eye.forward();
    const Vector3 objectPosition = held->transform().position();
    // A carried object sits off the camera's line, so the ray starts at the eye and the throw
    // converges on the point hit. For a floating object the ray starts at the object itself, so
    // the result runs along the camera's forward.
    const Vector3 origin = carryingPhysicalObject ? eye.position() : objectPosition;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, forward, hit, engine::Physics::infinity,
                                 throwObjectsLayerToCheck)) {
        const bool own =
            partOf(hit.collider.get(), held) || partOf(hit.collider.get(), &sceneObject());
        if (!own) {
            throwObjectDirection = (hit.point - objectPosition).normalized();
            return;
        }
        // The first hit was the held object or the character, so a second ray continues from that
        // point. If it finds nothing, or one of them again, plain forward is used.
        engine::RaycastHit second;
        if (engine::Physics::raycast(hit.point, forward, second, engine::Physics::infinity,
                                     throwObjectsLayerToCheck) &&
            !partOf(second.collider.get(), held) &&
            !partOf(second.collider.get(), &sceneObject())) {
            throwObjectDirection = (second.point - objectPosition).normalized();
            return;
        }
    }
    throwObjectDirection = forward;
}

// Unlike computeDropThrowDirection, this needs no held object and always casts from the eye. It
// also overwrites the stored direction that the next push reads.
Vector3 grabObjects::getThrowDirection() {
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    const Vector3 forward = eye.forward();
    const Vector3 origin = eye.position();
    Vector3 direction = forward;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, forward, hit, engine::Physics::infinity,
                                 throwObjectsLayerToCheck)) {
        if (!partOf(hit.collider.get(), &sceneObject())) {
            direction = (hit.point - origin).normalized();
        } else {
            engine::RaycastHit second;
            if (engine::Physics::raycast(hit.point, forward, second, engine::Physics::infinity,
                                         throwObjectsLayerToCheck) &&
                !partOf(second.collider.get(), &sceneObject()))
                direction = (second.point - hit.point).normalized();
        }
    }
    throwObjectDirection = direction;
    return direction;
}

void grabObjects::launchObject() {
    SceneObject* held = objectHeld.get();
    if (!held) return;
    // The object, its body, the carry state and the direction are all taken before dropObject ends
    // the hold.
    currentObjectToThrow = held;
    engine::Rigidbody* body = held->getComponent<engine::Rigidbody>();
    const bool regularObject = !carryingPhysicalObject;
    carryingPhysicalObjectPreviously = carryingPhysicalObject;
    computeDropThrowDirection();
    dropObject();
    if (!body) return;
    body->setUseGravity(true);
    // The comparison is strict, so a charge of exactly 300 still only drops. A charge of 900
    // throws with 900 + 10 = 910. Carried objects always take the other branch.
    if (regularObject && holdTimer > minTimeToIncreaseThrowForce) {
        addForceToThrownRigidbody(held, holdTimer + extraThorwForce);
    } else if (useForceWhenObjectDropped) {
        const bool firstPerson = isFirstPersonActive();
        if (firstPerson && useForceWhenObjectDroppedOnFirstPerson)
            addForceToThrownRigidbody(held, forceWhenObjectDroppedOnFirstPerson);
        else if (!firstPerson && useForceWhenObjectDroppedOnThirdPerson)
            addForceToThrownRigidbody(held, forceWhenObjectDroppedOnThirdPerson);
    }
    // Reset only after the push, since addForceToThrownRigidbody still reads the charge to choose
    // a direction.
    holdTimer = 0;
}

void grabObjects::addForceToThrownRigidbody(SceneObject* objectToThrow, float force) {
    if (!objectToThrow) return;
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    for (engine::Rigidbody* body : objectToThrow->getComponentsInChildren<engine::Rigidbody>()) {
        if (body->isKinematic()) continue;
        // Looks for colliders on the body's own object, not on its children.
        if (body->sceneObject().getComponents<engine::Collider>().empty()) continue;
        Vector3 direction = eye.forward();
        // An object carried in third person leaves along the character's facing instead of the
        // camera's when uncharged. Storing that direction lets the check below keep it, and pass
        // it to the object's other bodies, while `useThrowObjectsLayer` is on.
        if (carryingPhysicalObjectPreviously && !isFirstPersonActive()) {
            if (holdTimer < minTimeToIncreaseThrowForce) {
                direction = transform().forward();
                throwObjectDirection = direction;
            }
            carryingPhysicalObjectPreviously = false;
        }
        if (useThrowObjectsLayer && throwObjectDirection.sqrMagnitude() > 0)
            direction = throwObjectDirection;
        // With force 910, mass 2 and divider 1, the push is 455 with the mass setting and 1820
        // without it. In Force mode the engine divides by mass, which cancels the multiplication
        // in the second case.
        const float amount = takeObjectMassIntoAccountOnThrowEnabled
                                 ? force / (body->mass() * objectMassDividerOnThrow)
                                 : body->mass() * force;
        const Vector3 push = direction * amount;
        body->addForce(push, powerForceMode);
        checkIfEnableNoiseOnCollision(objectToThrow, push.magnitude());
    }
}

// The `launchSpeed` passed in is the size of the push, not a measured velocity, so the minimum
// must be set on that scale. Objects without a noiseSystem are left alone.
void grabObjects::checkIfEnableNoiseOnCollision(SceneObject* objectToCheck, float launchSpeed) {
    if (!launchedObjectsCanMakeNoise || !objectToCheck ||
        launchSpeed < minObjectSpeedToActivateNoise)
        return;
    if (auto* noise = objectToCheck->getComponent<noiseSystem>()) noise->useNoise = true;
}
