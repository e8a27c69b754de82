/*
 * Generates the built-in shapes from two patterns, flat grids and rings turned about Y, plus flat
 * disc caps. The generators append to one Builder, which orients each triangle by its vertex
 * normals and finally hands its arrays to the mesh. Objects made here use the shared mesh from the
 * render system, while create builds a separate one.
 */
#include "engine/render/primitiveMesh.h"

#include <cmath>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/renderSystem.h"

namespace engine {
namespace {

// Accumulates one shape. The three vertex arrays stay parallel because only add() extends them,
// and tris holds indices into them. Several generators can append to the same builder, since each
// offsets its indices by the vertex count it started from.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tris;

    int add(Vector3 p, Vector3 normal, Vector2 t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return int(v.size()) - 1;
    }
    // Front faces wind clockwise seen from outside: the order is fixed against the normals so
    // every generator can list corners in any order.
    void triangle(int a, int b, int c) {
        // This cross product must point the same way as the summed vertex normals. If it points
        // against them, swapping two corners reverses the winding, so correct normals are a
        // precondition for correct faces.
        Vector3 face = Vector3::cross(v[b] - v[a], v[c] - v[a]);
        if (face.sqrMagnitude() == 0.0f) return;  // collapsed at a pole
        Vector3 expected = n[a] + n[b] + n[c];
        if (Vector3::dot(face, expected) < 0.0f) std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    }
    void quad(int a, int b, int c, int d) {  // a b / c d around the cell
        // Both triangles share the diagonal a-d. When one edge of the cell shrinks to a point, one
        // of them collapses and the other still fills the cell.
        triangle(a, b, d);
        triangle(a, d, c);
    }
    // A rows x cols grid of cells over a rectangle centred at `center`.
    void grid(Vector3 center, Vector3 normal, Vector3 uAxis, Vector3 vAxis, int cols, int rows) {
        int base = int(v.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c) {
                // Fractions run from 0 to 1 and are shifted by half, so the length of each axis
                // vector is the full side length of the rectangle.
                float fu = float(c) / cols, fv = float(r) / rows;
                add(center + uAxis * (fu - 0.5f) + vAxis * (fv - 0.5f), normal, {fu, fv});
            }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // A row holds cols + 1 vertices, one more than its cells. With 10 columns and base
                // 0, the cell at row 1, column 2 starts at 13 and uses 13, 14, 24 and 25.
                int i = base + r * (cols + 1) + c;
                quad(i, i + 1, i + cols + 1, i + cols + 2);
            }
    }
    // Rings of a surface of revolution about Y; each ring is (y, radius, normal y, normal
    // radial).
    struct Ring {
        float y, radius, ny, nr, v;
    };
    // Rings must be listed in order along the surface, as each is joined to the next. The loop
    // includes s == segments, which repeats the first position with u = 1. Without this seam
    // vertex the last cell would run its texture backwards from near 1 to 0.
    void revolve(const std::vector<Ring>& rings, int segments) {
        int base = int(v.size());
        for (const Ring& ring : rings)
            for (int s = 0; s <= segments; ++s) {
                float phi = Mathf::pi * 2.0f * s / segments;
                float cx = std::cos(phi), cz = std::sin(phi);
                add({ring.radius * cx, ring.y, ring.radius * cz},
                    Vector3(ring.nr * cx, ring.ny, ring.nr * cz).normalized(),
                    {float(s) / segments, ring.v});
            }
        for (size_t r = 0; r + 1 < rings.size(); ++r)
            for (int s = 0; s < segments; ++s) {
                int i = base + int(r) * (segments + 1) + s;
                quad(i, i + 1, i + segments + 1, i + segments + 2);
            }
    }
    // The rim gets its own vertices with the cap's normal instead of reusing the side's, which
    // keeps the edge hard in lighting. The texture coordinates map the disc to a circle filling
    // the unit square.
    void cap(float y, float radius, float ny, int segments) {
        int center = add({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
        int base = int(v.size());
        for (int s = 0; s <= segments; ++s) {
            float phi = Mathf::pi * 2.0f * s / segments;
            add({radius * std::cos(phi), y, radius * std::sin(phi)}, {0, ny, 0},
                {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        }
        for (int s = 0; s < segments; ++s) triangle(center, base + s, base + s + 1);
    }
    // Moves the arrays out, so a builder serves one mesh. Tangents come last because they are
    // derived from the data set before them.
    void into(Mesh& mesh) {
        mesh.clear();
        mesh.setVertices(std::move(v));
        mesh.setNormals(std::move(n));
        mesh.setUV(std::move(uv));
        mesh.setTriangles(std::move(tris));
        mesh.recalculateTangents();
    }
};

// Theta runs from the top pole to the bottom one. For a capsule, halfGap shifts the halves apart:
// radius 0.5 and halfGap 0.5 put the poles at y = 1 and y = -1. The ring count must then be even,
// otherwise no ring falls on the equator to be doubled.
void sphere(Builder& b, float radius, float halfGap, int rings, int segments) {
    std::vector<Builder::Ring> list;
    // Upper half then lower half; with a gap (capsule) the equator ring appears twice, once
    // per half, and the band between them is the cylinder.
    for (int i = 0; i <= rings; ++i) {
        float theta = Mathf::pi * i / rings;
        float offset = i * 2 <= rings ? halfGap : -halfGap;
        float vCoord = 1.0f - float(i) / rings;
        list.push_back({std::cos(theta) * radius + offset, std::sin(theta) * radius,
                        std::cos(theta), std::sin(theta), vCoord});
        // With 16 rings this happens at i = 8: the ring just added sits at y = +halfGap, and this
        // one repeats it at -halfGap with the same radius and normals.
        if (halfGap > 0.0f && i * 2 == rings)
            list.push_back({std::cos(theta) * radius - halfGap, std::sin(theta) * radius,
                            std::cos(theta), std::sin(theta), vCoord});
    }
    b.revolve(list, segments);
}

}  // namespace

const char* PrimitiveMesh::typeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "Primitive";
}

void PrimitiveMesh::build(PrimitiveType type, Mesh& mesh) {
    Builder b;
    switch (type) {
        case PrimitiveType::Cube: {
            const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
            for (int a = 0; a < 3; ++a)
                for (float sign : {1.0f, -1.0f}) {
                    // The other two axes span the face, in the same order for both signs. The
                    // mirrored face would wind the wrong way, but triangle() corrects it.
                    Vector3 n = axes[a] * sign;
                    b.grid(n * 0.5f, n, axes[(a + 1) % 3], axes[(a + 2) % 3], 1, 1);
                }
            break;
        }
        case PrimitiveType::Sphere:
            sphere(b, 0.5f, 0.0f, 16, 24);
            break;
        case PrimitiveType::Capsule:
            sphere(b, 0.5f, 0.5f, 16, 24);
            break;
        case PrimitiveType::Cylinder:
            // Both side rings have purely radial normals, so the wall shades as round while the
            // separate caps stay flat.
            b.revolve({{1.0f, 0.5f, 0.0f, 1.0f, 1.0f}, {-1.0f, 0.5f, 0.0f, 1.0f, 0.0f}}, 24);
            b.cap(1.0f, 0.5f, 1.0f, 24);
            b.cap(-1.0f, 0.5f, -1.0f, 24);
            break;
        case PrimitiveType::Plane:
            b.grid(Vector3::zero(), Vector3::up(), Vector3::right() * 10.0f,
                   Vector3::forward() * 10.0f, 10, 10);
            break;
        case PrimitiveType::Quad:
            b.grid(Vector3::zero(), Vector3::back(), Vector3::right(), Vector3::up(), 1, 1);
            break;
    }
    b.into(mesh);
    // Building also renames the mesh after its type, replacing the name it had.
    mesh.setName(typeName(type));
}

// Since this mesh is shared, an edit to it shows on each object using it; use create() for a mesh
// to modify.
Mesh* PrimitiveMesh::get(PrimitiveType type) {
    return RenderSystem::instance().primitive(type);
}

Mesh* PrimitiveMesh::create(PrimitiveType type) {
    Mesh* m = Mesh::create(typeName(type));
    if (m) build(type, *m);
    return m;
}

SceneObject& PrimitiveMesh::createObject(PrimitiveType type, std::string name) {
    SceneObject& o = SceneObject::create(name.empty() ? typeName(type) : std::move(name));
    o.addComponent<MeshFilter>().setSharedMesh(get(type));
    o.addComponent<MeshRenderer>().setSharedMaterial(RenderSystem::instance().defaultMaterial());
    return o;
}

}  // namespace engine
