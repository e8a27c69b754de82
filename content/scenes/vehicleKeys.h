// Keys for a vehicle's input router: the level's areas bind their own keys (fire, brake, the
// flight keys, the camera keys) to the routers of the vehicles they build. The router reads
// the level's action table through its driver's router.
#pragma once

#include <initializer_list>
#include <string>

#include "content/scenes/levelActions.h"
#include "src/input/inputActionManager.h"

class vehicleHUDManager;

namespace content {

// Adds the key group `groupName` to the level's table and its entries to `router`; the caller
// binds the entries' handlers (`router.multiAxesList.back().axes`, in the entries' order).
void addVehicleKeyGroup(inputActionManager& router, const std::string& groupName,
                        std::initializer_list<LevelKey> keys,
                        std::initializer_list<LevelKeyEntry> entries);

// One key of its own group: `down` is called as `press` has it (held each frame, or pressed
// once), `up` once when the key is let go.
template <class Handler>
void addVehicleHoldKey(inputActionManager& router, const std::string& groupName, LevelKey key,
                       inputManager::buttonType press, Handler& handler, void (Handler::*down)(),
                       void (Handler::*up)()) {
    addVehicleKeyGroup(router, groupName, {key},
                       {{key.name, 0, press}, {key.name, 0, inputManager::buttonType::getKeyUp}});
    auto& axes = router.multiAxesList.back().axes;
    axes[0].buttonEvent.addPersistentListener(handler, down);
    axes[1].buttonEvent.addPersistentListener(handler, up);
}

// The eject key of a vehicle that can throw its driver clear (the car): pressed at the wheel, it
// throws the driver up and out of the vehicle, in the group `groupName`.
inline constexpr engine::KeyCode kVehicleEjectKey = engine::KeyCode::KeypadDivide;
void addVehicleEjectKey(inputActionManager& router, vehicleHUDManager& hub,
                        const std::string& groupName);

}  // namespace content
