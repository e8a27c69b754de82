// The home screen with its named menu screens; its scene buttons go through the loading-screen
// hand-off.
#pragma once

#include <string>
#include <vector>

#include "src/ui/pause/menuPause.h"

class homeMenu : public engine::Behaviour {
  public:
    bool useInitialUIElementSelected = false;
    Ref<SceneObject> initialUIElementSelected;
    std::string mainMenuName = "Main Menu";
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;
    std::string loadingScreenSceneName = "Loading Screen Scene";
    bool subMenuActive = false;
    std::vector<menuPause::submenuInfo> submenuInfoList;

    void start() override;
    void update() override;

    // Opening one screen closes every other one; unknown names are ignored.
    void openOrClosePauseMenuByName(const std::string& menuName, bool state);
    void openPauseMenuByName(const std::string& menuName) {
        openOrClosePauseMenuByName(menuName, true);
    }
    void closePauseMenuByName(const std::string& menuName) {
        openOrClosePauseMenuByName(menuName, false);
    }
    void disableMenuList();
    void enterSubMenu() { subMenuActive = true; }
    void exitSubMenu() { subMenuActive = false; }
    void confirmExit();
    void loadScene(int sceneNumber);

    const engine::MessageTable* messageTable() const override;
};
