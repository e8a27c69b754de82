/*
 * Builds a key group for a vehicle's router in two linked halves: the keys go into the level's
 * table, and the group keeps the index that addLevelKeys returns beside one axis for each entry.
 */
#include "content/scenes/vehicleKeys.h"

#include "engine/core/sceneObject.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace content {

void addVehicleKeyGroup(inputActionManager& router, const std::string& groupName,
                        std::initializer_list<LevelKey> keys,
                        std::initializer_list<LevelKeyEntry> entries) {
    inputActionManager::multiAxes routed;
    routed.axesName = groupName;
    routed.multiAxesStringIndex = addLevelKeys(groupName, keys);
    for (const LevelKeyEntry& entry : entries) {
        inputActionManager::Axes e;
        e.Name = e.actionName = entry.name;
        // Counts within this group's own keys, so entries may share one: addVehicleHoldKey gives
        // its press and its key-up entry both 0.
        e.axesStringIndex = entry.key;
        e.buttonPressType = entry.press;
        routed.axes.push_back(e);
    }
    router.multiAxesList.push_back(routed);
}

void addVehicleEjectKey(inputActionManager& router, vehicleHUDManager& hub,
                        const std::string& groupName) {
    addVehicleKeyGroup(router, groupName, {{"Eject", kVehicleEjectKey, "Keypad /"}},
                       {{"Eject", 0, inputManager::buttonType::getKeyDown}});
    router.bindInputHandler(groupName, "Eject", hub, "inputEject");
}

}  // namespace content
