// The scene's registry of dialog contents: numbers them for saving (position in the list and
// the scene's number), finds one by its number and scene, and makes new content objects from
// templates. A named scene manager: one per scene, found through `Instance`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class dialogContentSystem;

class dialogManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Dialog Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    bool dialogSystemEnabled = true;
    int dialogScene = 0;
    bool saveCurrentDialogContentToSaveFile = true;
    LayerMask layerToPlaceObjects;
    std::vector<Ref<dialogContentSystem>> dialogContentSystemList;
    Ref<SceneObject> dialogContentPrefab;
    Ref<SceneObject> externalDialogPrefab;
    Ref<SceneObject> lastObjectInstantiated;

    static dialogManager* Instance();
    void getComponentInstance();
    void awake() override;

    void getAllDialogContentSystemOnLevel();
    void getAllDialogContentOnLevelAndAssignInfo();
    void clearDialogContentList() { dialogContentSystemList.clear(); }
    // The first listed content with both numbers, or null.
    dialogContentSystem* getDialogContentSystem(int dialogContentID, int dialogContentScene);

    void instantiateDialogContentSystem() { instantateObjectOnLevel(dialogContentPrefab.get()); }
    void instantiateExternalDialogSystem() { instantateObjectOnLevel(externalDialogPrefab.get()); }
    // A copy of the template at the origin, named like it; it becomes lastObjectInstantiated.
    void instantateObjectOnLevel(SceneObject* objectToInstantiate);
    SceneObject* getLastObjectInstantiated() const { return lastObjectInstantiated.get(); }
    // Makes a content object and gives it the owner.
    void addDialogContentToCharacter(Transform* parent, SceneObject* owner);

    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<dialogManager> _dialogManagerInstance;
    bool instanceInitialized = false;
};
