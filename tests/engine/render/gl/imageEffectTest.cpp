// Full-screen passes over a camera's picture: the look of a post-processing component, effects
// run in component order, effects that draw nothing, multi-pass copies and a shader without an
// image program.
#include "engine/core/debug.h"
#include "engine/render/graphics.h"
#include "engine/render/imageEffect.h"
#include "engine/render/postProcessSettings.h"
#include "engine/render/renderTexture.h"
#include "glRenderFixture.h"

using namespace engine;

namespace {

// An effect that blits through its material, or draws nothing when it has none.
class GradeEffect : public Component, public ImageEffect {
  public:
    Material* material = nullptr;
    int pass = -1;
    int calls = 0;
    void onRenderImage(RenderTexture& source, RenderTexture& destination, Camera&) override {
        ++calls;
        if (material) Graphics::blit(source, destination, material, pass);
    }
};

Material* grade(float brightness, float contrast) {
    Material* m = Material::create(Shader::find("Hidden/Camera Color Grade"));
    m->setFloat("_Brightness", brightness);
    m->setFloat("_Contrast", contrast);
    return m;
}

}  // namespace

// A full-screen grey wall behind a camera with the look component.
class ImageEffectTest : public GlRenderFixture {
  protected:
    Camera* cam = nullptr;
    void SetUp() override {
        GlRenderFixture::SetUp();
        if (!backend) return;
        cam = &camera();
        shape(PrimitiveType::Quad, Vector3(0, 0, 1), Color(0.75f, 0.75f, 0.75f, 1))
            .transform()
            .setLocalScale(Vector3(10, 10, 1));
    }
    Color centre() { return frame().getPixel(kWidth / 2, kHeight / 2); }
    Color corner() { return frame().getPixel(1, 1); }
};

TEST_F(ImageEffectTest, LookComponentGradesThePictureAndDarkensTheCornersWithItsVignette) {
    auto& look = cam->sceneObject().addComponent<PostProcessEffect>();
    // Neutral settings: no pass at all, the wall as it is.
    render();
    EXPECT_EQ(backend->stats().imagePasses, 0);
    EXPECT_TRUE(near(centre(), Color(0.75f, 0.75f, 0.75f)));

    look.settings.brightness = 0.5f;
    render();
    EXPECT_EQ(backend->stats().imagePasses, 1);
    EXPECT_TRUE(near(centre(), Color(0.375f, 0.375f, 0.375f)));
    EXPECT_TRUE(near(corner(), Color(0.375f, 0.375f, 0.375f)));

    // Contrast spreads around mid grey: 0.5 + (0.75 - 0.5) x 1.8 = 0.95.
    look.settings.brightness = 1;
    look.settings.contrast = 1.8f;
    render();
    EXPECT_TRUE(near(centre(), Color(0.95f, 0.95f, 0.95f)));

    // The vignette leaves the centre and darkens the corners by its fade.
    look.settings.contrast = 1;
    look.settings.vignetteEnabled = true;
    look.settings.vignetteFade = 0.5f;
    render();
    EXPECT_TRUE(near(centre(), Color(0.75f, 0.75f, 0.75f)));
    EXPECT_LT(corner().r, 0.75f * 0.62f);
    EXPECT_GT(corner().r, 0.75f * 0.45f);

    // Switched off, the picture is the camera's own again.
    look.setEnabled(false);
    render();
    EXPECT_TRUE(near(corner(), Color(0.75f, 0.75f, 0.75f)));
}

TEST_F(ImageEffectTest, EffectsRunInComponentOrderAndOneThatDrawsNothingPassesThePictureOn) {
    auto& first = cam->sceneObject().addComponent<GradeEffect>();
    auto& idle = cam->sceneObject().addComponent<GradeEffect>();
    auto& second = cam->sceneObject().addComponent<GradeEffect>();
    // Contrast 2 then brightness 0.5: 0.75 -> 1 -> 0.5 (the other order gives 0.25).
    first.material = grade(1, 2);
    second.material = grade(0.5f, 1);
    render();
    EXPECT_EQ(idle.calls, 1);
    EXPECT_TRUE(near(centre(), Color(0.5f, 0.5f, 0.5f)));

    first.material = grade(0.5f, 1);
    second.material = grade(1, 2);
    render();
    EXPECT_TRUE(near(centre(), Color(0.25f, 0.25f, 0.25f)));

    // A disabled effect is not called.
    second.setEnabled(false);
    render();
    EXPECT_EQ(second.calls, 2);
    EXPECT_TRUE(near(centre(), Color(0.375f, 0.375f, 0.375f)));
}

TEST_F(ImageEffectTest, EffectsOfOneCameraLeaveTheOthersViewportAlone) {
    cam->rect = Rect(0, 0, 0.5f, 1);
    auto& right = camera();
    right.rect = Rect(0.5f, 0, 0.5f, 1);
    cam->sceneObject().addComponent<GradeEffect>().material = grade(0.5f, 1);
    render();
    Texture2D image = frame();
    EXPECT_TRUE(near(image.getPixel(kWidth / 4, kHeight / 2), Color(0.375f, 0.375f, 0.375f)));
    EXPECT_TRUE(near(image.getPixel(kWidth * 3 / 4, kHeight / 2), Color(0.75f, 0.75f, 0.75f)));
}

