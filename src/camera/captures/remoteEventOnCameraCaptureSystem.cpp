/*
 * Finds what a photo was aimed at and notifies it. checkCapture casts from cameraTransform and
 * passes the objects it finds to checkObjectDetected, which looks up their owner and fires the
 * capture events there. cameraTransform must be set beforehand, or checkCapture does nothing.
 */
#include "src/camera/captures/remoteEventOnCameraCaptureSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/eventObjectFoundOnCaptureSystem.h"

void remoteEventOnCameraCaptureSystem::checkCapture() {
    if (!checkObjectFoundOnCaptureEnabled || !cameraTransform) return;
    const Vector3 from = cameraTransform->position();
    const Vector3 forward = cameraTransform->forward();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(from, forward, hit, maxRaycastDistance, layermaskToUse)) return;
    // The capsule refines a ray that has already hit; when the ray meets nothing, nothing is
    // reported in either mode.
    if (!useCapsuleRaycast) {
        if (hit.collider) checkObjectDetected(&hit.collider->sceneObject());
        return;
    }
    // A capsule from just past the camera to just short of the hit point.
    const Vector3 toHit = (hit.point - from).normalized();
    // Each end is pulled in by the radius because a capsule's round caps reach that much farther.
    // With radius 0.5 and a hit 10 units away, the centers lie at 0.5 and 9.5 and the caps touch 0
    // and 10.
    const Vector3 start = from + toHit * capsuleCastRadius;
    const Vector3 end = hit.point - toHit * capsuleCastRadius;
    for (engine::Collider* found :
         engine::Physics::overlapCapsule(start, end, capsuleCastRadius, layermaskToUse))
        if (found) checkObjectDetected(&found->sceneObject());
}

void remoteEventOnCameraCaptureSystem::checkObjectDetected(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    SceneObject* owner = applyDamage::getCharacterOrVehicle(objectToCheck);
    // An object that belongs to no character or vehicle is its own owner, so plain scenery can
    // carry capture events too.
    if (!owner) owner = objectToCheck;
    auto* events = owner->getComponent<eventObjectFoundOnCaptureSystem>();
    if (!events) return;
    events->callEventOnCapture();
    if (sendObjectOnSurfaceDetected)
        events->callEventOnCaptureWithGameObject(objectToSendOnSurfaceDetected.get());
}

const engine::MessageTable* remoteEventOnCameraCaptureSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkCapture", &remoteEventOnCameraCaptureSystem::checkCapture)
            .add("checkObjectDetected", &remoteEventOnCameraCaptureSystem::checkObjectDetected)
            .add("setNewCameraTransform", &remoteEventOnCameraCaptureSystem::setNewCameraTransform);
    return &table;
}
