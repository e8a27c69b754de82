// The map model of the scene: buildings, floors and the players' map systems. A named scene
// manager: one per scene, found through `Instance` or created by name through the manager
// administrator.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class mapSystem;

class mapCreator : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Map Creator";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static mapCreator* Instance();

    // One registered player and its map system.
    struct playerInfo {
        std::string Name;
        Ref<SceneObject> playerGameObject;
        Ref<mapSystem> mainMapSystem;
    };
    std::vector<playerInfo> playerInfoList;
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    // Drops entries whose player is gone, then updates the entry of that player or appends one.
    void addNewPlayer(mapSystem* newMapSystem, SceneObject* newPlayer,
                      bool creatingCharactersOnEditor);

    // Set when the application quits or this manager is destroyed; registration waits for the
    // next manager's creation step.
    static bool isQuitting;

    void awake() override;
    void onDestroy() override;
    void onApplicationQuit() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<mapCreator> _mapCreatorInstance;
    bool instanceInitialized = false;
};
