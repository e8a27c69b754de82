// Gives its object a map icon (through a `mapObjectInformation` it adds or finds) or only a
// screen marker, at run time, from the settings below.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class mapCreator;
class mapObjectInformation;
class screenObjectivesSystem;

class addMapObjectInformation : public engine::Behaviour {
  public:
    bool activateAtStart = false;
    bool activateOnEnable = false;
    bool callCreateMapIconInfoIfComponentExists = false;
    std::string mainMapCreatorManagerName = "Map Creator";
    bool addMapIcon = false;
    std::string mapObjectName;
    std::string mapObjectTypeName;
    std::string description;
    bool visibleInAllBuildings = false;
    bool visibleInAllFloors = false;
    bool calculateFloorAtStart = false;
    bool setFloorNumber = false;
    int buildingIndex = 0;
    int floorNumber = 0;
    bool addIconOnScreen = false;
    float triggerRadius = 0;
    bool showOffScreenIcon = false;
    bool useCloseDistance = false;
    bool showMapWindowIcon = false;
    bool showDistance = false;
    bool showDistanceOffScreen = false;
    std::string objectiveIconName;
    float objectiveOffset = 0;
    bool useCustomObjectiveColor = false;
    engine::Color objectiveColor{1, 1, 1, 1};
    bool removeCustomObjectiveColor = false;
    std::string mainManagerName = "Screen Objectives Manager";
    Ref<mapObjectInformation> mapObjectInformationManager;
    Ref<mapCreator> mapCreatorManager;
    Ref<screenObjectivesSystem> mainscreenObjectivesSystem;
    bool componentAlreadyExists = false;

    void activateMapObject();
    // Takes the object off the screen markers.
    void removeMapObject();
    mapCreator* checkGetMapCreatorManager();

    void start() override;
    void onEnable() override;

  private:
    // Cached, the instance, created by name, the instance again; no scene search.
    screenObjectivesSystem* findScreenObjectivesManager();
};
