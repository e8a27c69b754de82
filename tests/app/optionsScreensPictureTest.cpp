// The two options screens drawn by the OpenGL backend, opened with the mouse as a player opens
// them: the home menu's Options and the pause menu's Options with the editor beside its rows.
// The pictures are written beside the test program (options-pictures/) to be looked at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/engine.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/render/gl/glRenderBackend.h"
#include "engine/render/renderSystem.h"
#include "engine/render/screen.h"
#include "engine/render/texture2D.h"

namespace {

namespace fs = std::filesystem;

class OptionsScreensPicture : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    fs::path data = fs::temp_directory_path() / ("options_pictures_" + std::to_string(::getpid()));
    fs::path pictures = fs::current_path() / "options-pictures";

    void SetUp() override {
        fs::remove_all(data);
        fs::create_directories(data);
        fs::create_directories(pictures);
        engine::Application::setPersistentDataPath(data.string());
    }
    void TearDown() override { fs::remove_all(data); }

    static void frames(engine::Engine& engine, int count) { engine.runFrames(count, 1.0f / 60); }
    static void click(engine::Engine& engine, const char* name) {
        engine::SceneObject* target = engine::SceneObject::find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(content::pressMouseOn(*target)) << name;
        frames(engine, 1);
        content::releaseMouse();
        frames(engine, 3);
    }
    // Draws the next frame and writes it as `name`; the share of its pixels that differ from
    // the backdrop's colour at the top left corner, where no menu lies.
    float shoot(engine::Engine& engine, engine::GlRenderBackend& backend, const char* name) {
        frames(engine, 2);
        engine::Texture2D image(1, 1);
        EXPECT_TRUE(backend.captureScreen(image));
        const std::vector<std::uint8_t> png = image.encodeToPNG();
        std::ofstream(pictures / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        const engine::Color corner = image.getPixel(2, image.height() - 3);
        int other = 0, all = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4, ++all) {
                const engine::Color c = image.getPixel(x, y);
                if (std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) >
                    0.1f)
                    ++other;
            }
        return all ? float(other) / float(all) : 0;
    }
};

TEST_F(OptionsScreensPicture, BothOptionsScreensShowTheEditor) {
    engine::Engine engine;
    std::string error;
    auto made = engine::GlRenderBackend::createOffscreen(error);
    if (!made) GTEST_SKIP() << "no OpenGL context: " << error;
    engine::GlRenderBackend& backend = *made;
    engine.system<engine::RenderSystem>().setBackend(std::move(made));
    engine::Screen::setResolution(1280, 720, false);
    content::setLevelTravelEnabled(false);
    content::registerDemoScenes(journal);

    engine::SceneManager::loadScene("MainMenu");
    frames(engine, 1);
    // The player's hand, not the menus' pilot, which would start the game.
    if (auto* pilot = engine::findObjectOfType<content::MenuPilot>()) pilot->setEnabled(false);
    frames(engine, 60);
    click(engine, "Options Button");
    EXPECT_GT(shoot(engine, backend, "home-options.png"), 0.03f);

    content::setLevelAreasOnly({"damage"});
    engine::SceneManager::loadScene(content::kCourseLevel);
    frames(engine, 90);
    auto& script = engine::InputSystem::current()->scripted();
    script.pressKey(engine::KeyCode::Escape);
    frames(engine, 1);
    script.releaseKey(engine::KeyCode::Escape);
    frames(engine, 30);
    click(engine, "Pause Options Button");
    EXPECT_GT(shoot(engine, backend, "pause-options.png"), 0.03f);
    content::setLevelAreasOnly({});
}

}  // namespace
