/*
 * Places the object against a surface and then measures how far the beam must reach. Activation
 * runs in one pass: collect the colliders around, optionally test them, anchor the object, cast
 * forward for the far end, then move the end points and stretch the pivot. The later steps depend
 * on the position and rotation left by the anchoring, so their order matters.
 */
#include "src/locomotion/railsAndBeams/portableWalkOnBalanceTriggerSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

const engine::MessageTable* portableWalkOnBalanceTriggerSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateWalkOnBalanceTrigger",
                 &portableWalkOnBalanceTriggerSystem::activateWalkOnBalanceTrigger);
    return &table;
}

void portableWalkOnBalanceTriggerSystem::activateWalkOnBalanceTrigger() {
    engine::Transform& self = transform();
    // Collected before the object moves; both the inclination test and the fallback placement go
    // through this same list.
    const std::vector<Collider*> around =
        engine::Physics::overlapSphere(self.position(), raycastRadius);
    if (checkSurfaceLayer) {
        if (around.empty() && destroyObjectIfSurfaceNotFound) {
            if (showDebugPrint)
                Debug::log(
                    "No surface found on portacle walk on balance trigger system, destroy "
                    "object");
            // Destruction waits for the end of the frame; the placement below still runs.
            engine::Object::destroy(&sceneObject());
        }
        if (checkSurfaceInclination)
            for (Collider* collider : around) {
                // The ray aims at the collider's transform position and runs 1 unit past it, so a
                // pivot 2 units away gets a ray of 3. Colliders the ray misses are not tested.
                const Vector3 toward = collider->transform().position() - self.position();
                if (!engine::Physics::raycast(self.position(), toward.normalized(), hit,
                                              toward.magnitude() + 1, raycastLayermask))
                    continue;
                // The angle is 0 for a level floor and 90 for a vertical wall. With a minimum of
                // 60, a floor gets the object destroyed and a wall passes.
                const float angle = Vector3::angle(Vector3::up(), hit.normal);
                if (showDebugPrint)
                    Debug::log("Angle with surface found of " + std::to_string(angle) + " degrees");
                if (angle < minSurfaceInclination) {
                    if (showDebugPrint)
                        Debug::log(
                            "Surface angle not possible for portacle walk on balance "
                            "trigger system, destroy object");
                    engine::Object::destroy(&sceneObject());
                }
            }
    }
    // Anchor on the surface in front, or else on the first surrounding one a ray reaches.
    const auto placeOn = [&](const engine::RaycastHit& surface) {
        // Forward now points away from the surface, and the 0.1 offset keeps the next ray from
        // starting on the surface itself.
        self.setRotation(Quaternion::lookRotation(surface.normal, Vector3::up()));
        self.setPosition(surface.point + surface.normal * 0.1f);
    };
    if (engine::Physics::raycast(self.position(), self.forward(), hit, maxRaycastDistance,
                                 raycastLayermask)) {
        placeOn(hit);
        // Keeps just the heading, so the beam runs level even from a sloping surface. The fallback
        // below skips this and follows the surface normal as it is.
        self.setRotation(Quaternion::euler(0, self.rotation().eulerAngles().y, 0));
    } else {
        for (Collider* collider : around) {
            const Vector3 toward = collider->transform().position() - self.position();
            if (engine::Physics::raycast(self.position(), toward.normalized(), hit,
                                         toward.magnitude() + 1, raycastLayermask)) {
                placeOn(hit);
                break;
            }
        }
    }
    const float reach = adjustEndToAnyDistance ? engine::Physics::infinity : maxRaycastDistance;
    // If nothing is hit, the beam ends `maxRaycastDistance` ahead, even when the ray itself had
    // unlimited reach.
    const Vector3 end =
        engine::Physics::raycast(self.position(), self.forward(), hit, reach, raycastLayermask)
            ? hit.point
            : self.position() + self.forward() * maxRaycastDistance;
    if (engine::Transform* start = startTransform.get()) start->setPosition(self.position());
    if (engine::Transform* finish = endTransform.get()) finish->setPosition(end);
    if (engine::Transform* pivot = pivotTransform.get()) {
        const float d = Vector3::distance(self.position(), end);
        // Stretches the pivot along z a little beyond the gap: a distance of 4 gives 4 + 0.04 +
        // 0.5 = 4.54.
        pivot->setLocalScale(Vector3(1, 1, d + 0.01f * d + 0.5f));
    }
}
