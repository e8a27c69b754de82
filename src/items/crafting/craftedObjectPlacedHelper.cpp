/*
 * Fires the place or take-back events of a placed object, each pair behind its own switch, and
 * passes a pick-up on to the crafting station. The two event calls are independent, so a caller
 * wanting both makes both.
 */
#include "src/items/crafting/craftedObjectPlacedHelper.h"

#include "engine/core/sceneObject.h"
#include "src/items/stations/craftingStationSystem.h"

void craftedObjectPlacedHelper::checkEventsOnStateChange(bool placed) {
    if (!useEventsOnPlaceOrTakeBackObject) return;
    if (placed)
        eventOnPlaceObject.invoke();
    else
        eventOnTakeBackObject.invoke();
}

void craftedObjectPlacedHelper::checkEventsOnStateChangeWithPlayer(bool placed,
                                                                   SceneObject* character) {
    if (!useEventsToSendPlayerOnPlaceOrTakeBackObject) return;
    if (placed)
        eventsToSendPlayerOnPlaceObject.invoke(character);
    else
        eventsToSendPlayerOnTakeBackObject.invoke(character);
}

void craftedObjectPlacedHelper::checkStateOnTakeObjectBack() {
    // The station is looked up on the main object, which must still exist, so this runs before
    // that object is destroyed.
    if (SceneObject* placed = mainGameObject.get())
        if (auto* station = placed->getComponent<craftingStationSystem>())
            station->checkStateOnTakeObjectBack();
}
