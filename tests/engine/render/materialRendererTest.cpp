/*
 * Checks the objects a scene is drawn from without drawing anything: shader lookup, material
 * values, a renderer's slots, bounds and visibility, and mesh data. Renderers and mesh filters
 * follow one pattern here: they hand out the shared asset until the caller asks for its own copy,
 * which then takes the asset's place in that component. Several tests compare the complete warning
 * log, so an extra message fails them just as a missing one does. Where earlier calls may have
 * logged something, the log is cleared first.
 */
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/materialPropertyBlock.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

class MaterialRendererTest : public testing_support::SceneFixture {
  protected:
    // Puts `shared` into the material slot of a new cube's renderer. Tests that look only at
    // geometry or visibility pass null. The object also carries a mesh filter, which some tests
    // fetch through the renderer's scene object.
    MeshRenderer& cube(const std::string& name, Material* shared) {
        SceneObject& o = PrimitiveMesh::createObject(PrimitiveType::Cube, name);
        MeshRenderer* r = o.getComponent<MeshRenderer>();
        r->setSharedMaterial(shared);
        return *r;
    }
};

TEST_F(MaterialRendererTest, UnknownShaderNameWarnsAndGivesNull) {
    EXPECT_EQ(Shader::find("No/Such Shader"), nullptr);
    // Compared as a whole list: one warning and nothing else. The lookups that succeed come after
    // this check.
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Shader \"No/Such Shader\" not found."});
    for (const char* name :
         {"Standard", "Sprites/Default", "Unlit/Color", "Legacy Shaders/Transparent/Diffuse"}) {
        Shader* s = Shader::find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->name(), name);
    }
    EXPECT_EQ(Shader::find("Legacy Shaders/Transparent/Diffuse")->renderQueue(),
              RenderQueue::Transparent);
    // The declared default has four components and a Range property reads the first, so a new
    // material on this shader answers 0.25 before anything is set on it.
    Shader& dissolve = Shader::registerShader(
        "Game/Dissolve", {{"_Amount", ShaderPropertyType::Range, {0.25f, 0, 0, 0}, ""}});
    EXPECT_EQ(Shader::find("Game/Dissolve"), &dissolve);
    Material m(&dissolve);
    EXPECT_FLOAT_EQ(m.getFloat("_Amount"), 0.25f);
    EXPECT_EQ(Shader::propertyToID("_Amount"), Shader::propertyToID("_Amount"));
    EXPECT_NE(Shader::propertyToID("_Amount"), Shader::propertyToID("_Color"));
}

