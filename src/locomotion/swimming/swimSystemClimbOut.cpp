// Climbing out of the water: from the surface, the up input probes for a wall ahead that is
// steep enough and whose edge is within reach, marks the edge and starts the climb-out action.
#include <cmath>
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/locomotion/swimming/swimSystem.h"

bool swimSystem::checkSurfaceToClimbOut() {
    engine::Transform& body = playerTransform ? *playerTransform : transform();
    const Vector3 forward = body.forward();
    const Vector3 probeStart = body.position() + up() * 1.5f;
    const auto ray = [&](Vector3 origin, float length, engine::RaycastHit& hit) {
        return engine::Physics::raycast(origin, forward, hit, length, layerForGroundDetection.value,
                                        engine::QueryTriggerInteraction::Ignore);
    };
    engine::RaycastHit hit;
    if (!ray(probeStart, 0.5f, hit)) return false;
    const float angle = Vector3::signedAngle(up(), hit.normal, body.right());
    const float tilt = std::fabs(std::fabs(angle) - 90);
    note("angle with surface " + std::to_string(angle) + " " + std::to_string(tilt));
    if (tilt > maxAngleDifferenceOnSurfaceToClimb) return false;

    // Rows of rays rising 0.04 m at a time: the first that misses is above the edge.
    engine::RaycastHit last = hit;
    bool edgeFound = false;
    for (int i = 0; i < 100; ++i) {
        engine::RaycastHit row;
        if (!ray(probeStart + up() * (0.04f * i), 2, row)) {
            edgeFound = true;
            break;
        }
        last = row;
    }
    if (!edgeFound) {
        note("surface to climb not detected");
        return false;
    }
    const Vector3 edge = last.point + up() * 0.04f;
    if (Vector3::distance(edge, probeStart) > maxClimbSurfaceHeight) {
        note("surface to climb detected too far away");
        note("surface to climb not detected");
        return false;
    }
    if (engine::Transform* marker = climbSurfaceActionSystemTransform.get()) {
        marker->setPosition(edge);
        marker->setRotation(Quaternion::lookRotation(-last.normal, up()));
        marker->sceneObject().setActive(true);
    }
    eventToActivateClimbSurfaceActionSystem.invoke(&body.sceneObject());
    note("surface to climb detected");
    return true;
}
