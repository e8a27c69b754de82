// The offscreen recorder draws only every n-th frame, except frames where a camera draws into a
// texture (a save's screenshot): that texture gets the scene, and no extra PNG is written. Key
// moments with a view of their own are drawn from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/screenshotRecorder.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/postProcessSettings.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/renderTexture.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"

TEST(ScreenshotRecorder, AFrameDrawingIntoATextureIsDrawnButNotWritten) {
    const std::string folder =
        std::filesystem::temp_directory_path().string() + "/recorder_" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    engine::Engine engine;
    std::string error;
    auto recorder = app::ScreenshotRecorder::create(1000, folder, error);
    if (!recorder) GTEST_SKIP() << "no OpenGL context: " << error;
    engine.system<engine::RenderSystem>().setBackend(std::move(recorder));
    engine::Screen::setResolution(64, 48, false);

    // A red box straight ahead of a camera that clears to black, drawing into a texture.
    engine::SceneObject& box = engine::SceneObject::create("Box");
    box.transform().setPosition(engine::Vector3(0, 0, 3));
    box.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Cube));
    auto* red = engine::Material::create(engine::Shader::find("Unlit/Color"));
    red->setColor(engine::Color(1, 0, 0, 1));
    box.addComponent<engine::MeshRenderer>().setSharedMaterial(red);
    auto& camera = engine::SceneObject::create("Camera").addComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = engine::Color(0, 0, 0, 1);
    engine::RenderTexture target(32, 32, 24);
    camera.targetTexture = &target;

    auto centre = [&] {
        engine::RenderTexture* previous = engine::RenderTexture::active();
        engine::RenderTexture::setActive(&target);
        engine::Texture2D picture(32, 32, engine::TextureFormat::RGB24, false);
        picture.readPixels(engine::Rect(0, 0, 32, 32), 0, 0, false);
        engine::RenderTexture::setActive(previous);
        return picture.getPixel(16, 16);
    };
    engine.runFrame(1.0f / 60.0f);
    EXPECT_GT(centre().r, 0.9f) << "the texture holds only the clear";
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a PNG was written off its frame";

    // A camera rendered on demand is drawn through the recorder too.
    red->setColor(engine::Color(0, 1, 0, 1));
    camera.setEnabled(false);
    camera.render();
    EXPECT_GT(centre().g, 0.9f) << "the on-demand render was only the clear";
    camera.targetTexture = nullptr;
    std::filesystem::remove_all(folder);
}

namespace {

engine::Color pixelOfPng(const std::string& path, int x, int y) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    engine::Texture2D picture(1, 1, engine::TextureFormat::RGB24, false);
    if (!picture.loadImage(bytes)) return engine::Color(-1, -1, -1, -1);
    return picture.getPixel(x, y);
}

}  // namespace

