// Bullet shapes for each collider kind, sized by the collider's values and its lossy scale.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <LinearMath/btGeometryUtil.h>

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/physics/terrainCollider.h"

namespace engine::detail {

namespace {

// Turns a collider's settings into a Bullet shape and estimates a shape's volume. buildShape
// clears the old shape, picks a case by collider kind and fills the new one, with buildHull
// serving convex meshes. Besides the shape it stores an unscaled centre offset and the data that
// the shape or the ray tests read later: hull planes, mesh arrays or terrain heights. Those arrays
// must live, unmoved, as long as the shape that points into them.
Vector3 absolute(Vector3 v) {
    return Vector3(std::abs(v.x), std::abs(v.y), std::abs(v.z));
}

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Convex hull of the scaled vertices, with its face planes for exact rays and containment.
void buildHull(ColliderState& c, const MeshCollider& m) {
    btAlignedObjectArray<btVector3> points;
    // The scale goes into the points with its sign, so a negative scale mirrors the hull. A point
    // cloud has no winding that this could turn inside out.
    for (const Vector3& v : m.vertices()) points.push_back(toBt(Vector3::scale(v, c.scale)));
    auto hull = std::make_unique<btConvexHullShape>();
    // With false, Bullet does not recompute the bounds for each point; the single call after the
    // loop does it once.
    for (int i = 0; i < points.size(); ++i) hull->addPoint(points[i], false);
    hull->recalcLocalAabb();
    hull->setMargin(0.005f);
    // The face search drops faces whose edges' cross product is short in absolute terms, so a
    // hull a few centimetres across would get none (rays would pass through it): the faces are
    // found on the points scaled to about a metre, and their distances scaled back.
    btScalar extent = 0;
    for (int i = 0; i < points.size(); ++i)
        for (int k = 0; k < 3; ++k) extent = std::max(extent, std::abs(points[i][k]));
    // For a hull reaching 0.05 from the origin grow is 20, so a face at 0.05 is searched at 1.
    // Hulls of a metre or more, and those with all points at the origin, are left as they are.
    const btScalar grow = extent > 0 && extent < 1 ? 1 / extent : 1;
    btAlignedObjectArray<btVector3> scaled;
    for (int i = 0; i < points.size(); ++i) scaled.push_back(points[i] * grow);
    btAlignedObjectArray<btVector3> planes;
    btGeometryUtil::getPlaneEquationsFromVertices(scaled, planes);
    c.hullPlanes.clear();
    for (int i = 0; i < planes.size(); ++i) {
        btVector3 plane = planes[i];
        // Uniform scaling leaves the normals alone, so only the offset is scaled back: -1 becomes
        // -0.05 for a grow of 20.
        plane[3] /= grow;
        c.hullPlanes.push_back(plane);
    }
    c.shape = std::move(hull);
}

}  // namespace

// On false the collider is left without a shape, and QueryFilter::accepts then turns it away. A
// collider's current scale, and its body for meshes, must be set before the call.
bool buildShape(ColliderState& c) {
    // The shape goes first because a mesh shape holds a plain pointer to meshInterface.
    c.shape.reset();
    c.meshInterface.reset();
    c.hullPlanes.clear();
    c.centre = Vector3::zero();
    const Vector3 s = absolute(c.scale);
    if (!finite(s)) return false;
    switch (c.collider->kind()) {
        case ColliderKind::Box: {
            const auto& b = static_cast<const BoxCollider&>(*c.collider);
            c.centre = b.center();
            const Vector3 half = Vector3::scale(absolute(b.size()), s) * 0.5f;
            // Bullet keeps the box exact: the margin is taken from inside the half extents.
            auto box = std::make_unique<btBoxShape>(toBt(half));
            // A margin larger than the thinnest half extent would leave a negative core. For a box
            // 0.02 high the half extent is 0.01, and so is the margin.
            if (std::min({half.x, half.y, half.z}) < 0.04f)
                box->setMargin(std::max(0.0f, std::min({half.x, half.y, half.z})));
            c.shape = std::move(box);
            break;
        }
        case ColliderKind::Sphere: {
            const auto& sp = static_cast<const SphereCollider&>(*c.collider);
            c.centre = sp.center();
            // A sphere cannot be stretched, so the largest axis scale is used: radius 0.5 at scale
            // (1, 2, 3) gives 1.5.
            c.shape =
                std::make_unique<btSphereShape>(std::abs(sp.radius()) * std::max({s.x, s.y, s.z}));
            break;
        }
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(*c.collider);
            c.centre = cap.center();
            const int axis = cap.direction();
            const float axisScale = s[axis];
            const float radiusScale = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float r = std::abs(cap.radius()) * radiusScale;
            // The collider's height includes the caps, while Bullet wants the distance between
            // their centres. Height 2 with radius 0.5 gives 1. When the caps use up the height, 0
            // remains and the capsule acts as a sphere, which rayCapsule handles apart.
            const float cylinder = std::max(0.0f, std::abs(cap.height()) * axisScale - 2 * r);
            if (axis == 0)
                c.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2)
                c.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                c.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
        case ColliderKind::Mesh: {
            const auto& m = static_cast<const MeshCollider&>(*c.collider);
            if (m.vertices().empty()) return false;
            // Bullet's triangle mesh shape is meant for objects that forces do not move, so a mesh
            // under a non-kinematic body has to become a hull.
            const bool dynamic = c.body && !c.body->rb->isKinematic();
            if (m.convex() || dynamic) {
                if (!m.convex())
                    Debug::logWarning(
                        "A non-convex mesh collider under a dynamic rigid body is treated as "
                        "convex",
                        c.collider);
                buildHull(c, m);
                break;
            }
            if (m.triangles().size() < 3) return false;
            // Bullet's index array keeps pointers to vertices and indices, not copies. They are
            // therefore stored in the collider, and changing these vectors while the shape exists
            // would leave it reading stale memory.
            c.meshVertices.clear();
            for (const Vector3& v : m.vertices()) {
                c.meshVertices.push_back(v.x);
                c.meshVertices.push_back(v.y);
                c.meshVertices.push_back(v.z);
            }
            c.meshIndices = m.triangles();
            btIndexedMesh mesh;
            // Integer division ignores leftover indices: 7 indices make 2 triangles.
            mesh.m_numTriangles = int(c.meshIndices.size() / 3);
            mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(c.meshIndices.data());
            mesh.m_triangleIndexStride = 3 * sizeof(int);
            mesh.m_numVertices = int(m.vertices().size());
            mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(c.meshVertices.data());
            mesh.m_vertexStride = 3 * sizeof(btScalar);
            c.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
            c.meshInterface->addIndexedMesh(mesh, PHY_INTEGER);
            auto shape = std::make_unique<btBvhTriangleMeshShape>(c.meshInterface.get(), true);
            // The scale is set on the shape and the stored vertices stay unscaled, which is why
            // rayConcave divides it out for the triangle weights.
            shape->setLocalScaling(toBt(s));
            c.shape = std::move(shape);
            break;
        }
        case ColliderKind::Terrain: {
            const auto& t = static_cast<const TerrainCollider&>(*c.collider);
            if (t.samplesX() < 2 || t.samplesZ() < 2) return false;
            // The heightfield shape also reads its samples through a pointer, so the collider
            // keeps its own copy. It must hold samplesX times samplesZ values.
            c.terrainHeights = t.heights();
            const auto [lo, hi] =
                std::minmax_element(c.terrainHeights.begin(), c.terrainHeights.end());
            // Flat terrain would have bounds of no thickness; heights of all 0 get the range 0 to
            // 0.0001.
            const float minH = *lo, maxH = std::max(*hi, *lo + 1e-4f);
            auto shape = std::make_unique<btHeightfieldTerrainShape>(
                t.samplesX(), t.samplesZ(), c.terrainHeights.data(), 1.0f, minH, maxH, 1, PHY_FLOAT,
                false);
            // Bullet places samples one unit apart, so the spacing is applied as part of the
            // scale.
            shape->setLocalScaling(btVector3(t.spacingX() * s.x, s.y, t.spacingZ() * s.z));
            // Bullet centres the field on its bounds; the object's origin is sample (0, 0).
            c.centre = Vector3((t.samplesX() - 1) * t.spacingX() * 0.5f, (minH + maxH) * 0.5f,
                               (t.samplesZ() - 1) * t.spacingZ() * 0.5f);
            c.shape = std::move(shape);
            break;
        }
        case ColliderKind::Wheel:
            // Wheels get no shape, so queries pass over them.
            return false;
    }
    return c.shape != nullptr;
}

// Exact for spheres, boxes and capsules, and 0 without a shape. A capsule is its cylinder plus two
// half spheres: radius 0.5 and cylinder 1 give about 0.785 + 0.524 = 1.309.
float shapeVolume(const ColliderState& c) {
    if (!c.shape) return 0;
    switch (c.shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape&>(*c.shape).getRadius();
            return 4.18879f * r * r * r;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape&>(*c.shape).getHalfExtentsWithMargin();
            return 8 * h.x() * h.y() * h.z();
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(*c.shape);
            const float r = cap.getRadius(), h = 2 * cap.getHalfHeight();
            return 3.14159265f * r * r * h + 4.18879f * r * r * r;
        }
        // Hulls, meshes and terrain use the volume of their unrotated bounds, which is more than a
        // rounded or pointed hull really fills.
        default: {
            btVector3 mn, mx;
            c.shape->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 d = mx - mn;
            return d.x() * d.y() * d.z();
        }
    }
}

}  // namespace engine::detail
