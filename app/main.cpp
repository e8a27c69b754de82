// Runs the demo level for a given number of frames and prints what happened: headless, or
// drawn offscreen with a PNG every few frames. `game_demo --help` lists the options.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/demoOptions.h"
#include "app/screenshotRecorder.h"
#include "content/scenes/demoLevel.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/mathText.h"
#include "engine/render/renderSystem.h"

int main(int argc, char** argv) {
    app::DemoOptions options;
    std::string optionError;
    if (!app::DemoOptions::parse(argc, argv, options, optionError)) {
        std::fprintf(stderr, "game_demo: %s\n%s", optionError.c_str(), app::DemoOptions::usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", app::DemoOptions::usage());
        return 0;
    }
    const int frames = options.frames;
    const float dt = options.dt;

    // The motor writes animator parameters that the authored locomotion controller does not
    // declare; each such warning is counted and summed up at the end instead of printed.
    int undeclaredParameterWarnings = 0;
    engine::Debug::setSink([&undeclaredParameterWarnings](const engine::LogEntry& e) {
        const bool undeclared = e.type == engine::LogType::Warning &&
                                e.message.find("': parameter ") != std::string::npos &&
                                (e.message.find("does not exist") != std::string::npos ||
                                 e.message.find(" is a ") != std::string::npos);
        if (undeclared)
            ++undeclaredParameterWarnings;
        else
            std::fprintf(stderr, "%s%s\n",
                         e.type == engine::LogType::Error     ? "error: "
                         : e.type == engine::LogType::Warning ? "warning: "
                                                              : "",
                         e.message.c_str());
    });

    // Declared before the engine: components removed at shutdown may still write to it.
    std::vector<std::string> journal;
    engine::Engine engine;
    app::ScreenshotRecorder* recorder = nullptr;
    if (options.screenshotEvery > 0) {
        std::string error;
        if (auto made = app::ScreenshotRecorder::create(options.screenshotEvery,
                                                        options.screenshotDir, error)) {
            recorder = made.get();
            engine.system<engine::RenderSystem>().setBackend(std::move(made));
        } else {
            std::fprintf(stderr, "warning: no screenshots, running headless: %s\n", error.c_str());
        }
    }
    content::registerDemoScenes(journal);
    engine::SceneManager::loadScene("DemoLevel");

    size_t printed = 0;
    for (int f = 0; f < frames; ++f) {
        engine.runFrame(dt);
        for (; printed < journal.size(); ++printed) std::printf("%s\n", journal[printed].c_str());
    }

    std::printf("ran %d frames, %.2f s of game time\n", frames, engine::Time::time());
    if (auto* player = engine::SceneObject::findWithTag("Player"))
        std::printf("player at %s\n", player->transform().position().toString().c_str());
    if (auto* beacon = engine::SceneObject::find("Beacon"))
        std::printf("beacon facing %s\n", beacon->transform().forward().toString().c_str());
    // A shorter run stops partway through the course; say how long the whole of it takes.
    if (dt > 0 && frames * dt < content::kCourseSeconds) {
        const int courseFrames = static_cast<int>(std::ceil(content::kCourseSeconds / dt));
        std::printf("(the course goes on until %.1f s: run %d frames to see all of it)\n",
                    content::kCourseSeconds, courseFrames);
    }
    if (recorder)
        std::printf("%d screenshots in %s\n", recorder->written(), recorder->folder().c_str());
    if (undeclaredParameterWarnings > 0)
        std::printf("(%d animator warnings about parameters the controller does not declare)\n",
                    undeclaredParameterWarnings);
    engine::Debug::setSink({});
    return 0;
}