TEST_F(MaterialRendererTest, MaterialKeepsPropertiesKeywordsAndQueue) {
    Material& m = engine.createAsset<Material>(Shader::find("Standard"));
    EXPECT_EQ(m.color(), Color::white());  // the shader's default
    EXPECT_TRUE(m.hasProperty("_Color"));
    EXPECT_FALSE(m.hasProperty("_DissolveColor"));
    // Standard does not declare this name, so hasProperty turns true only through the value stored
    // on the material itself.
    m.setColor("_DissolveColor", Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(m.hasProperty("_DissolveColor"));
    // Written by id and read back by name: both must reach the same stored value.
    m.setFloat(Shader::propertyToID("_Outline"), 0.05f);
    EXPECT_FLOAT_EQ(m.getFloat("_Outline"), 0.05f);
    m.setInt("_Mode", 3);
    EXPECT_EQ(m.getInt("_Mode"), 3);
    m.setVector("_Wind", Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.getVector("_Wind"), Vector4(1, 2, 3, 4));
    Texture2D& tex = engine.createAsset<Texture2D>(2, 2);
    m.setMainTexture(&tex);
    m.setMainTextureOffset({0.5f, 0});
    m.setTextureScale("_MainTex", {2, 3});
    EXPECT_EQ(m.mainTexture(), &tex);
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(m.mainTextureScale(), Vector2(2, 3));
    // No scale was ever set for this texture, so it reads (1, 1), which leaves texture coordinates
    // unchanged.
    EXPECT_EQ(m.getTextureScale("_BumpMap"), Vector2(1, 1));

    m.enableKeyword("_EMISSION");
    EXPECT_TRUE(m.isKeywordEnabled("_EMISSION"));
    m.disableKeyword("_EMISSION");
    EXPECT_FALSE(m.isKeywordEnabled("_EMISSION"));

    // With no queue of its own the material reports its shader's, so it follows the switch from
    // Geometry to Transparent. Once setRenderQueue has run, it reports its own number instead.
    EXPECT_EQ(m.renderQueue(), RenderQueue::Geometry);
    m.setShader(Shader::find("Legacy Shaders/Transparent/Diffuse"));
    EXPECT_EQ(m.renderQueue(), RenderQueue::Transparent);
    EXPECT_EQ(m.getColor("_DissolveColor"), Color(0.1f, 0.2f, 0.3f, 0.4f));  // values survive
    m.setRenderQueue(2500);
    EXPECT_EQ(m.renderQueue(), 2500);

    log.clear();
    EXPECT_EQ(m.getColor("_Nothing"), Color(0, 0, 0, 0));
    // The shader was switched above, yet the message still says Standard: it prints the material's
    // name, which does not follow a later change of shader.
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "Material \"Standard\" has no colour property \"_Nothing\""});

    // A material without a shader still holds and reports its own values.
    Material bare(nullptr);
    EXPECT_EQ(bare.shader(), nullptr);
    bare.setColor(Color::red());
    EXPECT_TRUE(bare.hasProperty("_Color"));
    EXPECT_EQ(bare.color(), Color::red());
}

TEST_F(MaterialRendererTest, OwnMaterialIsACopyAndTheSharedOneIsNot) {
    Material& shared = engine.createAsset<Material>(Shader::find("Standard"));
    shared.setName("Crate");
    MeshRenderer& a = cube("A", &shared);
    MeshRenderer& b = cube("B", &shared);

    EXPECT_EQ(a.sharedMaterial(), &shared);
    // The first call copies the shared material and puts the copy in A's slot. From then on A no
    // longer sees changes made to the asset, while B still points at it.
    Material* own = a.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &shared);
    EXPECT_EQ(own->name(), "Crate (Instance)");
    EXPECT_EQ(a.material(), own);        // asked twice: the same copy
    EXPECT_EQ(a.sharedMaterial(), own);  // the slot now holds the copy

    own->setColor(Color::red());
    EXPECT_EQ(shared.color(), Color::white());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::white());
    b.sharedMaterial()->setColor(Color::green());  // shared: reaches every user of it
    EXPECT_EQ(shared.color(), Color::green());
    EXPECT_EQ(own->color(), Color::red());

    // Several slots: every slot becomes this renderer's own, once.
    Material& second = engine.createAsset<Material>(Shader::find("Unlit/Color"));
    // B has not asked for a material of its own yet, so both slots start out holding assets and
    // both have to be copied.
    b.setSharedMaterials({&shared, &second});
    auto mats = b.materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_NE(mats[0].get(), &shared);
    EXPECT_NE(mats[1].get(), &second);
    // The second call finds copies in the slots and returns them as they are. Copying again would
    // lose whatever a caller had set on the first ones.
    auto again = b.materials();
    EXPECT_EQ(again[0], mats[0]);
    EXPECT_EQ(again[1], mats[1]);
    EXPECT_EQ(b.sharedMaterials()[1], mats[1]);
}