TEST_F(GlRenderFixture, BlitRunsEveryPassOrOnlyTheOneAskedFor) {
    // A small white square in the middle of black; blurred sideways only (pass 0) its left
    // neighbour turns grey and the one above stays black; all passes blur both ways.
    Camera& cam = camera();
    shape(PrimitiveType::Quad, Vector3(0, 0, 1), Color(1, 1, 1, 1))
        .transform()
        .setLocalScale(Vector3(0.1f, 0.1f, 1));
    auto& effect = cam.sceneObject().addComponent<GradeEffect>();
    effect.material = Material::create(Shader::find("Hidden/Camera Blur"));
    effect.material->setFloat("_Size", 1.5f);
    const Vector3 c = cam.worldToScreenPoint(Vector3(0, 0, 1));
    const int x = int(c.x), y = int(c.y);
    const Vector3 edge = cam.worldToScreenPoint(Vector3(0.05f, 0.05f, 1));
    const int reach = int(edge.x - c.x) + 2;
    effect.pass = 0;
    render();
    Texture2D sideways = frame();
    EXPECT_GT(sideways.getPixel(x - reach, y).r, 0.05f);
    EXPECT_LT(sideways.getPixel(x, y + reach).r, 0.01f);
    effect.pass = -1;
    render();
    Texture2D both = frame();
    EXPECT_GT(both.getPixel(x - reach, y).r, 0.05f);
    EXPECT_GT(both.getPixel(x, y + reach).r, 0.05f);
}

TEST_F(GlRenderFixture, BlitIntoAGamesImageIsReadBackAndAnUnknownShaderCopiesWithAWarning) {
    shape(PrimitiveType::Quad, Vector3(0, 0, 1), Color(0, 1, 0, 1))
        .transform()
        .setLocalScale(Vector3(10, 10, 1));
    auto& drawn = engine.createAsset<RenderTexture>(16, 16, 24);
    auto& copy = engine.createAsset<RenderTexture>(16, 16, 0);
    Camera& cam = camera();
    cam.targetTexture = &drawn;
    cam.render();
    Shader& odd = Shader::registerShader("Game/Odd Look", {});
    std::vector<std::string> warnings;
    const int token = Debug::addListener([&](const LogEntry& e) {
        if (e.type == LogType::Warning) warnings.push_back(e.message);
    });
    Material* m = Material::create(&odd);
    Graphics::blit(drawn, copy, m);
    Graphics::blit(drawn, copy, m);
    Debug::removeListener(token);
    EXPECT_TRUE(near(copy.pixel(8, 8), Color(0, 1, 0)));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "Graphics.blit: shader \"Game/Odd Look\" has no image program, the image is copied "
              "unchanged");
}

TEST_F(GlRenderFixture, PixelateDrawsEachBlockInTheColourAtItsCentre) {
    // 4 x 3 blocks of 16 pixels; a small white square over the centre of the block at
    // (16..32, 16..32) fills that whole block, and nothing else.
    Camera& cam = camera();
    const Vector3 at = cam.screenToWorldPoint(Vector3(24, 24, 2));
    shape(PrimitiveType::Quad, at, Color(1, 1, 1, 1))
        .transform()
        .setLocalScale(Vector3(0.1f, 0.1f, 1));
    auto& effect = cam.sceneObject().addComponent<GradeEffect>();
    effect.material = Material::create(Shader::find("Hidden/Camera Pixelate"));
    effect.material->setVector("BlockCount", Vector4(4, 3, 0, 0));
    effect.material->setVector("BlockSize", Vector4(0.25f, 1.0f / 3, 0, 0));
    effect.material->setColor("_TintColor", Color(1, 0.5f, 1, 1));
    render();
    Texture2D image = frame();
    EXPECT_TRUE(near(image.getPixel(17, 17), Color(1, 0.5f, 1)));
    EXPECT_TRUE(near(image.getPixel(30, 30), Color(1, 0.5f, 1)));
    EXPECT_TRUE(near(image.getPixel(33, 24), Color(0, 0, 0)));
    EXPECT_TRUE(near(image.getPixel(24, 33), Color(0, 0, 0)));
}

TEST_F(GlRenderFixture, SpriteCellsPickTheSpritesFrameByBrightness) {
    // A sprite strip of two 4 x 4 frames, dark green then bright blue; the view half dim grey,
    // half white, in cells of 4 pixels.
    Camera& cam = camera();
    shape(PrimitiveType::Quad, Vector3(-2.5f, 0, 1), Color(0.3f, 0.3f, 0.3f, 1))
        .transform()
        .setLocalScale(Vector3(5, 5, 1));
    shape(PrimitiveType::Quad, Vector3(2.5f, 0, 1), Color(1, 1, 1, 1))
        .transform()
        .setLocalScale(Vector3(5, 5, 1));
    auto& sprite = engine.createAsset<Texture2D>(8, 4, TextureFormat::RGBA32, false);
    sprite.filterMode = FilterMode::Point;
    std::vector<Color32> texels(32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            texels[size_t(y * 8 + x)] = x < 4 ? Color32(0, 255, 0, 255) : Color32(0, 0, 255, 255);
    sprite.setPixels32(texels);
    sprite.apply();
    auto& effect = cam.sceneObject().addComponent<GradeEffect>();
    effect.material = Material::create(Shader::find("Hidden/Camera Sprite Cells"));
    effect.material->setVector("BlockCount", Vector4(16, 12, 0, 0));
    effect.material->setVector("BlockSize", Vector4(1.0f / 16, 1.0f / 12, 0, 0));
    effect.material->setTexture("_SprTex", &sprite);
    render();
    Texture2D image = frame();
    EXPECT_TRUE(near(image.getPixel(10, 25), Color(0, 0.3f, 0)));
    EXPECT_TRUE(near(image.getPixel(53, 25), Color(0, 0, 1)));
}
