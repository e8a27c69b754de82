// The outline shell's directions: every vertex at one place moves the same way, far enough that
// each face meeting there moves out by the whole width, so a hard-edged box's shell stays closed.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/mesh.h"
#include "engine/render/outlineShell.h"
#include "engine/render/primitiveMesh.h"

using namespace engine;

TEST(OutlineShell, ABoxsCornersMoveAlongTheDiagonalAndASpheresAlongItsNormals) {
    Engine engine;
    Mesh* box = Mesh::create("Box");
    PrimitiveMesh::build(PrimitiveType::Cube, *box);
    std::vector<Vector3> out;
    outlineDirections(*box, out);
    ASSERT_EQ(out.size(), box->vertices().size());
    for (size_t i = 0; i < out.size(); ++i) {
        // The corner (±0.5, ±0.5, ±0.5) moves (±1, ±1, ±1): each of its three faces by 1.
        const Vector3 p = box->vertices()[i];
        EXPECT_NEAR(out[i].x, p.x * 2, 1e-5f) << i;
        EXPECT_NEAR(out[i].y, p.y * 2, 1e-5f) << i;
        EXPECT_NEAR(out[i].z, p.z * 2, 1e-5f) << i;
    }
    Mesh* sphere = Mesh::create("Sphere");
    PrimitiveMesh::build(PrimitiveType::Sphere, *sphere);
    outlineDirections(*sphere, out);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(Vector3::distance(out[i], sphere->normals()[i]), 0, 1e-3f) << i;
}

TEST(OutlineShell, WithoutNormalsTheFacesStandInAndASheetsTwoSidesKeepTheirOwn) {
    Engine engine;
    // A single triangle without normals, wound clockwise seen from -Z: it moves toward -Z.
    Mesh* triangle = Mesh::create("Triangle");
    triangle->setVertices({Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0)});
    triangle->setTriangles({0, 1, 2});
    std::vector<Vector3> out;
    outlineDirections(*triangle, out);
    for (const Vector3& d : out) EXPECT_NEAR(Vector3::distance(d, Vector3(0, 0, -1)), 0, 1e-5f);
    // Two sides of one sheet at the same places: the mean cancels, each keeps its own normal.
    Mesh* sheet = Mesh::create("Sheet");
    sheet->setVertices({Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 0),
                        Vector3(1, 0, 0), Vector3(0, 1, 0)});
    sheet->setTriangles({0, 1, 2, 3, 4, 5});
    sheet->setNormals({Vector3(0, 0, -1), Vector3(0, 0, -1), Vector3(0, 0, -1), Vector3(0, 0, 1),
                       Vector3(0, 0, 1), Vector3(0, 0, 1)});
    outlineDirections(*sheet, out);
    EXPECT_NEAR(out[0].z, -1, 1e-5f);
    EXPECT_NEAR(out[3].z, 1, 1e-5f);
}
