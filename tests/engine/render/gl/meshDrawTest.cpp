// Meshes drawn by the OpenGL backend land in the right part of the screen in the right colour,
// and what the camera must not see stays out.
#include "glRenderFixture.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/renderTexture.h"

#include <fstream>
#include <iterator>

using namespace engine;

TEST_F(GlRenderFixture, CubeInFrontShowsInTheCentreInItsColour) {
    camera();
    shape(PrimitiveType::Cube, Vector3(0, 0, 4), Color(1, 0, 0, 1));
    render();
    Texture2D image = frame();
    ASSERT_EQ(image.width(), kWidth);
    ASSERT_EQ(image.height(), kHeight);
    EXPECT_TRUE(near(image.getPixel(kWidth / 2, kHeight / 2), Color(1, 0, 0)));
    // Pixels 2 and kWidth - 3 mirror each other, both two in from their edges, so the cube must
    // leave two opposite corners at the black background.
    EXPECT_TRUE(near(image.getPixel(2, 2), Color(0, 0, 0)));
    EXPECT_TRUE(near(image.getPixel(kWidth - 3, kHeight - 3), Color(0, 0, 0)));
}

TEST_F(GlRenderFixture, ObjectsOffToOneSideShowOnThatSide) {
    // World +X is screen right and +Y is screen up (no axis flipped between world and screen).
    camera();
    shape(PrimitiveType::Cube, Vector3(1.2f, 0, 4), Color(0, 1, 0, 1));
    shape(PrimitiveType::Cube, Vector3(-1.2f, 0.8f, 4), Color(0, 0, 1, 1));
    render();
    Texture2D image = frame();
    Camera* cam = Camera::main();
    Vector3 green = cam->worldToScreenPoint(Vector3(1.2f, 0, 4));
    Vector3 blue = cam->worldToScreenPoint(Vector3(-1.2f, 0.8f, 4));
    // The pixel checks below show that drawing and projection agree with each other. These two tie
    // the projection to real directions, so a flip shared by both would still be caught.
    EXPECT_GT(green.x, kWidth / 2);
    EXPECT_GT(blue.y, kHeight / 2);
    EXPECT_TRUE(near(image.getPixel(int(green.x), int(green.y)), Color(0, 1, 0)));
    EXPECT_TRUE(near(image.getPixel(int(blue.x), int(blue.y)), Color(0, 0, 1)));
}

