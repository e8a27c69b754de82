// Sits on a dynamic-object trigger of a floor: the object that enters last has its map entry
// moved to the trigger's building and floor. The trigger's event entries (scene data) send the
// entering object first, then ask for the move.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class mapCreator;

class buildingAndFloorObjectInfoSystem : public engine::Behaviour {
  public:
    Ref<mapCreator> mapCreatorManager;
    // The building's map root and the floor object.
    Ref<Transform> buildingParent;
    Ref<Transform> floorParent;
    Ref<SceneObject> currentObjectToChangeBuildingInfo;

    void setBuildingFloorInfo(Transform* newBuildingParent, Transform* newFloorParent,
                              mapCreator* newMapCreator);
    void setCurrentObjectToChangeBuildingInfo(SceneObject* newObject);
    void setBuildingAndFloorInfoToObject();

    const engine::MessageTable* messageTable() const override;
};
