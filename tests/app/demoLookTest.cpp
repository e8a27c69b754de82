// The demo's dressing: a car wheel whose spokes show how far it has turned and which way it
// steers, and outfits that tell the characters apart without touching the player's clothes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/look/characterOutfits.h"
#include "content/look/levelDressing.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/gl/glRenderBackend.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/screen.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "engine/render/texture2D.h"

using namespace engine;

namespace {

// How many of the sampled pixels differ between two pictures.
int differing(const Texture2D& a, const Texture2D& b) {
    int n = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.3f) ++n;
        }
    return n;
}

}  // namespace

TEST(DemoLook, AWheelsSpokesShowItsTurnAndItsSteer) {
    Engine engine;
    std::string error;
    auto made = GlRenderBackend::createOffscreen(error);
    if (!made) GTEST_SKIP() << "no OpenGL context: " << error;
    GlRenderBackend* backend = made.get();
    engine.system<RenderSystem>().setBackend(std::move(made));
    Screen::setResolution(64, 64, false);
    // Seen from the side, along the axle.
    auto& eye = SceneObject::create("Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(Vector3(-1.5f, 0, 0));
    eye.transform().setRotation(Quaternion::euler(0, 90, 0));
    auto& camera = eye.addComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0, 0, 0, 1);
    camera.fieldOfView = 30;
    auto& sun = SceneObject::create("Sun");
    sun.transform().setRotation(Quaternion::euler(0, 90, 0));
    sun.addComponent<Light>().type = LightType::Directional;
    auto& wheel = SceneObject::create("Front Left Mesh");
    content::giveWheelLook(wheel, 0.4f, 0.3f);

    auto shot = [&](Quaternion turn) {
        wheel.transform().setRotation(turn);
        engine.runFrame(1.0f / 60.0f);
        Texture2D image(1, 1);
        EXPECT_TRUE(backend->captureScreen(image));
        return image;
    };
    shot(Quaternion::identity());  // the first frame uploads the wheel's mesh and texture
    const Texture2D rest = shot(Quaternion::identity());
    // The hub is light and the tyre dark: a wheel, not a block of one colour.
    EXPECT_GT(rest.getPixel(32, 32).r, 0.5f);
    // A tenth of a turn moves the five spokes half their spacing: the picture changes.
    const Texture2D tenth = shot(Quaternion::euler(36, 0, 0));
    EXPECT_GT(differing(rest, tenth), 20);
    // Steered 30 degrees, the wheel shows its face at a slant: narrower on screen.
    const Texture2D steered = shot(Quaternion::euler(0, 30, 0));
    EXPECT_GT(differing(rest, steered), 20);
}

TEST(DemoLook, OutfitsRecolourTheClothesOfBanditsAndTheGuardOnly) {
    Engine engine;
    const Color shirt(0.85f, 0.35f, 0.15f, 1), trousers(0.2f, 0.27f, 0.45f, 1),
        skin(0.93f, 0.74f, 0.6f, 1);
    Mesh& body = engine.createAsset<Mesh>("Player Body");
    body.setVertices(
        {Vector3(0, 1.3f, 0), Vector3(0, 0.5f, 0), Vector3(0, 1.84f, 0), Vector3(0, 1.6f, 0)});
    body.setColors({shirt, trousers, skin, skin});
    BoneWeight onHips, onHead;
    onHead.boneIndex0 = 1, onHead.weight0 = onHips.weight0 = 1;
    body.setBoneWeights({onHips, onHips, onHead, onHead});
    body.setTriangles({0, 1, 2, 1, 3, 2});
    // `model`: the body under a "Player Model" child, as characters made from the player's
    // template have it.
    auto character = [&](const char* name, bool model = false) -> SceneObject& {
        SceneObject& root = SceneObject::create(name);
        SceneObject& c = model ? SceneObject::create("Player Model", &root.transform()) : root;
        SceneObject& hips = SceneObject::create("Hips", &c.transform());
        SceneObject& head = SceneObject::create("Head", &hips.transform());
        auto& renderer =
            SceneObject::create("Body", &c.transform()).addComponent<SkinnedMeshRenderer>();
        renderer.setSharedMesh(&body);
        renderer.bones = {&hips.transform(), &head.transform()};
        return c;
    };
    SceneObject& player = character("Player");
    player.setTag("Player");
    SceneObject& bandit1 = character("Bandit 1");
    SceneObject& bandit2 = character("Bandit 2");
    SceneObject& guard = character("Friendly Guard");
    SceneObject& yardBandit = character("Yard Bandit", true);
    SceneObject& templatePlayer = character("Hero", true);
    templatePlayer.setTag("Player");
    content::dressCharacterOutfits();
    auto meshOf = [](SceneObject& c) {
        Transform* model = c.transform().find("Player Model");
        return (model ? model : &c.transform())
            ->find("Body")
            ->sceneObject()
            .getComponent<SkinnedMeshRenderer>()
            ->sharedMesh();
    };
    EXPECT_EQ(meshOf(yardBandit), meshOf(bandit1)) << "dressed through his model";
    EXPECT_EQ(meshOf(templatePlayer), &body);
    EXPECT_EQ(meshOf(player), &body);
    EXPECT_EQ(body.colors()[0], shirt) << "the player's own mesh is left as it was";
    EXPECT_EQ(meshOf(bandit1), meshOf(bandit2)) << "one mesh per outfit";
    ASSERT_NE(meshOf(bandit1), meshOf(guard));
    const auto& bandit = meshOf(bandit1)->colors();
    const auto& uniform = meshOf(guard)->colors();
    EXPECT_NE(bandit[0], shirt);
    EXPECT_NE(bandit[1], trousers);
    EXPECT_NE(bandit[0], uniform[0]);
    // Headwear on the top of the head only; skin elsewhere stays skin.
    EXPECT_NE(bandit[2], skin);
    EXPECT_EQ(bandit[3], skin);
    EXPECT_EQ(content::outfitFor("Player"), nullptr);

    // A character set out later is dressed on its own, its body under its model object.
    SceneObject& ringBandit = SceneObject::create("Ring Bandit");
    SceneObject& model = SceneObject::create("Player Model", &ringBandit.transform());
    auto& ringBody =
        SceneObject::create("Body", &model.transform()).addComponent<SkinnedMeshRenderer>();
    ringBody.setSharedMesh(&body);
    ASSERT_TRUE(content::dressCharacter(ringBandit, *content::outfitFor("Ring Bandit")));
    EXPECT_EQ(ringBody.sharedMesh(), meshOf(bandit1));

    // A second dressing pass (a level dresses its characters once more after its build) leaves
    // every dressed body in its copy instead of recolouring the copy again.
    Mesh* dressed = meshOf(bandit1);
    content::dressCharacterOutfits();
    EXPECT_EQ(meshOf(bandit1), dressed);
    EXPECT_EQ(ringBody.sharedMesh(), dressed);
    EXPECT_EQ(dressed->name(), "Player Body (Bandit)");
}
