// The landing marker of playerController: while airborne, a marker on the ground below (or, in
// zero gravity, on the surface looked at) shows where the character will land.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"

// Shows where the character will land by placing a mark on the surface that a ray finds, and hides
// the mark when no landing point should show. The ray normally runs down along the character's own
// up axis; the mark is then laid flat on the surface and its two rings are spun. The motor calls
// updateLandMark() near the end of its physics step. The hit member is shared with the obstacle
// rays, so it has to be read right after the raycast.
void playerController::hideLandMark() {
    SceneObject* mark = landMark.get();
    if (mark && mark->activeSelf()) mark->setActive(false);
}

void playerController::updateLandMark() {
    SceneObject* mark = landMark.get();
    if (!mark) return;
    const Vector3 up = transform().up();
    landMarkRayPosition = transform().position();
    landMarkRayDirection = -up;
    currentMaxLandDistance = maxLandDistance;
    if (zeroGravityModeOn && useGravityDirectionLandMark) {
        Transform* source =
            firstPersonActive ? mainCameraTransform.get() : forwardSurfaceRayPosition.get();
        if (source) {
            landMarkRayPosition = source->position();
            landMarkRayDirection = source->forward();
        }
        // The ray length changes even when no source is found and the downward ray is kept.
        currentMaxLandDistance = maxDistanceToAdjust;
    }

    if (playerOnGround || !canMove || flyModeActive || swimModeActive) {
        hideLandMark();
        return;
    }
    if (!engine::Physics::raycast(landMarkRayPosition, landMarkRayDirection, hit,
                                  currentMaxLandDistance, layer) ||
        hit.distance < minDistanceShowLandMark) {
        hideLandMark();
        return;
    }
    if (!mark->activeSelf()) mark->setActive(true);
    Transform& markTransform = mark->transform();
    // The 0.08 lift along the normal keeps the mark from overlapping the surface.
    markTransform.setPosition(hit.point + hit.normal * 0.08f);
    // The cross product lies in the surface plane, so with the normal as up the mark tilts with a
    // slope.
    landMarkForwardDirection = Vector3::cross(markTransform.right(), hit.normal);
    landMarkTargetRotation = Quaternion::lookRotation(landMarkForwardDirection, hit.normal);
    markTransform.setRotation(landMarkTargetRotation);
    // The two rings spin in opposite directions.
    if (Transform* ring = landMark1.get())
        ring->rotate(Vector3::up(), currentUpdateDeltaTime * 100, engine::Space::Self);
    if (Transform* ring = landMark2.get())
        ring->rotate(Vector3::up(), -100 * currentUpdateDeltaTime, engine::Space::Self);
}
