/*
 * Starts the background load, then a task that blocks the scene's activation one frame later and
 * swaps the icon for the information. The update method lifts the block when _keyCode goes down.
 */
#include "src/mobile/shell/GameLoading.h"

#include "engine/core/debug.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/input/input.h"
#include "src/mobile/shell/LoadLevel.h"

void GameLoading::start() {
    // Works on a copy, so falling back to the menu leaves LoadLevel::levelName unchanged.
    std::string level = LoadLevel::levelName;
    // An empty or unknown name (Continue before any level was stored) leads back to the menu.
    if (!LoadLevel::isKnownScene(level)) {
        engine::Debug::logWarning("GameLoading: no scene \"" + level + "\"; loading the main menu",
                                  this);
        level = LoadLevel::kMainMenuScene;
    }
    async = engine::SceneManager::loadSceneAsync(level);
    if (loadingIcon) loadingIcon->setActive(true);
    if (loadingInfo) loadingInfo->setActive(false);
    startTask(holdActivation());
}

engine::Task GameLoading::holdActivation() {
    co_await engine::nextFrame();
    if (async) async->allowSceneActivation = false;
    if (loadingIcon) loadingIcon->setActive(false);
    if (loadingInfo) loadingInfo->setActive(true);
}

void GameLoading::update() {
    // While the load is still running, a press is enough to let the scene appear when it finishes;
    // no second press is needed.
    if (async && engine::Input::getKeyDown(_keyCode)) async->allowSceneActivation = true;
}
