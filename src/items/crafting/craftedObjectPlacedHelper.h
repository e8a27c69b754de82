// The marker of an object set down by placement: the inventory object it came from, whether it
// may be picked up again, and its place and take-back events.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class craftedObjectPlacedHelper : public engine::Behaviour {
  public:
    std::string objectName;
    Ref<SceneObject> mainGameObject;
    bool objectCanBeTakenBackToInventoryEnabled = true;
    bool objectPlaced = false;
    bool useEventsOnPlaceOrTakeBackObject = false;
    Event<> eventOnPlaceObject;
    Event<> eventOnTakeBackObject;
    bool useEventsToSendPlayerOnPlaceOrTakeBackObject = false;
    eventParameters::eventToCallWithGameObject eventsToSendPlayerOnPlaceObject;
    eventParameters::eventToCallWithGameObject eventsToSendPlayerOnTakeBackObject;

    const std::string& getObjectName() const { return objectName; }
    SceneObject* getObject() const { return mainGameObject.get(); }
    void setObjectPlacedState(bool state) { objectPlaced = state; }
    bool isObjectPlaced() const { return objectPlaced; }
    void setObjectCanBeTakenBackToInventoryEnabledState(bool state) {
        objectCanBeTakenBackToInventoryEnabled = state;
    }
    bool isObjectCanBeTakenBackToInventoryEnabled() const {
        return objectCanBeTakenBackToInventoryEnabled;
    }
    void checkEventsOnStateChange(bool placed);
    void checkEventsOnStateChangeWithPlayer(bool placed, SceneObject* character);
    // A placed station that is picked up undoes what its links gave it.
    void checkStateOnTakeObjectBack();
};
