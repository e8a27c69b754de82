/*
 * Checks a camera from its coordinate conversions through to its draws. The conversion tests place
 * a camera, turn world points into screen or viewport points, and compare these with hand-worked
 * values or convert them back. The later tests cover the pixel rectangle, the choice of main
 * camera and rendering into a texture. Screen size is shared static state that the projection
 * depends on, so tests whose numbers need it set it first. The last test swaps in a journalling
 * display backend to tell frame draws from on-demand ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/renderSystem.h"
#include "engine/render/renderTexture.h"
#include "engine/render/screen.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::SceneFixture {};

// The tolerance is absolute and applies to each axis separately, so callers working at varying
// depths scale it themselves.
void expectNear(const Vector3& a, const Vector3& b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

struct Lens {
    bool orthographic;
    // Degrees of field of view for a perspective lens, half the view height in world units for an
    // orthographic one.
    float fovOrSize;
    Rect viewport;
    int screenWidth, screenHeight;
};

TEST_F(CameraTest, ConversionsRoundTripForEveryLensAndViewport) {
    const Lens lenses[] = {
        {false, 30, {0, 0, 1, 1}, 1920, 1080},
        {false, 60, {0, 0, 1, 1}, 800, 600},
        {false, 90, {0.25f, 0.1f, 0.5f, 0.6f}, 1920, 1080},
        {false, 120, {0.5f, 0, 0.5f, 1}, 1280, 720},
        {true, 2, {0, 0, 1, 1}, 1920, 1080},
        {true, 7.5f, {0.1f, 0.5f, 0.4f, 0.5f}, 640, 480},
    };
    // Offsets in the camera's own space, all in front of it. Some fall outside the view: at 30
    // degrees and depth 7.5 the half height is about 2, so y = 5 gives a viewport y near 1.74, and
    // the round trip only works if nothing is clamped to 0..1.
    const Vector3 points[] = {{0, 0, 12}, {3, -2, 20}, {-4, 5, 7.5f}, {1, 1, 300}};
    for (const Lens& lens : lenses) {
        Screen::setSize(lens.screenWidth, lens.screenHeight);
        SceneObject& o = object("Camera");
        o.transform().setPosition({2, 3, -4});
        o.transform().setRotation(Quaternion::euler(10, 35, 5));
        Camera& cam = o.addComponent<Camera>();
        cam.orthographic = lens.orthographic;
        // Both fields get the same number; the orthographic flag decides which one shapes the
        // projection.
        cam.fieldOfView = lens.fovOrSize;
        cam.orthographicSize = lens.fovOrSize;
        cam.rect = lens.viewport;
        std::string what =
            (lens.orthographic ? "ortho " : "persp ") + std::to_string(lens.fovOrSize);
        for (Vector3 local : points) {
            // The object keeps its unit scale, so local.z is still the depth in world units after
            // the move and rotation.
            Vector3 world = o.transform().transformPoint(local);
            Vector3 screen = cam.worldToScreenPoint(world);
            Vector3 viewport = cam.worldToViewportPoint(world);
            // z is the distance along the camera's forward axis.
            EXPECT_NEAR(screen.z, local.z, 1e-3f * local.z) << what;
            // The allowed error grows with depth, as float error does: 0.015 units at depth 7.5,
            // 0.6 at depth 300.
            expectNear(cam.screenToWorldPoint(screen), world, 2e-3f * local.z, what + " screen");
            expectNear(cam.viewportToWorldPoint(viewport), world, 2e-3f * local.z,
                       what + " viewport");
            expectNear(cam.screenToViewportPoint(screen), viewport, 1e-4f, what);
            expectNear(cam.viewportToScreenPoint(viewport), screen, 1e-2f, what);
            // The ray through the screen point passes through the world point.
            Ray ray = cam.screenPointToRay(screen);
            // Finds the point on the ray nearest to the world point by projecting onto the
            // direction. This needs a unit direction: with a length of 2 the offset would come out
            // four times too long.
            Vector3 toPoint = world - ray.origin;
            Vector3 closest = ray.origin + ray.direction * Vector3::dot(toPoint, ray.direction);
            expectNear(closest, world, 2e-3f * local.z, what + " ray");
        }
        // Removes this lens's camera at once, so the next round starts with its own.
        Object::destroyImmediate(&o);
    }
}

TEST_F(CameraTest, ProjectionEdgesLandOnTheViewportBorder) {
    Screen::setSize(1600, 900);
    Camera& cam = objectWith<Camera>("Camera");
    const float aspect = 1600.0f / 900.0f;
    cam.fieldOfView = 90.0f;  // tan(45) = 1: the top edge at distance d is at height d
    expectNear(cam.worldToViewportPoint({0, 10, 10}), {0.5f, 1.0f, 10}, 1e-5f, "top");
    // The half width is the half height times the aspect: 10 * 16/9, about 17.8 at depth 10, lands
    // exactly on x = 1.
    expectNear(cam.worldToViewportPoint({10 * aspect, 0, 10}), {1.0f, 0.5f, 10}, 1e-5f, "right");
    expectNear(cam.worldToScreenPoint({0, 0, 5}), {800, 450, 5}, 1e-3f, "centre");

    cam.orthographic = true;
    // Half the view height, so y = -3 is the bottom edge at whatever depth; the half width is 3 *
    // 16/9, about 5.33.
    cam.orthographicSize = 3.0f;
    expectNear(cam.worldToViewportPoint({0, -3, 50}), {0.5f, 0.0f, 50}, 1e-5f, "ortho bottom");
    expectNear(cam.worldToViewportPoint({3 * aspect, 0, 2}), {1.0f, 0.5f, 2}, 1e-5f, "ortho right");
    // An orthographic ray leaves the near plane straight ahead.
    Ray ray = cam.viewportPointToRay({1.0f, 1.0f, 0});
    expectNear(ray.origin, {3 * aspect, 3, cam.nearClipPlane}, 1e-4f, "ortho ray origin");
    expectNear(ray.direction, {0, 0, 1}, 1e-5f, "ortho ray direction");
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
    Camera& cam = objectWith<Camera>("Camera");
    cam.transform().setPosition({0, 0, 10});
    cam.transform().setRotation(Quaternion::euler(0, 180, 0));  // looking down -Z
    // Depth is signed along the view direction, not world z: from z = 10 looking down -Z, the
    // origin is 10 ahead and z = 14 is 4 behind.
    EXPECT_NEAR(cam.worldToScreenPoint({0, 0, 0}).z, 10.0f, 1e-4f);
    EXPECT_NEAR(cam.worldToScreenPoint({0, 0, 14}).z, -4.0f, 1e-4f);
    EXPECT_NEAR(cam.worldToViewportPoint({1, 2, 20}).z, -10.0f, 1e-4f);
    // The sign must survive in both projections, since callers can use it to reject points behind
    // the camera.
    cam.orthographic = true;
    EXPECT_NEAR(cam.worldToViewportPoint({1, 2, 20}).z, -10.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlane) {
    Screen::setSize(1000, 500);
    Camera& cam = objectWith<Camera>("Camera");
    cam.nearClipPlane = 0.5f;
    // The middle pixel of a 1000 x 500 screen. The origin expected below is half a unit ahead of
    // the camera, so a perspective ray does not start at the camera's position.
    Ray centre = cam.screenPointToRay({500, 250, 0});
    expectNear(centre.origin, {0, 0, 0.5f}, 1e-5f, "origin");
    expectNear(centre.direction, {0, 0, 1}, 1e-5f, "direction");
}

TEST_F(CameraTest, PixelRectFollowsViewportAndTarget) {
    Screen::setSize(1920, 1080);
    Camera& cam = objectWith<Camera>("Camera");
    cam.rect = Rect(0.5f, 0.25f, 0.75f, 0.5f);  // reaches past the right edge: cut at 1
    // x = 0.5 * 1920 and y = 0.25 * 1080; the width is cut from 0.75 to the 0.5 that remains,
    // giving 960, and the height is 0.5 * 1080.
    EXPECT_EQ(cam.pixelRect(), Rect(960, 270, 960, 540));
    EXPECT_EQ(cam.pixelWidth(), 960);
    EXPECT_EQ(cam.pixelHeight(), 540);
    EXPECT_FLOAT_EQ(cam.aspect(), 960.0f / 540.0f);
    RenderTexture& target = engine.createAsset<RenderTexture>(256, 128, 24);
    // With a target set, sizes come from the texture and no longer from the screen: 256 / 128
    // gives an aspect of 2.
    cam.targetTexture = &target;
    cam.rect = Rect(0, 0, 1, 1);
    EXPECT_EQ(cam.pixelWidth(), 256);
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    // An explicit aspect takes precedence over the one derived from the pixel size.
    cam.setAspect(1.5f);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.5f);
}

TEST_F(CameraTest, CustomProjectionMatrixDrivesTheConversions) {
    Screen::setSize(800, 800);
    Camera& cam = objectWith<Camera>("Camera");
    cam.setProjectionMatrix(Matrix4x4::ortho(-4, 4, -4, 4, 0.3f, 1000));
    EXPECT_TRUE(cam.usesCustomProjection());
    // Orthographic by the matrix although the camera is set up as perspective.
    expectNear(cam.worldToViewportPoint({4, -4, 100}), {1, 0, 100}, 1e-5f, "custom");
    expectNear(cam.viewportToWorldPoint({1, 0, 100}), {4, -4, 100}, 1e-3f, "custom back");
    cam.resetProjectionMatrix();
    // Back in perspective: 0.5236 radians is 30 degrees, half the field of view, so x is 0.5 + 2 /
    // 57.7, about 0.535. The square screen leaves the aspect out of it.
    EXPECT_NEAR(cam.worldToViewportPoint({4, -4, 100}).x,
                0.5f + 0.5f * 4 / (100 * std::tan(0.5236f)), 1e-3f);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    objectWith<Camera>("Untagged");
    Camera& disabled = objectWith<Camera>("Disabled");
    disabled.sceneObject().setTag("MainCamera");
    disabled.setEnabled(false);
    SceneObject& inactive = object("Inactive");
    inactive.setTag("MainCamera");
    inactive.addComponent<Camera>();
    inactive.setActive(false);
    Camera& first = objectWith<Camera>("First");
    first.sceneObject().setTag("MainCamera");
    Camera& second = objectWith<Camera>("Second");
    second.sceneObject().setTag("MainCamera");

    EXPECT_EQ(Camera::main(), &first);
    // The untagged camera counts too; the disabled one and the one on the inactive object do not.
    EXPECT_EQ(Camera::allCamerasCount(), 3);
    // Re-enabling an earlier camera puts it first again: creation order decides, not enabling.
    disabled.setEnabled(true);
    EXPECT_EQ(Camera::main(), &disabled);
    disabled.setEnabled(false);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // This object was made before "Second", so its camera takes over as soon as it is active.
    inactive.setActive(true);
    EXPECT_EQ(Camera::main(), inactive.getComponent<Camera>());
    Object::destroy(&inactive);
    Object::destroy(&second.sceneObject());
    step();
    // Only the untagged camera is still enabled: it is counted, but never becomes the main one.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, RenderClearsItsTargetToTheBackground) {
    RenderTexture& target = engine.createAsset<RenderTexture>(4, 4, 24);
    Camera& cam = objectWith<Camera>("Camera");
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color(1, 0, 0, 1);
    cam.rect = Rect(0, 0, 0.5f, 1);
    cam.targetTexture = &target;
    step();  // cameras with a target draw every frame
    EXPECT_EQ(cam.renderCount(), 1);
    // The viewport covers columns 0 and 1 of 4, so this is its last column and the next check
    // reads the first one beyond it.
    EXPECT_EQ(target.pixel(1, 3), Color(1, 0, 0, 1));
    EXPECT_EQ(target.pixel(2, 0), Color(0, 0, 0, 0));  // outside the viewport
}

// A display backend that journals its calls; `draws` says whether it draws a camera on demand.
class JournalBackend : public RenderBackend {
  public:
    JournalBackend(std::vector<std::string>& journal, bool draws)
        : journal_(journal), draws_(draws) {}
    // Draws nothing and notes just the number of cameras, so the test can tell a frame call from
    // an on-demand one.
    void renderFrame(const std::vector<Camera*>& cameras) override {
        journal_.push_back("frame of " + std::to_string(cameras.size()));
    }
    bool renderCameraNow(Camera& camera) override {
        journal_.push_back("now " + camera.sceneObject().name());
        // True means the backend has made the picture itself; false leaves the camera to fall back
        // on its plain clear.
        return draws_;
    }

  private:
    // Held by reference so that the test can still read the entries after handing the backend over
    // to the render system.
    std::vector<std::string>& journal_;
    bool draws_;
};

TEST_F(CameraTest, RenderOnDemandGoesToTheBackendAndTheFrameDrawsOnce) {
    for (bool draws : {true, false}) {
        SCOPED_TRACE(draws ? "a drawing backend" : "a backend that declines");
        Engine fresh;
        std::vector<std::string> journal;
        RenderSystem::instance().setBackend(std::make_unique<JournalBackend>(journal, draws));
        RenderTexture& target = fresh.createAsset<RenderTexture>(4, 4, 24);
        Camera& cam = SceneObject::create("Photo").addComponent<Camera>();
        cam.clearFlags = CameraClearFlags::SolidColor;
        cam.backgroundColor = Color(1, 0, 0, 1);
        cam.targetTexture = &target;
        fresh.runFrame(1.0f / 60.0f);
        // A camera with a target arrives within the frame's list alone; a "now" entry here would
        // mean it was drawn twice.
        EXPECT_EQ(journal, (std::vector<std::string>{"frame of 1"}));

        // Paints over the frame's result with black, so that red found later can only come from
        // render().
        target.clear(true, true, Color(0, 0, 0, 1));
        // An explicit render() must work for a disabled camera, which the frame would leave out.
        cam.setEnabled(false);
        cam.render();
        EXPECT_EQ(journal, (std::vector<std::string>{"frame of 1", "now Photo"}));
        // One from the frame and one on demand, counted whether or not the backend did the
        // drawing.
        EXPECT_EQ(cam.renderCount(), 2);
        // A backend that drew leaves the picture to itself; else the render is the clear.
        EXPECT_EQ(target.pixel(1, 1), draws ? Color(0, 0, 0, 1) : Color(1, 0, 0, 1));
    }
}

}  // namespace
