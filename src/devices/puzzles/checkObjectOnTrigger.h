// Keeps a list of the accepted objects inside an area (by the same rules as a placement slot)
// and fires events as they come and go; scene-data trigger callbacks pass it the objects.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectToPlaceSystem;

class checkObjectOnTrigger : public engine::Behaviour {
  public:
    bool putObjectSystemEnabled = true;
    bool useCertainObjectToPlace = false;
    Ref<SceneObject> certainObjectToPlace;
    std::string objectNameToPlace;
    bool useObjectNameListToPlace = false;
    std::vector<std::string> objectNameListToPlace;
    bool anyObjectPlaced = false;
    std::vector<Ref<SceneObject>> objectsPlacedList;
    bool useEventOnObjectPlaced = false;
    Event<> objectPlacedEvent;
    bool useEventOnObjectRemoved = false;
    Event<> objectRemovedEvent;
    Ref<objectToPlaceSystem> currentObjectToPlaceSystem;

    void checkObjectOnTriggerEnter(SceneObject* object);
    void checkObjectOnTriggerExit(SceneObject* object);
    bool checkIfObjectCanBePlaced(SceneObject* object);

    const engine::MessageTable* messageTable() const override;
};
