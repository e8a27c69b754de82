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