TEST_F(GlRenderFixture, NothingBehindTheCameraOrOutsideItsCullingMaskIsDrawn) {
    struct Case {
        const char* what;
        Vector3 at;
        int layer;
        int cullingMask;
    };
    // Each case breaks one condition and keeps the others. The mask -1 has every bit set and so
    // admits layer 0, while ~(1 << 9) clears bit 9 alone, which is the layer of the second cube.
    const Case cases[] = {
        {"behind the camera", Vector3(0, 0, -4), 0, -1},
        {"on a layer the camera leaves out", Vector3(0, 0, 4), 9, ~(1 << 9)},
        {"beyond the far plane", Vector3(0, 0, 2000), 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case runs and captures through its own engine and backend instead of the fixture's
        // render() and frame(), so the draw count read at the end belongs to this case.
        Engine fresh;
        std::string error;
        auto made = GlRenderBackend::createOffscreen(error);
        ASSERT_TRUE(made) << error;
        // The raw pointer has to be taken before made is moved into the render system. It is
        // needed afterwards for the capture and the statistics, and fresh must outlive those uses.
        GlRenderBackend* b = made.get();
        fresh.system<RenderSystem>().setBackend(std::move(made));
        Screen::setResolution(kWidth, kHeight, false);
        camera().cullingMask = c.cullingMask;
        shape(PrimitiveType::Cube, c.at, Color(1, 1, 1, 1)).setLayer(c.layer);
        fresh.runFrame(1.0f / 60.0f);
        Texture2D image(1, 1);
        ASSERT_TRUE(b->captureScreen(image));
        EXPECT_TRUE(near(image.getPixel(kWidth / 2, kHeight / 2), Color(0, 0, 0)));
        // A black pixel would also result from a cube that was submitted and then clipped. The
        // count of 0 demands that the object is dropped before any draw call is made.
        EXPECT_EQ(b->stats().draws, 0);
    }
}

TEST_F(GlRenderFixture, NearerOpaqueObjectHidesFartherOneAndTransparentBlends) {
    camera();
    shape(PrimitiveType::Cube, Vector3(0, 0, 6), Color(0, 0, 1, 1));
    shape(PrimitiveType::Cube, Vector3(0, 0, 3), Color(1, 0, 0, 1));
    render();
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(1, 0, 0)));

    // A half-transparent white quad in front of the red cube blends to pink.
    auto& glass =
        shape(PrimitiveType::Quad, Vector3(0, 0, 2), Color(1, 1, 1, 0.5f), "Unlit/Transparent");
    // The quad faces -Z, toward the camera.
    glass.transform().setLocalScale(Vector3(3, 3, 1));
    render();
    // White at alpha 0.5 over red gives 0.5 * (1, 1, 1) + 0.5 * (1, 0, 0) = (1, 0.5, 0.5). The
    // quad at z = 2 lies in front of the red cube's near face at z = 2.5. One half has no exact
    // 8-bit value, hence the wider tolerance.
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(1, 0.5f, 0.5f), 0.03f));
}

TEST_F(GlRenderFixture, DirectionalLightShadesFacesByTheirAngle) {
    camera(Vector3(0, 0, 0));
    // With flat black ambient light, whatever brightness the face shows comes from the sun, so it
    // can be compared directly with a cosine.
    RenderSettings::current().ambientMode = AmbientMode::Flat;
    RenderSettings::current().ambientSkyColor = Color(0, 0, 0, 1);
    auto& sun = SceneObject::create("Sun");
    // Light travelling along +Z: straight onto the face the camera sees.
    auto& light = sun.addComponent<Light>();
    light.type = LightType::Directional;
    light.intensity = 1.0f;
    shape(PrimitiveType::Cube, Vector3(0, 0, 4), Color(1, 1, 1, 1), "Standard");
    render();
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(1, 1, 1), 0.03f));

    // Turned to light the face from 60 degrees: cos 60 = half as bright.
    sun.transform().setRotation(Quaternion::euler(0, 60, 0));
    render();
    // The expected grey is white times intensity 1 times 0.5. Together with the full white at 0
    // degrees, this pins the light's scale: a division by pi or a gamma step on the way to the
    // screen would fail here.
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(0.5f, 0.5f, 0.5f), 0.03f));

    // Disabled: only the (black) ambient remains.
    light.setEnabled(false);
    render();
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(0, 0, 0)));
}

TEST_F(GlRenderFixture, RenderTextureReadsBackWhatItsCameraDrew) {
    RenderTexture* target = &engine.createAsset<RenderTexture>(32, 32, 24);
    Camera& offscreen = camera();
    offscreen.targetTexture = target;
    offscreen.backgroundColor = Color(0, 0, 1, 1);
    shape(PrimitiveType::Sphere, Vector3(0, 0, 3), Color(1, 1, 0, 1));
    render();
    // readPixels takes its pixels from the active render texture, so the target is active just for
    // the copy and is reset before the screen is looked at.
    RenderTexture::setActive(target);
    Texture2D copy(32, 32, TextureFormat::RGBA32, false);
    copy.readPixels(Rect(0, 0, 32, 32), 0, 0);
    RenderTexture::setActive(nullptr);
    EXPECT_TRUE(near(copy.getPixel(16, 16), Color(1, 1, 0)));
    // Blue in the corner shows that the target was cleared with this camera's own background,
    // which the black screen checked below could not be mistaken for.
    EXPECT_TRUE(near(copy.getPixel(1, 1), Color(0, 0, 1)));
    // The screen was not drawn by that camera.
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(0, 0, 0)));
}

