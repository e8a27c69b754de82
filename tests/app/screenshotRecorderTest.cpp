// The offscreen recorder draws only every n-th frame, except frames where a camera draws into a
// texture (a save's screenshot): that texture gets the scene, and no extra PNG is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/screenshotRecorder.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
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
