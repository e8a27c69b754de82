// The component on an object that placement slots take (a fuse, a key stone, a battery): the name
// slots compare, whether placing and removing it fire the slot's lists, and its placed and
// grabbed states. The grabbing code reports grabs and drops to it; grabbing it out of a slot takes
// it out of that slot.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class putObjectSystem;

class objectToPlaceSystem : public engine::Behaviour {
  public:
    bool objectToPlacedEnabled = true;
    bool objectCanCallPlacedEvent = true;
    bool objectCanCallRemovedEvent = true;
    std::string objectName;
    Ref<putObjectSystem> currentPutObjectSystem;
    bool objectInGrabbedState = false;
    bool objectPlaced = false;

    void setObjectInGrabbedState(bool state);
    const std::string& getObjectName() const { return objectName; }
    void assignPutObjectSystem(putObjectSystem* slot);
    void setObjectPlaceState(bool state) { objectPlaced = state; }
    bool isObjectInGrabbedState() const { return objectInGrabbedState; }
    void setObjectToPlacedEnabledState(bool state) { objectToPlacedEnabled = state; }
    bool canObjectCanCallPlacedEvent() const { return objectCanCallPlacedEvent; }
    bool canObjectCanCallRemovedEvent() const { return objectCanCallRemovedEvent; }

    const engine::MessageTable* messageTable() const override;
};
