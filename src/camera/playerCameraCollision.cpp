// Keeping the camera out of walls: a sphere cast from the pivot towards the camera snaps the
// camera in at once on a hit and eases it back out without one; the pivot is kept clear the
// same way by a cast from the rig.
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/camera/playerCamera.h"

// Either flag is enough to turn the casts on: the rig-wide one covers all camera states, the other
// belongs to the state in force. Both casts in this file ask here.
bool playerCamera::collisionApplies() const {
    return cameraCollisionAlwaysActive || currentState.cameraCollisionActive;
}

float playerCamera::lerpSpeedToUse() const {
    return currentState.useCustomMovementLerpSpeed ? currentState.movementLerpSpeed
                                                   : movementLerpSpeed;
}

// Relies on currentDeltaTime, which getCurrentDeltaTime leaves behind, so that has to run earlier
// in the same callback.
void playerCamera::checkCameraPosition() {
    Transform* pivot = pivotCameraTransform.get();
    Transform* holder = mainCameraTransform.get();
    if (!pivot || !holder) return;
    const Vector3 pivotPosition = pivot->position();
    const Vector3 offset = currentState.camPositionOffset;
    Vector3 direction = holder->position() - pivotPosition;
    // The reach comes from the wanted offset, not from where the camera stands now. A camera
    // already pulled in to 1 still probes the full way out: an offset of (0, 0, -4) with an extra
    // distance of 0.5 casts 4.5.
    const float length = offset.magnitude();

    collisionSurfaceFound = false;
    if ((!fullBodyAwarenessActive || checkCameraCollisionEvenOnFullBodyAwarenessActive) &&
        collisionApplies()) {
        engine::RaycastHit hit;
        if (engine::Physics::sphereCast(pivotPosition, maxCheckDist, direction, hit,
                                        length + extraCameraCollisionDistance, settings.layer)) {
            // A camera sitting on the pivot has no direction to normalise; zero then puts the
            // target on the pivot itself.
            direction = direction.magnitude() < 1e-5f ? Vector3::zero() : direction.normalized();
            collisionDistance = hit.distance;
            const Vector3 target = pivotPosition + direction * collisionDistance;
            const Vector3 local = pivot->inverseTransformPoint(target);
            // Height is taken from the offset, so a hit changes the camera's local x and z but
            // never its local y.
            holder->setLocalPosition(Vector3(local.x, offset.y, local.z));
            collisionSurfaceFound = true;
            return;
        }
    }
    // Covers a fraction of what remains: speed 10 at 0.02 s moves 0.2 of the way. The clamp keeps
    // a long frame from overshooting the offset.
    holder->setLocalPosition(Vector3::lerp(holder->localPosition(), offset,
                                           Mathf::clamp01(lerpSpeedToUse() * currentDeltaTime)));
}

void playerCamera::updatePivotTransformPosition() {
    Transform* pivot = pivotCameraTransform.get();
    Transform* root = rig();
    if (!pivot) return;
    Vector3 target = currentState.pivotPositionOffset;
    pivotCollisionSurfaceFound = false;
    if (usePivotCameraCollisionEnabled && !ignorePivotCameraCollisionActive) {
        Vector3 raise = Vector3::zero();
        if (pivotCameraCollisionHeightOffset > 0)
            raise = Vector3::up() * pivotCameraCollisionHeightOffset;
        const Vector3 origin = root->position() + root->up() * raise.y;
        const Vector3 direction = pivot->position() - origin;
        const float length = Vector3::distance(target, raise) + extraCameraCollisionDistance;
        engine::RaycastHit hit;
        // Hits on anything with a rigidbody are ignored, so loose objects and moving bodies don't
        // push the pivot down.
        if (collisionApplies() &&
            engine::Physics::sphereCast(origin, maxCheckDist, direction, hit, length,
                                        settings.layer) &&
            !hit.rigidbody) {
            // The hit distance becomes the pivot's local height, less a 0.05 gap: a hit at 1.2
            // gives 1.15.
            pivot->setLocalPosition(Vector3(target.x, hit.distance - 0.05f, target.z));
            pivotCollisionSurfaceFound = true;
        }
    }
    // Eases with the delta stored by update, even though lateUpdate makes the call.
    if (!pivotCollisionSurfaceFound)
        pivot->setLocalPosition(
            Vector3::lerp(pivot->localPosition(), target,
                          Mathf::clamp01(currentUpdateDeltaTime * pivotCameraMovementLerpSpeed)));
}
