// Collects the scene's static colliders as navigation geometry: box, sphere, capsule, mesh and
// terrain colliders that are enabled, on active objects, not triggers, and either without a
// rigid body or with a kinematic one (dynamic bodies move, so they are no ground to plan on).
// A NavMeshModifier on the collider's object or an ancestor leaves it out or changes its area.
#pragma once

namespace engine {

class NavMeshGeometry;

class PhysicsGeometrySource {
  public:
    // Appends the colliders' triangles (closed shapes also as solids). Returns how many
    // colliders were added.
    static int collect(NavMeshGeometry& geometry, int area = 0);
};

}  // namespace engine
