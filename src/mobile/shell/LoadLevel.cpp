/*
 * Every level change stores a name in levelName and opens the loading scene, where GameLoading
 * picks it up. MainMenu and ApplicationExitSave write that name to the preferences, from which
 * ContinueGame reads it in a later run.
 */
#include "src/mobile/shell/LoadLevel.h"

#include "engine/core/debug.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/preferences.h"

bool LoadLevel::isKnownScene(const std::string& name) {
    if (name.empty()) return false;
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
        if (engine::SceneManager::sceneNameFromBuildIndex(i) == name) return true;
    return false;
}

// The name is not checked here; GameLoading falls back to the main menu if it is unknown.
void LoadLevel::LoadScene(const std::string& level) {
    levelName = level;
    engine::SceneManager::loadScene(kLoadingScene);
}

void LoadLevel::ContinueGame() {
    // The stored name is user-editable: only a scene of the build may be loaded from it.
    std::string stored = engine::Preferences::getString("lastLevel", "");
    if (!isKnownScene(stored)) {
        engine::Debug::logWarning("LoadLevel: the last level \"" + stored +
                                      "\" is not a scene of the game; back to the main menu",
                                  this);
        stored = kMainMenuScene;
    }
    levelName = stored;
    engine::SceneManager::loadScene(kLoadingScene);
}

void LoadLevel::MainMenu() {
    // The pause menu leaves the time scale at 0, which would otherwise carry over into the main
    // menu.
    engine::Time::setTimeScale(1);
    engine::Preferences::setString("lastLevel", levelName);
    engine::Preferences::save();
    engine::SceneManager::loadScene(kMainMenuScene);
}

void LoadLevel::ApplicationExitSave() {
    engine::Preferences::setString("lastLevel", levelName);
    engine::Preferences::save();
    engine::Application::quit();
}

// Quits without storing the level, so "lastLevel" keeps its earlier value.
void LoadLevel::ApplicationExit() {
    engine::Application::quit();
}
