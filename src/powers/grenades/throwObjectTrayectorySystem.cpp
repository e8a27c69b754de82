/*
 * Finds a target point from an aim ray and launches a held object with the velocity that reaches
 * it. calculateThrowDirection stores currentTargetPosition, instantiateObject or
 * setCurrentObjectToThrow parks the object at the hold point, and throwObject reads both, so the
 * aim has to be calculated first or the throw uses the last stored target. After the launch the
 * held references are cleared, which makes room for the next object. The input wrappers in the
 * header check throwObjectEnabled; the methods here do not.
 */
#include "src/powers/grenades/throwObjectTrayectorySystem.h"

#include <cmath>

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/combat/damage/applyDamage.h"
#include "src/powers/powerEffects/launchedObjects.h"

using engine::Physics;

const engine::MessageTable* throwObjectTrayectorySystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputCalculateThrowDirection",
                 &throwObjectTrayectorySystem::inputCalculateThrowDirection)
            .add("inputInstantiateObject", &throwObjectTrayectorySystem::inputInstantiateObject)
            .add("inputThrowObject", &throwObjectTrayectorySystem::inputThrowObject)
            .add("calculateThrowDirection", &throwObjectTrayectorySystem::calculateThrowDirection)
            .add("instantiateObject", &throwObjectTrayectorySystem::instantiateObject)
            .add("throwObject", &throwObjectTrayectorySystem::throwObject)
            .add("setCurrentObjectToThrow", &throwObjectTrayectorySystem::setCurrentObjectToThrow);
    return &table;
}

Transform* throwObjectTrayectorySystem::holdPoint() {
    return throwPosition ? throwPosition.get() : &transform();
}

Vector3 throwObjectTrayectorySystem::arcUp() const {
    return playerCameraGameObject ? playerCameraGameObject->transform().up() : Vector3::up();
}

void throwObjectTrayectorySystem::calculateThrowDirection() {
    Transform* cameraTransform = mainCameraTransform.get();
    if (!cameraTransform) return;
    raycastOrigin = cameraTransform->position();
    raycastDirection = cameraTransform->forward();
    // In a view that is neither free nor 2.5D the camera system supplies the ray; otherwise the
    // camera transform's position and forward are kept.
    if (checkIfLockedCameraActive && mainPlayerCamera && !mainPlayerCamera->isCameraTypeFree() &&
        !mainPlayerCamera->is2_5ViewActive()) {
        newRay = mainPlayerCamera->getCameraRaycastDirection();
        raycastOrigin = newRay.origin;
        raycastDirection = newRay.direction;
    }
    // A provisional target that the hits below replace; it stands when both rays miss.
    if (targetPositionTransform) currentTargetPosition = targetPositionTransform->position();

    const float distance = useInfiniteRaycastDistance ? Physics::infinity : maxRaycastDistance;
    float hitRayLength = distance;
    bool found = Physics::raycast(raycastOrigin, raycastDirection, hit, distance,
                                  layerToCheckThrowObject.value);
    if (!found) {
        // This setting takes precedence over the second ray. From (0, 1, 0) along (0, 0, 1) with a
        // distance of 15, the target is (0, 1, 15).
        if (useMaxDistanceWhenNoSurfaceFound) {
            currentTargetPosition =
                raycastOrigin + raycastDirection * maxDistanceWhenNoSurfaceFound;
            return;
        }
        if (targetPositionTransform) {
            // The second ray keeps the aim direction but starts at the fallback point and has no
            // length limit, so it can find surfaces beyond maxRaycastDistance. hitRayLength
            // follows it, so that the recast past the player has the same reach.
            found = Physics::raycast(targetPositionTransform->position(), raycastDirection, hit,
                                     Physics::infinity, layerToCheckThrowObject.value);
            hitRayLength = Physics::infinity;
        }
    }
    if (!found) return;
    currentTargetPosition = hit.point;
    // The thrower's own body is no target: the next surface beyond it is.
    if (playerCollider && hit.collider.get() == playerCollider.get()) {
        engine::RaycastHit beyond;
        // Starting 0.2 past the hit keeps the ray from reporting the same point again. If nothing
        // lies beyond, the point on the player's collider stays the target.
        if (Physics::raycast(hit.point + raycastDirection * 0.2f, raycastDirection, beyond,
                             hitRayLength, layerToCheckThrowObject.value)) {
            hit = beyond;
            currentTargetPosition = beyond.point;
        }
    }
}

void throwObjectTrayectorySystem::instantiateObject() {
    // A held object is kept, so repeated calls do not create more.
    if (currentObjectToThrow || !objectToThrow) return;
    Transform* hold = holdPoint();
    SceneObject& created = engine::instantiate(*objectToThrow, hold->position(), hold->rotation());
    setCurrentObjectToThrow(&created);
}

