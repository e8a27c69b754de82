// The manager administrator: keeps the scene's list of named manager templates, adds those
// flagged for creation at start, and adds any other named manager when a component asks for it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/utils/componentClass.h"
#include "src/prelude.h"

class mainManagerAdministrator : public engine::Behaviour {
  public:
    struct mainManagerInfo {
        std::string Name;
        Ref<SceneObject> mainManagerPrefab;
        // The manager adopted or created in this scene: a scene object when it was found by name
        // or created, the manager component itself when it was found by its class.
        Ref<engine::Object> mainManagerOnScene;
        bool spawnManagerOnAwakeEnabled = false;
        bool updatePrefabEnabled = true;
        bool instantiateManagerLinkedToPrefabEnabled = true;
    };

    bool placeManagersInParent = false;
    std::vector<mainManagerInfo> mainManagerInfoList;
    std::string explanation =
        "Each entry names a scene manager and its template. Managers flagged to spawn on awake are "
        "added when the scene starts; the others are added when a component asks for them.";
    bool showDebugPrint = false;
    Ref<Transform> managersParent;
    bool managersParentFound = false;

    static mainManagerAdministrator* Instance();
    void getComponentInstance();
    void getComponentInstanceOnApplicationPlaying();

    // Adopts a scene object bearing the template's name, or creates the manager from its
    // template; sends no message.
    void addMainManagerToScene(const std::string& managerName);
    // Reuses the recorded manager, else adopts an existing component of the class, else creates
    // the manager from its template (and, with `callGetComponentInstance`, has it register
    // before returning).
    void addMainManagerToSceneWithType(const std::string& managerName, componentClass typeToSearch,
                                       bool callGetComponentInstance);

    void setSpawnManagerOnAwakeEnabledStateByName(const std::string& managerName, bool state);
    void setSpawnManagerOnAwakeEnabledByName(const std::string& managerName);
    void setSpawnManagerOnAwakeDisableddByName(const std::string& managerName);

    // Adds every manager of the list, in list order.
    void addAllMainManagersToScene();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    mainManagerInfo* findEntry(const std::string& managerName);
    SceneObject* instantiateManager(const mainManagerInfo& entry);

    static engine::Ref<mainManagerAdministrator> _mainManagerAdministratorInstance;
};
