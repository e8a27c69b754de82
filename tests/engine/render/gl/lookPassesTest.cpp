// The passes that make the picture look like a place: textures on surfaces, see-through water
// whose surface moves, the sky behind everything, and the sun's shadow.
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/renderSettings.h"
#include "glRenderFixture.h"

using namespace engine;

namespace {

// A texture of `columns` x 1 texels, point filtered, from `colors`.
Texture2D& stripes(Engine& engine, std::vector<Color32> colors) {
    auto& t = engine.createAsset<Texture2D>(int(colors.size()), 1, TextureFormat::RGBA32, false);
    t.filterMode = FilterMode::Point;
    t.setPixels32(colors);
    t.apply();
    return t;
}

Light& sun(Quaternion rotation, LightShadows shadows = LightShadows::None) {
    auto& o = SceneObject::create("Sun");
    o.transform().setRotation(rotation);
    auto& light = o.addComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = shadows;
    light.shadowStrength = 1;
    RenderSettings::current().sun = &light;
    RenderSettings::current().ambientMode = AmbientMode::Flat;
    RenderSettings::current().ambientSkyColor = Color(0, 0, 0, 1);
    return light;
}

}  // namespace

TEST_F(GlRenderFixture, TexturedWallShowsItsTextureRepeatedByTheMaterialsScale) {
    camera();
    SceneObject& wall =
        shape(PrimitiveType::Quad, Vector3(0, 0, 1), Color(1, 1, 1, 1), "Unlit/Texture");
    wall.transform().setLocalScale(Vector3(4, 4, 1));
    Material* m = wall.getComponent<MeshRenderer>()->sharedMaterial();
    m->setMainTexture(&stripes(engine, {Color32(255, 0, 0, 255), Color32(0, 0, 255, 255)}));
    render();
    Texture2D once = frame();
    EXPECT_TRUE(near(once.getPixel(kWidth / 4, kHeight / 2), Color(1, 0, 0)));
    EXPECT_TRUE(near(once.getPixel(kWidth * 3 / 4, kHeight / 2), Color(0, 0, 1)));

    // Repeated twice across: red, blue, red, blue from left to right. The quad is 4 m wide and
    // the screen shows 2 * tan(30 degrees) * 4/3 = 1.54 m of it at 1 m, so the picture's
    // quarters are the middle of the repeats: sample near its centre.
    m->setMainTextureScale(Vector2(8, 1));
    render();
    Texture2D repeated = frame();
    Camera* cam = Camera::main();
    auto at = [&](float x) {
        const Vector3 p = cam->worldToScreenPoint(Vector3(x, 0, 1));
        return repeated.getPixel(int(p.x), int(p.y));
    };
    // Eight repeats over 4 m: each stripe is 0.25 m wide, starting red at x = -2.
    EXPECT_TRUE(near(at(-0.375f), Color(1, 0, 0)));
    EXPECT_TRUE(near(at(-0.125f), Color(0, 0, 1)));
    EXPECT_TRUE(near(at(0.125f), Color(1, 0, 0)));
    EXPECT_TRUE(near(at(0.375f), Color(0, 0, 1)));
}

TEST_F(GlRenderFixture, WaterShowsThePoolFloorThroughItsMovingSurface) {
    Camera& cam = camera(Vector3(0, 3, 0));
    cam.transform().setRotation(Quaternion::euler(90, 0, 0));
    sun(Quaternion::euler(60, 30, 0));
    SceneObject& floor = shape(PrimitiveType::Cube, Vector3(0, -1, 0), Color(1, 0, 0, 1));
    floor.transform().setLocalScale(Vector3(10, 0.2f, 10));
    SceneObject& water = shape(PrimitiveType::Plane, Vector3(0, 0, 0), Color(0, 0.3f, 1, 0.5f),
                               "Legacy Shaders/Transparent/Diffuse");
    water.getComponent<MeshRenderer>()->sharedMaterial()->setFloat("_WaveStrength", 0.3f);
    render();
    Texture2D first = frame();
    const Color middle = first.getPixel(kWidth / 2, kHeight / 2);
    // Half the floor's red comes through, with the water's own blue over it.
    EXPECT_GT(middle.r, 0.3f);
    EXPECT_LT(middle.r, 0.7f);
    EXPECT_GT(middle.b, 0.15f);

    // Without waves the surface is still: the same picture later. With them it moves.
    auto changedPixels = [&]() {
        Texture2D before = frame();
        for (int i = 0; i < 20; ++i) render();
        Texture2D after = frame();
        int changed = 0;
        for (int y = 0; y < kHeight; y += 4)
            for (int x = 0; x < kWidth; x += 4) {
                const Color a = before.getPixel(x, y), b = after.getPixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f)
                    ++changed;
            }
        return changed;
    };
    EXPECT_GT(changedPixels(), 10);
    water.getComponent<MeshRenderer>()->sharedMaterial()->setFloat("_WaveStrength", 0);
    render();
    EXPECT_EQ(changedPixels(), 0);
}

