// An outlined material draws a rim of its outline colour round the object's silhouette, as wide
// as its width asks, and the object itself as it is; without the outline shader (or with a width
// of 0) nothing is drawn round it, even where the material still holds the outline's values; a
// skinned mesh's rim goes where its bones take it.
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "glRenderFixture.h"

using namespace engine;

namespace {

const Color kRed(1, 0, 0, 1), kYellow(1, 0.92f, 0.02f, 1), kBlack(0, 0, 0, 1);

// A red cube 4 m ahead of the camera (its front face 3.5 m away, about 12 pixels across), drawn
// with `shader` and holding an outline of `width` in yellow.
MeshRenderer& cube(const char* shader, float width) {
    auto& o = SceneObject::create("Crate");
    o.transform().setPosition(Vector3(0, 0, 4));
    o.addComponent<MeshFilter>().setSharedMesh(
        RenderSystem::instance().primitive(PrimitiveType::Cube));
    Material* m = Material::create(Shader::find(shader));
    m->setColor(kRed);
    m->setFloat("_Outline", width);
    m->setColor("_OutlineColor", kYellow);
    auto& r = o.addComponent<MeshRenderer>();
    r.setSharedMaterial(m);
    return r;
}

}  // namespace

TEST_F(GlRenderFixture, AnOutlinedCubeShowsARimOfItsOutlineColourAndNothingWithoutIt) {
    struct Case {
        const char* what;
        const char* shader;
        float width;
        bool rim;
    };
    const Case cases[] = {
        {"outlined, 0.25 m wide", "Outlined/Diffuse", 0.25f, true},
        {"outlined, width 0", "Outlined/Diffuse", 0, false},
        {"its own shader back, the outline's values kept", "Unlit/Color", 0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine fresh;
        std::string error;
        auto made = GlRenderBackend::createOffscreen(error);
        ASSERT_TRUE(made) << error;
        GlRenderBackend* b = made.get();
        fresh.system<RenderSystem>().setBackend(std::move(made));
        Screen::setResolution(kWidth, kHeight, false);
        camera();
        cube(c.shader, c.width);
        fresh.runFrame(1.0f / 60.0f);
        Texture2D image(1, 1);
        ASSERT_TRUE(b->captureScreen(image));
        const int mid = kWidth / 2, row = kHeight / 2;
        // The cube's front face reaches about 6 pixels out from the centre, the rim of a 0.25 m
        // outline to about 9.6: 7.5 pixels out lies on the rim, on each side and above.
        for (const auto& [x, y] : {std::pair{mid - 8, row}, {mid + 7, row}, {mid, row + 7}})
            EXPECT_TRUE(near(image.getPixel(x, y), c.rim ? kYellow : kBlack)) << x << ", " << y;
        // Beyond the rim the background, and inside it the cube's own face, not the outline's.
        EXPECT_TRUE(near(image.getPixel(mid - 12, row), kBlack));
        EXPECT_LT(image.getPixel(mid, row).g, 0.1f);
        EXPECT_EQ(b->stats().outlines, c.rim ? 1 : 0);
    }
}

TEST_F(GlRenderFixture, AnOutlineSwitchedOnAndOffShowsOnlyWhileItsShaderIsOn) {
    camera();
    MeshRenderer& r = cube("Unlit/Color", 0.25f);
    const int x = kWidth / 2 - 8, y = kHeight / 2;
    render();
    EXPECT_TRUE(near(frame().getPixel(x, y), kBlack));
    // The shader swapped for the outline's, as a highlight does, then back.
    r.sharedMaterial()->setShader(Shader::find("Outlined/Diffuse"));
    render();
    EXPECT_TRUE(near(frame().getPixel(x, y), kYellow));
    r.sharedMaterial()->setShader(Shader::find("Unlit/Color"));
    render();
    EXPECT_TRUE(near(frame().getPixel(x, y), kBlack));
}

// A skinned mesh's shell is moved by the bones as the mesh is: the rim shows round the limb
// where its bone has taken it, not where the mesh lies unposed.
TEST_F(GlRenderFixture, ASkinnedLimbsOutlineFollowsItsBone) {
    Camera& cam = camera(Vector3(0, 1, -4));
    auto& character = SceneObject::create("Character");
    auto& bone = SceneObject::create("Arm", &character.transform());
    bone.transform().setLocalPosition(Vector3(0, 1, 0));
    // A 0.4 m cube around (0, 1, 0), wholly skinned to the bone.
    Mesh& mesh = engine.createAsset<Mesh>("Limb");
    PrimitiveMesh::build(PrimitiveType::Cube, mesh);
    std::vector<Vector3> v = mesh.vertices();
    for (auto& p : v) p = p * 0.4f + Vector3(0, 1, 0);
    mesh.setVertices(std::move(v));
    BoneWeight w;
    w.weight0 = 1;
    mesh.setBoneWeights(std::vector<BoneWeight>(size_t(mesh.vertexCount()), w));
    mesh.setBindposes({bone.transform().worldToLocalMatrix()});
    auto& skin = character.addComponent<SkinnedMeshRenderer>();
    skin.setSharedMesh(&mesh);
    skin.bones = {&bone.transform()};
    Material* m = Material::create(Shader::find("Outlined/Diffuse"));
    m->setColor(kRed);
    m->setFloat("_Outline", 0.3f);
    m->setColor("_OutlineColor", kYellow);
    skin.setSharedMaterial(m);
    bone.transform().setLocalPosition(Vector3(1.2f, 1, 0));
    render();
    // 0.15 m above the limb's front face: inside the 0.3 m rim over its top edge.
    const Vector3 moved = cam.worldToScreenPoint(Vector3(1.2f, 1.35f, -0.2f));
    const Vector3 rest = cam.worldToScreenPoint(Vector3(0, 1.35f, -0.2f));
    EXPECT_TRUE(near(frame().getPixel(int(moved.x), int(moved.y)), kYellow));
    EXPECT_TRUE(near(frame().getPixel(int(rest.x), int(rest.y)), kBlack));
    EXPECT_EQ(backend->stats().outlines, 1);
}
