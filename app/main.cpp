// Runs the demo's levels for a given number of frames and prints what happened: headless, or
// drawn offscreen with a PNG every few frames. `game_demo --help` lists the options.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/demoDataFolder.h"
#include "app/demoOptions.h"
#include "app/journalPrinter.h"
#include "app/keyMoments.h"
#include "app/screenshotRecorder.h"
#include "app/windowSession.h"
#include "content/game/demoLevel.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/demoAssets.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/menuPilot.h"
#include "content/scenes/sceneAds.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/math/mathText.h"
#include "engine/platform/adMediationService.h"
#include "engine/render/debugLines.h"
#include "engine/render/renderSystem.h"
#include "src/mobile/ads/AdMediationManager.h"

// The frame of a menu scene drawn as its own picture: the home menu before the pilot clicks
// Start, the loading screen with its displays partly filled.
constexpr long kSceneShotFrame = 20;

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
    if (!options.fitsBuild(app::WindowSession::built(), optionError)) {
        std::fprintf(stderr, "game_demo: %s\n", optionError.c_str());
        return 2;
    }
    const int frames = options.frames;
    const float dt = options.dt;

    // Without its assets the level would run with a player that never moves.
    if (!content::checkDemoAssets()) return 1;

    // The motor writes animator parameters that the authored locomotion controller does not
    // declare; each such warning is counted and summed up at the end instead of printed.
    int undeclaredParameterWarnings = 0;
    // The journal and the log are written a whole line at a time, each with its time.
    app::JournalPrinter journalOut(stdout);
    app::JournalPrinter logOut(stderr);
    engine::Debug::setSink([&undeclaredParameterWarnings, &logOut](const engine::LogEntry& e) {
        const bool undeclared = e.type == engine::LogType::Warning &&
                                e.message.find("': parameter ") != std::string::npos &&
                                (e.message.find("does not exist") != std::string::npos ||
                                 e.message.find(" is a ") != std::string::npos);
        if (undeclared)
            ++undeclaredParameterWarnings;
        else
            logOut.print(std::string(e.type == engine::LogType::Error     ? "error: "
                                     : e.type == engine::LogType::Warning ? "warning: "
                                                                          : "") +
                             e.message,
                         content::levelTime());
    });

    // Both declared before the engine: components removed at shutdown may still write to the
    // journal and to the data folder, which goes (when temporary) only after them.
    std::optional<app::DemoDataFolder> dataFolder;
    std::vector<std::string> journal;
    // A scripted run starts a new game in a data folder of its own, made fresh, so that every
    // run plays the same and the player's saves stay untouched; played by hand, the game keeps
    // the player's folder (--data-path DIR, ENGINE_DATA_PATH or the default).
    if (options.scriptedRun()) {
        const char* env = std::getenv("ENGINE_DATA_PATH");
        std::string chosen = options.dataPath;
        if (chosen.empty() && env) chosen = env;
        std::string error;
        dataFolder = app::DemoDataFolder::prepare(chosen, error);
        if (!dataFolder) {
            std::fprintf(stderr, "game_demo: %s\n", error.c_str());
            engine::Debug::setSink({});
            return 2;
        }
        engine::Application::setPersistentDataPath(dataFolder->path());
        journalOut.print(dataFolder->journalLine(), 0);
    } else {
        engine::Application::applyCommandLine(argc, argv);
        app::DemoDataFolder::claimForPlayer(engine::Application::persistentDataPath());
    }
    engine::Engine engine;
    if (options.debugLines) engine::DebugLines::setEnabled(true);
    app::ScreenshotRecorder* recorder = nullptr;
    std::unique_ptr<app::WindowSession> window;
    if (options.window) {
        // A touch run is a phone's: the touch layout shows and the controls read touches.
        if (options.touch) engine::Application::setPlatform(engine::Platform::Android);
        std::string error;
        window = app::WindowSession::open(engine, options.windowWidth(), options.windowHeight(),
                                          options.touch, error);
        // Asked for a window and given none, the run stops instead of going on unseen.
        if (!window) {
            std::fprintf(stderr, "game_demo: no window: %s\n", error.c_str());
            engine::Debug::setSink({});
            return 1;
        }
    }
    if (options.screenshotEvery > 0 && !window) {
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
    if (!options.level.empty()) {
        const auto& levels = content::demoSceneLevels();
        if (std::find(levels.begin(), levels.end(), options.level) == levels.end()) {
            std::string names;
            for (const std::string& name : levels) names += (names.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "game_demo: there is no level '%s' (the levels: %s)\n",
                         options.level.c_str(), names.c_str());
            engine::Debug::setSink({});
            return 2;
        }
    }
    // The ad manager starts the ad service's stand-in; it survives scene loads. Its key comes
    // from the deployment's configuration (ENGINE_AD_APP_KEY), never from the code or the log.
    // Its consent service asks for privacy options, as it does where the law wants them: the
    // Options screens show the privacy button.
    if (engine::ConsentManager* consent = engine::AdMediationService::instance().consentManager())
        consent->setUpdateOutcome(
            {true, std::nullopt, engine::ConsentManager::PrivacyOptionsRequirementStatus::Required,
             0});
    engine::SceneObject& adsObject = engine::SceneObject::create("Ads");
    content::addAdStandInClock(adsObject);
    auto& ads = adsObject.addComponent<AdMediationManager>();
    if (const std::string key = engine::AdMediationService::configuredAppKey(); !key.empty())
        ads.appKey = key;
    ads.enableVerboseLogging = true;
    // The home menu shows a banner.
    ads.enableBanner = true;
    // In a window the player plays, unless the pilots are asked to: the level's and the menus'
    // are switched off as each scene comes in. Offscreen, the home menu and the loading screen
    // get a picture of their own a moment after they show.
    std::string sceneShown;
    long sceneFrames = 0;
    // Played by hand, the areas set out what the player meets and play nothing for him.
    content::AreaDriver::setPlayedByHand(window && !options.scripted);
    engine::SceneManager::subscribeSceneLoaded([&](engine::Scene& scene, engine::LoadSceneMode) {
        sceneShown = scene.name();
        sceneFrames = 0;
        if (!window || options.scripted) return;
        if (auto* player = engine::SceneObject::findWithTag("Player"))
            if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
        if (auto* menuPilot = engine::SceneObject::find("Menu Pilot"))
            if (auto* pilot = menuPilot->getComponent<content::MenuPilot>())
                pilot->setEnabled(false);
    });
    engine::SceneManager::loadScene(options.level.empty() ? "MainMenu" : options.level);

    size_t printed = 0;
    app::KeyMomentWatcher moments(app::demoKeyMoments());
    // Named pictures that wait some frames after their line, with the frames left.
    std::vector<std::pair<std::string, int>> waiting;
    int shots = 0;
    int ran = 0;
    double last = app::steadySeconds();
    // The game's own quit (the home menu's Quit among them) ends the run as closing
    // the window does: the engine only records it, and this loop is its owner.
    for (int f = 0;
         !engine.quitRequested() &&
         (window ? !window->quitRequested() && (!options.framesGiven || f < frames) : f < frames);
         ++f) {
        if (window) {
            // Real time, at most a third of a second per frame (a stall does not jump the game).
            const double start = app::steadySeconds();
            engine.runFrame(static_cast<float>(std::min(start - last, 1.0 / 3.0)));
            last = start;
            if (options.screenshotEvery > 0 && (f + 1) % options.screenshotEvery == 0) {
                std::filesystem::create_directories(options.screenshotDir);
                char name[32];
                std::snprintf(name, sizeof name, "/window-%06d.png", f + 1);
                if (window->writeScreenshot(options.screenshotDir + name)) ++shots;
            }
            window->pace(start, 1.0 / 60.0);
        } else {
            if (recorder && ++sceneFrames == kSceneShotFrame) {
                if (sceneShown == "MainMenu") recorder->shootNext("home-menu");
                if (sceneShown == "Loading Screen Scene") recorder->shootNext("loading-screen");
            }
            engine.runFrame(dt);
        }
        ++ran;
        for (auto it = waiting.begin(); recorder && it != waiting.end();) {
            if (--it->second <= 0) {
                recorder->shootNext(std::move(it->first));
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        for (; printed < journal.size(); ++printed) {
            journalOut.print(journal[printed], content::levelTime());
            if (!recorder) continue;
            for (std::string& name : moments.marked(journal[printed])) {
                if (const int wait = moments.afterFrames(name); wait > 0)
                    waiting.emplace_back(std::move(name), wait);
                else
                    recorder->shootNext(std::move(name));
            }
        }
    }

    std::printf("ran %d frames, %.2f s of game time\n", ran, engine::Time::time());
    if (auto* player = engine::SceneObject::findWithTag("Player"))
        std::printf("player at %s\n", player->transform().position().toString().c_str());
    if (auto* beacon = engine::SceneObject::find("Beacon"))
        std::printf("beacon facing %s\n", beacon->transform().forward().toString().c_str());
    // A shorter headless run stops before the demo's last level: say where, and how long the
    // whole run takes (the proving ground travels nowhere, so it has no such end).
    const std::vector<std::string>& levels = content::demoLevels();
    if (!window && options.level != content::kProvingLevel && !levels.empty() &&
        sceneShown != levels.back()) {
        const std::string where = sceneShown == "MainMenu"               ? "at the home menu"
                                  : sceneShown == "Loading Screen Scene" ? "on the loading screen"
                                                                         : "in the " + sceneShown;
        std::printf(
            "(the run stopped %s, before the last level, the %s; the whole demo from the home menu "
            "takes some 2,850 s of game time, about 170,000 frames at 60 per second: "
            "tools/demo.sh runs 180,000)\n",
            where.c_str(), levels.back().c_str());
    }
    if (window && options.screenshotEvery > 0)
        std::printf("%d window screenshots in %s\n", shots, options.screenshotDir.c_str());
    if (recorder)
        std::printf("%d screenshots in %s\n", recorder->written(), recorder->folder().c_str());
    if (undeclaredParameterWarnings > 0)
        std::printf("(%d animator warnings about parameters the controller does not declare)\n",
                    undeclaredParameterWarnings);
    engine::Debug::setSink({});
    return 0;
}
