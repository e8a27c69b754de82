// vehicleGravityControl: turning to a surface (the timed turns, the turn at once, the landings
// ordered from outside), following the surface below, and riding moving objects.
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/parentAssignedSystem.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

using engine::Mathf;
using engine::Time;

namespace {

// Compares by squared distance, so vectors less than 0.00001 apart count as equal. Rounding
// between two hits on the same flat face then doesn't look like a new surface.
bool sameVector(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

// The rotation of `t` turned so that its up is `normal`: it looks along cross(its right, normal).
// When its right is (nearly) along the normal, that cross has no direction: its forward, laid on
// the surface, stands in, and failing that its up.
Quaternion alignedRotation(const Transform& t, Vector3 normal) {
    // For a level vehicle with right (1,0,0) and normal (0,1,0), the cross gives (0,0,1), its own
    // forward, so nothing turns. Against a wall with normal (-1,0,0) the cross is zero and the
    // projected forward (0,0,1) is used, which rolls the vehicle without changing its heading.
    const Vector3 up = normal.normalized();
    Vector3 forward = Vector3::cross(t.right(), up);
    if (forward.sqrMagnitude() < 1e-4f) forward = Vector3::projectOnPlane(t.forward(), up);
    if (forward.sqrMagnitude() < 1e-4f) forward = Vector3::projectOnPlane(t.up(), up);
    return Quaternion::lookRotation(forward.normalized(), up);
}

}  // namespace

void vehicleGravityControl::setCustomNormal(Vector3 normal) {
    // A zero vector has no up to turn to.
    if (normal.sqrMagnitude() < 1e-10f) return;
    transform().setRotation(alignedRotation(transform(), normal));
    if (Transform* camera = cameraTransform())
        camera->setRotation(alignedRotation(*camera, normal));
    // Stored at the length the caller gave; only the copy used for the rotations is normalised.
    currentNormal = normal;
    setControllerNormal(normal);
}

void vehicleGravityControl::rotateToSurface(Vector3 normal, float rotSpeed) {
    // Two turns at once would both write the vehicle's and the camera's rotation every frame, so
    // the running one is stopped before its successor starts.
    stopTask(rotateVehicleCoroutine);
    rotateVehicleCoroutine = startTask(surfaceRotation(normal, rotSpeed, false));
}

void vehicleGravityControl::rotateVehicleToLandSurfaceCoroutine(Vector3 hitNormal) {
    stopTask(rotateVehicleCoroutine);
    // Speed 2 makes the turn last half a second, as the turn's progress runs from 0 to 1 at that
    // rate. The landing flag makes its end switch the down force back on.
    rotateVehicleCoroutine = startTask(surfaceRotation(hitNormal, 2, true));
}

// Timed turn shared by ordinary surface changes and landings. Start and target rotations are fixed
// once and blended over 1 / rotSpeed seconds, so other rotations applied to the vehicle meanwhile
// are overwritten. rotSpeed must be above zero, or the progress never reaches 1 and the turn never
// ends.
engine::Task vehicleGravityControl::surfaceRotation(Vector3 normal, float rotSpeed, bool landing) {
    Rigidbody* body = mainRigidbody.get();
    // Read before the first wait, because the turn may change the velocity that conservateSpeed
    // gives back at the end. Landings keep only a magnitude, taken by
    // rotateVehicleToRaycastDirection.
    if (!landing && body) previousVelocity = body->velocity();
    rotating = true;
    // The new normal holds from the start of the turn, not its end. rotateVehicleToLandSurface
    // depends on this to tell whether the running turn already heads for a given surface.
    currentNormal = normal;
    setControllerNormal(normal);
    Transform& vehicle = transform();
    Transform* camera = cameraTransform();
    const Quaternion vehicleStart = vehicle.rotation();
    const Quaternion vehicleTarget = alignedRotation(vehicle, normal);
    const Quaternion cameraStart = camera ? camera->rotation() : Quaternion::identity();
    const Quaternion cameraTarget = camera ? alignedRotation(*camera, normal) : cameraStart;
    float t = 0;
    while (t < 1) {
        // With rotSpeed 2 and frames of 0.02 s, progress grows by 0.04 a frame and the turn takes
        // about 25 frames. The last step may pass 1; the clamp makes it end exactly on the target.
        t += Time::deltaTime() * rotSpeed;
        vehicle.setRotation(Quaternion::slerp(vehicleStart, vehicleTarget, Mathf::clamp01(t)));
        // The camera may go away during the turn; it is looked up again each frame.
        if (Transform* lens = cameraTransform(); lens && camera)
            lens->setRotation(Quaternion::slerp(cameraStart, cameraTarget, Mathf::clamp01(t)));
        co_await engine::nextFrame();
    }
    rotating = false;
    // Frames have passed since the body was first looked up and it may be gone, so the old pointer
    // is not reused.
    body = mainRigidbody.get();
    if (landing) {
        useGravity = true;
        // The speed from before a directed landing presses the vehicle onto its new surface.
        if (addPreviousVelocityMagnitude && body)
            body->setVelocity(body->velocity() - currentNormal * previousVelocityMagnitude);
        // Cleared even without a body, so the push belongs to one landing only. With a stored
        // magnitude of 12 and normal (0,1,0), the push adds (0,-12,0).
        addPreviousVelocityMagnitude = false;
    } else {
        // conservateSpeed is a request for a single turn: it is used up here, and a later turn has
        // to set it again.
        if (conservateSpeed && body) body->setVelocity(previousVelocity);
        conservateSpeed = false;
    }
}

void vehicleGravityControl::rotateVehicleToLandSurface(Vector3 hitNormal) {
    // Repeated contacts with the surface being turned to are ignored; otherwise each would restart
    // the half-second turn. A different normal replaces the turn.
    if (rotating && sameVector(currentNormal, hitNormal)) return;
    rotateVehicleToLandSurfaceCoroutine(hitNormal);
}

void vehicleGravityControl::rotateVehicleToRaycastDirection(Vector3 raycastDirection) {
    if (rotating) return;
    const float now = Time::time();
    // Directed landings are at least half a second apart: after one at 10.0, calls before 10.5 do
    // nothing. Zero means none has happened yet, so the first call passes even early in the game.
    if (lastTimeRotateVehicleToRaycastDirection > 0 &&
        now < lastTimeRotateVehicleToRaycastDirection + 0.5f)
        return;
    // Stamped before the ray is cast, so an attempt that finds no surface also uses up the half
    // second.
    lastTimeRotateVehicleToRaycastDirection = now;
    engine::RaycastHit surface;
    if (!raycast(rayOrigin(), raycastDirection, engine::Physics::infinity, surface) ||
        !isSolidSurface(surface))
        return;
    // From here the landing is certain, so every search and the launch end together. Returning
    // earlier leaves them running, and the vehicle carries on as before.
    searchingSurface = false;
    searchingNewSurfaceBelow = false;
    searchAround = false;
    powerActivated = false;
    addPreviousVelocityMagnitude = true;
    if (Rigidbody* body = mainRigidbody.get()) {
        // The speed has to be read before the body is stopped; the landing turn gives it back as a
        // push into the new surface. A body already at rest leaves the stored value alone.
        const float speed = body->velocity().magnitude();
        if (speed > 0) previousVelocityMagnitude = speed;
        body->setVelocity(Vector3::zero());
    }
    setGravityCenterColliderEnabled(false);
    SceneObject& object = surface.collider->sceneObject();
    if (object.compareTag(settings.tagForCircumnavigate)) circumnavigableSurfaceFound = true;
    if (object.compareTag(settings.tagForMovingObjects)) addParent(&object);
    changeGravityControlUse(false);
    usingBoost(false, "StopShake");
    rotateVehicleToLandSurfaceCoroutine(surface.normal);
}

// Finds the surface below, takes a target normal from it and moves currentNormal, the vehicle and
// the camera a fraction of the way there. It is meant to run repeatedly, as each call makes only
// one step.
void vehicleGravityControl::followSurface() {
    surfaceFound = false;
    engine::RaycastHit below;
    // On the ground the ray reaches just past the ground distance, so a surface further down isn't
    // followed. In the air it reaches 10 units to pick up the surface before contact.
    const float length = OnGround ? settings.rayDistance + 0.05f : 10.0f;
    if (raycast(rayOrigin(), -currentNormal, length, below)) {
        currentSurfaceFound = below;
        surfaceFound = true;
        currentCircumnagivateRotationSpeed = circumnavigateRotationSpeed;
    }
    currentUp = transform().up();
    if (checkSurfaceBelowLedge) {
        rayPosition = currentPosition + currentUp * 0.1f;
        if (Transform* parent = gravityAdherenceRaycastParent.get()) {
            // The ledge ray looks ahead along the direction of travel.
            const Rigidbody* body = mainRigidbody.get();
            const Vector3 velocity = body ? body->velocity() : Vector3::zero();
            gravityAdherenceRaycastParentAngleRotation =
                Vector3::signedAngle(transform().forward(), velocity, currentUp);
            parent->setLocalRotation(
                Quaternion::angleAxis(gravityAdherenceRaycastParentAngleRotation, Vector3::up()));
        }
        rayDirection = -currentUp;
        engine::RaycastHit ledge;
        // The ledge ray counts only when nothing lies within one unit below. Its hit then replaces
        // the one from the first ray and brings its own turning speed.
        if (!raycast(rayPosition, rayDirection, 1, ledge))
            if (const Transform* beyond = surfaceBelowRaycastTransform.get())
                if (raycast(beyond->position(), beyond->forward(), surfaceBelowLedgeRaycastDistance,
                            ledge)) {
                    currentSurfaceFound = ledge;
                    surfaceFound = true;
                    currentCircumnagivateRotationSpeed = belowLedgeRotationSpeed;
                }
    }
    // A hit that isn't solid takes neither branch: the normal and any parent stay as they are. The
    // parent is dropped only when no ray hit anything.
    if (surfaceFound && isSolidSurface(currentSurfaceFound)) {
        SceneObject& object = currentSurfaceFound.collider->sceneObject();
        const bool round = object.compareTag(settings.tagForCircumnavigate);
        const bool moving = object.compareTag(settings.tagForMovingObjects);
        // Only round or moving objects set a new target. Over other solid surfaces the last
        // surfaceNormal stays in force, and the turn towards it goes on.
        if (round || moving) {
            const Transform* centre = currentCenterPoint.get();
            const Vector3 fromCentre = centre ? rayOrigin() - centre->position() : Vector3::zero();
            // With a centre point in use, up points from it to the ray origin: centre (0,0,0) and
            // origin (0,3,4) give (0,0.6,0.8). This changes smoothly where face normals would
            // jump. An origin on the centre has no direction, so the hit normal is used.
            surfaceNormal = useCenterPointActive && fromCentre.sqrMagnitude() > 1e-10f
                                ? fromCentre.normalized()
                                : currentSurfaceFound.normal;
        }
        if (moving && !fatherDetected) addParent(&object);
    } else if (!surfaceFound && fatherDetected) {
        removeParent();
    }
    // No surface normal yet: nothing to turn to.
    if (surfaceNormal.sqrMagnitude() < 1e-10f) return;

    // The share of the remaining turn made in this call. Speed 10 over 0.02 s gives 0.2; from 0.1
    // s upwards the clamp holds it at 1, so a slow frame can't overshoot.
    const float s = Mathf::clamp01(currentCircumnagivateRotationSpeed * Time::deltaTime());
    Transform& vehicle = transform();
    Transform* camera = cameraTransform();
    if (useLerpRotation) {
        currentNormal = Vector3::lerp(currentNormal, surfaceNormal, s);
        // In this mode the vehicle and the camera both wait until the surface normal differs
        // enough from the last accepted one, while currentNormal moves on every call.
        if (Vector3::angle(previousNormalDetected, surfaceNormal) >
            minAngleDifferenceToAdhereToSurface) {
            previousNormalDetected = surfaceNormal;
            vehicle.setRotation(
                Quaternion::lerp(vehicle.rotation(), alignedRotation(vehicle, currentNormal), s));
            if (camera)
                camera->setRotation(Quaternion::lerp(camera->rotation(),
                                                     alignedRotation(*camera, currentNormal), s));
        }
    } else {
        currentNormal = Vector3::slerp(currentNormal, surfaceNormal, s);
        // Here the eased normal is compared, and only the vehicle waits. At the default of 4
        // degrees, a difference of 3 leaves the vehicle's rotation alone while the camera still
        // turns.
        if (Vector3::angle(currentNormal, previousNormalDetected) >
            minAngleDifferenceToAdhereToSurface) {
            previousNormalDetected = surfaceNormal;
            vehicle.setRotation(
                Quaternion::slerp(vehicle.rotation(), alignedRotation(vehicle, currentNormal), s));
        }
        if (camera)
            camera->setRotation(
                Quaternion::slerp(camera->rotation(), alignedRotation(*camera, currentNormal), s));
    }
    setControllerNormal(currentNormal);
}

void vehicleGravityControl::checkParentingFromBelow() {
    SceneObject* below = currentObjectBelowVehicle.get();
    // A launch in flight counts as regular even on a custom gravity, so the surface logic at the
    // bottom doesn't run until it has landed.
    const bool regularState =
        (!gravityPowerActive && !circumnavigateCurrentSurfaceActive) || powerActivated;
    if (regularState) {
        if (rotating && (circumnavigableSurfaceFound || fatherDetected))
            circumnavigableSurfaceFound = false;
        const vehicleHUDManager* hub = HUDManager.get();
        if (!checkSurfaceBelowOnRegularState || gravityPowerActive ||
            (hub && hub->vehicleSetAsChildOfParent))
            return;
        if (!below) {
            previousSurfaceBelowVehicle = nullptr;
            // Short hops don't end the ride. With the default 0.5 s and the last contact at 20.0,
            // the parent is released only after 20.5.
            if (fatherDetected && Time::time() > lastTimeParentFound + timeToSetNullParentOnAir)
                removeParent();
        } else if (below->compareTag(settings.tagForMovingObjects) &&
                   below != previousSurfaceBelowVehicle.get()) {
            // Remembering the object makes the parenting happen once per object instead of on
            // every call.
            previousSurfaceBelowVehicle = below;
            addParent(below);
            lastTimeParentFound = Time::time();
        } else if (below == previousSurfaceBelowVehicle.get() && fatherDetected) {
            // Still on it: the time in the air before leaving it counts from here.
            lastTimeParentFound = Time::time();
        } else if (fatherDetected && !isPartOfParentHierarchy(below)) {
            removeParent();
        }
        return;
    }
    // On a custom gravity, nothing below doesn't detach the vehicle here; followSurface does that
    // when its own rays miss.
    if (!below) {
        previousSurfaceBelowVehicle = nullptr;
        if (rotating) circumnavigableSurfaceFound = false;
        return;
    }
    circumnavigableSurfaceFound = below->compareTag(settings.tagForCircumnavigate);
    if (below->compareTag(settings.tagForMovingObjects) &&
        below != previousSurfaceBelowVehicle.get()) {
        previousSurfaceBelowVehicle = below;
        addParent(below);
    } else if (fatherDetected && !isPartOfParentHierarchy(below)) {
        removeParent();
    }
    // Evaluated after the parent may have changed above, so a parent just added counts and one
    // just removed doesn't.
    recalculatingSurface = circumnavigableSurfaceFound || fatherDetected;
}

void vehicleGravityControl::addParent(SceneObject* obj) {
    if (!obj) return;
    // A marker without an assigned parent falls back to the object itself. The new parent replaces
    // an earlier one directly, with no removeParent needed first.
    SceneObject* parent = obj;
    if (auto* marker = obj->getComponent<parentAssignedSystem>())
        if (SceneObject* assigned = marker->getAssignedParent()) parent = assigned;
    fatherDetected = parent;
    setFatherDetectedAsParent();
}

void vehicleGravityControl::setFatherDetectedAsParent() {
    SceneObject* father = fatherDetected.get();
    if (!father) return;
    transform().setParent(&father->transform());
    // The camera is attached as well, so it is carried along with the vehicle.
    if (Transform* camera = cameraTransform()) camera->setParent(&father->transform());
}

void vehicleGravityControl::removeParent() {
    setNullParent();
    fatherDetected = nullptr;
}

void vehicleGravityControl::setNullParent() {
    transform().setParent(nullptr);
    if (Transform* camera = cameraTransform()) camera->setParent(nullptr);
}

// The object below needn't be the parent itself: a marker can name an object higher up, and the
// colliders driven over are then its children. Without a parent or an object the answer is false.
bool vehicleGravityControl::isPartOfParentHierarchy(SceneObject* obj) const {
    const SceneObject* father = fatherDetected.get();
    return obj && father && (obj == father || obj->transform().isChildOf(father->transform()));
}