// A moment with a view of its own is drawn from there: the game's camera looks away from the
// red box, the moment's picture has the box in its middle, and the game's cameras, the scene
// and the periodic frame drawn beside it are left as they were.
TEST(ScreenshotRecorder, AMomentWithAViewIsDrawnFromItsViewOverTheGamesCamera) {
    const std::string folder =
        std::filesystem::temp_directory_path().string() + "/framed_" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    engine::Engine engine;
    std::string error;
    auto made = app::ScreenshotRecorder::create(2, folder, error);
    if (!made) GTEST_SKIP() << "no OpenGL context: " << error;
    app::ScreenshotRecorder* recorder = made.get();
    recorder->useMoments({{"box seen", "box-seen", 0, {"Red Box", 0, 1, -4}},
                          {"no box", "no-box", 0, {"Missing Box", 0, 1, -4}},
                          {"plain", "plain"}});
    engine.system<engine::RenderSystem>().setBackend(std::move(made));
    engine::Screen::setResolution(64, 48, false);

    engine::SceneObject& box = engine::SceneObject::create("Red Box");
    box.transform().setPosition(engine::Vector3(0, 0, 10));
    box.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Cube));
    auto* red = engine::Material::create(engine::Shader::find("Unlit/Color"));
    red->setColor(engine::Color(1, 0, 0, 1));
    box.addComponent<engine::MeshRenderer>().setSharedMaterial(red);
    // The game's camera at the origin looks away from the box, into a black clear.
    engine::SceneObject& eye = engine::SceneObject::create("Camera");
    eye.setTag("MainCamera");
    eye.transform().lookAt(engine::Vector3(0, 0, -10));
    auto& camera = eye.addComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = engine::Color(0, 0, 0, 1);
    const int camerasBefore = engine::Camera::allCamerasCount();

    engine.runFrame(1.0f / 60.0f);
    recorder->shootNext("box-seen");
    recorder->shootNext("plain");
    recorder->shootNext("no-box");
    engine.runFrame(1.0f / 60.0f);  // the second frame: periodic too
    EXPECT_EQ(recorder->written(), 4);

    EXPECT_GT(pixelOfPng(folder + "/box-seen.png", 32, 24).r, 0.9f) << "the box is not framed";
    for (const char* shot : {"plain.png", "no-box.png", "frame-000002.png"})
        EXPECT_LT(pixelOfPng(folder + "/" + shot, 32, 24).r, 0.1f)
            << shot << " is not the game's view";
    EXPECT_EQ(engine::Camera::allCamerasCount(), camerasBefore)
        << "the view's camera is in the scene";
    EXPECT_EQ(engine::Camera::main(), &camera);
    EXPECT_EQ(engine::SceneObject::find("Key Moment View"), nullptr);
    std::filesystem::remove_all(folder);
}

// The main camera's post effect (a doorway's darkened look) shows in a moment's own view too:
// the view is drawn through the main camera, which is then put back where it was.
TEST(ScreenshotRecorder, AFramedViewCarriesTheMainCamerasPostEffect) {
    const std::string folder =
        std::filesystem::temp_directory_path().string() + "/looked_" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    engine::Engine engine;
    std::string error;
    auto made = app::ScreenshotRecorder::create(1000, folder, error);
    if (!made) GTEST_SKIP() << "no OpenGL context: " << error;
    app::ScreenshotRecorder* recorder = made.get();
    recorder->useMoments({{"box seen", "box-seen", 0, {"Red Box", 0, 1, -4}}});
    engine.system<engine::RenderSystem>().setBackend(std::move(made));
    engine::Screen::setResolution(64, 48, false);

    engine::SceneObject& box = engine::SceneObject::create("Red Box");
    box.transform().setPosition(engine::Vector3(0, 0, 10));
    box.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Cube));
    auto* red = engine::Material::create(engine::Shader::find("Unlit/Color"));
    red->setColor(engine::Color(1, 0, 0, 1));
    box.addComponent<engine::MeshRenderer>().setSharedMaterial(red);
    engine::SceneObject& eye = engine::SceneObject::create("Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(engine::Vector3(1, 2, 3));
    eye.transform().lookAt(engine::Vector3(0, 0, -10));
    const engine::Quaternion turned = eye.transform().rotation();
    auto& camera = eye.addComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = engine::Color(0, 0, 0, 1);
    camera.fieldOfView = 70;
    auto& look = eye.addComponent<engine::PostProcessEffect>();
    look.settings.brightness = 0.5f;

    engine.runFrame(1.0f / 60.0f);
    recorder->shootNext("box-seen");
    engine.runFrame(1.0f / 60.0f);
    const float r = pixelOfPng(folder + "/box-seen.png", 32, 24).r;
    EXPECT_GT(r, 0.35f) << "the box is not framed";
    EXPECT_LT(r, 0.65f) << "the main camera's look is not on the view";
    EXPECT_EQ(eye.transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(eye.transform().rotation(), turned);
    EXPECT_EQ(camera.fieldOfView, 70);
    std::filesystem::remove_all(folder);
}
