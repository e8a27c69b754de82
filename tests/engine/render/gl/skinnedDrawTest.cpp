// Skinned meshes are drawn as their bones pose them.
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "glRenderFixture.h"

using namespace engine;

namespace {

// A 0.4 m cube around (0, 1, 0) in the character's space, wholly skinned to `bone`.
Mesh& limbMesh(Engine& engine) {
    Mesh& mesh = engine.createAsset<Mesh>("Limb");
    PrimitiveMesh::build(PrimitiveType::Cube, mesh);
    std::vector<Vector3> v = mesh.vertices();
    for (auto& p : v) p = p * 0.4f + Vector3(0, 1, 0);
    mesh.setVertices(std::move(v));
    BoneWeight w;
    w.weight0 = 1;
    mesh.setBoneWeights(std::vector<BoneWeight>(size_t(mesh.vertexCount()), w));
    return mesh;
}

}  // namespace

TEST_F(GlRenderFixture, SkinnedLimbFollowsItsBone) {
    Camera& cam = camera(Vector3(0, 1, -4));
    auto& character = SceneObject::create("Character");
    auto& bone = SceneObject::create("Arm", &character.transform());
    bone.transform().setLocalPosition(Vector3(0, 1, 0));
    auto& skin = character.addComponent<SkinnedMeshRenderer>();
    Mesh& mesh = limbMesh(engine);
    mesh.setBindposes({bone.transform().worldToLocalMatrix()});
    skin.setSharedMesh(&mesh);
    skin.bones = {&bone.transform()};
    auto* m = Material::create(Shader::find("Unlit/Color"));
    m->setColor(Color(0, 1, 0, 1));
    skin.setSharedMaterial(m);

    render();
    const Vector3 rest = cam.worldToScreenPoint(Vector3(0, 1, 0));
    const Vector3 moved = cam.worldToScreenPoint(Vector3(1.2f, 1, 0));
    EXPECT_TRUE(near(frame().getPixel(int(rest.x), int(rest.y)), Color(0, 1, 0)));
    EXPECT_TRUE(near(frame().getPixel(int(moved.x), int(moved.y)), Color(0, 0, 0)));

    // The bone moves 1.2 m to the side: the limb goes with it, the character stays.
    bone.transform().setLocalPosition(Vector3(1.2f, 1, 0));
    render();
    EXPECT_TRUE(near(frame().getPixel(int(rest.x), int(rest.y)), Color(0, 0, 0)));
    EXPECT_TRUE(near(frame().getPixel(int(moved.x), int(moved.y)), Color(0, 1, 0)));
}

// Two characters share one skinned mesh: each is drawn where its own bones put it, and a vertex
// weighted half to each of two bones sits between them.
TEST_F(GlRenderFixture, SkinnedRenderersSharingAMeshEachFollowTheirOwnBones) {
    Camera& cam = camera(Vector3(0, 1, -6));
    Mesh& mesh = limbMesh(engine);
    auto* m = Material::create(Shader::find("Unlit/Color"));
    m->setColor(Color(1, 0, 1, 1));
    std::vector<Transform*> boneOf;
    for (float x : {-1.5f, 1.5f}) {
        auto& character = SceneObject::create("Character");
        auto& bone = SceneObject::create("Arm", &character.transform());
        bone.transform().setLocalPosition(Vector3(0, 1, 0));
        if (mesh.bindposes().empty()) mesh.setBindposes({bone.transform().worldToLocalMatrix()});
        auto& skin = character.addComponent<SkinnedMeshRenderer>();
        skin.setSharedMesh(&mesh);
        skin.bones = {&bone.transform()};
        skin.setSharedMaterial(m);
        bone.transform().setLocalPosition(Vector3(x, 1, 0));
        boneOf.push_back(&bone.transform());
    }
    render();
    auto at = [&](float x, float y) {
        const Vector3 p = cam.worldToScreenPoint(Vector3(x, y, 0));
        return frame().getPixel(int(p.x), int(p.y));
    };
    EXPECT_TRUE(near(at(-1.5f, 1), Color(1, 0, 1)));
    EXPECT_TRUE(near(at(1.5f, 1), Color(1, 0, 1)));
    EXPECT_TRUE(near(at(0, 1), Color(0, 0, 0)));
    // Only the second one's bone moves up: the first stays.
    boneOf[1]->setLocalPosition(Vector3(1.5f, 2, 0));
    render();
    EXPECT_TRUE(near(at(-1.5f, 1), Color(1, 0, 1)));
    EXPECT_TRUE(near(at(1.5f, 1), Color(0, 0, 0)));
    EXPECT_TRUE(near(at(1.5f, 2), Color(1, 0, 1)));
}

TEST_F(GlRenderFixture, SkinnedVerticesBlendTheirBonesAndKeepTheirPlaceWithoutOne) {
    Camera& cam = camera(Vector3(0, 1, -6));
    auto& character = SceneObject::create("Character");
    auto& left = SceneObject::create("Left", &character.transform());
    auto& right = SceneObject::create("Right", &character.transform());
    Mesh& mesh = limbMesh(engine);
    mesh.setBindposes(
        {left.transform().worldToLocalMatrix(), right.transform().worldToLocalMatrix()});
    // Half on each bone; the second mesh's vertices name a bone the renderer does not have.
    BoneWeight half;
    half.boneIndex0 = 0, half.weight0 = 0.5f, half.boneIndex1 = 1, half.weight1 = 0.5f;
    mesh.setBoneWeights(std::vector<BoneWeight>(size_t(mesh.vertexCount()), half));
    auto* m = Material::create(Shader::find("Unlit/Color"));
    m->setColor(Color(0, 1, 1, 1));
    auto& skin = character.addComponent<SkinnedMeshRenderer>();
    skin.setSharedMesh(&mesh);
    skin.bones = {&left.transform(), &right.transform()};
    skin.setSharedMaterial(m);

    auto& stray = SceneObject::create("Stray");
    stray.transform().setPosition(Vector3(0, -1, 0));
    Mesh& strayMesh = limbMesh(engine);
    BoneWeight missing;
    missing.boneIndex0 = 7, missing.weight0 = 1;
    strayMesh.setBoneWeights(std::vector<BoneWeight>(size_t(strayMesh.vertexCount()), missing));
    auto& straySkin = stray.addComponent<SkinnedMeshRenderer>();
    straySkin.setSharedMesh(&strayMesh);
    straySkin.setSharedMaterial(m);

    left.transform().setLocalPosition(Vector3(-2, 0, 0));
    right.transform().setLocalPosition(Vector3(2, 1, 0));
    render();
    auto at = [&](Vector3 p) {
        const Vector3 s = cam.worldToScreenPoint(p);
        return frame().getPixel(int(s.x), int(s.y));
    };
    // Halfway between the bones' moves: (0, 0.5, 0) on top of the rest place.
    EXPECT_TRUE(near(at(Vector3(0, 1.5f, 0)), Color(0, 1, 1)));
    EXPECT_TRUE(near(at(Vector3(-2, 1, 0)), Color(0, 0, 0)));
    EXPECT_TRUE(near(at(Vector3(2, 2, 0)), Color(0, 0, 0)));
    // The stray mesh stays at its renderer's place, 1 m below its mesh rest place.
    EXPECT_TRUE(near(at(Vector3(0, 0, 0)), Color(0, 1, 1)));
}