TEST_F(MaterialRendererTest, OwnCopiesGoWithTheirRendererAndSharedOnesStay) {
    Material& shared = engine.createAsset<Material>(Shader::find("Standard"));
    MeshRenderer& r = cube("A", &shared);
    // A Ref turns false once its object is destroyed, so it can still be tested afterwards, when a
    // plain pointer would dangle. Calling material() and mesh() here is what creates the two
    // copies.
    Ref<Material> own(r.material());
    MeshFilter* filter = r.sceneObject().getComponent<MeshFilter>();
    Ref<Mesh> ownMesh(filter->mesh());
    ASSERT_TRUE(own);
    ASSERT_TRUE(ownMesh);
    Object::destroy(r.sceneObject());
    // Checked only after a step, so the destruction may finish during the frame rather than inside
    // the destroy call.
    step();
    EXPECT_FALSE(own);
    EXPECT_FALSE(ownMesh);
    EXPECT_TRUE(shared.alive());
}

TEST_F(MaterialRendererTest, PropertyBlockLeavesTheMaterialAlone) {
    Material& shared = engine.createAsset<Material>(Shader::find("Standard"));
    MeshRenderer& r = cube("A", &shared);
    Texture2D& tex = engine.createAsset<Texture2D>(1, 1);
    MaterialPropertyBlock block;
    r.getPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.setTexture("_MainTex", &tex);
    block.setColor("_Color", Color::blue());
    r.setPropertyBlock(block);
    // Read into a second block, so the values must come from the renderer and not from the block
    // filled above.
    MaterialPropertyBlock read;
    r.getPropertyBlock(read);
    EXPECT_EQ(read.getTexture("_MainTex"), &tex);
    EXPECT_EQ(read.getColor("_Color"), Color::blue());
    EXPECT_EQ(shared.mainTexture(), nullptr);
    EXPECT_EQ(shared.color(), Color::white());
}

TEST_F(MaterialRendererTest, BoundsAndVisibilityFollowTheTransformAndCameras) {
    MeshRenderer& r = cube("A", nullptr);
    r.transform().setPosition({0, 0, 10});
    r.transform().setLocalScale({2, 4, 2});
    // The unit cube reaches 0.5 from its centre, so a scale of (2, 4, 2) gives extents of (1, 2,
    // 1).
    Bounds b = r.bounds();
    EXPECT_EQ(b.center, Vector3(0, 0, 10));
    EXPECT_EQ(b.extents, Vector3(1, 2, 1));
    r.transform().setRotation(Quaternion::euler(0, 45, 0));
    // World bounds stay aligned to the axes, so they grow as the box turns: its half sizes of 1
    // along x and z give cos 45° + sin 45° = 1.414 along x.
    EXPECT_NEAR(r.bounds().extents.x, std::sqrt(2.0f), 1e-5f);

    EXPECT_FALSE(r.isVisible());  // no camera
    Camera& cam = objectWith<Camera>("Camera");
    EXPECT_TRUE(r.isVisible());
    // The cube at z = 10 lies ahead of the unturned camera, so half a turn about Y puts it behind.
    cam.transform().setRotation(Quaternion::euler(0, 180, 0));
    EXPECT_FALSE(r.isVisible());
    cam.transform().setRotation(Quaternion::identity());
    cam.cullingMask = ~(1 << 0);  // the cube is on layer 0
    EXPECT_FALSE(r.isVisibleFrom(cam));
    // -1 has every bit set, so the mask no longer hides the cube and the distance below has to do
    // it. The cube's near edge is about 10 - 1.41 = 8.59 away, beyond the 5 given to its layer.
    cam.cullingMask = -1;
    cam.layerCullDistances[0] = 5.0f;
    EXPECT_FALSE(r.isVisibleFrom(cam));
    // Mask and distance are both put back, leaving the disabled renderer as the reason for the
    // last result.
    cam.layerCullDistances[0] = 0.0f;
    r.setEnabled(false);
    EXPECT_FALSE(r.isVisible());
}

TEST_F(MaterialRendererTest, MeshFilterCopiesItsMeshOnFirstAccess) {
    MeshRenderer& r = cube("A", nullptr);
    MeshFilter* f = r.sceneObject().getComponent<MeshFilter>();
    Mesh* shared = f->sharedMesh();
    Mesh* own = f->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(f->mesh(), own);
    EXPECT_EQ(own->name(), "Cube Instance");
    // Three vertices replace the copy's 24, while the shared cube keeps its four for each of six
    // faces. The renderer's local bounds come from the copy: a flat triangle, 1 by 1 with no
    // depth.
    own->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_EQ(shared->vertexCount(), 24);
    EXPECT_EQ(r.localBounds().size(), Vector3(1, 1, 0));
}

