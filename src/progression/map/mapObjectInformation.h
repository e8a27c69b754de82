// Puts a scene object on the players' maps, and optionally on their screens as a marker: the
// object's map settings (icon type, building, floor, map part, offsets, marker look), its
// registration with the map creator (which passes it to every player's map) and with the screen
// markers manager, and its removal when it is done or destroyed. Nothing here is saved: every
// registration is made again when the scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/math/color.h"
#include "src/prelude.h"
#include "src/progression/map/mapSystem.h"

class mapCreator;
class screenObjectivesSystem;

class mapObjectInformation : public engine::Behaviour {
  public:
    std::string mapObjectName;
    std::string description;
    Ref<SceneObject> mapObject;
    float offsetRadius = 0;
    bool showOffScreenIcon = true;
    bool showMapWindowIcon = true;
    bool showDistance = true;
    bool showDistanceOffScreen = false;
    bool isActivate = true;
    bool visibleInAllBuildings = false;
    bool visibleInAllFloors = false;
    bool calculateFloorAtStart = false;
    bool useCloseDistance = true;
    float triggerRadius = 5;
    engine::Color triggerColor{0, 0, 1, 1};
    float gizmoLabelOffset = 0;
    engine::Color gizmoLabelColor{1, 1, 1, 1};
    int typeIndex = 0;
    std::string typeName;
    std::vector<std::string> typeNameList;
    int floorIndex = 0;
    std::string currentFloor;
    std::vector<std::string> floorList;
    float extraIconSizeOnMap = 0;
    bool followCameraRotation = false;
    bool followObjectRotation = false;
    Vector3 offset;
    Ref<mapSystem> mapManager;
    bool useCustomObjectiveColor = false;
    engine::Color objectiveColor{1, 1, 1, 1};
    bool removeCustomObjectiveColor = false;
    float objectiveOffset = 0;
    bool removeComponentWhenObjectiveReached = true;
    bool disableWhenPlayerHasReached = false;
    int buildingIndex = 0;
    std::string buildingName;
    std::vector<std::string> buildingList;
    std::string currentBuilding;
    bool belongToMapPart = false;
    std::string mapPartName;
    std::vector<std::string> mapPartList;
    int mapPartIndex = 0;
    Ref<mapCreator> mapCreatorManager;
    bool mapCreatorManagerAssigned = false;
    bool useCustomValues = false;
    int ID = 0;
    bool callEventWhenPointReached = false;
    Event<> pointReachedEvent;
    bool useEventsOnChangeFloor = false;
    bool useEventOnEnabledFloor = false;
    Event<> evenOnEnabledFloor;
    bool useEventOnDisabledFloor = false;
    Event<> evenOnDisabledFloor;
    bool canChangeBuildingAndFloor = false;
    bool activateAtStart = true;
    engine::Color offsetGizmoColor{1, 1, 1, 1};
    bool offsetShowGizmo = false;
    bool showGizmo = false;
    std::string objectiveIconName;
    std::shared_ptr<mapSystem::mapObjectInfo> currentMapObjectInfo;
    bool setCustomCompassSettings = false;
    bool useCompassIcon = false;
    Ref<SceneObject> compassIconPrefab;
    float verticalOffset = 0;
    bool mapObjectAssigned = false;
    std::string mainScreenObjectivesManagerName = "Screen Objectives Manager";
    std::string mainMapCreatorManagerName = "Map Creator";
    Ref<screenObjectivesSystem> screenObjectivesManager;
    bool mapObjectRemoved = false;
    bool screenObjectivesManagerChecked = false;
    bool checkIfIncludedOnScreenObjectiveOnRemoveMapObject = false;

    // A component added at run time has no type name yet, which is not the same as an empty one.
    bool typeNameSet = true;

    void createMapIconInfo();
    // Gives the registered object another icon type; `typeName` is kept.
    void addMapObject(const std::string& mapIconType);
    void removeMapObject();
    void setPathElementInfo(bool showOffScreenIconInfo, bool showMapWindowIconInfo,
                            bool showDistanceInfo);
    void changeMapObjectIconFloor(int newFloorIndex);
    void changeMapObjectIconFloorByPosition();
    void enableSingleMapIconByID();
    void checkPointReachedEvent();
    void checkEventOnChangeFloor(int currentBuildingIndex, int currentFloorIndex);
    void setNewBuildingAndFloorIndex(int newBuildingIndex, int newFloorIndex);
    void setNewBuildingAndFloorIndexByInspector();
    void setCurrentMapObjectInfo(std::shared_ptr<mapSystem::mapObjectInfo> newMapObjectInfo);
    void setCustomValues(bool visibleInAllBuildingsValue, bool visibleInAllFloorsValue,
                         bool calculateFloorAtStartValue, bool useCloseDistanceValue,
                         float triggerRadiusValue, bool showOffScreenIconValue,
                         bool showMapWindowIconValue, bool showDistanceValue,
                         bool showDistanceOffScreenValue, const std::string& objectiveIconNameValue,
                         bool useCustomObjectiveColorValue, engine::Color objectiveColorValue,
                         bool removeCustomObjectiveColorValue);
    void assignID(int newID) { ID = newID; }
    void getIconTypeIndexByName(const std::string& iconTypeName);
    std::string getMapObjectName() const;
    void setMapObjectName(const std::string& newName) { mapObjectName = newName; }
    void setNewBuildingIndex(int newBuildingIndex) { buildingIndex = newBuildingIndex; }
    void setNewFloorIndex(int newFloorIndex) { floorIndex = newFloorIndex; }
    int getBuildingIndex() const { return buildingIndex; }
    int getFloorIndex() const { return floorIndex; }
    bool removeComponentWhenObjectiveReachedEnabled() const {
        return removeComponentWhenObjectiveReached;
    }

    // Manager lookups: cached, the instance, created by name, a scene search.
    mapCreator* checkGetMapCreatorManager();
    screenObjectivesSystem* getScreenObjectivesManager();
    mapSystem* checkGetMapManager();
    // The lists an inspector shows; they also run at run time.
    void getMapObjectInformation();
    void getBuildingList();
    void getFloorList();
    void getMapPartList();
    void getMapIconTypeList();
    void checkIfMapObjectInformationFound();
    void getCurrentMapManager();
    void updateComponent() {}

    void start() override;
    void onDestroy() override;

  private:
    void checkAssignMapObject();
    void checkIfBelongToMapPart();
    engine::Task delayedMapPartCheck();
    void addScreenMarker(const std::string& iconName, float iconOffset);
};
