// The scene elements whose state the save system keeps. A named scene manager: one per scene, found
// through `Instance` or created by name through the manager administrator. It hands out element
// IDs, lists the scene's elements and remembers the changes of level-placed elements.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class elementOnScene;
class elementsOnSceneData;

class elementOnSceneManager : public engine::Behaviour {
  public:
    struct temporalElementOnSceneInfo {
        int elementScene = 0;
        int elementID = 0;
        bool elementActiveState = false;
        bool useElementPrefabID = false;
        int elementPrefabID = 0;
    };

    static constexpr const char* mainManagerName = "Elements On Scene Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    bool saveCurrentPlayerElementsOnSceneToSaveFile = true;
    int elementsScene = 0;
    bool findDisabledElementsOnSceneGameObjects = false;
    bool useElementsOnSceneData = false;
    Ref<elementsOnSceneData> mainElementsOnSceneData;
    // Element IDs and template IDs whose stat values a load leaves alone.
    bool ignoreLoadStatsOnObjectIDList = false;
    std::vector<int> ignoreLoadStatsOnObjectIDListInfo;
    bool ignoreLoadStatsOnObjectPrefabIDList = false;
    std::vector<int> ignoreLoadStatsOnObjectPrefabIDListInfo;
    int currentElementID = 0;
    std::vector<Ref<elementOnScene>> elementOnSceneList;
    std::vector<temporalElementOnSceneInfo> temporalElementOnSceneInfoList;

    // The registered manager of the running scene, or null.
    static elementOnSceneManager* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();
    void initializeValues() {}

    // Registration: created while playing (with or without a template lookup), a new ID, one
    // level-placed element.
    void setNewInstantiatedElementOnSceneManagerIngame(elementOnScene& element);
    void setNewInstantiatedElementOnSceneManagerIngameWithInfo(elementOnScene& element);
    void addNewElementOnScene(elementOnScene& element);
    void addSingleElementOnSceneToManager(elementOnScene& element);
    void setTemporalElementActiveState(int elementID, int elementScene, bool elementActiveState);
    void removeElementFromSceneList(elementOnScene& element);
    // The first listed element that still exists, saves, and has that identity; null otherwise.
    elementOnScene* getElementOnSceneInfo(int elementID, int elementScene);
    void getAllElementsOnSceneOnLevel();
    // Numbers the level's elements 0..n-1 as placed in the level (done once, before saving).
    void getAllElementsOnSceneOnLevelAndAssignInfoToAllElements();
    void checkForInstantiatedElementsOnSceneOnSave();
    // Whether a load restores the stat values of this element (the ignore lists).
    bool canLoadStatsOn(const elementOnScene& element) const;
    // Has the scene's elements save section copy the saved stats of another identity into
    // `element`; nothing without a section.
    void setStatsSearchingByInfo(int currentElementScene, int currentElementID,
                                 elementOnScene& currentElementOnScene);
    bool isSaveCurrentPlayerElementsOnSceneToSaveFile() const {
        return saveCurrentPlayerElementsOnSceneToSaveFile;
    }
    void setSaveCurrentPlayerElementsOnSceneToSaveFileState(bool state) {
        saveCurrentPlayerElementsOnSceneToSaveFile = state;
    }

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    bool isListed(const elementOnScene& element) const;
    static engine::Ref<elementOnSceneManager> _elementOnSceneManagerInstance;
    bool instanceInitialized = false;
};
