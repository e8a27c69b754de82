// The shell's scene changes, bound to menu buttons in scene data: the main menu, the loading
// scene and the levels lead into one another. The level to load next travels in `levelName`,
// shared by every component of the shell; the preferences keep the last level across runs.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class LoadLevel : public engine::Behaviour {
  public:
    static inline std::string levelName;

    static inline const char* const kMainMenuScene = "MainMenu";
    static inline const char* const kLoadingScene = "Loading";

    void LoadScene(const std::string& level);
    void ContinueGame();
    void MainMenu();
    void ApplicationExitSave();
    void ApplicationExit();

    // True when `name` is a scene of the build list that a level load may pick.
    static bool isKnownScene(const std::string& name);
};
