// Debug lines on screen: a red line shows where it projects, over what stands in front of it,
// only while debug drawing is on, and not in a camera that draws into a texture.
#include "glRenderFixture.h"

#include "engine/core/transform.h"
#include "engine/render/debugLines.h"
#include "engine/render/renderTexture.h"

using namespace engine;

namespace {

// Whether a pixel within one of (x, y) has `color`.
bool foundNear(const Texture2D& image, int x, int y, Color color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (near(image.getPixel(x + dx, y + dy), color)) return true;
    return false;
}

}  // namespace

TEST_F(GlRenderFixture, ARedDebugLineShowsWhereItProjectsOverTheScene) {
    Camera& cam = camera();
    // A grey wall between the camera and the line: the line is drawn over it.
    shape(PrimitiveType::Cube, Vector3(0, 0, 3), Color(0.5f, 0.5f, 0.5f, 1))
        .transform()
        .setLocalScale(Vector3(8, 8, 0.2f));
    DebugLines::setEnabled(true);
    const Vector3 from(-1, 0.5f, 6), to(1, 0.5f, 6);
    DebugLines::drawLine(from, to, Color::red(), 1);
    render();
    Texture2D image = frame();
    EXPECT_EQ(backend->stats().debugLines, 1);
    // Along the line (its middle and near both ends) the pixels are red ...
    for (float t : {0.1f, 0.5f, 0.9f}) {
        const Vector3 at = cam.worldToScreenPoint(Vector3::lerp(from, to, t));
        SCOPED_TRACE("at " + std::to_string(t));
        EXPECT_TRUE(foundNear(image, int(at.x), int(at.y), Color(1, 0, 0)));
    }
    // ... while beside it and past its ends the wall shows.
    const Vector3 mid = cam.worldToScreenPoint(Vector3(0, 0.5f, 6));
    EXPECT_TRUE(near(image.getPixel(int(mid.x), int(mid.y) - 6), Color(0.5f, 0.5f, 0.5f)));
    const Vector3 past = cam.worldToScreenPoint(Vector3(1.6f, 0.5f, 6));
    EXPECT_TRUE(near(image.getPixel(int(past.x), int(past.y)), Color(0.5f, 0.5f, 0.5f)));
}

TEST_F(GlRenderFixture, DebugLinesAreNotDrawnWhileOffNorIntoTextureCameras) {
    camera();
    auto& texCam = camera(Vector3(0, 0, 0));
    texCam.sceneObject().setTag("Untagged");
    RenderTexture* target = &engine.createAsset<RenderTexture>(kWidth, kHeight, 24);
    texCam.targetTexture = target;
    texCam.backgroundColor = Color(0, 0, 1, 1);
    const Vector3 from(-1, 0, 5), to(1, 0, 5);
    // Off: nothing is held, nothing drawn.
    DebugLines::drawLine(from, to, Color::red(), 1);
    render();
    EXPECT_EQ(backend->stats().debugLines, 0);
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(0, 0, 0)));
    // On: the screen camera draws it, the texture camera's picture stays clear.
    DebugLines::setEnabled(true);
    DebugLines::drawLine(from, to, Color::red(), 1);
    render();
    EXPECT_EQ(backend->stats().debugLines, 1);
    EXPECT_TRUE(foundNear(frame(), kWidth / 2, kHeight / 2, Color(1, 0, 0)));
    Texture2D picture(kWidth, kHeight, TextureFormat::RGBA32, false);
    RenderTexture::setActive(target);
    picture.readPixels(Rect(0, 0, kWidth, kHeight), 0, 0);
    RenderTexture::setActive(nullptr);
    for (int dy = -1; dy <= 1; ++dy)
        EXPECT_TRUE(near(picture.getPixel(kWidth / 2, kHeight / 2 + dy), Color(0, 0, 1)));
}
