// The demo level drawn by the OpenGL backend: the game runs exactly as it does headless, and
// the picture shows the player in the middle of the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/gl/glRenderBackend.h"
#include "engine/render/renderSystem.h"
#include "engine/render/screen.h"
#include "engine/render/texture2D.h"

namespace {

struct DemoRun {
    std::vector<std::string> journal;
    std::vector<engine::Vector3> positions;  // player, ball, every frame
};

// Runs the demo level for `frames` frames at 1/60 s; with `picture`, draws it (320 x 180) and
// copies the last frame there.
void run(DemoRun& out, int frames, engine::Texture2D* picture, std::string& error) {
    engine::Engine engine;
    engine::GlRenderBackend* backend = nullptr;
    engine::Screen::setResolution(320, 180, false);
    if (picture) {
        auto made = engine::GlRenderBackend::createOffscreen(error);
        if (!made) return;
        backend = made.get();
        engine.system<engine::RenderSystem>().setBackend(std::move(made));
    }
    content::registerDemoScenes(out.journal);
    engine::SceneManager::loadScene(content::kCourseLevel);
    for (int f = 0; f < frames; ++f) {
        engine.runFrame(1.0f / 60.0f);
        for (const char* name : {"Player", "Ball"})
            if (auto* o = engine::SceneObject::find(name))
                out.positions.push_back(o->transform().position());
    }
    if (backend) backend->captureScreen(*picture);
    // The journal outlives the engine's teardown writes only if they are done now.
    engine::SceneManager::loadScene("MainMenu");
    engine.runFrame(1.0f / 60.0f);
}

}  // namespace

TEST(RenderedRun, DrawingTheGameChangesNothingInItAndShowsThePlayer) {
    constexpr int kFrames = 240;
    DemoRun headless, drawn;
    std::string error;
    run(headless, kFrames, nullptr, error);
    engine::Texture2D picture(1, 1);
    run(drawn, kFrames, &picture, error);
    if (!error.empty()) GTEST_SKIP() << "no OpenGL context: " << error;

    EXPECT_EQ(drawn.journal, headless.journal);
    ASSERT_EQ(drawn.positions.size(), headless.positions.size());
    for (size_t i = 0; i < drawn.positions.size(); ++i)
        ASSERT_EQ(drawn.positions[i], headless.positions[i]) << "sample " << i;

    // The third-person view keeps the player near the middle: its orange shirt shows there.
    ASSERT_EQ(picture.width(), 320);
    int shirt = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 130; x < 190; ++x) {
            const engine::Color c = picture.getPixel(x, y);
            if (c.r > 0.45f && c.g < 0.45f * c.r + 0.1f && c.b < 0.3f) ++shirt;
        }
    EXPECT_GT(shirt, 40);
}
