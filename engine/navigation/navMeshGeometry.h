// The input of a navigation mesh build: world-space triangles, each with an area, plus the
// off-mesh links. Shapes are turned into triangles here, so the builder sees one format.
//
// Winding: a triangle faces the side from which its corners run clockwise in our left-handed
// world (the render meshes' convention); numerically its normal is cross(b - a, c - a). Only
// triangles facing up, no steeper than the agent's slope, are walkable; the others still block.
//
// Solids: the voxeliser sees surfaces only, so the floor inside a closed shape (a crate on the
// ground) would look like a room. Boxes and the closed convex shapes given to addSolid are
// also kept as volumes, and no mesh is made inside them.
#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/navigation/navMeshLinkData.h"

namespace engine {

class NavMeshGeometry {
  public:
    // Area index of each triangle; "Not Walkable" (1) triangles block and carry no mesh.
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // three per triangle
    std::vector<unsigned char> triangleAreas;
    std::vector<NavMeshLinkData> links;
    // A closed convex volume: inside when below every face plane (normal . p < offset).
    struct Solid {
        std::vector<Vector3> normals;
        std::vector<float> offsets;
        Bounds bounds;
    };
    std::vector<Solid> solids;

    // A box of `size` centred on the origin of `localToWorld`.
    void addBox(const Matrix4x4& localToWorld, const Vector3& size, int area = 0);
    // An axis-aligned box given by centre and size.
    void addBox(const Vector3& center, const Vector3& size, int area = 0);
    // A flat rectangle of `width` (local x) by `length` (local z) facing local up.
    void addPlane(const Matrix4x4& localToWorld, float width, float length, int area = 0);
    // Local-space triangles. Triangles with an index outside the vertex list, or a NaN or
    // infinite corner, are skipped with one warning per call.
    void addMesh(const Matrix4x4& localToWorld, const std::vector<Vector3>& localVertices,
                 const std::vector<int>& triangles, int area = 0);
    // A closed convex shape (sphere, capsule, convex mesh): its triangles, and its volume.
    void addSolid(const Matrix4x4& localToWorld, const std::vector<Vector3>& localVertices,
                  const std::vector<int>& triangles, int area = 0);
    void addLink(const NavMeshLinkData& link) { links.push_back(link); }

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Bounds of every vertex; zero-sized at the origin when empty.
    Bounds bounds() const;
    void clear();
};

}  // namespace engine