// The photo pattern: a switched-off camera rendered on demand, its picture read at once.
TEST_F(GlRenderFixture, RenderOnDemandDrawsTheSceneAsItStandsIntoTheTarget) {
    RenderTexture* target = &engine.createAsset<RenderTexture>(32, 32, 24);
    Camera& photo = camera();
    photo.targetTexture = target;
    photo.backgroundColor = Color(0, 0, 1, 1);
    photo.setEnabled(false);
    SceneObject& ball = shape(PrimitiveType::Sphere, Vector3(0, 0, 3), Color(1, 1, 0, 1));
    render();                                            // the frame leaves a disabled camera alone
    ball.transform().setPosition(Vector3(-0.6f, 0, 3));  // moved after the frame's draw

    // Reads the target back into a texture returned by value, so a later draw into the target
    // cannot change a picture already taken. It resets the active texture each time because
    // another frame is rendered between its two uses.
    auto picture = [&] {
        RenderTexture::setActive(target);
        Texture2D copy(32, 32, TextureFormat::RGBA32, false);
        copy.readPixels(Rect(0, 0, 32, 32), 0, 0);
        RenderTexture::setActive(nullptr);
        return copy;
    };
    // This draws at once although the camera is disabled, and it must pick up the ball's new
    // position without a frame in between.
    photo.render();
    // The count is 1 and not 2 because the earlier frame skipped the disabled camera.
    EXPECT_EQ(photo.renderCount(), 1);
    Texture2D shot = picture();
    // The point is used directly as a pixel of the 32 by 32 picture, so the projection has to work
    // in the size of the camera's target, not of the screen.
    const Vector3 at = photo.worldToScreenPoint(Vector3(-0.6f, 0, 3));
    EXPECT_TRUE(near(shot.getPixel(int(at.x), int(at.y)), Color(1, 1, 0)));
    EXPECT_TRUE(near(shot.getPixel(30, 16), Color(0, 0, 1)));
    EXPECT_EQ(backend->stats().cameras, 0) << "the frame's statistics are the frame's";

    // The picture stays in the texture through later frames.
    render();
    // The ball has not moved and the disabled camera is not redrawn, so the earlier point still
    // holds. Yellow here means that the later frame neither cleared nor overwrote the target.
    EXPECT_TRUE(near(picture().getPixel(int(at.x), int(at.y)), Color(1, 1, 0)));
}

TEST_F(GlRenderFixture, ViewportsSplitTheScreen) {
    Camera& left = camera();
    left.rect = Rect(0, 0, 0.5f, 1);
    left.backgroundColor = Color(1, 0, 0, 1);
    Camera& right = camera();
    right.rect = Rect(0.5f, 0, 0.5f, 1);
    right.backgroundColor = Color(0, 1, 0, 1);
    // The right camera draws after the left one. If its clear spread beyond its own rect, the left
    // half would turn green and the first check below would fail.
    right.depth = 1;
    render();
    Texture2D image = frame();
    EXPECT_TRUE(near(image.getPixel(4, kHeight / 2), Color(1, 0, 0)));
    EXPECT_TRUE(near(image.getPixel(kWidth - 4, kHeight / 2), Color(0, 1, 0)));
}