TEST_F(GlRenderFixture, SkyFillsWhatGeometryLeavesZenithAboveGroundBelowAndTheSun) {
    Camera& cam = camera();
    cam.clearFlags = CameraClearFlags::Skybox;
    Material* sky = Material::create(Shader::find("Skybox/Procedural"));
    sky->setColor("_SkyTint", Color(0, 0, 1, 1));
    sky->setColor("_GroundColor", Color(0, 1, 0, 1));
    sky->setFloat("_Exposure", 1);
    sky->setFloat("_SunSize", 0.2f);
    RenderSettings::current().skybox = sky;
    RenderSettings::current().fog = false;
    Light& light = sun(Quaternion::identity());
    // The sun 15 degrees up, ahead and to the left.
    const Vector3 toSun = Vector3(-0.5f, 0.27f, 1).normalized();
    light.transform().setRotation(Quaternion::lookRotation(-toSun));
    shape(PrimitiveType::Cube, Vector3(1.5f, 0, 4), Color(1, 0, 0, 1));
    render();
    Texture2D image = frame();
    const Color top = image.getPixel(kWidth / 2, kHeight - 2);
    const Color bottom = image.getPixel(kWidth / 2, 1);
    EXPECT_GT(top.b, 0.9f);
    EXPECT_LT(top.r, 0.4f);
    EXPECT_TRUE(near(bottom, Color(0, 1, 0), 0.05f));
    // The cube stays in front of the sky.
    const Vector3 cube = cam.worldToScreenPoint(Vector3(1.5f, 0, 4));
    EXPECT_TRUE(near(image.getPixel(int(cube.x), int(cube.y)), Color(1, 0, 0)));
    // The sun's disc is white-hot where it stands.
    const Vector3 disc = cam.worldToScreenPoint(toSun * 100.0f);
    const Color sunPixel = image.getPixel(int(disc.x), int(disc.y));
    EXPECT_GT(sunPixel.r, 0.9f);
    EXPECT_GT(sunPixel.g, 0.9f);

    // A solid-colour camera draws no sky.
    cam.clearFlags = CameraClearFlags::SolidColor;
    render();
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight - 2), Color(0, 0, 0)));
}

TEST_F(GlRenderFixture, SunShadowFallsBelowACasterAndFarCastersAreLeftOut) {
    Camera& cam = camera(Vector3(0, 6, -6));
    cam.transform().lookAt(Vector3(0, 0, 0));
    sun(Quaternion::euler(90, 0, 0), LightShadows::Hard);
    SceneObject& floor =
        shape(PrimitiveType::Cube, Vector3(0, -0.05f, 0), Color(1, 1, 1, 1), "Standard");
    floor.transform().setLocalScale(Vector3(10, 0.1f, 10));
    shape(PrimitiveType::Cube, Vector3(0, 1.5f, 0), Color(1, 1, 1, 1), "Standard");
    shape(PrimitiveType::Cube, Vector3(300, 1.5f, 0), Color(1, 1, 1, 1), "Standard");
    render();
    Texture2D image = frame();
    const Vector3 shaded = cam.worldToScreenPoint(Vector3(0, 0, 0));
    const Vector3 lit = cam.worldToScreenPoint(Vector3(2.5f, 0, 0));
    EXPECT_TRUE(near(image.getPixel(int(shaded.x), int(shaded.y)), Color(0, 0, 0), 0.05f));
    EXPECT_TRUE(near(image.getPixel(int(lit.x), int(lit.y)), Color(1, 1, 1), 0.05f));
    // The floor and the cube above it; the cube 300 m away is outside the light's box.
    EXPECT_EQ(backend->stats().shadowCasters, 2);
}

