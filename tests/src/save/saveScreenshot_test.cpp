// The slot screenshot drawn by the OpenGL renderer: the player's view with its ground, written
// once the frame is drawn, and no capture camera left behind. Skipped where no GL context can
// be made.
#include <optional>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/gl/glRenderBackend.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"
#include "tests/src/save/saveScene.h"

namespace {

const engine::Color kSky(0.4f, 0.6f, 0.9f, 1);
const engine::Color kGround(0.1f, 0.8f, 0.2f, 1);

bool near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f &&
           std::abs(a.b - b.b) < 0.03f;
}

class SaveScreenshot : public SaveScene {
  protected:
    hero h;

    void SetUp() override {
        SaveScene::SetUp();
        std::string error;
        auto backend = engine::GlRenderBackend::createOffscreen(error);
        if (!backend) GTEST_SKIP() << "no OpenGL context: " << error;
        engine.system<engine::RenderSystem>().setBackend(std::move(backend));
        engine::Screen::setResolution(160, 90, false);

        // The player's camera, 2 m up and looking 20 degrees down over a wide green floor:
        // the upper part of the view is sky, the lower part ground.
        SceneObject& view = object("Main Camera");
        view.setTag("MainCamera");
        view.transform().setPosition(Vector3(0, 2, 0));
        view.transform().setRotation(Quaternion::euler(20, 0, 0));
        auto& camera = view.addComponent<Camera>();
        camera.clearFlags = engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = kSky;

        SceneObject& floor = object("Floor");
        floor.transform().setLocalScale(Vector3(200, 0.1f, 200));
        floor.addComponent<engine::MeshFilter>().setSharedMesh(
            engine::RenderSystem::instance().primitive(engine::PrimitiveType::Cube));
        auto* paint = engine::Material::create(engine::Shader::find("Unlit/Color"));
        paint->setColor(kGround);
        floor.addComponent<engine::MeshRenderer>().setSharedMaterial(paint);

        h = build();
        h.manager->saveCameraCapture = true;
        h.saves->captureResolution = Vector2(64.7f, 36.2f);
    }

    std::optional<engine::Texture2D> readShot(int slot) {
        const auto bytes = engine::Files::readAll(h.saves->screenshotPath(slot));
        if (!bytes) return std::nullopt;
        engine::Texture2D shot(1, 1);
        if (!shot.loadImage(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())))
            return std::nullopt;
        return shot;
    }
};

TEST_F(SaveScreenshot, ShowsThePlayersViewWithGroundBelowAndSkyAbove) {
    step();
    h.saves->saveCurrentGame(1, false, false, -1, -1, false, true, true);
    ASSERT_TRUE(h.saves->lastSaveSucceeded());
    step();

    const auto shot = readShot(1);
    ASSERT_TRUE(shot) << "no readable screenshot for slot 2";
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->height(), 36);
    // Texture rows run from the bottom: row 0 is the bottom of the picture.
    EXPECT_TRUE(near(shot->getPixel(32, 1), kGround)) << "bottom is not ground";
    EXPECT_TRUE(near(shot->getPixel(32, 34), kSky)) << "top is not sky";

    // The capture camera is gone with the frame: only the player's camera draws.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    step();
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(SaveScreenshot, StationPhotoCameraTakesThePictureWhileSwitchedOff) {
    // A station camera looking straight down at the floor: its picture is all ground, though
    // it stays off and never draws to the screen.
    SceneObject& photo = object("Station Camera");
    photo.transform().setPosition(Vector3(0, 5, 0));
    photo.transform().setRotation(Quaternion::euler(90, 0, 0));
    auto& lens = photo.addComponent<Camera>();
    lens.clearFlags = engine::CameraClearFlags::SolidColor;
    lens.backgroundColor = kSky;
    lens.setEnabled(false);
    h.saves->photoCapturer = &lens;

    h.saves->saveCurrentGame(0, false, false, -1, -1, false, true, true);
    step();
    const auto shot = readShot(0);
    ASSERT_TRUE(shot);
    for (auto [x, y] : {std::pair{0, 0}, {63, 35}, {32, 18}})
        EXPECT_TRUE(near(shot->getPixel(x, y), kGround)) << x << "," << y;
    EXPECT_FALSE(lens.enabled());
}

}  // namespace
