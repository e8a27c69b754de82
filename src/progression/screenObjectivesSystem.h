// The scene's on-screen objective markers: the marker icon types, the marked world objects (one
// record each, with an ID) and the players' marker components. A marked object gets a marker on
// every player's screen; removing it removes the marker everywhere and takes the object off the
// map. The marked object's materials may be tinted while it is marked and fade back after. A
// named scene manager: one per scene, found through `Instance` or created by name through the
// manager administrator. Nothing is saved.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class mapCreator;
class playerScreenObjectivesSystem;
namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class screenObjectivesSystem : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Screen Objectives Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // One marker icon type.
    struct objectiveIconElement {
        std::string name;
        // The icon template: carries an `objectiveIconInfo`.
        Ref<SceneObject> iconInfoElement;
        bool changeObjectiveColors = true;
        engine::Color objectiveColor{1, 1, 1, 1};
        float minDefaultDistance = 10;
    };

    // One marker: the manager's records and each player's copies.
    struct objectiveInfo {
        std::string Name;
        Ref<SceneObject> mapObject;
        Ref<engine::RectTransform> iconTransform;
        Ref<SceneObject> onScreenIcon;
        Ref<SceneObject> offScreenIcon;
        Ref<engine::Text> iconText;
        int ID = 0;
        bool useCloseDistance = false;
        float closeDistance = 0;
        bool showOffScreenIcon = false;
        bool showDistance = false;
        bool showDistanceOffScreen = false;
        float iconOffset = 0;
        bool showIconPaused = false;
        float lastDistance = 0;
        bool iconRemoved = false;
        std::vector<Ref<Material>> materials;
        std::vector<engine::Color> originalColor;
        Ref<SceneObject> iconPrefab;
    };

    bool showObjectivesActive = true;
    std::vector<objectiveIconElement> objectiveIconList;
    std::vector<objectiveInfo> objectiveList;
    std::vector<Ref<playerScreenObjectivesSystem>> playerScreenObjectivesList;
    std::string mainMapCreatorManagerName = "Map Creator";
    Ref<mapCreator> mapCreatorManager;
    int currentID = 0;

    // The registered manager of the running scene, or null.
    static screenObjectivesSystem* Instance();
    static bool IsQuitting() { return isQuitting; }
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void addElementToScreenObjectiveList(SceneObject* obj, bool useCloseDistance,
                                         float radiusDistance, bool showOffScreen,
                                         bool showDistanceInfo, bool showDistanceOffScreen,
                                         const std::string& objectiveIconName,
                                         bool useCustomObjectiveColor, engine::Color objectiveColor,
                                         bool removeCustomObjectiveColor, float iconOffset);
    void addNewPlayer(playerScreenObjectivesSystem* newPlayer);
    void addElementFromPlayerList(const objectiveInfo& newObjectiveInfo,
                                  const objectiveIconElement& currentObjectiveIconElement,
                                  Transform* currentPlayer, bool addIconOnRestOfPlayers);
    void removeElementFromList(int objectiveID);
    void removeGameObjectFromList(SceneObject* objectToSearch);
    void removeGameObjectListFromList(const std::vector<Ref<SceneObject>>& list);
    void removeElementFromObjectiveListCalledByPlayer(int objectId, SceneObject* currentPlayer);
    void removeElementFromObjectiveList(int objectiveID);
    void checkObjectiveInfoOnMapSystem(objectiveInfo& objectiveListElement);
    void setScreenObjectiveVisibleState(bool state, SceneObject* mapObject);
    int getCurrentID() const { return currentID; }
    void increaseCurrentID() { ++currentID; }

    // The icon type of that name, or null; its index in `objectiveIconList`, or -1.
    const objectiveIconElement* findIconType(const std::string& name, int* index = nullptr) const;
    // Tints every "_Color" material of the object and its children, recording the old colours.
    static void tintObjectMaterials(objectiveInfo& record, SceneObject& obj, engine::Color color);
    objectiveInfo* findRecordByID(int objectiveID);

    // Set when the application quits or this manager is destroyed; registration waits for the
    // next manager's creation step.
    static bool isQuitting;

    void awake() override;
    void onDestroy() override;
    void onApplicationQuit() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<screenObjectivesSystem> _screenObjectivesSystemInstance;
    bool instanceInitialized = false;
    void checkGetMapCreatorManager();
    void startColorFade(int objectiveID, bool removeAtEnd);
};
