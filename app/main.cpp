// Runs the demo level headless for a given number of frames and prints what happened.
//   game_demo [--frames N] [--dt SECONDS]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "content/scenes/demoAssets.h"
#include "content/scenes/demoLevel.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/mathText.h"

int main(int argc, char** argv) {
    int frames = 300;
    float dt = 1.0f / 60.0f;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--dt") == 0)
            dt = static_cast<float>(std::atof(argv[++i]));
    }

    // Without its assets the level would run with a player that never moves.
    if (!content::checkDemoAssets()) return 1;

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
    if (undeclaredParameterWarnings > 0)
        std::printf("(%d animator warnings about parameters the controller does not declare)\n",
                    undeclaredParameterWarnings);
    engine::Debug::setSink({});
    return 0;
}
