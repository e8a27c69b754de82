// The levels' template catalog of the vehicles they use (the wolf, a mount, among them). A save
// made at a vehicle's wheel records the vehicle's name (its hub's), and a load of it makes a new
// vehicle of that name from the scene's catalog and seats the player in it: each level that has
// vehicles to drive lists them here.
#pragma once

#include <initializer_list>

class prefabsManager;

namespace content {

enum class VehicleKind { car, motorbike, flyer, hoverboard, boat, wolf };

// The scene's "Prefabs Manager" (made when the scene has none) with a "Vehicles" category that
// holds the template of each kind under its hub's vehicle name, raised when placed to the height
// above the ground the levels stand that vehicle at.
prefabsManager& buildVehicleCatalog(std::initializer_list<VehicleKind> kinds);

}  // namespace content