TEST_F(GlRenderFixture, ScreenshotIsAnUprightPngOfTheFrame) {
    Camera& cam = camera();
    shape(PrimitiveType::Cube, Vector3(0, 1.2f, 4), Color(1, 0, 0, 1));
    const std::string path = ::testing::TempDir() + "screenshot-upright.png";
    EXPECT_FALSE(backend->writeScreenshot(path));  // nothing drawn yet
    render();
    ASSERT_TRUE(backend->writeScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    // The empty braces make the end iterator, so the whole file is read. Binary mode above matters
    // because newline translation on some platforms would corrupt the PNG bytes.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.loadImage(bytes));
    EXPECT_EQ(decoded.width(), kWidth);
    // The cube above the centre shows in the upper half once decoded (rows bottom first).
    const Vector3 p = cam.worldToScreenPoint(Vector3(0, 1.2f, 4));
    // The mirror check below means something only if the cube is really above the centre, so the
    // test stops here otherwise.
    ASSERT_GT(p.y, kHeight / 2);
    EXPECT_TRUE(near(decoded.getPixel(int(p.x), int(p.y)), Color(1, 0, 0)));
    // This is the same column in the vertically mirrored row: in a picture of 48 rows, row 40
    // would mirror to 48 - 1 - 40 = 7. An upside-down file would show the cube here.
    EXPECT_TRUE(near(decoded.getPixel(int(p.x), kHeight - 1 - int(p.y)), Color(0, 0, 0)));
    // A frame has been drawn by now, so this failure comes from the path, unlike the first one
    // above.
    EXPECT_FALSE(backend->writeScreenshot("/nonexistent-folder/shot.png"));
}

TEST_F(GlRenderFixture, CameraHiddenUnderAFullScreenCameraIsNotDrawn) {
    Camera& under = camera();
    shape(PrimitiveType::Cube, Vector3(0, 0, 4), Color(1, 0, 0, 1));
    Camera& over = camera();
    over.depth = 1;
    over.backgroundColor = Color(0, 0, 1, 1);
    // An empty mask lets this camera draw no objects, so it contributes its background alone.
    over.cullingMask = 0;
    render();
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(0, 0, 1)));
    // The blue pixel would also appear if the lower camera were drawn and then painted over. The
    // count shows that it was skipped altogether.
    EXPECT_EQ(backend->stats().cameras, 1);
    // Depth-only clearing lets the lower camera show through: both draw.
    over.clearFlags = CameraClearFlags::Depth;
    render();
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(1, 0, 0)));
    EXPECT_EQ(backend->stats().cameras, 2);
    (void)under;
}

TEST_F(GlRenderFixture, LinesAndParticlesShowWhereTheyAre) {
    Camera& cam = camera();
    auto& line = SceneObject::create("Line").addComponent<LineRenderer>();
    line.setPositions(std::vector<Vector3>{Vector3(-3, 1, 5), Vector3(3, 1, 5)});
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = line.endColor = Color(1, 0, 1, 1);
    auto& sparks = SceneObject::create("Sparks");
    sparks.transform().setPosition(Vector3(0, -1, 5));
    auto& system = sparks.addComponent<ParticleSystem>();
    // Zero speed keeps the particle at the point where it was emitted, so it is still there when
    // the frame is drawn.
    system.main.startSpeed = MinMaxCurve(0.0f);
    system.main.startSize = MinMaxCurve(1.0f);
    system.main.startColor = Color(0, 1, 1, 1);
    system.emit(1);
    render();
    Texture2D image = frame();
    const Vector3 onLine = cam.worldToScreenPoint(Vector3(0, 1, 5));
    const Vector3 onSpark = cam.worldToScreenPoint(Vector3(0, -1, 5));
    EXPECT_TRUE(near(image.getPixel(int(onLine.x), int(onLine.y)), Color(1, 0, 1)));
    EXPECT_TRUE(near(image.getPixel(int(onSpark.x), int(onSpark.y)), Color(0, 1, 1)));
    // The middle row passes between the two: the line's lower edge is at y = 1 - 0.25 = 0.75 and
    // the particle's upper edge at about -1 + 0.5 = -0.5.
    EXPECT_TRUE(near(image.getPixel(int(onLine.x), kHeight / 2), Color(0, 0, 0)));
    // Off the camera's layers: gone.
    sparks.setLayer(5);
    line.sceneObject().setLayer(5);
    cam.cullingMask = ~(1 << 5);
    render();
    // Lines and particles must obey the culling mask as meshes do, and must be left out before any
    // quad is built for them.
    EXPECT_EQ(backend->stats().overlayQuads, 0);
}