TEST_F(MaterialRendererTest, MeshKeepsDataAndRefusesBadTriangles) {
    Mesh& m = engine.createAsset<Mesh>("Tile");
    m.setVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}});
    // The order of the indices decides which way a face looks. For the first triangle the edges
    // give (0, 0, 1) x (1, 0, 0) = (0, 1, 0), so the tile faces up.
    m.setTriangles({0, 1, 2, 2, 1, 3});
    m.recalculateNormals();
    for (const Vector3& n : m.normals()) EXPECT_EQ(n, Vector3(0, 1, 0));
    EXPECT_EQ(m.bounds().center, Vector3(0.5f, 0, 0.5f));

    log.clear();
    // Index 9 is past the four vertices, and two indices do not make a triangle. Each call logs
    // one entry and leaves the earlier six indices in place.
    m.setTriangles({0, 1, 9});
    m.setTriangles({0, 1});
    EXPECT_EQ(m.triangles().size(), 6u);  // kept
    EXPECT_EQ(log.entries().size(), 2u);
    m.setNormals({{0, 1, 0}});  // wrong length: refused
    EXPECT_EQ(m.normals().size(), 4u);

    // Normals of shared vertices average their faces (a roof ridge).
    Mesh& roof = engine.createAsset<Mesh>("Roof");
    roof.setVertices({{0, 0, 0}, {0, 0, 1}, {1, 1, 0}, {1, 1, 1}, {2, 0, 0}, {2, 0, 1}});
    // The left slope's faces point along (-1, 1, 0) and the right slope's along (1, 1, 0). Vertex
    // 2 is used by two faces of each, so the x parts cancel and it points straight up. Vertex 0
    // touches only the left slope and keeps that slope's normal.
    roof.setTriangles({0, 1, 2, 2, 1, 3, 2, 3, 5, 2, 5, 4});
    roof.recalculateNormals();
    EXPECT_EQ(roof.normals()[2], Vector3(0, 1, 0));
    EXPECT_EQ(roof.normals()[0], Vector3(-1, 1, 0).normalized());
    m.clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_TRUE(m.triangles().empty());
}

TEST_F(MaterialRendererTest, PrimitivesAreWoundOutward) {
    for (PrimitiveType type :
         {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
          PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad}) {
        Mesh* m = PrimitiveMesh::create(type);
        // A copy, because recalculateNormals overwrites the mesh's normals with ones derived from
        // the triangles' winding. A face wound inward would then point against its built normal
        // and give a negative dot product. The limit of 0.9 allows about 25 degrees, since
        // averaged faces only approximate a curved surface.
        std::vector<Vector3> built = m->normals();
        m->recalculateNormals();
        for (size_t i = 0; i < built.size(); ++i) {
            if (m->normals()[i] == Vector3::zero()) continue;  // a pole's unused seam vertex
            ASSERT_GT(Vector3::dot(built[i], m->normals()[i]), 0.9f)
                << PrimitiveMesh::typeName(type) << " vertex " << i;
        }
    }
    EXPECT_EQ(PrimitiveMesh::get(PrimitiveType::Sphere)->bounds().extents,
              Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(PrimitiveMesh::get(PrimitiveType::Capsule)->bounds().extents,
              Vector3(0.5f, 1.0f, 0.5f));
    // 121 is 11 x 11 vertices, a grid of 10 x 10 squares.
    EXPECT_EQ(PrimitiveMesh::get(PrimitiveType::Plane)->vertexCount(), 121);
    EXPECT_EQ(PrimitiveMesh::get(PrimitiveType::Quad)->normals()[0], Vector3(0, 0, -1));
}

}  // namespace
