/*
 * Turns the scene's colliders into triangles for the navigation mesh builder, each collider with
 * one area number. `collect` gathers and filters the colliders, settles the area, and passes each
 * to `addCollider`, which chooses the conversion by kind. Spheres and capsules are approximated by
 * a ringed shape built around the origin and then moved into the world; terrains become a grid of
 * triangles. Boxes and meshes are handed on with their object's full matrix.
 */
#include "engine/navigation/physicsGeometrySource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navMeshModifier.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/physics/terrainCollider.h"

namespace engine {

namespace {

// Must be even, so that ring kRings / 2 falls on the equator where the hemispheres part. At 6,
// each band spans 30 degrees.
constexpr int kRings = 6;      // latitude bands of a hemisphere pair
// The flat sides lie a little inside the true round: with 12 segments, a side's middle is at cos
// 15°, about 0.97 of the radius.
constexpr int kSegments = 12;  // around the axis

// Three indices into `vertices` make one triangle.
struct Shape {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// Turns every triangle of a convex shape to face away from `center` (the builder's winding).
void faceOutward(Shape& s, const Vector3& center) {
    // A normal pointing against the line from `center` to the triangle's middle faces inward, and
    // swapping two corners flips it. With the centre at the origin, (0,1,0), (1,1,0), (0,1,1) has
    // normal (0,-1,0) and dot product -1, so it is swapped to face up. This holds only if `center`
    // lies inside the shape.
    for (size_t t = 0; t + 2 < s.triangles.size(); t += 3) {
        const Vector3& a = s.vertices[s.triangles[t]];
        const Vector3& b = s.vertices[s.triangles[t + 1]];
        const Vector3& c = s.vertices[s.triangles[t + 2]];
        if (Vector3::dot(Vector3::cross(b - a, c - a), (a + b + c) / 3.0f - center) < 0)
            std::swap(s.triangles[t + 1], s.triangles[t + 2]);
    }
}

// A capsule along local y: two hemispheres of `radius` whose centres are `half` apart from
// the middle (half = 0 is a sphere).
Shape capsule(float radius, float half) {
    Shape s;
    // One band more than the rings, for the cylinder wall: the equator is laid down twice, once
    // per hemisphere.
    const int rows = kRings + 1;
    for (int r = 0; r <= rows; ++r) {
        // Rows 0..kRings/2 are the top hemisphere, the rest the bottom one.
        const int ring = r <= kRings / 2 ? r : r - 1;
        // With 6 rings, rows 3 and 4 both use ring 3, at +half and -half, and the band between
        // them is the wall. Row 7 uses ring 6, the bottom pole.
        const float phi = Mathf::pi * static_cast<float>(ring) / kRings;
        const float y = std::cos(phi) * radius + (r <= kRings / 2 ? half : -half);
        const float ringRadius = std::sin(phi) * radius;
        for (int k = 0; k < kSegments; ++k) {
            const float theta = 2.0f * Mathf::pi * k / kSegments;
            s.vertices.push_back({ringRadius * std::cos(theta), y, ringRadius * std::sin(theta)});
        }
    }
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < kSegments; ++k) {
            // The modulo joins segment 11 back to segment 0, closing the seam.
            const int a = r * kSegments + k, b = r * kSegments + (k + 1) % kSegments;
            const int c = a + kSegments, d = b + kSegments;
            s.triangles.insert(s.triangles.end(), {a, b, d, a, d, c});
        }
    // Pole rows collapse to points: drop the degenerate triangles there.
    std::vector<int> kept;
    // The sine of a rounded pi is not exactly zero, hence a small threshold instead of a test for
    // zero. When `half` is 0 the wall band has no height and is dropped here too. At radius 1 a
    // capsule keeps 144 of its 168 triangles and a sphere 120.
    for (size_t t = 0; t + 2 < s.triangles.size(); t += 3) {
        const Vector3& a = s.vertices[s.triangles[t]];
        const Vector3& b = s.vertices[s.triangles[t + 1]];
        const Vector3& c = s.vertices[s.triangles[t + 2]];
        if (Vector3::cross(b - a, c - a).sqrMagnitude() > 1e-12f)
            kept.insert(kept.end(), s.triangles.begin() + t, s.triangles.begin() + t + 3);
    }
    s.triangles = std::move(kept);
    faceOutward(s, Vector3::zero());
    return s;
}

float maxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// Spheres and capsules take the scale into their radius and length and get a matrix of scale one,
// so uneven scale can't squash them. The other shapes are scaled by the object's matrix.
void addCollider(NavMeshGeometry& g, const Collider& c, int area) {
    const Transform& t = c.transform();
    const Vector3 scale = t.lossyScale();
    switch (c.kind()) {
        case ColliderKind::Box: {
            const auto& box = static_cast<const BoxCollider&>(c);
            g.addBox(t.localToWorldMatrix() *
                         Matrix4x4::TRS(box.center(), Quaternion::identity(), Vector3::one()),
                     box.size(), area);
            break;
        }
        case ColliderKind::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(c);
            // The largest axis scale counts, its sign ignored: radius 0.5 under scale (1, -3, 2)
            // gives 1.5.
            const float r =
                sphere.radius() * std::max(maxAbs(scale.x, scale.y), std::fabs(scale.z));
            const Shape s = capsule(r, 0);
            g.addSolid(
                Matrix4x4::TRS(t.transformPoint(sphere.center()), t.rotation(), Vector3::one()),
                s.vertices, s.triangles, area);
            break;
        }
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            const int axis = cap.direction();
            const float along = std::fabs(scale[axis]);
            const float across = axis == 0   ? maxAbs(scale.y, scale.z)
                                 : axis == 1 ? maxAbs(scale.x, scale.z)
                                             : maxAbs(scale.x, scale.y);
            const float r = cap.radius() * across;
            // The height includes both caps. Height 2 and radius 0.5 along y under scale (1, 2, 1)
            // give r = 0.5 and half = 2 - 0.5 = 1.5. A height below the diameter is held at 0,
            // which makes a sphere.
            const float half = std::max(0.0f, cap.height() * along * 0.5f - r);
            const Shape s = capsule(r, half);
            // The shape is built along y; turn y onto the capsule's axis.
            const Quaternion toAxis = axis == 0   ? Quaternion::euler(0, 0, 90)
                                      : axis == 2 ? Quaternion::euler(90, 0, 0)
                                                  : Quaternion::identity();
            // `toAxis` stands on the right so that it turns the shape in local space, before the
            // object's own rotation. Which way the quarter turn goes doesn't matter, as both ends
            // are alike.
            g.addSolid(Matrix4x4::TRS(t.transformPoint(cap.center()), t.rotation() * toAxis,
                                      Vector3::one()),
                       s.vertices, s.triangles, area);
            break;
        }
        case ColliderKind::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(c);
            g.addMesh(t.localToWorldMatrix(), mesh.vertices(), mesh.triangles(), area);
            break;
        }
        case ColliderKind::Terrain: {
            const auto& terrain = static_cast<const TerrainCollider&>(c);
            const int nx = terrain.samplesX(), nz = terrain.samplesZ();
            // A single row or column of samples encloses no cell.
            if (nx < 2 || nz < 2) break;
            std::vector<Vector3> vertices;
            // Vertices are laid out x first, like the heights, so a sample and its vertex share
            // the index z * nx + x.
            for (int z = 0; z < nz; ++z)
                for (int x = 0; x < nx; ++x)
                    vertices.push_back({x * terrain.spacingX(), terrain.heights()[z * nx + x],
                                        z * terrain.spacingZ()});
            std::vector<int> triangles;
            for (int z = 0; z + 1 < nz; ++z)
                for (int x = 0; x + 1 < nx; ++x) {
                    // With nx = 3, the cell at x = 1, z = 0 has corners 1, 2, 4 and 5. Both
                    // triangles share the diagonal v00 to v11, and their corner order gives
                    // normals toward +y for positive spacings.
                    const int v00 = z * nx + x, v10 = v00 + 1, v01 = v00 + nx, v11 = v01 + 1;
                    triangles.insert(triangles.end(), {v00, v01, v11, v00, v11, v10});
                }
            g.addMesh(t.localToWorldMatrix(), vertices, triangles, area);
            break;
        }
        case ColliderKind::Wheel:
            break;  // wheels are vehicle parts, never ground
    }
}

}  // namespace

int PhysicsGeometrySource::collect(NavMeshGeometry& geometry, int area) {
    Engine* engine = Engine::current();
    if (!engine) return 0;
    std::vector<Component*> found;
    engine->collectComponents(
        typeid(Collider),
        [](const Component& c) { return dynamic_cast<const Collider*>(&c) != nullptr; }, false,
        found);
    int added = 0;
    for (Component* component : found) {
        // The predicate above admitted only colliders, so the static cast holds.
        const auto& c = static_cast<const Collider&>(*component);
        if (!c.isActiveAndEnabled() || c.isTrigger() || c.sceneObject().isTemplate()) continue;
        if (const Rigidbody* body = c.attachedRigidbody(); body && !body->isKinematic()) continue;
        int colliderArea = area;
        // Being left out wins over an area override, and a collider left out isn't counted.
        // Without an override the caller's `area` stays.
        if (const auto* m = c.sceneObject().getComponentInParent<NavMeshModifier>()) {
            if (m->ignoreFromBuild) continue;
            if (m->overrideArea) colliderArea = m->area;
        }
        addCollider(geometry, c, colliderArea);
        ++added;
    }
    return added;
}

}  // namespace engine