TEST_F(GlRenderFixture, TurnedAndStretchedObjectsAreLitByTheirTurnedNormals) {
    // A stretched slab tipped about X, lit from above at an angle: the brightness of its front
    // face is the cosine between its turned normal and the light, which tells a normal turned
    // the right way from one turned back the other way.
    camera();
    RenderSettings::current().ambientMode = AmbientMode::Flat;
    RenderSettings::current().ambientSkyColor = Color(0, 0, 0, 1);
    auto& sun = SceneObject::create("Sun");
    sun.addComponent<Light>().type = LightType::Directional;
    auto& slab = shape(PrimitiveType::Cube, Vector3(0, 0, 5), Color(1, 1, 1, 1), "Standard");
    slab.transform().setLocalScale(Vector3(3, 4, 0.2f));
    // The slab's normal and the direction back to the sun both start as -Z and turn about X, so
    // their cosine is cos(35 - tip). A tip of 40 gives cos 5, about 0.996, and -40 gives cos 75,
    // about 0.259. A normal turned the wrong way would swap the two, a gap far larger than the
    // tolerance of 0.04.
    for (float tip : {-40.0f, 40.0f}) {
        SCOPED_TRACE(tip);
        sun.transform().setRotation(Quaternion::euler(35, 0, 0));
        slab.transform().setRotation(Quaternion::euler(tip, 0, 0));
        render();
        // Rotation alone is enough here. The front face is square to the slab's local Z axis, so
        // the uneven scale does not tilt its normal.
        const Vector3 normal = slab.transform().rotation() * Vector3(0, 0, -1);
        const float expected =
            std::max(0.0f, Vector3::dot(normal, sun.transform().forward() * -1.0f));
        EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2),
                         Color(expected, expected, expected), 0.04f));
    }
}

TEST_F(GlRenderFixture, ObjectsSharingAMeshAndMaterialDrawInOneCallEachInItsPlace) {
    camera();
    // Sharing depends on the very same Material object, not on equal colours, so one is made here
    // and set on each shape in place of what it had.
    auto* material = Material::create(Shader::find("Unlit/Color"));
    material->setColor(Color(1, 0, 1, 1));
    const Vector3 places[] = {Vector3(-1.5f, 0, 5), Vector3(0, 1, 5), Vector3(1.5f, -0.5f, 5)};
    for (const Vector3& at : places)
        shape(PrimitiveType::Cube, at, Color(1, 0, 1, 1))
            .getComponent<MeshRenderer>()
            ->setSharedMaterial(material);
    // A sphere in the same material is a run of its own.
    shape(PrimitiveType::Sphere, Vector3(0, -1.2f, 5), Color(1, 0, 1, 1))
        .getComponent<MeshRenderer>()
        ->setSharedMaterial(material);
    render();
    // The three cubes form one instanced call and the sphere, having another mesh, a second. The
    // instances still add up to 3 + 1 = 4.
    EXPECT_EQ(backend->stats().draws, 2);
    EXPECT_EQ(backend->stats().instances, 4);
    Texture2D image = frame();
    // The counts would also hold if each instance used the same transform and the cubes landed on
    // top of one another, so each place is checked for itself.
    for (const Vector3& at : places) {
        const Vector3 p = Camera::main()->worldToScreenPoint(at);
        EXPECT_TRUE(near(image.getPixel(int(p.x), int(p.y)), Color(1, 0, 1)))
            << "the cube at " << at.x << ", " << at.y;
    }
    EXPECT_TRUE(near(image.getPixel(2, kHeight - 2), Color(0, 0, 0)));
}
