/*
 * Fits a placed rope between surfaces found by raycasts, then writes the result to the rope
 * trigger's ends and to a stretched visual. activateClimbRopeTrigger does this in one pass, from
 * start or by message: an optional check of the support around the anchor, a ray for the bottom
 * and, near the ground, a second ray upward for the top. The casts share the hit member, so each
 * result has to be read before the next cast.
 */
#include "src/locomotion/ropesAndLadders/portableClimbRopeTriggerSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"

const engine::MessageTable* portableClimbRopeTriggerSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateClimbRopeTrigger",
                 &portableClimbRopeTriggerSystem::activateClimbRopeTrigger);
    return &table;
}

void portableClimbRopeTriggerSystem::activateClimbRopeTrigger() {
    const Vector3 anchor = transform().position();
    if (checkSurfaceLayer) {
        const std::vector<Collider*> around = engine::Physics::overlapSphere(anchor, raycastRadius);
        if (around.empty() && destroyObjectIfSurfaceNotFound) {
            if (showDebugPrint)
                Debug::log("No surface found on portacle climb rope trigger system, destroy rope");
            // Destruction waits for the end of the frame; the fitting below still runs.
            engine::Object::destroy(&sceneObject());
        }
        if (checkSurfaceInclination)
            for (Collider* collider : around) {
                // The ray aims at the collider's origin and reaches 1 unit past it; whatever it
                // meets first supplies the normal, even another collider in between.
                const Vector3 toward = collider->transform().position() - anchor;
                if (!engine::Physics::raycast(anchor, toward.normalized(), hit,
                                              toward.magnitude() + 1, raycastLayermask))
                    continue;
                // A floor gives 0 degrees, a wall 90 and a ceiling 180. With a limit of 45, one
                // wall in range is enough to have the rope destroyed, even beside a level floor.
                const float angle = Vector3::angle(Vector3::up(), hit.normal);
                if (showDebugPrint)
                    Debug::log("Angle with surface found of " + std::to_string(angle) + " degrees");
                if (angle > maxSurfaceInclination) {
                    if (showDebugPrint)
                        Debug::log(
                            "Surface angle not possible for portacle climb rope trigger "
                            "system, destroy rope");
                    engine::Object::destroy(&sceneObject());
                }
            }
    }
    // The custom direction counts only when it is set and the down flag is off.
    const Vector3 down = useDownRaycastDirection || !customRaycastDirection
                             ? Vector3::down()
                             : customRaycastDirection->forward();
    const float reach = adjustRopeEndToAnyDistance ? engine::Physics::infinity : maxRaycastDistance;
    // Used when the ray finds nothing: straight down from the anchor, even with a custom
    // direction.
    Vector3 bottom = anchor + Vector3::down() * maxRaycastDistance;
    const bool groundHit = engine::Physics::raycast(anchor, down, hit, reach, raycastLayermask);
    if (groundHit) bottom = hit.point;
    Vector3 top = anchor;
    // A rope anchored near the ground hangs from the ceiling above instead.
    float stretchSign = 1;
    // hit.distance is tested before the upward cast overwrites hit; the ground point is already
    // copied to bottom. With ground 2 below and a ceiling 6 above, the rope spans 8.
    if (groundHit && hit.distance < 3) {
        top = engine::Physics::raycast(anchor, Vector3::up(), hit, reach, raycastLayermask)
                  ? hit.point
                  : anchor + Vector3::up() * maxRaycastDistance;
        stretchSign = -1;
    }
    climbRopeTriggerSystem* rope = mainClimbRopeTriggerSystem.get();
    // These are the full ends. They are written again, moved inward, after the pivot is scaled and
    // turned, so that change cannot shift the final positions even if the ends hang under the
    // pivot.
    if (rope && rope->topTransform) rope->topTransform->setPosition(top);
    if (rope && rope->bottomTransform) rope->bottomTransform->setPosition(bottom);
    if (engine::Transform* pivot = ropePivotTransform.get()) {
        const float d = Vector3::distance(top, bottom);
        // The visual gets 1 percent plus 0.5 of extra length, so a span of 10 is scaled to 10.6.
        // The negative sign mirrors it for a rope hung from above.
        pivot->setLocalScale(Vector3(1, 1, stretchSign * (d + 0.01f * d + 0.5f)));
        pivot->setRotation(Quaternion::lookRotation(bottom - top, Vector3::up()));
    }
    // The climbable part stops short of both ends.
    if (rope && rope->bottomTransform)
        rope->bottomTransform->setPosition(bottom + Vector3::up() * 0.5f);
    // With 0.5 taken at the bottom and 2 at the top, a rope of 8 keeps 5.5 for climbing.
    if (rope && rope->topTransform) rope->topTransform->setPosition(top - Vector3::up() * 2);
}
