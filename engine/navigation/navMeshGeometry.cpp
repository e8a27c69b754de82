/*
 * Collects shapes as world-space triangles in a few shared arrays. The box, plane and solid calls
 * all end in addMesh, which alone appends vertices, indices and areas and drops bad triangles.
 * addSolid then reads back the triangles just appended and derives the volume's face planes from
 * them, so that step must follow the append. Repeated calls accumulate until clear.
 */
#include "engine/navigation/navMeshGeometry.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"

namespace engine {

namespace {

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Keeps the area within one byte: -5 becomes 0 and 300 becomes 255.
unsigned char clampArea(int area) {
    return static_cast<unsigned char>(area < 0 ? 0 : (area > 255 ? 255 : area));
}

}  // namespace

void NavMeshGeometry::addBox(const Matrix4x4& localToWorld, const Vector3& size, int area) {
    const Vector3 h = size * 0.5f;
    // Corners by bit: x = bit 0, y = bit 1, z = bit 2.
    std::vector<Vector3> corners;
    // For example, i = 5 is binary 101, which gives +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corners.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    // Each face as a quad wound so that cross(b - a, c - a) points out of the box.
    static const int faces[6][4] = {
        {2, 6, 7, 3},  // +y
        {0, 1, 5, 4},  // -y
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    std::vector<int> triangles;
    // Splits each quad along its first diagonal: {2, 6, 7, 3} becomes 2, 6, 7 and 2, 7, 3. Both
    // halves keep the quad's winding, which the planes in addSolid depend on.
    for (const auto& f : faces) {
        triangles.insert(triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    }
    addSolid(localToWorld, corners, triangles, area);
}

void NavMeshGeometry::addSolid(const Matrix4x4& localToWorld,
                               const std::vector<Vector3>& localVertices,
                               const std::vector<int>& triangles, int area) {
    // Marks where this call's triangles begin. If addMesh kept none, there is no volume to record
    // and the reads below would be out of range.
    const size_t first = indices.size();
    addMesh(localToWorld, localVertices, triangles, area);
    if (indices.size() == first) return;
    Solid solid;
    Vector3 mn = vertices[indices[first]], mx = mn;
    for (size_t t = first; t + 2 < indices.size(); t += 3) {
        const Vector3& a = vertices[indices[t]];
        const Vector3& b = vertices[indices[t + 1]];
        const Vector3& c = vertices[indices[t + 2]];
        for (const Vector3* p : {&a, &b, &c}) {
            mn = Vector3::min(mn, *p);
            mx = Vector3::max(mx, *p);
        }
        const Vector3 n = Vector3::cross(b - a, c - a).normalized();
        // A triangle without area has no direction and so gives no plane, though its corners still
        // count for the bounds.
        if (n.sqrMagnitude() == 0) continue;
        // Coplanar triangles repeat their plane, so a box stores 12 planes for 6 faces; the
        // repeats do not change the inside test.
        solid.normals.push_back(n);
        solid.offsets.push_back(Vector3::dot(n, a));
    }
    solid.bounds = Bounds::fromMinMax(mn, mx);
    solids.push_back(std::move(solid));
}

void NavMeshGeometry::addBox(const Vector3& center, const Vector3& size, int area) {
    addBox(Matrix4x4::TRS(center, Quaternion::identity(), Vector3::one()), size, area);
}

// The corner order makes the normal point to local +y. For width 4 and length 2, b - a is (0, 0,
// 2) and c - a is (4, 0, 2), whose cross product is (0, 8, 0).
void NavMeshGeometry::addPlane(const Matrix4x4& localToWorld, float width, float length, int area) {
    const float x = width * 0.5f, z = length * 0.5f;
    addMesh(localToWorld, {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, {0, 1, 2, 0, 2, 3},
            area);
}

void NavMeshGeometry::addMesh(const Matrix4x4& localToWorld,
                              const std::vector<Vector3>& localVertices,
                              const std::vector<int>& triangles, int area) {
    // Local indices are shifted by the vertices already stored: with 8 present, 0, 1, 2 become 8,
    // 9, 10.
    const int base = static_cast<int>(vertices.size());
    std::vector<bool> good(localVertices.size());
    for (size_t i = 0; i < localVertices.size(); ++i) {
        const Vector3 w = localToWorld.multiplyPoint3x4(localVertices[i]);
        good[i] = finite(w);
        // A bad vertex keeps its place as a zero, so later indices still match; no kept triangle
        // refers to it.
        vertices.push_back(good[i] ? w : Vector3::zero());
    }
    int skipped = 0;
    const int count = static_cast<int>(localVertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The range tests must come before the lookups in `good`, which they guard.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count || !good[a] ||
            !good[b] || !good[c]) {
            ++skipped;
            continue;
        }
        // Three indices and one area are added together, so triangle t owns indices 3t to 3t + 2
        // and area t.
        indices.insert(indices.end(), {base + a, base + b, base + c});
        triangleAreas.push_back(clampArea(area));
    }
    // One or two leftover indices count as one bad triangle.
    if (triangles.size() % 3 != 0) ++skipped;
    if (skipped > 0)
        Debug::logWarning("NavMeshGeometry: skipped " + std::to_string(skipped) +
                          " bad triangle(s) (index out of range or non-finite corner)");
}

// Goes through the indices and not the vertex list, so the zeros stored for bad vertices cannot
// stretch the box to the origin.
Bounds NavMeshGeometry::bounds() const {
    if (indices.empty()) return Bounds();
    Vector3 mn = vertices[indices[0]], mx = mn;
    for (int i : indices) {
        mn = Vector3::min(mn, vertices[i]);
        mx = Vector3::max(mx, vertices[i]);
    }
    return Bounds::fromMinMax(mn, mx);
}

void NavMeshGeometry::clear() {
    vertices.clear();
    indices.clear();
    triangleAreas.clear();
    links.clear();
    solids.clear();
}

}  // namespace engine
