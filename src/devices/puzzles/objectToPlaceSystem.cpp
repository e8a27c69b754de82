/*
 * Records grabs and drops, and breaks the link to the slot when a placed object is grabbed. While
 * disabled it ignores both reports, so the stored grabbed state stays as it was.
 */
#include "src/devices/puzzles/objectToPlaceSystem.h"

#include "engine/core/messageTable.h"
#include "src/devices/puzzles/putObjectSystem.h"

void objectToPlaceSystem::assignPutObjectSystem(putObjectSystem* slot) {
    currentPutObjectSystem = slot;
}

void objectToPlaceSystem::setObjectInGrabbedState(bool state) {
    if (!objectToPlacedEnabled) return;
    objectInGrabbedState = state;
    if (!state || !objectPlaced) return;
    // Grabbed out of its slot.
    objectPlaced = false;
    if (putObjectSystem* slot = currentPutObjectSystem.get()) slot->removePlacedObject();
    currentPutObjectSystem = nullptr;
}

const engine::MessageTable* objectToPlaceSystem::messageTable() const {
    using self = objectToPlaceSystem;
    // The setObjectPlaceState message changes the flag alone and leaves the slot link untouched.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setObjectInGrabbedState", &self::setObjectInGrabbedState)
            .add("setObjectPlaceState", &self::setObjectPlaceState)
            .add("setObjectToPlacedEnabledState", &self::setObjectToPlacedEnabledState);
    return &table;
}
