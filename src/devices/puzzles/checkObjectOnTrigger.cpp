/*
 * Filters objects passed in by trigger messages and keeps the accepted ones in a list without
 * duplicates. Enter and exit both run the same acceptance test before touching the list, and
 * events fire just when the list really changes.
 */
#include "src/devices/puzzles/checkObjectOnTrigger.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"

bool checkObjectOnTrigger::checkIfObjectCanBePlaced(SceneObject* object) {
    if (!object) return false;
    if (useCertainObjectToPlace) {
        SceneObject* wanted = certainObjectToPlace.get();
        // A child of the wanted object counts as well, so a collider on one of its parts is
        // enough. When no object is set, nothing is accepted.
        return wanted && (object == wanted || object->transform().isChildOf(wanted->transform()));
    }
    objectToPlaceSystem* component = object->getComponent<objectToPlaceSystem>();
    if (!component) return false;
    const std::string& name = component->getObjectName();
    // Names are compared exactly, either with any entry of the list or with the single name.
    const bool accepted = useObjectNameListToPlace ? std::find(objectNameListToPlace.begin(),
                                                               objectNameListToPlace.end(),
                                                               name) != objectNameListToPlace.end()
                                                   : name == objectNameToPlace;
    // Exits pass through here too, so this holds the object last accepted by name, which may
    // already have left. The certain-object path above never sets it.
    if (accepted) currentObjectToPlaceSystem = component;
    return accepted;
}

void checkObjectOnTrigger::checkObjectOnTriggerEnter(SceneObject* object) {
    if (!checkIfObjectCanBePlaced(object)) return;
    const bool listed = std::any_of(objectsPlacedList.begin(), objectsPlacedList.end(),
                                    [&](const Ref<SceneObject>& o) { return o.get() == object; });
    // A second enter for a listed object neither adds it again nor fires the event again, so one
    // exit is enough to remove it.
    if (listed) return;
    objectsPlacedList.push_back(object);
    if (useEventOnObjectPlaced) objectPlacedEvent.invoke();
    anyObjectPlaced = true;
}

void checkObjectOnTrigger::checkObjectOnTriggerExit(SceneObject* object) {
    if (!checkIfObjectCanBePlaced(object)) return;
    const auto found = std::find_if(objectsPlacedList.begin(), objectsPlacedList.end(),
                                    [&](const Ref<SceneObject>& o) { return o.get() == object; });
    if (found == objectsPlacedList.end()) return;
    objectsPlacedList.erase(found);
    if (useEventOnObjectRemoved) objectRemovedEvent.invoke();
    // With two objects inside, the first to leave keeps the flag true and the second clears it.
    // The event has already run by then, so its callbacks still see the old flag.
    if (objectsPlacedList.empty()) anyObjectPlaced = false;
}

const engine::MessageTable* checkObjectOnTrigger::messageTable() const {
    using self = checkObjectOnTrigger;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkObjectOnTriggerEnter", &self::checkObjectOnTriggerEnter)
            .add("checkObjectOnTriggerExit", &self::checkObjectOnTriggerExit);
    return &table;
}
