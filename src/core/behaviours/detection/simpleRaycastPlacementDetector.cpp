/*
 * Moves and turns an object to fit the surface that a ray hits, once per call of activePlacement.
 * Both transforms must be set, or a warning is logged; a miss within raycastDistance leaves the
 * object where it was.
 */
#include "src/core/behaviours/detection/simpleRaycastPlacementDetector.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"

void simpleRaycastPlacementDetector::activePlacement() {
    if (!placementEnabled) return;
    Transform* origin = raycastDirection.get();
    Transform* placed = mainTransform.get();
    if (!origin || !placed) {
        engine::Debug::logWarning(
            "WARNING: the ray transform or the placed object of the placement detector is not "
            "assigned",
            this);
        return;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin->position(), origin->forward(), hit, raycastDistance,
                                  raycastLayermask))
        return;
    placed->setRotation(Quaternion::lookRotation(hit.normal, Vector3::up()));
    // Lifted 0.1 along the normal to keep it off the surface: a wall at x = 5 facing -x puts it at
    // x = 4.9.
    placed->setPosition(hit.point + hit.normal * 0.1f);
}

const engine::MessageTable* simpleRaycastPlacementDetector::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "activePlacement", &simpleRaycastPlacementDetector::activePlacement);
    return &table;
}
