/*
 * Rebuilds the list of zones found in the scene and exposes the manager's enabled switch as a
 * named message.
 */
#include "src/actions/sharedActionZoneManager.h"

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "src/actions/sharedActionZone.h"

const engine::MessageTable* sharedActionZoneManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setSharedActionZonesEnabledState",
                 &sharedActionZoneManager::setSharedActionZonesEnabledState);
    return &table;
}

void sharedActionZoneManager::getAllSharedActionZonesOnScene() {
    // Emptied first, so running the tool again does not list a zone twice.
    sharedActionZoneList.clear();
    for (sharedActionZone* zone : engine::findObjectsOfType<sharedActionZone>(true))
        sharedActionZoneList.emplace_back(zone);
}