// Casters that share a mesh make one draw of the shadow map however they are mixed in the
// scene with others, and each still shadows the floor under it.
TEST_F(GlRenderFixture, SunShadowCastersOfOneMeshAreDrawnTogetherWhereverTheyLie) {
    Camera& cam = camera(Vector3(0, 8, -8));
    cam.transform().lookAt(Vector3(0, 0, 0));
    sun(Quaternion::euler(90, 0, 0), LightShadows::Hard);
    shape(PrimitiveType::Cube, Vector3(0, -0.05f, 0), Color(1, 1, 1, 1), "Standard")
        .transform()
        .setLocalScale(Vector3(12, 0.1f, 12));
    const float xs[] = {-4, -2, 0, 2, 4};
    for (int i = 0; i < 5; ++i)
        shape(i % 2 ? PrimitiveType::Sphere : PrimitiveType::Cube, Vector3(xs[i], 1.5f, 0),
              Color(1, 1, 1, 1), "Standard");
    render();
    EXPECT_EQ(backend->stats().shadowCasters, 6);
    EXPECT_EQ(backend->stats().shadowDraws, 2) << "one draw for the cubes, one for the spheres";
    Texture2D image = frame();
    for (float x : xs) {
        const Vector3 p = cam.worldToScreenPoint(Vector3(x, 0, -0.2f));
        EXPECT_LT(image.getPixel(int(p.x), int(p.y)).r, 0.1f) << "no shadow under x = " << x;
    }
    const Vector3 lit = cam.worldToScreenPoint(Vector3(-5.5f, 0, 0));
    EXPECT_GT(image.getPixel(int(lit.x), int(lit.y)).r, 0.9f);
}

// The map's size follows the quality level's shadow resolution, and the shadow falls under the
// caster at each size; an object that takes no shadows stays lit in the same spot, and with
// shadows off no map is drawn.
TEST_F(GlRenderFixture, SunShadowMapSizeFollowsTheShadowResolution) {
    Camera& cam = camera(Vector3(0, 6, -6));
    cam.transform().lookAt(Vector3(0, 0, 0));
    sun(Quaternion::euler(90, 0, 0), LightShadows::Hard);
    SceneObject& floor =
        shape(PrimitiveType::Cube, Vector3(0, -0.05f, 0), Color(1, 1, 1, 1), "Standard");
    floor.transform().setLocalScale(Vector3(10, 0.1f, 10));
    shape(PrimitiveType::Cube, Vector3(0, 1.5f, 0), Color(1, 1, 1, 1), "Standard");
    auto shadeUnderCaster = [&] {
        const Vector3 p = cam.worldToScreenPoint(Vector3(0, 0, 0));
        return frame().getPixel(int(p.x), int(p.y)).r;
    };
    const struct {
        ShadowResolution resolution;
        int size;
    } cases[] = {{ShadowResolution::Low, 512},
                 {ShadowResolution::Medium, 1024},
                 {ShadowResolution::High, 2048},
                 {ShadowResolution::VeryHigh, 4096}};
    for (const auto& c : cases) {
        QualitySettings::setShadowResolution(c.resolution);
        // A frame may keep the last map: the next one draws it at the new size.
        render();
        render();
        EXPECT_EQ(backend->stats().shadowMapSize, c.size) << shadowResolutionName(c.resolution);
        EXPECT_LT(shadeUnderCaster(), 0.05f) << shadowResolutionName(c.resolution);
    }
    floor.getComponent<MeshRenderer>()->receiveShadows = false;
    render();
    render();
    EXPECT_GT(shadeUnderCaster(), 0.95f) << "a floor that takes no shadows";
    QualitySettings::setShadows(ShadowQuality::Disable);
    render();
    EXPECT_EQ(backend->stats().shadowMapSize, 0);
    EXPECT_GT(shadeUnderCaster(), 0.95f);
}