void throwObjectTrayectorySystem::setCurrentObjectToThrow(SceneObject* newObject) {
    if (!newObject) return;
    currentObjectToThrow = newObject;
    Transform* hold = holdPoint();
    newObject->transform().setParent(hold);
    newObject->transform().setPositionAndRotation(hold->position(), hold->rotation());
    newObject->setActive(true);
    newObjectToThrowRigidbody = newObject->getComponent<Rigidbody>();
    // Kinematic while held, so gravity and contacts do not move it off the hold point; throwObject
    // switches this back.
    if (newObjectToThrowRigidbody) newObjectToThrowRigidbody->setIsKinematic(true);
    // Colliders on child objects are included, since one left out could push against the player
    // from the hold point.
    if (ignoreCollisionsWithPlayerEnabled && playerCollider)
        for (Collider* part : newObject->getComponentsInChildren<Collider>())
            Physics::ignoreCollision(*part, *playerCollider, true);
}

Vector3 throwObjectTrayectorySystem::getParableSpeed(Vector3 origin, Vector3 target) const {
    const Vector3 up = arcUp();
    const float gravity = Physics::gravity().magnitude();
    const Vector3 toTarget = target - origin;
    const float height = Vector3::dot(toTarget, up);
    const Vector3 flat = toTarget - up * height;
    const float flatLength = flat.magnitude();
    // A target straight above or below has no usable flat direction; zero avoids dividing by
    // almost nothing and leaves a purely vertical launch.
    const Vector3 flatDirection = flatLength > 1e-5f ? flat / flatLength : Vector3::zero();
    // The flight time comes from the straight distance at 20 units per second. For a level target
    // 20 away and gravity 9.81 it is 1 s, giving 20 horizontally and 0 / 1 + 1 * 9.81 * 0.5 =
    // 4.905 upward, which gravity cancels at the moment of arrival. Only the size of gravity is
    // used, so the arc meets the target when gravity points opposite to arcUp.
    const float flightTime = toTarget.magnitude() / 20;
    // A target on the throw point itself: the object is let go where it is.
    if (flightTime <= 0) return Vector3::zero();
    const Vector3 horizontal =
        Vector3::projectOnPlane(flatDirection * (flatLength / flightTime), up);
    const float vertical = height / flightTime + flightTime * gravity * 0.5f;
    return horizontal + up * vertical;
}

Vector3 throwObjectTrayectorySystem::getTrajectoryPoint(Vector3 origin, Vector3 velocity,
                                                        float seconds) {
    // With velocity (0, 4.905, 20), gravity (0, -9.81, 0) and 1 s from the origin this gives (0,
    // 0, 20), matching the example in getParableSpeed.
    return origin + velocity * seconds + Physics::gravity() * (0.5f * seconds * seconds);
}

void throwObjectTrayectorySystem::throwObject() {
    // With nothing held and no objectToThrow this still yields nothing, and the method ends
    // without a throw.
    if (!currentObjectToThrow) instantiateObject();
    SceneObject* thrown = currentObjectToThrow.get();
    if (!thrown) return;
    Transform& body = thrown->transform();
    if (throwInCustomTransformDirection && customTransformDirection)
        currentThrowSpeed = customTransformDirection->forward() * customThrowDirectionAmount;
    else
        currentThrowSpeed = getParableSpeed(body.position(), currentTargetPosition);
    if (rotateObjectTowardThrowDirection) body.lookAt(currentTargetPosition);
    // Detached before the launch, or the hold point's movement would keep dragging the object
    // along.
    body.setParent(nullptr);
    if (Rigidbody* rigidbody = thrown->getComponent<Rigidbody>()) {
        // A kinematic body ignores forces, so this has to come before addForce. VelocityChange
        // disregards mass, so light and heavy objects follow the same computed arc.
        rigidbody->setIsKinematic(false);
        rigidbody->addForce(currentThrowSpeed, engine::ForceMode::VelocityChange);
    }
    if (addLaunchObjectComponent) {
        launchedObjects* launched = thrown->getComponent<launchedObjects>();
        // Added only when absent, so an object that already has the component does not get a
        // second one.
        if (!launched) launched = &thrown->addComponent<launchedObjects>();
        launched->setCurrentPlayer(playerControllerGameObject.get());
    }
    if (addGrabbedObjectStateComponent)
        applyDamage::checkGravityRoomForGrabbedObject(thrown, playerControllerGameObject.get());
    currentObjectToThrow = nullptr;
    newObjectToThrowRigidbody = nullptr;
}
