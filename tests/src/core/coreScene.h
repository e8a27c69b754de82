// Building blocks for the framework core's tests: a scene fixture whose preferences store and
// data folder live in a fresh temporary folder, and characters assembled as a level holds them
// (a root with the controller, the camera rig and the pause menu below it).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/preferences.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/save/system/saveGameInfo.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/sceneFixture.h"

// A save section that records the calls it receives.
class recordingSaveSection : public saveGameInfo {
  public:
    std::vector<std::string> calls;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override {
        calls.push_back("load " + std::to_string(saveNumberToLoad) + " player " +
                        std::to_string(playerID) + " " + currentSaveDataPath);
    }
    void initializeValuesOnComponent() override { calls.push_back("initialize"); }
};

struct testCharacter {
    SceneObject* root = nullptr;
    SceneObject* controllerObject = nullptr;
    SceneObject* cameraObject = nullptr;
    playerController* controller = nullptr;
    playerCamera* camera = nullptr;
    playerInputManager* input = nullptr;
    menuPause* pause = nullptr;
    recordingSaveSection* saveSection = nullptr;
    findObjectivesSystem* objectives = nullptr;
};

class CoreScene : public testing_support::SceneFixture {
  protected:
    std::filesystem::path folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("core_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::resetSettings();
        engine::Application::setPersistentDataPath(folder.string());
        engine::Preferences::setFolder(folder.string());
    }
    void TearDown() override {
        engine::Preferences::setFolder("");
        engine::Application::resetSettings();
        std::filesystem::remove_all(folder);
    }

    // A character as a level holds it; `usedByAI` marks a computer-run one.
    testCharacter character(const std::string& name, bool usedByAI = false) {
        testCharacter c;
        c.root = &object(name + " Root");
        c.controllerObject = &object(name, &c.root->transform());
        c.cameraObject = &object(name + " Camera", &c.root->transform());
        SceneObject& pauseObject = object(name + " Menu", &c.root->transform());
        c.pause = &pauseObject.addComponent<menuPause>();
        c.pause->menuPauseEnabled = true;  // a level whose players can pause
        c.controller = &c.controllerObject->addComponent<playerController>();
        c.controller->usedByAI = usedByAI;
        c.controller->playerCameraGameObject = c.cameraObject;
        c.camera = &c.cameraObject->addComponent<playerCamera>();
        c.input = &c.controllerObject->addComponent<playerInputManager>();
        c.objectives = &c.controllerObject->addComponent<findObjectivesSystem>();
        auto& friends = c.controllerObject->addComponent<friendListManager>();
        auto& save = c.controllerObject->addComponent<saveGameSystem>();
        c.saveSection = &c.controllerObject->addComponent<recordingSaveSection>();
        save.mainPlayerController = c.controller;
        saveGameSystem::saveInfo section;
        section.Name = "Inventory";
        section.saveFileName = "Inventory";
        section.mainSaveGameInfo = c.saveSection;
        save.saveInfoList.push_back(section);

        auto& registry = c.controllerObject->addComponent<playerComponentsManager>();
        registry.mainPlayerController = c.controller;
        registry.mainPlayerCamera = c.camera;
        registry.mainPlayerInputManager = c.input;
        registry.mainPauseManager = c.pause;
        registry.mainFriendListManager = &friends;
        registry.mainSaveGameSystem = &save;
        registry.mainFindObjectivesSystem = c.objectives;
        return c;
    }

    // A component whose settings are set before its creation step runs, as scene data is:
    // the object is created inactive and activated once `configure` has run.
    template <typename T, typename F>
    T& configured(const std::string& name, F&& configure) {
        SceneObject& o = object(name);
        o.setActive(false);
        T& component = o.addComponent<T>();
        configure(component);
        o.setActive(true);
        return component;
    }
};
