// The map model of the scene: buildings made of floors made of flat map parts, the registry of
// the players' maps, and which building and floor are shown. A named scene manager: one per
// scene, found through `Instance` or created by name through the manager administrator. The
// model is not saved: revealed parts start again from the scene data at each load.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"
#include "src/progression/map/mapSystem.h"

class mapTileBuilder;
namespace engine {
struct Color;
}  // namespace engine

// One kind of map icon, looked up by its exact type name.
struct mapIconType {
    std::string typeName;
    // Template of the icon in the map window (a UI rectangle).
    Ref<SceneObject> icon;
    bool showIconPreview = false;
    bool enabled = true;
    bool useCompassIcon = false;
    Ref<SceneObject> compassIconPrefab;
    float verticalOffset = 0;
};

class mapCreator : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Map Creator";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static mapCreator* Instance();

    struct floorInfo {
        std::string Name;
        int floorNumber = 0;
        // Its direct children are the floor's parts; its world height is the floor's height.
        Ref<SceneObject> floor;
        bool floorEnabled = true;
        // Parallel lists: the part index is the position.
        std::vector<Ref<SceneObject>> mapPartsList;
        std::vector<Ref<mapTileBuilder>> mapTileBuilderList;
        Ref<Transform> mapPart3dMeshesParent;
    };

    struct buildingInfo {
        std::string Name;
        Ref<Transform> buildingMapParent;
        // Showing or hiding it shows or hides the building's flat map.
        Ref<Transform> buildingFloorsParent;
        std::vector<floorInfo> buildingFloorsList;
        bool useCameraPositionOnMapMenu = false;
        Ref<Transform> cameraPositionOnMapMenu;
        bool useCameraOffset = true;
        bool isCurrentMap = false;
        bool isInterior = false;
        bool buildingMapEnabled = true;
    };

    // One registered player and its map system.
    struct mapSystemInfo {
        std::string Name;
        Ref<SceneObject> playerGameObject;
        Ref<mapSystem> mainMapSystem;
    };

    std::vector<buildingInfo> buildingList;
    std::string mapLayer;
    // The extruded 3-D meshes of the map parts: built only with this on, for every part when
    // `generateFull3dMapMeshes`, else for the parts that ask for one.
    bool generate3dMeshesActive = false;
    bool generateFull3dMapMeshes = false;
    Ref<Material> mapPart3dMeshMaterial;
    std::vector<Ref<mapSystem>> mapSystemList;
    std::vector<mapSystemInfo> mapSystemInfoList;
    // Shared: a player's map may take this very list as its own.
    std::shared_ptr<std::vector<mapIconType>> mapIconTypes =
        std::make_shared<std::vector<mapIconType>>();
    int lastMapObjectInformationIDAssigned = 1;
    Ref<SceneObject> currentPlayerDetected;
    Ref<SceneObject> currentCharacterToUse;
    int currentMapPartIndex = -1;

    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    // Drops entries whose player is gone, then updates the entry of that player or appends one.
    void addNewPlayer(mapSystem* newMapSystem, SceneObject* newPlayer,
                      bool creatingCharactersOnEditor);
    // Rebuilds the fan-out list from the registry, dropping entries without a map.
    void updateMainMapSystemList();

    // Shows exactly one building's flat map, or one floor of a building.
    void setCurrentBuildingByBuildingIndex(int buildingIndex);
    void setCurrentFloorByFloorIndex(int buildingIndex, int floorIndex);
    void setCurrentFloorByFloorNumber(int buildingIndex, int floorNumber);
    void setFloorActiveState(int buildingIndex, int floorIndex, bool state);
    void enableOrDisabled2dMap(bool state, int buildingIndex);
    void enableOrDisabled3dMap(bool state, int buildingIndex);
    void set3dMapPartMeshColor(engine::Color newColor, bool setOriginalColor,
                               int currentBuildingIndex, int currentFloorIndex,
                               int currentMapPartIndex);
    // Gives the maps of `currentCharacterToUse` the part the player is in.
    void setCurrentMapPartIndex(int newValue);
    void setCurrentObjectToChangeBuildingInfo(SceneObject* newCharacter);
    int getBuldingIndexByName(const std::string& buildingName) const;
    // The next map object ID (unique per scene).
    int getAndIncreaselastMapObjectInformationIDAssigned() {
        return ++lastMapObjectInformationIDAssigned;
    }
    void setlastMapObjectInformationIDAssignedValue(int newValue) {
        lastMapObjectInformationIDAssigned = newValue;
    }
    std::vector<mapIconType>& getMapIconTypes() { return *mapIconTypes; }

    // Triggers that change the shown floor and building for the player that entered them.
    void getPlayerGameObject(SceneObject* newPlayerDetected);
    void changeCurrentFloor(SceneObject* currentTriggerFloor);
    void changeCurrentBuilding(SceneObject* currentTriggerBuilding);
    void changeCurrentBuilding(int newCurrentBuildingIndex, SceneObject* newCharacter);
    // A dynamic-object trigger moves the map entry of the object that entered it.
    void setBuildingAndFloorInfoToObject(SceneObject* objectToCheck, Transform* buildingParent,
                                         Transform* floorParent);
    // Puts a part's 3-D mesh under its floor's 3-D parent (made on demand).
    void addMapPart3dMeshToFloorParent(SceneObject* mapPart3dMesh, SceneObject* mapPartGameObject);

    // Every registered player's map gets the same call, in list order.
    void addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors,
                      bool calculateFloorAtStart, SceneObject* obj, const std::string& type,
                      Vector3 offset, int ID, int mapPartIndex, int buildingIndex,
                      float extraIconSizeOnMap, bool followCameraRotation,
                      bool followObjectRotation, bool setCustomCompassSettings, bool useCompassIcon,
                      SceneObject* compassIconPrefab, float verticalOffset);
    void removeMapObject(SceneObject* obj, bool isPathElement);
    void enableOrDisableSingleMapIconByID(int ID, bool value);
    void enableOrDisableSingleMapIconByMapPartIndex(int mapPartBuildingIndex, int mapPartIndex,
                                                    int mapPartFloorIndex, bool value);
    void changeMapObjectIconFloor(SceneObject* objectToSearch, int newFloorIndex);
    void changeMapObjectIconFloorByPosition(SceneObject* objectToSearch);
    void setnewBuilingAndFloorIndexToMapObject(
        const std::shared_ptr<mapSystem::mapObjectInfo>& mapObjectInfoToModify,
        int newBuildingIndex, int newFloorIndex);
    // Fills a floor's part lists from its floor object's children.
    void updateFloorPartsList(int buildingIndex, int floorIndex);

    // Set when the application quits or this manager is destroyed; registration waits for the
    // next manager's creation step.
    static bool isQuitting;
    static bool IsQuitting() { return isQuitting; }

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationQuit() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<mapCreator> _mapCreatorInstance;
    bool instanceInitialized = false;
};
