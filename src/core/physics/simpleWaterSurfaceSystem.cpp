/*
 * Answers water queries for a flat surface from this object's transform and the world's gravity,
 * and tells floating objects when they enter or leave the trigger volume. The trigger callbacks
 * look up the FloatingObject behind a collider and compare its recorded surface with this one, so
 * repeated entries and exits from a surface it no longer uses have no effect.
 */
#include "src/core/physics/simpleWaterSurfaceSystem.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "src/core/physics/FloatingObject.h"

float simpleWaterSurfaceSystem::GetWaterLevel(Vector3 worldPoint) {
    // The same height everywhere: the point is ignored, even if the object is tilted and its
    // normal leans.
    return transform().position().y;
}

Vector3 simpleWaterSurfaceSystem::GetSurfaceNormal(Vector3 worldPoint) {
    return transform().up();
}

Vector3 simpleWaterSurfaceSystem::getGravityForce() {
    return engine::Physics::gravity();
}

float simpleWaterSurfaceSystem::CalculateVolume_Mesh(engine::Mesh* mesh, Transform* trans) {
    // A negative result marks a missing mesh or transform, since a computed volume is never below
    // zero.
    if (!mesh || !trans) return -1;
    // Sum of the signed tetrahedra from the origin to each triangle, in world space.
    const std::vector<Vector3>& vertices = mesh->vertices();
    const std::vector<int> triangles = mesh->triangles();
    double volume = 0;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3 a = trans->transformPoint(vertices[size_t(triangles[t])]);
        const Vector3 b = trans->transformPoint(vertices[size_t(triangles[t + 1])]);
        const Vector3 c = trans->transformPoint(vertices[size_t(triangles[t + 2])]);
        // For a tetrahedron with one corner at the origin and the others one unit along each axis,
        // the outer face gives 1/6 and the three faces through the origin give 0. Faces turned
        // towards the origin subtract what lies outside the mesh, which is why the mesh has to be
        // closed.
        volume += Vector3::dot(a, Vector3::cross(b, c)) / 6.0;
    }
    // Reversed winding or a mirroring scale makes the sum negative; only its size matters.
    return static_cast<float>(std::fabs(volume));
}

bool simpleWaterSurfaceSystem::IsPointInsideCollider(Vector3 point, Collider* collider,
                                                     engine::Bounds& colliderBounds) {
    // The box test comes first to reject far points without the closest point query.
    if (!collider || !colliderBounds.contains(point)) return false;
    // The nearest point of a collider to a point inside it is the point itself.
    return (collider->closestPoint(point) - point).sqrMagnitude() < Vector3::kEqualSqrEpsilon;
}

FloatingObject* simpleWaterSurfaceSystem::floatingObjectOf(Collider& collider) {
    // The body's object is asked first, so that a collider on a child finds the component at the
    // root of a compound body.
    if (Rigidbody* body = collider.attachedRigidbody())
        if (auto* floating = body->sceneObject().getComponent<FloatingObject>()) return floating;
    return collider.sceneObject().getComponent<FloatingObject>();
}

void simpleWaterSurfaceSystem::onTriggerEnter(Collider& other) {
    FloatingObject* floating = floatingObjectOf(other);
    if (!floating) return;
    // A body with several colliders enters once.
    if (floating->objectOnWaterActive && floating->mainWaterSurfaceSystem.get() == this) return;
    floating->setWaterVolumeState(this, true);
}

void simpleWaterSurfaceSystem::onTriggerExit(Collider& other) {
    FloatingObject* floating = floatingObjectOf(other);
    // With overlapping volumes, leaving one must not take the object out of the other that it has
    // recorded.
    if (!floating || floating->mainWaterSurfaceSystem.get() != this) return;
    floating->setWaterVolumeState(this, false);
}
