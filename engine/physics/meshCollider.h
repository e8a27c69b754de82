// A mesh collider: triangles given as vertices and index triples in the object's local space.
// Convex colliders use the convex hull of the vertices and may belong to a moving body;
// triangle meshes (convex off) are for static and kinematic use. A non-convex mesh under a
// dynamic body is treated as convex, with a warning.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    MeshCollider() : Collider(ColliderKind::Mesh) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Indices must come in threes and lie inside the vertex list; a bad mesh is refused with a
    // warning and the collider keeps no shape.
    void setMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    bool convex() const { return convex_; }
    void setConvex(bool convex);

  private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace engine