TEST_F(GlRenderFixture, SunShadowMapIsRedrawnEveryOtherFrameAndAtOnceWhenTheSunTurns) {
    Camera& cam = camera(Vector3(0, 6, -6));
    cam.transform().lookAt(Vector3(0, 0, 0));
    Light& light = sun(Quaternion::euler(90, 0, 0), LightShadows::Hard);
    shape(PrimitiveType::Cube, Vector3(0, -0.05f, 0), Color(1, 1, 1, 1), "Standard")
        .transform()
        .setLocalScale(Vector3(10, 0.1f, 10));
    SceneObject& caster =
        shape(PrimitiveType::Cube, Vector3(0, 1.5f, 0), Color(1, 1, 1, 1), "Standard");
    auto shadeAt = [&](float x) {
        const Vector3 p = cam.worldToScreenPoint(Vector3(x, 0, 0));
        return frame().getPixel(int(p.x), int(p.y)).r;
    };
    render();
    EXPECT_LT(shadeAt(0), 0.05f);
    // Moved: its shadow follows within two frames of the loop.
    caster.transform().setPosition(Vector3(2.5f, 1.5f, 0));
    render();
    render();
    EXPECT_LT(shadeAt(2.5f), 0.05f);
    EXPECT_GT(shadeAt(0), 0.95f);
    // A turned sun is never shown with the old map: straight down no more, the shadow leaves.
    render();
    light.transform().setRotation(Quaternion::euler(50, 90, 0));
    render();
    EXPECT_GT(shadeAt(2.5f), 0.3f);
}

// A map that would show the same casters in the same places is kept, however many frames go
// by; a caster that moves, or one that is scaled where it stands, has the map drawn again.
TEST_F(GlRenderFixture, SunShadowMapIsKeptWhileNothingItShowsChanges) {
    Camera& cam = camera(Vector3(0, 6, -6));
    cam.transform().lookAt(Vector3(0, 0, 0));
    sun(Quaternion::euler(90, 0, 0), LightShadows::Hard);
    shape(PrimitiveType::Cube, Vector3(0, -0.05f, 0), Color(1, 1, 1, 1), "Standard")
        .transform()
        .setLocalScale(Vector3(10, 0.1f, 10));
    SceneObject& caster =
        shape(PrimitiveType::Cube, Vector3(0, 1.5f, 0), Color(1, 1, 1, 1), "Standard");
    auto shadeAt = [&](float x) {
        const Vector3 p = cam.worldToScreenPoint(Vector3(x, 0, 0));
        return frame().getPixel(int(p.x), int(p.y)).r;
    };
    render();
    EXPECT_GT(backend->stats().shadowDraws, 0);
    for (int i = 0; i < 4; ++i) {
        render();
        EXPECT_EQ(backend->stats().shadowDraws, 0) << "frame " << i + 2;
        EXPECT_EQ(backend->stats().shadowCasters, 2);
        EXPECT_EQ(backend->stats().shadowMapSize, 1024);
        EXPECT_LT(shadeAt(0), 0.05f) << "frame " << i + 2;
    }
    caster.transform().setPosition(Vector3(2.5f, 1.5f, 0));
    int draws = 0;
    for (int i = 0; i < 2; ++i) {
        render();
        draws += backend->stats().shadowDraws;
    }
    EXPECT_GT(draws, 0);
    EXPECT_LT(shadeAt(2.5f), 0.05f);
    EXPECT_GT(shadeAt(0), 0.95f);
    // Scaled up where it stands: its shadow reaches further.
    caster.transform().setLocalScale(Vector3(3, 1, 1));
    draws = 0;
    for (int i = 0; i < 2; ++i) {
        render();
        draws += backend->stats().shadowDraws;
    }
    EXPECT_GT(draws, 0);
    EXPECT_LT(shadeAt(3.7f), 0.05f);
}
