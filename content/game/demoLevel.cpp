#include "content/game/demoLevel.h"

#include "content/scenes/demoMenus.h"
#include "engine/core/sceneManager.h"

namespace content {

const std::vector<std::string>& demoLevels() {
    static const std::vector<std::string> levels = {kCourseLevel, kCompoundLevel, kOutskirtsLevel,
                                                    kHarbourLevel, kDepotLevel};
    return levels;
}

const std::vector<std::string>& demoSceneLevels() {
    static const std::vector<std::string> levels = [] {
        std::vector<std::string> all = demoLevels();
        all.push_back(kProvingLevel);
        return all;
    }();
    return levels;
}

void registerDemoScenes(std::vector<std::string>& journal) {
    engine::SceneManager::registerScene("MainMenu", [&journal] { buildHomeMenuScene(journal); });
    // The home menu's Start loads build index 1: the first level.
    engine::SceneManager::registerScene(kCourseLevel, [&journal] { buildCourseLevel(journal); });
    engine::SceneManager::registerScene(kCompoundLevel,
                                        [&journal] { buildCompoundLevel(journal); });
    engine::SceneManager::registerScene(kOutskirtsLevel,
                                        [&journal] { buildOutskirtsLevel(journal); });
    engine::SceneManager::registerScene(kHarbourLevel, [&journal] { buildHarbourLevel(journal); });
    engine::SceneManager::registerScene(kDepotLevel, [&journal] { buildDepotLevel(journal); });
    // The proving ground stands beside the run: no level travels to it.
    engine::SceneManager::registerScene(kProvingLevel, [&journal] { buildProvingLevel(journal); });
    // The loading screen is the build's last scene, where the loading hand-off looks for it.
    engine::SceneManager::registerScene("Loading Screen Scene",
                                        [&journal] { buildLoadingScreenScene(journal); });
}

}  // namespace content
